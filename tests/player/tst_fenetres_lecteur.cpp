// The player's own windows as the window manager sees them: each one a
// transient of the full-screen player, with no minimise and no maximise,
// so that minimising a window never takes the player (and the projector's
// picture) along with it.
#include "CoursDEssai.h"
#include "GestesDEssai.h"
#include "LanceurEnregistreur.h"

#include <QAbstractButton>
#include <QDialog>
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
};

TAVELINX_TEST_MAIN(TstFenetresLecteur)
#include "tst_fenetres_lecteur.moc"
