#pragma once
#include <QGroupBox>

class ListeDossiers;
class ListeFichiers;

// The frame "Vuzaz" (`PROGRAMME(0)`) in which the author shows where the
// player's program is, when the designer cannot find it: a folder list
// (`Dir2`) and the programs of the chosen folder (`File3`, "*.exe"). A click
// on a program gives its full path (Windows form) through programmeChoisi;
// the window records it and hides the frame.
class CadreProgramme : public QGroupBox {
    Q_OBJECT
public:
    explicit CadreProgramme(QWidget* parent = nullptr);

    // Shows the frame on a folder (Windows form), else on the root of C:.
    void montrer(const QString& dossier);

Q_SIGNALS:
    void programmeChoisi(const QString& chemin);

private:
    ListeDossiers* m_dir2 = nullptr;
    ListeFichiers* m_file3 = nullptr;
};
