#pragma once
#include <QObject>
#include <QString>

class EditeurDeroule;
class QPushButton;
class QWidget;
struct ColonnesCours;
struct ZoneVue;

// Saving the open course and its views folder, on the designer's main
// window:
// - "Sauve" (`Enr`) opens the frame "Enregistrement" (`Frame2`) with the
//   course file's path in `Chem` (a beep when nothing changed);
//   "Confirmation" writes the course there (EcritDeroule: "Fichier
//   indisponible" when it cannot, the course-file list read again when it
//   wrote), "&Abandon" forgets the changes;
// - "Déverrouille" (`Deblok`) forgets the changes after the author's "Oui";
// - the change mark enables "Sauve" and "Déverrouille" and shows the
//   course-file list in red while the course holds unsaved changes;
// - a click on the views folder row opens "Source des vues du cours"
//   (`Frame4`) on the course's views folder; "Confirmation" makes the
//   typed folder the course's and points the available views at it, or
//   refuses a folder that cannot be listed (the course, its label and the
//   available views keep the former one).
// The frames' buttons, and "Déverrouille", act only while they show: one
// of a hidden frame or window does nothing.
// It takes the controls it uses and the course editor; it owns nothing.
class EnregistrementCours : public QObject {
    Q_OBJECT
public:
    struct Controles {
        QWidget* fenetre = nullptr; // the boxes' owner
        ZoneVue* zone = nullptr;
        ColonnesCours* cours = nullptr;
        QPushButton* enr = nullptr;
    };
    EnregistrementCours(const Controles& controles, EditeurDeroule& editeur, QObject* parent = nullptr);

    // "Sauve".
    void sauve();
    // Writes the course to the path in `Chem`.
    void EcritDeroule();
    // The click on the views folder row.
    void cliqueChemin();
    // Shows the views folder (upper case; blue on drive C:, else red).
    void afficheChemin(const QString& chemin);
    // Points the available views at the folder; false when it cannot be
    // read (the list then shows nothing).
    bool pointeVues(const QString& chemin);

private:
    void confirme();
    void abandonne();
    void deverrouille();
    void montreMarque(bool modif);
    void confirmeChemin();

    Controles m_c;
    EditeurDeroule& m_editeur;
};
