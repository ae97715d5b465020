// The console's manual mode: the trainer chooses a course file and steps
// through it with the arrow keys; each step shows the view as a move of the
// player would. The mode's timers, its marks and its way back to following
// the player.
#include "ConsoleDEssai.h"
#include "BarreEtapes.h"
#include "CouleurBGR.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

#include <QDir>
#include <QFileInfo>

using namespace ConsoleDEssai;

class TstModeManuel : public QObject {
    Q_OBJECT

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    // A course file of `n` entries V101, V102... (native path), its views
    // folder given by `dossier`.
    static QString cours(int n, const QString& dossier = QStringLiteral("C:\\Tavelinx\\21"))
    {
        QByteArray octets = dossier.toLatin1() + "\r\n";
        for (int i = 1; i <= n; ++i)
            octets += "V1" + QByteArray::number(i).rightJustified(2, '0') + "\r\n";
        const QString f = natifC("Tavelinx/21 Moteur.SQD");
        ecrireOctets(f, octets);
        return f;
    }
    static void fleche(Instructeur& f, Qt::Key touche)
    {
        QTest::keyClick(controles(f).Text1, touche);
        QVERIFY(attendreTexte(f));
    }
    // The console switched to manual mode on a course file of `n` entries.
    void manuel(Instructeur& f, int n)
    {
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, cours(n));
        controles(f).Mmanuel->trigger();
        QCOMPARE(f.modeManuel()->nombre(), n);
    }

private Q_SLOTS:
    void init()
    {
        classe();
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", "http://127.0.0.1:1/");
        for (int n = 1; n <= 5; ++n)
            vueLocale(n);
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // Switching on and cancelling the dialog: the red M and no entries;
    // the right arrow asks for the file again and shows the first step.
    void annulerPuisFleche()
    {
        const auto f = demarrerSansSuivi();
        f->suivi()->minuterie()->start();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        controles(*f).Mmanuel->trigger();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[0].titre, "Ouvrez le fichier SQD correspondant au cours à suivre");
        QVERIFY(f->suivi()->manuel());
        QVERIFY(controles(*f).Mmanuel->isChecked());
        QVERIFY(!controles(*f).Lman->isHidden());
        QCOMPARE(controles(*f).Lman->palette().color(QPalette::WindowText), CouleurBGR::versQColor(0x0000FF));
        QVERIFY(!f->suivi()->minuterie()->isActive());
        QVERIFY(f->modeManuel()->minuterie()->isActive());
        QCOMPARE(f->modeManuel()->minuterie()->interval(), 2000);
        QCOMPARE(f->modeManuel()->nombre(), 0);

        // Nothing followed yet: the first arrow shows step 0, then 1.
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, cours(5));
        fleche(*f, Qt::Key_Right);
        QCOMPARE(f->modeManuel()->nombre(), 5);
        QCOMPARE(f->suivi()->position().etape.toInt(), 0);
        QCOMPARE(f->suivi()->position().vue, "V101");
        QCOMPARE(f->suivi()->position().prochaine, "V102");
        QCOMPARE(f->suivi()->position().ata, "21");
        QCOMPARE(f->suivi()->position().vues.toInt(), 5);
        QCOMPARE(controles(*f).LabNumPage->text(), "V101");
        QCOMPARE(controles(*f).AtaL->text(), "21");
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        QTRY_VERIFY(
            ImagesDEssai::proche(controles(*f).Image3->pixmap().toImage().pixelColor(10, 10), couleurVue(2), 2));
        QCOMPARE(controles(*f).Picture1->echelle(), 5);
        QCOMPARE(controles(*f).Picture1->rempli(), 1.0);
        fleche(*f, Qt::Key_Right);
        QCOMPARE(f->suivi()->position().vue, "V102");
        QCOMPARE(f->suivi()->vueDavant(), "V102");
    }

    // The player gone, then "M" cancelled (the menu, or the key typed in
    // the text): the notice stays through the manual refresh, and nothing
    // of the course left shows, nor the key typed.
    void lecteurPartiPuisManuelAnnule_data()
    {
        QTest::addColumn<bool>("touche");
        QTest::newRow("menu") << false;
        QTest::newRow("touche M") << true;
    }
    void lecteurPartiPuisManuelAnnule()
    {
        QFETCH(bool, touche);
        const auto f = demarrerSansSuivi();
        position("21", "V104", 5, "V105", 3);
        tic(*f);
        QCOMPARE(controles(*f).LabNumPage->text(), "V104");
        QFile::remove(natifTeleInst());
        tic(*f);
        QCOMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        // The key is let go while the box is up: its release goes to the box.
        if (touche)
            QTest::keyPress(controles(*f).Text1, Qt::Key_M);
        else
            controles(*f).Mmanuel->trigger();
        QTRY_COMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
        rafraichir(*f);
        QCOMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
        QCOMPARE(controles(*f).LabNumPage->text(), QString());
        QCOMPARE(controles(*f).AtaL->text(), QString());
        QCOMPARE(controles(*f).Text2->text(), QString());
    }

    // The steps are bounded by the count last read from the player; a
    // course never followed is bounded by its own count, one step beyond
    // its last entry. A course followed starts at its entry's step.
    void bornes_data()
    {
        QTest::addColumn<bool>("suivi45");
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("fin");
        QTest::newRow("après un cours de 45") << true << 27 << 45;
        QTest::newRow("sans cours suivi") << false << 27 << 30;
    }
    void bornes()
    {
        QFETCH(bool, suivi45);
        QFETCH(int, depart);
        QFETCH(int, fin);
        const auto f = demarrerSansSuivi();
        if (suivi45) {
            position("21", "V128", 45, "V129", 40);
            tic(*f);
        }
        manuel(*f, 30);
        if (!suivi45)
            for (int i = 0; i <= depart; ++i)
                fleche(*f, Qt::Key_Right);
        QCOMPARE(f->suivi()->position().etape.trimmed().toInt(), depart);
        for (int i = 0; i < 20; ++i) {
            fleche(*f, Qt::Key_Right);
            if (f->suivi()->position().etape.toInt() == 29) {
                QCOMPARE(f->suivi()->position().vue, "V130");
                QVERIFY(!controles(*f).LabFin->isHidden());
                QCOMPARE(controles(*f).Text2->text(), QString());
            }
        }
        QCOMPARE(f->suivi()->position().etape.toInt(), fin);
        QCOMPARE(f->suivi()->position().vue, QString());
        QCOMPARE(f->suivi()->position().pbMax, fin);
    }

    // The course dialog opens in the folder of the course the player has
    // open; the chosen course starts at the step of the entry followed when
    // it holds it, else at its first entry (never past its end).
    void departDuCoursSuivi_data()
    {
        QTest::addColumn<QString>("suivie");
        QTest::addColumn<int>("etape");
        QTest::addColumn<QString>("vue");
        QTest::newRow("entrée du cours") << "V103" << 2 << "V103";
        QTest::newRow("casse différente") << "v104" << 3 << "V104";
        QTest::newRow("entrée absente") << "V140" << 0 << "V101";
    }
    void departDuCoursSuivi()
    {
        QFETCH(QString, suivie);
        QFETCH(int, etape);
        QFETCH(QString, vue);
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "DernOuv", "DernChem", "C:\\Tavelinx\\21 Moteur.SQD");
        const auto f = demarrerSansSuivi();
        position("21", suivie, 45, "V141", 39);
        tic(*f);
        manuel(*f, 5);
        VERIFIER_DIALOGUES();
        const QString dossier = QFileInfo(dialogues().vues.last().defaut).absolutePath();
        QCOMPARE(QDir(dossier).canonicalPath(), QDir(natifC("Tavelinx")).canonicalPath());
        QCOMPARE(f->suivi()->position().etape.toInt(), etape);
        QCOMPARE(f->suivi()->position().vue, vue);
        QCOMPARE(controles(*f).LabNumPage->text(), vue);
        QVERIFY(controles(*f).LabFin->isHidden());
        QVERIFY(controles(*f).Text2->text().startsWith(QStringLiteral("V10%1").arg(etape + 2)));
        fleche(*f, Qt::Key_Left);
        QCOMPARE(f->suivi()->position().etape.toInt(), std::max(0, etape - 1));
    }

    // Without a course open in the player, the dialog opens on drive C:,
    // never in a folder outside the mapped drives.
    void dossierSansCoursSuivi()
    {
        const auto f = demarrerSansSuivi();
        manuel(*f, 5);
        VERIFIER_DIALOGUES();
        const QString dossier = QFileInfo(dialogues().vues.last().defaut).absolutePath();
        QCOMPARE(QDir(dossier).canonicalPath(), QDir(natifC(QString())).canonicalPath());
    }

    // The left arrow stops at step 0; the arrows do nothing out of manual
    // mode, and the small next-view frame chosen stays.
    void flechesHorsMode()
    {
        const auto f = demarrerSansSuivi();
        position("21", "V102", 5, "V103", 1);
        tic(*f);
        f->Image3_Click();
        QVERIFY(!controles(*f).Frame4->isHidden());
        fleche(*f, Qt::Key_Right);
        fleche(*f, Qt::Key_Left);
        QCOMPARE(f->suivi()->position().etape, " 1 ");
        QVERIFY(!controles(*f).Frame4->isHidden());
        QVERIFY(controles(*f).Frame3->isHidden());

        manuel(*f, 5);
        fleche(*f, Qt::Key_Left);
        QCOMPARE(f->suivi()->position().etape.toInt(), 0);
        fleche(*f, Qt::Key_Left);
        QCOMPARE(f->suivi()->position().etape.toInt(), 0);
        QCOMPARE(f->suivi()->position().vue, "V101");
        QCOMPARE(controles(*f).LabNumPage->text(), "V101");
    }

    // The ATA code of the course file's views folder; more than 601
    // entries: the message, the first 601 kept and no code taken.
    void fichiersDeCours_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<int>("entrees");
        QTest::addColumn<QString>("ata");
        QTest::addColumn<bool>("guillemets");
        QTest::newRow("quatre caractères") << "C:\\Tavelinx\\2145" << 3 << "2145" << false;
        QTest::newRow("deux caractères") << "C:\\Tavelinx\\21" << 3 << "21" << false;
        QTest::newRow("nom trop long") << "C:\\Tavelinx\\Moteur" << 3 << "Hello" << false;
        QTest::newRow("entre guillemets") << "C:\\Tavelinx\\24" << 3 << "24" << true;
        QTest::newRow("601 entrées") << "C:\\Tavelinx\\24" << 601 << "24" << false;
        QTest::newRow("602 entrées") << "C:\\Tavelinx\\24" << 602 << "Hello" << false;
    }
    void fichiersDeCours()
    {
        QFETCH(QString, dossier);
        QFETCH(int, entrees);
        QFETCH(QString, ata);
        QFETCH(bool, guillemets);
        const auto f = demarrerSansSuivi();
        f->suivi()->position().ata = "Hello";
        const QString fichier = cours(entrees, dossier);
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier,
                                    guillemets ? u'"' + fichier + u'"' : fichier);
        if (entrees > 601)
            dialogues().attendreMessage("Il y a trop de vues dans ce cours, le maxi c'est 600...");
        controles(*f).Mmanuel->trigger();
        VERIFIER_DIALOGUES();
        if (entrees > 601)
            QCOMPARE(dialogues().vues[1].icone, Dialogues::Icone::Critique);
        QCOMPARE(f->modeManuel()->nombre(), std::min(entrees, 601));
        QCOMPARE(f->suivi()->position().ata, ata);
        QCOMPARE(f->modeManuel()->entree(f->modeManuel()->nombre() - 1),
                 QStringLiteral("V1%1").arg(std::min(entrees, 601), 2, 10, QChar(u'0')));
    }

    // Out of manual mode: back to following the player, at once and from
    // the forced mode too, without asking for a file.
    void retourAuSuivi()
    {
        const auto f = demarrerSansSuivi();
        manuel(*f, 5);
        controles(*f).Mmanuel->trigger();
        QVERIFY(!f->suivi()->manuel());
        QVERIFY(!controles(*f).Mmanuel->isChecked());
        QVERIFY(controles(*f).Lman->isHidden());
        QVERIFY(f->suivi()->minuterie()->isActive());
        QVERIFY(!f->modeManuel()->minuterie()->isActive());

        f->suivi()->minuterie()->stop();
        ecrireOctets(natifTeleInst(), "Hello\r\n");
        tic(*f);
        QVERIFY(f->suivi()->manuel());
        QVERIFY(controles(*f).Mmanuel->isChecked());
        controles(*f).Mmanuel->trigger();
        QVERIFY(!f->suivi()->manuel());
        QVERIFY(f->suivi()->minuterie()->isActive());

        // The key M switches the mode as the menu does.
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, cours(3));
        QTest::keyClick(controles(*f).Text1, Qt::Key_M);
        QVERIFY(f->suivi()->manuel());
        QCOMPARE(f->modeManuel()->nombre(), 3);
    }

    // In forced manual mode the arrows step through the loaded course while
    // the following goes on reading the player's file.
    void flechesEnModeForce()
    {
        const auto f = demarrerSansSuivi();
        ecrireOctets(natifTeleInst(), "Hello\r\n");
        tic(*f);
        QVERIFY(f->suivi()->manuel());
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, cours(5));
        fleche(*f, Qt::Key_Right);
        VERIFIER_DIALOGUES();
        QCOMPARE(f->modeManuel()->nombre(), 5);
        QCOMPARE(f->suivi()->position().vue, "V101");
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
    }

    // A click on the text in manual mode loads the step's text again and
    // keeps the manual step: the following of the player stays off.
    void clicSurLeTexteEnModeManuel()
    {
        const auto f = demarrerSansSuivi();
        manuel(*f, 5);
        for (int i = 0; i < 3; ++i)
            fleche(*f, Qt::Key_Right);
        QCOMPARE(f->suivi()->position().vue, "V103");
        // The player meanwhile shows another view.
        position("21", "V101", 5, "V102", 0);
        controles(*f).Text1->setPlainText("touché");
        QTest::mouseClick(controles(*f).Text1->viewport(), Qt::LeftButton);
        QVERIFY(attendreTexte(*f));
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QVERIFY(f->suivi()->manuel());
        QVERIFY(controles(*f).Mmanuel->isChecked());
        QVERIFY(!f->suivi()->minuterie()->isActive());
        QVERIFY(f->modeManuel()->minuterie()->isActive());
        QCOMPARE(f->suivi()->position().vue, "V103");
        QCOMPARE(f->suivi()->position().etape.toInt(), 2);
        rafraichir(*f);
        QCOMPARE(f->suivi()->position().vue, "V103");
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        fleche(*f, Qt::Key_Right);
        QCOMPARE(f->suivi()->position().vue, "V104");
    }

    // Every 2 s in manual mode: the clock, the bar and the current view's
    // text, loaded again.
    void rafraichissement()
    {
        const auto f = demarrerSansSuivi();
        manuel(*f, 5);
        fleche(*f, Qt::Key_Right);
        fleche(*f, Qt::Key_Right);
        QCOMPARE(f->suivi()->position().vue, "V102");
        f->suivi()->position().vue = "V103";
        controles(*f).Text1->setPlainText("touché");
        rafraichir(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QCOMPARE(controles(*f).Label3->text().size(), 5);
        QCOMPARE(controles(*f).Picture1->rempli(), 2.0);
    }
};

TAVELINX_TEST_MAIN(TstModeManuel)
#include "tst_mode_manuel.moc"
