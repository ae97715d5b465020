// The job runner that long work runs on: progress reaches the owner's
// thread, a cancel acts between two steps, the owner's destruction stops and
// waits for the worker, and a second start while one runs is refused.
#include "EnvironnementTest.h"
#include "TacheFond.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>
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
        QVERIFY(fin.wait());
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
        QVERIFY(fin.wait());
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
        QVERIFY(fin.wait());
        QCOMPARE(travaux.load(), 1);
        // Once ended, it starts again.
        QVERIFY(tache.demarrer([&](TacheFond::Controle&) { ++travaux; }));
        QVERIFY(fin.wait());
        QCOMPARE(travaux.load(), 2);
    }

    void destructionArreteEtAttend()
    {
        auto tache = std::make_unique<TacheFond>();
        QSemaphore commence;
        auto fini = std::make_shared<std::atomic<bool>>(false);
        auto annuleeVue = std::make_shared<std::atomic<bool>>(false);
        int signaux = 0;
        connect(tache.get(), &TacheFond::terminee, this, [&] { ++signaux; });
        QVERIFY(tache->demarrer([&commence, fini, annuleeVue](TacheFond::Controle& c) {
            commence.release();
            while (!c.annulee())
                QThread::msleep(1);
            annuleeVue->store(true);
            QThread::msleep(50); // the last step's writing
            fini->store(true);
        }));
        QVERIFY(QTest::qWaitFor([&] { return commence.tryAcquire(); }, 10000));
        tache.reset();
        // The worker had ended its step before the owner went away.
        QVERIFY(annuleeVue->load());
        QVERIFY(fini->load());
        QCoreApplication::processEvents();
        QCOMPARE(signaux, 0);
    }
};

TAVELINX_TEST_MAIN(TstTacheFond)
#include "tst_tache_fond.moc"
