// The player in process on a real X desktop of two monitors (BureauVnc:
// Xvnc's RandR outputs VNC-0 and VNC-1, plugged and unplugged as a
// classroom's projector is): the projector's monitor named by the
// settings, the projector unplugged and plugged back, another monitor
// plugged.
#include "BureauVnc.h"
#include "CoursDEssai.h"
#include "EcranProjection.h"
#include "GardePleinEcran.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

using namespace CoursDEssai;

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
    bool openbox()
    {
        if (QStandardPaths::findExecutable("openbox").isEmpty())
            return false;
        m_gestionnaire = bureau->lancer("openbox", {"--sm-disable"});
        if (!m_gestionnaire->waitForStarted(30000))
            return false;
        // The window manager is there once it has named itself on the root window.
        return QTest::qWaitFor(
            [] {
                return bureau->executer("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
            },
            30000);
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

private:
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
