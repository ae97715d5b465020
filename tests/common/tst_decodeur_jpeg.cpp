// The JPEG decoder gives, byte for byte, the picture its first, plain form
// gave (kept in ReductionJpegReference): same eighths chosen, same folding,
// same rounding, an opaque alpha byte, whatever the sizes and the kind of
// JPEG, folded or decoded straight into the picture.
#include "DecodeurJpeg.h"
#include "EnvironnementTest.h"
#include "ReductionJpegReference.h"

#include <QApplication>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <cstring>

namespace {

// A picture with smooth parts, hard edges, noise, pure black and pure white
// (the rounding's ends), in colour or grey.
QImage source(const QSize& taille, bool gris)
{
    // RGB32 is used so that each scanline can be read below as 32-bit QRgb words and noised in
    // place.
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, taille.width(), taille.height());
    g.setColorAt(0, QColor(250, 20, 120));
    g.setColorAt(1, QColor(10, 200, 240));
    p.fillRect(image.rect(), g);
    // The white block sits at the top left and the black one at the centre; the +1 keeps both
    // non-empty even for tiny sizes, e.g. 37 x 23 gives a 13 x 6 white block.
    p.fillRect(QRect(0, 0, taille.width() / 3 + 1, taille.height() / 4 + 1), Qt::white);
    p.fillRect(QRect(taille.width() / 2, taille.height() / 2, taille.width() / 3 + 1, taille.height() / 3 + 1),
               Qt::black);
    p.end();
    // A fixed seed draws the same noise on every run, so a failing row can be reproduced.
    QRandomGenerator hasard(7);
    for (int y = 0; y < taille.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The start column (y * 7) % 5 moves from row to row while every fifth pixel is touched;
        // the XOR mask has a zero top byte, so only colour bits change and the alpha byte stays.
        for (int x = (y * 7) % 5; x < taille.width(); x += 5)
            ligne[x] ^= hasard.generate() & 0x3F3F3F;
    }
    // Grey is made after the noise, so a grey picture carries the same edges and noise as the
    // colour one.
    return gris ? image.convertToFormat(QImage::Format_Grayscale8) : image;
}

}

class TstDecodeurJpeg : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the picture's natural size, the size asked for, grey or colour, the JPEG
    // quality, progressive or not, and whether the file is cut short.
    void commeLaReference_data()
    {
        QTest::addColumn<QSize>("naturelle");
        QTest::addColumn<QSize>("cible");
        QTest::addColumn<bool>("gris");
        QTest::addColumn<int>("qualite");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("coupee");
        const QSize vue(1024, 768), photo(4000, 3000);
        // The sizes cover a reduction of one side only, none at all, odd ratios, 12 MP pictures
        // reduced past the eighths, and sizes of a single pixel, line or column.
        QTest::newRow("vue, moins haute seulement") << vue << QSize(1024, 709) << false << 90 << false << false;
        QTest::newRow("vue à sa taille") << vue << vue << false << 90 << false << false;
        QTest::newRow("vue, moins large seulement") << vue << QSize(1000, 768) << false << 90 << false << false;
        QTest::newRow("vue, plus petite") << vue << QSize(800, 600) << false << 90 << false << false;
        QTest::newRow("vue, qualité 100") << vue << QSize(1024, 709) << false << 100 << false << false;
        QTest::newRow("vue progressive") << vue << QSize(1024, 709) << false << 90 << true << false;
        QTest::newRow("vue coupée") << vue << QSize(1024, 709) << false << 90 << false << true;
        QTest::newRow("vue coupée à sa taille") << vue << vue << false << 90 << false << true;
        QTest::newRow("rapports impairs") << QSize(1000, 750) << QSize(333, 251) << false << 90 << false << false;
        QTest::newRow("largeur impaire, moins haute")
            << QSize(1001, 751) << QSize(1001, 700) << false << 90 << false << false;
        QTest::newRow("petite") << QSize(37, 23) << QSize(5, 7) << false << 90 << false << false;
        QTest::newRow("12 MP, après les huitièmes") << photo << QSize(1022, 767) << false << 90 << false << false;
        QTest::newRow("12 MP, photo sur 1024 x 768") << photo << QSize(935, 701) << false << 90 << false << false;
        QTest::newRow("12 MP, au quart juste") << photo << QSize(1000, 750) << false << 90 << false << false;
        QTest::newRow("un pixel") << QSize(640, 480) << QSize(1, 1) << false << 90 << false << false;
        QTest::newRow("une ligne") << QSize(640, 480) << QSize(64, 1) << false << 90 << false << false;
        QTest::newRow("une colonne") << QSize(640, 480) << QSize(1, 300) << false << 90 << false << false;
        QTest::newRow("gris, plus petite") << QSize(1600, 1200) << QSize(700, 500) << true << 90 << false << false;
        QTest::newRow("gris, moins haute") << vue << QSize(1024, 709) << true << 90 << false << false;
        QTest::newRow("gris à sa taille") << vue << vue << true << 90 << false << false;
    }
    void commeLaReference()
    {
        QFETCH(QSize, naturelle);
        QFETCH(QSize, cible);
        QFETCH(bool, gris);
        QFETCH(int, qualite);
        QFETCH(bool, progressive);
        QFETCH(bool, coupee);
        // Every row rewrites the same file, so each decode sees only that row's picture.
        const QString nom = EnvironnementTest::racine() + QStringLiteral("/vue.jpg");
        {
            QImageWriter ecrivain(nom, "jpeg");
            ecrivain.setQuality(qualite);
            ecrivain.setProgressiveScanWrite(progressive);
            // A failed write stops the row and shows Qt's own reason.
            QVERIFY2(ecrivain.write(source(naturelle, gris)), qPrintable(ecrivain.errorString()));
        }
        // Cutting the file to two thirds drops the end of the picture's data; both decoders must
        // still answer and agree on what they make of what is left.
        if (coupee) {
            QFile f(nom);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() * 2 / 3));
        }

        // The reference decodes first and must reach the asked size, so a mismatch below cannot
        // come from the reference giving up.
        const QImage reference = ReductionJpegReference::decoder(nom, cible);
        QCOMPARE(reference.size(), cible);
        QImage image;
        QString erreur;
        // Decodee is required even for the cut file.
        QCOMPARE(DecodeurJpeg::decoder(nom, cible, &image, &erreur), DecodeurJpeg::Issue::Decodee);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), cible);
        // Every byte, the alpha byte included (RGB32 wants it 0xFF).
        for (int y = 0; y < cible.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const auto* r = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
            // Each row is compared whole first; only a differing row is walked pixel by pixel, and
            // the first differing pixel stops the test, showing its place and both values as eight
            // hex digits.
            if (std::memcmp(a, r, size_t(cible.width()) * sizeof(QRgb)) == 0)
                continue;
            for (int x = 0; x < cible.width(); ++x)
                QVERIFY2(a[x] == r[x], qPrintable(QStringLiteral("(%1, %2): %3 au lieu de %4")
                                                      .arg(x)
                                                      .arg(y)
                                                      .arg(a[x], 8, 16, QLatin1Char('0'))
                                                      .arg(r[x], 8, 16, QLatin1Char('0'))));
        }
    }
};

TAVELINX_TEST_MAIN(TstDecodeurJpeg)
#include "tst_decodeur_jpeg.moc"
