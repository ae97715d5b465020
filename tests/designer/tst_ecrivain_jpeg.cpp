// The JPEG writer of the capture window: the rows' padding rule, the
// quality typed and the sampling chosen, the file read back with libjpeg's
// own decoder (size, quantisation tables, sampling factors, upright
// picture), the name of the JPEG, and the failures: a quality of 0, 101 or
// "abc", a file that is no picture, a full disk, a folder that cannot be
// written, none leaving a half file or touching the file that was there.
#include "EcrivainJpeg.h"
#include "EnvironnementTest.h"
#include "FJPG.h"
#include "FichiersTest.h"
#include "ImagesDEssai.h"
#include "LimiteTailleFichier.h"
#include "ReglagesRegistre.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <cstdio>
#include <jpeglib.h>

using namespace FichiersTest;

namespace {

// Every file the tests touch lies in the jpeg folder, passed through natifC; an empty name gives
// that folder itself, which init creates and entrees lists.
QString d(const QString& nom)
{
    return natifC(QStringLiteral("jpeg/") + nom);
}

// What libjpeg's decoder reads back from a file.
struct Relu {
    // All fields start at zero or empty, so a file whose header cannot be read comes back as a
    // zeroed Relu with a null image, and the comparisons fail on it.
    int largeur = 0;
    int hauteur = 0;
    int composantes = 0;
    int espace = 0;
    QList<QPoint> facteurs;
    QList<int> luminance;
    QList<int> chrominance;
    QImage image;
};

// Reads the header first to record the size, colour space, sampling factors of each component and
// the quantisation tables, then decodes the whole picture as RGB, one row at a time.
Relu relire(const QByteArray& octets)
{
    Relu r;
    jpeg_decompress_struct dec;
    jpeg_error_mgr erreur;
    // With libjpeg's standard error manager a fatal decoding error exits the process instead of
    // returning here.
    dec.err = jpeg_std_error(&erreur);
    jpeg_create_decompress(&dec);
    jpeg_mem_src(&dec, reinterpret_cast<const unsigned char*>(octets.constData()),
                 static_cast<unsigned long>(octets.size()));
    // The decoder is destroyed before the early return so nothing is left allocated when the
    // header is refused.
    if (jpeg_read_header(&dec, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&dec);
        return r;
    }
    r.largeur = int(dec.image_width);
    r.hauteur = int(dec.image_height);
    r.composantes = dec.num_components;
    r.espace = dec.jpeg_color_space;
    for (int c = 0; c < dec.num_components; ++c)
        r.facteurs << QPoint(dec.comp_info[c].h_samp_factor, dec.comp_info[c].v_samp_factor);
    // DCTSIZE2 is 64, the coefficients of one 8 x 8 block; table 1 is read only if the file has
    // one, so a file without a chrominance table leaves that list empty and fails its comparison.
    for (int k = 0; k < DCTSIZE2; ++k) {
        r.luminance << dec.quant_tbl_ptrs[0]->quantval[k];
        if (dec.quant_tbl_ptrs[1])
            r.chrominance << dec.quant_tbl_ptrs[1]->quantval[k];
    }
    // Asking for RGB output makes libjpeg convert from YCbCr to three bytes per point, the same
    // layout as Format_RGB888, so each row can be decoded straight into the image.
    dec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&dec);
    r.image = QImage(int(dec.output_width), int(dec.output_height), QImage::Format_RGB888);
    while (dec.output_scanline < dec.output_height) {
        // output_scanline moves on by one with each call that reads one row, so it names the image
        // line to fill next.
        JSAMPROW ligne = r.image.scanLine(int(dec.output_scanline));
        jpeg_read_scanlines(&dec, &ligne, 1);
    }
    jpeg_finish_decompress(&dec);
    jpeg_destroy_decompress(&dec);
    return r;
}

// The tables of the JPEG standard (its annex K), in natural order, scaled
// for a quality as the independent JPEG group's encoder has always done.
QList<int> tableAttendue(bool luminance, int qualite)
{
    static const int lum[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    static const int chr[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
                                99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    // Quality 95 gives a scale of 200 - 190 = 10, so the first luminance value 16 becomes (160 +
    // 50) / 100 = 2; quality 10 gives 5000 / 10 = 500, and 16 becomes (8000 + 50) / 100 = 80.
    const int echelle = qualite < 50 ? 5000 / qualite : 200 - qualite * 2;
    QList<int> t;
    for (int k = 0; k < 64; ++k)
        t << std::clamp(((luminance ? lum[k] : chr[k]) * echelle + 50) / 100, 1, 255);
    return t;
}

// A picture red above, blue below.
QImage rougeSurBleu(const QSize& taille)
{
    // Blue fills the picture and red is painted over the first height / 2 rows, rounded down: a
    // height of 61 gives 30 red rows over 31 blue ones.
    QImage i(taille, QImage::Format_RGB32);
    i.fill(Qt::blue);
    QPainter p(&i);
    p.fillRect(0, 0, taille.width(), taille.height() / 2, Qt::red);
    return i;
}

// Encodes the picture as PNG bytes in memory, which keeps its alpha channel for the conversion
// test.
QByteArray png(const QImage& i)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    i.save(&b, "PNG");
    return b.data();
}

}

class TstEcrivainJpeg : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The jpeg folder is made empty for each test so that entrees can show exactly which files a
    // call left behind.
    void init()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(d(QString()));
        ReglagesRegistre::courant();
    }

    // Rows are three bytes per point, padded to a multiple of 4: 1023 points take 3069 bytes plus
    // 3 of padding, which makes 3072, and 1024 points already take 3072 with none; 800000000
    // points need 2400000000 bytes, more than a signed 32-bit int holds, so both calls refuse.
    void remplissageDesLignes_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("bourrage");
        QTest::addColumn<int>("ligne");
        QTest::newRow("1 point") << 1 << 1 << 4;
        QTest::newRow("2 points") << 2 << 2 << 8;
        QTest::newRow("1023 points") << 1023 << 3 << 3072;
        QTest::newRow("1024 points") << 1024 << 0 << 3072;
        QTest::newRow("trop large pour 32 bits") << 800000000 << -1 << -1;
    }
    void remplissageDesLignes()
    {
        QFETCH(int, largeur);
        QFETCH(int, bourrage);
        QFETCH(int, ligne);
        // value_or(-1) turns a refusal into -1, which is what the overflowing row expects.
        QCOMPARE(EcrivainJpeg::ScanLinePadBytes(largeur, 3).value_or(-1), bourrage);
        QCOMPARE(EcrivainJpeg::BytesPerScanLine(24, largeur).value_or(-1), ligne);
    }

    // A quality of 0 is never valid, so 0 marks a refusal in this table; halves go to the even
    // neighbour (94,5 to 94, 95,5 to 96), and a comma or a point both separate the fraction.
    void qualiteTapee_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("qualite"); // 0: refused
        QTest::newRow("défaut") << "95" << 95;
        QTest::newRow("blancs") << " 80 " << 80;
        QTest::newRow("fraction") << "95,4" << 95;
        QTest::newRow("moitié vers le pair bas") << "94,5" << 94;
        QTest::newRow("moitié vers le pair haut") << "95,5" << 96;
        QTest::newRow("point décimal") << "60.2" << 60;
        QTest::newRow("plus basse") << "1" << 1;
        QTest::newRow("plus haute") << "100" << 100;
        QTest::newRow("zéro") << "0" << 0;
        QTest::newRow("101") << "101" << 0;
        QTest::newRow("négative") << "-5" << 0;
        QTest::newRow("lettres") << "abc" << 0;
        QTest::newRow("vide") << "" << 0;
        QTest::newRow("nombre suivi de lettres") << "95abc" << 0;
        QTest::newRow("énorme") << "1e300" << 0;
    }
    void qualiteTapee()
    {
        QFETCH(QString, texte);
        QFETCH(int, qualite);
        // value_or(0) lets refused texts compare equal to the 0 of the table.
        QCOMPARE(EcrivainJpeg::qualite(texte).value_or(0), qualite);
    }

    // The file read back by libjpeg's decoder: the picture's size, upright,
    // the standard tables scaled for the quality, the sampling chosen.
    void fichierRelu_data()
    {
        // Sizes that are not multiples of the sampled block (101 x 61, 33 x 17, 1 x 2, 1024 x 719)
        // make the encoder fill partial blocks on the right and bottom edges.
        QTest::addColumn<int>("qualite");
        QTest::addColumn<QPoint>("facteurs");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("95 en 4:1:1") << 95 << QPoint(2, 2) << QSize(100, 60);
        QTest::newRow("50 en 4:2:2") << 50 << QPoint(2, 1) << QSize(101, 61);
        QTest::newRow("10 en 4:4:4") << 10 << QPoint(1, 1) << QSize(1, 2);
        QTest::newRow("100 en 4:1:1") << 100 << QPoint(2, 2) << QSize(1024, 719);
        QTest::newRow("75 en 4 x 2") << 75 << QPoint(4, 2) << QSize(33, 17);
    }
    void fichierRelu()
    {
        QFETCH(int, qualite);
        QFETCH(QPoint, facteurs);
        QFETCH(QSize, taille);
        // The sampling pair gives the horizontal and vertical factors of the luminance component,
        // as the facteurs comparison below shows.
        const EcrivainJpeg::Resultat r = EcrivainJpeg::SaveDibAsJpeg(rougeSurBleu(taille), d("vue.jpg"), qualite,
                                                                     {facteurs.x(), facteurs.y()});
        QVERIFY2(r.ok(), qPrintable(r.detail));
        const Relu lu = relire(lireOctets(d("vue.jpg")));
        QCOMPARE(QSize(lu.largeur, lu.hauteur), taille);
        QCOMPARE(lu.composantes, 3);
        QCOMPARE(lu.espace, int(JCS_YCbCr));
        // Only luminance takes the factors asked for; both chrominance components are expected at
        // 1 x 1.
        QCOMPARE(lu.facteurs, (QList<QPoint>{facteurs, QPoint(1, 1), QPoint(1, 1)}));
        QCOMPARE(lu.luminance, tableAttendue(true, qualite));
        QCOMPARE(lu.chrominance, tableAttendue(false, qualite));
        // Upright: red at the top, blue at the bottom.
        QVERIFY(ImagesDEssai::proche(lu.image.pixelColor(0, 0), Qt::red, 60));
        // The bottom-right point is checked only when the picture has more than one row; the
        // tolerance of 60 allows for the loss and blurring of compression and subsampling.
        if (taille.height() > 1)
            QVERIFY(ImagesDEssai::proche(lu.image.pixelColor(taille.width() - 1, taille.height() - 1), Qt::blue, 60));
        // A single entry shows that no temporary or partial file was left beside the JPEG.
        QCOMPARE(entrees(d(QString())), QStringList{"vue.jpg"});
    }

    void refus_data()
    {
        QTest::addColumn<int>("qualite");
        QTest::addColumn<QPoint>("facteurs");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("erreur");
        // The error is carried as an int so the enum can be a column of the test table.
        QTest::newRow("qualité 0") << 0 << QPoint(2, 2) << QSize(10, 10) << int(EcrivainJpeg::Erreur::QualiteInvalide);
        QTest::newRow("qualité 101") << 101 << QPoint(2, 2) << QSize(10, 10)
                                     << int(EcrivainJpeg::Erreur::QualiteInvalide);
        QTest::newRow("facteur 0") << 90 << QPoint(0, 2) << QSize(10, 10)
                                   << int(EcrivainJpeg::Erreur::EchantillonnageInvalide);
        QTest::newRow("facteur 5") << 90 << QPoint(5, 1) << QSize(10, 10)
                                   << int(EcrivainJpeg::Erreur::EchantillonnageInvalide);
        // JPEG allows at most 10 blocks per coded unit: 4 x 2 gives 8 luminance blocks plus 2 for
        // chrominance, which is accepted above, while 4 x 4 gives 16 plus 2 and is refused.
        QTest::newRow("4 x 4 : trop de blocs")
            << 90 << QPoint(4, 4) << QSize(10, 10) << int(EcrivainJpeg::Erreur::EchantillonnageInvalide);
        // An empty QSize makes the picture a null QImage.
        QTest::newRow("image vide") << 90 << QPoint(2, 2) << QSize() << int(EcrivainJpeg::Erreur::ImageVide);
        // 65501 points is one more than libjpeg's largest side of 65500.
        QTest::newRow("trop large") << 90 << QPoint(2, 2) << QSize(65501, 1) << int(EcrivainJpeg::Erreur::TropGrande);
    }
    void refus()
    {
        QFETCH(int, qualite);
        QFETCH(QPoint, facteurs);
        QFETCH(QSize, taille);
        QFETCH(int, erreur);
        // An older file under the same name lets each refusal be shown to leave it byte for byte.
        ecrireOctets(d("vue.jpg"), "ancienne vue");
        const QImage image = taille.isEmpty() ? QImage() : rougeSurBleu(taille);
        const EcrivainJpeg::Resultat r = EcrivainJpeg::SaveDibAsJpeg(image, d("vue.jpg"), qualite,
                                                                     {facteurs.x(), facteurs.y()});
        QCOMPARE(int(r.erreur), erreur);
        QCOMPARE(lireOctets(d("vue.jpg")), QByteArray("ancienne vue"));
        QCOMPARE(entrees(d(QString())), QStringList{"vue.jpg"});
    }

    // A full disk and a folder that cannot be written: nothing half written,
    // the file that was there whole.
    void echecsDEcriture()
    {
        ecrireOctets(d("vue.jpg"), "ancienne vue");
        EcrivainJpeg::Resultat r;
        {
            // The limit lasts only for this block, so the reads and listings that follow are not
            // held by it; the test expects the 1024 x 719 picture at quality 100 to go past 2000
            // bytes.
            LimiteTailleFichier limite(2000);
            r = EcrivainJpeg::SaveDibAsJpeg(rougeSurBleu(QSize(1024, 719)), d("vue.jpg"), 100, {1, 1});
        }
        QCOMPARE(int(r.erreur), int(EcrivainJpeg::Erreur::DisquePlein));
        QCOMPARE(lireOctets(d("vue.jpg")), QByteArray("ancienne vue"));
        QCOMPARE(entrees(d(QString())), QStringList{"vue.jpg"});

        // The subfolder "absent" does not exist, so the file cannot be written at all, and the
        // result must carry a detail as well as the Ecriture error.
        r = EcrivainJpeg::SaveDibAsJpeg(rougeSurBleu(QSize(8, 8)), d("absent/vue.jpg"), 90, {2, 2});
        QCOMPARE(int(r.erreur), int(EcrivainJpeg::Erreur::Ecriture));
        QVERIFY(!r.detail.isEmpty());
    }

    // The name is cut at its first dot, "vue.1.bmp" giving "vue.jpg", unless the dot opens the
    // name, as in ".ecran", which is kept whole; a name already ending in .jpg stays the same.
    void nomDuJpeg_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("jpeg");
        QTest::newRow("sans extension") << "P12"
                                        << "P12.jpg";
        QTest::newRow("deux points") << "vue.1.bmp"
                                     << "vue.jpg";
        QTest::newRow("point en tête") << ".ecran"
                                       << ".ecran.jpg";
        QTest::newRow("déjà jpg") << "P12.jpg"
                                  << "P12.jpg";
    }
    void nomDuJpeg()
    {
        QFETCH(QString, nom);
        QFETCH(QString, jpeg);
        QCOMPARE(FJPG::nomJpeg(nom), jpeg);
    }

    // A conversion as the capture window asks it: from the view file to its
    // JPEG beside it, transparent parts on white, a JPEG over itself.
    void conversion_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("qualite");
        QTest::addColumn<QString>("jpeg");
        QTest::addColumn<bool>("ok");
        QTest::newRow("vue sans extension") << "P12"
                                            << "95"
                                            << "P12.jpg" << true;
        QTest::newRow("jpeg sur lui-même") << "P12.jpg"
                                           << "80"
                                           << "P12.jpg" << true;
        QTest::newRow("qualité abc") << "P12"
                                     << "abc"
                                     << "P12.jpg" << false;
        QTest::newRow("qualité 0") << "P12"
                                   << "0"
                                   << "P12.jpg" << false;
        QTest::newRow("pas une image") << "NOTICE.TXT"
                                       << "95"
                                       << "NOTICE.jpg" << false;
    }
    void conversion()
    {
        QFETCH(QString, nom);
        QFETCH(QString, qualite);
        QFETCH(QString, jpeg);
        QFETCH(bool, ok);
        // Left half transparent, right half green.
        QImage source(QSize(40, 20), QImage::Format_ARGB32);
        source.fill(Qt::transparent);
        QPainter(&source).fillRect(20, 0, 20, 20, Qt::green);
        // The file's name chooses its content: text that is not a picture, an existing JPEG to be
        // converted over itself, or otherwise the PNG of the half-transparent source.
        if (nom.endsWith(".TXT"))
            ecrireOctets(d(nom), "Pas une image du tout");
        else if (nom.endsWith(".jpg"))
            ecrireOctets(d(nom), ImagesDEssai::octets(QSize(40, 20), Qt::white, Qt::green));
        else
            ecrireOctets(d(nom), png(source));
        // The source bytes are kept to prove that a failed conversion leaves them unchanged.
        const QByteArray avant = lireOctets(d(nom));
        FJPG fjpg;
        // EcrivainJpeg::qualite refuses "abc" and "0" from the text, and the conversion must then
        // fail.
        const FJPG::Bilan bilan = fjpg.convertir(d(QString()), nom, EcrivainJpeg::qualite(qualite), {2, 2});
        QCOMPARE(bilan.ok(), ok);
        // The path of the JPEG is set even on failure, so the message can name the file that was
        // not written.
        QCOMPARE(bilan.cheminNatif, d(jpeg));
        if (!ok) {
            QCOMPARE(lireOctets(d(nom)), avant);
            QCOMPARE(entrees(d(QString())), QStringList{nom});
            QVERIFY(!FJPG::message(bilan, qualite).texte.isEmpty());
            return;
        }
        const Relu lu = relire(lireOctets(d(jpeg)));
        QCOMPARE(lu.image.size(), QSize(40, 20));
        // Point (2, 10) lies in the left half and point (37, 10) in the right one; green gets the
        // wider tolerance, as in fichierRelu.
        QVERIFY(ImagesDEssai::proche(lu.image.pixelColor(2, 10), Qt::white, 30));
        QVERIFY(ImagesDEssai::proche(lu.image.pixelColor(37, 10), Qt::green, 60));
    }

    // The code 42 given below appears in the encoder's text, the quality text "abc" in the
    // compression message, and the name P12.jpg from the native path in the full-disk message.
    void messages_data()
    {
        QTest::addColumn<int>("erreur");
        QTest::addColumn<bool>("pasUneImage");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("titre");
        QTest::newRow("qualité") << int(EcrivainJpeg::Erreur::QualiteInvalide) << false
                                 << "La compression « abc » n'est pas valable : tapez un nombre entier de 1 à 100 "
                                    "(95 par défaut)."
                                 << "Compression";
        QTest::newRow("pas une image") << int(EcrivainJpeg::Erreur::Aucune) << true
                                       << "Cette vue n'est pas une image lisible : aucun fichier JPG n'a été écrit."
                                       << "Convertir en JPG";
        QTest::newRow("disque plein") << int(EcrivainJpeg::Erreur::DisquePlein) << false
                                      << "Le disque est plein : P12.jpg n'a pas été écrit, le fichier qui portait ce "
                                         "nom est resté tel qu'il était."
                                      << "Convertir en JPG";
        QTest::newRow("encodeur") << int(EcrivainJpeg::Erreur::Encodeur) << false
                                  << "IJL ERROR: [42] - Failed to save to JPG"
                                  << "Intel(R) JPEG Library";
    }
    void messages()
    {
        QFETCH(int, erreur);
        QFETCH(bool, pasUneImage);
        QFETCH(QString, texte);
        QFETCH(QString, titre);
        FJPG::Bilan bilan;
        // The result is built by hand, so each message is tested without encoding any file.
        bilan.resultat.erreur = EcrivainJpeg::Erreur(erreur);
        bilan.resultat.code = 42;
        bilan.pasUneImage = pasUneImage;
        bilan.cheminNatif = d("P12.jpg");
        const FJPG::Message m = FJPG::message(bilan, "abc");
        QCOMPARE(m.texte, texte);
        QCOMPARE(m.titre, titre);
    }
};

TAVELINX_TEST_MAIN(TstEcrivainJpeg)
#include "tst_ecrivain_jpeg.moc"
