// The capture window driven as an author would: a screen print from the
// clipboard framed with the bars and kept, saved as a bitmap view, views
// brought to 1024 x 719 pixels on white or black, JPEG conversions at the
// quality typed, the paint program and the desktop's opener, the settings
// kept at the end; and the bad cases: a quality of 0, 101 or "abc", a view
// that is no picture, a full disk, a name that would leave the folder.
#include "AppelsPieges.h"
#include "ConverteurDimage.h"
#include "DecodageRetenu.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FichiersTest.h"
#include "FilsActifs.h"
#include "ImagesDEssai.h"
#include "LanceurEnregistreur.h"
#include "LimiteTailleFichier.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <memory>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");
const QString vues = QStringLiteral("Tavelinx/21/");

QImage lireImage(const QString& natif)
{
    return QImage(natif);
}
}

class TstCapture : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> principale;
    QPointer<ConverteurDimage> f;
    int rafraichissements = 0;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    LanceurEnregistreur& lanceur() { return LanceurEnregistreur::installe(); }
    template <typename T = QWidget> T* c(const QString& nom) { return controle<T>(f, nom); }
    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }
    void taper(const QString& boite, const QString& texte)
    {
        c<QLineEdit>(boite)->clear();
        QTest::keyClicks(c<QLineEdit>(boite), texte);
    }
    QString texte(const QString& etiquette) { return c<QLabel>(etiquette)->text(); }
    // Loads, resizings and conversions run off the window's thread: the
    // window's answer comes once its work has ended.
    bool finie() { return QTest::qWaitFor([this] { return f.isNull() || !f->occupe(); }, 10000); }
    void barre(const QString& nom, int valeur)
    {
        QScrollBar* b = c<QScrollBar>(nom);
        b->setValue(valeur);
    }

    void ouvrir()
    {
        principale = std::make_unique<QWidget>();
        principale->hide();
        ConverteurDimage::LienPrincipale lien{principale.get(), "C:\\Tavelinx\\21", QIcon(),
                                              [this] { ++rafraichissements; }};
        f = new ConverteurDimage(std::move(lien));
        f->charger();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    // The clipboard's picture loaded, framed to the player's size, kept.
    void garder(const QImage& capture)
    {
        QApplication::clipboard()->setImage(capture);
        clic("Command1");
        clic("Command4");
        clic("GardeImage");
    }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        lanceur().reinitialiser();
        rafraichissements = 0;
        QDir().mkpath(natifC(vues));
    }
    void cleanup()
    {
        delete f;
        principale.reset();
        QApplication::clipboard()->clear();
    }

    // Opening: the folder of the main window's views, the stored framing
    // and quality (a value outside its bar refused), the saving panel hidden.
    void ouverture_data()
    {
        QTest::addColumn<QString>("imax");
        QTest::addColumn<int>("gauche");
        QTest::addColumn<QString>("comp");
        QTest::newRow("rien d'enregistré") << QString() << 0 << "95";
        QTest::newRow("valeurs enregistrées") << "-1500" << -1500 << "80";
        QTest::newRow("hors de la barre") << "300" << -1000 << "80";
    }
    void ouverture()
    {
        QFETCH(QString, imax);
        QFETCH(int, gauche);
        QFETCH(QString, comp);
        auto& r = ReglagesRegistre::courant();
        if (!imax.isEmpty()) {
            r.EcritReglage(app, "pos", "imax", imax);
            r.EcritReglage(app, "Pos", "Comp", comp);
        }
        ecrireOctets(natifC(vues + "0101"), ImagesDEssai::octets(QSize(80, 60), Qt::red, Qt::blue, "BMP"));
        ouvrir();
        QCOMPARE(f->windowTitle(), "Capturation d'impression écran");
        QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(f->windowState() & Qt::WindowMaximized);
        QCOMPARE(c<ListeDossiers>("Dir1")->chemin(), "C:\\Tavelinx\\21");
        QCOMPARE(c<ListeFichiers>("File1")->count(), 1);
        QCOMPARE(c<QScrollBar>("HScroll1")->value(), gauche);
        QCOMPARE(texte("Label3"), QString::number(gauche));
        QCOMPARE(c<QLineEdit>("Text2")->text(), comp);
        QVERIFY(!c<QGroupBox>("Frame1")->isVisible());
        QVERIFY(!c<QPushButton>("Command5")->isEnabled());
        // LargPic defaults to the screen's width: 800 pixels offscreen.
        QCOMPARE(c<QScrollBar>("HScroll2")->value(), 12000);
        QCOMPARE(c<QScrollBar>("VScroll2")->value(), 9500);
        QCOMPARE(texte("Label4"), "Taille: 800 x 633");
        VERIFIER_DIALOGUES();
    }

    // "Capture de l'écran" steps aside and takes what the screen shows:
    // here a desktop of one colour.
    void captureDeLEcran()
    {
        QWidget bureau(nullptr, Qt::FramelessWindowHint);
        QPalette rouge = bureau.palette();
        rouge.setColor(QPalette::Window, Qt::red);
        bureau.setPalette(rouge);
        bureau.setAutoFillBackground(true);
        bureau.setGeometry(QGuiApplication::primaryScreen()->geometry());
        bureau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bureau));
        ouvrir();
        clic("CaptureEcran");
        QVERIFY(!f->isVisible());
        QTRY_VERIFY(f->isVisible());
        const QPixmap prise = c<QLabel>("Image1")->pixmap();
        QCOMPARE(prise.size(), QGuiApplication::primaryScreen()->size());
        QCOMPARE(prise.toImage().pixelColor(400, 400), QColor(Qt::red));
        VERIFIER_DIALOGUES();
    }

    // "Reset" frames the player's view size; "Garde" keeps that part of the
    // capture, from the offsets the bars give.
    void cadrageEtGarde_data()
    {
        QTest::addColumn<int>("gauche");
        QTest::addColumn<int>("haut");
        QTest::addColumn<QPoint>("origine");
        QTest::newRow("coin haut gauche") << 0 << 0 << QPoint(0, 0);
        QTest::newRow("décalée de 100 x 50") << -1500 << -750 << QPoint(100, 50);
    }
    void cadrageEtGarde()
    {
        QFETCH(int, gauche);
        QFETCH(int, haut);
        QFETCH(QPoint, origine);
        ouvrir();
        const QImage capture = ImagesDEssai::reperee(QSize(1280, 1024));
        QApplication::clipboard()->setImage(capture);
        clic("Command1");
        QCOMPARE(c<QLabel>("Image1")->size(), QSize(1280, 1024));
        clic("Command4");
        QCOMPARE(texte("Label4"), "Taille: 1024 x 719");
        QCOMPARE(c<QScrollBar>("VScroll2")->value(), 10790);
        QCOMPARE(c<QScrollBar>("HScroll2")->value(), 15360);
        barre("HScroll1", gauche);
        barre("VScroll1", haut);
        QCOMPARE(texte("Label3"), QString::number(gauche));
        QCOMPARE(texte("Label2"), QString::number(haut));
        QCOMPARE(c<QLabel>("Image1")->pos(), -origine);
        clic("GardeImage");
        QVERIFY(c<QGroupBox>("Frame1")->isVisible());
        const QImage garde = lireImage(ConverteurDimage::fichierTemporaire());
        QCOMPARE(garde.size(), QSize(1024, 719));
        for (const QPoint p : {QPoint(0, 0), QPoint(1023, 718), QPoint(300, 200)})
            QCOMPARE(garde.pixel(p), capture.pixel(p + origine));
        // "OK" hides the panel, nothing else.
        clic("Maske");
        QVERIFY(!c<QGroupBox>("Frame1")->isVisible());
        VERIFIER_DIALOGUES();
    }

    // A box higher than the window above the strip is lifted until its
    // lower edge meets the strip, and stays there when it shrinks.
    void leveeDeLaBoite()
    {
        ouvrir();
        QWidget* boite = c("Picture1");
        const int bande = c("Frame2")->y();
        barre("VScroll2", 12000);
        QCOMPARE(boite->height(), 800);
        QCOMPARE(boite->y() + boite->height(), bande);
        const int leve = boite->y();
        QVERIFY(leve < 0);
        barre("VScroll2", 3000);
        QCOMPARE(boite->y(), leve);
        VERIFIER_DIALOGUES();
    }

    // Saving the frame kept: the names, the new file chosen and previewed,
    // the name box emptied; an empty name beeps; a name that would leave
    // the folder is refused.
    void enregistrement_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("BMP en capitales") << "Vue12.BMP"
                                          << "Vue12.bmp";
        QTest::newRow("sans extension") << "Vue12"
                                        << "Vue12.bmp";
        QTest::newRow("jpg") << "Vue12.jpg"
                             << "Vue12.jpg.bmp";
        QTest::newRow("vide") << ""
                              << "";
        QTest::newRow("remonte") << "..\\Vue12"
                                 << "";
    }
    void enregistrement()
    {
        QFETCH(QString, saisie);
        QFETCH(QString, fichier);
        ouvrir();
        garder(ImagesDEssai::reperee(QSize(1024, 768)));
        taper("Text1", saisie);
        if (saisie.startsWith(".."))
            dialogues().attendreMessage("ne peut pas être un nom de vue");
        clic("Command2");
        QVERIFY(finie());
        if (fichier.isEmpty()) {
            QCOMPARE(dialogues().bips, saisie.isEmpty() ? 1 : 0);
            QCOMPARE(entrees(natifC(vues)), QStringList{});
            QCOMPARE(entrees(natifC("Tavelinx")), QStringList{"21"});
            VERIFIER_DIALOGUES();
            return;
        }
        QCOMPARE(entrees(natifC(vues)), QStringList{fichier});
        QCOMPARE(lireOctets(natifC(vues + fichier)), lireOctets(ConverteurDimage::fichierTemporaire()));
        QCOMPARE(lireImage(natifC(vues + fichier)).size(), QSize(1024, 719));
        QCOMPARE(c<ListeFichiers>("File1")->fichier(), fichier);
        QCOMPARE(texte("Label1"), fichier);
        QCOMPARE(texte("Label7"), "1024 X 719");
        QVERIFY(!c<QLabel>("Image2")->pixmap().isNull());
        QCOMPARE(c<QLineEdit>("Text1")->text(), QString());
        VERIFIER_DIALOGUES();
    }

    // A full disk: the view already there stays whole and the author is told.
    void enregistrementDisquePlein()
    {
        ouvrir();
        garder(ImagesDEssai::reperee(QSize(1024, 768)));
        ecrireOctets(natifC(vues + "Vue12.bmp"), "ancienne vue");
        taper("Text1", "Vue12");
        dialogues().attendreMessage("Le disque est plein : Vue12.bmp n'a pas été écrit");
        {
            LimiteTailleFichier limite(100000);
            clic("Command2");
            QVERIFY(finie());
        }
        QCOMPARE(lireOctets(natifC(vues + "Vue12.bmp")), QByteArray("ancienne vue"));
        QCOMPARE(entrees(natifC(vues)), QStringList{"Vue12.bmp"});
        VERIFIER_DIALOGUES();
    }

    // The window destroyed while a view's save is held before it takes its
    // name: the destruction does not wait for it; let go, the save ends on
    // its own, the view whole at its name, nothing else left in the folder.
    void destructionPendantUnEnregistrement()
    {
        ouvrir();
        garder(ImagesDEssai::reperee(QSize(1024, 768)));
        const QByteArray gardee = lireOctets(ConverteurDimage::fichierTemporaire());
        ecrireOctets(natifC(vues + "Vue12.bmp"), "ancienne vue");
        taper("Text1", "Vue12");
        auto loquet = FilsActifs::Loquet::nouveau();
        AppelsPieges appels;
        appels.renommage = [loquet](const QString&, const QString& vers) {
            if (vers.endsWith(QStringLiteral("Vue12.bmp")))
                loquet->tenir();
            return 0;
        };
        clic("Command2");
        QTRY_COMPARE(loquet->arrives(), 1);
        QCOMPARE(lireOctets(natifC(vues + "Vue12.bmp")), QByteArray("ancienne vue"));
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, [&] { delete f; }));
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QCOMPARE(entrees(natifC(vues)), QStringList{"Vue12.bmp"});
        QCOMPARE(lireOctets(natifC(vues + "Vue12.bmp")), gardee);
    }

    // A view brought to 1024 x 719 pixels over its own file, on the
    // background chosen; the question for names that are not bmp or jpg.
    void redimensionnement_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("noir");
        QTest::addColumn<int>("reponse"); // -1: no question
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("800 x 600 sur blanc") << "Vue1.bmp" << QSize(800, 600) << false << -1 << true;
        QTest::newRow("800 x 600 sur noir") << "Vue1.jpg" << QSize(800, 600) << true << -1 << true;
        QTest::newRow("sans extension, oui")
            << "0101" << QSize(640, 480) << false << int(Dialogues::Reponse::Oui) << true;
        QTest::newRow("sans extension, non")
            << "0101" << QSize(640, 480) << false << int(Dialogues::Reponse::Non) << false;
    }
    void redimensionnement()
    {
        QFETCH(QString, nom);
        QFETCH(QSize, taille);
        QFETCH(bool, noir);
        QFETCH(int, reponse);
        QFETCH(bool, ecrit);
        ecrireOctets(natifC(vues + nom), ImagesDEssai::octets(taille, Qt::red, Qt::red, "PNG"));
        const QByteArray avant = lireOctets(natifC(vues + nom));
        ouvrir();
        // The saving panel shows from the first "Garde".
        garder(ImagesDEssai::reperee(QSize(100, 100)));
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), nom));
        QVERIFY(finie());
        QCOMPARE(texte("Label7"), QString("%1 X %2").arg(taille.width()).arg(taille.height()));
        QVERIFY(c<QPushButton>("Command5")->isEnabled());
        if (noir)
            QTest::mouseClick(c<QRadioButton>("Option1_1"), Qt::LeftButton, {},
                              QPoint(6, c<QRadioButton>("Option1_1")->height() / 2));
        QCOMPARE(c<QRadioButton>("Option1_1")->isChecked(), noir);
        if (reponse >= 0)
            dialogues().attendreMessage("Cette vue n'est peut être pas BitMap", Dialogues::Reponse(reponse));
        clic("Command5");
        QVERIFY(finie());
        if (!ecrit) {
            QCOMPARE(lireOctets(natifC(vues + nom)), avant);
            VERIFIER_DIALOGUES();
            return;
        }
        const QByteArray octets = lireOctets(natifC(vues + nom));
        QVERIFY(octets.startsWith("BM"));
        const QImage r = QImage::fromData(octets);
        QCOMPARE(r.size(), QSize(1024, 719));
        const QColor fond = noir ? Qt::black : Qt::white;
        const int marge = (1024 - taille.width()) / 2;
        QCOMPARE(r.pixelColor(marge - 1, 10), fond);
        QCOMPARE(r.pixelColor(marge, 10), QColor(Qt::red));
        QCOMPARE(r.pixelColor(marge + taille.width() - 1, 10), QColor(Qt::red));
        QCOMPARE(r.pixelColor(marge + taille.width(), 10), fond);
        QCOMPARE(r.pixelColor(512, taille.height() - 1), QColor(Qt::red));
        QCOMPARE(r.pixelColor(512, taille.height()), fond);
        QCOMPARE(texte("Label7"), "1024 X 719");
        QVERIFY(!c<QPushButton>("Command5")->isEnabled());
        VERIFIER_DIALOGUES();
    }

    // A file that is no picture is never written over, nor converted; a
    // full disk leaves the view as it was.
    void vuesQuiResistent()
    {
        ecrireOctets(natifC(vues + "Vue1.bmp"), ImagesDEssai::octets(QSize(200, 100), Qt::red, Qt::red, "BMP"));
        ecrireOctets(natifC(vues + "Vue2.bmp"), "Pas une image du tout");
        const QByteArray vue1 = lireOctets(natifC(vues + "Vue1.bmp"));
        ouvrir();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "Vue1.bmp"));
        QVERIFY(finie());
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "Vue2.bmp"));
        QVERIFY(finie());
        QCOMPARE(texte("Label7"), "Ce fichier n'est pas une image.");
        QVERIFY(c<QLabel>("Image2")->pixmap().isNull());
        QVERIFY(!c<QPushButton>("Command5")->isEnabled());
        dialogues().attendreMessage("Cette vue n'est pas une image lisible");
        clic("Command7");
        QVERIFY(finie());
        QCOMPARE(lireOctets(natifC(vues + "Vue2.bmp")), QByteArray("Pas une image du tout"));
        QCOMPARE(entrees(natifC(vues)), (QStringList{"Vue1.bmp", "Vue2.bmp"}));

        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "Vue1.bmp"));

        QVERIFY(finie());
        dialogues().attendreMessage("Le disque est plein : Vue1.bmp n'a pas été écrit");
        {
            LimiteTailleFichier limite(100000);
            clic("Command5");
            QVERIFY(finie());
        }
        QCOMPARE(lireOctets(natifC(vues + "Vue1.bmp")), vue1);
        QCOMPARE(entrees(natifC(vues)), (QStringList{"Vue1.bmp", "Vue2.bmp"}));
        VERIFIER_DIALOGUES();
    }

    // The file chosen is decoded off the window's thread, a newer choice
    // dropping an older one; a view refused unread (listed, then replaced by
    // a named pipe, a link to /dev/zero or a file far too big) is named in
    // the empty picture, and nothing can be written over it.
    void vueHorsDeLaFenetre_data() { lignesVuesRefusees("Vue2.bmp"); }
    void vueHorsDeLaFenetre()
    {
        QFETCH(int, genre);
        QFETCH(QString, refus);
        ecrireOctets(natifC(vues + "Vue1.bmp"), ImagesDEssai::octets(QSize(200, 100), Qt::red, Qt::red, "BMP"));
        ecrireOctets(natifC(vues + "Vue2.bmp"), lireOctets(natifC(vues + "Vue1.bmp")));
        ouvrir();
        QVERIFY(FichiersHostiles::fabriquer(FichiersHostiles::Genre(genre), natifC(vues + "Vue2.bmp"),
                                            ChargeurImage::octetsMax() + 1, lireOctets(natifC(vues + "Vue1.bmp"))));
        FichiersHostiles::Debloqueur garde(natifC(vues + "Vue2.bmp"), std::chrono::seconds(20));
        verifierVueHorsDeLaFenetre(
            f, c<QLabel>("Image2"), [this](const QString& nom) { cliquerElement(c<ListeFichiers>("File1"), nom); },
            "Vue2.bmp", "Vue1.bmp", refus);
        QVERIFY2(!garde.arreter(), "la fenêtre attendait un écrivain sur le tube");
        QVERIFY(finie());
        QCOMPARE(texte("Label1"), "Vue2.bmp");
        QCOMPARE(texte("Label7"), "Ce fichier n'est pas une image.");
        QVERIFY(!c<QPushButton>("Command5")->isEnabled());
        // Its conversion is refused with the same words, nothing written.
        dialogues().attendreMessage(refus + " Aucun fichier JPG n'a été écrit.");
        clic("Command7");
        QVERIFY(finie());
        QVERIFY(!QFileInfo::exists(natifC(vues + "Vue2.jpg")));
        VERIFIER_DIALOGUES();
    }

    // "Convertir en JPG" at the quality typed and the sampling chosen: the
    // JPEG beside the view, listed; bad qualities refused with a message.
    void conversion_data()
    {
        QTest::addColumn<QString>("qualite");
        QTest::addColumn<int>("echantillonnage");
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("95 en 4:1:1") << "95" << 0 << true;
        QTest::newRow("50 en 4:4:4") << "50" << 2 << true;
        QTest::newRow("zéro") << "0" << 0 << false;
        QTest::newRow("101") << "101" << 0 << false;
        QTest::newRow("abc") << "abc" << 0 << false;
    }
    void conversion()
    {
        QFETCH(QString, qualite);
        QFETCH(int, echantillonnage);
        QFETCH(bool, ecrit);
        ecrireOctets(natifC(vues + "P12"), ImagesDEssai::octets(QSize(120, 90), Qt::red, Qt::blue, "PNG"));
        ouvrir();
        taper("Text2", qualite);
        c<QComboBox>("Echantillonnage")->setCurrentIndex(echantillonnage);
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "P12"));
        QVERIFY(finie());
        if (!ecrit)
            dialogues().attendreMessage(QString("La compression « %1 » n'est pas valable").arg(qualite));
        clic("Command7");
        QVERIFY(finie());
        if (!ecrit) {
            QCOMPARE(entrees(natifC(vues)), QStringList{"P12"});
            VERIFIER_DIALOGUES();
            return;
        }
        QCOMPARE(entrees(natifC(vues)), (QStringList{"P12", "P12.jpg"}));
        QCOMPARE(c<ListeFichiers>("File1")->count(), 2);
        const QByteArray jpeg = lireOctets(natifC(vues + "P12.jpg"));
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        const QImage r = QImage::fromData(jpeg);
        QCOMPARE(r.size(), QSize(120, 90));
        QVERIFY(ImagesDEssai::proche(r.pixelColor(10, 45), Qt::red));
        VERIFIER_DIALOGUES();
    }

    // A long conversion runs off the window's thread: the window answers
    // meanwhile under the hourglass and refuses a second work with a beep; a
    // close meanwhile waits until the JPEG is whole, and nothing half-written
    // is left beside the view.
    void conversionLongue_data()
    {
        QTest::addColumn<bool>("fermer");
        QTest::newRow("la fenêtre reste") << false;
        QTest::newRow("fermée pendant la conversion") << true;
    }
    void conversionLongue()
    {
        QFETCH(bool, fermer);
        const QSize grande(4000, 3000);
        ecrireOctets(natifC(vues + "Grande.png"), ImagesDEssai::octets(grande, Qt::red, Qt::blue, "PNG"));
        ouvrir();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "Grande.png"));
        QVERIFY(finie());
        QCOMPARE(texte("Label7"), "4000 X 3000");
        clic("Command7");
        QVERIFY(f->occupe());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        if (fermer) {
            clic("Command3");
            QTRY_VERIFY_WITH_TIMEOUT(f.isNull(), 30000);
            QCOMPARE(rafraichissements, 1);
        } else {
            const QString taille = texte("Label4");
            clic("Command4");
            QCOMPARE(c<QScrollBar>("HScroll2")->value(), 15360);
            QVERIFY(texte("Label4") != taille);
            f->repaint();
            clic("Command7");
            QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "Grande.png"));
            QVERIFY(f->occupe());
            QCOMPARE(dialogues().bips, 2);
            QVERIFY(finie());
            QCOMPARE(c<ListeFichiers>("File1")->count(), 2);
        }
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(entrees(natifC(vues)), (QStringList{"Grande.jpg", "Grande.png"}));
        const QImage r = QImage::fromData(lireOctets(natifC(vues + "Grande.jpg")));
        QCOMPARE(r.size(), grande);
        VERIFIER_DIALOGUES();
    }

    // The paint program and the desktop's opener get the file's native
    // path, never a command line.
    void ouvertures()
    {
        ecrireOctets(natifC(vues + "Vue 1.bmp"), ImagesDEssai::octets(QSize(20, 20), Qt::red, Qt::red, "BMP"));
        ouvrir();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "Vue 1.bmp"));
        QVERIFY(finie());
        clic("LancePaint");
        QCOMPARE(lanceur().demarrages.size(), 1);
        QCOMPARE(lanceur().demarrages[0].arguments, QStringList{natifC(vues + "Vue 1.bmp")});
        clic("Command6");
        QCOMPARE(lanceur().documents, QStringList{natifC(vues + "Vue 1.bmp")});
        lanceur().reussite = false;
        dialogues().attendreMessage("n'a pas pu être lancé");
        clic("LancePaint");
        VERIFIER_DIALOGUES();
    }

    // "Retour" keeps the framing and the quality, deletes the temporary
    // file, shows the main window and has it re-read its views.
    void retour()
    {
        ouvrir();
        garder(ImagesDEssai::reperee(QSize(1024, 768)));
        QVERIFY(QFile::exists(ConverteurDimage::fichierTemporaire()));
        barre("HScroll1", -500);
        barre("VScroll1", -250);
        taper("Text2", "80");
        clic("Command3");
        QTRY_VERIFY(f.isNull());
        auto& r = ReglagesRegistre::courant();
        QCOMPARE(r.LitReglage(app, "Pos", "Comp"), "80");
        QCOMPARE(r.LitReglage(app, "Pos", "Imax"), "-500");
        QCOMPARE(r.LitReglage(app, "Pos", "Imay"), "-250");
        QCOMPARE(r.LitReglage(app, "Pos", "HautPic"), "10790");
        QCOMPARE(r.LitReglage(app, "Pos", "LargPic"), "15360");
        QVERIFY(!QFile::exists(ConverteurDimage::fichierTemporaire()));
        QVERIFY(principale->isVisible());
        QCOMPARE(rafraichissements, 1);
        VERIFIER_DIALOGUES();
    }

    // The main window's button, enabled once a course is open: hides it,
    // opens the window on the course's views folder; a view saved there
    // shows in the main window's list on return.
    void boutonDeLaFenetrePrincipale()
    {
        const AffichageConcepteur affichage;
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "TextVisible", "Non");
        ecrireOctets(natifC(vues + "0101"), ImagesDEssai::octets(QSize(80, 60), Qt::red, Qt::blue, "BMP"));
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\n0101\r\n");
        {
            Organisate o;
            QVERIFY(o.demarrer("C:\\Tavelinx\\21 Moteur.SQD"));
            QVERIFY(QTest::qWaitForWindowExposed(&o));
            auto* bouton = o.findChild<QPushButton*>("BCapture");
            QVERIFY(bouton->isEnabled());
            QTest::mouseClick(bouton, Qt::LeftButton);
            f = fenetreOuverte<ConverteurDimage>();
            QVERIFY(f);
            QVERIFY(!o.isVisible());
            QCOMPARE(c<ListeDossiers>("Dir1")->chemin(), "C:\\Tavelinx\\21");
            garder(ImagesDEssai::reperee(QSize(1024, 768)));
            taper("Text1", "0102");
            clic("Command2");
            QVERIFY(finie());
            QVERIFY(QFile::exists(natifC(vues + "0102.bmp")));
            clic("Command3");
            QTRY_VERIFY(f.isNull());
            QVERIFY(o.isVisible());
            QVERIFY(!o.findChild<ListeFichiers*>("File2")->findItems("0102.bmp", Qt::MatchExactly).isEmpty());
        }
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstCapture)
#include "tst_capture.moc"
