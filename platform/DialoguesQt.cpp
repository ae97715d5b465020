/*
 * Implements the dialog interface on Qt's modal widgets. Each box takes the program's name as its
 * title when none is given, shows text as plain text, and is sized by LargeurTitre before it runs.
 * The three file choices share dialogueFichier, whose dialog subclass also accepts a path typed in
 * Windows form by resolving it through the drive map.
 */
#include "DialoguesQt.h"
#include "CarteLecteurs.h"
#include "LargeurTitre.h"
#include "LieuxDialogueFichier.h"
#include "TexteBrut.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Qt's file dialog that also takes a name typed as the programs show paths
// ("C:\Tavelinx\Vuzaz\Programmes\TextSQD.mdb"): a folder is entered, a
// file is chosen in its folder, so that no native path ever shows.
class DialogueFichierWindows : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Only text that starts with a letter and ":" is handled here. A folder is entered, the name
    // is cleared, and the dialog stays open. For a file whose folder exists, the dialog moves to
    // that folder and keeps only the name, then accepts as usual. A drive that is not mapped gives
    // an empty path, and Qt's accept takes the text unchanged.
    void accept() override
    {
        auto* nom = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString tape = nom ? nom->text().trimmed() : QString();
        // When this test holds, the text is non-empty, so the name field was found and `nom` is
        // not null.
        if (tape.size() >= 2 && tape[1] == u':' && tape[0].isLetter()) {
            const QFileInfo natif(::versNatif(tape));
            if (natif.isDir()) {
                setDirectory(natif.absoluteFilePath());
                nom->clear();
                return;
            }
            if (!natif.filePath().isEmpty() && natif.dir().exists()) {
                setDirectory(natif.absolutePath());
                nom->setText(natif.fileName());
            }
        }
        QFileDialog::accept();
    }
};

QString titreOuProgramme(const QString& titre)
{
    return titre.isEmpty() ? QGuiApplication::applicationDisplayName() : titre;
}
}

Dialogues::Reponse DialoguesQt::message(QWidget* parent, const QString& texte, const QString& titre,
                                        Icone icone, Boutons boutons, std::optional<Reponse> parDefaut)
{
    QMessageBox boite(parent);
    boite.setWindowTitle(titreOuProgramme(titre));
    // Messages carry names and lines from files: never read as markup.
    boite.setTextFormat(Qt::PlainText);
    boite.setText(texte);
    switch (icone) {
    case Icone::Aucune: boite.setIcon(QMessageBox::NoIcon); break;
    case Icone::Information: boite.setIcon(QMessageBox::Information); break;
    case Icone::Exclamation: boite.setIcon(QMessageBox::Warning); break;
    case Icone::Critique: boite.setIcon(QMessageBox::Critical); break;
    case Icone::Question: boite.setIcon(QMessageBox::Question); break;
    }
    struct Bouton { Reponse reponse; QMessageBox::StandardButton qt; };
    QList<Bouton> liste;
    switch (boutons) {
    case Boutons::Ok: liste = {{Reponse::Ok, QMessageBox::Ok}}; break;
    case Boutons::OkAnnuler: liste = {{Reponse::Ok, QMessageBox::Ok}, {Reponse::Annuler, QMessageBox::Cancel}}; break;
    case Boutons::OuiNon: liste = {{Reponse::Oui, QMessageBox::Yes}, {Reponse::Non, QMessageBox::No}}; break;
    case Boutons::OuiNonAnnuler:
        liste = {{Reponse::Oui, QMessageBox::Yes}, {Reponse::Non, QMessageBox::No}, {Reponse::Annuler, QMessageBox::Cancel}};
        break;
    }
    QMessageBox::StandardButtons ensemble;
    for (const Bouton& b : liste)
        ensemble |= b.qt;
    boite.setStandardButtons(ensemble);
    LargeurTitre::appliquer(&boite);
    // The default button is `parDefaut`, or else the first in the list (Ok or Oui).
    const Reponse defaut = parDefaut.value_or(liste.first().reponse);
    for (const Bouton& b : liste)
        if (b.reponse == defaut)
            boite.setDefaultButton(b.qt);
    // For standard buttons, exec() returns the value of the button pressed.
    const int choix = boite.exec();
    for (const Bouton& b : liste)
        if (b.qt == choix)
            return b.reponse;
    // No button matched, as when the box is closed by Escape or by its window's close: Yes/No
    // counts as Non, Ok alone as Ok, any set with Cancel as Annuler.
    return boutons == Boutons::OuiNon ? Reponse::Non : (boutons == Boutons::Ok ? Reponse::Ok : Reponse::Annuler);
}

std::optional<QString> DialoguesQt::saisie(QWidget* parent, const QString& invite, const QString& titre,
                                           const QString& defaut, bool masque)
{
    QInputDialog boite(parent);
    boite.setWindowTitle(titreOuProgramme(titre));
    boite.setInputMode(QInputDialog::TextInput);
    boite.setLabelText(invite);
    // Password mode shows placeholders instead of the typed characters.
    boite.setTextEchoMode(masque ? QLineEdit::Password : QLineEdit::Normal);
    boite.setTextValue(defaut);
    TexteBrut::etiquettes(&boite);
    LargeurTitre::appliquer(&boite);
    if (boite.exec() != QDialog::Accepted)
        return std::nullopt;
    return boite.textValue();
}

namespace {
// Qt's own file dialog, opened where `depart` says, with the drives as places.
QString dialogueFichier(QWidget* parent, const QString& titre, const QString& depart, const QString& filtre,
                        QFileDialog::AcceptMode mode, QFileDialog::FileMode genre)
{
    DialogueFichierWindows dialogue(parent, titreOuProgramme(titre));
    dialogue.setAcceptMode(mode);
    dialogue.setFileMode(genre);
    // A folder choice shows folders only and takes no filter; the other choices take the converted
    // filter, split back into its entries.
    if (genre == QFileDialog::Directory)
        dialogue.setOption(QFileDialog::ShowDirsOnly);
    else
        dialogue.setNameFilters(Dialogues::filtreQt(filtre).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    LieuxDialogueFichier::preparer(dialogue, depart);
    // A cancelled dialog, or one with nothing selected, gives an empty path, which the interface
    // reads as cancelled.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().first();
}
}

QString DialoguesQt::ouvrirFichier(QWidget* parent, const QString& titre, const QString& dossier,
                                   const QString& filtre)
{
    return dialogueFichier(parent, titre, dossier, filtre, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString DialoguesQt::enregistrerFichier(QWidget* parent, const QString& titre, const QString& chemin,
                                        const QString& filtre)
{
    return dialogueFichier(parent, titre, chemin, filtre, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString DialoguesQt::choisirDossier(QWidget* parent, const QString& titre, const QString& dossier)
{
    return dialogueFichier(parent, titre, dossier, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
}

std::optional<QColor> DialoguesQt::choisirCouleur(QWidget* parent, const QColor& initiale)
{
    // getColor returns an invalid colour when the dialog is cancelled.
    const QColor c = QColorDialog::getColor(initiale, parent);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

void DialoguesQt::bip()
{
    QApplication::beep();
}
