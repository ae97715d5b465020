// What openbox's configuration and theme say of its title bar, and the room
// its icon and buttons take beside the title, as openbox lays its bar out
// (openbox 3.6, theme Clearlooks: a 300-pixel frame left its title 196).
#include "ReglagesOpenbox.h"

#include <QtTest>

// Checks ReglagesOpenbox against openbox's rc.xml and themerc text given as bytes, with no file
// read, and against the title room it computes from a layout string, a height and the paddings.
class TstReglagesOpenbox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void configuration_data()
    {
        QTest::addColumn<QByteArray>("rc");
        QTest::addColumn<QString>("police");
        QTest::addColumn<double>("taille");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<bool>("italique");
        QTest::addColumn<QString>("disposition");
        QTest::addColumn<QString>("theme");
        // Every rc row but one starts with an unrelated resistance element ahead of the theme, so
        // the reader has to pass over elements it does not know.
        const QByteArray debut = "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                                 "<resistance><strength>10</strength></resistance>";
        // Only the ActiveWindow font is expected to count: the InactiveWindow font (serif, 20)
        // must not overwrite it, whatever order the fonts come in.
        QTest::newRow("réglages du système")
            << debut
                   + "<theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout>"
                     "<font place=\"ActiveWindow\"><name>sans</name><size>8</size><weight>bold</weight>"
                     "<slant>normal</slant></font>"
                     "<font place=\"InactiveWindow\"><name>serif</name><size>20</size></font></theme></openbox_config>"
            << "sans" << 8.0 << true << false << "NLIMC"
            << "Clearlooks";
        // Weight normal and slant italic turn bold off and italic on; the lowercase layout "cliN"
        // comes back uppercased as "CLIN"; with no name element the theme stays empty.
        QTest::newRow("police de la fenêtre active seule")
            << debut
                   + "<theme><font place=\"MenuItem\"><name>mono</name><size>30</size></font>"
                     "<font place=\"ActiveWindow\"><name>DejaVu Serif</name><size>11</size><weight>normal</weight>"
                     "<slant>italic</slant></font><titleLayout>cliN</titleLayout></theme></openbox_config>"
            << "DejaVu Serif" << 11.0 << false << true << "CLIN"
            << "";
        // Each row from here on expects openbox's defaults: sans, 8 points, bold, upright, layout
        // NLIMC and no theme name.
        QTest::newRow("rien sur la barre : les défauts d'openbox") << debut + "</openbox_config>"
                                                                   << "sans" << 8.0 << true << false << "NLIMC"
                                                                   << "";
        // A negative size is dropped and the default 8 stays, not clamped or made positive.
        QTest::newRow("taille absurde ignorée")
            << debut + "<theme><font place=\"ActiveWindow\"><size>-4</size></font></theme></openbox_config>"
            << "sans" << 8.0 << true << false << "NLIMC"
            << "";
        // The font element matches, but the root is not openbox_config, so its name x is not
        // taken.
        QTest::newRow("autre chose qu'une configuration d'openbox")
            << QByteArray("<html><theme><font place=\"ActiveWindow\"><name>x</name></font></theme></html>") << "sans"
            << 8.0 << true << false << "NLIMC"
            << "";
        // Cut off before its closing tags, the file yields defaults only: the name x read before
        // the cut is not kept either.
        QTest::newRow("fichier tronqué") << debut + "<theme><font place=\"ActiveWindow\"><name>x</name>"
                                         << "sans" << 8.0 << true << false << "NLIMC"
                                         << "";
    }
    void configuration()
    {
        QFETCH(QByteArray, rc);
        const ReglagesOpenbox::Barre b = ReglagesOpenbox::lireConfiguration(rc);
        QTEST(b.police, "police");
        QTEST(b.taillePoints, "taille");
        QTEST(b.gras, "gras");
        QTEST(b.italique, "italique");
        QTEST(b.disposition, "disposition");
        QTEST(b.theme, "theme");
    }

    // padding.width fills paddingX and padding.height fills paddingY; each falls back to 3 when no
    // readable value is given.
    void theme_data()
    {
        QTest::addColumn<QByteArray>("themerc");
        QTest::addColumn<int>("paddingX");
        QTest::addColumn<int>("paddingY");
        QTest::newRow("Clearlooks") << QByteArray("border.width: 1\npadding.width: 3\npadding.height: 2\n"
                                                  "window.handle.width: 3\n")
                                    << 3 << 2;
        // With no height line, paddingY takes the width's value, here 5.
        QTest::newRow("hauteur prise de la largeur") << QByteArray("padding.width:  5\n") << 5 << 5;
        // A line starting with "!" is a comment, and "beaucoup" cannot be read, so paddingX keeps
        // 3 while height 1 is taken.
        QTest::newRow("commentaires et valeurs illisibles")
            << QByteArray("! padding.width: 9\npadding.width: beaucoup\npadding.height: 1\n") << 3 << 1;
        QTest::newRow("pas de thème") << QByteArray() << 3 << 3;
    }
    void theme()
    {
        QFETCH(QByteArray, themerc);
        const ReglagesOpenbox::Espaces e = ReglagesOpenbox::lireTheme(themerc);
        QTEST(e.paddingX, "paddingX");
        QTEST(e.paddingY, "paddingY");
    }

    void placeElements_data()
    {
        QTest::addColumn<QString>("disposition");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("paddingX");
        QTest::addColumn<int>("place");
        // The icon (14) and its gap on the left, three buttons (12) and
        // their gaps on the right: the right side's 52 kept on both.
        QTest::newRow("NLIMC, Clearlooks") << "NLIMC" << 14 << 3 << 104;
        // With paddingX 3 and height 14, everything is on the left: the outer 4, the icon's 18 and
        // three buttons of 16, doubled to keep the title centred, giving 140.
        QTest::newRow("tout à gauche") << "NIMCL" << 14 << 3 << 2 * (4 + 18 + 3 * 16);
        // The title alone still reserves 4 on each side: 8.
        QTest::newRow("titre seul") << "L" << 14 << 3 << 8;
        // The second C is counted once and X is skipped, so a side holds 1 + 21 at paddingX 0, and
        // twice that is 44.
        QTest::newRow("lettre inconnue ou répétée") << "NLCCX" << 20 << 0 << 2 * (1 + 21);
    }
    void placeElements()
    {
        QFETCH(QString, disposition);
        QFETCH(int, hauteur);
        QFETCH(int, paddingX);
        // Both paddings get paddingX, so paddingY never varies in these rows.
        QTEST(ReglagesOpenbox::placeElements(disposition, hauteur, ReglagesOpenbox::Espaces{paddingX, paddingX}),
              "place");
    }
};

QTEST_GUILESS_MAIN(TstReglagesOpenbox)
#include "tst_reglages_openbox.moc"
