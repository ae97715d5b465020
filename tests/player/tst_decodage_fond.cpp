// The player in front of a class never stalls on a picture or a file: views
// are decoded off the window's thread and shown when decoded, the window
// answers keys while a view decodes (Esc quits at once, a later move takes
// the screen and no earlier picture comes back over it), the look-ahead covers every move without
// decoding a view twice, and the remote-control file is whole after every
// move however fast they come.
#include "AttenteImage.h"
#include "AttenteSignal.h"
#include "ClavierLecteur.h"
#include "CoursDEssai.h"
#include "DecodagesComptes.h"
#include "DecodeurVues.h"
#include "FilsActifs.h"
#include "VuesAttendues.h"
#include "GestesDEssai.h"
#include "ImagesDEssai.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace CoursDEssai;
using namespace ImagesDEssai;

namespace {
const QList<QColor> couleurs{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::gray, Qt::white};

QString vue(const QString& nom)
{
    return natifC("Tavelinx/21/" + nom);
}

// A course of `nombre` views V1, V2... each of one colour.
void coursDeVues(int nombre)
{
    QStringList noms;
    for (int i = 0; i < nombre; ++i) {
        noms << QStringLiteral("V%1").arg(i + 1);
        const QColor c = couleurs[i % couleurs.size()];
        ecrire(vue(noms.last()), QSize(320, 240), c, c);
    }
    ecrireCoursDe(noms);
}

// A decoding that holds the views named in `lentes` until the test frees
// them or the decoding is called off; `comptes` counts the decodings.
struct DecodeurRetenu {
    QStringList lentes;
    std::atomic<bool> libere{false};
    // Deaf: goes on when told to stop, as the real decoder does once started.
    bool sourd = false;
    std::atomic<int> enAttente{0};
    std::atomic<int> finiesApresLiberation{0};
    DecodagesComptes comptes{retenue()};

    // The decoder does not wait for its decodings when it goes: those that
    // use this one end before it does.
    ~DecodeurRetenu()
    {
        libere = true;
        if (!QTest::qWaitFor([] { return FilsActifs::orphelins() == 0; }, 60000))
            qWarning("Décodages encore en cours à la fin du test.");
    }

    DecodeurVues::Decodage fonction() const { return comptes.fonction(); }

private:
    DecodeurVues::Decodage retenue()
    {
        return [this](const QString& natif, DecodeurVues::Mise mise, const QSize& ecran, double dpi,
                      const std::atomic<bool>& annule) {
            if (lentes.contains(QFileInfo(natif).fileName())) {
                ++enAttente;
                QElapsedTimer t;
                t.start();
                while (!libere && (sourd || !annule) && t.elapsed() < 20000)
                    QThread::msleep(5);
                --enAttente;
                if (!libere)
                    return DecodeurVues::Image();
                ++finiesApresLiberation;
            }
            return DecodeurVues::decoder(natif, mise, ecran, dpi);
        };
    }
};

DecodeurVues::Demande demande(const QString& nom)
{
    return {"C:\\Tavelinx\\21\\" + nom, DecodeurVues::Mise::Etiree, Ecran::tailleTwips(), Ecran::dpi()};
}
}

class TstDecodageFond : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { preparer(); }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // Moving onto a view whose decoding does not end: the move returns at
    // once, the view empty and the pointer busy, and the window keeps
    // answering. Esc quits while the view decodes; a next key shows the
    // next view; the slow view, once decoded, never comes over what is on
    // screen, even from a decoder that does not stop when told to.
    void vueLenteNeFigePas_data()
    {
        QTest::addColumn<int>("touche");
        QTest::newRow("Échap") << int(VK::ESCAPE);
        QTest::newRow("vue suivante") << int(VK::RIGHT);
        QTest::newRow("deux plus loin") << int(VK::ADD);
    }
    void vueLenteNeFigePas()
    {
        QFETCH(int, touche);
        coursDeVues(6);
        DecodeurRetenu retenu;
        retenu.lentes = {"V2"};
        retenu.sourd = true;
        const auto m = demarrerA(0);
        m->affichage().decodeurVues().definirDecodage(retenu.fonction());
        auto* attente = m->findChild<AttenteImage*>("attenteVue");
        QVERIFY(attente);
        QSignalSpy ecartees(attente, &AttenteImage::ecartee);

        m->AllerA(1);
        // Back at once, the slow view held and not shown.
        QTRY_COMPARE(retenu.enAttente.load(), 1);
        QVERIFY(imageAttendue(*m));
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QVERIFY(QGuiApplication::overrideCursor());
        GestesDEssai::touche(*m, touche);
        QCOMPARE(retenu.finiesApresLiberation.load(), 0);
        if (touche == VK::ESCAPE) {
            QCOMPARE(fins(), 1);
            QVERIFY(m->termine());
        } else {
            const int arrivee = touche == VK::RIGHT ? 2 : 3;
            QCOMPARE(m->navigation().etap(), arrivee);
            attendreImages(m);
            QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), couleurs[arrivee]));
            QCOMPARE(retenu.enAttente.load(), 1);
        }
        // The slow view ends now, with its picture: its end reaches the
        // window, which shows nothing of it.
        QCOMPARE(ecartees.size(), 0);
        retenu.libere = true;
        AttenteSignal::jusquA(ecartees);
        QCOMPARE(retenu.finiesApresLiberation.load(), 1);
        QVERIFY(!imageAttendue(*m));
        if (touche == VK::ESCAPE) {
            QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
            return;
        }
        const int arrivee = touche == VK::RIGHT ? 2 : 3;
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), couleurs[arrivee]));
        QCOMPARE(controle<QLabel>(m, "Page")->text(), QStringLiteral("V%1").arg(arrivee + 1));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(fins(), 0);
    }

    // The decoder destroyed while a decoding is held: the destruction
    // returns while it is held; let go, the decoding ends on its own, its
    // picture going into its own future, marked no longer wanted.
    void destructionPendantUnDecodage()
    {
        coursDeVues(2);
        auto loquet = FilsActifs::Loquet::nouveau();
        auto decodeur = std::make_unique<DecodeurVues>(QSize(800, 600));
        decodeur->definirDecodage([loquet](const QString& natif, DecodeurVues::Mise mise, const QSize& ecran,
                                           double dpi, const std::atomic<bool>&) {
            loquet->tenir();
            return DecodeurVues::decoder(natif, mise, ecran, dpi);
        });
        const DecodeurVues::Livraison livraison = decodeur->demander(demande(QStringLiteral("V1")));
        QTRY_COMPARE(loquet->arrives(), 1);
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, [&] { decodeur.reset(); }));
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QVERIFY(livraison.futur.isFinished());
        QVERIFY(livraison.annule->load());
        QVERIFY(!livraison.futur.result().image.isNull());
    }

    // After a move, every view the next move can reach is decoded ahead:
    // one and two steps on each side, the first and the last.
    void anticipationDeChaqueMouvement_data()
    {
        QTest::addColumn<int>("etap");
        QTest::addColumn<QList<int>>("pretes");
        QTest::addColumn<QList<int>>("absentes");
        QTest::newRow("milieu") << 5 << QList<int>{0, 3, 4, 6, 7, 11} << QList<int>{1, 2, 8, 9, 10};
        QTest::newRow("début") << 0 << QList<int>{1, 2, 11} << QList<int>{3, 4, 9, 10};
    }
    void anticipationDeChaqueMouvement()
    {
        QFETCH(int, etap);
        QFETCH(QList<int>, pretes);
        QFETCH(QList<int>, absentes);
        coursDeVues(12);
        const auto m = demarrerA(0);
        DecodeurVues& d = m->affichage().decodeurVues();
        const DecodagesComptes comptes;
        d.definirDecodage(comptes.fonction());
        m->AllerA(etap);
        attendreImages(m);
        const auto nom = [](int i) { return QStringLiteral("V%1").arg(i + 1); };
        for (int i : pretes)
            QTRY_VERIFY2(comptes.finies(nom(i)) == 1, qPrintable(nom(i)));
        // Every decoding asked ahead has run (those asked first start first).
        QTRY_COMPARE(comptes.enCours(), 0);
        for (int i : absentes)
            QVERIFY2(comptes.commencees(nom(i)) == 0, qPrintable(nom(i)));
        // What was decoded ahead is kept: a move there shows it at once.
        for (int i : pretes)
            QVERIFY2(servieAussitot(d, comptes, demande(nom(i))), qPrintable(nom(i)));
        QCOMPARE(comptes.commencees(nom(etap)), 1);
    }

    // A view not decoded ahead (at start, after a jump) is decoded alone:
    // the look-ahead starts once it is shown, so the decodings asked ahead
    // never take the processor from the view the class waits for.
    void vueAttendueDecodeeSeule_data()
    {
        QTest::addColumn<int>("etap");
        QTest::addColumn<QStringList>("voisines");
        QTest::newRow("vers la première") << 0 << QStringList{"V2", "V3", "V12"};
        QTest::newRow("saut") << 6 << QStringList{"V5", "V6", "V8", "V9", "V1", "V12"};
    }
    void vueAttendueDecodeeSeule()
    {
        QFETCH(int, etap);
        QFETCH(QStringList, voisines);
        coursDeVues(12);
        DecodeurRetenu retenu;
        const QString attendue = QStringLiteral("V%1").arg(etap + 1);
        retenu.lentes = {attendue};
        const auto m = demarrerA(etap == 0 ? 11 : 0);
        m->affichage().decodeurVues().definirDecodage(retenu.fonction());
        bool seule = false;
        QTimer guet;
        guet.setInterval(10);
        connect(&guet, &QTimer::timeout, m.get(), [&] {
            if (retenu.enAttente == 0)
                return;
            guet.stop();
            // Held a while: a look-ahead started meanwhile would be counted.
            QTimer::singleShot(100, m.get(), [&] {
                    seule = retenu.comptes.noms().size() == 1;
                retenu.libere = true;
            });
        });
        guet.start();
        m->AllerA(etap);
        attendreImages(m);
        QVERIFY(retenu.libere);
        QVERIFY2(seule, qPrintable(retenu.comptes.noms().join(u' ')));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), couleurs[etap % couleurs.size()]));
        for (const QString& v : voisines) {
            QTRY_VERIFY2(retenu.comptes.finies(v) == 1, qPrintable(v));
            QVERIFY2(servieAussitot(m->affichage().decodeurVues(), retenu.comptes, demande(v)), qPrintable(v));
        }
    }

    // A move onto a view whose decoding ahead is under way waits for that
    // decoding: the view is decoded once.
    void vueEnCoursDecodeeUneFois()
    {
        coursDeVues(8);
        DecodeurRetenu retenu;
        retenu.lentes = {"V4"};
        const auto m = demarrerA(0);
        m->affichage().decodeurVues().definirDecodage(retenu.fonction());
        m->AllerA(1); // V4 is two steps ahead: decoded ahead, held
        QTRY_COMPARE(retenu.enAttente.load(), 1);
        QTimer::singleShot(100, m.get(), [&] { retenu.libere = true; });
        GestesDEssai::touche(*m, VK::ADD);
        QCOMPARE(m->navigation().etap(), 3);
        attendreImages(m);
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), couleurs[3]));
        QCOMPARE(retenu.comptes.commencees("V4"), 1);
    }

    // Fast moves: a reader that never stops sees the remote-control file
    // whole every time, and never an older entry after a newer one.
    void telecommandeEntiereSousMouvementsRapides()
    {
        constexpr int nombre = 120;
        ecrireCours(QStringLiteral("Tavelinx/21 Moteur.SQD"), QStringLiteral("C:\\Tavelinx\\21"), nombre);
        const auto m = demarrerA(0);
        attendreEcritures();
        const QString fichier = natifC(QStringLiteral("Tavelinx/Instructeur.txt"));
        std::atomic<bool> fin{false};
        std::atomic<int> lectures{0};
        QStringList defauts;
        std::thread lecteur([&] {
            int derniere = -1;
            while (!fin) {
                QFile f(fichier);
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray o = f.readAll();
                ++lectures;
                if (o == "Hello\r\n")
                    continue;
                const QList<QByteArray> l = o.split('\n');
                if (l.size() != 6 || !o.endsWith("\r\n") || l[0] != "21\r") {
                    defauts << QString::fromLatin1(o);
                    continue;
                }
                const int etape = l[4].trimmed().toInt();
                if (etape < derniere)
                    defauts << QStringLiteral("%1 après %2").arg(etape).arg(derniere);
                derniere = etape;
            }
        });
        for (int i = 1; i < nombre; ++i)
            GestesDEssai::touche(*m, VK::RIGHT);
        attendreEcritures();
        fin = true;
        lecteur.join();
        QVERIFY(lectures > 0);
        QCOMPARE(defauts, QStringList{});
        QCOMPARE(m->navigation().etap(), nombre - 1);
        QCOMPARE(octetsTelecommande(), telecommande("21", entreeNumero(nombre - 1), nombre, "", nombre - 1));
    }

    // What is kept is bounded by the screen: a handful of screen-size
    // frames, whatever the course's length.
    void memoireSelonLEcran()
    {
        coursDeVues(30);
        DecodeurVues d(QSize(1024, 768));
        const DecodagesComptes comptes;
        d.definirDecodage(comptes.fonction());
        for (int i = 0; i < 30; ++i)
            QVERIFY(!VuesAttendues::imageDecodee(d, demande(QStringLiteral("V%1").arg(i + 1))).image.isNull());
        int gardees = 0;
        for (int i = 30; i > 0; --i)
            gardees += servieAussitot(d, comptes, demande(QStringLiteral("V%1").arg(i))) ? 1 : 0;
        QVERIFY2(gardees <= DecodeurVues::imagesGardees, qPrintable(QString::number(gardees)));
        QVERIFY2(gardees >= DecodeurVues::imagesGardees / 2, qPrintable(QString::number(gardees)));
        // The last decoded are those kept.
        QVERIFY(servieAussitot(d, comptes, demande(QStringLiteral("V30"))));
    }

    // A move lets go of the pictures it can no longer reach, so the frames
    // decoded ahead never come on top of a full store; with the look-ahead
    // off, what is kept stays.
    void lesImagesHorsDePorteeSontLachees_data()
    {
        QTest::addColumn<bool>("anticipation");
        QTest::newRow("anticipation") << true;
        QTest::newRow("sans anticipation") << false;
    }
    void lesImagesHorsDePorteeSontLachees()
    {
        QFETCH(bool, anticipation);
        coursDeVues(6);
        DecodeurVues d(QSize(1024, 768));
        const DecodagesComptes comptes;
        d.definirDecodage(comptes.fonction());
        d.definirAnticipation(anticipation);
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!VuesAttendues::imageDecodee(d, demande(QStringLiteral("V%1").arg(i))).image.isNull());
        d.anticiper({demande("V4"), demande("V5"), demande("V6")});
        // The decodings asked ahead end (none is asked without look-ahead).
        QTRY_COMPARE_WITH_TIMEOUT(comptes.finies("V6"), anticipation ? 1 : 0, 240000);
        QTRY_COMPARE_WITH_TIMEOUT(comptes.enCours(), 0, 240000);
        QVERIFY(servieAussitot(d, comptes, demande("V4")));
        QVERIFY(servieAussitot(d, comptes, demande("V5")));
        QCOMPARE(servieAussitot(d, comptes, demande("V6")), anticipation);
        QCOMPARE(servieAussitot(d, comptes, demande("V1")), !anticipation);
        QCOMPARE(servieAussitot(d, comptes, demande("V2")), !anticipation);
        QCOMPARE(servieAussitot(d, comptes, demande("V3")), !anticipation);
    }
};

TAVELINX_TEST_MAIN(TstDecodageFond)
#include "tst_decodage_fond.moc"
