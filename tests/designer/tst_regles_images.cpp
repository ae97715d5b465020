// The rules of the picture tools, without a window: a view brought to
// 1024 x 719 pixels (sizes, margins and their colour), the framing of a
// screen print (stored bar values, size label, the part kept, the lift of
// the crop box, save names), and the names and pages of the ORMO copies.
#include "AjustementVue.h"
#include "CadrageCapture.h"
#include "CopieOrmo.h"
#include "EnvironnementTest.h"
#include "ImagesDEssai.h"

#include <QPainter>

namespace {
// A plain picture of one colour.
QImage unie(const QSize& taille, const QColor& couleur)
{
    // RGB32 has no alpha, so `pixelColor` compares equal to the colour used to fill.
    QImage i(taille, QImage::Format_RGB32);
    i.fill(couleur);
    return i;
}

// The columns and rows of `couleur` at the picture's left, right and bottom
// edges, counted along the middle row and column of the painted part.
struct Marges {
    int gauche = 0, droite = 0, bas = 0;
};
Marges marges(const QImage& i, const QColor& couleur)
{
    Marges m;
    // Row 10 lies in the red part of the view in every row of the table, because even the shortest
    // view is 100 rows high. Row 0 is green.
    const int y = 10;
    while (m.gauche < i.width() && i.pixelColor(m.gauche, y) == couleur)
        ++m.gauche;
    // The right margin is counted inward from the last column in the same way, stopping at the
    // first pixel of another colour.
    while (m.droite < i.width() && i.pixelColor(i.width() - 1 - m.droite, y) == couleur)
        ++m.droite;
    // Column 512 falls inside the painted view in each case. For example, an 800-pixel view covers
    // columns 112 to 911.
    const int x = i.width() / 2;
    while (m.bas < i.height() && i.pixelColor(x, i.height() - 1 - m.bas) == couleur)
        ++m.bas;
    return m;
}
}

// Each test pairs a row table with its checks. Results are compared to values worked out by hand
// in the rows.
class TstReglesImages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ajustementVue_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<int>("gauche");
        QTest::addColumn<int>("droite");
        QTest::addColumn<int>("bas");
        // For 800 x 600 the 224 spare columns split into 112 on each side, and 719 − 600 leaves
        // 119 rows below.
        QTest::newRow("800 x 600 sur blanc") << QSize(800, 600) << QColor(Qt::white) << 112 << 112 << 119;
        // A black background gives the same margins. Only the colour of the margins changes.
        QTest::newRow("800 x 600 sur noir") << QSize(800, 600) << QColor(Qt::black) << 112 << 112 << 119;
        // 768 rows do not fit in 719. The view fills the canvas with no margin, and its top row
        // still lands on row 0 (checked below).
        QTest::newRow("impression d'écran 1024 x 768") << QSize(1024, 768) << QColor(Qt::white) << 0 << 0 << 0;
        // For 801 columns, 223 are spare: 111 go to the left and the odd one goes to the right,
        // making 112. The height fits exactly.
        QTest::newRow("impaire 801 x 719") << QSize(801, 719) << QColor(Qt::white) << 111 << 112 << 0;
        // A view wider than 1024 is not scaled. It leaves no side margins, and its 100 rows leave
        // 619 below.
        QTest::newRow("plus large 1100 x 100") << QSize(1100, 100) << QColor(Qt::black) << 0 << 0 << 619;
    }
    void ajustementVue()
    {
        QFETCH(QSize, taille);
        QFETCH(QColor, fond);
        QFETCH(int, gauche);
        QFETCH(int, droite);
        QFETCH(int, bas);
        // The view: red, its top row green, so that what is kept shows.
        QImage vue = unie(taille, Qt::red);
        // The temporary QPainter is destroyed at the end of this statement, so the painting is
        // finished before `ajuster` reads the image.
        QPainter(&vue).fillRect(0, 0, taille.width(), 1, Qt::green);
        const QImage r = AjustementVue::ajuster(vue, fond);
        QCOMPARE(r.size(), QSize(1024, 719));
        const Marges m = marges(r, fond);
        QCOMPARE(m.gauche, gauche);
        QCOMPARE(m.droite, droite);
        QCOMPARE(m.bas, bas);
        // Set against the top: the view's first row is the canvas' first.
        QCOMPARE(r.pixelColor(512, 0), QColor(Qt::green));
        QCOMPARE(r.pixelColor(512, 1), QColor(Qt::red));
        // A null view gives a null result rather than a blank canvas.
        QVERIFY(AjustementVue::ajuster(QImage(), fond).isNull());
    }

    void questionAvantRedimensionnement_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("demander");
        // Only `.bmp` and `.jpg`, in any case, skip the question. `.jpeg`, `.WMF` and a name
        // without an extension ask first.
        QTest::newRow("bmp") << "Vue12.bmp" << false;
        QTest::newRow("BMP") << "Vue12.BMP" << false;
        QTest::newRow("jpg") << "P12.Jpg" << false;
        QTest::newRow("sans extension") << "0101" << true;
        QTest::newRow("métafichier") << "A12.WMF" << true;
        QTest::newRow("jpeg") << "photo.jpeg" << true;
    }
    void questionAvantRedimensionnement()
    {
        QFETCH(QString, nom);
        QFETCH(bool, demander);
        QCOMPARE(AjustementVue::demanderAvant(nom), demander);
    }

    void barresEnregistrees_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("valeur"); // 99999: refused
        QTest::newRow("dans la plage") << "-1500" << -1500;
        // Leading numeric text is read and the rest ignored. "-2,5" reads with a decimal comma and
        // rounds half to even, giving −2. Text with no number gives 0, which is accepted.
        QTest::newRow("chiffres en tête") << "-750abc" << -750;
        QTest::newRow("arrondi au pair") << "-2,5" << -2;
        QTest::newRow("rien de numérique") << "abc" << 0;
        // −1500 is accepted while −2001, any positive value and −40000 are refused.
        QTest::newRow("hors plage") << "-2001" << 99999;
        QTest::newRow("positif") << "5" << 99999;
        QTest::newRow("hors 16 bits") << "-40000" << 99999;
    }
    void barresEnregistrees()
    {
        QFETCH(QString, texte);
        QFETCH(int, valeur);
        // `value_or` turns a refused text into 99999, so one int column covers both outcomes.
        QCOMPARE(CadrageCapture::lireBarre(texte, CadrageCapture::barreGauche).value_or(99999), valeur);
    }

    void cadrage_data()
    {
        QTest::addColumn<int>("gauche");
        QTest::addColumn<int>("haut");
        QTest::addColumn<QSize>("boite");
        QTest::addColumn<QString>("etiquette");
        QTest::addColumn<QPoint>("origine"); // where the capture's (0, 0) lands in the kept picture
        // The box size is divided by 15 to get pixels: 15360 / 15 = 1024, and 10790 / 15 = 719.33,
        // which gives 719.
        QTest::newRow("vue du lecteur") << 0 << 0 << QSize(15360, 10790) << "Taille: 1024 x 719" << QPoint(0, 0);
        // The bars, also divided by 15, give −100 and −50. The kept picture's (0, 0) is therefore
        // capture pixel (100, 50).
        QTest::newRow("décalée") << -1500 << -750 << QSize(15360, 10790) << "Taille: 1024 x 719" << QPoint(-100, -50);
        // Fractions are dropped: 1007 / 15 = 67.13 and 1014 / 15 = 67.6 both give 67, and −1007 /
        // 15 gives −67.
        QTest::newRow("fractions tombées") << -1007 << 0 << QSize(1007, 1014) << "Taille: 67 x 67" << QPoint(-67, 0);
    }
    void cadrage()
    {
        QFETCH(int, gauche);
        QFETCH(int, haut);
        QFETCH(QSize, boite);
        QFETCH(QString, etiquette);
        QFETCH(QPoint, origine);
        QCOMPARE(CadrageCapture::taille(boite.width(), boite.height(), 15, 15), etiquette);
        // A capture whose every pixel tells where it lies.
        const QImage capture = ImagesDEssai::reperee(QSize(1280, 1024));
        const QImage garde = CadrageCapture::garder(capture, gauche, haut, boite.width(), boite.height(), 15, 15);
        QCOMPARE(QString("Taille: %1 x %2").arg(garde.width()).arg(garde.height()), etiquette);
        // Both corners and one inner point must match the capture pixel at `p − origine`.
        for (const QPoint p : {QPoint(0, 0), QPoint(garde.width() - 1, garde.height() - 1), QPoint(17, 5)}) {
            const QPoint source = p - origine;
            QCOMPARE(garde.pixel(p), capture.pixel(source));
        }
        // Where the capture does not reach, the box is white.
        const QImage petite = CadrageCapture::garder(unie(QSize(10, 10), Qt::red), 0, 0, 300, 300, 15, 15);
        QCOMPARE(petite.size(), QSize(20, 20));
        QCOMPARE(petite.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(petite.pixelColor(15, 15), QColor(Qt::white));
    }

    void leveeDeLaBoite_data()
    {
        QTest::addColumn<int>("haut");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("attendu");
        // 688 is the height of the band. A box of 600 fits under it, so its top stays at 0.
        QTest::newRow("sous la bande") << 0 << 600 << 0;
        // A box 800 high is lifted by 800 − 688 = 112.
        QTest::newRow("plus haute que la bande") << 0 << 800 << -112;
        // Once lifted, a box that shrinks stays at −112 and is not lowered again.
        QTest::newRow("rétrécie, reste levée") << -112 << 500 << -112;
    }
    void leveeDeLaBoite()
    {
        QFETCH(int, haut);
        QFETCH(int, hauteur);
        QFETCH(int, attendu);
        QCOMPARE(CadrageCapture::hautBoite(haut, hauteur, 688), attendu);
    }

    void nomsDEnregistrement_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("nom");
        // An upper-case `.BMP` is lowered, and a name without an extension gets `.bmp`.
        QTest::newRow("BMP en capitales") << "Vue12.BMP"
                                          << "Vue12.bmp";
        QTest::newRow("sans extension") << "Vue12"
                                        << "Vue12.bmp";
        // Any other extension is kept as part of the name, and `.bmp` is appended.
        QTest::newRow("jpg gardé") << "Vue12.jpg"
                                   << "Vue12.jpg.bmp";
        // Empty input, any slash or backslash, and `..` anywhere in the name, even in the middle
        // as in "Vue..12", give an empty name.
        QTest::newRow("vide") << ""
                              << "";
        QTest::newRow("remonte") << "..\\Vue12"
                                 << "";
        QTest::newRow("barre") << "a/b"
                               << "";
        QTest::newRow("deux points dans le nom") << "Vue..12"
                                                 << "";
    }
    void nomsDEnregistrement()
    {
        QFETCH(QString, saisie);
        QFETCH(QString, nom);
        QCOMPARE(CadrageCapture::nomBitmap(saisie), nom);
    }

    void copiesOrmo_data()
    {
        QTest::addColumn<QString>("lettre");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("suivante");
        // The copy's name is the upper-cased letter, then the page text exactly as typed, then
        // `.WMF`. The next page is the page's number plus 2.
        QTest::newRow("a 12") << "a"
                              << "12"
                              << "A12.WMF"
                              << "14";
        QTest::newRow("page 7") << "ab"
                                << "7"
                                << "AB7.WMF"
                                << "9";
        // Leading zeros are lost in the next page: "08" gives 10.
        QTest::newRow("page 08") << "ab"
                                 << "08"
                                 << "AB08.WMF"
                                 << "10";
        QTest::newRow("lettre vide") << ""
                                     << "5"
                                     << "5.WMF"
                                     << "7";
        // An empty page counts as 0 for the next page, which gives 2, and adds nothing to the
        // name.
        QTest::newRow("page vide") << "x"
                                   << ""
                                   << "X.WMF"
                                   << "2";
        // Upper-casing covers accented letters. The page's spaces and letters stay in the name,
        // while only the number 3 is read for the next page.
        QTest::newRow("page avec blancs et lettres") << "é"
                                                     << " 3b"
                                                     << "É 3b.WMF"
                                                     << "5";
        // A letter that climbs with `..\`, holds a slash or starts with `:`, as a Qt resource path
        // does, gives an empty name. The next page is still worked out.
        QTest::newRow("lettre qui remonte") << "..\\"
                                            << "1"
                                            << ""
                                            << "3";
        QTest::newRow("barre") << "a/"
                               << "1"
                               << ""
                               << "3";
        QTest::newRow("ressource de Qt") << ":a"
                                         << "1"
                                         << ""
                                         << "3";
    }
    void copiesOrmo()
    {
        QFETCH(QString, lettre);
        QFETCH(QString, page);
        QFETCH(QString, nom);
        QFETCH(QString, suivante);
        QCOMPARE(CopieOrmo::nomCopie(lettre, page), nom);
        QCOMPARE(CopieOrmo::pageSuivante(page), suivante);
    }
};

TAVELINX_TEST_MAIN(TstReglesImages)
#include "tst_regles_images.moc"
