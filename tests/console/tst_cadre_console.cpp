// The console's window shown before the window manager has framed it (as
// on X11, where the frame and its title bar come a little later; here the
// offscreen platform draws no frame at all): it leaves room for the frame
// to come, so that openbox's title bar of 20 pixels, put above its place,
// and the foot both stay on the monitor of 1024 x 768.
#include "ConsoleDEssai.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

using namespace ConsoleDEssai;

class TstCadreConsole : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        preparer();
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void sansCadre()
    {
        // Nothing drawn around the window here.
        const auto f = demarrer();
        QCOMPARE(f->frameGeometry(), f->geometry());
    }

    // Where the window opens, its place stored (twips) or not: the frame
    // openbox puts around it (its corner at the window's place) lies on
    // the monitor.
    void placeDuCadre_data()
    {
        QTest::addColumn<QString>("pos"); // "x,y" twips, or empty: none stored
        QTest::newRow("premier démarrage") << QString();
        QTest::newRow("à sa place") << QStringLiteral("900,900");
        QTest::newRow("titre au-dessus de l'écran") << QStringLiteral("-15,-300");
    }
    void placeDuCadre()
    {
        QFETCH(QString, pos);
        if (!pos.isEmpty()) {
            reglage("Pos", "left", pos.section(u',', 0, 0));
            reglage("Pos", "top", pos.section(u',', 1, 1));
        }
        const auto f = demarrer();
        QVERIFY(f->isVisible());
        const QMargins openbox(1, 20, 1, 1);
        const QRect zone = f->screen()->availableGeometry();
        QTRY_VERIFY2(
            zone.contains(QRect(f->pos(), f->size().grownBy(openbox))),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(f->x()).arg(f->y()).arg(f->width()).arg(f->height())));
        if (!pos.isEmpty() && pos.front() != u'-')
            QCOMPARE(f->pos(), QPoint(60, 60));
    }
};

int main(int argc, char* argv[])
{
    // One monitor of 1024 x 768, and no frame drawn around the windows.
    EnvironnementTest::preparer();
    QTemporaryDir dossier;
    const QString config = dossier.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"windowFrameMargins": false, "screens": [
        {"name": "ecran", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,
         "dpr": 1}]})");
    f.close();
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (plateforme.isEmpty() || plateforme == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstCadreConsole test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cadre_console.moc"
