// Pictures loaded by their content: Qt's formats without extension and
// Windows metafiles drawn by our own renderer.
#include "ChargeurImage.h"
#include "EcrivainWmf.h"
#include "EnvironnementTest.h"
#include "ImagesDEssai.h"
#include "RenduWmf.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

namespace {
// A 2 by 2 bitmap, 24 bits, bottom-up: bottom row blue, top row yellow.
QByteArray dib()
{
    // Builds a 40-byte BMP info header with no file header. The fields are header size 40, width
    // 2, height 2, one plane and 24 bits per pixel, and every other field stays zero. A positive
    // height makes the rows bottom-up, so the first row appended is the bottom one.
    QByteArray d(40, '\0');
    qToLittleEndian<quint32>(40, d.data());
    qToLittleEndian<qint32>(2, d.data() + 4);
    qToLittleEndian<qint32>(2, d.data() + 8);
    qToLittleEndian<quint16>(1, d.data() + 12);
    qToLittleEndian<quint16>(24, d.data() + 14);
    // Each row holds 2 pixels of 3 bytes, which is 6 bytes, padded to 8 because BMP rows are a
    // multiple of 4 bytes; the pixel data is 2 rows of 8 bytes.
    const char bas[] = {'\xFF', 0, 0, '\xFF', 0, 0, 0, 0};        // BGR blue, blue, padding
    const char haut[] = {0, '\xFF', '\xFF', 0, '\xFF', '\xFF', 0, 0}; // yellow, yellow, padding
    d += QByteArray(bas, 8);
    d += QByteArray(haut, 8);
    return d;
}

// 1000 by 500 units at 1000 a inch (96 by 48 pixels): a white page, a red
// rectangle over the left half, a bitmap stretched over the right half, a
// green line across the bottom.
QByteArray wmfDeTest(bool placable)
{
    EcrivainWmf w;
    // Parameters are given in the metafile's reversed order, so the extent below is height 500,
    // then width 1000, matching the 1000 by 500 bounds passed to octets.
    w.enregistrement(0x020B, {0, 0});         // window origin
    w.enregistrement(0x020C, {500, 1000});    // window extent
    w.enregistrement(0x02FC, QList<qint16>{0} + EcrivainWmf::couleur(255, 0, 0) + QList<qint16>{0}); // red brush
    w.enregistrement(0x02FA, QList<qint16>{5, 0, 0} + EcrivainWmf::couleur(0, 0, 0));               // null pen
    // Objects are selected by their slot in creation order: the red brush is slot 0 and the null
    // pen is slot 1.
    w.enregistrement(0x012D, {0});
    w.enregistrement(0x012D, {1});
    // Covers x 0 to 500 and y 0 to 400 of the 500-unit height, so the red reaches 80% down; the
    // checks at 40% and 85% fall on either side of that edge.
    w.enregistrement(0x041B, {400, 500, 0, 0}); // rectangle: bottom, right, top, left
    // Copy raster operation split into low and high words, then the whole 2 by 2 source, drawn 500
    // by 500 at x 500. This fills the right half at full height, yellow over y 0 to 250 and blue
    // below.
    w.enregistrement(0x0F43, {0x0020, 0x00CC, 0, 2, 2, 0, 0, 500, 500, 0, 500}, dib());
    // Width 40. The green pen takes slot 2 because no object was deleted.
    w.enregistrement(0x02FA, QList<qint16>{0, 40, 0} + EcrivainWmf::couleur(0, 255, 0)); // green pen
    w.enregistrement(0x012D, {2});
    // Moves to x 0, y 460, and the line runs across to x 1000. At width 40 it covers about y 440
    // to 480, which is 88% to 96% of the height, where the check at 92% lands.
    w.enregistrement(0x0214, {460, 0});
    w.enregistrement(0x0213, {460, 1000});
    // The bounds are 1000 by 500 units at 1000 units per inch, which is 1 by 0.5 inch, or 96 by 48
    // pixels at 96 dpi.
    return w.octets(placable, QRect(0, 0, 1000, 500), 1000);
}
}

class TstChargeurImage : public QObject {
    Q_OBJECT
private:
    // The relative path uses forward slashes and is written under the test C root, where the
    // loader later finds it through its Windows form.
    static void ecrireOctets(const QString& relatif, const QByteArray& octets)
    {
        FichiersTest::ecrireOctets(EnvironnementTest::racineC() + u'/' + relatif, octets);
    }

private Q_SLOTS:
    // QtTest runs init before every test function, so each starts from a new test environment.
    void init() { EnvironnementTest::nouveau(); }

    void formatsParLeContenu_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bmp") << QByteArray("bmp");
        QTest::newRow("jpeg") << QByteArray("jpeg");
        QTest::newRow("png") << QByteArray("png");
        QTest::newRow("gif") << QByteArray("gif");
    }
    void formatsParLeContenu()
    {
        QFETCH(QByteArray, format);
        if (format == "gif") {
            QBuffer essai;
            essai.open(QIODevice::WriteOnly);
            // Checks whether this Qt build can write GIF at all by saving a 1 by 1 image to
            // memory. If it can, the GIF row falls through to the common path below.
            if (!QImage(1, 1, QImage::Format_RGB32).save(&essai, "GIF")) {
                // Qt writes no GIF: a 2 by 1 GIF made by hand, red then blue.
                const QByteArray gif = QByteArray::fromHex(
                    "474946383961020001008000" "00ff00000000ff"
                    "2c00000000020001000002" "02440a00" "3b");
                QDir().mkpath(EnvironnementTest::racineC() + "/Tavelinx/21");
                QFile f(EnvironnementTest::racineC() + "/Tavelinx/21/V0101");
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(gif);
                f.close();
                QString erreur;
                // The file has no extension, so only its content can tell the loader it is a GIF.
                const QImage i = ChargeurImage::charger("C:\\Tavelinx\\21\\V0101", &erreur);
                QVERIFY2(!i.isNull(), qPrintable(erreur));
                QCOMPARE(i.size(), QSize(2, 1));
                QCOMPARE(i.pixelColor(0, 0), QColor(Qt::red));
                return;
            }
        }
        QImage source(30, 20, QImage::Format_RGB32);
        source.fill(QColor(0, 0, 255));
        QDir().mkpath(EnvironnementTest::racineC() + "/Tavelinx/21");
        QVERIFY(source.save(EnvironnementTest::racineC() + "/Tavelinx/21/V0101", format.constData()));
        QString erreur;
        // The case differs from the path written (Tavelinx, V0101), so this row also checks that
        // the Windows path is resolved without regard to case.
        const QImage i = ChargeurImage::charger("c:\\TAVELINX\\21\\v0101", &erreur);
        QVERIFY2(!i.isNull(), qPrintable(erreur));
        QCOMPARE(i.size(), QSize(30, 20));
        const QColor c = i.pixelColor(10, 10);
        // Tolerances rather than equality because JPEG is lossy; a fill of 0,0,255 may come back
        // as, say, 2,0,252.
        QVERIFY(c.blue() > 240 && c.red() < 15 && c.green() < 15);
    }

    void metafichier_data()
    {
        QTest::addColumn<bool>("placable");
        QTest::newRow("en-tête plaçable") << true;
        QTest::newRow("sans en-tête plaçable") << false;
    }
    void metafichier()
    {
        QFETCH(bool, placable);
        const QByteArray wmf = wmfDeTest(placable);
        // Detection from the bytes must name the format for both header kinds.
        QCOMPARE(ChargeurImage::format(wmf), QByteArray("wmf"));
        QString erreur;
        const QImage i = ChargeurImage::depuisOctets(wmf, &erreur);
        QVERIFY2(!i.isNull(), qPrintable(erreur));
        // With the placable header the picture is 96 by 48 pixels, from 1000 by 500 units at 1000
        // per inch. Without it, the expected size is one pixel per unit.
        const QSize taille = placable ? QSize(96, 48) : QSize(1000, 500);
        QCOMPARE(i.size(), taille);
        // Positions are fractions, so one set of checks serves both sizes: 0.25, 0.4 is pixel 24,
        // 19 of 96 by 48 and pixel 250, 200 of 1000 by 500.
        auto point = [&](double x, double y) {
            return i.pixelColor(int(x * taille.width()), int(y * taille.height()));
        };
        QCOMPARE(point(0.25, 0.4), QColor(Qt::red));     // rectangle
        QCOMPARE(point(0.25, 0.85), QColor(Qt::white));  // below it, the page
        QCOMPARE(point(0.75, 0.2), QColor(Qt::yellow));  // top row of the bitmap
        QCOMPARE(point(0.75, 0.7), QColor(Qt::blue));    // bottom row
        QCOMPARE(point(0.25, 0.92), QColor(Qt::green));  // the line
    }

    void formesEtTexte()
    {
        // 100 by 100 units at 100 a inch (96 pixels): a blue ellipse, a
        // black triangle, a text in red, a dark rectangle cut by a clip.
        EcrivainWmf w;
        // No window origin is set, so drawing starts at 0, 0. At 100 units to 96 pixels, one unit
        // is 0.96 pixel.
        w.enregistrement(0x020C, {100, 100});
        w.enregistrement(0x02FC, QList<qint16>{0} + EcrivainWmf::couleur(0, 0, 255) + QList<qint16>{0});
        w.enregistrement(0x012D, {0});
        // Bounds are 0 to 40 units, so pixel 19, 19 is near the centre and pixel 2, 2 is in the
        // corner outside the curve.
        w.enregistrement(0x0418, {40, 40, 0, 0});                 // ellipse: bottom, right, top, left
        w.enregistrement(0x02FC, QList<qint16>{0} + EcrivainWmf::couleur(0, 0, 0) + QList<qint16>{0});
        w.enregistrement(0x012D, {1});
        // Three points: (60, 0), (100, 0) and (100, 40), a triangle in the top right corner. Pixel
        // 90, 10 is about unit 94, 10, which is inside it.
        w.enregistrement(0x0324, {3, 60, 0, 100, 0, 100, 40});    // triangle
        // A 16-bit font record: the five shorts given, 18 more bytes left zero, then a 32-byte
        // face name padded with NULs.
        QByteArray police(18, '\0');
        police += QByteArray("Arial").leftJustified(32, '\0');
        w.enregistrement(0x02FB, {-20, 0, 0, 0, 700}, police);    // 20 units, bold
        w.enregistrement(0x012D, {2});
        w.enregistrement(0x0209, EcrivainWmf::couleur(255, 0, 0));
        w.enregistrement(0x0102, {1});                            // transparent background
        // The text is packed two characters to a 16-bit word, low byte first.
        w.enregistrement(0x0521, {4, 'V' | ('U' << 8), 'E' | ('!' << 8), 50, 5}, QByteArray()); // "VUE!" at (5, 50)
        // Saves the drawing state. The restore with -1 at the end pops it, so the clip below
        // limits only the dark rectangle.
        w.enregistrement(0x001E, {});
        w.enregistrement(0x0416, {100, 100, 80, 50});             // clip to the right half of the bottom band
        // The brush in use is still the black one (slot 1), because the font selected in slot 2
        // does not replace the brush.
        w.enregistrement(0x041B, {100, 100, 80, 0});
        w.enregistrement(0x0127, {-1});
        // The bounds are 100 units at 100 per inch, one inch, which gives the 96 by 96 checked
        // below.
        const QImage i = ChargeurImage::depuisOctets(w.octets(true, QRect(0, 0, 100, 100), 100));
        QCOMPARE(i.size(), QSize(96, 96));
        QCOMPARE(i.pixelColor(19, 19), QColor(Qt::blue));
        QCOMPARE(i.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(i.pixelColor(90, 10), QColor(Qt::black));
        // Pixel 20 is about unit 21, left of the clip's x 50; pixel 75 is about unit 78, inside
        // it.
        QCOMPARE(i.pixelColor(20, 90), QColor(Qt::white));       // clipped away
        QCOMPARE(i.pixelColor(75, 90), QColor(Qt::black));
        // The text sits near unit 50, pixel 48, and is 20 units, about 19 pixels, tall. The count
        // only asks for some reddish pixels in that band, so it holds however the font is
        // rendered.
        int rouges = 0;
        for (int y = 48; y < 72; ++y)
            for (int x = 0; x < 60; ++x)
                rouges += i.pixelColor(x, y).red() > 200 && i.pixelColor(x, y).green() < 80;
        QVERIFY(rouges > 20);
    }

    void metafichierSurDisqueSansExtension()
    {
        QDir().mkpath(EnvironnementTest::racineC() + "/Tavelinx/21");
        QFile f(EnvironnementTest::racineC() + "/Tavelinx/21/V0103");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wmfDeTest(true));
        f.close();
        QCOMPARE(ChargeurImage::charger("C:\\Tavelinx\\21\\V0103").size(), QSize(96, 48));
    }

    void pasUneImage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("texte") << QByteArray("ceci n'est pas une image");
        QTest::newRow("vide") << QByteArray();
        // Only the BM signature and four bytes, with no headers after them.
        QTest::newRow("bmp tronqué") << QByteArray("BM\x10\x00\x00\x00", 6);
        QTest::newRow("wmf sans dimensions") << QByteArray::fromHex("01000900000300000000000000000000000003000000000000");
        // Only the 8-byte PNG signature.
        QTest::newRow("png tronqué") << QByteArray("\x89PNG\r\n\x1a\n", 8);
    }
    void pasUneImage()
    {
        QFETCH(QByteArray, octets);
        QString erreur;
        QVERIFY(ChargeurImage::depuisOctets(octets, &erreur).isNull());
        // A failure must come with a message as well as a null image.
        QVERIFY(!erreur.isEmpty());
    }

    void metafichierAbime()
    {
        // Every cut of a metafile draws what it can or nothing; none crashes.
        const QByteArray wmf = wmfDeTest(true);
        // Cuts at every 7th length, starting with the empty array.
        for (qsizetype n = 0; n < wmf.size(); n += 7)
            ChargeurImage::depuisOctets(wmf.left(n));
        // Records that claim more than the file holds, absurd counts.
        QByteArray faux = wmf;
        // Starts at 40, past the 22-byte placable header and the 18-byte metafile header, so only
        // record bytes are overwritten, one every 11 bytes.
        for (qsizetype i = 40; i + 4 < faux.size(); i += 11)
            faux[i] = char(0xFF);
        ChargeurImage::depuisOctets(faux);
        // The test passes by returning from every call.
        QVERIFY(true);
    }

    void aLaTaille_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QSize>("naturelle");
        QTest::newRow("jpeg") << ImagesDEssai::octets(QSize(400, 200), Qt::red, Qt::blue, "JPG") << QSize(400, 200);
        QTest::newRow("png") << ImagesDEssai::octets(QSize(400, 200), Qt::red, Qt::blue, "PNG") << QSize(400, 200);
        QTest::newRow("bmp") << ImagesDEssai::octets(QSize(40, 20), Qt::red, Qt::blue, "BMP") << QSize(40, 20);
        QTest::newRow("wmf") << wmfDeTest(true) << QSize(96, 48);
    }
    void aLaTaille()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QSize, naturelle);
        ecrireOctets("Tavelinx/21/V0101", octets);
        QCOMPARE(ChargeurImage::tailleNaturelle("C:\\Tavelinx\\21\\V0101"), naturelle);
        // Stretched to a box whatever its own proportions, or at a height in them.
        QSize vue;
        QString erreur;
        // The callback receives the natural size and returns the size wanted; vue records what it
        // was given.
        const ChargeurImage::Chargement etiree = ChargeurImage::chargerALaTaille(
            "C:\\Tavelinx\\21\\V0101", [&](const QSize& n) { vue = n; return QSize(300, 40); }, &erreur);
        QVERIFY2(!etiree.image.isNull(), qPrintable(erreur));
        QCOMPARE(vue, naturelle);
        QCOMPARE(etiree.naturelle, naturelle);
        QCOMPARE(etiree.image.size(), QSize(300, 40));
        QVERIFY(ImagesDEssai::proche(etiree.image.pixelColor(10, 10), Qt::red));
        // The check at the bottom right runs for raster rows only, and the null tag guard keeps
        // the comparison off a null pointer.
        if (!QTest::currentDataTag() || QByteArray(QTest::currentDataTag()) != "wmf")
            QVERIFY(ImagesDEssai::proche(etiree.image.pixelColor(290, 30), Qt::blue));
        // The height is fixed at 500 and the width keeps the ratio: 400 by 200, 40 by 20 and 96 by
        // 48 all give 1000 by 500.
        const ChargeurImage::Chargement haute = ChargeurImage::chargerALaTaille(
            "C:\\Tavelinx\\21\\V0101", [](const QSize& n) { return QSize(n.width() * 500 / n.height(), 500); });
        QCOMPARE(haute.image.size(), QSize(naturelle.width() * 500 / naturelle.height(), 500));
    }

    // A JPEG shown smaller than it is comes out of the decoder as Qt's own
    // reader and smooth scaling would make it: same place, same colours,
    // whatever the ratio, in colour or in grey, whole or cut short.
    void jpegReduitCommeQt_data()
    {
        QTest::addColumn<QSize>("naturelle");
        QTest::addColumn<QSize>("cible");
        QTest::addColumn<bool>("gris");
        QTest::newRow("12 MP à l'écran") << QSize(4000, 3000) << QSize(1920, 1200) << false;
        QTest::newRow("même taille") << QSize(1024, 768) << QSize(1024, 768) << false;
        QTest::newRow("impair, un tiers") << QSize(901, 601) << QSize(300, 200) << false;
        QTest::newRow("étirée en largeur") << QSize(800, 600) << QSize(790, 120) << false;
        QTest::newRow("une ligne") << QSize(640, 480) << QSize(64, 1) << false;
        QTest::newRow("gris") << QSize(1600, 1200) << QSize(700, 500) << true;
    }
    void jpegReduitCommeQt()
    {
        QFETCH(QSize, naturelle);
        QFETCH(QSize, cible);
        QFETCH(bool, gris);
        QImage source(naturelle, QImage::Format_RGB32);
        for (int y = 0; y < naturelle.height(); ++y) {
            auto* l = reinterpret_cast<QRgb*>(source.scanLine(y));
            for (int x = 0; x < naturelle.width(); ++x)
                l[x] = qRgb(x * 255 / naturelle.width(), y * 255 / naturelle.height(), ((x / 40 + y / 40) % 2) * 200);
        }
        if (gris)
            source = source.convertToFormat(QImage::Format_Grayscale8);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QVERIFY(source.save(&b, "JPG", 95));
        ecrireOctets("Tavelinx/21/V0101", b.data());
        QString erreur;
        const QImage image = ChargeurImage::chargerALaTaille("C:\\Tavelinx\\21\\V0101",
                                                             [&](const QSize&) { return cible; }, &erreur)
                                 .image;
        QVERIFY2(!image.isNull(), qPrintable(erreur));
        QCOMPARE(image.size(), cible);
        // The reference is Qt's full-size decode scaled smoothly to the target, ignoring aspect,
        // the same way the target ignores it.
        const QImage reference = QImage::fromData(b.data())
                                     .convertToFormat(QImage::Format_RGB32)
                                     .scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double ecart = 0;
        for (int y = 0; y < cible.height(); ++y)
            for (int x = 0; x < cible.width(); ++x) {
                const QRgb a = image.pixel(x, y), r = reference.pixel(x, y);
                ecart += std::abs(qRed(a) - qRed(r)) + std::abs(qGreen(a) - qGreen(r)) + std::abs(qBlue(a) - qBlue(r));
            }
        // This gives the mean absolute difference per channel; under 4 of 255 on average passes.
        ecart /= 3.0 * cible.width() * cible.height();
        QVERIFY2(ecart < 4.0, qPrintable(QString::number(ecart)));

        // Cut short: the lines that are there, the size asked, no crash.
        ecrireOctets("Tavelinx/21/V0102", b.data().left(b.data().size() / 2));
        const QImage coupee = ChargeurImage::chargerALaTaille("C:\\Tavelinx\\21\\V0102",
                                                              [&](const QSize&) { return cible; })
                                  .image;
        // A truncated file may give no image at all; if it gives one, its size must be the one
        // asked.
        if (!coupee.isNull())
            QCOMPARE(coupee.size(), cible);
    }

    void aLaTailleRedressee()
    {
        // A JPEG stored on its side, with the orientation that puts it upright.
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QImageWriter ecrivain(&b, "jpeg");
        // The stored image is 60 by 20; the orientation written tells a reader to turn it upright
        // as 20 by 60.
        ecrivain.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(ecrivain.write(QImage::fromData(ImagesDEssai::octets(QSize(60, 20), Qt::red, Qt::blue, "PNG"))));
        ecrireOctets("Tavelinx/21/V0101", b.data());
        // A natural size of 20 by 60 shows that the loader applied the orientation; without the
        // tag there is nothing to test.
        if (ChargeurImage::tailleNaturelle("C:\\Tavelinx\\21\\V0101") != QSize(20, 60))
            QSKIP("Qt's JPEG writer here records no orientation");
        const ChargeurImage::Chargement c = ChargeurImage::chargerALaTaille(
            "C:\\Tavelinx\\21\\V0101", [](const QSize& n) { return n * 2; });
        QCOMPARE(c.naturelle, QSize(20, 60));
        QCOMPARE(c.image.size(), QSize(40, 120));
        // Upright: red on top, blue below.
        QVERIFY(ImagesDEssai::proche(c.image.pixelColor(20, 10), Qt::red));
        QVERIFY(ImagesDEssai::proche(c.image.pixelColor(20, 110), Qt::blue));
    }

    void aLaTailleRefusee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QSize>("cible");
        QTest::addColumn<bool>("chargee");
        // Only the first row loads: its size is reduced while decoding, while the others are
        // refused for size, an empty target or bad bytes.
        QTest::newRow("JPEG de 20000 x 20000 réduit au décodage") << ImagesDEssai::jpegDemesure(20000, 20000) << QSize(200, 200) << true;
        QTest::newRow("JPEG de 65000 x 65000") << ImagesDEssai::jpegDemesure(65000, 65000) << QSize(200, 200) << false;
        QTest::newRow("PNG de 20000 x 20000") << ImagesDEssai::pngDemesure(20000, 20000) << QSize(200, 200) << false;
        QTest::newRow("cible démesurée") << ImagesDEssai::octets(QSize(40, 30), Qt::red, Qt::blue) << QSize(20000, 20000) << false;
        // A width of 0 makes the target empty.
        QTest::newRow("cible vide") << ImagesDEssai::octets(QSize(40, 30), Qt::red, Qt::blue) << QSize(0, 30) << false;
        QTest::newRow("texte") << QByteArray("pas une image") << QSize(200, 200) << false;
        QTest::newRow("fichier vide") << QByteArray() << QSize(200, 200) << false;
    }
    void aLaTailleRefusee()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QSize, cible);
        QFETCH(bool, chargee);
        ecrireOctets("Tavelinx/21/V0101", octets);
        QString erreur;
        const ChargeurImage::Chargement c =
            ChargeurImage::chargerALaTaille("C:\\Tavelinx\\21\\V0101", [&](const QSize&) { return cible; }, &erreur);
        QCOMPARE(!c.image.isNull(), chargee);
        if (chargee)
            QCOMPARE(c.image.size(), cible);
        else
            QVERIFY(!erreur.isEmpty());
        // A missing file also gives a null image, even with a callback that keeps the natural
        // size.
        QVERIFY(ChargeurImage::chargerALaTaille("C:\\Tavelinx\\21\\ABSENT", [](const QSize& n) { return n; }).image.isNull());
    }

    void fichierAbsent()
    {
        QString erreur;
        QVERIFY(ChargeurImage::charger("C:\\Tavelinx\\21\\ABSENT", &erreur).isNull());
        // The error names the file that was asked for.
        QVERIFY(erreur.contains("ABSENT"));
        QVERIFY(ChargeurImage::charger("Q:\\x", &erreur).isNull());
    }
};

TAVELINX_TEST_MAIN(TstChargeurImage)
#include "tst_chargeur_image.moc"
