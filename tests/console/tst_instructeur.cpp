// The console's window started as a trainer starts it: a first start on an
// empty settings store, the users built from the text databases of the
// program folder, a stored user and its database, settings that cannot be
// read, the second copy, the exits and what they keep.
#include "ConsoleDEssai.h"
#include "BarreEtapes.h"
#include "ControleDonnees.h"
#include "ConnexionBase.h"
#include "ControleReglages.h"
#include "CouleurBGR.h"
#include "FilsActifs.h"
#include "InstanceUnique.h"
#include "PanneauDiagnostic.h"
#include "Programme.h"
#include "VerrouBase.h"
#include "VerrouExclusif.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace ConsoleDEssai;

class TstInstructeur : public QObject {
    Q_OBJECT

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    static QStringList menuUtilisateurs(const Instructeur& f)
    {
        QStringList noms;
        for (int n = 1; n <= 10; ++n)
            if (controles(f).Util[n]->isVisible())
                noms << controles(f).Util[n]->text();
        return noms;
    }

private Q_SLOTS:
    void init() { preparer(); }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // An empty store: the boxes come in the order of a first start, the
    // users are made from the program folder's databases, and the console
    // runs with no current user.
    void premierDemarrage()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(natifProgrammes(QString()));
        base("TextSQD.mdb");
        base("TextABC.mdb");
        base("Textzed.MDB");
        ecrireOctets(natifProgrammes("Autre.mdb"), "rien");

        dialogues().attendreMessage("Il faudra sélectionner un utilisateur");
        dialogues().attendreMessage("Allez séléctionner un utilisateur (En le créant le cas échéant).");
        dialogues().attendreSaisie("Nom du Programmes Vuzaz", QString());
        dialogues().attendreSaisie("Nom du Programmes Vuzaz", std::nullopt);
        dialogues().attendreSaisie("Nom du Programmes Vuzaz", QStringLiteral("Tavelinx"));
        const auto f = demarrer();
        VERIFIER_DIALOGUES();

        const auto& vues = dialogues().vues;
        QCOMPARE(vues[0].titre, "Attention");
        QCOMPARE(vues[0].icone, Dialogues::Icone::Aucune);
        QCOMPARE(vues[1].titre, "Initialisation du programme");
        QCOMPARE(vues[2].titre, "S'il vous plait");
        QCOMPARE(vues[2].defaut, "Tavelinx");

        QCOMPARE(menuUtilisateurs(*f), (QStringList{"ABC", "SQD", "zed"}));
        QCOMPARE(utilisateur("BDloc", 1), programmes + "\\TextABC.mdb");
        QCOMPARE(utilisateur("BDloc", 3), programmes + "\\Textzed.MDB");
        QCOMPARE(utilisateur("BDres", 1), QString());
        QCOMPARE(f->utilisateur(), 0);
        QCOMPARE(f->windowTitle(), "Instructeur");
        QCOMPARE(controles(*f).Frame1->title(), "Vue Actuelle");
        QCOMPARE(f->appNom(), "Tavelinx");
        QCOMPARE(litReglage("Chemin", "AppNom"), "Tavelinx");
        QCOMPARE(f->cheminVue(), "C:\\Tavelinx\\");
        QVERIFY(f->info());
        QCOMPARE(f->panneau()->taillePolice(), 6);
        QCOMPARE(f->marge(), 100);
        QCOMPARE(f->couleurFond(), CouleurBGR::versQColor(4194304));
        QCOMPARE(f->couleurBarre(), CouleurBGR::versQColor(65280));
        QVERIFY(f->isVisible());
        QVERIFY(f->suivi()->minuterie()->isActive());
        QVERIFY(!f->modeManuel()->minuterie()->isActive());
        QVERIFY(!f->suivi()->manuel());
        QVERIFY(!controles(*f).Lman->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());

        // With no user, the "&Fichiers" menu says so and the database
        // commands have nobody to forget.
        dialogues().attendreMessage("Pas d'utilisateur sélectionné");
        Q_EMIT controles(*f).Mfich->aboutToShow();
        controles(*f).MBdCh->trigger();
    }

    void premierDemarrageSansBase()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(natifProgrammes(QString()));
        dialogues().attendreMessage("Il faudra sélectionner un utilisateur");
        dialogues().attendreMessage(UtilisateursConsole::MessagePasDeBase);
        dialogues().attendreMessage("Allez séléctionner un utilisateur");
        dialogues().attendreSaisie("Nom du Programmes Vuzaz", QStringLiteral("Tavelinx"));
        const auto f = demarrer();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[1].titre, UtilisateursConsole::TitrePasDeBase);
        QCOMPARE(dialogues().vues[1].icone, Dialogues::Icone::Information);
        QVERIFY(menuUtilisateurs(*f).isEmpty());
        for (int n = 1; n <= 10; ++n)
            QVERIFY(ReglagesRegistre::courant().LitReglage(app, "Utilisateurs", QStringLiteral("Nom%1").arg(n), "-").isEmpty());
    }

    // The program folder itself missing: the start-up says so and goes on.
    void dossierProgrammeAbsent()
    {
        QDir(natifProgrammes(QString())).removeRecursively();
        dialogues().attendreMessage("Il faudra sélectionner un utilisateur");
        dialogues().attendreMessage("Cela ne fonctionne pas car le chemin C:\\Tavelinx\\Vuzaz\\Programmes n'existe pas!");
        dialogues().attendreMessage("Allez séléctionner un utilisateur");
        const auto f = demarrer();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[1].titre, "Erreur insoluble");
        QVERIFY(f->suivi()->minuterie()->isActive());
    }

    // A stored user starts without a box: its database opens, its name is
    // the caption, the local icon shows.
    void utilisateurStocke()
    {
        base("TextABC.mdb");
        base("TextSQD.mdb");
        utilisateurLocal(1, "ABC", "TextABC.mdb");
        utilisateurLocal(2, "SQD", "TextSQD.mdb");
        reglage("Chemin", "TeleInst", "C:\\Tavelinx\\Vuzaz\\Programmes\\Instructeur.txt");
        const auto f = demarrer();
        QCOMPARE(f->utilisateur(), 2);
        QCOMPARE(f->windowTitle(), "Instructeur (SQD)");
        QCOMPARE(controles(*f).Frame1->title(), "SQD");
        QVERIFY(controles(*f).Util[2]->isChecked());
        QCOMPARE(controles(*f).Data1->nomBase(), programmes + "\\TextSQD.mdb");
        QVERIFY(controles(*f).Data1->ouverte());
        QCOMPARE(utilisateur("BD", 2), programmes + "\\TextSQD.mdb");
        QVERIFY(controles(*f).Image2->isVisible());
        QVERIFY(!controles(*f).Image1->isVisible());
        QCOMPARE(f->suivi()->teleInst(), "C:\\Tavelinx\\Vuzaz\\Programmes\\Instructeur.txt");

        // Another user from the menu: its database, caption and margin.
        UtilisateursConsole::ecrit("Marge", 1, "700");
        controles(*f).Util[1]->trigger();
        QCOMPARE(f->utilisateur(), 1);
        QCOMPARE(litReglage("Utilisateurs", "Utilisateur"), "1");
        QCOMPARE(f->windowTitle(), "Instructeur (ABC)");
        QCOMPARE(controles(*f).Data1->nomBase(), programmes + "\\TextABC.mdb");
        QCOMPARE(f->marge(), 700);
        QCOMPARE(controles(*f).TMarge->width(), Twips::versPixels(700));
        QCOMPARE(f->disposition().text1.width(), f->disposition().picture1.width() - 700);
        // No view followed yet: no text, the panel is put away.
        QCOMPARE(controles(*f).Text1->x(), Twips::versPixels(40000));
    }

    // The clock and the ATA and page boxes hold their widest usual text in
    // the font they show it in, whatever font the desktop gives for Arial
    // and whether the clock shrinks beside "Vue Actuelle"; the boxes and
    // the marks beside them stay apart, left of the font buttons.
    void casesALaTailleDeLeurPolice_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("800 x 600, horloge au-dessus du cadre") << QSize(800, 600);
    }
    void casesALaTailleDeLeurPolice()
    {
        QFETCH(QSize, ecran);
        Ecran::fixer(ecran);
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const auto f = demarrer();
        controles(*f).Label3->setText("88:88");
        controles(*f).AtaL->setText("8888");
        controles(*f).LabNumPage->setText("V0101");
        for (QLabel* l : {controles(*f).Label3, controles(*f).AtaL, controles(*f).LabNumPage}) {
            const QFontMetrics fm(l->font());
            QVERIFY2(l->contentsRect().width() >= fm.horizontalAdvance(l->text()), qPrintable(l->objectName()));
            QVERIFY2(l->contentsRect().height() >= fm.height(), qPrintable(l->objectName()));
        }
        QVERIFY(controles(*f).AtaL->geometry().right() < controles(*f).LabNumPage->geometry().left());
        QVERIFY(controles(*f).Label2->geometry().left() >= controles(*f).LabNumPage->geometry().left());
        for (QLabel* marque : {controles(*f).Image1, controles(*f).Image2, controles(*f).Lman}) {
            QVERIFY2(controles(*f).LabNumPage->geometry().right() < marque->geometry().left(),
                     qPrintable(marque->objectName()));
            QVERIFY2(marque->geometry().right() <= controles(*f).PM[0]->geometry().left(),
                     qPrintable(marque->objectName()));
        }
        // The next entry's boxes show a photo's name whole: painted, its
        // dark pixels stay clear of the box's sides.
        f->suivi()->position().prochaine = "P0101";
        f->remplirBoites();
        for (QLineEdit* boite : {controles(*f).Text2, controles(*f).Text3}) {
            QCOMPARE(boite->text(), "P0101");
            const QImage image = boite->grab().toImage();
            int gauche = image.width(), droite = -1;
            for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
                for (int x = 3; x < image.width() - 3; ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        gauche = std::min(gauche, x);
                        droite = std::max(droite, x);
                    }
            const QString ou = boite->objectName() + QStringLiteral(" %1..%2 / %3").arg(gauche).arg(droite).arg(image.width());
            QVERIFY2(gauche > 4 && droite < image.width() - 5, qPrintable(ou));
            QVERIFY2(droite - gauche >= QFontMetrics(boite->font()).horizontalAdvance("P0101") * 3 / 4, qPrintable(ou));
            QVERIFY(boite->geometry().right() < boite->parentWidget()->width());
        }
        // The clock stays on the window, clear of the frames beside it.
        QVERIFY(controles(*f).Label3->geometry().right() < controles(*f).Fond->width());
        for (QWidget* cadre : {static_cast<QWidget*>(controles(*f).Frame1), static_cast<QWidget*>(controles(*f).Frame3)})
            QVERIFY2(!controles(*f).Label3->geometry().intersects(cadre->geometry()), qPrintable(cadre->objectName()));
    }

    // The text of the followed view comes from the chosen user's database,
    // its font fitted by the step; a stored blank puts the panel away.
    void texteDeLaVue()
    {
        base("TextABC.mdb", "Texte ABC de la vue");
        base("TextSQD.mdb");
        utilisateurLocal(1, "ABC", "TextABC.mdb");
        utilisateurLocal(2, "SQD", "TextSQD.mdb");
        const auto f = demarrer();
        controles(*f).Data1->setSource(SourceEnregistrements::deTexte({"21", "V0101"}));
        controles(*f).Util[1]->trigger();
        QCOMPARE(controles(*f).Text1->toPlainText(), "Texte ABC de la vue");
        QCOMPARE(f->panneau()->derniereLigne(), 0);
        QTextCursor c(controles(*f).Text1->document());
        c.setPosition(3);
        QCOMPARE(c.charFormat().fontPointSize(), 10.0 + 6);
        QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0), "Microsoft Sans Serif");
        QCOMPARE(controles(*f).Text1->x(), Twips::versPixels(220));
        QVERIFY(controles(*f).TMarge->isVisible());

        controles(*f).Data1->setSource(SourceEnregistrements::deTexte({"21", "V0102"}));
        controles(*f).Util[2]->trigger();
        QCOMPARE(controles(*f).Text1->toPlainText(), " ");
        QCOMPARE(controles(*f).Text1->x(), Twips::versPixels(40000));
        QVERIFY(!controles(*f).TMarge->isVisible());
    }

    // The font of a long text is reduced by a fifth of its last line index,
    // in a panel with room for the lines at those sizes; a size the panel
    // refuses leaves it hidden.
    void ajustementDeLaPolice_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("pas");
        QTest::addColumn<double>("taille"); // 0: refused
        QTest::newRow("court") << 3 << 6 << 16.0;
        QTest::newRow("index 20") << 21 << 6 << 16.0;
        QTest::newRow("index 22") << 23 << 6 << 12.0;
        QTest::newRow("index 23") << 24 << 6 << 11.0;
        QTest::newRow("index 30") << 31 << 6 << 10.0;
        QTest::newRow("pas de 1") << 3 << 1 << 11.0;
        QTest::newRow("taille refusée") << 3 << -20 << 0.0;
    }
    void ajustementDeLaPolice()
    {
        QFETCH(int, lignes);
        QFETCH(int, pas);
        QFETCH(double, taille);
        QStringList paragraphes;
        for (int i = 1; i <= lignes; ++i)
            paragraphes << QStringLiteral("L%1").arg(i);
        base("TextSQD.mdb", paragraphes.join("\\par "));
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        reglage("Police", "Taille", QString::number(pas));
        const auto f = demarrer();
        // Room for every line at the sizes the rule gives.
        f->resize(1000, 1400);
        QTRY_COMPARE(f->size(), QSize(1000, 1400));
        controles(*f).Data1->setSource(SourceEnregistrements::deTexte({"21", "V0101"}));
        controles(*f).Util[1]->trigger();
        QCOMPARE(f->panneau()->derniereLigne(), lignes - 1);
        QTextCursor c(controles(*f).Text1->document());
        c.movePosition(QTextCursor::End);
        c.movePosition(QTextCursor::PreviousCharacter);
        if (taille > 0) {
            QCOMPARE(c.charFormat().fontPointSize(), taille);
            QVERIFY(controles(*f).Text1->isVisible());
        } else {
            QVERIFY(!controles(*f).Text1->isVisible());
        }
    }

    // What "&Quitter" keeps and the close box does not.
    void quitterEtFermer_data()
    {
        QTest::addColumn<bool>("parQuitter");
        QTest::newRow("&Quitter") << true;
        QTest::newRow("case de fermeture") << false;
    }
    void quitterEtFermer()
    {
        QFETCH(bool, parQuitter);
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        reglage("Police", "Taille", "6");
        {
            // The run's margin is 400 while none is stored.
            UtilisateursConsole::ecrit("Marge", 1, "400");
            const auto f = demarrer();
            UtilisateursConsole::ecrit("Marge", 1, QString());
            QSignalSpy fin(f.get(), &Instructeur::programmeTermine);
            f->panneau()->setTaillePolice(11);
            controles(*f).Minfo->trigger();
            QVERIFY(!f->info());
            f->move(Twips::versPixels(QPoint(300, 450)));
            QVERIFY(QFile::exists(Instructeur::fichierTMPI()) || ecrireTMPI());
            if (parQuitter)
                controles(*f).Mquitter->trigger();
            else
                f->close();
            QCOMPARE(fin.count(), 1);
            QVERIFY(f->termine());
            QVERIFY(!f->suivi()->minuterie()->isActive());
            QVERIFY(!QFile::exists(Instructeur::fichierTMPI()));
        }
        QCOMPARE(litReglage("Police", "Taille"), parQuitter ? "11" : "6");
        QCOMPARE(litReglage("Chemin", "Info"), parQuitter ? "False" : "");
        QCOMPARE(utilisateur("Marge", 1), parQuitter ? "400" : "");
        QCOMPARE(litReglage("Pos", "left"), parQuitter ? "300" : "");
        QCOMPARE(litReglage("Pos", "top"), parQuitter ? "450" : "");

        // The next start takes what was kept.
        const auto f = demarrer();
        QCOMPARE(f->panneau()->taillePolice(), parQuitter ? 11 : 6);
        QCOMPARE(f->info(), !parQuitter);
        QCOMPARE(controles(*f).Minfo->isChecked(), !parQuitter);
        QCOMPARE(f->marge(), parQuitter ? 400 : 100);
        QCOMPARE(Twips::depuisPixels(f->x()), parQuitter ? 300 : 0);
    }

    // "&Quitter" with no current user keeps the margin under Marge0.
    void quitterSansUtilisateur()
    {
        base("TextSQD.mdb");
        UtilisateursConsole::ecrit("Nom", 1, "SQD");
        UtilisateursConsole::ecrit("BDloc", 1, programmes + "\\TextSQD.mdb");
        UtilisateursConsole::ecrit("BD", 1, programmes + "\\TextSQD.mdb");
        dialogues().attendreMessage("Il faudra sélectionner un utilisateur");
        dialogues().attendreMessage("Allez séléctionner un utilisateur");
        const auto f = demarrer();
        VERIFIER_DIALOGUES();
        QCOMPARE(f->utilisateur(), 0);
        controles(*f).Mquitter->trigger();
        QCOMPARE(utilisateur("Marge", 0), "100");
    }

    // The text base's share does not answer as the trainer quits: the
    // window goes at once, the base is closed behind it (its lock given
    // back once the share answers), never on the window's thread.
    void quitterSurBaseMuette()
    {
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const QString natif = natifProgrammes("TextSQD.mdb");
        const auto f = demarrer();
        QVERIFY(controles(*f).Data1->ouverte());
        QVERIFY(VerrouBase::baseEnUsage(natif));
        const auto loquet = FilsActifs::Loquet::nouveau();
        auto surFenetre = std::make_shared<std::atomic<int>>(0);
        // Not held on the window's thread: a console that closes the base
        // there fails the test at once instead of hanging it.
        ConnexionBase::Passage::fixer([loquet, surFenetre, fenetre = QThread::currentThread()](const QString&) {
            if (QThread::currentThread() == fenetre)
                ++*surFenetre;
            else
                loquet->tenir();
        });
        const auto fin = qScopeGuard([loquet] {
            ConnexionBase::Passage::fixer({});
            loquet->ouvrir();
        });
        controles(*f).Mquitter->trigger();
        QVERIFY(f->termine());
        QVERIFY(!f->isVisible());
        QCOMPARE(int(*surFenetre), 0);
        QTRY_VERIFY(loquet->tenus() >= 1);
        QVERIFY(!controles(*f).Data1->ouverte());
        QVERIFY(VerrouBase::baseEnUsage(natif));

        loquet->ouvrir();
        QTRY_VERIFY(!VerrouBase::baseEnUsage(natif));
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::orphelins(), 0, 20000);
        QCOMPARE(int(*surFenetre), 0);
    }

    // Margins and colours are stored as they change and come back at the
    // next start.
    void margeEtCouleursApresRedemarrage()
    {
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const QColor fond(10, 20, 30), barre(200, 100, 50);
        {
            const auto f = demarrer();
            controles(*f).MargePlus->trigger();
            controles(*f).MargePlus->trigger();
            QCOMPARE(f->marge(), 300);
            QCOMPARE(utilisateur("Marge", 1), "300");
            dialogues().attendreCouleur(fond);
            controles(*f).McouleurF->trigger();
            dialogues().attendreCouleur(barre);
            f->suivi()->position().pbMax = 10;
            f->suivi()->position().etape = " 4 ";
            controles(*f).McouleurB->trigger();
            VERIFIER_DIALOGUES();
            QCOMPARE(litReglage("Couleur", "CouleurF"), QString::number(30 * 65536 + 20 * 256 + 10));
            QCOMPARE(litReglage("Couleur", "CouleurB"), QString::number(50 * 65536 + 100 * 256 + 200));
            for (QWidget* w : std::initializer_list<QWidget*>{
                     controles(*f).Fond, controles(*f).Frame1, controles(*f).Frame3, controles(*f).Frame4,
                     controles(*f).Label1, controles(*f).Label2, controles(*f).Picture1})
                QCOMPARE(w->palette().color(QPalette::Window), fond);
            QCOMPARE(controles(*f).Picture1->couleur(), barre);
            QCOMPARE(controles(*f).Picture1->rempli(), 5.0);
            QCOMPARE(controles(*f).Picture1->echelle(), 10);
            f->close();
        }
        const auto f = demarrer();
        QCOMPARE(f->marge(), 300);
        QCOMPARE(controles(*f).TMarge->width(), Twips::versPixels(300));
        QCOMPARE(f->couleurFond(), fond);
        QCOMPARE(controles(*f).Frame3->palette().color(QPalette::Window), fond);
        QCOMPARE(f->couleurBarre(), barre);
    }

    void commandesDeMarge_data()
    {
        QTest::addColumn<QString>("stockee");
        QTest::addColumn<QString>("commande");
        QTest::addColumn<int>("attendue");
        QTest::newRow("Moins à 100") << "100" << "MargeMoins" << 100;
        QTest::newRow("Moins") << "500" << "MargeMoins" << 400;
        QTest::newRow("Plus") << "500" << "MargePlus" << 600;
        QTest::newRow("+ du pavé") << "500" << "pavé+" << 600;
        QTest::newRow("- du pavé") << "500" << "pavé-" << 400;
        QTest::newRow("- du clavier") << "500" << "-" << 500;
        QTest::newRow("lettre") << "500" << "a" << 500;
        // -1: the widest the text leaves in the window's background.
        QTest::newRow("au bord du texte") << "14000" << "MargePlus" << -1;
    }
    void commandesDeMarge()
    {
        QFETCH(QString, stockee);
        QFETCH(QString, commande);
        QFETCH(int, attendue);
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        UtilisateursConsole::ecrit("Marge", 1, stockee);
        const auto f = demarrer();
        if (commande.startsWith("Marge")) {
            f->findChild<QAction*>(commande)->trigger();
        } else {
            controles(*f).TMarge->show();
            if (commande == "pavé+")
                QTest::keyClick(controles(*f).TMarge, Qt::Key_Plus, Qt::KeypadModifier);
            else if (commande == "pavé-")
                QTest::keyClick(controles(*f).TMarge, Qt::Key_Minus, Qt::KeypadModifier);
            else
                QTest::keyClicks(controles(*f).TMarge, commande);
        }
        if (attendue < 0)
            attendue = Twips::depuisPixels(controles(*f).Fond->width()) - 240 - 1500;
        QCOMPARE(f->marge(), attendue);
        QCOMPARE(utilisateur("Marge", 1), QString::number(attendue));
        QCOMPARE(controles(*f).TMarge->text(), QString());
        QVERIFY(controles(*f).TMarge->isVisible());
        QCOMPARE(controles(*f).Text1->x(), Twips::versPixels(attendue + 120));
        QCOMPARE(f->disposition().text1.width(), f->disposition().picture1.width() - attendue);
        QCOMPARE(controles(*f).Text1->width(), Twips::versPixels(f->disposition().picture1.width() - attendue));
    }

    // A cancelled colour dialog keeps the colour and stores nothing.
    void couleurAnnulee()
    {
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const auto f = demarrer();
        dialogues().attendreCouleur(std::nullopt);
        controles(*f).McouleurF->trigger();
        dialogues().attendreCouleur(std::nullopt);
        controles(*f).McouleurB->trigger();
        QCOMPARE(f->couleurFond(), CouleurBGR::versQColor(4194304));
        QCOMPARE(f->couleurBarre(), CouleurBGR::versQColor(65280));
        QCOMPARE(litReglage("Couleur", "CouleurF"), QString());
        QCOMPARE(litReglage("Couleur", "CouleurB"), QString());
    }

    // Settings that cannot be read as what they stand for start the console
    // on its defaults.
    // Another program holds the settings store for longer than every wait
    // of the console, from before its start: the console says so once and
    // starts with what it could read, asking none of a first start's
    // questions, and writes nothing over the stored values it did not read.
    void reglagesTenusAuDemarrage()
    {
        base("TextABC.mdb");
        utilisateurLocal(1, "ABC", "TextABC.mdb");
        reglage("Chemin", "AppNom", "Vuzaz");
        const QString magasin = ReglagesRegistre::courant().fichier();
        VerrouExclusif autre(magasin);
        QVERIFY(autre.pris);
        // The store opened as a program's start opens it.
        ReglagesRegistre::reinitialiserCourant();

        dialogues().attendreMessage("Les réglages sont tenus par un autre programme");
        ControleReglages::signalerSiInutilisable();
        const auto f = demarrer();
        VERIFIER_DIALOGUES();
        QVERIFY(f->isVisible());
        QCOMPARE(f->appNom(), "Tavelinx");
        QCOMPARE(f->utilisateur(), 0);
        QCOMPARE(f->windowTitle(), "Instructeur");
        QVERIFY(ReglagesRegistre::courant().occupe());

        autre.liberer();
        QCOMPARE(litReglage("Chemin", "AppNom"), "Vuzaz");
        QCOMPARE(litReglage("Utilisateurs", "Utilisateur"), "1");
        QCOMPARE(utilisateur("Nom", 1), "ABC");
    }

    void reglagesIllisibles_data()
    {
        QTest::addColumn<QString>("marge");
        QTest::addColumn<QString>("fond");
        QTest::addColumn<QString>("barre");
        QTest::addColumn<QString>("taille");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("margeLue");
        QTest::addColumn<int>("tailleLue");
        QTest::newRow("texte") << "abc" << "abc" << "vert" << "grand" << "peut-être" << "loin" << 100 << 6;
        QTest::newRow("négatifs") << "-300" << "-5" << "-65280" << "-2" << "0" << "-20" << 100 << -2;
        QTest::newRow("trop grands") << "99999" << "16777216" << "1e40" << "70000" << "Faux" << "1e12" << 100 << 6;
        QTest::newRow("sous le minimum") << "40" << "255" << "0" << "7,5" << "Vrai" << "15" << 100 << 8;
        QTest::newRow("décimale") << "250,5" << " 4194304 " << "65280" << "6" << "False" << "30" << 250 << 6;
    }
    void reglagesIllisibles()
    {
        QFETCH(QString, marge);
        QFETCH(QString, fond);
        QFETCH(QString, barre);
        QFETCH(QString, taille);
        QFETCH(QString, info);
        QFETCH(QString, position);
        QFETCH(int, margeLue);
        QFETCH(int, tailleLue);
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        UtilisateursConsole::ecrit("Marge", 1, marge);
        reglage("Couleur", "CouleurF", fond);
        reglage("Couleur", "CouleurB", barre);
        reglage("Police", "Taille", taille);
        reglage("Chemin", "Info", info);
        reglage("Pos", "left", position);
        reglage("Pos", "top", position);
        const auto f = demarrer();
        QCOMPARE(f->marge(), margeLue);
        QCOMPARE(f->panneau()->taillePolice(), tailleLue);
        const auto couleur = [](const QString& t, qint64 defaut) {
            bool ok = false;
            const qint64 v = t.trimmed().toLongLong(&ok);
            return CouleurBGR::versQColor(ok && v >= 0 && v <= 0xFFFFFF ? v : defaut);
        };
        QCOMPARE(f->couleurFond(), couleur(fond, 4194304));
        QCOMPARE(f->couleurBarre(), couleur(barre, 65280));
        const QHash<QString, bool> infos{{"peut-être", true}, {"0", false}, {"Faux", false}, {"Vrai", true}, {"False", false}};
        QCOMPARE(f->info(), infos.value(info));
        QVERIFY(f->isVisible());
        QVERIFY(f->suivi()->minuterie()->isActive());
    }

    // A database that is missing, or not a text database.
    void baseInutilisable_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // empty: no file
        QTest::newRow("absente") << QByteArray();
        QTest::newRow("pas une base") << QByteArray("Ceci n'est pas une base de données.");
    }
    void baseInutilisable()
    {
        QFETCH(QByteArray, contenu);
        if (!contenu.isEmpty())
            ecrireOctets(natifProgrammes("TextSQD.mdb"), contenu);
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        UtilisateursConsole::ecrit("BD", 1, programmes + "\\TextSQD.mdb");
        dialogues().attendreMessage("Cela ne fonctionne pas car...");
        if (contenu.isEmpty())
            dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        const auto f = demarrer();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[0].titre, "Erreur insoluble");
        QCOMPARE(f->windowTitle(), "Instructeur (SQD)");
        QVERIFY(!controles(*f).Data1->ouverte());
        QVERIFY(f->suivi()->minuterie()->isActive());
        if (contenu.isEmpty()) {
            QCOMPARE(dialogues().vues[1].titre, "Séléctionner la base de données (Disque Local) pour SQD");
            QCOMPARE(dialogues().vues[1].defaut, natifProgrammes(QString()).chopped(1));
        } else {
            // The file stays as it was; its path and use are kept.
            QCOMPARE(lireOctets(natifProgrammes("TextSQD.mdb")), contenu);
            QCOMPARE(utilisateur("PosBD", 1), "loc");
        }
    }

    // "Changer de base de donnée", then a restart: the automatic
    // configuration runs again, from the program folder.
    void oublierBasePuisRedemarrer()
    {
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        UtilisateursConsole::ecrit("Nom", 2, "MOI");
        {
            const auto f = demarrer();
            dialogues().attendreMessage("Allez sélectionner une nouvelle base de donnée");
            controles(*f).MBdCh->trigger();
            VERIFIER_DIALOGUES();
            QCOMPARE(dialogues().vues.last().titre, "Il n'y a plus d'information Base de donnée");
            for (const char* mot : {"BD", "PosBD", "BDloc", "BDres"})
                QCOMPARE(utilisateur(mot, 1), QString());
            QVERIFY(!controles(*f).MbdLoc->isChecked());
            QVERIFY(controles(*f).Data1->ouverte());
            f->close();
        }
        dialogues().reinitialiser();
        dialogues().attendreMessage("Il faudra sélectionner un utilisateur");
        const auto f = demarrer();
        VERIFIER_DIALOGUES();
        QCOMPARE(menuUtilisateurs(*f), QStringList{"SQD"});
        QCOMPARE(f->utilisateur(), 1);
        QCOMPARE(controles(*f).Data1->nomBase(), programmes + "\\TextSQD.mdb");
        QCOMPARE(utilisateur("PosBD", 1), "loc");
    }

    // Twelve databases: twelve users stored, ten in the menu.
    void douzeBases()
    {
        for (int i = 0; i < 12; ++i)
            base(QStringLiteral("Text%1.mdb").arg(QChar(u'A' + i)).repeated(1).replace(".mdb", "XY.mdb"));
        const auto f = demarrer();
        dialogues().reinitialiser();
        controles(*f).Mconfigauto->trigger();
        VERIFIER_DIALOGUES();
        QCOMPARE(utilisateur("Nom", 12), "LXY");
        QCOMPARE(utilisateur("BDloc", 11), programmes + "\\TextKXY.mdb");
        QCOMPARE(menuUtilisateurs(*f).size(), 10);
        QCOMPARE(menuUtilisateurs(*f).last(), "JXY");
    }

    // Another console runs: this one ends at once, without a box, and the
    // running one keeps its lock.
    void secondeCopieRefusee()
    {
        InstanceUnique premiere("Instructeur");
        QVERIFY(premiere.premiere());
        const auto f = demarrer();
        QVERIFY(f->termine());
        QVERIFY(!f->isVisible());
        QVERIFY(!f->suivi()->minuterie()->isActive());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!InstanceUnique("Instructeur").premiere());
    }

    // The real program: a second copy started beside a running one ends by
    // itself at once, with status 0 and no sanitizer's report.
    void secondeCopieDuProgramme()
    {
        InstanceUnique premiere("Instructeur");
        QVERIFY(premiere.premiere());
        Programme p(QProcessEnvironment::systemEnvironment(), QStringLiteral("Instructeur"));
        QVERIFY(p.demarre());
        QVERIFY(p.finit(30000));
        QCOMPARE(p.bilan(), QString());
        p.bilanVerifie();
    }

    // The console comes up beside the player without taking its keyboard:
    // it asks to be shown without activation (what the X11 window manager
    // honours; the offscreen platform activates every window it shows), and
    // its follow-up tick and focus hook never activate it.
    void sansVolerLeClavier()
    {
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const auto f = demarrer();
        QVERIFY(f->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(f->windowHandle());
        QVERIFY(f->windowHandle()->property("_q_showWithoutActivating").toBool());

        QWidget lecteur;
        lecteur.setWindowTitle("Vuzaz");
        lecteur.show();
        lecteur.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lecteur));
        struct Compteur : QObject {
            int activations = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::WindowActivate)
                    ++activations;
                return false;
            }
        } compteur;
        f->installEventFilter(&compteur);
        tic(*f);
        f->prendreFocus();
        f->ActualiserAffichage();
        controles(*f).Util[1]->trigger();
        QSignalSpy tic(f->suivi()->minuterie(), &QTimer::timeout);
        QVERIFY(tic.wait(5000)); // a tick of the running timer
        QCoreApplication::processEvents();
        QCOMPARE(compteur.activations, 0);
        QCOMPARE(QApplication::activeWindow(), &lecteur);
        QVERIFY(f->isVisible());
    }

    // Every caption of the console reads whole: the next-view frame under
    // each of its titles, the note pad with "Envoyer" beside the next
    // entry, the diagnostics panel with a long failure, and the users'
    // configuration.
    void libellesEntiers_data()
    {
        QTest::addColumn<QString>("vue");
        QTest::newRow("prochaine vue") << "prochaine";
        QTest::newRow("prendre une note") << "note";
        QTest::newRow("mise à jour") << "verification";
        QTest::newRow("diagnostics") << "diagnostics";
        QTest::newRow("configuration des utilisateurs") << "configuration";
    }
    void libellesEntiers()
    {
        QFETCH(QString, vue);
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const auto f = demarrer();
        auto* cadre = f->findChild<QGroupBox*>("Frame3");
        QVERIFY(cadre);
        f->findChild<QLineEdit*>("Text2")->setText("P0101");
        if (vue == u"note") {
            QTest::keyClick(f->findChild<QTextEdit*>("Text1"), Qt::Key_N);
            QCOMPARE(cadre->title(), QStringLiteral("Prendre une note"));
            QVERIFY(f->findChild<QPushButton*>("Command4")->isVisible());
            // "Envoyer" ends left of the next entry's box.
            const QRect envoyer = f->findChild<QPushButton*>("Command4")->geometry();
            QVERIFY(!envoyer.intersects(f->findChild<QLineEdit*>("Text2")->geometry()));
        } else if (vue == u"verification") {
            // The frame as the check shows its result.
            cadre->setTitle(QStringLiteral("Mise à Jour Base de données."));
            f->findChild<QLabel*>("Image3")->hide();
            f->findChild<QPlainTextEdit*>("Text4")->show();
        } else if (vue == u"diagnostics") {
            auto* panneau = f->findChild<PanneauDiagnostic*>("Frame2");
            const QString description = QStringLiteral("Tentative de lecture après la fin du fichier");
            panneau->montrerEchec(62, description, "14:05:09", "V0101", "NOTICE.TXT");
            panneau->show();
            QCOMPARE(panneau->LabDE->text(), description + QStringLiteral("( 62 ) à :14:05:09"));
            QVERIFY(panneau->geometry().right() < f->findChild<QWidget*>("Fond")->width());
        } else if (vue == u"configuration") {
            QStringList coupes{QStringLiteral("pas de dialogue")};
            QTimer::singleShot(0, [&coupes] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    coupes = libellesCoupes(d);
                    d->reject();
                }
            });
            controles(*f).UtilConfig->trigger();
            QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(u'|')));
            return;
        }
        const QStringList coupes = libellesCoupes(f.get());
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(u'|')));
    }

    void aProposEtReset()
    {
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const auto f = demarrer();
        dialogues().attendreMessage("Instructeur (Version 3)");
        controles(*f).Mabout->trigger();
        dialogues().attendreMessage("Pour réinitialiser ce programme");
        controles(*f).Mreset->trigger();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[1].titre, " Information pour la ré-initialisation");
        QCOMPARE(dialogues().vues[1].texte,
                 "Pour réinitialiser ce programme si son fonctionnement semble bizarre:\r\n- Quittez ce programme.\r\n"
                 "- Ouvrez le programme Duzovodoridu.\r\n- Appuyez dans ce programme sur le bouton ''Reset''");
        QCOMPARE(dialogues().vues[1].icone, Dialogues::Icone::Information);
    }

private:
    static bool ecrireTMPI()
    {
        QFile f(Instructeur::fichierTMPI());
        return f.open(QIODevice::WriteOnly) && f.write("image") == 5;
    }
};

TAVELINX_TEST_MAIN(TstInstructeur)
#include "tst_instructeur.moc"
