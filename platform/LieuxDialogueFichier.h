#pragma once
#include <QString>
#include <QStringList>

class QFileDialog;

// Where the programs' file dialogs open and which places they offer: the
// folder asked for, given in Windows form ("C:\Tavelinx\21") or native, is
// mapped through the drives; a bare file name ("Instructeur.txt") lies in
// the program folder; a folder that is not there gives its nearest parent
// that is. Each mapped drive letter is a place of the side bar, named as
// the trainer knows it ("C:", "D:"...), so that nobody has to browse into
// the hidden folders behind the drives; the folder on show is named in
// Windows form too ("C:\Tavelinx\21").
namespace LieuxDialogueFichier {
// The native path the dialog opens at (a folder, or a folder and a file
// name); empty when nothing of it can be found.
QString depart(const QString& demande);
// What the dialog's preparation looks at on the disk for `demande`: where
// it opens (depart) and the mapped drives' roots that are folders, the
// places of its side bar. Looking may wait on a share that does not answer:
// a window has it found off its thread (any thread will do).
struct Reperes {
    QString demande;
    QString debut;
    bool debutDossier = false;
    QStringList racines;
};
Reperes reperer(const QString& demande);
// While one lives (window's thread), a dialog prepared for its `demande`
// takes what it found instead of looking at the disk again.
class ReperesConnus {
public:
    explicit ReperesConnus(Reperes reperes);
    ~ReperesConnus();
    ReperesConnus(const ReperesConnus&) = delete;
    ReperesConnus& operator=(const ReperesConnus&) = delete;

private:
    Reperes m_reperes;
    const Reperes* m_avant;
};
// Gives `dialogue` its start and its places; `demande` as for depart().
void preparer(QFileDialog& dialogue, const QString& demande);
// The names the side bar shows, in order, and the folder the "look in"
// list shows (for the tests).
QStringList nomsDesLieux(const QFileDialog& dialogue);
QString regarderDansAffiche(const QFileDialog& dialogue);
}
