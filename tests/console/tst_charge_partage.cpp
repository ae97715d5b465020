// What the console's following of the course costs the share that holds
// the remote-control file, counted by the share itself (PartageCompte):
// while the player stays on one view, or does not run at all, each tick
// asks the share for the file's attributes and no more (the probe of every
// eighth tick apart), never lists a folder and reads nothing; a move of the
// player is still followed.
#include "ConsoleDEssai.h"
#include "PartageCompte.h"

#include <QSignalSpy>

using namespace ConsoleDEssai;

namespace {
const QString teleInstPartage = QStringLiteral("C:\\Partage\\Instructeur.txt");
const QString fichier = QStringLiteral("/Instructeur.txt");
QString natifPartage()
{
    return natifC(QStringLiteral("Partage/Instructeur.txt"));
}
}

class TstChargePartage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        classeSuivie();
        reglage(QStringLiteral("Chemin"), QStringLiteral("TeleInst"), teleInstPartage);
    }
    void cleanup()
    {
        Horloge::fixer(QDateTime());
        VERIFIER_DIALOGUES();
    }

    void suiviAuRepos_data()
    {
        QTest::addColumn<bool>("lecteur"); // the player runs, on one view
        QTest::addColumn<QString>("nom");  // the name the player then writes
        QTest::newRow("lecteur sur une vue") << true << "Instructeur.txt";
        QTest::newRow("sans lecteur") << false << "Instructeur.txt";
        // A name's case is no matter on Windows.
        QTest::newRow("sans lecteur, puis un lecteur en capitales") << false << "INSTRUCTEUR.TXT";
    }
    void suiviAuRepos()
    {
        QFETCH(bool, lecteur);
        QFETCH(QString, nom);
        if (!PartageCompte::possible())
            QSKIP("Pas de partage FUSE sur cette machine (libfuse3 ou /dev/fuse absent)");
        PartageCompte partage(natifC("Source du partage"), natifC("Partage"));
        QVERIFY(partage.pret());
        if (lecteur)
            QVERIFY(FichierTelecommande::ecrireNatif(natifPartage(), {"21", "V101", 5, "V102", 0}));
        const auto f = demarrer();
        // The follow-up runs on its own timer, as in the classroom.
        const ControlesInstructeur c = controles(*f);
        const QString attendu = lecteur ? texteVue(1) : QStringLiteral("Lancez le programme Vuzaz...");
        QTRY_VERIFY2_WITH_TIMEOUT(c.Text1->toPlainText().contains(attendu), qPrintable(c.Text1->toPlainText()), 20000);

        // Two probes' worth of ticks, counted from one tick on.
        QSignalSpy tics(f->suivi(), &SuiviTelecommande::tictac);
        QVERIFY(tics.wait(10000));
        const qint64 debut = partage.marque();
        const int ticks = 2 * SuiviTelecommande::TicksParSonde;
        QTRY_VERIFY_WITH_TIMEOUT(tics.size() > ticks, 60000);
        // The calls of the last tick may have come or not.
        const QStringList appels = partage.appels(debut);
        const QString journal = PartageCompte::resume(appels);
        // No folder listed; the folder opened only by the probes, which
        // make and remove their file through it.
        QCOMPARE(PartageCompte::compter(appels, QStringLiteral("readdir")), 0);
        QVERIFY2(PartageCompte::compter(appels, QStringLiteral("opendir"))
                     <= ticks / SuiviTelecommande::TicksParSonde + 1,
                 qPrintable(journal));
        QVERIFY2(PartageCompte::compter(appels, QStringLiteral("open"), fichier) == 0, qPrintable(journal));
        QVERIFY2(PartageCompte::compter(appels, QStringLiteral("read"), fichier) == 0, qPrintable(journal));
        // One look at the file a tick: the kernel's lookup of its name and,
        // when it is there, its attributes; a look at its folder besides
        // while it is missing.
        QVERIFY2(PartageCompte::compter(appels, QStringLiteral("getattr"), fichier) <= 3 * (ticks + 1),
                 qPrintable(journal));
        QVERIFY2(appels.size() <= 4 * (ticks + 1), qPrintable(journal));
        // The probe of every eighth tick made its file and removed it.
        QVERIFY2(PartageCompte::compter(appels, QStringLiteral("unlink"), fichier + u'a') >= 1, qPrintable(journal));

        // The player moves, or starts: the console follows, reading the
        // file.
        const qint64 avantMouvement = partage.marque();
        QVERIFY(FichierTelecommande::ecrireNatif(natifC("Partage/") + nom, {"21", "V103", 5, "V104", 2}));
        QTRY_COMPARE_WITH_TIMEOUT(c.LabNumPage->text(), "V103", 20000);
        QTRY_VERIFY_WITH_TIMEOUT(c.Text1->toPlainText().contains(texteVue(3)), 20000);
        QVERIFY(PartageCompte::compter(partage.appels(avantMouvement), QStringLiteral("read"), u'/' + nom) >= 1);
    }
};

TAVELINX_TEST_MAIN(TstChargePartage)
#include "tst_charge_partage.moc"
