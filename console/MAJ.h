#pragma once
#include "ErreurBase.h"
#include "Sablier.h"

#include <QDateTime>
#include <QDialog>
#include <QFutureWatcher>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

// "Mise à jour base de donnée.": the current user's network text database
// copied over his local one when the network file was written in a later
// clock hour and both files bear the same name. It shows the database open
// in the console, the network source and the local destination with their
// dates and sizes, and a verdict. The copy puts the new file in place whole
// or not at all (refused while another program holds the local base), and
// can be made once an opening. The console's own reads of the local base
// that are still under way are waited for first, 2 s at most
// (LecteursBase), before a base still in use counts as held by another
// program. The copy runs off the window's thread with
// the hourglass pointer; meanwhile the window cannot be closed (destroyed
// all the same, at the program's end, it does not wait for the copy, which
// ends on its own through TravauxOrphelins). "Retour"
// and the title-bar button both give the console back (`retour`).
class MAJ : public QDialog {
    Q_OBJECT
public:
    // `base`: the database open in the console (Windows form); `utilisateur`:
    // the current user number, whose "bdres" and "bdloc" name the files.
    MAJ(const QString& base, int utilisateur, QWidget* parent = nullptr);
    ~MAJ() override;

    // Hour boundaries from `destination` to `source` (10:59 to 11:01 counts
    // 1, 10:01 to 10:59 counts 0); 0 when a date is missing.
    static int differenceHeures(const std::optional<QDateTime>& destination, const std::optional<QDateTime>& source);

    // Starts the copy; its verdict shows in "Label17" when it ends. The
    // controls are named as the original form named them (objectName).
    void CopierBaseReseau();
    bool copieEnCours() const { return m_copie != nullptr; }


Q_SIGNALS:
    void retour();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void montrerDestination();

    QString Source;
    QString Destination;
    QLabel* Label2 = nullptr;  // base open in the console
    QLabel* Label4 = nullptr;  // its date
    QLabel* Label6 = nullptr;  // source path
    QLabel* Label5 = nullptr;  // its date
    QLabel* Label14 = nullptr; // its size
    QLabel* Label9 = nullptr;  // destination path
    QLabel* Label8 = nullptr;  // its date
    QLabel* Label16 = nullptr; // its size
    QLabel* Label17 = nullptr; // verdict
    QLabel* ImageB = nullptr;
    QLabel* ImageS = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;

    void copieFinie(const ErreurBase& erreur);

    QFutureWatcher<ErreurBase>* m_copie = nullptr;
    std::unique_ptr<Sablier> m_sablier;
};
