// The console on a real X desktop of two monitors (BureauVnc: Xvnc's RandR
// outputs VNC-0 and VNC-1, the player's on VNC-1), under openbox when it is
// installed, else with no window manager: the place "&Quitter" stores and
// the next start shows, the window's frame and every panel whole; the
// timing dialog, which offers no minimise that would take the console
// along.
#include "BureauVnc.h"
#include "ConsoleDEssai.h"
#include "EcranProjection.h"
#include "SuiviTimingConsole.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConsoleDEssai;

namespace {
BureauVnc* bureau = nullptr;
QString raisonSansBureau;

const QRect formateur(0, 0, 1024, 768);
const QList<QRect> deuxMoniteurs{formateur, QRect(1024, 0, 1024, 768)};

QString texte(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The console's panels that lie outside its background (what the trainer
// sees cut): the clock, the current view (the gauge within), the next
// view (the next entry's box within) and the diagnostics panel.
QStringList panneauxCoupes(Instructeur& f)
{
    QStringList coupes;
    QWidget* fond = f.findChild<QWidget*>("Fond");
    for (const char* nom : {"Label3", "Frame1", "Frame2", "Frame3", "Frame4"}) {
        const QRect r = f.findChild<QWidget*>(nom)->geometry();
        if (!fond->rect().contains(r))
            coupes << QString::fromLatin1(nom) + u' ' + texte(r);
    }
    return coupes;
}

// The panels the trainer sees (the steps bar, the margin strip, the text,
// the clock, the current view with its gauge, the next view's frame):
// those lying over another, and those not wholly inside the background.
QStringList panneauxMelanges(Instructeur& f)
{
    QStringList fautes;
    QWidget* fond = f.findChild<QWidget*>("Fond");
    QList<QWidget*> vus;
    for (const char* nom : {"Picture1", "TMarge", "Text1", "Label3", "Frame1", "Frame3", "Frame4"})
        if (auto* w = f.findChild<QWidget*>(nom); w->isVisibleTo(fond))
            vus << w;
    for (qsizetype i = 0; i < vus.size(); ++i) {
        if (!fond->rect().contains(vus[i]->geometry()))
            fautes << vus[i]->objectName() + QStringLiteral(" hors de ") + texte(fond->rect()) + u' '
                          + texte(vus[i]->geometry());
        for (qsizetype j = i + 1; j < vus.size(); ++j)
            if (vus[i]->geometry().intersects(vus[j]->geometry()))
                fautes << vus[i]->objectName() + QStringLiteral(" sur ") + vus[j]->objectName();
    }
    return fautes;
}
}

class TstBureauConsole : public QObject {
    Q_OBJECT

    // openbox, its title bars drawn in a font of `points` (0: its own).
    bool openbox(int points = 0)
    {
        if (QStandardPaths::findExecutable("openbox").isEmpty())
            return false;
        QStringList arguments{"--sm-disable"};
        if (points > 0) {
            QFile rc(m_dossier.filePath("rc.xml"));
            if (!rc.open(QIODevice::WriteOnly))
                return false;
            rc.write(QStringLiteral("<?xml version=\"1.0\"?>\n<openbox_config "
                                    "xmlns=\"http://openbox.org/3.4/rc\"><theme><font place=\"ActiveWindow\"><size>%1"
                                    "</size></font><font place=\"InactiveWindow\"><size>%1</size></font></theme>"
                                    "</openbox_config>\n")
                         .arg(points)
                         .toUtf8());
            rc.close();
            arguments << "--config-file" << rc.fileName();
        }
        // The mark a window manager of an earlier row left on the root
        // window would answer for this one.
        bureau->executer("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
        m_gestionnaire = bureau->lancer("openbox", arguments);
        if (!m_gestionnaire->waitForStarted(30000))
            return false;
        // The window manager is there once it has named itself on the root window.
        if (!QTest::qWaitFor(
                [] {
                    return bureau->executer("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
                },
                30000))
            return false;
        // and frames windows: a window of the test's own, shown again until
        // openbox frames it (named on the root window, it may still let a
        // window mapped at once go unmanaged).
        QWidget essai;
        essai.setWindowTitle(QStringLiteral("essai"));
        essai.setGeometry(10, 10, 80, 40);
        for (int fois = 0; fois < 5; ++fois) {
            essai.show();
            if (QTest::qWaitFor(
                    [&] {
                        return bureau->executer("xprop", {"-id", QString::number(essai.winId()), "_NET_FRAME_EXTENTS"})
                            .contains(u'=');
                    },
                    5000))
                return true;
            essai.hide();
        }
        return false;
    }
    // Under a window manager, the console once framed: its frame known to
    // Qt, as the window manager reports it.
    bool encadree(const QWidget* w) const
    {
        return !m_gestionnaire
               || (w->frameGeometry() != w->geometry()
                   && bureau->executer("xprop", {"-id", QString::number(w->winId()), "_NET_FRAME_EXTENTS"})
                          .contains(u'='));
    }
    // The console started, shown and laid out: its frame whole on the
    // trainer's monitor, every panel whole inside the window.
    std::unique_ptr<Instructeur> demarrerEntiere()
    {
        auto f = demarrer();
        [&] {
            QVERIFY(f->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(f.get(), 60000));
            QTRY_VERIFY_WITH_TIMEOUT(encadree(f.get()), 30000);
            QTRY_VERIFY2_WITH_TIMEOUT(formateur.contains(f->frameGeometry()), qPrintable(texte(f->frameGeometry())),
                                      30000);
            QTRY_VERIFY2_WITH_TIMEOUT(panneauxCoupes(*f).isEmpty(), qPrintable(panneauxCoupes(*f).join(u';')), 30000);
        }();
        return f;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!bureau)
            QSKIP(qPrintable(raisonSansBureau));
    }
    void init()
    {
        preparer();
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        Ecran::liberer();
        ReglagesRegistre::courant().EcritReglage("Plateforme", "Ecrans", "Projection", "vnc-1");
        EcranProjection::relire();
        QVERIFY(bureau->moniteurs(deuxMoniteurs));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, 30000);
    }
    void cleanup()
    {
        if (m_gestionnaire) {
            bureau->arreter(m_gestionnaire);
            m_gestionnaire = nullptr;
        }
        VERIFIER_DIALOGUES();
    }

    // "&Quitter", then the next start: the window comes back where it
    // was, its frame whole on the trainer's monitor whatever frame the
    // window manager draws, and every panel whole in it.
    void quitterPuisRedemarrer_data()
    {
        QTest::addColumn<bool>("gestionnaire");
        QTest::addColumn<int>("titre"); // the points of openbox's title bars, 0: its own
        QTest::addColumn<QString>("pos"); // "left,top" twips stored before the first start, or empty
        QTest::newRow("openbox, premier démarrage") << true << 0 << QString();
        QTest::newRow("openbox, place 0,0") << true << 0 << QStringLiteral("0,0");
        QTest::newRow("openbox, à sa place") << true << 0 << QStringLiteral("1500,900");
        QTest::newRow("openbox, haute barre de titre") << true << 28 << QStringLiteral("0,0");
        QTest::newRow("sans gestionnaire, place 0,0") << false << 0 << QStringLiteral("0,0");
        QTest::newRow("sans gestionnaire, premier démarrage") << false << 0 << QString();
    }
    void quitterPuisRedemarrer()
    {
        QFETCH(bool, gestionnaire);
        QFETCH(int, titre);
        QFETCH(QString, pos);
        if (gestionnaire && !openbox(titre))
            QSKIP("openbox absent ou muet (paquet openbox) : les lignes sans gestionnaire de fenêtres suffisent");
        if (!pos.isEmpty()) {
            reglage("Pos", "left", pos.section(u',', 0, 0));
            reglage("Pos", "top", pos.section(u',', 1, 1));
        }
        QRect avant;
        {
            const auto f = demarrerEntiere();
            if (QTest::currentTestFailed())
                return;
            avant = f->frameGeometry();
            controles(*f).Mquitter->trigger();
            QVERIFY(f->termine());
        }
        for (int fois = 0; fois < 2; ++fois) {
            const auto f = demarrerEntiere();
            if (QTest::currentTestFailed())
                return;
            // Where it was when it quit.
            QTRY_COMPARE_WITH_TIMEOUT(f->frameGeometry().topLeft(), avant.topLeft(), 30000);
            controles(*f).Mquitter->trigger();
        }
    }

    // The layout follows the room the window really gets: kept whole from
    // a stored place away from the corner, maximised at a first start,
    // resized by the trainer. The instructor text, the clock, the current
    // view and the next view each stay whole inside the window, none over
    // another.
    void panneauxALaTailleDeLaFenetre_data()
    {
        QTest::addColumn<QString>("pos");     // "left,top" twips stored, or empty
        QTest::addColumn<QSize>("taille");    // the inside size the trainer gives it, or none
        QTest::newRow("place 1500,900") << QStringLiteral("1500,900") << QSize();
        QTest::newRow("place 4000,2700") << QStringLiteral("4000,2700") << QSize();
        QTest::newRow("agrandie") << QString() << QSize();
        QTest::newRow("800 x 560 par le formateur") << QStringLiteral("0,0") << QSize(800, 560);
    }
    void panneauxALaTailleDeLaFenetre()
    {
        QFETCH(QString, pos);
        QFETCH(QSize, taille);
        if (!openbox())
            QSKIP("openbox absent ou muet (paquet openbox)");
        if (!pos.isEmpty()) {
            reglage("Pos", "left", pos.section(u',', 0, 0));
            reglage("Pos", "top", pos.section(u',', 1, 1));
        }
        // A view followed, so that its text shows.
        reglage("Chemin", "TeleInst", teleInst);
        QVERIFY(QDir().mkpath(natifC("Tavelinx")));
        position("21", "V0101", 10, "V0102", 1);
        const auto f = demarrerEntiere();
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(controles(*f).Text1->toPlainText(), QStringLiteral("Texte de la vue un"), 30000);
        if (taille.isValid()) {
            bool ok = false;
            bureau->executer("xdotool", {"windowsize", QString::number(f->winId()), QString::number(taille.width()),
                                         QString::number(taille.height())},
                             &ok);
            QVERIFY(ok);
            QTRY_COMPARE_WITH_TIMEOUT(f->size(), taille, 30000);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(panneauxMelanges(*f).isEmpty(), qPrintable(panneauxMelanges(*f).join(u';')), 30000);
        QVERIFY2(panneauxCoupes(*f).isEmpty(), qPrintable(panneauxCoupes(*f).join(u';')));
        QVERIFY2(libellesCoupes(f.get()).isEmpty(), qPrintable(libellesCoupes(f.get()).join(u';')));
        // The next view's small frame takes the large one's place, clear too.
        f->Image3_Click();
        QVERIFY2(panneauxMelanges(*f).isEmpty(), qPrintable(panneauxMelanges(*f).join(u';')));
        controles(*f).Mquitter->trigger();
    }

    // The timing dialog minimised leaves the console on screen: under
    // openbox, which iconifies a dialog's owner with it; with no window
    // manager, the dialog is no transient of the console's.
    void dialogueTimingSansReduction_data()
    {
        QTest::addColumn<bool>("gestionnaire");
        QTest::newRow("openbox") << true;
        QTest::newRow("sans gestionnaire") << false;
    }
    void dialogueTimingSansReduction()
    {
        QFETCH(bool, gestionnaire);
        if (gestionnaire && !openbox())
            QSKIP("openbox absent ou muet (paquet openbox) : la ligne sans gestionnaire de fenêtres suffit");
        const auto f = demarrerEntiere();
        if (QTest::currentTestFailed())
            return;
        f->AfficherConfigTiming();
        QDialog* d = f->timing()->config();
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowExposed(d, 60000));
        const QString idDialogue = QString::number(d->winId());
        if (gestionnaire) {
            QTRY_VERIFY_WITH_TIMEOUT(etatX(d).contains("Normal"), 30000);
            // Minimised, it goes alone; asked for again, it comes back.
            bool ok = false;
            bureau->executer("xdotool", {"windowminimize", idDialogue}, &ok);
            QVERIFY(ok);
            QTRY_VERIFY_WITH_TIMEOUT(etatX(d).contains("Iconic"), 30000);
            QVERIFY2(etatX(f.get()).contains("Normal"), qPrintable(etatX(f.get())));
            QVERIFY(!f->isMinimized());
            f->AfficherConfigTiming();
            QCOMPARE(f->timing()->config(), d);
            QTRY_VERIFY_WITH_TIMEOUT(etatX(d).contains("Normal"), 30000);
            QVERIFY(etatX(f.get()).contains("Normal"));
        }
        // It is not the console's transient, which window managers would
        // minimise along with it.
        const QString transitoire = bureau->executer("xprop", {"-id", idDialogue, "WM_TRANSIENT_FOR"});
        QVERIFY2(transitoire.section(u'#', 1).trimmed().toULongLong(nullptr, 16) != f->winId(),
                 qPrintable(transitoire));
    }

private:
    // The window's ICCCM state (WM_STATE: Normal, Iconic).
    QString etatX(const QWidget* w) const
    {
        return bureau->executer("xprop", {"-id", QString::number(w->winId()), "WM_STATE"});
    }

    QProcess* m_gestionnaire = nullptr;
    QTemporaryDir m_dossier;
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
    TstBureauConsole test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bureau_console.moc"
