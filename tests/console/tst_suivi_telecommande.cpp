// The following of the course without a window: what one read of the
// remote-control file tells, the change detection against the view on
// screen, the probe, and the forced manual mode and the way back from it.
#include "EchecTelecommande.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "FichierTelecommande.h"
#include "FilsActifs.h"
#include "SuiviCours.h"
#include "SuiviTelecommande.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <memory>
#include <utility>

using namespace FichiersTest;

Q_DECLARE_METATYPE(SuiviTelecommande::Raison)

namespace {
const QString teleInst = QStringLiteral("C:\\Tavelinx\\Instructeur.txt");
QString natifTeleInst()
{
    return natifC(QStringLiteral("Tavelinx/Instructeur.txt"));
}

// What a follow-up sends, counted.
struct Espions {
    explicit Espions(SuiviTelecommande& s)
        : echec(&s, &SuiviTelecommande::echec)
        , lignes(&s, &SuiviTelecommande::lignesLues)
        , vue(&s, &SuiviTelecommande::nouvelleVue)
        , mode(&s, &SuiviTelecommande::modeManuel)
    {
    }
    void vider()
    {
        echec.clear();
        lignes.clear();
        vue.clear();
        mode.clear();
    }
    QSignalSpy echec, lignes, vue, mode;
};

// Waits until the work the following started has ended and what it found
// was told; false when it has not within 30 s.
bool fini(const SuiviTelecommande& s)
{
    return QTest::qWaitFor([&s] { return !s.enCours(); }, 30000);
}
// One read, one probe, one tick, each with what it told.
bool lu(SuiviTelecommande& s)
{
    s.lire();
    return fini(s);
}
bool sondeFaite(SuiviTelecommande& s)
{
    s.sonder();
    return fini(s);
}
bool tique(SuiviTelecommande& s)
{
    s.tic();
    return fini(s);
}

// A step of the work on the file's folder that a share which stops
// answering holds: held on a worker until the latch opens, counted when
// it runs on the window's thread (where it is not held, so that a test of
// a following that waits there fails instead of hanging).
struct Retenue {
    std::shared_ptr<FilsActifs::Loquet> loquet = FilsActifs::Loquet::nouveau();
    std::shared_ptr<std::atomic<int>> surFenetre = std::make_shared<std::atomic<int>>(0);
    std::function<void()> passage() const
    {
        return [loquet = loquet, surFenetre = surFenetre, fenetre = QThread::currentThread()] {
            if (QThread::currentThread() == fenetre)
                ++*surFenetre;
            else
                loquet->tenir();
        };
    }
    ~Retenue()
    {
        FichierTelecommande::Passage::fixer({});
        loquet->ouvrir();
    }
};
}

class TstSuiviTelecommande : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<SuiviTelecommande::Raison>(); }
    void init()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(natifC(QStringLiteral("Tavelinx")));
    }

    // One read: what it sends, by what the file holds and what is on screen.
    void lecture_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QByteArray>("contenu"); // "<absent>": no file
        QTest::addColumn<QString>("vueDavant");
        QTest::addColumn<bool>("manuel");
        QTest::addColumn<int>("echec");        // 0: the lines are read
        QTest::addColumn<bool>("nouvelleVue");
        QTest::addColumn<bool>("manuelApres");
        QTest::addColumn<QString>("vueDavantApres");
        const QByteArray v101("21\r\nV101\r\n 25 \r\nV102\r\n 7 \r\n");
        const QString t = teleInst;
        QTest::newRow("nouvelle entrée") << t << v101 << "V100" << false << 0 << true << false << "V100";
        QTest::newRow("première entrée") << t << v101 << "" << false << 0 << true << false << "";
        QTest::newRow("même entrée") << t << v101 << "V101" << false << 0 << false << false << "V101";
        QTest::newRow("mode manuel") << t << v101 << "V100" << true << 0 << true << true << "V100";
        QTest::newRow("fichier absent") << t << QByteArray("<absent>") << "V101" << false << 53 << false << false
                                        << "";
        QTest::newRow("aucun fichier choisi")
            << QString() << QByteArray("<absent>") << "V101" << false << 52 << false << false << "";
        QTest::newRow("dossier absent") << "C:\\Absent\\Instructeur.txt" << QByteArray("<absent>") << "V101" << false
                                        << 76 << false << false << "V101";
        QTest::newRow("fichier illisible")
            << "/proc/self/mem" << QByteArray("<absent>") << "V101" << false << 70 << false << true << "V101";
        QTest::newRow("test du lecteur") << t << QByteArray("Hello\r\n") << "V101" << false << 62 << false << true
                                         << "V101";
        QTest::newRow("nombre de vues illisible")
            << t << QByteArray("21\r\nV101\r\nbeaucoup\r\nV102\r\n 0 \r\n") << "" << false << 13 << false << false
            << "";
        QTest::newRow("nombre de vues démesuré")
            << t << QByteArray("21\r\nV101\r\n 99999 \r\nV102\r\n 0 \r\n") << "" << false << 6 << false << false
            << "";
    }
    void lecture()
    {
        QFETCH(QString, chemin);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, vueDavant);
        QFETCH(bool, manuel);
        QFETCH(int, echec);
        QFETCH(bool, nouvelleVue);
        QFETCH(bool, manuelApres);
        QFETCH(QString, vueDavantApres);
        if (contenu != "<absent>")
            ecrireOctets(natifTeleInst(), contenu);
        SuiviTelecommande s;
        s.setTeleInst(chemin);
        s.setVueDavant(vueDavant);
        s.setManuel(manuel);
        Espions e(s);
        QVERIFY(lu(s));

        QCOMPARE(e.echec.size(), echec ? 1 : 0);
        if (echec)
            QCOMPARE(e.echec[0][0].toInt(), echec);
        QCOMPARE(e.lignes.size(), echec ? 0 : 1);
        QCOMPARE(e.vue.size(), nouvelleVue ? 1 : 0);
        QCOMPARE(s.manuel(), manuelApres);
        QCOMPARE(s.vueDavant(), vueDavantApres);
        if (manuelApres && !manuel) {
            QCOMPARE(e.mode.size(), 1);
            QCOMPARE(e.mode[0][1].value<SuiviTelecommande::Raison>(), SuiviTelecommande::Raison::Lecture);
        }
        if (!echec) {
            const PositionCours& p = s.position();
            QCOMPARE(QStringList({p.ata, p.vue, p.vues, p.prochaine, p.etape}),
                     QStringList({"21", "V101", " 25 ", "V102", " 7 "}));
            QCOMPARE(p.pbMax, 25);
        }
    }

    // The view on screen is told back: the same entry is read again
    // without a new view, until it changes.
    void detectionDuChangement()
    {
        SuiviTelecommande s;
        s.setTeleInst(teleInst);
        Espions e(s);
        connect(&s, &SuiviTelecommande::nouvelleVue, &s,
                [&s](const PositionCours& p) { s.vueMontree(p.vue); });
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(lu(s));
        QCOMPARE(e.lignes.size(), 3);
        QCOMPARE(e.vue.size(), 1);
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V102", 5, "V103", 1}));
        QVERIFY(lu(s));
        QCOMPARE(e.vue.size(), 2);
        QCOMPARE(e.vue[1][0].value<PositionCours>().vue, "V102");
    }

    // The probe: a folder that can be written ends the manual mode; one
    // that cannot (a link lying at the probe's name, a missing folder)
    // enters it, and the link's target is left whole.
    void sonde_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("lien");
        QTest::addColumn<bool>("manuelAvant");
        QTest::addColumn<bool>("manuelApres");
        QTest::newRow("sonde réussie") << teleInst << false << true << false;
        QTest::newRow("lien à la place de la sonde") << teleInst << true << false << true;
        QTest::newRow("dossier absent") << "C:\\Absent\\Instructeur.txt" << false << false << true;
    }
    void sonde()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, lien);
        QFETCH(bool, manuelAvant);
        QFETCH(bool, manuelApres);
        const QString cible = natifC(QStringLiteral("cible.txt"));
        ecrireOctets(cible, "intact");
        if (lien)
            QVERIFY(QFile::link(cible, natifTeleInst() + u'a'));
        SuiviTelecommande s;
        s.setTeleInst(chemin);
        s.setManuel(manuelAvant);
        Espions e(s);
        QVERIFY(sondeFaite(s));
        QCOMPARE(s.manuel(), manuelApres);
        QCOMPARE(e.mode.size(), 1);
        QCOMPARE(e.mode[0][0].toBool(), manuelApres);
        QCOMPARE(e.mode[0][1].value<SuiviTelecommande::Raison>(), SuiviTelecommande::Raison::Sonde);
        QCOMPARE(lireOctets(cible), QByteArray("intact"));
        QCOMPARE(QFileInfo(natifTeleInst() + u'a').isSymLink(), lien);
    }

    // The player's "Hello" forces the manual mode: slower ticks, each one
    // a new view; the probe of the eighth tick brings the following back.
    void modeForceEtRetour()
    {
        SuiviTelecommande s;
        s.setTeleInst(teleInst);
        Espions e(s);
        connect(&s, &SuiviTelecommande::nouvelleVue, &s,
                [&s](const PositionCours& p) { s.vueMontree(p.vue); });
        ecrireOctets(natifTeleInst(), "Hello\r\n");
        QVERIFY(tique(s)); // tick 1
        QVERIFY(s.manuel());
        QCOMPARE(s.position().ata, "Hello");
        QCOMPARE(e.echec.size(), 1);
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        for (int tic = 2; tic <= 7; ++tic) {
            e.vider();
            QVERIFY(tique(s));
            QCOMPARE(s.minuterie()->interval(), SuiviTelecommande::IntervalleForce);
            QCOMPARE(e.vue.size(), 1);
            QVERIFY(s.manuel());
        }
        e.vider();
        QVERIFY(tique(s)); // tick 8: the probe
        QVERIFY(!s.manuel());
        QCOMPARE(e.mode.size(), 1);
        QVERIFY(!QFileInfo::exists(natifTeleInst() + u'a'));
        QCOMPARE(e.vue.size(), 1);
        QCOMPARE(s.vueDavant(), "V101");
        e.vider();
        QVERIFY(tique(s));
        QCOMPARE(s.minuterie()->interval(), SuiviTelecommande::IntervalleSuivi);
        QCOMPARE(e.vue.size(), 0);
        QCOMPARE(s.tempo(), 1);
    }

    // The player says it cannot write the file (its sentence in its
    // settings): the console takes it as the reason as it stands, for a
    // file it reads well but whose lines are stale, and for a folder at the
    // file's name, which is no sign that the player left. Once the player
    // writes the file again the next probe ends the manual mode.
    void fichierQueLeLecteurNePeutEcrire_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("fichier en lecture seule")
            << "fichier"
            << "Le fichier de télécommande ne peut pas être écrit par le programme Vuzaz : lecture seule";
        QTest::newRow("dossier que le lecteur ne peut écrire")
            << "dossier"
            << "Le dossier du fichier de télécommande ne peut pas être écrit par le programme Vuzaz : accès refusé";
        QTest::newRow("un dossier à sa place")
            << "place"
            << "Le fichier de télécommande ne peut pas être écrit par le programme Vuzaz : un dossier porte ce nom";
    }
    void fichierQueLeLecteurNePeutEcrire()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        if (cas == "place")
            QVERIFY(QDir().mkpath(natifTeleInst()));
        else
            QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        QVERIFY(EchecTelecommande::ecrire(QStringLiteral("Tavelinx"), raison));
        SuiviTelecommande s;
        s.setEchecEcriture([] { return EchecTelecommande::lire(QStringLiteral("Tavelinx")); });
        s.setTeleInst(teleInst);
        Espions e(s);
        connect(&s, &SuiviTelecommande::nouvelleVue, &s,
                [&s](const PositionCours& p) { s.vueMontree(p.vue); });
        for (int tic = 1; tic <= SuiviTelecommande::TicksParSonde; ++tic) {
            QVERIFY(tique(s));
            QVERIFY(s.manuel());
            QCOMPARE(s.raisonManuel(), raison);
            QCOMPARE(e.echec.size(), tic);
            QCOMPARE(e.echec.last()[0].toInt(), int(SuiviCours::EcritureLecteur));
            QCOMPARE(e.vue.size(), 0);
        }
        // The player writes the file again: the next probe ends it.
        QDir(natifTeleInst()).removeRecursively();
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        QVERIFY(EchecTelecommande::ecrire(QStringLiteral("Tavelinx"), QString()));
        e.vider();
        for (int tic = 1; tic <= SuiviTelecommande::TicksParSonde; ++tic)
            QVERIFY(tique(s));
        QVERIFY(!s.manuel());
        QVERIFY(s.raisonManuel().isEmpty());
        QCOMPARE(e.vue.size(), 1);
        QCOMPARE(s.vueDavant(), QStringLiteral("V101"));
    }

    // While the following runs, a change of the file (replaced by a rename,
    // as the player does) is read at once, long before the tick; the probe
    // and the other files of the folder cause no read of their own.
    void changementsDuDossier()
    {
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        SuiviTelecommande s;
        s.setTeleInst(teleInst);
        s.setIntervalles(3600000, 3600000);
        s.minuterie()->start();
        Espions e(s);
        QVERIFY(lu(s));
        QCOMPARE(e.lignes.size(), 1);
        QVERIFY(sondeFaite(s));
        ecrireOctets(natifC(QStringLiteral("Tavelinx/autre.txt")), "x");
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V102", 5, "V103", 1}));
        QTRY_COMPARE(e.lignes.size(), 2);
        QCOMPARE(e.vue.size(), 2);
        QCOMPARE(e.vue[1][0].value<PositionCours>().vue, "V102");
        QCOMPARE(s.tempo(), 0);
    }

    // The player replaces the file while the console reads it: the notice
    // that follows reads the new entry, because the version the read stands
    // for is the one from before the read; a notice of the same version
    // afterwards reads nothing.
    void changementPendantLaLecture()
    {
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        SuiviTelecommande s;
        s.setTeleInst(teleInst);
        s.setIntervalles(3600000, 3600000);
        QVERIFY(fini(s));
        s.minuterie()->start();
        bool remplacer = true;
        s.setLecture([&remplacer](const QString& natif) {
            const SuiviCours::Lecture lue = SuiviCours::lireNatif(natif);
            if (std::exchange(remplacer, false))
                FichierTelecommande::ecrire(teleInst, {"21", "V102", 5, "V103", 1});
            return lue;
        });
        Espions e(s);
        s.lire();
        QTRY_COMPARE(e.lignes.size(), 2);
        QCOMPARE(e.lignes[0][0].value<PositionCours>().vue, "V101");
        QCOMPARE(s.position().vue, "V102");
        QCOMPARE(e.vue.size(), 2);
        QVERIFY(fini(s));
        s.dossierChange();
        QVERIFY(fini(s));
        QCOMPARE(e.lignes.size(), 2);
    }

    // Stopped by the receiver of the lines (the window closing): no new
    // view follows the read.
    void arretPendantLaLecture()
    {
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        SuiviTelecommande s;
        s.setTeleInst(teleInst);
        s.setVueDavant(QStringLiteral("V100"));
        Espions e(s);
        connect(&s, &SuiviTelecommande::lignesLues, &s, [&s] { s.arreter(); });
        QVERIFY(lu(s));
        QCOMPARE(e.lignes.size(), 1);
        QCOMPARE(e.vue.size(), 0);
    }

    // A receiver that yields (a question, pending events) lets notices and
    // ticks in: none of them reads inside the read under way.
    void pasDeLectureDansLaLecture()
    {
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        SuiviTelecommande s;
        s.setTeleInst(teleInst);
        Espions e(s);
        int dedans = 0;
        connect(&s, &SuiviTelecommande::nouvelleVue, &s, [&] {
            ++dedans;
            QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V102", 5, "V103", 1}));
            s.lire();
            s.tic();
        });
        QVERIFY(lu(s));
        QCOMPARE(dedans, 1);
        QCOMPARE(e.lignes.size(), 1);
        QCOMPARE(s.tempo(), 0);
        QVERIFY(lu(s)); // afterwards the new entry is read as usual
        QCOMPARE(dedans, 2);
        QCOMPARE(s.position().vue, "V102");
    }

    // The file's folder stops answering at one of the steps of the work on
    // it (the look at the file, the read, the probe of the eighth tick):
    // the step waits on the worker, never on this thread. The ticks go on
    // without starting a second read behind it or counting towards the
    // probe; past the bound the following says the file does not answer,
    // the last position kept. When the folder answers again the word goes
    // before the new lines are told, and the reads asked meanwhile are made
    // once.
    void dossierQuiNeRepondPas_data()
    {
        QTest::addColumn<QString>("etape");
        QTest::newRow("regard sur le fichier") << "regard";
        QTest::newRow("lecture du fichier") << "lecture";
        QTest::newRow("sonde du dossier") << "sonde";
    }
    void dossierQuiNeRepondPas()
    {
        QFETCH(QString, etape);
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        SuiviTelecommande s;
        s.setTeleInst(teleInst);
        s.setAttenteReponse(100);
        Espions e(s);
        connect(&s, &SuiviTelecommande::nouvelleVue, &s, [&s](const PositionCours& p) { s.vueMontree(p.vue); });
        // Up to the tick before the one whose step is held.
        const int avant = etape == "sonde" ? SuiviTelecommande::TicksParSonde - 1 : 1;
        for (int tic = 1; tic <= avant; ++tic)
            QVERIFY(tique(s));
        QCOMPARE(s.position().vue, "V101");

        Retenue retenue;
        const auto passage = retenue.passage();
        auto lectures = std::make_shared<std::atomic<int>>(0);
        s.setLecture([lectures, passage, etape](const QString& natif) {
            ++*lectures;
            if (etape == "lecture")
                passage();
            return SuiviCours::lireNatif(natif);
        });
        const QString retenu = etape == "sonde" ? teleInst + u'a' : teleInst;
        if (etape != "lecture")
            FichierTelecommande::Passage::fixer([passage, retenu](const QString& chemin) {
                if (chemin == retenu)
                    passage();
            });
        QVERIFY(FichierTelecommande::ecrireNatif(natifTeleInst(), {"21", "V102", 5, "V103", 1}));
        QStringList journal;
        connect(&s, &SuiviTelecommande::silence, &s,
                [&journal](bool sansReponse) { journal << (sansReponse ? "muet" : "répond"); });
        connect(&s, &SuiviTelecommande::lignesLues, &s, [&journal](const PositionCours& p) { journal << p.vue; });
        e.vider();

        s.tic();
        QCOMPARE(int(*retenue.surFenetre), 0);
        QTRY_COMPARE(retenue.loquet->tenus(), 1);
        const int tempo = s.tempo();
        QSignalSpy tictac(&s, &SuiviTelecommande::tictac);
        s.tic();
        s.tic();
        QCOMPARE(tictac.size(), 2);
        QCOMPARE(s.tempo(), tempo);
        s.lire();
        s.lire();
        QTRY_VERIFY(s.sansReponse());
        QCOMPARE(journal, QStringList({"muet"}));
        QCOMPARE(s.position().vue, "V101");
        QCOMPARE(e.lignes.size(), 0);
        QCOMPARE(retenue.loquet->arrives(), 1);
        QCOMPARE(int(*lectures), etape == "lecture" ? 1 : 0);

        retenue.loquet->ouvrir();
        QVERIFY(fini(s));
        QVERIFY(!s.sansReponse());
        QCOMPARE(journal, QStringList({"muet", "répond", "V102", "V102"}));
        QCOMPARE(int(*lectures), 2);
        QCOMPARE(e.vue.size(), 1);
        QCOMPARE(s.vueDavant(), "V102");
        QCOMPARE(int(*retenue.surFenetre), 0);
        // The next tick finds the file as it was read: it tells the lines
        // again without reading them, and counts.
        QVERIFY(tique(s));
        QCOMPARE(journal.last(), "V102");
        QCOMPARE(journal.size(), 5);
        QCOMPARE(int(*lectures), 2);
        QCOMPARE(s.tempo(), tempo + 1);
    }

    // The following goes (the console closes) while the folder holds its
    // read: its destruction does not wait for the worker, which ends on
    // its own once the folder answers, reaching nothing of it.
    void destructionPendantUneLectureRetenue()
    {
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        Retenue retenue;
        auto s = std::make_unique<SuiviTelecommande>();
        s->setTeleInst(teleInst);
        QVERIFY(fini(*s));
        s->setLecture([passage = retenue.passage()](const QString& natif) {
            passage();
            return SuiviCours::lireNatif(natif);
        });
        bool lignes = false;
        connect(s.get(), &SuiviTelecommande::lignesLues, this, [&lignes] { lignes = true; });
        s->lire();
        QTRY_COMPARE(retenue.loquet->tenus(), 1);
        QVERIFY(FilsActifs::detruitSansAttendre(*retenue.loquet, [&s] { s.reset(); }));
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!lignes);
        QCOMPARE(int(*retenue.surFenetre), 0);
    }

    // While paused (the window minimised) a tick reads nothing and does
    // not count towards the probe.
    void enPause()
    {
        QVERIFY(FichierTelecommande::ecrire(teleInst, {"21", "V101", 5, "V102", 0}));
        SuiviTelecommande s;
        s.setTeleInst(teleInst);
        bool pause = true;
        s.setEnPause([&pause] { return pause; });
        Espions e(s);
        QVERIFY(tique(s));
        QCOMPARE(e.lignes.size(), 0);
        QCOMPARE(s.tempo(), 0);
        pause = false;
        QVERIFY(tique(s));
        QCOMPARE(e.lignes.size(), 1);
        QCOMPARE(s.tempo(), 1);
    }
};

TAVELINX_TEST_MAIN(TstSuiviTelecommande)
#include "tst_suivi_telecommande.moc"
