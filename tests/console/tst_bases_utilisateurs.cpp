// The console's users and their databases from the menus: opening the
// local or network database (stored path or file dialog), the marks of the
// "&Fichiers" menu, the users dialog, the views folder chooser, the
// remote-control file, the help and the window's small clicks.
#include "ConsoleDEssai.h"
#include "CarteLecteurs.h"
#include "ChemVues.h"
#include "ConfigUtil.h"
#include "ControleDonnees.h"
#include "LanceurEnregistreur.h"
#include "ListeDossiers.h"
#include "ListeLecteurs.h"
#include "OuvreurDEssai.h"

#include <QAction>
#include <QMenuBar>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

using namespace ConsoleDEssai;

namespace {
// Runs `corps` on the modal dialog that the next command opens.
template <class Dialogue>
void surLeDialogue(std::function<void(Dialogue*)> corps)
{
    QTimer::singleShot(0, [corps] {
        auto* d = qobject_cast<Dialogue*>(QApplication::activeModalWidget());
        QVERIFY(d);
        corps(d);
    });
}
}

class TstBasesUtilisateurs : public QObject {
    Q_OBJECT

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    // A console whose user 1 ("SQD") works on TextSQD.mdb of the program folder.
    std::unique_ptr<Instructeur> console()
    {
        base("TextSQD.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        return demarrer();
    }

private Q_SLOTS:
    void init()
    {
        preparer();
        LanceurEnregistreur::installe().reinitialiser();
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // The users menu, opened from the menu bar, shows the current user
    // ticked and no other.
    void menuCoche()
    {
        base("TextABC.mdb");
        base("TextSQD.mdb");
        utilisateurLocal(2, "ABC", "TextABC.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const auto f = demarrerSansSuivi();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QMenu* menu = controles(*f).Mutil;
        QMenuBar* barre = f->menuBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage image = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        menu->close();
        // The dark pixels of the tick column (left of the name) of a user's row.
        const auto sombres = [&](int n) {
            const QRect ligne = menu->actionGeometry(controles(*f).Util[n]);
            int compte = 0;
            for (int y = ligne.top(); y <= ligne.bottom(); ++y)
                for (int x = ligne.left(); x < ligne.left() + ligne.height(); ++x)
                    compte += qGray(image.pixel(x, y)) < 96;
            return compte;
        };
        QVERIFY2(sombres(1) > sombres(2) + 4, qPrintable(QStringLiteral("%1 %2").arg(sombres(1)).arg(sombres(2))));
        QVERIFY(controles(*f).Util[1]->isChecked());
        QVERIFY(!controles(*f).Util[2]->isChecked());
    }

    // The stored path is opened when it names an existing ".mdb" (in either
    // case); any other leads to the dialog.
    void cheminStocke_data()
    {
        QTest::addColumn<QString>("posBD");
        QTest::addColumn<QString>("local");  // file name in the program folder
        QTest::addColumn<QString>("reseau"); // file name on drive D:
        QTest::addColumn<QString>("ouverte"); // empty: the dialog comes
        QTest::newRow("loc") << "loc" << "TextABC.mdb" << "TextNET.mdb" << programmes + "\\TextABC.mdb";
        QTest::newRow("res") << "res" << "TextABC.mdb" << "TextNET.mdb" << "D:\\Commun\\TextNET.mdb";
        QTest::newRow("RES en capitales") << "RES" << "TextABC.mdb" << "TextNET.mdb" << programmes + "\\TextABC.mdb";
        QTest::newRow("vide") << "" << "TextABC.mdb" << "TextNET.mdb" << programmes + "\\TextABC.mdb";
        QTest::newRow(".mdb en minuscules") << "loc" << "Textabc.mdb" << "" << programmes + "\\Textabc.mdb";
        QTest::newRow("autre extension") << "loc" << "TextABC.txt" << "" << "";
        QTest::newRow("fichier absent") << "loc" << "" << "" << "";
    }
    void cheminStocke()
    {
        QFETCH(QString, posBD);
        QFETCH(QString, local);
        QFETCH(QString, reseau);
        QFETCH(QString, ouverte);
        base("TextSQD.mdb");
        base("TextABC.mdb");
        if (!local.isEmpty() && local != "TextABC.mdb")
            QVERIFY(QFile::copy(natifProgrammes("TextABC.mdb"), natifProgrammes(local)));
        QDir().mkpath(EnvironnementTest::racineD() + "/Commun");
        QVERIFY(QFile::copy(natifProgrammes("TextABC.mdb"), EnvironnementTest::racineD() + "/Commun/TextNET.mdb"));
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        UtilisateursConsole::ecrit("Nom", 2, "ABC");
        UtilisateursConsole::ecrit("BDloc", 2, local.isEmpty() ? programmes + "\\Absente.mdb" : programmes + u'\\' + local);
        if (!reseau.isEmpty())
            UtilisateursConsole::ecrit("BDres", 2, "D:\\Commun\\" + reseau);
        UtilisateursConsole::ecrit("PosBD", 2, posBD);
        UtilisateursConsole::ecrit("BD", 2, "C:\\Tavelinx\\Anciennes\\TextABC.mdb");
        QDir().mkpath(natifC("Tavelinx/Anciennes"));
        const auto f = demarrer();

        if (ouverte.isEmpty())
            dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        controles(*f).Util[2]->trigger();
        VERIFIER_DIALOGUES();
        if (ouverte.isEmpty()) {
            // Cancelled: nothing changes, the previous base stays open.
            QCOMPARE(dialogues().vues.last().titre, "Séléctionner la base de données (Disque Local) pour ABC");
            QCOMPARE(dialogues().vues.last().texte, "Vuzaz (*.Mdb)|*.Mdb");
            QCOMPARE(dialogues().vues.last().defaut, natifC("Tavelinx/Anciennes"));
            QCOMPARE(controles(*f).Data1->nomBase(), programmes + "\\TextSQD.mdb");
            QCOMPARE(utilisateur("PosBD", 2), posBD);
        } else {
            QCOMPARE(controles(*f).Data1->nomBase(), ouverte);
            QVERIFY(controles(*f).Data1->ouverte());
            QCOMPARE(utilisateur("BD", 2), ouverte);
            QCOMPARE(utilisateur("PosBD", 2), posBD == "res" ? "res" : "loc");
        }
    }

    // The dialog's choice becomes the user's database of that kind.
    void baseChoisie_data()
    {
        QTest::addColumn<bool>("reseau");
        QTest::newRow("locale") << false;
        QTest::newRow("réseau") << true;
    }
    void baseChoisie()
    {
        QFETCH(bool, reseau);
        const auto f = console();
        base("TextNEW.mdb");
        QDir().mkpath(EnvironnementTest::racineD() + "/Commun");
        const QString natif = reseau ? EnvironnementTest::racineD() + "/Commun/TextNEW.mdb" : natifProgrammes("TextNEW.mdb");
        if (reseau)
            QVERIFY(QFile::copy(natifProgrammes("TextNEW.mdb"), natif));
        const QString windows = reseau ? QStringLiteral("D:\\Commun\\TextNEW.mdb") : programmes + "\\TextNEW.mdb";
        // No stored path of that kind: the dialog asks for one.
        UtilisateursConsole::ecrit(reseau ? "BDres" : "BDloc", 1, QString());
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natif);
        (reseau ? controles(*f).MbdRes : controles(*f).MbdLoc)->trigger();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, reseau ? "Séléctionner la base de données Réseau pour SQD"
                                                       : "Séléctionner la base de données (Disque Local) pour SQD");
        QCOMPARE(controles(*f).Data1->nomBase(), windows);
        QVERIFY(controles(*f).Data1->ouverte());
        QCOMPARE(utilisateur(reseau ? "BDres" : "BDloc", 1), windows);
        QCOMPARE(utilisateur(reseau ? "BDloc" : "BDres", 1), QString(reseau ? programmes + "\\TextSQD.mdb" : ""));
        QCOMPARE(utilisateur("BD", 1), windows);
        QCOMPARE(utilisateur("PosBD", 1), reseau ? "res" : "loc");

        // The "&Fichiers" menu marks the database in use.
        Q_EMIT controles(*f).Mfich->aboutToShow();
        QCOMPARE(controles(*f).MbdRes->isChecked(), reseau);
        QCOMPARE(controles(*f).MbdLoc->isChecked(), !reseau);
        QCOMPARE(f->miseAJourPermise(), !reseau);
        QVERIFY(!controles(*f).MMAJ->isVisible());
    }

    // The database icon follows the first letter of the base's path.
    void iconeDeLaBase_data()
    {
        QTest::addColumn<QString>("lecteur");
        QTest::addColumn<bool>("local");
        QTest::newRow("C:") << "C" << true;
        QTest::newRow("D:") << "D" << true;
        QTest::newRow("E:") << "E" << false;
    }
    void iconeDeLaBase()
    {
        QFETCH(QString, lecteur);
        QFETCH(bool, local);
        const QString racine = EnvironnementTest::racine() + "/lecteur" + lecteur;
        QDir().mkpath(racine);
        CarteLecteurs::courante().definir(lecteur[0], racine);
        base("TextSQD.mdb");
        QVERIFY(QFile::copy(natifProgrammes("TextSQD.mdb"), racine + "/TextIco.mdb"));
        UtilisateursConsole::ecrit("Nom", 1, "ICO");
        UtilisateursConsole::ecrit("BDloc", 1, lecteur + ":\\TextIco.mdb");
        reglage("Utilisateurs", "Utilisateur", "1");
        const auto f = demarrer();
        QVERIFY(controles(*f).Data1->ouverte());
        QCOMPARE(controles(*f).Image2->isVisible(), local);
        QCOMPARE(controles(*f).Image1->isVisible(), !local);
        CarteLecteurs::reinitialiserCourante();
    }

    // The users dialog: "&Retour" rewrites the ten rows as typed, the
    // title-bar button stores nothing; the menu is rebuilt either way.
    void dialogueDesUtilisateurs_data()
    {
        QTest::addColumn<bool>("retour");
        QTest::newRow("&Retour") << true;
        QTest::newRow("fermeture") << false;
    }
    void dialogueDesUtilisateurs()
    {
        QFETCH(bool, retour);
        const auto f = console();
        UtilisateursConsole::ecrit("Nom", 3, "TROIS");
        UtilisateursConsole::ecrit("BDres", 3, "E:\\Commun\\TextTRO.mdb");
        surLeDialogue<ConfigUtil>([retour](ConfigUtil* d) {
            QCOMPARE(d->windowTitle(), "Configuration des utilisateurs");
            QCOMPARE(d->Nom[1]->text(), "SQD");
            QCOMPARE(d->BDLOC[1]->text(), programmes + "\\TextSQD.mdb");
            QCOMPARE(d->Nom[3]->text(), "TROIS");
            QCOMPARE(d->BDRES[3]->text(), "E:\\Commun\\TextTRO.mdb");
            d->Nom[3]->clear();
            d->Nom[5]->setText("CINQ");
            if (retour)
                QTest::mouseClick(d->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            else
                d->close();
        });
        controles(*f).UtilConfig->trigger();
        QCOMPARE(utilisateur("Nom", 3), retour ? "" : "TROIS");
        QCOMPARE(utilisateur("Nom", 5), retour ? "CINQ" : "");
        QCOMPARE(utilisateur("BDres", 3), "E:\\Commun\\TextTRO.mdb");
        const auto liste = ReglagesRegistre::courant().ListeReglages(app, "Utilisateurs");
        QVERIFY(liste);
        int ecrits = 0;
        for (const auto& [cle, valeur] : *liste)
            ecrits += QRegularExpression("^(Nom|BDres|BDloc)([1-9]|10)$", QRegularExpression::CaseInsensitiveOption)
                          .match(cle).hasMatch();
        QCOMPARE(ecrits, retour ? 30 : 4);
        QCOMPARE(controles(*f).Util[3]->isVisible(), !retour);
        QCOMPARE(controles(*f).Util[5]->isVisible(), retour);
        QCOMPARE(f->utilisateur(), 1);
    }

    // The views folder chooser: the lists fill the path box, "OK" takes the
    // box as typed and the console stores it.
    void cheminDesVues()
    {
        QDir().mkpath(natifC("Tavelinx/21"));
        QDir().mkpath(natifC("Vues"));
        const auto f = console();
        QCOMPARE(f->cheminVue(), "C:\\Tavelinx\\");
        surLeDialogue<ChemVues>([](ChemVues* d) {
            QCOMPARE(d->windowTitle(), "Chemin des vues.");
            QCOMPARE(d->Text1->text(), "C:\\Tavelinx\\");
            QCOMPARE(d->Dir1->chemin(), "C:\\Tavelinx");
            // A folder chosen in the list, then the drive's root.
            d->Dir1->setChemin("C:\\Vues");
            d->Dir1_Change();
            QCOMPARE(d->Text1->text(), "C:\\Vues\\");
            d->Dir1->setChemin("C:\\");
            d->Dir1_Change();
            QCOMPARE(d->Text1->text(), "C:\\");
            // Another drive: its name until a folder is chosen.
            QVERIFY(d->Drive1->setLecteur(u'D'));
            d->Drive1_Change();
            QCOMPARE(d->Text1->text(), "d:");
            QCOMPARE(d->Dir1->chemin(), "D:\\");
            d->Text1->setText("C:\\Vues");
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
        controles(*f).Mc->trigger();
        QCOMPARE(f->cheminVue(), "C:\\Vues");
        QCOMPARE(litReglage("Chemin", "CheminVue"), "C:\\Vues");

        // Closed by its title-bar button: nothing changes.
        surLeDialogue<ChemVues>([](ChemVues* d) {
            QCOMPARE(d->Text1->text(), "C:\\Vues\\");
            d->Text1->setText("C:\\Ailleurs\\");
            d->close();
        });
        controles(*f).Mc->trigger();
        QCOMPARE(f->cheminVue(), "C:\\Vues");
        QCOMPARE(litReglage("Chemin", "CheminVue"), "C:\\Vues");
    }

    // Another user chosen while a view is followed: the view is drawn
    // again from that user's text database.
    void autreUtilisateurRedessine()
    {
        classe();
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", "http://127.0.0.1:1/");
        vueLocale(2);
        QVERIFY(FabriqueBaseTexte::creer(natifProgrammes("TextABC.mdb"),
                                         {{"21", {{"V101", FabriqueBaseTexte::rtf("Texte de l'autre formateur")}}}},
                                         QStringLiteral("14/12/2026 à 08:15:00")));
        UtilisateursConsole::ecrit("Nom", 2, "ABC");
        UtilisateursConsole::ecrit("BDloc", 2, programmes + "\\TextABC.mdb");
        UtilisateursConsole::ecrit("PosBD", 2, "loc");
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V102", 0);
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        controles(*f).Util[2]->trigger();
        tic(*f);
        QCOMPARE(controles(*f).Data1->nomBase(), programmes + "\\TextABC.mdb");
        QVERIFY2(controles(*f).Text1->toPlainText().contains("Texte de l'autre formateur"),
                 qPrintable(controles(*f).Text1->toPlainText()));
        QCOMPARE(f->windowTitle(), "Instructeur (ABC)");
        QCOMPARE(litReglage("Utilisateurs", "Utilisateur"), "2");
        // The menu ticks the user chosen, and only that one.
        Q_EMIT controles(*f).Mutil->aboutToShow();
        QVERIFY(controles(*f).Util[2]->isChecked());
        QVERIFY(!controles(*f).Util[1]->isChecked());
        // And back to the first one.
        controles(*f).Util[1]->trigger();
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
    }

    // "&Chemin des vues": the next view is shown again at once from the
    // new folder, without waiting for the player to move.
    void cheminDesVuesMontreLaProchaineVue()
    {
        classe();
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", "http://127.0.0.1:1/");
        vueLocale(2);
        ImagesDEssai::ecrire(natifC("Ailleurs/21/V102"), QSize(60, 40), QColor(20, 200, 220), QColor(20, 200, 220),
                             "PNG");
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V102", 0);
        tic(*f);
        // The picture is decoded off the window's thread.
        QTRY_VERIFY(
            ImagesDEssai::proche(controles(*f).Image3->pixmap().toImage().pixelColor(10, 10), couleurVue(2), 2));
        surLeDialogue<ChemVues>([](ChemVues* d) {
            d->Text1->setText("C:\\Ailleurs\\");
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
        controles(*f).Mc->trigger();
        QVERIFY(f->cheminVue().startsWith("C:\\Ailleurs"));
        QTRY_VERIFY(
            ImagesDEssai::proche(controles(*f).Image3->pixmap().toImage().pixelColor(10, 10), QColor(20, 200, 220), 2));
    }

    // The views root defaults to the product folder, or the drive's root
    // when the console's folder has no "Tavelinx" in it.
    void racineDesVues_data()
    {
        QTest::addColumn<QString>("appNom");
        QTest::addColumn<QString>("racine");
        QTest::newRow("Tavelinx") << "Tavelinx" << "C:\\Tavelinx\\";
        QTest::newRow("TAVELINX") << "TAVELINX" << "C:\\TAVELINX\\";
        QTest::newRow("autre") << "Ecole" << "C:\\";
    }
    void racineDesVues()
    {
        QFETCH(QString, appNom);
        QFETCH(QString, racine);
        qputenv("TAVELINX_APPNOM", appNom.toUtf8());
        QDir().mkpath(natifC(appNom + "/Vuzaz/Programmes"));
        dialogues().attendreMessage("Il faudra sélectionner un utilisateur");
        dialogues().attendreMessage(UtilisateursConsole::MessagePasDeBase);
        dialogues().attendreMessage("Allez séléctionner un utilisateur");
        const auto f = demarrer();
        qunsetenv("TAVELINX_APPNOM");
        QCOMPARE(f->cheminVue(), racine);
    }

    // The remote-control file: a cancelled dialog changes nothing; a chosen
    // one is stored in its Windows form.
    void fichierTelecommande()
    {
        reglage("Chemin", "TeleInst", programmes + "\\Instructeur.txt");
        const auto f = console();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        controles(*f).Minst->trigger();
        VERIFIER_DIALOGUES();
        const auto& boite = dialogues().vues.last();
        QCOMPARE(boite.titre, "Séléctionner le fichier télécommandé par le programme ''Vuzaz''");
        QCOMPARE(boite.defaut, natifProgrammes("Instructeur.txt"));
        QCOMPARE(f->suivi()->teleInst(), programmes + "\\Instructeur.txt");
        QCOMPARE(litReglage("Chemin", "TeleInst"), programmes + "\\Instructeur.txt");

        QDir().mkpath(natifC("Classe"));
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Classe/Instructeur.txt"));
        controles(*f).Minst->trigger();
        QCOMPARE(litReglage("Chemin", "TeleInst"), "C:\\Classe\\Instructeur.txt");
        QCOMPARE(f->suivi()->teleInst(), "C:\\Classe\\Instructeur.txt");
    }

    void aide()
    {
        const auto f = console();
        dialogues().attendreMessage("Le fichier d'aide est inexistant.");
        controles(*f).MAIDE->trigger();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Fichier introuvable");
        QVERIFY(LanceurEnregistreur::installe().documents.isEmpty());

        // A Windows help file does not count; of the HTML pages, the
        // console's own, else the first.
        const QByteArray html = "<html><body>Aide</body></html>";
        ecrireOctets(natifProgrammes("Instructeur.chm"), "ITSF");
        dialogues().attendreMessage("Le fichier d'aide est inexistant.");
        controles(*f).MAIDE->trigger();
        VERIFIER_DIALOGUES();
        ecrireOctets(natifProgrammes("Vuzaz.htm"), html);
        ecrireOctets(natifProgrammes("Aide.HTM"), html);
        controles(*f).MAIDE->trigger();
        QCOMPARE(LanceurEnregistreur::installe().documents, QStringList{natifProgrammes("Aide.HTM")});
        ecrireOctets(natifProgrammes("instructeur.html"), html);
        controles(*f).MAIDE->trigger();
        QCOMPARE(LanceurEnregistreur::installe().documents.last(), natifProgrammes("instructeur.html"));

        LanceurEnregistreur::installe().reussite = false;
        dialogues().attendreMessage("Impossible de lancer l'aide !\n\nAucun visionneur n'a pu ouvrir le fichier "
                                    "d'aide C:\\Tavelinx\\Vuzaz\\Programmes\\instructeur.html.");
        controles(*f).MAIDE->trigger();
    }

    // A help that the desktop's viewer gives up only after seconds (no
    // browser, on a busy machine): the instructor is told when it does.
    void aideRefuseeApresDesSecondes()
    {
        const auto f = console();
        ecrireOctets(natifProgrammes("instructeur.html"), "<html><body>Aide</body></html>");
        const OuvreurDEssai ouvreur("3", 3);
        QVERIFY(ouvreur.pret());
        dialogues().attendreMessage("Impossible de lancer l'aide !\n\nAucun visionneur n'a pu ouvrir le fichier "
                                    "d'aide C:\\Tavelinx\\Vuzaz\\Programmes\\instructeur.html.");
        controles(*f).MAIDE->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(LanceurSysteme::ouvreursEnCours(), 0, 30000);
        VERIFIER_DIALOGUES();
        QVERIFY(QFile::exists(ouvreur.trace()));
    }

    // The window's small clicks.
    void clics()
    {
        const auto f = console();
        QVERIFY(controles(*f).Frame3->isVisible());
        QTest::mouseClick(controles(*f).Image3, Qt::LeftButton);
        QVERIFY(!controles(*f).Frame3->isVisible());
        QVERIFY(controles(*f).Frame4->isVisible());

        controles(*f).Frame2->show();
        QTest::mouseClick(controles(*f).Frame2->Command3, Qt::LeftButton);
        QVERIFY(!controles(*f).Frame2->isVisible());

        // "Position idéale" switches with its mark.
        controles(*f).Minfo->trigger();
        QVERIFY(!f->info());
        controles(*f).Minfo->trigger();
        QVERIFY(f->info());

        // A click on the frame puts the user's name and the icon up again.
        controles(*f).Frame1->setTitle("Vue Actuelle");
        controles(*f).Image2->hide();
        QTest::mouseClick(controles(*f).Label4, Qt::LeftButton);
        QCOMPARE(controles(*f).Frame1->title(), "SQD");
        QVERIFY(controles(*f).Image2->isVisible());

        // The users menu opens with the current user ticked.
        QVERIFY(controles(*f).Util[1]->isChecked());
        Q_EMIT controles(*f).Mutil->aboutToShow();
        QVERIFY(controles(*f).Util[1]->isChecked());
    }
};

TAVELINX_TEST_MAIN(TstBasesUtilisateurs)
#include "tst_bases_utilisateurs.moc"
