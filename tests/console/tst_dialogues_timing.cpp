// The console's timing dialogs: the follow-up dialog bound to the course
// the console follows and to its gauge ("OK", "Pas de suivi", "Durées",
// "Reset"), and the durations window "Timing Instructeur" on the console's
// own durations, its timing lists in the folder of the instructor's network
// database; a list the player's window saved gives the console the same
// durations, a damaged one changes nothing.
#include "BarreEtapes.h"
#include "CalculTiming.h"
#include "ConsoleDEssai.h"
#include "DureesCours.h"
#include "EtatTiming.h"
#include "HoteDurees.h"
#include "Horloge.h"
#include "JaugeTiming.h"
#include "PanneauDurees.h"
#include "PanneauSuiviTiming.h"
#include "SuiviTimingConsole.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>

using namespace ConsoleDEssai;

namespace {
const QDateTime dixHeures(QDate(2026, 12, 14), QTime(10, 0));

QString duree(const QString& application, const QString& ata)
{
    return ReglagesRegistre::courant().LitReglage(application, QStringLiteral("Config"), ata,
                                                  QStringLiteral("<absent>"));
}
void stocker(const QString& application, const QString& ata, const QString& valeur)
{
    ReglagesRegistre::courant().EcritReglage(application, QStringLiteral("Config"), ata, valeur);
}

// The player's durations window as the player hosts it: its own
// application's durations, its lists in its program folder.
class HoteLecteur : public HoteDurees {
public:
    QString applicationDurees() const override { return QStringLiteral("Tavelinx"); }
    QString dossierListes() const override { return natifProgrammes(QString()); }
    void ouvrirSuivi() override {}
};

// "Enregistrer la liste" clicked and its dialog answered with `natif`;
// returns once the dialog came, which it does once the drives were looked
// at off the window's thread.
void enregistrer(QPushButton* bouton, const QString& natif)
{
    DialoguesScriptes& d = DialoguesScriptes::installes();
    const qsizetype avant = d.vues.size();
    d.attendreFichier(DialoguesScriptes::Genre::EnregistrerFichier, natif);
    QTest::mouseClick(bouton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(d.vues.size() > avant, 10000);
}

bool jaugeCachee(Instructeur& f)
{
    const JaugeTiming& j = f.timing()->jauge();
    for (QWidget* w :
         std::initializer_list<QWidget*>{j.Aiguille, j.Line2, j.Line3, j.Shape1, j.Shape2, j.Rouge, j.Vert, j.Bleu})
        if (!w->isHidden())
            return false;
    return true;
}
}

class TstDialoguesTiming : public QObject {
    Q_OBJECT

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    // A console following `ata` at entry `etape` of `vues`.
    static std::unique_ptr<Instructeur> suivre(const QString& ata, int vues, int etape)
    {
        auto f = demarrerSansSuivi();
        position(ata, "V101", vues, "V102", etape);
        tic(*f);
        return f;
    }
    static PanneauSuiviTiming* ouvrir(Instructeur& f)
    {
        QTest::mouseClick(controles(f).Image4, Qt::LeftButton);
        return f.timing()->panneauSuivi();
    }

private Q_SLOTS:
    void init()
    {
        classe();
        Horloge::fixer(dixHeures);
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", "http://127.0.0.1:1/");
    }
    void cleanup()
    {
        Horloge::fixer(QDateTime());
        VERIFIER_DIALOGUES();
    }

    // The follow-up dialog holds its controls whole, with no empty band at
    // its foot: below the lowest control, the margin of the left side.
    void piedDuDialogue()
    {
        stocker("Instructeur", "26", "5");
        const auto f = suivre("26", 11, 0);
        QVERIFY(ouvrir(*f));
        QDialog* d = f->timing()->config();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QRect controles;
        for (QWidget* w : d->findChildren<QWidget*>())
            if (w->isVisible() && w->parentWidget() != d)
                controles |= QRect(w->mapTo(d, QPoint(0, 0)), w->size());
        QVERIFY(!controles.isEmpty());
        const int marge = controles.left();
        QVERIFY2(controles.bottom() < d->height() && controles.right() < d->width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(d->width()).arg(d->height())));
        const int pied = d->height() - (controles.bottom() + 1);
        QVERIFY2(pied <= marge, qPrintable(QStringLiteral("pied %1, marge %2").arg(pied).arg(marge)));
    }

    // Opened by Image4, not modal, on the console's course and durations;
    // "OK" starts the follow-up on the window: ST, AtaST, the gauge shown,
    // Image4 emptied, the dialog hidden but loaded. "Pas de suivi" undoes
    // it all and unloads the dialog.
    void okPuisPasDeSuivi()
    {
        stocker("Instructeur", "26", "5");
        stocker("Tavelinx", "26", "8");
        const auto f = suivre("26", 11, 0);
        PanneauSuiviTiming* p = ouvrir(*f);
        QVERIFY(p);
        QDialog* d = f->timing()->config();
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowModality(), Qt::NonModal);
        QCOMPARE(d->windowTitle(), "Configuration de suivi timing");
        QCOMPARE(d->width(), Twips::versPixels(6600));
        QVERIFY(p->Command4);
        QCOMPARE(p->Command4->text(), "Reset");
        QCOMPARE(p->Label6->text(), "11");
        QCOMPARE(p->Label4->text(), "1");
        QCOMPARE(p->Label9->text(), "10");
        QCOMPARE(p->Label13->text(), "26");
        QCOMPARE(p->Text4->text(), "5"); // the console's own duration
        QVERIFY(!p->Command1->icon().isNull());
        QVERIFY(!f->timing()->ST);

        QTest::mouseClick(p->Command1, Qt::LeftButton);
        QVERIFY(f->timing()->ST);
        QCOMPARE(f->timing()->AtaST, 26);
        QCOMPARE(f->timing()->etat().TPV, 30.0);
        QVERIFY(controles(*f).Image4->pixmap().isNull());
        const JaugeTiming& j = f->timing()->jauge();
        for (QWidget* w : std::initializer_list<QWidget*>{j.Aiguille, j.Line2, j.Line3, j.Shape1, j.Shape2, j.Vert})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(j.Rouge->isHidden() && j.Bleu->isHidden());
        QVERIFY(!d->isVisible());
        QCOMPARE(f->timing()->config(), d);

        // The gauge at the next tick: 10 views of 30 minutes in 5 hours.
        tic(*f);
        QCOMPARE(j.hauteur(), 600);
        QCOMPARE(controles(*f).Label3->toolTip(), "15:00");

        // The course moves on while the dialog is hidden: shown again, it
        // counts anew without reloading.
        position("26", "V103", 11, "V104", 2);
        tic(*f);
        QCOMPARE(ouvrir(*f), p);
        QCOMPARE(p->Label4->text(), "3");
        QCOMPARE(p->Label9->text(), "8");

        QTest::mouseClick(p->Command2, Qt::LeftButton);
        QVERIFY(!f->timing()->ST);
        QVERIFY(jaugeCachee(*f));
        QVERIFY(!controles(*f).Image4->pixmap().isNull());
        QVERIFY(!f->timing()->config());
        tic(*f);
        QCOMPARE(controles(*f).Picture1->rempli(), 3.0);
        QVERIFY(!controles(*f).Picture1->marque());
    }

    // The dialog only opens on a course followed, by Image4 or the key T.
    void ouvertureSurUnCours_data()
    {
        QTest::addColumn<QString>("ata");
        QTest::addColumn<bool>("parTouche");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("clic, chapitre 21") << "21" << false << true;
        QTest::newRow("touche T, chapitre 21") << "21" << true << true;
        QTest::newRow("clic, Hello") << "Hello" << false << false;
        QTest::newRow("touche T, Hello") << "Hello" << true << false;
        QTest::newRow("clic, rien de suivi") << "" << false << false;
    }
    void ouvertureSurUnCours()
    {
        QFETCH(QString, ata);
        QFETCH(bool, parTouche);
        QFETCH(bool, ouvert);
        const auto f = demarrerSansSuivi();
        if (!ata.isEmpty()) {
            position(ata, "V101", 11, "V102", 0);
            tic(*f);
        }
        const QString texte = controles(*f).Text1->toPlainText();
        if (parTouche)
            QTest::keyClick(controles(*f).Text1, Qt::Key_T);
        else
            QTest::mouseClick(controles(*f).Image4, Qt::LeftButton);
        QCOMPARE(f->timing()->config() != nullptr, ouvert);
        QCOMPARE(controles(*f).Text1->toPlainText(), texte); // the letter typed does not stay
    }

    // A chapter that is no whole number cannot be followed: "OK" ends as
    // "Pas de suivi".
    void chapitreNonEntier()
    {
        stocker("Instructeur", "26A", "5");
        const auto f = suivre("26A", 11, 0);
        PanneauSuiviTiming* p = ouvrir(*f);
        QCOMPARE(p->Text4->text(), "5");
        QTest::mouseClick(p->Command1, Qt::LeftButton);
        QVERIFY(!f->timing()->ST);
        QVERIFY(jaugeCachee(*f));
        QVERIFY(!controles(*f).Image4->pixmap().isNull());
        QVERIFY(!f->timing()->config());
    }

    // "Reset" restarts from the current position with the theoretical time
    // per view, whatever was chosen before; with nothing left to follow it
    // only stops.
    void reset_data()
    {
        QTest::addColumn<QString>("stockee");    // the chapter's duration at the start
        QTest::addColumn<QString>("avantReset"); // the one "Reset" finds ("<absent>": deleted)
        QTest::addColumn<bool>("suivi");
        QTest::newRow("après Terminer à l'heure") << "5"
                                                  << "5" << true;
        QTest::newRow("durée changée entre-temps") << "5"
                                                   << "10" << true;
        QTest::newRow("durée effacée entre-temps") << "5"
                                                   << "<absent>" << false;
        QTest::newRow("sans temps restant") << "<absent>"
                                            << "<absent>" << false;
    }
    void reset()
    {
        QFETCH(QString, stockee);
        QFETCH(QString, avantReset);
        QFETCH(bool, suivi);
        if (stockee != u"<absent>")
            stocker("Instructeur", "21", stockee);
        const auto f = suivre("21", 11, 0);
        PanneauSuiviTiming* p = ouvrir(*f);
        if (stockee != u"<absent>") {
            p->Option3->click();
            p->Text1->setText("16:00");
            QTest::mouseClick(p->OK, Qt::LeftButton);
            QTest::mouseClick(p->Command1, Qt::LeftButton);
            QVERIFY(f->timing()->ST);
            QCOMPARE(f->timing()->etat().TPV, 36.0); // 6 hours over 10 views
        }

        // Later, three views on.
        Horloge::fixer(dixHeures.addSecs(3600));
        position("21", "V104", 11, "V105", 3);
        tic(*f);
        if (avantReset == u"<absent>")
            DureesCours("Instructeur").effacer("21");
        else
            stocker("Instructeur", "21", avantReset);
        p = ouvrir(*f);
        const QPointer<QDialog> avant = f->timing()->config();
        QTest::mouseClick(p->Command4, Qt::LeftButton);

        QCOMPARE(f->timing()->ST, suivi);
        QCOMPARE(f->timing()->jauge().Aiguille->isHidden(), !suivi);
        QCOMPARE(controles(*f).Image4->pixmap().isNull(), suivi);
        QVERIFY(!avant || !avant->isVisible());
        if (!suivi) {
            QVERIFY(!f->timing()->config());
            return;
        }
        // Loaded anew, not shown, for the position: the duration over the
        // course's 10 intervals, the end from the 7 views left.
        QDialog* apres = f->timing()->config();
        QVERIFY(apres && apres != avant);
        QVERIFY(!apres->isVisible());
        const double tpvt = avantReset.toDouble() * 60.0 / 10.0;
        QCOMPARE(f->timing()->etat().TPVT, tpvt);
        QCOMPARE(f->timing()->etat().TPV, tpvt);
        QCOMPARE(CalculTiming::heureMinute(f->timing()->etat().EF),
                 CalculTiming::heureMinute(CalculTiming::maintenant() + tpvt * 7 / 1440.0));
        QVERIFY(f->timing()->panneauSuivi()->Option4->isChecked());
        QCOMPARE(f->timing()->AtaST, 21);
        tic(*f);
        QCOMPARE(f->timing()->jauge().hauteur(), 600);
    }

    // "Durées": the follow-up stops and the durations window "Timing
    // Instructeur" opens modal on the console's durations alone, without
    // "Reset"; "&Retour" brings the follow-up dialog back, modal and loaded
    // anew.
    void durees()
    {
        stocker("Instructeur", "21", "5");
        stocker("Instructeur", "22", "7,5");
        stocker("Tavelinx", "30", "9");
        const auto f = suivre("21", 11, 0);
        PanneauSuiviTiming* p = ouvrir(*f);
        QTest::mouseClick(p->Command1, Qt::LeftButton);
        QVERIFY(f->timing()->ST);
        p = ouvrir(*f);
        QTest::mouseClick(p->Command3, Qt::LeftButton);
        QVERIFY(!f->timing()->ST);
        QVERIFY(jaugeCachee(*f));
        QVERIFY(!f->timing()->config());
        QDialog* d = f->timing()->frmTiming();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QCOMPARE(d->windowTitle(), "Timing Instructeur");
        QCOMPARE(d->objectName(), "FrmTiming");
        PanneauDurees* t = f->timing()->panneauDurees();
        QVERIFY(!t->Command1);
        QVERIFY(!d->findChild<QPushButton*>("Command1"));
        QCOMPARE(textes(t->List1), (QStringList{"21 ... 5", "22 ... 7,5"}));

        // "Modifier / Ajouter" on a listed chapter adds a second row, the
        // first staying selected; an empty code adds a row and stores nothing.
        QVERIFY(cliquerElement(t->List1, "21 ... 5"));
        QCOMPARE(t->TATA->text(), "21");
        t->TDuree->setText("6");
        QTest::mouseClick(t->Command4, Qt::LeftButton);
        QCOMPARE(textes(t->List1), (QStringList{"21 ... 5", "21 ... 6", "22 ... 7,5"}));
        QCOMPARE(t->List1->selectedItems().size(), 1);
        QCOMPARE(t->List1->selectedItems().first()->text(), "21 ... 5");
        QCOMPARE(duree("Instructeur", "21"), "6");
        QVERIFY(t->TATA->text().isEmpty() && t->TDuree->text().isEmpty());
        t->TDuree->setText("3");
        QTest::mouseClick(t->Command4, Qt::LeftButton);
        QCOMPARE(textes(t->List1), (QStringList{" ... 3", "21 ... 5", "21 ... 6", "22 ... 7,5"}));
        QCOMPARE(ReglagesRegistre::courant().ListeReglages("Instructeur", "Config")->size(), 2);
        QCOMPARE(duree("Tavelinx", "21"), "<absent>");

        // Stored: one row per chapter, the later one's duration; the focus
        // stays where it was.
        t->TATA->setFocus();
        QTest::mouseClick(t->Command6, Qt::LeftButton);
        QCOMPARE(textes(t->List1), (QStringList{"21 ... 6", "22 ... 7,5"}));
        QCOMPARE(duree("Instructeur", "21"), "6");
        QVERIFY(d->focusWidget() != t->Command2);

        QTest::mouseClick(t->Command2, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(f->timing()->frmTiming(), d);
        QDialog* c = f->timing()->config();
        QVERIFY(c && c->isVisible());
        QCOMPARE(c->windowModality(), Qt::ApplicationModal);
        QCOMPARE(f->timing()->panneauSuivi()->Text4->text(), "6");
    }

    // The timing lists lie in the folder of the instructor's network
    // database: loaded without a file type, saved under the name proposed
    // there (title or "Liste") or typed without extension as typed.
    void listesDuDossierReseau()
    {
        const QString reseau = natifC("Reseau");
        QDir().mkpath(reseau);
        UtilisateursConsole::ecrit("BDres", 1, "C:\\Reseau\\TextSQD.mdb");
        stocker("Instructeur", "21", "12");
        const auto f = suivre("21", 11, 0);
        QTest::mouseClick(ouvrir(*f)->Command3, Qt::LeftButton);
        PanneauDurees* t = f->timing()->panneauDurees();

        const QString liste = reseau + "/Moteur.LST";
        ecrireOctets(liste, "Moteur\r\n26 ... 7,5\r\n21 ... 11\r\n");
        t->TATA->setFocus();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, liste);
        QTest::mouseClick(t->Command3, Qt::LeftButton);
        QCOMPARE(dialogues().vues.last().titre, "Ouvrir une liste");
        QCOMPARE(dialogues().vues.last().defaut, reseau);
        QCOMPARE(dialogues().vues.last().texte, QString()); // every file
        QCOMPARE(textes(t->List1), (QStringList{"21 ... 11", "26 ... 7,5"}));
        QCOMPARE(t->Text2->text(), "Moteur");
        QCOMPARE(duree("Instructeur", "26"), "<absent>");
        QVERIFY(f->timing()->frmTiming()->focusWidget() != t->Command6);

        QSignalSpy ecrite(t, &PanneauDurees::listeEnregistree);
        const QString sansExtension = reseau + "/Moteur2026";
        enregistrer(t->Command5, sansExtension);
        QCOMPARE(dialogues().vues.last().defaut, reseau + "/Moteur.LST");
        QCOMPARE(dialogues().vues.last().texte, QString());
        QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 1, 10000);
        QCOMPARE(lireOctets(sansExtension), QByteArray("Moteur\r\n21 ... 11\r\n26 ... 7,5\r\n"));
        QVERIFY(!QFile::exists(sansExtension + ".lst"));

        // No title: "Liste" proposed; the title is the name typed, whole.
        t->Text2->clear();
        const QString cours = reseau + "/Cours";
        enregistrer(t->Command5, cours);
        QCOMPARE(dialogues().vues.last().defaut, reseau + "/Liste.LST");
        QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 2, 10000);
        QCOMPARE(t->Text2->text(), "Cours");
        QCOMPARE(lireOctets(cours), QByteArray("Cours\r\n21 ... 11\r\n26 ... 7,5\r\n"));
    }

    // Without a network database, or one whose path is too short to hold a
    // folder, no folder is set: the dialogs open at their default folder.
    void sansDossierReseau_data()
    {
        QTest::addColumn<QString>("bdres");
        QTest::newRow("aucune") << QString();
        QTest::newRow("nom seul") << "TextSQD.mdb";
        QTest::newRow("lecteur non relié") << "Q:\\Reseau\\TextSQD.mdb";
    }
    void sansDossierReseau()
    {
        QFETCH(QString, bdres);
        UtilisateursConsole::ecrit("BDres", 1, bdres);
        QCOMPARE(SuiviTimingConsole::dossierListesDe(bdres), QString());
        const auto f = suivre("21", 11, 0);
        QTest::mouseClick(ouvrir(*f)->Command3, Qt::LeftButton);
        PanneauDurees* t = f->timing()->panneauDurees();
        t->TATA->setText("21");
        t->TDuree->setText("4");
        QTest::mouseClick(t->Command4, Qt::LeftButton);
        enregistrer(t->Command5, QString());
        QCOMPARE(dialogues().vues.last().defaut, "Liste.LST");
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        QTest::mouseClick(t->Command3, Qt::LeftButton);
        QCOMPARE(dialogues().vues.last().defaut, QString());
    }

    // A list saved by the player's durations window, loaded and stored in
    // the console's: the console then has the player's durations, and its
    // follow-up dialog shows them.
    void listeDuLecteur()
    {
        const QString reseau = natifC("Reseau");
        QDir().mkpath(reseau);
        UtilisateursConsole::ecrit("BDres", 1, "C:\\Reseau\\TextSQD.mdb");
        stocker("Tavelinx", "21", "7,5");
        stocker("Tavelinx", "26A", "12");
        stocker("Tavelinx", "5", "0,25");
        const QString liste = reseau + "/Salle 3.LST";
        {
            HoteLecteur h;
            QWidget fenetre;
            auto* lecteur = new PanneauDurees(h, &fenetre);
            fenetre.show();
            lecteur->RemplirListeDurees();
            lecteur->Text2->setText("Salle 3");
            QSignalSpy ecrite(lecteur, &PanneauDurees::listeEnregistree);
            enregistrer(lecteur->Command5, liste);
            QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 1, 10000);
            QCOMPARE(ecrite.first().first().toBool(), true);
        }

        const auto f = suivre("21", 11, 0);
        PanneauSuiviTiming* p = ouvrir(*f);
        QCOMPARE(p->Text4->text(), "??");
        QTest::mouseClick(p->Command3, Qt::LeftButton);
        PanneauDurees* t = f->timing()->panneauDurees();
        QCOMPARE(t->List1->count(), 0);
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, liste);
        QTest::mouseClick(t->Command3, Qt::LeftButton);
        QTest::mouseClick(t->Command6, Qt::LeftButton);
        for (const char* ata : {"21", "26A", "5"})
            QCOMPARE(duree("Instructeur", ata), duree("Tavelinx", ata));
        QCOMPARE(textes(t->List1), (QStringList{"21 ... 7,5", "26A ... 12", "5 ... 0,25"}));

        QTest::mouseClick(t->Command2, Qt::LeftButton);
        p = f->timing()->panneauSuivi();
        QCOMPARE(p->Text4->text(), "7,5");
        QVERIFY(p->Option1[2]->isChecked());
        QCOMPARE(p->Text3->text(), "1,5");
        QTest::mouseClick(p->Command1, Qt::LeftButton);
        QVERIFY(f->timing()->ST);
        QCOMPARE(f->timing()->etat().TPV, 45.0);
    }

    // A damaged or empty list from the player: the message, the rows shown
    // as they were; a list whose row holds no duration (as a list saved
    // after such a row was typed does) loads that row. Nothing stored: the
    // console's follow-up then has nothing to follow and "OK" starts nothing.
    void listeDefectueuse_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("refusee");
        QTest::addColumn<QStringList>("lignes"); // shown after the load
        QTest::newRow("vide") << QByteArray() << true << QStringList{"22 ... 3"};
        QTest::newRow("titre seul, tronquée") << QByteArray("Salle 3\r\n21 ... ") << false << QStringList{"21 ... "};
        QTest::newRow("binaire") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true << QStringList{"22 ... 3"};
        QTest::newRow("durée négative") << QByteArray("Salle 3\r\n21 ... -4\r\n") << false << QStringList{"21 ... -4"};
    }
    void listeDefectueuse()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, refusee);
        QFETCH(QStringList, lignes);
        const QString liste = natifC("Mauvaise.LST");
        ecrireOctets(liste, contenu);
        stocker("Instructeur", "22", "3");
        const auto f = suivre("21", 11, 0);
        QTest::mouseClick(ouvrir(*f)->Command3, Qt::LeftButton);
        PanneauDurees* t = f->timing()->panneauDurees();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, liste);
        if (refusee)
            dialogues().attendreMessage("Il y a un défaut dans la liste!");
        QTest::mouseClick(t->Command3, Qt::LeftButton);
        VERIFIER_DIALOGUES();
        auto* rangees = t->findChild<QListWidget*>("List1");
        QStringList montrees;
        for (int i = 0; i < rangees->count(); ++i)
            montrees << rangees->item(i)->text();
        QCOMPARE(montrees, lignes);
        QTest::mouseClick(t->Command6, Qt::LeftButton);
        QCOMPARE(ReglagesRegistre::courant().ListeReglages("Instructeur", "Config")->size(), 1);
        QCOMPARE(duree("Instructeur", "21"), "<absent>");

        QTest::mouseClick(t->Command2, Qt::LeftButton);
        PanneauSuiviTiming* p = f->timing()->panneauSuivi();
        QCOMPARE(p->Text4->text(), "??");
        QTest::mouseClick(p->Command1, Qt::LeftButton);
        QVERIFY(!f->timing()->ST);
        QVERIFY(f->timing()->config()->isVisible());
        tic(*f);
        QVERIFY(jaugeCachee(*f));
    }

    // Esc with the keyboard in the console's window closes the follow-up
    // dialog, as its close box does; the follow-up goes on.
    void echapDansLaConsole_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::newRow("texte de l'instructeur") << "Text1";
        QTest::newRow("prochaine vue") << "Text2";
        QTest::newRow("fenêtre") << "Instructeur";
    }
    void echapDansLaConsole()
    {
        QFETCH(QString, controle);
        stocker("Instructeur", "26", "5");
        const auto f = suivre("26", 11, 0);
        QVERIFY(ouvrir(*f));
        QTest::mouseClick(f->timing()->panneauSuivi()->Command1, Qt::LeftButton);
        QVERIFY(f->timing()->ST);
        QVERIFY(ouvrir(*f));
        QPointer<QDialog> d = f->timing()->config();
        QVERIFY(d && d->isVisible());
        QWidget* w = controle == u"Instructeur" ? f.get() : f->findChild<QWidget*>(controle);
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!d);
        QVERIFY(f->timing()->ST);
        QVERIFY(f->isVisible());
    }

    // The player leaves while the follow-up runs: the gauge goes with the
    // rest of the course, the timing picture comes back.
    void lecteurParti()
    {
        stocker("Instructeur", "26", "5");
        const auto f = suivre("26", 11, 0);
        QVERIFY(ouvrir(*f));
        QTest::mouseClick(f->timing()->panneauSuivi()->Command1, Qt::LeftButton);
        QVERIFY(f->timing()->ST);
        tic(*f);
        QVERIFY(!jaugeCachee(*f));
        QFile::remove(natifTeleInst());
        tic(*f);
        QCOMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
        QVERIFY(jaugeCachee(*f));
        QVERIFY(!f->timing()->ST);
        QVERIFY(!controles(*f).Image4->pixmap().isNull());
    }

    // Closing the console closes both dialogs.
    void fermeture()
    {
        const auto f = suivre("21", 11, 0);
        QTest::mouseClick(ouvrir(*f)->Command3, Qt::LeftButton);
        QVERIFY(f->timing()->frmTiming());
        QTest::mouseClick(f->timing()->panneauDurees()->Command2, Qt::LeftButton);
        QPointer<QDialog> config = f->timing()->config();
        QPointer<QDialog> frm = f->timing()->frmTiming();
        QVERIFY(config && frm);
        f->close();
        QVERIFY(!f->timing()->config() && !f->timing()->frmTiming());
        QTRY_VERIFY(!config && !frm);
    }
};

TAVELINX_TEST_MAIN(TstDialoguesTiming)
#include "tst_dialogues_timing.moc"
