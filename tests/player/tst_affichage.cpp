// The display of an entry: which handler each kind of line reaches (the
// test order and its edge cases), views stretched over the view area on
// white and photos in their own proportions on black, the page label, the
// remote-control file after each display, pictures decoded ahead of time,
// and files that are no pictures or too big ones.
#include "AffichageImage.h"
#include "CoursDEssai.h"
#include "DecodagesComptes.h"
#include "DecodeurVues.h"
#include "VuesAttendues.h"
#include "Ecran.h"
#include "ImagesDEssai.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>

using namespace CoursDEssai;
using namespace ImagesDEssai;

namespace {
// One line of each kind and the edge cases of the test order, in the
// course "21 Moteur.SQD" on C:\Tavelinx\21.
const QStringList lignes{
    "V0101",
    "PA12",
    "pa12",
    "photo.jpg",
    "V1.BMP",
    "notes.txt",
    "C:\\OUTILS\\CALC.EXE",
    "C:\\OUTILS\\CALC.EXE /X",
    "absent.txt",
    "ouvrir suite.SQD",
    "SPCBT1. Lire la page 12",
    "MESSAGE Pause café",
    "FILM D:\\VIDEO\\MOTEUR.BMP",
    "MESSAGE VOIR X.JPG",
    "",
    "A12",
    "P:\\OUTILS\\CALC.EXE /X",
    "notes",
};

// Builds the path of a file in the course's view folder, C:\Tavelinx\21 under the test root,
// through natifC. Every view, photo and document in these tests is written there, which is why the
// document row expects the target C:\Tavelinx\21\notes.txt.
QString vue(const QString& nom)
{
    return natifC("Tavelinx/21/" + nom);
}

// The view area of a 1024 x 768 screen: 15360 x (11520 - 885) twips.
const QRect zoneVue(0, 0, 1024, 709);

// Reads the Window colour of a widget's palette. This is the background, which the display turns
// white for views and black for photos.
QColor fond(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}
// Reads the WindowText colour, which the display sets opposite to the background on the counters
// and lines: black on white, white on black.
QColor texte(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}
}

class TstAffichage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts from a fresh test root with no sound recorded and WEB set to 0. It writes
    // the pictures and files the lines of lignes refer to, then the course itself. absent.txt is
    // not written, so its row shows that a name with a dot but no file is taken as a view.
    void init()
    {
        preparer();
        SonsEnregistres::installe().reinitialiser();
        reglage("Configuration", "WEB", "0");
        // Each picture has two colours. The tests sample the first near the left edge and the
        // second near the right, so checking both sides shows whether the picture was stretched,
        // placed or cut.
        ecrire(vue("V0101"), QSize(400, 300), Qt::red, Qt::blue);
        ecrire(vue("PA12"), QSize(400, 300), Qt::green, Qt::yellow);
        ecrire(vue("photo.jpg"), QSize(300, 200), Qt::cyan, Qt::magenta);
        // V1.BMP and A12 get BMP and PNG content. A12 has no extension, and its row still expects
        // a view.
        ecrire(vue("V1.BMP"), QSize(64, 48), Qt::blue, Qt::red, "BMP");
        ecrire(vue("A12"), QSize(320, 240), Qt::yellow, Qt::green, "PNG");
        ecrireOctets(vue("notes.txt"), "Notes du cours\r\n");
        // CALC.EXE only has to exist: its presence makes the bare path a document as written,
        // while the same path with an argument stays a program.
        ecrireOctets(natifC("OUTILS/CALC.EXE"), "MZ");
        ecrireCoursDe(lignes);
    }
    // After each test, VERIFIER_DIALOGUES is run against the dialogues that test scripted.
    void cleanup() { VERIFIER_DIALOGUES(); }

    void genreDeChaqueLigne_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("page"); // the page label after it
        using G = GenreEntree;
        QTest::newRow("vue") << "V0101" << int(G::EntreeVue) << "V0101" << "V0101";
        QTest::newRow("photo") << "PA12" << int(G::EntreePhoto) << "PA12" << "PA12";
        QTest::newRow("photo en minuscules") << "pa12" << int(G::EntreePhoto) << "pa12" << "pa12";
        QTest::newRow("image nommée avec son extension, présente") << "photo.jpg" << int(G::EntreePhoto) << "photo.jpg" << "photo";
        QTest::newRow("vue BMP") << "V1.BMP" << int(G::EntreeVue) << "V1.BMP" << "V1";
        QTest::newRow("document du dossier des vues") << "notes.txt" << int(G::EntreeDocument)
                                                      << "C:\\Tavelinx\\21\\notes.txt" << "Prg";
        QTest::newRow("programme présent : document tel qu'écrit") << "C:\\OUTILS\\CALC.EXE" << int(G::EntreeDocument)
                                                                    << "C:\\OUTILS\\CALC.EXE" << "Prg";
        QTest::newRow("programme avec argument") << "C:\\OUTILS\\CALC.EXE /X" << int(G::EntreeProgramme)
                                                 << "C:\\OUTILS\\CALC.EXE /X" << "Prg";
        QTest::newRow("point sans fichier : vue") << "absent.txt" << int(G::EntreeVue) << "absent.txt" << "absent";
        QTest::newRow("cours suivant en minuscules") << "ouvrir suite.SQD" << int(G::EntreeRenvoi) << "ouvrir suite.SQD" << "Fin";
        QTest::newRow("exercice") << "SPCBT1. Lire la page 12" << int(G::EntreeExercice) << "SPCBT1. Lire la page 12" << "Ex.";
        QTest::newRow("message") << "MESSAGE Pause café" << int(G::EntreeMessage) << "MESSAGE Pause café" << "Msg";
        QTest::newRow("film finissant en BMP") << "FILM D:\\VIDEO\\MOTEUR.BMP" << int(G::EntreeFilm)
                                               << "FILM D:\\VIDEO\\MOTEUR.BMP" << "Film";
        QTest::newRow("message finissant en JPG : vue") << "MESSAGE VOIR X.JPG" << int(G::EntreeVue)
                                                        << "MESSAGE VOIR X.JPG" << "MESSAGE VOIR X";
        QTest::newRow("ligne vide : vue sans nom") << "" << int(G::EntreeVue) << "" << "";
        QTest::newRow("vue PNG") << "A12" << int(G::EntreeVue) << "A12" << "A12";
        QTest::newRow("lecteur P: : programme, pas photo") << "P:\\OUTILS\\CALC.EXE /X" << int(G::EntreeProgramme)
                                                           << "P:\\OUTILS\\CALC.EXE /X" << "Prg";
        QTest::newRow("document sans point : vue") << "notes" << int(G::EntreeVue) << "notes" << "notes";
    }
    // Setting Page to "avant" before the move makes every row prove that the display wrote the
    // label, even the empty line whose expected label is empty.
    void genreDeChaqueLigne()
    {
        QFETCH(QString, entree);
        QFETCH(int, genre);
        QFETCH(QString, cible);
        QFETCH(QString, page);
        const int index = int(lignes.indexOf(entree));
        QVERIFY(index >= 0);
        const auto m = demarrer({coursW});
        attendreImages(m);
        controle<QLabel>(m, "Page")->setText("avant");
        // Exercises and messages show their box; a next course its open
        // dialog, cancelled here: the course stays at that entry.
        if (genre == int(GenreEntree::EntreeExercice) || genre == int(GenreEntree::EntreeMessage))
            DialoguesScriptes::installes().attendreMessage(entree.mid(genre == int(GenreEntree::EntreeExercice) ? 5 : 7));
        if (genre == int(GenreEntree::EntreeRenvoi))
            DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        m->AllerA(index);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), index);
        QCOMPARE(int(m->affichage().genreAffiche()), genre);
        QCOMPARE(m->affichage().cibleAffichee(), cible);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), page);
        // The remote-control file names the entry, whatever its kind.
        const QString suivante = index + 1 < lignes.size() ? lignes[index + 1] : QString();
        QCOMPARE(octetsTelecommande(), telecommande("21", entree, int(lignes.size()), suivante, index));
        // The counters are one-based: entry 0 reads 1, and Label2 shows the 18 lines of the
        // course.
        QCOMPARE(m->findChild<QLabel*>("Label1")->text(), QString::number(index + 1));
        QCOMPARE(m->findChild<QLabel*>("Label2")->text(), QString::number(lignes.size()));
        // Whatever the kind of entry, the main view label stays visible and the second one stays
        // hidden.
        QVERIFY(controle<QLabel>(m, "Vue")->isVisible());
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
    }

    // FondNoir first leaves black behind, so the test sees the view bring everything back to
    // white.
    void vueEtireeSurBlanc()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->affichage().FondNoir(); // as a document would have left it
        m->AllerA(0);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Vue")->geometry(), zoneVue);
        QCOMPARE(controle<QLabel>(m, "Vue")->pixmap().size(), zoneVue.size());
        QVERIFY(controle<QLabel>(m, "Vue")->hasScaledContents());
        // The 400 x 300 view is decoded at the area's own size and stretched over it. Red at x 20
        // and blue at x 1000 of 1024 show it spans the whole width.
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::red));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {1000, 350}), Qt::blue));
        QCOMPARE(fond(m.get()), QColor(Qt::white));
        QCOMPARE(fond(controle<QFrame>(m, "F")), QColor(Qt::white));
        QCOMPARE(texte(controle<QLabel>(m, "Label1")), QColor(Qt::black));
        QCOMPARE(texte(controle<QLabel>(m, "Label2")), QColor(Qt::black));
        QCOMPARE(texte(controle<QFrame>(m, "Line1")), QColor(Qt::black));
        QVERIFY(!controle<QLabel>(m, "Iweb")->isVisible());
        // The film player is hidden and parked at -100000 twips, off screen. Focus goes to Text2,
        // and no override cursor is left behind.
        QVERIFY(controle<LecteurFilm>(m, "Film")->isHidden());
        QCOMPARE(controle<LecteurFilm>(m, "Film")->x(), Twips::versPixels(-100000));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(controle<QLineEdit>(m, "Text2")));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Places are computed in twips and rounded to pixels at 15 twips each. For 4:3 the width is
    // 10520 x 4/3 ≈ 14027 twips and the left edge (15360 - 14027) / 2 ≈ 666 twips, giving 935 and
    // 44 pixels. For the 8:1 panorama, 84160 twips wide from -34400 gives 5611 and -2293. A 4000 x
    // 3000 photo is reduced to the same place as a 400 x 300 one.
    void photoALaHauteurDeLEcran_data()
    {
        QTest::addColumn<QSize>("naturelle");
        QTest::addColumn<QRect>("place");
        // Screen 15360 x 11520 twips; the photo 10520 twips high (701 pixels).
        QTest::newRow("4:3") << QSize(400, 300) << QRect(44, 0, 935, 701);
        QTest::newRow("portrait") << QSize(300, 600) << QRect(337, 0, 351, 701);
        QTest::newRow("panoramique : déborde des deux côtés") << QSize(1600, 200) << QRect(-2293, 0, 5611, 701);
        QTest::newRow("plus grande que l'écran") << QSize(4000, 3000) << QRect(44, 0, 935, 701);
    }
    // P0001 sits between two views, so one test sees both the switch to black and the switch back
    // to white.
    void photoALaHauteurDeLEcran()
    {
        QFETCH(QSize, naturelle);
        QFETCH(QRect, place);
        ecrire(vue("P0001"), naturelle, Qt::green, Qt::yellow);
        ecrireCoursDe({"V0101", "P0001", "V0101"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(1);
        attendreImages(m);
        // The pixmap already has the place's size. Green 2 pixels from the left and yellow 3
        // pixels from the right show that both ends of the photo lie inside the label, not
        // cropped.
        QCOMPARE(controle<QLabel>(m, "Vue")->geometry(), place);
        QCOMPARE(controle<QLabel>(m, "Vue")->pixmap().size(), place.size());
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {2, place.height() / 2}), Qt::green));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {place.width() - 3, place.height() / 2}), Qt::yellow));
        QCOMPARE(fond(m.get()), QColor(Qt::black));
        QCOMPARE(fond(controle<QFrame>(m, "F")), QColor(Qt::black));
        QCOMPARE(texte(controle<QLabel>(m, "Label1")), QColor(Qt::white));
        QCOMPARE(texte(controle<QFrame>(m, "Line1")), QColor(Qt::white));
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "P0001");
        // The next view takes the view area on white again.
        m->AllerA(2);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Vue")->geometry(), zoneVue);
        QCOMPARE(fond(m.get()), QColor(Qt::white));
        QCOMPARE(texte(controle<QLabel>(m, "Label2")), QColor(Qt::black));
    }

    // With AfPhoto off, the photo PA12 is skipped. The page label and colours keep what the view
    // V0101 set, while the counter and the remote-control file still move to entry 1.
    void photosCoupees()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0101");
        m->etat().AfPhoto = false;
        m->AllerA(1);
        attendreImages(m);
        // Nothing shown; the page, the colours and the counters stay.
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0101");
        QCOMPARE(fond(m.get()), QColor(Qt::white));
        QCOMPARE(texte(controle<QLabel>(m, "Label1")), QColor(Qt::black));
        QCOMPARE(m->findChild<QLabel*>("Label1")->text(), "2");
        QCOMPARE(octetsTelecommande(), telecommande("21", "PA12", int(lignes.size()), "pa12", 1));
        QVERIFY(!QGuiApplication::overrideCursor());
        // A photo left on screen keeps its black when the next photo is off.
        m->etat().AfPhoto = true;
        m->AllerA(1);
        attendreImages(m);
        m->etat().AfPhoto = false;
        // Entry 2 is pa12, a photo by the kind rules. With photos off, the black and the label
        // PA12 of entry 1 remain.
        m->AllerA(2);
        attendreImages(m);
        QCOMPARE(fond(m.get()), QColor(Qt::black));
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "PA12");
    }

    // The rows show that a label loses its extension only when the name has at least five
    // characters and a dot fourth from the end. X.WMF gives X, while .JPG, A.B, ABCD.E and
    // ABC.JPEG stay as written.
    void etiquetteDePage_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("page");
        QTest::newRow("extension de trois lettres") << "PHOTO1.JPG" << "PHOTO1";
        QTest::newRow("trois caractères") << "A.B" << "A.B";
        QTest::newRow("extension d'une lettre") << "ABCD.E" << "ABCD.E";
        QTest::newRow("extension de quatre lettres") << "ABC.JPEG" << "ABC.JPEG";
        QTest::newRow("quatre caractères") << ".JPG" << ".JPG";
        QTest::newRow("cinq caractères") << "X.WMF" << "X";
        QTest::newRow("sans extension") << "V0101" << "V0101";
    }
    void etiquetteDePage()
    {
        QFETCH(QString, entree);
        QFETCH(QString, page);
        QCOMPARE(AffichageImage::etiquettePage(entree), page);
    }

    // The course sits directly in Tavelinx, and its file begins with an empty line before V0101
    // and V0102. The counters read 1 of 2, with V0101 as entry 0. The view finds no picture and
    // stays empty, no wait cursor is left, and the remote-control file is still written with "Sa".
    void dossierDesVuesVide()
    {
        ecrireOctets(natifC("Tavelinx/Sans dossier.SQD"), "\r\nV0101\r\nV0102\r\n");
        const auto m = demarrer({"C:\\Tavelinx\\Sans dossier.SQD"});
        attendreImages(m);
        QCOMPARE(m->findChild<QLabel*>("Label1")->text(), "1");
        QCOMPARE(m->findChild<QLabel*>("Label2")->text(), "2");
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "00");
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(octetsTelecommande(), telecommande("Sa", "V0101", 2, "V0102", 0));
    }

    // Files that are no pictures, or pictures too big to decode whole: the
    // view stays empty or shows the picture reduced, and the rest of the
    // display takes place.
    void mauvaisesImages_data()
    {
        // montree is true only for the 20000 x 20000 JPEGs, which are shown reduced to the label's
        // size. The PNG of the same size, the 65000 x 65000 JPEG, and the empty, truncated and
        // non-picture files all leave the view empty. The 20000 x 1 photo would be 701 pixels high
        // and 20000 x 701 wide, about 14 million pixels, and is refused as well.
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("montree");
        QTest::newRow("pas une image") << "V0102" << QByteArray("Ceci n'est pas une image.\r\n") << false;
        QTest::newRow("fichier vide") << "V0102" << QByteArray() << false;
        // left(20) keeps only the first 20 bytes of a valid 64 x 64 BMP, so the file begins
        // correctly but its pixel data is gone.
        QTest::newRow("BMP tronqué") << "V0102" << octets(QSize(64, 64), Qt::red, Qt::blue, "BMP").left(20) << false;
        QTest::newRow("PNG de 20000 x 20000") << "V0102" << pngDemesure(20000, 20000) << false;
        QTest::newRow("photo PNG de 20000 x 20000") << "P0102" << pngDemesure(20000, 20000) << false;
        QTest::newRow("JPEG de 20000 x 20000") << "V0102" << jpegDemesure(20000, 20000) << true;
        QTest::newRow("photo JPEG de 20000 x 20000") << "P0102" << jpegDemesure(20000, 20000) << true;
        QTest::newRow("JPEG de 65000 x 65000 : refusé sans être lu") << "V0102" << jpegDemesure(65000, 65000) << false;
        QTest::newRow("photo de 20000 x 1 : trop large une fois à la hauteur de l'écran")
            << "P0102" << octets(QSize(20000, 1), Qt::red, Qt::blue, "PNG") << false;
    }
    void mauvaisesImages()
    {
        QFETCH(QString, entree);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, montree);
        ecrireOctets(vue(entree), contenu);
        ecrireCoursDe({"V0101", entree, "V0101"});
        // Starting on the entry before it decodes it ahead, in the background.
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(1);
        attendreImages(m);
        // A picture that is shown fills the label exactly. Shown or not, the page label, the
        // background chosen by the P of the name, the remote-control file and the cursor end up as
        // they would for a good picture.
        QCOMPARE(controle<QLabel>(m, "Vue")->pixmap().isNull(), !montree);
        if (montree)
            QCOMPARE(controle<QLabel>(m, "Vue")->pixmap().size(), controle<QLabel>(m, "Vue")->size());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), entree);
        QCOMPARE(fond(m.get()), entree.startsWith('P') ? QColor(Qt::black) : QColor(Qt::white));
        QCOMPARE(octetsTelecommande(), telecommande("21", entree, 3, "V0101", 1));
        QVERIFY(!QGuiApplication::overrideCursor());
        // The player goes on.
        m->AllerA(2);
        attendreImages(m);
        // Red at x 20 means the following V0101 is displayed normally after the failure.
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::red));
    }

    // Six 800 x 600 views of one colour each let any sample tell which view is on screen. The
    // counting decode function is set only after the first display, so only later decodings are
    // counted, and the move back to entry 0 starts the look-ahead under it.
    void vuesDecodeesDAvance()
    {
        const QList<QColor> couleurs{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
        QStringList noms;
        for (int i = 0; i < couleurs.size(); ++i) {
            noms << QStringLiteral("V%1").arg(i + 1);
            ecrire(vue(noms.last()), QSize(800, 600), couleurs[i], couleurs[i]);
        }
        ecrireCoursDe(noms);
        const DecodagesComptes comptes;
        const auto m = demarrer({coursW});
        attendreImages(m);
        DecodeurVues& d = m->affichage().decodeurVues();
        d.definirDecodage(comptes.fonction());
        m->AllerA(0);
        attendreImages(m);
        // The views a move can reach are decoded in the background while
        // the first is shown: the next, two ahead and the last.
        for (const char* v : {"V2", "V3", "V6"})
            QTRY_COMPARE(comptes.finies(QString::fromLatin1(v)), 1);
        QTRY_COMPARE(comptes.enCours(), 0);
        // From V1, V4 is neither the next, two ahead nor the last, so it is never started.
        QCOMPARE(comptes.commencees("V4"), 0);
        // A move finds its view ready: shown at once, not decoded again.
        m->AllerA(1);
        // imageAttendue is false right after AllerA, without waiting, because the view decoded
        // ahead is shown at once. From V2, two ahead is V4, which is now decoded.
        QVERIFY(!imageAttendue(*m));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), Qt::green));
        QCOMPARE(comptes.commencees("V2"), 1);
        QTRY_COMPARE(comptes.finies("V4"), 1);
        // Back: the previous one was kept.
        m->AllerA(0);
        QVERIFY(!imageAttendue(*m));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), Qt::red));
        QCOMPARE(comptes.commencees("V1"), 1);

        // A view changed on disk since it was decoded is decoded again.
        ecrire(vue("V2"), QSize(640, 480), Qt::white, Qt::black);
        QFile f(vue("V2"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The modification time is pushed five seconds ahead so that it surely differs from the
        // time seen when V2 was first decoded.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        m->AllerA(1);
        attendreImages(m);
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::white));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {1000, 350}), Qt::black));
        // The new white and black picture appears, and V2 has been started twice: the changed file
        // time made the kept picture stale.
        QCOMPARE(comptes.commencees("V2"), 2);

        // Photos are decoded ahead at their own place, and only while they
        // are shown.
        ecrire(vue("P9"), QSize(400, 300), Qt::green, Qt::yellow);
        ecrireCoursDe({"V1", "P9", "V3"});
        const DecodagesComptes comptesPhotos;
        const auto m2 = demarrer({coursW});
        attendreImages(m2);
        m2->affichage().decodeurVues().definirDecodage(comptesPhotos.fonction());
        m2->AllerA(0);
        attendreImages(m2);
        QTRY_COMPARE(comptesPhotos.finies("P9"), 1);
        m2->AllerA(1);
        QVERIFY(!imageAttendue(*m2));
        // The photo was decoded ahead at its 4:3 place, the same rectangle as in the photo test,
        // and is not decoded again when shown.
        QCOMPARE(controle<QLabel>(m2, "Vue")->geometry(), QRect(44, 0, 935, 701));
        QCOMPARE(comptesPhotos.commencees("P9"), 1);
        // Photos are turned off and a fresh counter is installed, so any decoding of P9 from here
        // on would show in sansPhotos.
        m2->etat().AfPhoto = false;
        const DecodagesComptes sansPhotos;
        m2->affichage().decodeurVues().definirDecodage(sansPhotos.fonction());
        m2->AllerA(0);
        attendreImages(m2);
        // The look-ahead asks for its pictures as the move is made, the
        // next one first: the view after the photo is decoded, the photo
        // is not.
        QTRY_COMPARE(sansPhotos.finies("V3"), 1);
        QTRY_COMPARE(sansPhotos.enCours(), 0);
        QCOMPARE(sansPhotos.commencees("P9"), 0);
    }

    // Here a DecodeurVues is driven directly, with no player. Each 40 x 30 picture stretched for a
    // 60000 x 45000 twip screen comes out 4000 x 2941 pixels, because (45000 - 885) / 15 = 2941,
    // the height of the view area. naturelle keeps the file's own size.
    void memoireDesVuesBornee()
    {
        // A screen of 4000 x 3000 pixels: each view kept takes about 46 MB.
        const QSize ecran(60000, 45000);
        DecodeurVues d(QSize(2000, 1500));
        const DecodagesComptes comptes;
        d.definirDecodage(comptes.fonction());
        for (int i = 0; i < 6; ++i) {
            ecrire(vue(QStringLiteral("G%1").arg(i)), QSize(40, 30), Qt::red, Qt::blue);
            const DecodeurVues::Image image =
                VuesAttendues::imageDecodee(d, {"C:\\Tavelinx\\21\\" + QStringLiteral("G%1").arg(i), DecodeurVues::Mise::Etiree, ecran, 96.0});
            QCOMPARE(image.image.size(), QSize(4000, 2941));
            QCOMPARE(image.naturelle, QSize(40, 30));
        }
        // What 7 frames of the screen take holds one such picture: the last.
        QVERIFY(servieAussitot(d, comptes, {"C:\\Tavelinx\\21\\G5", DecodeurVues::Mise::Etiree, ecran, 96.0}));
        for (int i = 0; i < 5; ++i)
            QVERIFY(!servieAussitot(d, comptes, {"C:\\Tavelinx\\21\\" + QStringLiteral("G%1").arg(i), DecodeurVues::Mise::Etiree, ecran, 96.0}));
        // A missing file gives no picture.
        QVERIFY(VuesAttendues::imageDecodee(d, {"C:\\Tavelinx\\21\\ABSENT", DecodeurVues::Mise::Etiree, ecran, 96.0}).image.isNull());
    }
};

TAVELINX_TEST_MAIN(TstAffichage)
#include "tst_affichage.moc"
