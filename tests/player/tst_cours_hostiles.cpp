// The player started on a course file that no author made: a named pipe,
// a link to /dev/zero, a folder, a file far too big. It opens at once on no
// course, saying why, and keeps answering.
#include "CoursDEssai.h"
#include "FichierTexte.h"
#include "FichiersHostiles.h"

#include <QTimer>

using namespace CoursDEssai;
using namespace FichiersHostiles;

class TstCoursHostiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { plafonnerMemoire(); }
    void init() { preparer(); }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void coursQuiNEstPasUnFichier_data()
    {
        QTest::addColumn<int>("genre");
        for (const Genre g : {Genre::Tube, Genre::Zero, Genre::Dossier, Genre::TropGrand})
            QTest::newRow(qPrintable(nom(g))) << int(g);
    }
    void coursQuiNEstPasUnFichier()
    {
        QFETCH(int, genre);
        const QString natif = natifC("Tavelinx/21 X.SQD");
        // A real course at its head: only the bound keeps it out.
        QVERIFY(fabriquer(Genre(genre), natif, FichierTexte::octetsMax + 1, "C:\\Tavelinx\\21\r\nV0101\r\n"));
        Debloqueur garde(natif, std::chrono::seconds(20));
        DialoguesScriptes::installes().attendreMessage(
            Genre(genre) == Genre::TropGrand
                ? QStringLiteral("« C:\\Tavelinx\\21 X.SQD » ne peut pas être ouvert : il ne peut pas être lu.")
                : QStringLiteral("« C:\\Tavelinx\\21 X.SQD » ne peut pas être ouvert : ce n'est pas un fichier ordinaire."));
        const auto m = demarrer({"C:\\Tavelinx\\21 X.SQD"});
        attendreImages(m);
        QVERIFY2(!garde.arreter(), "le lecteur attendait un écrivain sur le tube");
        QCOMPARE(m->navigation().vues(), 0);
        QCOMPARE(m->navigation().etap(), 0);
        QCOMPARE(fins(), 0);
        // The window answers: its timers run.
        bool tic = false;
        QTimer::singleShot(0, m.get(), [&tic] { tic = true; });
        QTRY_VERIFY(tic);
        m->AllerA(2);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 0);
    }
};

TAVELINX_TEST_MAIN(TstCoursHostiles)
#include "tst_cours_hostiles.moc"
