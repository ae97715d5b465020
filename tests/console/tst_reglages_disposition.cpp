// What the console computes without its window: the layout for a screen,
// the margin's bounds, the views root, how stored numbers and options are
// read, and the users built from a folder's text databases.
#include "DispositionInstructeur.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "ReglagesInstructeur.h"
#include "ReglagesRegistre.h"
#include "UtilisateursConsole.h"

#include <QApplication>

class TstReglagesDisposition : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void disposition_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("marge");
        QTest::addColumn<bool>("horlogeDecalee");
        QTest::newRow("1024 x 768") << 1024 << 768 << 100 << false;
        QTest::newRow("1920 x 1080") << 1920 << 1080 << 600 << false;
        QTest::newRow("800 x 600") << 800 << 600 << 100 << true;
    }
    void disposition()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(int, marge);
        QFETCH(bool, horlogeDecalee);
        const int W = largeur * 15, H = hauteur * 15;
        DispositionInstructeur d;
        d.disposer(W, H - 600, H, marge);
        QCOMPARE(d.picture1.width(), W - 240);
        if (horlogeDecalee) {
            QCOMPARE(d.label3.left(), 195 + 5040 + 200);
            QCOMPARE(d.policeLabel3, 33.75);
        } else {
            QCOMPARE(d.label3.left(), W / 2 - 2055 / 2);
            QCOMPARE(d.policeLabel3, 39.75);
        }
        QCOMPARE(d.label3.top(), H - 600 - 990 - 700);
        QCOMPARE(d.frame4.left(), W - 2055 - 200);
        QCOMPARE(d.frame1.top(), d.frame4.top());
        QCOMPARE(d.frame2.left(), d.label3.left());
        QCOMPARE(d.frame2.top() + d.frame2.height(), d.label3.top());
        QCOMPARE(d.text1.width(), W - 240 - marge);
        QCOMPARE(d.text1.height(), H - 1110 - 390 - 1000);
        QCOMPARE(d.tMarge.width(), marge);
        QCOMPARE(d.tMarge.height(), d.text1.height());
        QCOMPARE(d.frame3.top(), H - 600 - 3165 - 700);
        // The next view's frame ends where the text ends once placed.
        d.appliquerMarge(marge, H);
        QCOMPARE(d.text1.left(), marge + 120);
        QCOMPARE(d.frame3.left() + d.frame3.width(), d.text1.left() + d.text1.width());
        QCOMPARE(d.margeMax(100), W - 240 - 1500);
    }

    // The clock's box takes what the time needs in the clock's font (never
    // less than its design size), centred, or beside Frame1 in the smaller
    // font; the diagnostics panel stays above it.
    void horlogeALaTailleDeSaPolice_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QSize>("besoin"); // at 39.75 points; 6 points less take 5/6 of it
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("gauche");
        QTest::newRow("plus petite que le dessin") << 1024 * 15 << QSize(1500, 700) << QSize(2055, 990)
                                                   << 1024 * 15 / 2 - 2055 / 2;
        QTest::newRow("plus large") << 1024 * 15 << QSize(2520, 1080) << QSize(2520, 1080)
                                    << 1024 * 15 / 2 - 2520 / 2;
        QTest::newRow("à côté du cadre, police réduite") << 800 * 15 << QSize(2520, 1200) << QSize(2140, 1019)
                                                         << 195 + 5040 + 200;
    }
    void horlogeALaTailleDeSaPolice()
    {
        QFETCH(int, largeur);
        QFETCH(QSize, besoin);
        QFETCH(QSize, taille);
        QFETCH(int, gauche);
        DispositionInstructeur d;
        QList<double> demandees;
        d.disposer(largeur, 9000, 9600, 100, [&](double points) {
            demandees << points;
            return besoin * (points / 39.75);
        });
        QCOMPARE(d.label3.size(), taille);
        QCOMPARE(d.label3.left(), gauche);
        QCOMPARE(d.label3.top() + d.label3.height(), 9000 - 700);
        QCOMPARE(d.frame2.top() + d.frame2.height(), d.label3.top());
        QCOMPARE(demandees.last(), d.policeLabel3);
    }

    // The ATA and page boxes grow to what their text needs; the page box and
    // the marks right of it move along, the row staying left of the font
    // buttons (narrower gaps, then further left, then a narrower "M" box).
    void casesAgrandies_data()
    {
        QTest::addColumn<QSize>("ata");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("gaucheAta");
        QTest::addColumn<int>("gauchePage");
        QTest::addColumn<int>("gaucheImage2");
        QTest::addColumn<int>("largeurM");
        QTest::newRow("assez grandes") << QSize(600, 300) << QSize(600, 300) << 240 << 1080 << 2160 << 615;
        QTest::newRow("un peu plus larges") << QSize(800, 405) << QSize(800, 405) << 240 << 1145 << 2290 << 615;
        QTest::newRow("bien plus larges") << QSize(960, 450) << QSize(1215, 450) << 120 << 1140 << 2415 << 570;
    }
    void casesAgrandies()
    {
        QFETCH(QSize, ata);
        QFETCH(QSize, page);
        QFETCH(int, gaucheAta);
        QFETCH(int, gauchePage);
        QFETCH(int, gaucheImage2);
        QFETCH(int, largeurM);
        DispositionInstructeur d;
        d.agrandirCases(ata, page);
        QCOMPARE(d.atal.size(), QSize(735, 405).expandedTo(ata));
        QCOMPARE(d.labNumPage.size(), QSize(735, 405).expandedTo(page));
        QCOMPARE(d.atal.left(), gaucheAta);
        QCOMPARE(d.label1.left() - d.atal.left(), 120);
        QCOMPARE(d.labNumPage.left(), gauchePage);
        QCOMPARE(d.label2.left(), gauchePage);
        QCOMPARE(d.image2.left(), gaucheImage2);
        QCOMPARE(d.image1.left() - d.image2.left(), 60);
        QCOMPARE(d.lman.left() - d.image2.left(), 60);
        QCOMPARE(d.lman.width(), largeurM);
        QVERIFY(d.lman.left() + d.lman.width() <= DispositionInstructeur::GauchePM);
        QVERIFY(d.image1.left() + d.image1.width() <= DispositionInstructeur::GauchePM);
    }

    // The next entry's boxes: the small one grows up and left from its
    // corner of Frame3, the large one stays centred in Frame4, which widens
    // and heightens around it when it must.
    void boitesSuivantes_data()
    {
        QTest::addColumn<QSize>("petite");
        QTest::addColumn<QSize>("grande");
        QTest::addColumn<QRect>("text2");
        QTest::addColumn<QRect>("text3");
        QTest::addColumn<QSize>("frame4");
        QTest::newRow("assez grandes") << QSize(500, 300) << QSize(1000, 500) << QRect(3855, 2610, 720, 490)
                                       << QRect(240, 270, 1575, 675) << QSize(2055, 1095);
        QTest::newRow("plus grandes") << QSize(1200, 520) << QSize(2000, 800) << QRect(3375, 2580, 1200, 520)
                                      << QRect(240, 270, 2000, 800) << QSize(2480, 1220);
    }
    void boitesSuivantes()
    {
        QFETCH(QSize, petite);
        QFETCH(QSize, grande);
        QFETCH(QRect, text2);
        QFETCH(QRect, text3);
        QFETCH(QSize, frame4);
        DispositionInstructeur d;
        d.agrandirBoitesSuivantes(petite, grande);
        QCOMPARE(d.text2, text2);
        QCOMPARE(d.text3, text3);
        QCOMPARE(d.frame4.size(), frame4);
    }

    // A screen too small for the text: sizes stop at nothing, the margin
    // keeps its minimum.
    void ecranMinuscule()
    {
        DispositionInstructeur d;
        d.disposer(1500, 1200, 1200, 100);
        QCOMPARE(d.text1.height(), 0);
        QCOMPARE(d.margeMax(100), 100);
        d.disposer(1'000'000, 1'000'000, 1'000'000, 100);
        QCOMPARE(d.margeMax(100), 32767);
    }

    // The text panel right of the margin strip while it holds a text, off
    // the window when it is empty; its size never changes.
    void placementDuTexte_data()
    {
        QTest::addColumn<bool>("aDuTexte");
        QTest::addColumn<int>("marge");
        QTest::addColumn<int>("gauche");
        QTest::newRow("texte, marge minimale") << true << 100 << 220;
        QTest::newRow("texte, marge large") << true << 2500 << 2620;
        QTest::newRow("vide") << false << 100 << DispositionInstructeur::GaucheHorsVue;
        QTest::newRow("vide, marge large") << false << 2500 << DispositionInstructeur::GaucheHorsVue;
    }
    void placementDuTexte()
    {
        QFETCH(bool, aDuTexte);
        QFETCH(int, marge);
        QFETCH(int, gauche);
        DispositionInstructeur d;
        d.disposer(15360, 11520, 11520, 100);
        const QSize taille = d.text1.size();
        const int haut = d.text1.top();
        d.placerTexte(aDuTexte, marge);
        QCOMPARE(d.text1.left(), gauche);
        QCOMPARE(d.text1.size(), taille);
        QCOMPARE(d.text1.top(), haut);
        // Back with a text after an empty view: at the margin again.
        d.placerTexte(true, marge);
        QCOMPARE(d.text1.left(), marge + 120);
    }

    void racineProduit_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("racine");
        QTest::newRow("livré") << "C:\\Tavelinx\\Vuzaz\\Programmes" << "C:\\Tavelinx\\";
        QTest::newRow("casse") << "D:\\Cours\\TAVELINX\\Vuzaz\\Programmes" << "D:\\Cours\\TAVELINX\\";
        QTest::newRow("barre finale") << "C:\\Tavelinx\\Vuzaz\\Programmes\\" << "C:\\Tavelinx\\";
        QTest::newRow("sans le nom") << "E:\\Ecole\\Vuzaz\\Programmes" << "E:\\";
    }
    void racineProduit()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, racine);
        QCOMPARE(ReglagesInstructeur::racineProduit(dossier), racine);
    }

    void nombresEtOptions_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("entier"); // -99999: none
        QTest::addColumn<int>("booleen"); // -1: none
        QTest::newRow("entier") << "3" << 3 << 1;
        QTest::newRow("blancs") << " 7 " << 7 << 1;
        QTest::newRow("virgule") << "2,5" << 2 << 1;
        QTest::newRow("point") << "3.5" << 4 << 1;
        QTest::newRow("chiffres puis texte") << "150abc" << 150 << -1;
        QTest::newRow("texte") << "abc" << -99999 << -1;
        QTest::newRow("vide") << "" << -99999 << -1;
        QTest::newRow("zéro") << "0" << 0 << 0;
        QTest::newRow("négatif") << "-5" << -5 << 1;
        QTest::newRow("trop grand") << "40000" << -99999 << 1;
        QTest::newRow("True") << "True" << -99999 << 1;
        QTest::newRow("false") << "false" << -99999 << 0;
        QTest::newRow("Faux") << "Faux" << -99999 << 0;
    }
    void nombresEtOptions()
    {
        QFETCH(QString, texte);
        QFETCH(int, entier);
        QFETCH(int, booleen);
        QCOMPARE(ReglagesInstructeur::entier(texte).value_or(-99999), entier);
        const auto b = ReglagesInstructeur::booleen(texte);
        QCOMPARE(b ? int(*b) : -1, booleen);
    }

    void utilisateursCourants()
    {
        QCOMPARE(ReglagesInstructeur::lireUtilisateur(), 0);
        QCOMPARE(ReglagesInstructeur::lireMarge(0), 100);
        ReglagesRegistre& r = ReglagesRegistre::courant();
        r.EcritReglage("Instructeur", "Utilisateurs", "Utilisateur", "2,6");
        r.EcritReglage("Instructeur", "Utilisateurs", "marge3", "40");
        r.EcritReglage("Instructeur", "Utilisateurs", "BDLOC3", "C:\\Local\\TextABC.mdb");
        r.EcritReglage("Instructeur", "Utilisateurs", "bdres3", "E:\\Commun\\TextABC.mdb");
        QCOMPARE(ReglagesInstructeur::lireUtilisateur(), 3);
        QCOMPARE(ReglagesInstructeur::lireMarge(3), 100);
        QCOMPARE(ReglagesInstructeur::lireBase(3), "C:\\Local\\TextABC.mdb");
        r.EcritReglage("Instructeur", "Utilisateurs", "PosBD3", "RES");
        QCOMPARE(ReglagesInstructeur::lireBase(3), "C:\\Local\\TextABC.mdb");
        r.EcritReglage("Instructeur", "Utilisateurs", "posbd3", "res");
        QCOMPARE(ReglagesInstructeur::lireBase(3), "E:\\Commun\\TextABC.mdb");
    }

    // One user per database, in the list's order and without bound; the
    // other keys of each user stay.
    void utilisateursDepuisUnDossier()
    {
        ReglagesRegistre& r = ReglagesRegistre::courant();
        for (int n = 1; n <= 10; ++n) {
            UtilisateursConsole::ecrit("Nom", n, "ancien");
            UtilisateursConsole::ecrit("BDres", n, "E:\\x.mdb");
        }
        UtilisateursConsole::ecrit("PosBD", 2, "res");
        UtilisateursConsole::ecrit("Marge", 2, "300");
        UtilisateursConsole::ecrit("BD", 2, "E:\\x.mdb");
        QStringList fichiers;
        for (int i = 0; i < 12; ++i)
            fichiers << QStringLiteral("Text%1.mdb").arg(QString(3, QChar(u'A' + i)));
        QCOMPARE(UtilisateursConsole::configurer("C:\\Prog", fichiers), 12);
        QCOMPARE(UtilisateursConsole::lit("Nom", 1), "AAA");
        QCOMPARE(UtilisateursConsole::lit("BDloc", 12), "C:\\Prog\\TextLLL.mdb");
        QCOMPARE(UtilisateursConsole::lit("BDres", 2), QString());
        QCOMPARE(UtilisateursConsole::lit("PosBD", 2), "res");
        QCOMPARE(UtilisateursConsole::lit("Marge", 2), "300");
        QCOMPARE(UtilisateursConsole::lit("BD", 2), "E:\\x.mdb");

        // None: every name emptied.
        QCOMPARE(UtilisateursConsole::configurer("C:\\Prog", {}), 0);
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(r.LitReglage("Instructeur", "Utilisateurs", QStringLiteral("Nom%1").arg(n), "absent"), QString());
        QCOMPARE(UtilisateursConsole::lit("Nom", 11), "KKK");
    }
};

TAVELINX_TEST_MAIN(TstReglagesDisposition)
#include "tst_reglages_disposition.moc"
