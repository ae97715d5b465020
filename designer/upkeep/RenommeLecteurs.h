#pragma once
#include "FenetreOccupee.h"

#include <QPointer>

class ListeFichiers;
class QLabel;
class QLineEdit;
class QPushButton;
class TacheFond;
class VoletFichiers;

// "Change le chemin des vues des fichiers SQD": rewrites line 1 (the views
// folder) of the course files of one folder, from the chosen file down to
// the last of the list (ReecritureChemin): the first occurrence of the text
// to remove (Text1, without regard to case), with whatever precedes it,
// becomes the replacement (Text2). The run button `Command1` names both
// texts; it keeps its width whatever is typed (the lists beside it keep
// theirs), its caption cut to that width and whole in its tooltip. Label1 counts the files rewritten in the
// last run; a file that could not be rewritten is left whole and not
// counted. The two texts are kept (settings "Chemin"/"Text1", "Text2") by
// "&Retour", the way out. A run rewrites one file per turn of the event loop
// (the window answers between two files); a close during a run closes the
// window once the file being rewritten is done. The main window shows again when the window goes. The
// window deletes itself when it closes.
class RenommeLecteurs : public FenetreOccupee {
    Q_OBJECT
public:
    // Starts in `dossier` (Windows form), the main window's course folder.
    RenommeLecteurs(QWidget* principale, const QString& dossier, QWidget* parent = nullptr);
    ~RenommeLecteurs() override;

    // The rewrite run ("Retire ''...'' Remplace par ...").
    void executer();

protected:
    void partir() override;

private:
    void changeDossier();
    void legende();
    void retour();
    void finExecution();

    QPointer<QWidget> m_principale;
    VoletFichiers* m_volet1 = nullptr;
    ListeFichiers* m_file1 = nullptr;
    QLineEdit *m_text1 = nullptr, *m_text2 = nullptr;
    QPushButton *m_command1 = nullptr, *m_command2 = nullptr;
    QLabel* m_label1 = nullptr;
    TacheFond* m_tache = nullptr;
    Tache m_occupation;
    int m_changes = 0;
};
