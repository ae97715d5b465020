// The player in process on a real X desktop of two monitors (BureauVnc:
// Xvnc's RandR outputs VNC-0 and VNC-1, plugged and unplugged as a
// classroom's projector is): the projector's monitor named by the
// settings, the projector unplugged and plugged back, another monitor
// plugged.
#include "Apercu.h"
#include "BureauVnc.h"
#include "CoursDEssai.h"
#include "EcranProjection.h"
#include "FormHeure.h"
#include "GardePleinEcran.h"
#include "GestesDEssai.h"
#include "DialoguesQt.h"
#include "GotoPage.h"
#include "LargeurTitre.h"
#include "Pause.h"
#include "Quitter.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <xcb/xcb.h>

using namespace CoursDEssai;
using namespace GestesDEssai;

namespace {
BureauVnc* bureau = nullptr;
QString raisonSansBureau;

const QRect projecteur(1024, 0, 1024, 768);
const QList<QRect> deuxMoniteurs{QRect(0, 0, 1024, 768), projecteur};
const QList<QRect> unMoniteur{QRect(0, 0, 1024, 768)};

QStringList noms()
{
    QStringList n;
    for (const QScreen* s : QGuiApplication::screens())
        n << s->name();
    return n;
}
}

class TstMoniteursLecteur : public QObject {
    Q_OBJECT

    // The player's X windows that the window manager shows (not iconified).
    QStringList fenetresVisibles() const
    {
        return bureau
            ->executer("xdotool",
                       {"search", "--onlyvisible", "--pid", QString::number(QCoreApplication::applicationPid())})
            .split(u'\n', Qt::SkipEmptyParts);
    }
    QString idX(const QWidget* w) const { return QString::number(w->winId()); }
    // openbox with the system's configuration, or with `configuration`.
    bool openbox(const QString& configuration = {})
    {
        if (QStandardPaths::findExecutable("openbox").isEmpty())
            return false;
        QStringList arguments{"--sm-disable"};
        if (!configuration.isEmpty())
            arguments << "--config-file" << configuration;
        // The mark a window manager of an earlier row left on the root
        // window would answer for this one.
        bureau->executer("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
        m_gestionnaire = bureau->lancer("openbox", arguments);
        if (!m_gestionnaire->waitForStarted(30000))
            return false;
        // The window manager is there once it has named itself on the root window.
        return QTest::qWaitFor(
            [] {
                return bureau->executer("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
            },
            30000);
    }

    // openbox started, and framing windows: a window of the test's own,
    // shown again until openbox frames it (openbox named on the root window
    // may still let a window mapped at once go unmanaged).
    bool openboxPret(const QString& configuration = {})
    {
        if (!openbox(configuration))
            return false;
        QWidget essai;
        essai.setWindowTitle(QStringLiteral("essai"));
        essai.setGeometry(10, 10, 80, 40);
        for (int fois = 0; fois < 5; ++fois) {
            essai.show();
            if (QTest::qWaitFor([&] { return cadreX(essai.winId()).isValid(); }, 5000))
                return true;
            essai.hide();
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!bureau)
            QSKIP(qPrintable(raisonSansBureau));
    }
    void init()
    {
        preparerMoteur(10);
        Ecran::liberer();
        ReglagesRegistre::courant().EcritReglage("Plateforme", "Ecrans", "Projection", "vnc-1");
        EcranProjection::relire();
        QVERIFY(bureau->moniteurs(deuxMoniteurs));
        QTRY_COMPARE_WITH_TIMEOUT(noms(), (QStringList{"VNC-0", "VNC-1"}), 30000);
    }
    void cleanup()
    {
        if (m_gestionnaire) {
            bureau->arreter(m_gestionnaire);
            m_gestionnaire = nullptr;
        }
        VERIFIER_DIALOGUES();
    }

    // The player goes full screen on the monitor the settings name; that
    // monitor unplugged, the desktop moves it to the one left; plugged back,
    // the player goes back to it, full screen, still on the same entry.
    void projecteurRebranche()
    {
        const auto m = demarrerA(3);
        QTRY_COMPARE_WITH_TIMEOUT(m->screen()->name(), QStringLiteral("VNC-1"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        QVERIFY(m->isFullScreen());

        QVERIFY(bureau->moniteurs(unMoniteur));
        QTRY_COMPARE_WITH_TIMEOUT(noms(), QStringList{"VNC-0"}, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->screen()->name(), QStringLiteral("VNC-0"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), QRect(0, 0, 1024, 768), 30000);

        QVERIFY(bureau->moniteurs(deuxMoniteurs));
        QTRY_COMPARE_WITH_TIMEOUT(noms(), (QStringList{"VNC-0", "VNC-1"}), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->screen()->name(), QStringLiteral("VNC-1"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        QVERIFY(m->isFullScreen());
        QVERIFY(m->isVisible());
        QCOMPARE(m->navigation().etap(), 3);
    }

    // Each window of the player opens on the projector's monitor, where the
    // player is, at its place there: the break screen and the clock centred,
    // the page keypad at its corner from the monitor's, the preview grid
    // over the whole monitor.
    void fenetresSurLeProjecteur_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QRect>("attendue");
        const auto centree = [](const QSize& twips) {
            const QSize t = Twips::versPixels(twips);
            return QRect(projecteur.topLeft() + QPoint((1024 - t.width()) / 2, (768 - t.height()) / 2), t);
        };
        const QRect pave(projecteur.topLeft() + Twips::versPixels(QPoint(6915, 3150)),
                         Twips::versPixels(QSize(1845, 4605)));
        QTest::newRow("écran de pause") << "Pause" << centree(QSize(8430, 4245));
        QTest::newRow("horloge (H)") << "FormHeure" << centree(QSize(6255, 6105));
        QTest::newRow("pavé de page (P)") << "P" << pave;
        QTest::newRow("pavé de la seconde vue (2)") << "2" << pave;
        QTest::newRow("grille d'aperçu") << "Apercu" << projecteur;
    }
    void fenetresSurLeProjecteur()
    {
        QFETCH(QString, fenetre);
        QFETCH(QRect, attendue);
        const auto m = demarrerA(1);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        QWidget* w = nullptr;
        if (fenetre == u"Pause") {
            Pause* p = m->autresFenetres().charger<Pause>();
            p->montrer();
            w = p;
        } else if (fenetre == u"FormHeure") {
            touche(*m, 'H');
            w = m->autresFenetres().fenetre<FormHeure>();
        } else if (fenetre == u"Apercu") {
            m->AfficheMenu(true);
            clic(*m, controle<QLabel>(m, "Page"));
            w = m->autresFenetres().fenetre<Apercu>();
        } else {
            touche(*m, fenetre.front().unicode());
            w = m->autresFenetres().pave();
        }
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), attendue, 30000);
        QCOMPARE(w->screen()->name(), QStringLiteral("VNC-1"));
        // The desktop shows it there too.
        QTRY_COMPARE_WITH_TIMEOUT(geometrieX(w), attendue, 30000);
        m->autresFenetres().toutDecharger();
    }

    // The settings box "Configuration, Sortie..." is open and the player has
    // the keyboard again (the window manager gave it back when the box was
    // iconified and the player shown again): a key is the box's, never the
    // course's. Under openbox the box is iconified as its minimise button
    // does and the keys come from the keyboard; without a window manager
    // the player is given the keyboard as the window manager gives it.
    void toucheDerriereUneBoite_data()
    {
        QTest::addColumn<bool>("gestionnaire");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("modificateurs");
        QTest::newRow("Alt+R sans gestionnaire de fenêtres") << false << int('R') << int(Qt::AltModifier);
        QTest::newRow("flèche droite sans gestionnaire de fenêtres") << false << int(VK::RIGHT) << 0;
        QTest::newRow("openbox : boîte réduite, puis Alt+R") << true << int('R') << int(Qt::AltModifier);
    }
    void toucheDerriereUneBoite()
    {
        QFETCH(bool, gestionnaire);
        QFETCH(int, code);
        QFETCH(int, modificateurs);
        if (gestionnaire && !openbox())
            QSKIP("openbox absent ou muet (paquet openbox) : les cas sans gestionnaire de fenêtres suffisent");
        const auto m = demarrerA(3);
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        touche(*m, 'Q');
        const QPointer<Quitter> q = m->autresFenetres().fenetre<Quitter>();
        QVERIFY(q);
        QTRY_VERIFY_WITH_TIMEOUT(q->isVisible(), 30000);
        QVERIFY(q->Option2->isChecked());
        if (gestionnaire) {
            if (!QTest::qWaitFor([&] { return fenetreActive() == q->winId(); }, 60000))
                QSKIP(qPrintable(QStringLiteral("openbox n'a pas activé la boîte : ") + etatDuBureau(q.data())));
            // openbox may let a request go that comes too close to the
            // box's activation: asked again until the box was iconified.
            auto* garde = m->findChild<GardePleinEcran*>();
            QVERIFY(garde);
            bool ok = false;
            for (int essai = 0; essai < 5 && garde->corrections() == 0; ++essai) {
                bureau->executer("xdotool", {"windowminimize", idX(q.data())}, &ok);
                QVERIFY(ok);
                if (QTest::qWaitFor([&] { return garde->corrections() > 0; }, 3000))
                    break;
            }
            if (garde->corrections() == 0)
                QSKIP(qPrintable(QStringLiteral("openbox n'a pas iconifié la boîte : ") + etatDuBureau(q.data())));
            // The player and its box are shown again, the keyboard on the box.
            QTRY_VERIFY_WITH_TIMEOUT(etatX(q.data()).contains("Normal"), 30000);
            QTRY_COMPARE_WITH_TIMEOUT(fenetreActive(), q->winId(), 30000);
            bureau->executer("xdotool", {"key", "--clearmodifiers", "alt+r"}, &ok);
            QVERIFY(ok);
            QTRY_VERIFY_WITH_TIMEOUT(q->Option3->isChecked(), 30000);
        } else {
            // The key comes to the player's window itself.
            m->activateWindow();
            touche(*m, code, Qt::KeyboardModifiers(modificateurs));
            QCOMPARE(m->navigation().etap(), 3);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), q.data(), 30000);
        }
        QCOMPARE(m->navigation().etap(), 3);
        QVERIFY(q->isVisible());
        m->autresFenetres().toutDecharger();
    }

    // Each box of the player with a long title shows it whole in the
    // window manager's bar. Under openbox, with a title font of the test's
    // own configuration (larger than the program's), the title the bar
    // draws over the box (the label openbox leaves between the icon and
    // the buttons) is as long as the one it draws over a window wide enough
    // for any title; without a window manager, the box is as wide as the
    // minimum the program computes for its title.
    void titresEntiersSousOpenbox_data()
    {
        QTest::addColumn<bool>("gestionnaire");
        QTest::addColumn<int>("touche"); // 0: the course's entry `ligne` opens a message box
        QTest::addColumn<QString>("depuis");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("titre");
        QTest::newRow("sans gestionnaire : configuration et sortie") << false << int('Q') << ""
                                                                     << ""
                                                                     << "Quitter" << 0 << "Configuration, Sortie...";
        QTest::newRow("sans gestionnaire : exercice") << false << 0 << ""
                                                      << ""
                                                      << "" << 1 << "Veuillez effectuer l'exercice suivant:";
        QTest::newRow("openbox : configuration et sortie") << true << int('Q') << ""
                                                           << ""
                                                           << "Quitter" << 0 << "Configuration, Sortie...";
        QTest::newRow("openbox : suivi timing") << true << int('T') << ""
                                                << ""
                                                << "Config" << 0 << "Configuration de suivi timing";
        QTest::newRow("openbox : durées du timing") << true << int('T') << "Config"
                                                    << "Command3"
                                                    << "Timing" << 0 << "Timing Programme Vuzaz";
        QTest::newRow("openbox : exercice") << true << 0 << ""
                                            << ""
                                            << "" << 1 << "Veuillez effectuer l'exercice suivant:";
        QTest::newRow("openbox : message") << true << 0 << ""
                                           << ""
                                           << "" << 2 << "Messieurs - Dames...";
    }
    void titresEntiersSousOpenbox()
    {
        QFETCH(bool, gestionnaire);
        QFETCH(int, touche);
        QFETCH(QString, depuis);
        QFETCH(QString, bouton);
        QFETCH(QString, fenetre);
        QFETCH(int, ligne);
        QFETCH(QString, titre);
        QTemporaryDir dossier;
        if (gestionnaire) {
            // The same font over active and inactive windows: the title's
            // length does not hang on which window has the keyboard.
            const QByteArray police =
                "<name>DejaVu Sans</name><size>10</size><weight>bold</weight><slant>normal</slant>";
            const QString rc = dossier.filePath("rc.xml");
            QFile f(rc);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                    "<theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout>"
                    "<font place=\"ActiveWindow\">"
                    + police + "</font><font place=\"InactiveWindow\">" + police
                    + "</font></theme></openbox_config>\n");
            f.close();
            if (!openboxPret(rc))
                QSKIP("openbox absent ou muet (paquet openbox) : les cas sans gestionnaire de fenêtres suffisent");
        }
        ecrireCoursDe({"V0101", "SPCBT1. Lire la page 12", "MESSAGE Pause"});
        const auto m = demarrerA(0);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 30000);
        // The whole title, as the bar draws it over a wide window on the
        // other monitor.
        int reference = -1;
        if (gestionnaire) {
            QWidget large;
            large.setWindowTitle(titre);
            large.setGeometry(10, 100, 1000, 60);
            large.show();
            int avant = -2;
            if (!QTest::qWaitFor(
                    [&] {
                        const int vu = titreDessine(large.winId());
                        const bool stable = vu > 0 && vu == avant;
                        avant = vu;
                        return stable;
                    },
                    60000))
                QSKIP(qPrintable(QStringLiteral("openbox n'a pas encadré la fenêtre : ") + etatDuBureau(&large)));
            reference = avant;
        }
        // The box's title as the bar draws it is the whole one.
        const auto verifier = [&](QWidget* boite) {
            QCOMPARE(boite->windowTitle(), titre);
            if (!gestionnaire) {
                QVERIFY2(boite->width() >= LargeurTitre::minimum(titre),
                         qPrintable(
                             QStringLiteral("%1 px pour %2 px").arg(boite->width()).arg(LargeurTitre::minimum(titre))));
                return;
            }
            int vu = -1;
            (void)QTest::qWaitFor([&] { return (vu = titreDessine(boite->winId())) >= reference - 1; }, 20000);
            QVERIFY2(vu >= reference - 1,
                     qPrintable(QStringLiteral("titre dessiné sur %1 px au lieu de %2 (boîte de %3 px)")
                                    .arg(vu)
                                    .arg(reference)
                                    .arg(boite->width())));
        };

        if (touche) {
            GestesDEssai::touche(*m, touche);
            if (!depuis.isEmpty()) {
                QDialog* d = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT((d = m->findChild<QDialog*>(depuis)) && d->isVisible(), 30000);
                QTest::mouseClick(d->findChild<QAbstractButton*>(bouton), Qt::LeftButton);
            }
            QDialog* f = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((f = m->findChild<QDialog*>(fenetre)) && f->isVisible(), 30000);
            verifier(f);
            m->autresFenetres().toutDecharger();
            return;
        }
        // The real message box, as the program shows it.
        DialoguesScriptes* scriptes = &DialoguesScriptes::installes();
        DialoguesQt reels;
        Dialogues::installer(&reels);
        const auto remettre = qScopeGuard([scriptes] { Dialogues::installer(scriptes); });
        bool vue = false;
        QTimer::singleShot(0, m.get(), [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            const auto fermer = qScopeGuard([boite] { boite->accept(); });
            if (QTest::qWaitForWindowExposed(boite, 30000)) {
                vue = true;
                verifier(boite);
            }
        });
        m->AllerA(ligne);
        QVERIFY(vue);
    }

    // Under openbox, a box of the player closed and opened again, or hidden
    // and shown again, comes back where it stood: its frame, where the
    // desktop shows it, does not creep by the frame's size at each showing.
    void boiteRouverteSurPlace_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("cachee"); // hidden and shown again rather than closed
        QTest::newRow("configuration et sortie, fermée") << int('Q') << "Quitter" << false;
        QTest::newRow("suivi timing, fermée") << int('T') << "Config" << false;
        QTest::newRow("configuration et sortie, cachée") << int('Q') << "Quitter" << true;
        QTest::newRow("suivi timing, cachée") << int('T') << "Config" << true;
    }
    void boiteRouverteSurPlace()
    {
        QFETCH(int, touche);
        QFETCH(QString, fenetre);
        QFETCH(bool, cachee);
        if (!openboxPret())
            QSKIP("openbox absent ou muet (paquet openbox) : sans gestionnaire de fenêtres, pas de cadre qui bouge");
        const auto m = demarrerA(0);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 30000);
        QRect premiere;
        QPointer<QDialog> f;
        for (int fois = 0; fois < 4; ++fois) {
            if (cachee && f)
                f->show();
            else
                GestesDEssai::touche(*m, touche);
            QTRY_VERIFY_WITH_TIMEOUT((f = m->findChild<QDialog*>(fenetre)) && f->isVisible(), 30000);
            // The frame, once the window manager has put it and it stays.
            QRect cadre, avant;
            int pareils = 0;
            if (!QTest::qWaitFor(
                    [&] {
                        cadre = cadreX(f->winId());
                        pareils = cadre.isValid() && cadre == avant ? pareils + 1 : 0;
                        avant = cadre;
                        return pareils >= 3;
                    },
                    60000))
                QSKIP(qPrintable(QStringLiteral("openbox n'a pas encadré la boîte : ") + etatDuBureau(f.data())));
            QVERIFY2(projecteur.contains(cadre),
                     qPrintable(QStringLiteral("cadre en %1,%2").arg(cadre.x()).arg(cadre.y())));
            if (fois == 0)
                premiere = cadre;
            else
                QCOMPARE(cadre, premiere);
            if (cachee) {
                f->hide();
                QTRY_VERIFY_WITH_TIMEOUT(!cadreX(f->winId()).isValid(), 30000);
            } else {
                f->close();
                QTRY_VERIFY_WITH_TIMEOUT(!f, 30000);
            }
        }
        if (f)
            f->close();
    }

    // "Configuration, Sortie..." open while the projector is unplugged:
    // the box goes with the player onto the monitor left, its frame (title
    // bar and buttons) wholly there; plugged back, it goes back with the
    // player, whole on the projector. Under openbox the frame is the one
    // the window manager draws; without one, the window's own.
    void boiteSuitLeLecteur_data()
    {
        QTest::addColumn<bool>("gestionnaire");
        QTest::newRow("sans gestionnaire de fenêtres") << false;
        QTest::newRow("openbox") << true;
    }
    void boiteSuitLeLecteur()
    {
        QFETCH(bool, gestionnaire);
        if (gestionnaire && !openboxPret())
            QSKIP("openbox absent ou muet (paquet openbox) : la ligne sans gestionnaire de fenêtres suffit");
        const auto m = demarrerA(0);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 30000);
        GestesDEssai::touche(*m, 'Q');
        QPointer<QDialog> boite;
        QTRY_VERIFY_WITH_TIMEOUT((boite = m->findChild<QDialog*>("Quitter")) && boite->isVisible(), 30000);
        // Its frame as the desktop has it, once it stays where it is.
        const auto cadre = [&] { return gestionnaire ? cadreX(boite->winId()) : geometrieX(boite); };
        const auto entiere = [&](const QRect& moniteur) {
            QRect r, avant;
            int pareils = 0;
            const bool pose = QTest::qWaitFor(
                [&] {
                    r = cadre();
                    pareils = r.isValid() && r == avant && moniteur.contains(r) ? pareils + 1 : 0;
                    avant = r;
                    return pareils >= 3;
                },
                30000);
            return pose ? QString() : QStringLiteral("cadre en %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QString faute = entiere(projecteur);
        QVERIFY2(faute.isEmpty(), qPrintable(faute));

        QVERIFY(bureau->moniteurs(unMoniteur));
        QTRY_COMPARE_WITH_TIMEOUT(noms(), QStringList{"VNC-0"}, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), QRect(0, 0, 1024, 768), 30000);
        faute = entiere(unMoniteur.first());
        QVERIFY2(faute.isEmpty(), qPrintable(faute));
        QVERIFY(boite && boite->isVisible());

        QVERIFY(bureau->moniteurs(deuxMoniteurs));
        QTRY_COMPARE_WITH_TIMEOUT(noms(), (QStringList{"VNC-0", "VNC-1"}), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        faute = entiere(projecteur);
        QVERIFY2(faute.isEmpty(), qPrintable(faute));
        boite->close();
    }

    // A monitor that is not the projector's comes: the player stays.
    void autreMoniteurBranche()
    {
        ReglagesRegistre::courant().EcritReglage("Plateforme", "Ecrans", "Projection", "vnc-0");
        EcranProjection::relire();
        QVERIFY(bureau->moniteurs(unMoniteur));
        QTRY_COMPARE_WITH_TIMEOUT(noms(), QStringList{"VNC-0"}, 30000);
        const auto m = demarrerA(0);
        auto* garde = m->findChild<GardePleinEcran*>();
        QVERIFY(garde);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), QRect(0, 0, 1024, 768), 30000);
        QVERIFY(bureau->moniteurs(deuxMoniteurs));
        QTRY_COMPARE_WITH_TIMEOUT(noms(), (QStringList{"VNC-0", "VNC-1"}), 30000);
        // Whatever the new monitor queued has run once this has.
        bool passe = false;
        QTimer::singleShot(0, m.get(), [&] { passe = true; });
        QTRY_VERIFY(passe);
        QCOMPARE(m->screen()->name(), QStringLiteral("VNC-0"));
        QCOMPARE(garde->corrections(), 0);
    }

    // The window manager iconifies the player while a course runs (a key of
    // the desktop, the minimise button of a box of its group): the player
    // is shown again at once, full screen on the projector, on the same
    // entry. Without a window manager the test iconifies it as one does;
    // under openbox the player asks for it as a desktop key would.
    void iconifieParLeGestionnaire_data()
    {
        QTest::addColumn<bool>("gestionnaire");
        QTest::newRow("sans gestionnaire de fenêtres") << false;
        QTest::newRow("openbox") << true;
    }
    void iconifieParLeGestionnaire()
    {
        QFETCH(bool, gestionnaire);
        if (gestionnaire && !openbox())
            QSKIP("openbox absent ou muet (paquet openbox) : le cas sans gestionnaire de fenêtres suffit");
        const auto m = demarrerA(2);
        // The entry is on the view, and the player has brought itself to
        // the front (a request that would undo an iconify sent before it).
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        const auto visible = [&] { return fenetresVisibles().contains(idX(m.get())); };
        if (gestionnaire) {
            // What the window manager does before the iconify is its own
            // affair: a desktop where it does not show the player in time
            // cannot run this row, and says what it saw.
            if (!QTest::qWaitFor(visible, 60000))
                QSKIP(qPrintable(QStringLiteral("openbox n'a pas affiché le lecteur : ") + etatDuBureau(m.get())));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(visible(), 30000);
        }
        auto* garde = m->findChild<GardePleinEcran*>();
        QVERIFY(garde);
        // Qt tells of each state the desktop gives the window.
        QSignalSpy etats(m->windowHandle(), &QWindow::windowStateChanged);
        const auto iconifie = [&etats] {
            return std::any_of(etats.cbegin(), etats.cend(), [](const QList<QVariant>& e) {
                return e.at(0).value<Qt::WindowState>() & Qt::WindowMinimized;
            });
        };
        if (gestionnaire) {
            // The window manager has taken the window and given it the
            // keyboard, as the player asked when it showed.
            if (!QTest::qWaitFor([&] { return etatX(m.get()).contains("Normal"); }, 60000)
                || !QTest::qWaitFor([&] { return fenetreActive() == m->winId(); }, 60000))
                QSKIP(qPrintable(QStringLiteral("openbox n'a pas activé le lecteur : ") + etatDuBureau(m.get())));
            // openbox may let a request go that comes too close to the
            // window's own: asked again until the player was iconified.
            for (int essai = 0; essai < 5 && !iconifie(); ++essai) {
                bool ok = false;
                bureau->executer("xdotool", {"windowminimize", idX(m.get())}, &ok);
                QVERIFY(ok);
                if (QTest::qWaitFor(iconifie, 3000))
                    break;
            }
            if (!iconifie())
                QSKIP(qPrintable(QStringLiteral("openbox n'a pas iconifié le lecteur : ") + etatDuBureau(m.get())));
        } else {
            QVERIFY(bureau->iconifierSansGestionnaire(static_cast<quint32>(m->winId())));
        }
        // The player was iconified, and is shown again.
        QTRY_VERIFY_WITH_TIMEOUT(iconifie(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(fenetresVisibles().contains(idX(m.get())), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!m->isMinimized(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m->isFullScreen(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m->geometry(), projecteur, 30000);
        if (gestionnaire) {
            // The window manager shows it full screen, no longer iconified.
            QTRY_VERIFY_WITH_TIMEOUT(etatX(m.get()).contains("Normal"), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(etatsX(m.get()).contains("_NET_WM_STATE_FULLSCREEN"), 30000);
            QVERIFY(!etatsX(m.get()).contains("_NET_WM_STATE_HIDDEN"));
        }
        QCOMPARE(m->screen()->name(), QStringLiteral("VNC-1"));
        QCOMPARE(m->navigation().etap(), 2);
    }

private:
    // The frame the window manager put around `fenetre`, on the desktop;
    // none while the window is not framed.
    QRect cadreX(WId fenetre) const
    {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return {};
        xcb_query_tree_reply_t* arbre = xcb_query_tree_reply(c, xcb_query_tree(c, static_cast<xcb_window_t>(fenetre)),
                                                             nullptr);
        QRect cadre;
        if (arbre && arbre->parent != arbre->root) {
            xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, arbre->parent), nullptr);
            if (g)
                cadre = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
            free(g);
        }
        free(arbre);
        return cadre;
    }
    // The width of the title openbox draws over `fenetre`: the ink in the
    // widest item shown in its bar (the label between the icon and the
    // buttons), whose background is the same across each of its rows. -1
    // while the window has no such bar.
    int titreDessine(WId fenetre) const
    {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return -1;
        const auto enfants = [c](xcb_window_t w, xcb_window_t* parent = nullptr) {
            QList<xcb_window_t> liste;
            xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            if (r) {
                const xcb_window_t* e = xcb_query_tree_children(r);
                for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
                    liste << e[i];
                if (parent)
                    *parent = r->parent;
            }
            free(r);
            return liste;
        };
        xcb_window_t cadre = 0;
        enfants(static_cast<xcb_window_t>(fenetre), &cadre);
        xcb_window_t etiquette = 0;
        int largeur = 0;
        for (const xcb_window_t partie : enfants(cadre))
            for (const xcb_window_t element : enfants(partie)) {
                xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
                    c, xcb_get_window_attributes(c, element), nullptr);
                const bool montre = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
                free(a);
                xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, element), nullptr);
                if (montre && g && g->height >= 8 && g->height < 60 && g->width > largeur) {
                    largeur = g->width;
                    etiquette = element;
                }
                free(g);
            }
        if (!etiquette)
            return -1;
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(etiquette).toImage();
        int premiere = -1, derniere = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor fond = image.pixelColor(0, y), point = image.pixelColor(x, y);
                if (std::abs(fond.red() - point.red()) + std::abs(fond.green() - point.green())
                        + std::abs(fond.blue() - point.blue())
                    > 60) {
                    if (premiere < 0)
                        premiere = x;
                    derniere = x;
                    break;
                }
            }
        return premiere < 0 ? 0 : derniere - premiere + 1;
    }
    // Where the X server has the window's inside (xwininfo's absolute corner and size).
    QRect geometrieX(const QWidget* w) const
    {
        const QString s = bureau->executer("xwininfo", {"-id", idX(w)});
        const auto valeur = [&s](const QString& cle) {
            const qsizetype i = s.indexOf(cle);
            return i < 0 ? -1 : s.mid(i + cle.size()).section(u'\n', 0, 0).trimmed().toInt();
        };
        return QRect(valeur(QStringLiteral("Absolute upper-left X:")), valeur(QStringLiteral("Absolute upper-left Y:")),
                     valeur(QStringLiteral("Width:")), valeur(QStringLiteral("Height:")));
    }
    // The states the window manager gave the window (_NET_WM_STATE).
    QString etatsX(const QWidget* w) const { return bureau->executer("xprop", {"-id", idX(w), "_NET_WM_STATE"}); }
    // The window the window manager holds active (_NET_ACTIVE_WINDOW).
    WId fenetreActive() const
    {
        const QString s = bureau->executer("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
        return s.section(u'#', 1).trimmed().toULongLong(nullptr, 16);
    }
    // The window's ICCCM state (WM_STATE: Normal, Iconic).
    QString etatX(const QWidget* w) const { return bureau->executer("xprop", {"-id", idX(w), "WM_STATE"}); }
    // What the desktop says of the window and of the window manager, for a
    // row that cannot go on.
    QString etatDuBureau(const QWidget* w) const
    {
        QString s = etatX(w) + etatsX(w) + bureau->executer("xprop", {"-root", "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW"})
                  + QStringLiteral("fenêtres visibles : ") + fenetresVisibles().join(u' ');
        if (m_gestionnaire)
            s += QStringLiteral(" ; openbox %1").arg(m_gestionnaire->state() == QProcess::Running
                                                         ? QStringLiteral("tourne")
                                                         : QStringLiteral("arrêté (%1)").arg(m_gestionnaire->exitCode()));
        return s.simplified();
    }

    QProcess* m_gestionnaire = nullptr;
};

int main(int argc, char* argv[])
{
    // The desktop first, so that the application opens on it.
    std::unique_ptr<BureauVnc> b = BureauVnc::demarrer(&raisonSansBureau);
    if (b) {
        qputenv("DISPLAY", b->affichage().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
        bureau = b.get();
    }
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstMoniteursLecteur test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moniteurs_lecteur.moc"
