// The player's own windows as the window manager sees them: each one a
// transient of the full-screen player, with no minimise and no maximise,
// so that minimising a window never takes the player (and the projector's
// picture) along with it; and each box wide enough for its whole title.
#include "CoursDEssai.h"
#include "DialoguesQt.h"
#include "GardePleinEcran.h"
#include "GestesDEssai.h"
#include "LanceurEnregistreur.h"
#include "LargeurTitre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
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

    // Each box of the player is as wide as its whole title needs in the
    // window manager's bar (LargeurTitre), as the designer's boxes are: its
    // own windows, and the exercise and message boxes of a course, shown by
    // the real dialogs.
    void titresEntiers_data()
    {
        QTest::addColumn<int>("touche"); // 0: the course's entry `ligne` opens the box
        QTest::addColumn<QString>("depuis");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("fenetre"); // the box's object name; empty: a message box
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("titre");
        QTest::newRow("configuration et sortie") << int('Q') << ""
                                                 << ""
                                                 << "Quitter" << 0 << "Configuration, Sortie...";
        QTest::newRow("à propos") << int('Q') << "Quitter"
                                  << "AP"
                                  << "frmSplash" << 0 << "";
        QTest::newRow("suivi timing") << int('T') << ""
                                      << ""
                                      << "Config" << 0 << "Configuration de suivi timing";
        QTest::newRow("durées du timing") << int('T') << "Config"
                                          << "Command3"
                                          << "Timing" << 0 << "Timing Programme Vuzaz";
        QTest::newRow("exercice") << 0 << ""
                                  << ""
                                  << "" << 1 << "Veuillez effectuer l'exercice suivant:";
        QTest::newRow("message") << 0 << ""
                                 << ""
                                 << "" << 2 << "Messieurs - Dames...";
    }
    void titresEntiers()
    {
        QFETCH(int, touche);
        QFETCH(QString, depuis);
        QFETCH(QString, bouton);
        QFETCH(QString, fenetre);
        QFETCH(int, ligne);
        QFETCH(QString, titre);
        ecrireCoursDe({"V0101", "SPCBT1. Lire la page 12", "MESSAGE Pause"});
        const auto m = demarrerA(0);
        QWidget* f = nullptr;
        if (touche) {
            GestesDEssai::touche(*m, touche);
            if (!depuis.isEmpty()) {
                QDialog* d = nullptr;
                QTRY_VERIFY((d = m->findChild<QDialog*>(depuis)) && d->isVisible());
                QTest::mouseClick(d->findChild<QAbstractButton*>(bouton), Qt::LeftButton);
            }
            QTRY_VERIFY((f = m->findChild<QDialog*>(fenetre)) && f->isVisible());
        } else {
            // The real boxes, as the program shows them; read once on show.
            DialoguesScriptes* scriptes = &DialoguesScriptes::installes();
            DialoguesQt reels;
            Dialogues::installer(&reels);
            const auto remettre = qScopeGuard([scriptes] { Dialogues::installer(scriptes); });
            int largeur = -1;
            QString titreVu;
            QTimer::singleShot(0, m.get(), [&] {
                auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!boite)
                    return;
                if (QTest::qWaitForWindowExposed(boite)) {
                    largeur = boite->width();
                    titreVu = boite->windowTitle();
                }
                boite->accept();
            });
            m->AllerA(ligne);
            QCOMPARE(titreVu, titre);
            QVERIFY2(largeur >= LargeurTitre::minimum(titre),
                     qPrintable(QStringLiteral("%1 px pour %2 px").arg(largeur).arg(LargeurTitre::minimum(titre))));
            return;
        }
        QCOMPARE(f->windowTitle(), titre);
        QVERIFY2(f->width() >= LargeurTitre::minimum(titre),
                 qPrintable(QStringLiteral("%1 px pour %2 px").arg(f->width()).arg(LargeurTitre::minimum(titre))));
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
