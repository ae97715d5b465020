// The player's own windows as the window manager sees them: each one a
// transient of the full-screen player, with no minimise and no maximise,
// so that minimising a window never takes the player (and the projector's
// picture) along with it.
#include "CoursDEssai.h"
#include "GardePleinEcran.h"
#include "GestesDEssai.h"
#include "LanceurEnregistreur.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

using namespace CoursDEssai;
using namespace GestesDEssai;

class TstFenetresLecteur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparerMoteur(10);
        LanceurEnregistreur::installe().reinitialiser();
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void transitoiresSansReduction_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("depuis"); // the window holding the button to click, if any
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("fenetre"); // the window that opens
        QTest::newRow("configuration et sortie") << int('Q') << ""
                                                 << ""
                                                 << "Quitter";
        QTest::newRow("à propos") << int('Q') << "Quitter"
                                  << "AP"
                                  << "frmSplash";
        QTest::newRow("suivi timing") << int('T') << ""
                                      << ""
                                      << "Config";
        QTest::newRow("durées du timing") << int('T') << "Config"
                                          << "Command3"
                                          << "Timing";
    }
    void transitoiresSansReduction()
    {
        QFETCH(int, touche);
        QFETCH(QString, depuis);
        QFETCH(QString, bouton);
        QFETCH(QString, fenetre);
        const auto m = demarrerA(0);
        GestesDEssai::touche(*m, touche);
        if (!depuis.isEmpty()) {
            QDialog* d = nullptr;
            QTRY_VERIFY((d = m->findChild<QDialog*>(depuis)) && d->isVisible());
            auto* b = d->findChild<QAbstractButton*>(bouton);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QDialog* f = nullptr;
        QTRY_VERIFY((f = m->findChild<QDialog*>(fenetre)) && f->isVisible());
        QVERIFY(f->windowHandle());
        QCOMPARE(f->windowHandle()->transientParent(), m->windowHandle());
        const Qt::WindowFlags drapeaux = f->windowHandle()->flags();
        QVERIFY(!(drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Without this hint, the X11 platform leaves every window function,
        // minimising included, to the window manager.
        QVERIFY((drapeaux & Qt::CustomizeWindowHint) || (drapeaux & Qt::FramelessWindowHint));
        f->close();
    }

    // A window manager iconifies the player, alone or with the box that
    // holds the minimise button: while the course runs the player comes
    // back full screen at once, and the box with it.
    void reductionDuLecteurAnnulee_data()
    {
        QTest::addColumn<int>("touche"); // 0: no box open
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("le lecteur seul") << 0 << "";
        QTest::newRow("avec la configuration et sortie") << int('Q') << "Quitter";
        QTest::newRow("avec le suivi timing") << int('T') << "Config";
    }
    void reductionDuLecteurAnnulee()
    {
        QFETCH(int, touche);
        QFETCH(QString, fenetre);
        const auto m = demarrerA(0);
        const QRect place = m->geometry();
        const bool plein = m->isFullScreen();
        QDialog* f = nullptr;
        if (touche) {
            GestesDEssai::touche(*m, touche);
            QTRY_VERIFY((f = m->findChild<QDialog*>(fenetre)) && f->isVisible());
            f->setWindowState(f->windowState() | Qt::WindowMinimized);
        }
        m->setWindowState(m->windowState() | Qt::WindowMinimized);
        QVERIFY(m->isMinimized());
        QTRY_VERIFY(!m->isMinimized());
        QCOMPARE(m->isFullScreen(), plein);
        QCOMPARE(m->geometry(), place);
        QVERIFY(m->isVisible());
        if (f) {
            QTRY_VERIFY(!f->isMinimized());
            QVERIFY(f->isVisible());
            f->close();
        }
        QCOMPARE(m->navigation().etap(), 0);
    }

    // Once the player ends, nothing brings it back.
    void reductionApresLaFin()
    {
        const auto m = demarrerA(0);
        m->Terminer();
        QCOMPARE(fins(), 1);
        auto* garde = m->findChild<GardePleinEcran*>();
        QVERIFY(garde);
        m->setWindowState(m->windowState() | Qt::WindowMinimized);
        // Whatever the minimise queued has run once this has.
        bool passe = false;
        QTimer::singleShot(0, m.get(), [&] { passe = true; });
        QTRY_VERIFY(passe);
        QVERIFY(m->isMinimized());
        QVERIFY(!m->isVisible());
        QCOMPARE(garde->corrections(), 0);
    }
};

TAVELINX_TEST_MAIN(TstFenetresLecteur)
#include "tst_fenetres_lecteur.moc"
