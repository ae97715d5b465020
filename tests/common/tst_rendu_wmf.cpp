// Metafiles that a damaged or crafted view may hold: the renderer passes
// over records whose arithmetic would go wrong, stops at its caps and its
// budget showing what it drew, and never crashes.
#include "ChargeurImage.h"
#include "EcrivainWmf.h"
#include "EnvironnementTest.h"
#include "RenduWmf.h"

#include <QApplication>
#include <functional>

namespace {
using Milieu = std::function<void(EcrivainWmf&)>;

// A 200 by 100 picture: red on the left half, then the records of `milieu`,
// then blue on the right half, drawn from a fresh window with objects made
// at the start (0 the red brush, 1 the blue brush, 2 the null pen).
QByteArray encadre(const Milieu& milieu)
{
    EcrivainWmf w;
    // Values here come height first: 100 high and 200 wide, matching the 200 by 100 bounds given
    // to octets below.
    w.enregistrement(0x020C, {100, 200});
    w.brosse(255, 0, 0);
    w.brosse(0, 0, 255);
    // The null pen, object 2 after the two brushes, so rectangles have no outline that could spill
    // across the halves.
    w.enregistrement(0x02FA, QList<qint16>{5, 0, 0} + EcrivainWmf::couleur(0, 0, 0));
    w.enregistrement(0x012D, {2});
    w.enregistrement(0x012D, {0});
    w.rectangle(0, 0, 100, 100);
    // The records under test sit between the two halves, so the left half shows what was drawn
    // before them and the right half whether drawing went on after them.
    milieu(w);
    // Origin and extent are set again, so a window change made by milieu cannot move the blue
    // rectangle.
    w.enregistrement(0x020B, {0, 0});
    w.enregistrement(0x020C, {100, 200});
    w.enregistrement(0x012D, {2});
    w.enregistrement(0x012D, {1});
    w.rectangle(100, 0, 200, 100);
    // 200 by 100 units at 96 per inch gives a 200 by 100 pixel image, the size every test checks.
    return w.octets(true, QRect(0, 0, 200, 100), 96);
}

// A bitmap of `cote` pixels a side, 8 bits, RLE8, whose bytes end it at once.
QByteArray dibRle(int cote)
{
    QByteArray d = EcrivainWmf::enteteDib(cote, cote, 8, 1);
    // A palette of 256 entries of four bytes each, as 8 bits a pixel call for.
    d += QByteArray(256 * 4, '\0');
    // The RLE8 escape 00 01 ends the bitmap at once, so a side of 2048 pixels costs a few bytes in
    // the file but a large image if decoded in full.
    d += QByteArray("\x00\x01", 2);
    return d;
}

// ExcludeClipRect of one pixel at (x, y) of the 200 by 100 window.
void trou(EcrivainWmf& w, int x, int y)
{
    // Values go bottom, right, top, left, so the rectangle spans (x, y) to (x+1, y+1) and excludes
    // exactly one pixel.
    w.enregistrement(0x0415, {qint16(y + 1), qint16(x + 1), qint16(y), qint16(x)});
}
}

class TstRenduWmf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void metafichiersHostiles_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QColor>("gauche");   // invalid: not looked at
        QTest::addColumn<QColor>("droite");
        QTest::addColumn<bool>("interrompu");
        QTest::addColumn<int>("enregistrementsMax");
        QTest::addColumn<int>("millisecondesMax");
        const QColor rouge(Qt::red), bleu(Qt::blue), blanc(Qt::white);
        // The defaults fit the passed-over rows: red left, blue right, not stopped, and -1 keeping
        // the default budget.
        const auto ligne = [&](const char* nom, const Milieu& milieu, QColor gauche = QColor(Qt::red),
                               QColor droite = QColor(Qt::blue), bool interrompu = false, int enregistrements = -1,
                               int millisecondes = -1) {
            QTest::newRow(nom) << encadre(milieu) << gauche << droite << interrompu << enregistrements
                               << millisecondes;
        };

        // Passed over, and the drawing goes on.
        ligne("échelle INT_MIN / -1", [](EcrivainWmf& w) {
            w.enregistrement(0x020C, {256, 256});
            w.enregistrement(0x0410, {1, 256, 1, 256});
            // From an extent of 256, the first scale gives 256 × 256 = 65536; this one multiplies
            // by -32768 to reach -2147483648, INT_MIN, then divides by -1, which has no int
            // result.
            w.enregistrement(0x0410, {-1, -32768, -1, -32768});
        });
        ligne("échelle qui déborde", [](EcrivainWmf& w) {
            w.enregistrement(0x020C, {32767, 32767});
            // 32767 × 32767 still fits in 32 bits, but a second such scaling does not.
            w.repeter(4, 0x0410, {1, 32767, 1, 32767});
        });
        ligne("échelle de diviseur nul", [](EcrivainWmf& w) { w.enregistrement(0x0410, {0, 5, 0, 5}); });
        // 70000 × 32767 = 2293690000, past the 2147483647 that a signed 32-bit int holds.
        ligne("origine qui déborde", [](EcrivainWmf& w) { w.repeter(70000, 0x020F, {32767, 32767}); });
        ligne("police démesurée", [](EcrivainWmf& w) {
            // A 1 by 1 window on a 200 by 100 picture makes each unit 100 pixels or more, so a
            // height of -32768 asks for a font millions of pixels tall; the left half is not
            // checked, since the text may cover it.
            w.enregistrement(0x020C, {1, 1});
            w.police(-32768, 700);
            w.enregistrement(0x012D, {3});
            // A count of 8, then eight W letters packed two to a 16-bit value, then the position.
            w.enregistrement(0x0521, {8, 'W' | ('W' << 8), 'W' | ('W' << 8), 'W' | ('W' << 8), 'W' | ('W' << 8), 0, 0});
        }, QColor());
        ligne("texte de 30000 lettres", [](EcrivainWmf& w) {
            w.enregistrement(0x020C, {1, 1});
            w.police(-32768, 400);
            w.enregistrement(0x012D, {3});
            // 30000 letters as bytes after the count, each laid out in that enormous font.
            w.enregistrement(0x0521, {30000}, QByteArray(30000, 'M') + QByteArray(4, '\0'));
        }, QColor());
        ligne("stylo démesuré en pointillés", [](EcrivainWmf& w) {
            w.enregistrement(0x020C, {1, 1});
            // A pen 32767 units wide on the same hundredfold scale, selected as object 3; the
            // records after it run from one end of the 16-bit range to the other.
            w.enregistrement(0x02FA, QList<qint16>{2, 32767, 0} + EcrivainWmf::couleur(0, 255, 0));
            w.enregistrement(0x012D, {3});
            w.enregistrement(0x0214, {-32768, -32768});
            w.enregistrement(0x0213, {32767, 32767});
            w.enregistrement(0x0418, {32767, 32767, -32768, -32768});
        }, QColor());
        ligne("bitmap plus grand que ses octets", [](EcrivainWmf& w) {
            // A header claiming 4000 by 4000 at 24 bits, 48000000 bytes of pixels, with no pixel
            // bytes after it.
            w.enregistrement(0x0F43, {0x0020, 0x00CC, 0, 0, 0, 0, 0, 100, 100, 0, 0},
                             EcrivainWmf::enteteDib(4000, 4000, 24, 0));
        });
        ligne("bitmap de hauteur INT_MIN", [](EcrivainWmf& w) {
            // A height of 0x80000000 is INT_MIN as a signed 32-bit value, which cannot be negated
            // into a row count.
            w.enregistrement(0x0F43, {0x0020, 0x00CC, 0, 0, 0, 0, 0, 100, 100, 0, 0},
                             EcrivainWmf::enteteDib(2, qint32(0x80000000), 24, 0) + QByteArray(64, '\0'));
        });
        ligne("restaurations hors de la pile", [](EcrivainWmf& w) {
            w.enregistrement(0x001E, {});
            // After a single save, restores to 32767 and -32768 reach far beyond a stack this
            // deep.
            w.enregistrement(0x0127, {32767});
            w.enregistrement(0x0127, {-32768});
            w.enregistrement(0x0127, {-1});
        });
        ligne("objets hors de la table", [](EcrivainWmf& w) {
            // Only objects 0 to 2 exist here, so -1 and 100 name no entry of the table.
            w.enregistrement(0x012D, {-1});
            w.enregistrement(0x01F0, {-1});
            w.enregistrement(0x01F0, {100});
        });
        ligne("polygones qui mentent sur leurs points", [](EcrivainWmf& w) {
            // A point count of -1 in front of just two points of data.
            w.enregistrement(0x0324, {-1, 0, 0, 10, 10});
            w.enregistrement(0x0538, {-1, 3, 0, 0, 10, 10});
        });

        // Stopped at a cap or the budget: what was drawn stays.
        ligne("états sauvegardés sans fin", [](EcrivainWmf& w) { w.repeter(100000, 0x001E, {}); },
              rouge, blanc, true);
        ligne("objets créés sans fin", [](EcrivainWmf& w) {
            // 70000 brushes are created and none deleted, so the object table's cap stops the
            // drawing.
            w.repeter(70000, 0x02FC, QList<qint16>{0} + EcrivainWmf::couleur(0, 255, 0) + QList<qint16>{0});
        }, rouge, blanc, true);
        ligne("brosses motif démesurées", [](EcrivainWmf& w) {
            // Each pattern bitmap is 2048 × 2048 = 4194304 pixels if decoded, from only a few
            // bytes.
            w.repeter(40, 0x0142, {5, 0}, dibRle(2048));
        }, rouge, blanc, true);
        ligne("découpe en damier", [](EcrivainWmf& w) {
            // 100 rows of 100 one-pixel holes, shifted by one on odd rows, so holes touch only at
            // corners and the clip grows with every record until its cap.
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 200; x += 2)
                    trou(w, x + y % 2, y);
        }, rouge, blanc, true);
        ligne("enregistrements au-delà du budget", [](EcrivainWmf& w) { w.repeter(100, 0x0102, {1}); },
              rouge, blanc, true, 50);
        // A budget of 0 ms stops the drawing before even the red rectangle, so both halves stay
        // white.
        ligne("durée dépassée", [](EcrivainWmf&) {}, blanc, blanc, true, -1, 0);
    }
    void metafichiersHostiles()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QColor, gauche);
        QFETCH(QColor, droite);
        QFETCH(bool, interrompu);
        QFETCH(int, enregistrementsMax);
        QFETCH(int, millisecondesMax);
        RenduWmf::Budget budget;
        // A -1 in the table keeps Budget's default for that limit.
        if (enregistrementsMax >= 0)
            budget.enregistrements = enregistrementsMax;
        if (millisecondesMax >= 0)
            budget.millisecondes = millisecondesMax;
        QString erreur;
        const QImage i = RenduWmf::dessiner(octets, &erreur, budget);
        QCOMPARE(i.size(), QSize(200, 100));
        if (gauche.isValid())
            QCOMPARE(i.pixelColor(50, 50), gauche);
        QCOMPARE(i.pixelColor(150, 50), droite);
        // The error text starts with "Dessin interrompu" only for the rows stopped at a cap or the
        // budget.
        QCOMPARE(erreur.startsWith(QStringLiteral("Dessin interrompu")), interrompu);
        // Through the loader every window uses, the same picture.
        if (millisecondesMax < 0 && enregistrementsMax < 0)
            QCOMPARE(ChargeurImage::depuisOctets(octets), i);
    }

    void decoupesNombreuses()
    {
        // 1500 holes cut one by one, then the page filled with blue: every
        // hole stays white, and the drawing goes to its end.
        const Milieu milieu = [](EcrivainWmf& w) {
            // 50 holes a row on every second x from 100, with rows 3 apart, over 30 rows: 1500
            // holes in all, far fewer than the checkerboard's 10000.
            for (int k = 0; k < 1500; ++k)
                trou(w, 100 + (k % 50) * 2, (k / 50) * 3);
        };
        QString erreur;
        const QImage i = RenduWmf::dessiner(encadre(milieu), &erreur);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        int blancs = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x)
                blancs += i.pixelColor(x, y) == QColor(Qt::white);
        // Exactly the holes are white: the blue filled every other pixel of the right half and
        // none of the holes.
        QCOMPARE(blancs, 1500);
        QCOMPARE(i.pixelColor(102, 3), QColor(Qt::white));
        // (103, 3) lies between the holes at 102 and 104.
        QCOMPARE(i.pixelColor(103, 3), QColor(Qt::blue));
        QCOMPARE(i.pixelColor(50, 50), QColor(Qt::red));
    }

    void decoupesSauveesEtRestaurees()
    {
        // A clip set inside a saved state goes with its restoration; one
        // set before is kept by it.
        EcrivainWmf w;
        w.enregistrement(0x020C, {100, 200});
        w.brosse(0, 0, 255);
        w.enregistrement(0x02FA, QList<qint16>{5, 0, 0} + EcrivainWmf::couleur(0, 0, 0));
        w.enregistrement(0x012D, {0});
        w.enregistrement(0x012D, {1});
        w.enregistrement(0x0415, {100, 20, 0, 0});   // excludes x < 20
        // The state saved here holds the clip that already excludes x < 20.
        w.enregistrement(0x001E, {});
        w.enregistrement(0x0416, {100, 100, 0, 0});  // keeps x < 100
        // Restoring the last saved state drops the x < 100 clip but keeps the exclusion, so the
        // blue covers 20 ≤ x < 200.
        w.enregistrement(0x0127, {-1});
        w.rectangle(0, 0, 200, 100);
        w.enregistrement(0x012C, {0});               // no clip any more
        w.brosse(255, 0, 0);
        // Object 2 is the red brush just made, since 0 and 1 are the blue brush and the pen.
        w.enregistrement(0x012D, {2});
        w.rectangle(0, 90, 200, 100);
        const QImage i = RenduWmf::dessiner(w.octets(true, QRect(0, 0, 200, 100), 96));
        QCOMPARE(i.pixelColor(10, 50), QColor(Qt::white));
        QCOMPARE(i.pixelColor(50, 50), QColor(Qt::blue));
        QCOMPARE(i.pixelColor(150, 50), QColor(Qt::blue));
        // Red at x = 10 shows that clearing the clip also lifted the exclusion kept by the
        // restore.
        QCOMPARE(i.pixelColor(10, 95), QColor(Qt::red));
    }

    void tailleSansDessiner_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QSize>("taille");
        EcrivainWmf w;
        w.enregistrement(0x020C, {300, 600});
        // 1440 units at 1440 per inch is one inch, 96 pixels, and 720 units is half that, 48.
        QTest::newRow("plaçable") << w.octets(true, QRect(0, 0, 1440, 720), 1440) << QSize(96, 48);
        // Without the placeable header, the window extent of 300 high by 600 wide gives the size.
        QTest::newRow("étendue de la fenêtre") << w.octets(false) << QSize(600, 300);
        // 65535 units at 96 per inch would be 65535 pixels wide; it is cut to coteMax, and the
        // height of 100 shrinks in proportion to 6.
        QTest::newRow("réduite au côté maximal") << w.octets(true, QRect(-32768, 0, 65535, 100), 96)
                                                  << QSize(RenduWmf::coteMax, 6);
        // Bytes that are not a metafile give an invalid size, and no drawing is tried.
        QTest::newRow("pas un métafichier") << QByteArray("texte") << QSize();
    }
    void tailleSansDessiner()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QSize, taille);
        QCOMPARE(RenduWmf::taille(octets), taille);
        // Drawing must give the same size that taille reports without drawing.
        if (taille.isValid())
            QCOMPARE(RenduWmf::dessiner(octets).size(), taille);
    }
};

TAVELINX_TEST_MAIN(TstRenduWmf)
#include "tst_rendu_wmf.moc"
