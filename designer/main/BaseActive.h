#pragma once
#include "ControleDonnees.h"
#include "ErreurBase.h"
#include "TypeLecteur.h"

#include <QObject>
#include <QString>
#include <optional>

// The designer's active text database and the instructor text of the
// selected view, kept apart from the window:
// - the data control `Data1` on the base (its database name is `db`), which
//   the designer's tool windows use too;
// - what the "Base" button shows: the owner code, the kind of drive, the
//   protected mark and the warning for another protected base;
// - the chapter of the last load (`Ata`) and which save applies to the
//   view: "AJOUTE" while it has no row, "UP  DATE" once it has one.
// Each operation answers what happened; the window shows it and asks the
// author's questions. Nothing here shows a box.
class BaseActive : public QObject {
    Q_OBJECT
public:
    // Which of the two save buttons applies to the view.
    enum class Sauvegarde { Aucune, Ajout, MiseAJour };

    // `application`: the settings application of the designer (keys
    // Chemin/BD and Secu/Code).
    explicit BaseActive(const QString& application, QObject* parent = nullptr);

    ControleDonnees& Data1() { return m_data1; }
    QString db() const { return m_data1.nomBase(); }

    // Gives Data1 this base (closing the one it held), unchecked: a missing
    // or broken base only leaves nothing usable. It opens at its first use.
    void ouvrir(const QString& chemin);
    void fermer();

    // The base the author chose (a native or Windows path) becomes the
    // active one, and the setting Chemin/BD, in Windows form when it lies on
    // a mapped drive, only when it opens as a text database. Otherwise
    // nothing changes and the error says why (not a text database, locked
    // by another program...).
    ErreurBase choisir(const QString& chemin);
    // The native folder the file dialog starts in: the stored path less its
    // last 11 characters ("Text" + code + ".mdb"); empty when the stored
    // path is shorter or maps nowhere.
    QString dossierInitial() const;

    // What the "Base" button and the stamp label show.
    struct Indicateur {
        bool utilisable = false;
        ErreurBase erreur;             // why the base is not usable
        std::optional<QString> tampon; // the last-change stamp, when there is one
        QString code;                  // the owner code, the button's caption
        TypeLecteur::Type lecteur = TypeLecteur::Type::Inconnu;
    };
    Indicateur indicateur();
    // An unusable base whose state says enough without a message: none
    // chosen, or a file that is not there (a drive not connected).
    static bool sansMessage(const ErreurBase& erreur);

    // The code of the protected base (setting Secu/Code, "" for none).
    QString codeProtege() const;
    // The button is bold: the protected code equals its caption exactly.
    bool protegee(const QString& legende) const;
    // Another base than the protected one is active: a protected code is
    // set and differs from the caption, both in capitals.
    bool avertir(const QString& legende) const;

    // ---- The view's text ---------------------------------------------------

    QString Ata() const { return m_ata; }
    Sauvegarde sauvegarde() const { return m_sauvegarde; }
    // The editor hides both buttons when it is hidden.
    void setSauvegarde(Sauvegarde sauvegarde);

    struct Chargement {
        std::optional<QString> rtf; // the stored text; none when there is nothing to show
        ErreurBase erreur;
    };
    // Loads the view's text: the chapter comes from the course (its views
    // folder, else its file name). Without a text yet (no table, no row, a
    // Null text), or without a base to hold one, "AJOUTE" applies; when a
    // text may be there but could not be read (a base held by another
    // program, a disk error) neither save applies, so that no stored text
    // can be overwritten by an empty one.
    Chargement ChargeTexte(const QString& chemin, const QString& fichierSQD, const QString& entree);
    // True for the load failures after which the view has no text that an
    // add could overwrite; the others deserve a message.
    static bool sansTexte(const ErreurBase& erreur);

    struct Resultat {
        bool fait = false;
        QString rtf;              // the RTF given to the base
        bool blancAjoute = false; // an empty text was refused: a blank was added
        bool tableCreee = false;
        ErreurBase erreur;
    };
    // Rewrites the view's row in the chapter of the last load, with its
    // stamp, at once or not at all. An empty text refused by the base is
    // written again with a blank added.
    Resultat MetAJourTexte(const QString& entree, const QString& rtf);
    // Adds the view's row (an empty text becomes a blank), creating the
    // chapter table when it is missing; then "UP  DATE" applies.
    Resultat AjouteTexte(const QString& entree, const QString& rtf);
    // The stamp as Data1 reads it back (its record source is then MAJ).
    std::optional<QString> AfficheMAJ();
    // A new empty chapter table, with the stamp; false when there is no
    // base, the name is no ATA code or the table exists.
    bool CreeTableAta(const QString& nom);

    // The RTF of a text with a blank added at its end.
    static QString avecBlanc(const QString& rtf);

Q_SIGNALS:
    void sauvegardeChangee(BaseActive::Sauvegarde sauvegarde);

private:
    QString m_application;
    ControleDonnees m_data1;
    QString m_ata;
    Sauvegarde m_sauvegarde = Sauvegarde::Aucune;
};
