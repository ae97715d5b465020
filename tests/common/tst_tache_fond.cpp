// The job runner that long work runs on: progress reaches the owner's
// thread, a cancel acts between two steps, the owner's destruction stops the
// worker without waiting for it, and a second start while one runs is refused.
#include "AttenteSignal.h"
#include "EnvironnementTest.h"
#include "FilsActifs.h"
#include "TacheFond.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <functional>
#include <memory>

class TstTacheFond : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void progressionJusquAuBout()
    {
        TacheFond tache;
        QList<qint64> vues;
        QThread* filDuSignal = nullptr;
        connect(&tache, &TacheFond::progression, this, [&](qint64 faites, qint64 total, const QVariant& etat) {
            vues << faites;
            filDuSignal = QThread::currentThread();
            QCOMPARE(total, 500);
            QCOMPARE(etat.toString(), QStringLiteral("pas %1").arg(faites));
        });
        QSignalSpy fin(&tache, &TacheFond::terminee);
        QThread* filDuTravail = nullptr;
        QVERIFY(tache.demarrer([&](TacheFond::Controle& c) {
            filDuTravail = QThread::currentThread();
            for (int i = 1; i <= 500; ++i)
                c.progression(i, 500, QStringLiteral("pas %1").arg(i));
        }));
        QVERIFY(tache.enCours());
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.size(), 1);
        QCOMPARE(fin.at(0).at(0).toBool(), false);
        QVERIFY(!tache.enCours());
        QVERIFY(filDuTravail && filDuTravail != QThread::currentThread());
        QCOMPARE(filDuSignal, QThread::currentThread());
        // Coalesced, in order, and the last count always arrives.
        QVERIFY(!vues.isEmpty());
        QCOMPARE(vues.last(), 500);
        QVERIFY(std::is_sorted(vues.begin(), vues.end()));
    }

    void annulationEntreDeuxEtapes_data()
    {
        QTest::addColumn<int>("etapesAvantAnnulation");
        QTest::newRow("avant le départ") << 0;
        QTest::newRow("après une étape") << 1;
        QTest::newRow("après trois étapes") << 3;
    }
    void annulationEntreDeuxEtapes()
    {
        QFETCH(int, etapesAvantAnnulation);
        TacheFond tache;
        QSemaphore etapeFaite, reprise;
        std::atomic<int> faites{0};
        QSignalSpy fin(&tache, &TacheFond::terminee);
        QVERIFY(tache.demarrer([&](TacheFond::Controle& c) {
            for (int i = 0; i < 10 && !c.annulee(); ++i) {
                ++faites;
                etapeFaite.release();
                reprise.acquire();
            }
        }));
        if (etapesAvantAnnulation == 0) {
            // Asked before the worker started: it stops at its first step.
            tache.annuler();
        } else {
            for (int i = 0; i < etapesAvantAnnulation; ++i) {
                // The worker starts from the event loop: let it run.
                QVERIFY(QTest::qWaitFor([&] { return etapeFaite.tryAcquire(); }, 10000));
                if (i + 1 < etapesAvantAnnulation)
                    reprise.release();
            }
            tache.annuler();
            reprise.release();
        }
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.at(0).at(0).toBool(), true);
        QCOMPARE(faites.load(), etapesAvantAnnulation);
    }

    void secondDepartRefuse()
    {
        TacheFond tache;
        QSemaphore reprise;
        std::atomic<int> travaux{0};
        QSignalSpy fin(&tache, &TacheFond::terminee);
        QVERIFY(tache.demarrer([&](TacheFond::Controle&) {
            ++travaux;
            reprise.acquire();
        }));
        QVERIFY(!tache.demarrer([&](TacheFond::Controle&) { ++travaux; }));
        reprise.release();
        AttenteSignal::jusquA(fin);
        QCOMPARE(travaux.load(), 1);
        // Once ended, it starts again.
        QVERIFY(tache.demarrer([&](TacheFond::Controle&) { ++travaux; }));
        AttenteSignal::jusquA(fin, 2);
        QCOMPARE(travaux.load(), 2);
    }

    // The step form: `annulerApres` cancels once that many steps ran (-1:
    // never), `finApres` has that step answer false (-1: never).
    void etapes_data()
    {
        QTest::addColumn<int>("annulerApres");
        QTest::addColumn<int>("finApres");
        QTest::addColumn<int>("attendues");
        QTest::addColumn<bool>("annulee");
        QTest::newRow("jusqu'au bout") << -1 << -1 << 5 << false;
        QTest::newRow("annulée avant le départ") << 0 << -1 << 0 << true;
        QTest::newRow("annulée après deux étapes") << 2 << -1 << 2 << true;
        QTest::newRow("une étape dit stop") << -1 << 3 << 3 << false;
    }
    void etapes()
    {
        QFETCH(int, annulerApres);
        QFETCH(int, finApres);
        QFETCH(int, attendues);
        QFETCH(bool, annulee);
        TacheFond tache;
        QList<int> faites;
        QList<qint64> progres;
        bool entreDeuxEtapes = false;
        connect(&tache, &TacheFond::progression, this, [&](qint64 n, qint64 total) {
            progres << n;
            QCOMPARE(total, 5);
            if (n == annulerApres)
                tache.annuler();
            // The event loop turns between two steps. Bound to the task, so
            // that the last one, still queued at the end, dies with this
            // function's variables instead of writing into a later test's.
            QTimer::singleShot(0, &tache, [&] { entreDeuxEtapes = true; });
        });
        QSignalSpy fin(&tache, &TacheFond::terminee);
        bool sansTourDeBoucle = false, ailleurs = false;
        QVERIFY(tache.demarrerParEtapes(5, [&](int i) -> bool {
            if (i > 0 && !entreDeuxEtapes)
                sansTourDeBoucle = true;
            entreDeuxEtapes = false;
            ailleurs = ailleurs || QThread::currentThread() != thread();
            faites << i;
            return i + 1 != finApres;
        }));
        // Nothing runs inside the start itself.
        QVERIFY(faites.isEmpty());
        QVERIFY(!tache.demarrer([](TacheFond::Controle&) {}));
        if (annulerApres == 0)
            tache.annuler();
        AttenteSignal::jusquA(fin);
        QVERIFY(!sansTourDeBoucle);
        QVERIFY(!ailleurs);
        QCOMPARE(faites.size(), attendues);
        for (int i = 0; i < attendues; ++i)
            QCOMPARE(faites[i], i);
        QCOMPARE(progres.size(), attendues);
        QCOMPARE(fin.at(0).at(0).toBool(), annulee);
        QVERIFY(!tache.enCours());
    }

    void destructionAbandonneLesEtapes()
    {
        auto tache = std::make_unique<TacheFond>();
        int faites = 0, signaux = 0;
        connect(tache.get(), &TacheFond::terminee, this, [&] { ++signaux; });
        connect(tache.get(), &TacheFond::progression, this, [&](qint64 n) {
            if (n == 2)
                QTimer::singleShot(0, this, [&] { tache.reset(); });
        });
        QVERIFY(tache->demarrerParEtapes(10, [&](int) -> bool {
            ++faites;
            return true;
        }));
        QTRY_VERIFY(!tache);
        // Steps come one a turn of the event loop: twenty turns later, a
        // step left behind would have run.
        int tours = 0;
        std::function<void()> tour = [&] {
            if (++tours < 20)
                QTimer::singleShot(0, this, tour);
        };
        QTimer::singleShot(0, this, tour);
        QTRY_COMPARE(tours, 20);
        QVERIFY(faites >= 2 && faites < 10);
        QCOMPARE(signaux, 0);
    }

    // The runner destroyed while its worker is held inside a step: the
    // destruction returns at once, the worker ends on its own once let go,
    // its last report reaching no one, and no thread is left.
    void destructionSansAttente()
    {
        // The runners of the tests before were waited for, but a thread
        // leaves the system's list of tasks only just after its wait returns.
        QTRY_COMPARE(FilsActifs::taches(), 0);
        const int avant = 0;
        auto tache = std::make_unique<TacheFond>();
        auto loquet = FilsActifs::Loquet::nouveau();
        struct Etat {
            std::atomic<bool> annuleeVue{false};
            std::atomic<bool> fini{false};
            QByteArray ecrit;
        };
        auto etat = std::make_shared<Etat>();
        int signaux = 0;
        connect(tache.get(), &TacheFond::terminee, this, [&] { ++signaux; });
        connect(tache.get(), &TacheFond::progression, this, [&] { ++signaux; });
        QVERIFY(tache->demarrer([loquet, etat](TacheFond::Controle& c) {
            loquet->tenir();
            etat->annuleeVue = c.annulee();
            // After the runner went: the report reaches no one.
            c.progression(1, 1, QStringLiteral("après"));
            etat->ecrit = QByteArray(1 << 20, 'x');
            etat->fini = true;
        }));
        QTRY_COMPARE(loquet->arrives(), 1);
        QCOMPARE(FilsActifs::taches(), avant + 1);
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, [&] { tache.reset(); }));
        QTRY_COMPARE(FilsActifs::taches(), avant);
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QVERIFY(etat->annuleeVue);
        QVERIFY(etat->fini);
        QCOMPARE(etat->ecrit.size(), 1 << 20);
        QCoreApplication::processEvents();
        QCOMPARE(signaux, 0);
    }

    // Destroyed before its worker started: the work never runs.
    void destructionAvantLeDepart()
    {
        auto tache = std::make_unique<TacheFond>();
        auto lancee = std::make_shared<std::atomic<bool>>(false);
        QVERIFY(tache->demarrer([lancee](TacheFond::Controle&) { lancee->store(true); }));
        tache.reset();
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!lancee->load());
    }
};

TAVELINX_TEST_MAIN(TstTacheFond)
#include "tst_tache_fond.moc"
