// Work whose owner goes away while it runs: the keeper takes over a thread,
// a pool or a future and frees it once it ends; each owner of a worker
// returns from its destruction while its worker is held inside a step, and
// the worker, let go, ends on its own into its own state, telling no one.
#include "ChargeurVignettes.h"
#include "EchangesServeur.h"
#include "EnvironnementTest.h"
#include "FilsActifs.h"
#include "RechercheTexte.h"
#include "TacheFond.h"
#include "TravauxOrphelins.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>

using FilsActifs::Loquet;

namespace {
// A thread whose object always takes one same place in memory, as the
// allocator may give a freed thread's place to the next thread made.
class FilAuMemeEndroit : public QThread {
public:
    explicit FilAuMemeEndroit(std::function<void()> travail)
        : m_travail(std::move(travail))
    {
    }
    static void* operator new(std::size_t taille);
    static void operator delete(void* p) noexcept;

protected:
    void run() override { m_travail(); }

private:
    std::function<void()> m_travail;
};

alignas(std::max_align_t) unsigned char placeDuFil[sizeof(FilAuMemeEndroit)];
bool placeOccupee = false;

void* FilAuMemeEndroit::operator new(std::size_t taille)
{
    if (placeOccupee || taille > sizeof(placeDuFil))
        throw std::bad_alloc();
    placeOccupee = true;
    return placeDuFil;
}

void FilAuMemeEndroit::operator delete(void*) noexcept
{
    placeOccupee = false;
}

// An owner of a worker, made with its worker held on `loquet`: `detruire`
// destroys the owner; `apres` turns true once the worker, let go, has
// written into its own state; `signaux` counts what the owner told.
struct Essai {
    std::function<void()> detruire;
    std::shared_ptr<std::atomic<bool>> apres = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<int> signaux = std::make_shared<int>(0);
    QString fil; // the name of its worker threads, if it names them
};
using Fabrique = std::function<Essai(const std::shared_ptr<Loquet>&)>;

const QList<std::pair<const char*, Fabrique>>& proprietaires()
{
    static const QList<std::pair<const char*, Fabrique>> liste{
        {"TacheFond",
         [](const std::shared_ptr<Loquet>& loquet) {
             Essai e;
             e.fil = QStringLiteral("TacheFond");
             auto* t = new TacheFond;
             QObject::connect(t, &TacheFond::terminee, [s = e.signaux] { ++*s; });
             t->demarrer([loquet, apres = e.apres](TacheFond::Controle& c) {
                 loquet->tenir();
                 c.progression(1, 1);
                 *apres = true;
             });
             e.detruire = [t] { delete t; };
             return e;
         }},
        {"RechercheTexte",
         [](const std::shared_ptr<Loquet>& loquet) {
             Essai e;
             e.fil = QStringLiteral("RechercheTexte");
             auto* r = new RechercheTexte(100);
             QObject::connect(r, &RechercheTexte::lue, [s = e.signaux] { ++*s; });
             RechercheTexte::PassageLecture::fixer([loquet, apres = e.apres](const RequeteTexte&) {
                 loquet->tenir();
                 *apres = true;
             });
             r->demander(QStringLiteral("C:\\Absente.mdb"), {QStringLiteral("21"), QStringLiteral("V101")});
             e.detruire = [r] { delete r; };
             return e;
         }},
        {"EchangesServeur",
         [](const std::shared_ptr<Loquet>& loquet) {
             Essai e;
             e.fil = QStringLiteral("EchangesServeur");
             EchangesServeur::Passage::fixer([loquet, apres = e.apres](int) {
                 loquet->tenir();
                 *apres = true;
             });
             auto* x = new EchangesServeur(QStringLiteral("EssaiOrphelins"));
             EchangesServeur::Passage::fixer({});
             QObject::connect(x, &EchangesServeur::termine, [s = e.signaux] { ++*s; });
             x->telecharger(QStringLiteral("http://127.0.0.1:9/absent"));
             e.detruire = [x] { delete x; };
             return e;
         }},
        {"ChargeurVignettes",
         [](const std::shared_ptr<Loquet>& loquet) {
             Essai e;
             ChargeurVignettes::Passage::fixer([loquet, apres = e.apres](const QString&) {
                 loquet->tenir();
                 *apres = true;
             });
             auto* c = new ChargeurVignettes;
             QObject::connect(c, &ChargeurVignettes::vignette, [s = e.signaux] { ++*s; });
             QObject::connect(c, &ChargeurVignettes::finie, [s = e.signaux] { ++*s; });
             c->charger({{0, QStringLiteral("C:\\Absente.bmp"), QSize(20, 20)}});
             e.detruire = [c] {
                 delete c;
                 ChargeurVignettes::Passage::fixer({});
             };
             return e;
         }},
    };
    return liste;
}
}

class TstTravauxOrphelins : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }
    void cleanup()
    {
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        RechercheTexte::PassageLecture::fixer({});
    }

    // The keeper's three forms: counted while they run, freed once ended.
    void formesGardees_data()
    {
        QTest::addColumn<int>("forme");
        QTest::newRow("fil") << 0;
        QTest::newRow("réserve de fils") << 1;
        QTest::newRow("futur") << 2;
    }
    void formesGardees()
    {
        QFETCH(int, forme);
        auto loquet = Loquet::nouveau();
        const auto tenir = [loquet] { loquet->tenir(); };
        QPointer<QObject> libere;
        if (forme == 0) {
            QThread* fil = QThread::create(tenir);
            libere = fil;
            fil->start();
            QTRY_COMPARE(loquet->arrives(), 1);
            TravauxOrphelins::adopter(fil);
        } else if (forme == 1) {
            auto* pool = new QThreadPool;
            libere = pool;
            pool->setMaxThreadCount(1);
            pool->start(tenir);
            pool->start(tenir); // waiting behind: dropped, never run
            QTRY_COMPARE(loquet->arrives(), 1);
            TravauxOrphelins::adopter(pool);
        } else {
            const QFuture<void> futur = QtConcurrent::run(tenir);
            QTRY_COMPARE(loquet->arrives(), 1);
            TravauxOrphelins::adopter(futur);
        }
        QCOMPARE(FilsActifs::orphelins(), 1);
        QCOMPARE(loquet->tenus(), 1);
        loquet->ouvrir();
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        if (forme != 2)
            QTRY_VERIFY(!libere);
        QCOMPARE(loquet->arrives(), 1);
    }

    // A thread handed over before it started is freed at once, its work
    // never run.
    void filJamaisDemarre()
    {
        auto lance = std::make_shared<std::atomic<bool>>(false);
        QPointer<QThread> fil = QThread::create([lance] { *lance = true; });
        TravauxOrphelins::adopter(fil.data());
        QVERIFY(!fil);
        QCOMPARE(FilsActifs::orphelins(), 0);
        QVERIFY(!*lance);
    }

    // A thread freed by a sweep before its own end came: a thread kept next
    // at the same address is not taken for it. Its end, when it comes, frees
    // nothing, and the window's thread never waits on the running one.
    void adresseReprise()
    {
        auto premierLoquet = Loquet::nouveau();
        auto* premier = new FilAuMemeEndroit([premierLoquet] { premierLoquet->tenir(); });
        const void* adresse = premier;
        premier->start();
        QTRY_COMPARE(premierLoquet->arrives(), 1);
        TravauxOrphelins::adopter(premier);
        premierLoquet->ouvrir();
        // Ended; its end waits in the event queue while a sweep frees it.
        premier->wait();
        QCOMPARE(FilsActifs::orphelins(), 0);

        auto loquet = Loquet::nouveau();
        const auto lacher = qScopeGuard([loquet] { loquet->ouvrir(); });
        auto* second = new FilAuMemeEndroit([loquet] { loquet->tenir(); });
        QCOMPARE(static_cast<const void*>(second), adresse);
        // No event is served until the first thread's end is handed over.
        second->start();
        TravauxOrphelins::adopter(second);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QTRY_COMPARE(loquet->arrives(), 1);
        QCOMPARE(loquet->tenus(), 1);
        QCOMPARE(FilsActifs::orphelins(), 1);
        loquet->ouvrir();
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QVERIFY(!placeOccupee);
    }

    // A new test's environment replaces the folders, the settings and the
    // drive map only once the workers kept from the test before have ended:
    // a kept worker, busy for a while on its own, has ended when it returns.
    void environnementNeufApresLesGardes()
    {
        auto fini = std::make_shared<std::atomic<bool>>(false);
        auto loquet = Loquet::nouveau();
        QThread* fil = QThread::create([loquet, fini] {
            loquet->tenir();
            // Its last step, which takes a while (a file being written).
            QThread::msleep(500);
            *fini = true;
        });
        fil->start();
        QTRY_COMPARE(loquet->arrives(), 1);
        TravauxOrphelins::adopter(fil);
        loquet->ouvrir();
        EnvironnementTest::nouveau();
        QVERIFY(*fini);
        QCOMPARE(TravauxOrphelins::restants(), 0);
    }

    // Each owner destroyed while its worker is held: the destruction
    // returns while the worker is still held; let go, the worker writes into
    // its own state and ends, the owner told nothing, no thread left.
    void proprietaireDetruitPendantUnPas_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(proprietaires().size()); ++i)
            QTest::newRow(proprietaires()[i].first) << i;
    }
    void proprietaireDetruitPendantUnPas()
    {
        QFETCH(int, index);
        auto loquet = Loquet::nouveau();
        const Essai e = proprietaires()[index].second(loquet);
        const auto lacher = qScopeGuard([loquet] { loquet->ouvrir(); });
        QTRY_COMPARE(loquet->arrives(), 1);
        if (!e.fil.isEmpty())
            QVERIFY(FilsActifs::nommes(e.fil) > 0);
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, e.detruire));
        QTRY_VERIFY(*e.apres);
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        if (!e.fil.isEmpty())
            QTRY_COMPARE(FilsActifs::nommes(e.fil), 0);
        QCoreApplication::processEvents();
        QCOMPARE(*e.signaux, 0);
    }
};

TAVELINX_TEST_MAIN(TstTravauxOrphelins)
#include "tst_travaux_orphelins.moc"
