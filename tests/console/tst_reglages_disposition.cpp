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

    // The room the window really gets (its background, pixels), a
    // maximised window's as a window left at its place, the design's, a
    // trainer's resize: the steps bar across the top, the text under it
    // down to the panels along the foot, Frame1 at the left, the next
    // view's frames at the right, the clock between them or above Frame1;
    // every panel inside the background, none over another.
    void disposition_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("marge");
        QTest::addColumn<bool>("rangee"); // the clock in the row along the foot
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("reduite"); // Frame3 smaller than designed
        QTest::newRow("1024 x 768, agrandie") << 1024 << 700 << 100 << true << 39.75 << false;
        QTest::newRow("1920 x 1080, agrandie") << 1920 << 1010 << 600 << true << 39.75 << false;
        QTest::newRow("800 x 600, agrandie") << 792 << 540 << 100 << false << 39.75 << false;
        QTest::newRow("taille du dessin") << 738 << 520 << 100 << false << 39.75 << false;
        QTest::newRow("place gardée 923 x 683") << 923 << 663 << 100 << true << 39.75 << false;
        QTest::newRow("place gardée 746 x 588") << 746 << 568 << 100 << false << 39.75 << false;
        QTest::newRow("redimensionnée 800 x 560") << 800 << 540 << 100 << false << 39.75 << false;
        QTest::newRow("rangée serrée, police réduite") << 840 << 540 << 100 << true << 33.75 << false;
        QTest::newRow("basse, 1024 x 300") << 1024 << 300 << 100 << true << 39.75 << true;
        QTest::newRow("étroite, 620 x 500") << 620 << 500 << 100 << false << 39.75 << true;
    }
    void disposition()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(int, marge);
        QFETCH(bool, rangee);
        QFETCH(double, points);
        QFETCH(bool, reduite);
        const int W = largeur * 15, H = hauteur * 15;
        const DispositionInstructeur dessin;
        DispositionInstructeur d;
        // The clock's box: the design's, or what 88:88 takes in Liberation Sans.
        d.disposer(W, H, marge, [](double p) { return QSize(int(p * 60), int(p * 28)); });
        d.appliquerMarge(marge);
        const QRect fond(0, 0, W, H);
        QCOMPARE(d.picture1.width(), W - 240);
        QCOMPARE(d.text1.left(), marge + 120);
        QCOMPARE(d.text1.width(), W - 240 - marge);
        QCOMPARE(d.tMarge.width(), marge);
        QCOMPARE(d.tMarge.height(), d.text1.height());
        QCOMPARE(d.text1.top(), dessin.text1.top());
        QVERIFY(d.text1.height() >= DispositionInstructeur::HauteurTexteMin);
        QCOMPARE(d.margeMax(100), W - 240 - 1500);
        // The next view's frame ends where the text ends, on the foot.
        QCOMPARE(d.frame3.left() + d.frame3.width(), d.text1.left() + d.text1.width());
        QCOMPARE(d.frame3.bottom() + 1, H - DispositionInstructeur::EcartPied);
        QCOMPARE(d.frame4.left(), W - d.frame4.width() - 200);
        QCOMPARE(d.frame1.left(), dessin.frame1.left());
        QCOMPARE(d.frame1.size(), dessin.frame1.size());
        if (reduite) {
            QVERIFY(d.frame3.width() < dessin.frame3.width());
            QVERIFY(d.frame3.width() >= int(dessin.frame3.width() * DispositionInstructeur::EchelleMin));
            // Its shape kept.
            QVERIFY(std::abs(d.frame3.width() * dessin.frame3.height() - d.frame3.height() * dessin.frame3.width())
                    <= dessin.frame3.width() + dessin.frame3.height());
        } else {
            QCOMPARE(d.frame3.size(), dessin.frame3.size());
            QCOMPARE(d.image3, dessin.image3);
            QCOMPARE(d.text4, dessin.text4);
            QCOMPARE(d.command4, dessin.command4);
        }
        QCOMPARE(d.policeLabel3, points);
        QCOMPARE(d.label3.size(), QSize(int(points * 60), int(points * 28)).expandedTo(dessin.label3.size()));
        if (rangee) {
            QCOMPARE(d.label3.bottom(), d.frame1.bottom());
            QVERIFY(d.label3.left() >= d.frame1.right() + DispositionInstructeur::EcartHorloge);
        } else {
            QVERIFY(d.label3.bottom() < d.frame1.top());
        }
        QCOMPARE(d.frame2.top() + d.frame2.height(), d.label3.top());
        const QList<std::pair<const char*, QRect>> panneaux{{"Text1", d.text1},   {"Label3", d.label3},
                                                            {"Frame1", d.frame1}, {"Frame3", d.frame3},
                                                            {"Picture1", d.picture1}, {"TMarge", d.tMarge}};
        for (const auto& [nom, r] : panneaux)
            QVERIFY2(fond.contains(r), nom);
        QVERIFY(fond.contains(d.frame4));
        QVERIFY(fond.contains(d.frame2));
        for (qsizetype i = 0; i < panneaux.size(); ++i)
            for (qsizetype j = i + 1; j < panneaux.size(); ++j)
                QVERIFY2(!panneaux[i].second.intersects(panneaux[j].second),
                         qPrintable(QStringLiteral("%1 sur %2").arg(panneaux[i].first, panneaux[j].first)));
        // Frame4 takes Frame3's place: clear of the others too.
        for (const QRect& r : {d.text1, d.label3, d.frame1})
            QVERIFY(!d.frame4.intersects(r));
        // What Frame3 holds stays inside it, "Envoyer" left of the next entry's box.
        const QRect dedans(QPoint(0, 0), d.frame3.size());
        for (const QRect& r : {d.image3, d.text4, d.command4, d.text2, d.labFin, d.iweb})
            QVERIFY(dedans.contains(r));
        QVERIFY(d.command4.right() < d.text2.left());
        QCOMPARE(d.text2.size(), dessin.text2.size());
        QCOMPARE(d.command4.height(), dessin.command4.height());
        // No smaller background than the one asked for is needed.
        QVERIFY(d.minimum.width() <= W);
        QVERIFY(d.minimum.height() <= H);
    }

    // At the least room the layout asks for, every panel is still whole
    // and apart; the next-view frame at its least size.
    void dispositionMinimale()
    {
        DispositionInstructeur d;
        d.disposer(30000, 20000, 100);
        const QSize minimum = d.minimum;
        d = DispositionInstructeur();
        d.disposer(minimum.width(), minimum.height(), 100);
        d.appliquerMarge(100);
        QCOMPARE(d.minimum, minimum);
        QCOMPARE(d.frame3.width(), int(DispositionInstructeur().frame3.width() * DispositionInstructeur::EchelleMin));
        QCOMPARE(d.text1.height(), DispositionInstructeur::HauteurTexteMin);
        const QRect fond(QPoint(0, 0), minimum);
        for (const QRect& r : {d.text1, d.label3, d.frame1, d.frame3, d.frame4})
            QVERIFY(fond.contains(r));
        QVERIFY(!d.frame1.intersects(d.frame3));
        QVERIFY(!d.label3.intersects(d.frame3));
        QVERIFY(!d.label3.intersects(d.frame1));
        QVERIFY(!d.text1.intersects(d.label3));
    }

    // The clock's box takes what the time needs in the clock's font (never
    // less than its design size), centred in the row along the foot, or in
    // the smaller font, or above Frame1; the diagnostics panel stays above
    // it.
    void horlogeALaTailleDeSaPolice_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QSize>("besoin"); // at 39.75 points; 6 points less take 5/6 of it
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("gauche");
        QTest::addColumn<int>("bas");
        QTest::newRow("plus petite que le dessin") << 1024 * 15 << QSize(1500, 700) << QSize(2055, 990)
                                                   << 1024 * 15 / 2 - 2055 / 2 << 9000 - 60;
        QTest::newRow("plus large") << 1024 * 15 << QSize(2520, 1080) << QSize(2520, 1080)
                                    << 1024 * 15 / 2 - 2520 / 2 << 9000 - 60;
        QTest::newRow("à côté du cadre, police réduite")
            << 845 * 15 << QSize(2520, 1200) << QSize(2140, 1019) << 195 + 5040 + 200 << 9000 - 60;
        QTest::newRow("au-dessus du cadre") << 800 * 15 << QSize(2520, 1200) << QSize(2520, 1200)
                                            << 800 * 15 - 120 - 4650 - 60 - 2520 << 9000 - 60 - 1110 - 60;
    }
    void horlogeALaTailleDeSaPolice()
    {
        QFETCH(int, largeur);
        QFETCH(QSize, besoin);
        QFETCH(QSize, taille);
        QFETCH(int, gauche);
        QFETCH(int, bas);
        DispositionInstructeur d;
        QList<double> demandees;
        d.disposer(largeur, 9000, 100, [&](double points) {
            demandees << points;
            return besoin * (points / 39.75);
        });
        QCOMPARE(d.label3.size(), taille);
        QCOMPARE(d.label3.left(), gauche);
        QCOMPARE(d.label3.top() + d.label3.height(), bas);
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

    // A window too small for the text: sizes stop at nothing, the margin
    // keeps its minimum.
    void ecranMinuscule()
    {
        DispositionInstructeur d;
        d.disposer(1500, 1200, 100);
        QCOMPARE(d.text1.height(), 0);
        QCOMPARE(d.margeMax(100), 100);
        d.disposer(1'000'000, 1'000'000, 100);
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
        d.disposer(15360, 11520, 100);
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
