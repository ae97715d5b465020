// The announcement of the next and previous entries on the control strip:
// the tooltip of SENSE, the pictures of Plus and Moins by the kind of the
// neighbouring entries, the sounds, and the full strip at the first and
// last entries and before a next course.
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "IconesLecteur.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace CoursDEssai;

namespace {
// -1 stands for the picture of the text database button.
constexpr int base = -1;


// Converting to ARGB32 makes two pixmaps compare by their pixels alone, whatever format each was
// stored in.
QImage image(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}
}

class TstAnnonce : public QObject {
    Q_OBJECT
private:
    // Gives the picture the strip should show for an announcement index, taken from the display
    // itself. base asks for the text database button's picture.
    static QImage attendue(MonLatte& m, int index) { return image(m.affichage().imageAnnonce(index)); }

private Q_SLOTS:
    // Sounds are on, and only Son2.WAV and Son4.WAV exist, each holding just "RIFF". These are the
    // two numbers the rows expect to hear, and clearing the recorder makes each test count only
    // its own sounds.
    void init()
    {
        preparer();
        // Views are neither here nor fetched: only the strip matters.
        reglage("Configuration", "WEB", "0");
        reglage("Configuration", "SON", "1");
        for (int n : {2, 4})
            ecrireOctets(natifC(QStringLiteral("Tavelinx/Vuzaz/Programmes/xtras/Son%1.WAV").arg(n)), "RIFF");
        SonsEnregistres::installe().reinitialiser();
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // Every announcement picture, plus the base one, must exist and differ from all the others, so
    // comparing Plus or Moins with one of them identifies a single index. A failure names the
    // equal pair. Command1 carries the base picture, and Plus is sized to the pictures.
    void picturesDistinctes()
    {
        ecrireCoursDe({"A1"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        QList<QImage> toutes;
        for (int i = 0; i < IconesLecteur::nombreIco; ++i) {
            const QPixmap& p = m->affichage().imageAnnonce(i);
            QVERIFY(!p.isNull());
            toutes << image(p);
        }
        toutes << image(m->affichage().imageAnnonce(base));
        for (int i = 0; i < toutes.size(); ++i)
            for (int j = i + 1; j < toutes.size(); ++j)
                QVERIFY2(toutes[i] != toutes[j], qPrintable(QStringLiteral("%1 = %2").arg(i).arg(j)));
        QCOMPARE(
            image(controle<QAbstractButton>(m, "Command1")->icon().pixmap(m->affichage().imageAnnonce(base).size())),
            image(m->affichage().imageAnnonce(base)));
        QCOMPARE(controle<QLabel>(m, "Plus")->size(), m->affichage().imageAnnonce(1).size());
    }

    // For Plus the rows give 1 next view, 2 photo, 3 program, 4 end of course, 5 next course, 6
    // film, and base for an exercise or message. Moins shows 7 at the first entry and 0 after a
    // view. Sound 2 comes with a program or the end of course, sound 4 with a next course.
    // Keywords match in capitals only, so pa12 and ouvrir announce a plain next entry.
    void annonce_data()
    {
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<int>("etap");
        QTest::addColumn<QString>("bulle");
        QTest::addColumn<int>("plus");
        QTest::addColumn<int>("moins");
        QTest::addColumn<QList<int>>("sons");
        QTest::addColumn<bool>("complet");
        const QStringList vues{"A1", "A2", "A3"};
        QTest::newRow("première entrée") << vues << 0 << " Suivant... A2" << 1 << 7 << QList<int>{} << true;
        QTest::newRow("entrée du milieu") << vues << 1 << " Suivant... A3" << 1 << 0 << QList<int>{} << false;
        QTest::newRow("dernière entrée") << vues << 2 << " Suivant... " << 4 << 0 << QList<int>{2} << true;
        QTest::newRow("cours d'une entrée") << QStringList{"A1"} << 0 << " Suivant... " << 4 << 7 << QList<int>{2} << true;
        QTest::newRow("photo") << QStringList{"A1", "A2", "PA12"} << 1 << " Suit ... Photo PA12" << 2 << 0 << QList<int>{} << false;
        QTest::newRow("photo en minuscules : rien") << QStringList{"A1", "A2", "pa12"} << 1 << " Suivant... pa12" << 1 << 0
                                                   << QList<int>{} << false;
        QTest::newRow("programme") << QStringList{"A1", "A2", "C:\\OUTILS\\CALC.EXE"} << 1 << " Suit ... Programme ... EXE"
                                   << 3 << 0 << QList<int>{2} << false;
        QTest::newRow("programme sur P: : le programme l'emporte") << QStringList{"A1", "A2", "P:\\OUTILS\\CALC.EXE"} << 1
                                                                  << " Suit ... Programme ... EXE" << 3 << 0 << QList<int>{2}
                                                                  << false;
        // .EXE anywhere in the name makes a program, and the tooltip ends with the name's last
        // three characters: NOTICE.EXE.PDF gives PDF, CALC.EXE gives EXE.
        QTest::newRow("nom contenant .EXE") << QStringList{"A1", "A2", "NOTICE.EXE.PDF"} << 1 << " Suit ... Programme ... PDF"
                                            << 3 << 0 << QList<int>{2} << false;
        QTest::newRow("exercice") << QStringList{"A1", "A2", "SPCBT1. Lire"} << 1 << " Suit ... Exercice ..." << base << 0
                                  << QList<int>{} << false;
        QTest::newRow("message") << QStringList{"A1", "A2", "MESSAGE Pause"} << 1 << " Suit ... Message ..." << base << 0
                                 << QList<int>{} << false;
        QTest::newRow("film") << QStringList{"A1", "A2", "FILM D:\\A.AVI"} << 1 << " Suit ... Film ..." << 6 << 0
                              << QList<int>{} << false;
        QTest::newRow("cours suivant") << QStringList{"A1", "A2", "OUVRIR 21 Suite.SQD"} << 1 << " Fini !!!" << 5 << 0
                                       << QList<int>{4} << true;
        QTest::newRow("cours suivant en minuscules : rien") << QStringList{"A1", "A2", "ouvrir 21 Suite.SQD"} << 1
                                                            << " Suivant... ouvrir 21 Suite.SQD" << 1 << 0 << QList<int>{}
                                                            << false;
        QTest::newRow("précédent message, suivant film") << QStringList{"MESSAGE Bonjour", "A2", "FILM D:\\A.AVI"} << 1
                                                         << " Suit ... Film ..." << 6 << base << QList<int>{} << false;
        QTest::newRow("précédent photo") << QStringList{"P1", "A2", "A3"} << 1 << " Suivant... A3" << 1 << 2 << QList<int>{} << false;
        QTest::newRow("précédent programme") << QStringList{"D:\\X.BAT /Q", "A2", "A3"} << 1 << " Suivant... A3" << 1 << 3
                                             << QList<int>{} << false;
        QTest::newRow("précédent exercice") << QStringList{"SPCBTx", "A2", "A3"} << 1 << " Suivant... A3" << 1 << base
                                            << QList<int>{} << false;
        QTest::newRow("précédent film") << QStringList{"FILMx", "A2", "A3"} << 1 << " Suivant... A3" << 1 << 6 << QList<int>{}
                                        << false;
        // OUVRIR naming an .EXE is announced as a next course with picture 5, yet both sound 2 and
        // sound 4 are played.
        QTest::newRow("programme puis cours suivant") << QStringList{"A1", "OUVRIR C:\\A.EXE"} << 0 << " Fini !!!" << 5 << 7
                                                      << QList<int>{2, 4} << true;
    }
    // Each display of an entry that has a box needs its own scripted answer. So entry 0 at start,
    // entry 1 after the first move and entry etap are scripted in that order, even when the same
    // entry comes twice.
    void annonce()
    {
        QFETCH(QStringList, entrees);
        QFETCH(int, etap);
        QFETCH(QString, bulle);
        QFETCH(int, plus);
        QFETCH(int, moins);
        QFETCH(QList<int>, sons);
        QFETCH(bool, complet);
        ecrireCoursDe(entrees);
        // The boxes of the entries shown on the way: an exercise or a message
        // box, or the open dialog of a next course, cancelled.
        for (int i : {0, 1, etap}) {
            // qMin keeps index 1 inside a one-entry course, so the single entry is scripted again.
            const QString e = entrees.value(qMin(i, int(entrees.size()) - 1));
            const QString motCle = e.toUpper();
            if (motCle.startsWith("SPCBT") || motCle.startsWith("MESSAGE"))
                DialoguesScriptes::installes().attendreMessage(e.mid(motCle.startsWith("SPCBT") ? 5 : 7));
            else if (motCle.startsWith("OUVRIR"))
                DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        }
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(1); // away from the first entry, then the reduced strip
        attendreImages(m);
        // AfficheMenu(false) brings back the reduced strip with Help hidden, so any full strip
        // seen later comes from the move to etap alone. Clearing the recorder next keeps only that
        // move's sounds.
        m->AfficheMenu(false);
        QVERIFY(controle<QLabel>(m, "Help")->isHidden());
        SonsEnregistres::installe().reinitialiser();
        m->AllerA(etap);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "SENSE")->toolTip(), bulle);
        QCOMPARE(image(controle<QLabel>(m, "Plus")->pixmap()), attendue(*m, plus));
        QCOMPARE(image(controle<QLabel>(m, "Moins")->pixmap()), attendue(*m, moins));
        QCOMPARE(SonsEnregistres::installe().numeros(), sons);
        QCOMPARE(!controle<QLabel>(m, "Help")->isHidden(), complet);
        QCOMPARE(controle<QLabel>(m, "Montre")->isHidden(), complet);
        // The strip frame F sits at its full or reduced place. The control strip gives both places
        // in twips, and they are converted to pixels here.
        if (complet)
            QCOMPARE(controle<QFrame>(m, "F")->pos(),
                     Twips::versPixels(QPoint(m->bandeau().FLeftAgr, m->bandeau().FTopAgr)));
        else
            QCOMPARE(controle<QFrame>(m, "F")->pos(),
                     Twips::versPixels(QPoint(m->bandeau().FLeftRed, m->bandeau().FTopRed)));
    }

    void sons()
    {
        // With two entries, entry 1 is the last, so each move onto it is an end of course: picture
        // 4 and sound 2.
        ecrireCoursDe({"A1", "A2"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        SonsEnregistres& s = SonsEnregistres::installe();
        // The file of the program folder's "xtras", by its number.
        s.reinitialiser();
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(s.joues.size(), 1);
        QCOMPARE(QFileInfo(s.joues.first()).canonicalFilePath(),
                 QFileInfo(natifC("Tavelinx/Vuzaz/Programmes/xtras/Son2.WAV")).canonicalFilePath());
        // Sounds off, or the file missing: silence, the rest as usual.
        m->reglages().jouerSons = false;
        s.reinitialiser();
        m->AllerA(0);
        attendreImages(m);
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(s.joues, QStringList{});
        QVERIFY(!controle<QLabel>(m, "Help")->isHidden());
        m->reglages().jouerSons = true;
        // jouerSons is back on and only Son2 is removed, so the silence that follows comes from
        // the missing file alone.
        QFile::remove(natifC("Tavelinx/Vuzaz/Programmes/xtras/Son2.WAV"));
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(s.joues, QStringList{});
        QCOMPARE(image(controle<QLabel>(m, "Plus")->pixmap()), image(m->affichage().imageAnnonce(4)));
    }

    // At the last entry the announcement is the end of course. The tooltip and Plus are emptied
    // first, so AfficheMenu(true) must write them again for the checks to pass.
    void annonceSurLaDeuxiemeVue()
    {
        ecrireCoursDe({"A1", "A2", "A3"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(2);
        attendreImages(m);
        // Over the second view the full strip tells again what comes next,
        // once: the announcement's own request for it leads nowhere.
        controle<QLabel>(m, "Vue2")->show();
        controle<QLabel>(m, "SENSE")->setToolTip(QString());
        controle<QLabel>(m, "Plus")->clear();
        SonsEnregistres::installe().reinitialiser();
        m->AfficheMenu(true);
        QCOMPARE(controle<QLabel>(m, "SENSE")->toolTip(), " Suivant... ");
        QCOMPARE(image(controle<QLabel>(m, "Plus")->pixmap()), image(m->affichage().imageAnnonce(4)));
        QCOMPARE(SonsEnregistres::installe().numeros(), QList<int>{2});
        // Without it, the full strip announces nothing.
        controle<QLabel>(m, "Vue2")->hide();
        SonsEnregistres::installe().reinitialiser();
        m->AfficheMenu(true);
        QCOMPARE(SonsEnregistres::installe().numeros(), QList<int>{});
    }
};

TAVELINX_TEST_MAIN(TstAnnonce)
#include "tst_annonce.moc"
