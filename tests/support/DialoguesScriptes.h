#pragma once
#include "Dialogues.h"

#include <QList>
#include <QStringList>

// The dialogs of the tests: each box is answered from a script written in
// advance, in order. A box the script does not expect is answered with
// Cancel (or No) and recorded, so the test fails on it instead of hanging;
// past a thousand such boxes (a window asking again until it gets an
// answer) the test program stops with the last one.
class DialoguesScriptes : public Dialogues {
public:
    enum class Genre { Message, Saisie, OuvrirFichier, EnregistrerFichier, Dossier, Couleur };

    struct Boite {
        Genre genre;
        QString titre;
        QString texte;
        Icone icone = Icone::Aucune;
        Boutons boutons = Boutons::Ok;
        std::optional<Reponse> parDefaut;
        QString defaut; // proposed text, file or folder
        bool masque = false;
    };

    // The next box must be a message holding `extrait` in its text or title.
    void attendreMessage(const QString& extrait, Reponse reponse = Reponse::Ok);
    // The next box must be an input box; no answer value means Cancel.
    void attendreSaisie(const QString& extrait, std::optional<QString> reponse);
    // The next box must be a file or folder dialog; an empty path cancels.
    void attendreFichier(Genre genre, const QString& chemin);
    void attendreCouleur(std::optional<QColor> couleur);

    // The script, what was shown and what went wrong, all forgotten.
    void reinitialiser();
    // Empty when every expected box came and nothing else did; else why not.
    QString bilan() const;

    QList<Boite> vues;
    int bips = 0;

    static DialoguesScriptes& installes();

    Reponse message(QWidget* parent, const QString& texte, const QString& titre, Icone icone,
                    Boutons boutons, std::optional<Reponse> parDefaut) override;
    std::optional<QString> saisie(QWidget* parent, const QString& invite, const QString& titre,
                                  const QString& defaut, bool masque) override;
    QString ouvrirFichier(QWidget* parent, const QString& titre, const QString& dossier,
                          const QString& filtre) override;
    QString enregistrerFichier(QWidget* parent, const QString& titre, const QString& chemin,
                               const QString& filtre) override;
    QString choisirDossier(QWidget* parent, const QString& titre, const QString& dossier) override;
    std::optional<QColor> choisirCouleur(QWidget* parent, const QColor& initiale) override;
    void bip() override { ++bips; }

private:
    struct Attente {
        Genre genre;
        QString extrait;
        Reponse reponse = Reponse::Ok;
        std::optional<QString> texte;
        std::optional<QColor> couleur;
    };
    // The waiting answer for this box, or none when it was not expected.
    std::optional<Attente> prendre(const Boite& boite);

    QList<Attente> m_attentes;
    QStringList m_inattendues;
};

// Fails the running test when the dialogs went otherwise than scripted.
#define VERIFIER_DIALOGUES()                                                       \
    do {                                                                           \
        const QString bilanDialogues = DialoguesScriptes::installes().bilan();     \
        QVERIFY2(bilanDialogues.isEmpty(), qPrintable(bilanDialogues));            \
    } while (false)
