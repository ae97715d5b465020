#pragma once
#include "Dialogues.h"
#include "HoteTestDeroule.h"

#include <QObject>
#include <QString>

// The course test ("Test"): walks every line of the open course through its
// ordinary display, tells each line's kind by the shared classifier
// (EntreeDeroule::genreEcrit), checks the file the line names, counts the
// lines per kind, the faulty lines and the lines without a text row, and
// ends with one report box "Résultat".
// - It writes nothing and changes nothing in the course. Programs (and
//   dotted names found nowhere) are started through the launcher, never a
//   shell, to see whether they start; they keep running.
// - Only files on mapped drives are looked at: a relative name, a native
//   path or a name with wildcards is never found as written.
// - It refuses to run again inside itself (a beep). It yields to the event
//   loop as it goes; when its window goes meanwhile it stops, showing
//   nothing more. A line the course no longer holds is passed over.
class TesteDeroule : public QObject {
    Q_OBJECT
public:
    // The counts of one run.
    struct Bilan {
        int ErrTrouvee = 0; // faulty-line records
        int ErrBD = 0;      // lines whose text query found no row
        QString Xtx;        // the faulty lines, each after " / " (trimmed at the end of a run)
        int programmes = 0, exercices = 0, renvois = 0, photos = 0, films = 0, vues = 0, divers = 0;
        int total() const { return programmes + exercices + renvois + photos + films + vues + divers; }
    };
    struct Rapport {
        QString texte;
        Dialogues::Icone icone = Dialogues::Icone::Information;
    };

    explicit TesteDeroule(HoteTestDeroule& hote, QObject* parent = nullptr);

    // Runs the whole test and shows its report (or, for an empty course, the
    // message that asks for one). False when it did not reach the report.
    bool tester();
    bool enCours() const { return m_enCours; }
    const Bilan& bilan() const { return m_bilan; }

    // The report box's text and icon for the counts of a run.
    static Rapport rapport(const Bilan& bilan);
    // True when the Windows path names a file on a mapped drive whose length
    // is above 0; false in every other case.
    static bool FichierPresent(const QString& chemin);

private:
    // FichierPresent, and a line recorded as faulty when the file's length
    // cannot be read at all (missing file, bad name, unmapped drive).
    bool VerifieFichier(const QString& chemin, const QString& ligne);
    void enregistre(const QString& ligne);
    // What the display of a line counts: a missing text row, and a failure
    // of a line whose display is expected to show a picture.
    void compteAffichage(const QString& ligne, const HoteTestDeroule::Echecs& echecs);
    // One line: displayed, classified, checked and counted. False when the
    // test went away during a yield.
    bool testerLigne(int index);
    // Yields to the event loop; false when the test went away meanwhile.
    bool cede();

    HoteTestDeroule& m_hote;
    Bilan m_bilan;
    bool m_enCours = false;
};
