#pragma once
#include <QColor>
#include <QString>
#include <optional>

class QWidget;

// Every message box, input box and file, folder or colour dialog of the
// programs goes through here. The program installs the real one; tests
// install a scripted one that answers from a list and fails on a box it did
// not expect, so that no test ever waits on a modal box.
class Dialogues {
public:
    enum class Icone { Aucune, Information, Exclamation, Critique, Question };
    enum class Boutons { Ok, OkAnnuler, OuiNon, OuiNonAnnuler };
    enum class Reponse { Ok, Annuler, Oui, Non };

    virtual ~Dialogues() = default;

    // An empty title shows the program's own title. `parDefaut` is the
    // button that Enter presses (the first one when not given).
    virtual Reponse message(QWidget* parent, const QString& texte, const QString& titre,
                            Icone icone, Boutons boutons = Boutons::Ok,
                            std::optional<Reponse> parDefaut = std::nullopt) = 0;
    // The typed text, or no value on Cancel. A masked box never shows what is typed.
    virtual std::optional<QString> saisie(QWidget* parent, const QString& invite, const QString& titre,
                                          const QString& defaut = QString(), bool masque = false) = 0;
    // Filters in the Windows form "Déroulé de cours (*.SQD)|*.SQD". Paths are
    // native; an empty answer is a cancelled dialog.
    virtual QString ouvrirFichier(QWidget* parent, const QString& titre, const QString& dossier,
                                  const QString& filtre) = 0;
    virtual QString enregistrerFichier(QWidget* parent, const QString& titre, const QString& chemin,
                                       const QString& filtre) = 0;
    virtual QString choisirDossier(QWidget* parent, const QString& titre, const QString& dossier) = 0;
    virtual std::optional<QColor> choisirCouleur(QWidget* parent, const QColor& initiale) = 0;
    // The system beep.
    virtual void bip() = 0;

    static Dialogues& courant();
    // Installs the helper the program uses from now on; the caller keeps
    // ownership. nullptr goes back to the real dialogs.
    static void installer(Dialogues* dialogues);

    // "Texte (*.SQD)|*.SQD|Tout (*.*)|*.*" as Qt filters, patterns matched
    // in either case as Windows did.
    static QString filtreQt(const QString& filtreWindows);
};
