// The settings and exit dialog "Configuration, Sortie...": what it shows at
// load, its options and their effect on the running player, the settings
// store and the remote-control file (a file outside the drives or in a
// folder that takes no writing is refused), the pointer choice, the day's
// switch of the break reminders, the About box and the leaving screen; its
// trainee-screen area on a real loopback FTP server: the switch, the three
// station commands, the access code (a setting), the classroom and FTP
// settings with the password kept out of the settings store; and the start
// of the console and of the designer through the recording launcher.
#include "Config.h"
#include "CarteLecteurs.h"
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "EchangesServeur.h"
#include "EnvoiStagiaires.h"
#include "HoteQuitter.h"
#include "LanceDuzovodoridu.h"
#include "LanceInstructeur.h"
#include "LanceurEnregistreur.h"
#include "PUTsurFTP.h"
#include "ParametresSalle.h"
#include "PointeursVue.h"
#include "EditeurPauses.h"
#include "Quitter.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "TrousseauMemoire.h"
#include "ZoneStagiaires.h"
#include "frmSplash.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace CoursDEssai;

// Waits up to 20 s for the trainee-screen sender to go idle. Tests call it before reading FicVue,
// so the FTP upload has ended. cleanup calls it so that no upload runs on into the next init,
// which empties the site.
#define ATTENDRE_ENVOIS() QTRY_VERIFY_WITH_TIMEOUT(!EnvoiStagiaires::courant().occupe(), 20000)

namespace {
// The login that the loopback FTP server is built with in initTestCase. init stores it as the
// SvrID setting, and the settings-area tests compare the shown fields with it and with the
// password below.
const QString utilisateur = QStringLiteral("salle");
const QString motDePasse = QStringLiteral("Mdp-Salle-31");

// The dialog as key Q opens it.
Quitter* ouvrir(MonLatte& m)
{
    // DemandeQuitter is the call that key Q makes. The dialog is then looked up among the player's
    // other windows, so a dialog that failed to load comes back as null.
    m.DemandeQuitter();
    Quitter* q = m.autresFenetres().fenetre<Quitter>();
    // The wait for exposure lets clicks and focus checks land on a window that is on screen. A
    // failed wait only warns, and the pointer is returned anyway.
    if (q && !QTest::qWaitForWindowExposed(q))
        qWarning("dialogue non exposé");
    return q;
}

// A click on the box itself (a wide check box takes clicks only there).
void cocher(QCheckBox* c, Qt::MouseButton bouton = Qt::LeftButton)
{
    // x = 6 at mid-height falls inside the indicator on the left. A plain mouseClick aims at the
    // widget's centre, which on a wide check box lies on the label.
    QTest::mouseClick(c, bouton, Qt::NoModifier, QPoint(6, c->height() / 2));
}

QImage image(const QPixmap& p)
{
    // Both sides of a comparison are converted to ARGB32, so QImage equality compares pixels and
    // not the pixmaps' native formats.
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}
}

// One loopback FTP server and its site folder serve the whole run. init rebuilds the settings, the
// doubles and the site's DEF folder before each test, so each test starts from the same stored
// classroom, server, login and password.
class TstQuitter : public QObject {
    Q_OBJECT
private:
    // The root of the FTP site: each classroom is a subfolder, and the player uploads its FicVue
    // file there.
    QTemporaryDir m_site;
    // Made once in initTestCase and shared by all tests; hote() gives the address that the player
    // must use.
    std::unique_ptr<ServeurBoucle> m_serveur;

    QByteArray ficVue(const QString& salle = QStringLiteral("DEF")) const
    {
        // One trailing CRLF or LF is stripped, so tests compare the bare line. For example,
        // "BLOC$\r\n" becomes "BLOC$".
        const QByteArray o = lireOctets(m_site.filePath(salle + "/FicVue"));
        return o.endsWith("\r\n") ? o.chopped(2) : o.endsWith('\n') ? o.chopped(1) : o;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every trainee-screen test needs this server, so a failure to start stops the run here.
        m_serveur = ServeurBoucle::ftp(m_site.path(), utilisateur, motDePasse);
        QVERIFY(m_serveur);
    }

    void init()
    {
        preparer();
        // The in-memory keyring, the recording launcher and the recorded sounds are reset, so
        // counts such as demarrages.size() or numeros() only see this test's actions.
        TrousseauMemoire::installe().reinitialiser();
        LanceurEnregistreur::installe().reinitialiser();
        SonsEnregistres::installe().reinitialiser();
        reglage("Configuration", "WEB", "0");
        // The server address, login and classroom are stored as settings. The password goes
        // through Secrets instead, as the player reads it.
        reglage("FichierEleve", "SvrAd", m_serveur->hote());
        reglage("FichierEleve", "SvrID", utilisateur);
        reglage("FichierEleve", "Salle", "DEF");
        QVERIFY(Secrets::ecrit("Tavelinx", "FichierEleve", "SvrPW", motDePasse));
        // The site is wiped and DEF made again, so a FicVue left by an earlier test cannot satisfy
        // a comparison.
        QDir(m_site.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_site.filePath("DEF")));
        PUTsurFTP::delais() = {5000, 5000};
        QVERIFY(QDir().mkpath(DossierProgramme::natif()));
        // This writes the course file that demarrerA and demarrer({coursW}) open.
        ecrireCours(QStringLiteral("Tavelinx/21 Moteur.SQD"), QStringLiteral("C:\\Tavelinx\\21"), 10);
    }
    void cleanup()
    {
        // The sends are awaited first, so VERIFIER_DIALOGUES also sees any message box that a late
        // send raised.
        ATTENDRE_ENVOIS();
        VERIFIER_DIALOGUES();
    }

    // ---------------------------------------------------------------- load

    void chargement_data()
    {
        // The rows vary four things set before the dialog opens: whether a course is open, the
        // remote-control link, the day's breaks all done, and the trainee screens.
        QTest::addColumn<bool>("cours");
        QTest::addColumn<bool>("lien");
        QTest::addColumn<bool>("pausesFaites");
        QTest::addColumn<bool>("stagiaires");
        QTest::newRow("cours ouvert") << true << true << false << false;
        QTest::newRow("lien coupé, pauses faites") << true << false << true << true;
        QTest::newRow("sans cours") << false << true << false << false;
    }
    void chargement()
    {
        QFETCH(bool, cours);
        QFETCH(bool, lien);
        QFETCH(bool, pausesFaites);
        QFETCH(bool, stagiaires);
        if (!cours) {
            // Without a course, an empty course file is remembered as the last one, and the
            // scripted open-file box answers with no name. The player therefore starts with
            // nothing open.
            ecrireOctets(natifC("Tavelinx/Vide.SQD"), QByteArray());
            DernierCours::retenir("C:\\Tavelinx\\Vide.SQD", aujourdhui);
            DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        }
        const auto m = cours ? demarrer({coursW}) : demarrer();
        // This state is set after the start but before the dialog opens, because the dialog reads
        // it when it loads.
        m->lien().definirActif(lien);
        for (Pauses::Moment p : {Pauses::Matin, Pauses::Dejeuner, Pauses::Soir, Pauses::Depart})
            m->pauses().definirFaite(p, pausesFaites);
        m->etat().StagiaireON = stagiaires;
        m->etat().AfPhoto = false;
        Quitter* q = ouvrir(*m);
        QVERIFY(q && q->isVisible());
        // The housekeeping timer stays stopped while the dialog is open.
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        // "Leave keeping the page" can only be chosen with a course open.
        QCOMPARE(q->Option2->isEnabled(), cours);
        // With a course, Q then Enter leaves keeping the page; without, it goes back.
        QCOMPARE(q->Option2->isChecked(), cours);
        QCOMPARE(q->Option3->isChecked(), !cours);
        QVERIFY(q->Command1->hasFocus());
        QCOMPARE(q->CReseau->isEnabled(), lien);
        // The break-reminder switch is ticked while the breaks are still to come; all four done
        // shows it off.
        QCOMPARE(q->Check1->isChecked(), !pausesFaites);
        QCOMPARE(q->Check2->isChecked(), stagiaires);
        QVERIFY(!q->Photo->isChecked());
        // This is the classroom that init stored.
        QCOMPARE(q->zoneStagiaires->LabSalle->text(), "DEF");
        // The break editor, the access-code frame and the settings frame all start closed.
        QVERIFY(!q->Frame1->ouvert());
        QVERIFY(!q->zoneStagiaires->FraMDP->isVisible());
        QVERIFY(!q->zoneStagiaires->Frame2->isVisible());
        // A password field never shows what it holds.
        QCOMPARE(q->zoneStagiaires->Text2->echoMode(), QLineEdit::Password);
        // Text1[3] is the password field of the settings frame; codeDAcces compares its text with
        // the stored password.
        QCOMPARE(q->zoneStagiaires->Text1[3]->echoMode(), QLineEdit::Password);
    }

    // Esc goes back to the course, as "Revenir au programme" then "Go..."
    // do, whichever way out was chosen: the box unloads, the player stays
    // on its entry, nothing of the exit runs.
    void echapRevientAuCours_data()
    {
        QTest::addColumn<bool>("optionChangee");
        QTest::newRow("sortie avec la page choisie") << false;
        QTest::newRow("une option changée") << true;
    }
    void echapRevientAuCours()
    {
        QFETCH(bool, optionChangee);
        const auto m = demarrerA(2);
        QPointer<Quitter> q = ouvrir(*m);
        QVERIFY(q->Option2->isChecked());
        // Ticking Check5 is one of the changes that switch the choice to Option3, as the options
        // test shows.
        if (optionChangee)
            cocher(q->Check5, Qt::LeftButton);
        // Esc goes to Command1 because it holds the focus at load.
        QTest::keyClick(q->Command1, Qt::Key_Escape);
        // The QPointer lets either deletion or hiding of the dialog pass.
        QTRY_VERIFY(!q || !q->isVisible());
        // No leaving screen appeared, so the exit did not run.
        QVERIFY(!m->autresFenetres().fenetre<frmSplash>());
        QVERIFY(m->isVisible());
        QCOMPARE(m->navigation().etap(), 2);
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
    }

    // ---------------------------------------------------------------- options

    void options()
    {
        const auto m = demarrerA(2);
        Quitter* q = ouvrir(*m);
        // Each change makes "Go..." go back to the course.
        cocher(q->Check5, Qt::LeftButton);
        QVERIFY(q->Option3->isChecked());
        QVERIFY(q->Command1->hasFocus());
        // The choice is put back on Option2 by hand, to show that the next change switches it to
        // Option3 again.
        q->Option2->setChecked(true);
        cocher(q->Photo, Qt::LeftButton);
        // The click acts on the running player at once, not when the dialog closes.
        QVERIFY(!m->etat().AfPhoto);
        QVERIFY(q->Option3->isChecked());
        // CReseau cuts the remote-control link, and it is disabled once the link is off.
        QTest::mouseClick(q->CReseau, Qt::LeftButton);
        QVERIFY(!m->lien().actif());
        QVERIFY(!q->CReseau->isEnabled());
        // The link off: the next entry shown leaves the file as it was.
        QTest::keyClick(q, Qt::Key_Return);
        QVERIFY(!q->chargee() || !m->autresFenetres().fenetre<Quitter>());
        // The sound choice reaches the running settings, while the store keeps no SON entry.
        QVERIFY(m->reglages().jouerSons);
        QCOMPARE(litReglage("Configuration", "SON"), QString()); // applied, not saved
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        // The file is read before the move, so a byte-for-byte comparison proves that the entry
        // shown with the link off wrote nothing.
        const QByteArray avant = octetsTelecommande();
        m->AllerA(5);
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), avant);
    }

    void fichierTelecommande_data()
    {
        QTest::addColumn<QString>("choix");   // relative to C: ("@" outside the drives); "" cancels
        QTest::addColumn<QString>("garde");   // the setting afterwards
        QTest::addColumn<QString>("message"); // part of the message, "" for none
        QTest::addColumn<bool>("lien");       // the link afterwards
        // A path inside a drive is kept as the setting in its C: form, and the link comes back on.
        QTest::newRow("choisi") << "Tavelinx/Salle/Instructeur.txt" << "C:\\Tavelinx\\Salle\\Instructeur.txt"
                                << "" << true;
        // Cancelling keeps the stored path, and this row expects the link to be on again
        // afterwards.
        QTest::newRow("annulé") << "" << teleInst << "" << true;
        // A file outside any drive, a read-only folder or a missing folder is refused with a
        // message. The old path stays, and the link stays off.
        QTest::newRow("hors des lecteurs") << "@ailleurs/Instructeur.txt" << teleInst
                                           << "aucun lecteur" << false;
        QTest::newRow("dossier en lecture seule") << "Tavelinx/Fige/Instructeur.txt" << teleInst
                                                  << "Impossible d'écrire" << false;
        QTest::newRow("dossier absent") << "Tavelinx/Absent/Instructeur.txt" << teleInst
                                        << "Impossible d'écrire" << false;
    }
    void fichierTelecommande()
    {
        QFETCH(QString, choix);
        QFETCH(QString, garde);
        QFETCH(QString, message);
        QFETCH(bool, lien);
        QVERIFY(QDir().mkpath(natifC("Tavelinx/Salle")));
        QVERIFY(QDir().mkpath(natifC("Tavelinx/Fige")));
        // Owner read and execute only, so creating the file in Fige fails.
        QVERIFY(QFile::setPermissions(natifC("Tavelinx/Fige"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // "ailleurs" sits under the test root, outside the folder that stands for drive C.
        QVERIFY(QDir().mkpath(EnvironnementTest::racine() + "/ailleurs"));
        const auto m = demarrerA(0);
        // The link starts off and CReseau disabled; each row then checks whether the choice turns
        // it back on.
        m->lien().definirActif(false);
        Quitter* q = ouvrir(*m);
        QVERIFY(!q->CReseau->isEnabled());
        DialoguesScriptes& d = DialoguesScriptes::installes();
        // An empty choice gives an empty name, which is how the scripted save box cancels. "@name"
        // maps under the test root, and any other choice maps under C.
        const QString natif = choix.isEmpty() ? QString()
            : choix.startsWith(u'@')      ? EnvironnementTest::racine() + u'/' + choix.mid(1)
                                          : natifC(choix);
        d.attendreFichier(DialoguesScriptes::Genre::EnregistrerFichier, natif);
        if (!message.isEmpty())
            d.attendreMessage(message);
        QTest::mouseClick(q->Command4, Qt::LeftButton);
        // The dialog opens on the folder of the file in use, with the usual name.
        QCOMPARE(d.vues.first().defaut, natifC("Tavelinx/Instructeur.txt"));
        QCOMPARE(litReglage("Chemin", "TeleInst"), garde);
        QCOMPARE(m->lien().chemin(), garde);
        QCOMPARE(m->lien().actif(), lien);
        QCOMPARE(q->CReseau->isEnabled(), lien);
        QVERIFY(q->Option3->isChecked());
        // Write permission is given back before any early return of the checks below, so the
        // folder can be removed later.
        QFile::setPermissions(natifC("Tavelinx/Fige"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ExeOwner);
        if (lien) {
            // Back on without a restart: the next entry is written there.
            m->AllerA(3);
            attendreImages(m);
            attendreEcritures();
            QCOMPARE(lireOctets(versNatif(garde)), telecommande("21", "V0104", 10, "V0105", 3));
        }
    }

    void lienPerduAuDemarrageRetabli()
    {
        // The folder of the remote-control file was missing at start.
        reglage("Chemin", "TeleInst", "C:\\Partage\\Instructeur.txt");
        const auto m = demarrerA(1);
        attendreEcritures();
        // The failed write at start left the link off.
        QVERIFY(!m->lien().actif());
        QVERIFY(QDir().mkpath(natifC("Partage")));
        m->AllerA(2);
        attendreImages(m);
        attendreEcritures();
        // Making the folder afterwards does not bring the link back by itself; nothing is written.
        QVERIFY(!QFile::exists(natifC("Partage/Instructeur.txt")));
        Quitter* q = ouvrir(*m);
        // Choosing the same file again through Command4 turns the link back on without a restart,
        // and Enter then closes the dialog.
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::EnregistrerFichier,
                                                       natifC("Partage/Instructeur.txt"));
        QTest::mouseClick(q->Command4, Qt::LeftButton);
        QTest::keyClick(q, Qt::Key_Return);
        m->AllerA(4);
        attendreImages(m);
        attendreEcritures();
        QCOMPARE(lireOctets(natifC("Partage/Instructeur.txt")), telecommande("21", "V0105", 10, "V0106", 4));
    }

    void adresseSite_data()
    {
        // A new reply is kept. An empty reply and a cancelled box (an invalid QVariant, passed as
        // nullopt) both leave siteMuet.
        QTest::addColumn<QVariant>("reponse");
        QTest::addColumn<QString>("garde");
        QTest::newRow("nouvelle") << QVariant("http://cours.local/846/") << "http://cours.local/846/";
        QTest::newRow("vide") << QVariant("") << siteMuet;
        QTest::newRow("annulée") << QVariant() << siteMuet;
    }
    void adresseSite()
    {
        QFETCH(QVariant, reponse);
        QFETCH(QString, garde);
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        DialoguesScriptes& d = DialoguesScriptes::installes();
        // The scripted input box matches the start of the prompt; nullopt answers as a cancel.
        d.attendreSaisie("Adresse du site (par défaut = ",
                         reponse.isValid() ? std::optional<QString>(reponse.toString()) : std::nullopt);
        QTest::mouseClick(q->Command7, Qt::LeftButton);
        QCOMPARE(d.vues.last().titre, "Acces Web");
        QVERIFY(d.vues.last().texte.endsWith(") Attention à la casse !"));
        // The box offers the current address as its default.
        QCOMPARE(d.vues.last().defaut, siteMuet);
        // Both the stored setting and the running settings are checked.
        QCOMPARE(litReglage("Configuration", "Site"), garde);
        QCOMPARE(m->reglages().site, garde);
    }

    void pointeurs()
    {
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        // Curseur[0] shows the pointer in use; each click steps to the next one.
        QLabel* c = q->Curseur[0];
        // The eleven pointers in turn, then the first again.
        QList<QImage> tour;
        // The loop makes nombre + 1 clicks, so the last image wraps round to the first.
        for (int i = 0; i <= PointeursVue::nombre; ++i) {
            QTest::mouseClick(c, Qt::LeftButton);
            tour.append(image(c->pixmap()));
            QVERIFY(q->Option3->isChecked());
        }
        QCOMPARE(tour.last(), tour.first());
        // Only the first nombre images are compared pairwise, because the last one repeats the
        // first.
        for (int i = 0; i < PointeursVue::nombre; ++i)
            for (int j = i + 1; j < PointeursVue::nombre; ++j)
                QVERIFY2(tour[i] != tour[j], qPrintable(QStringLiteral("pointeurs %1 et %2").arg(i).arg(j)));
        // The view takes the pointer, kept for when it shows again.
        QCOMPARE(image(m->optionsLecteur().pointeurVue().pixmap()), tour.last());
        // The Vue label carries the pointer at once only while etat().CuR is false.
        if (!m->etat().CuR)
            QCOMPARE(image(controle<QLabel>(m, "Vue")->cursor().pixmap()), tour.last());
        // A double click (press, release, double click, release) moves two pointers on.
        QTest::mouseDClick(q->windowHandle(), Qt::LeftButton, Qt::NoModifier, c->mapTo(q, c->rect().center()));
        QCOMPARE(image(c->pixmap()), tour[2]);
        const QImage suivant = tour[2];
        // Chosen once, kept for the next opening.
        QTest::keyClick(q, Qt::Key_Return);
        Quitter* encore = ouvrir(*m);
        QCOMPARE(image(encore->Curseur[0]->pixmap()), suivant);
    }

    void rappelsDesPauses()
    {
        // The clock is fixed at 10:00, so it is known which breaks have already passed.
        Horloge::fixer(QDateTime(aujourdhui, QTime(10, 0)));
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        QVERIFY(q->Check1->isChecked());
        // Off for the day: no break comes any more.
        QTest::mouseClick(q->Check1, Qt::LeftButton);
        QVERIFY(!q->Check1->isChecked());
        QVERIFY(q->Option3->isChecked());
        for (Pauses::Moment p : {Pauses::Matin, Pauses::Dejeuner, Pauses::Soir, Pauses::Depart})
            QVERIFY(m->pauses().faite(p));
        QTest::keyClick(q, Qt::Key_Return);
        // Opened again, the switch shows off.
        q = ouvrir(*m);
        QVERIFY(!q->Check1->isChecked());
        // On again at noon, with hours changed in the store meanwhile: the
        // stored hours, and only the breaks still to come are due.
        reglage("Pauses", "Soir", "15,5");
        Horloge::fixer(QDateTime(aujourdhui, QTime(12, 0)));
        // Ticking at 12:00 reloads the hours from the store. Matin and Dejeuner stay done, while
        // Soir and Depart are due again.
        QTest::mouseClick(q->Check1, Qt::LeftButton);
        QVERIFY(q->Check1->isChecked());
        QVERIFY(m->pauses().faite(Pauses::Matin));
        QVERIFY(m->pauses().faite(Pauses::Dejeuner));
        QVERIFY(!m->pauses().faite(Pauses::Soir));
        QVERIFY(!m->pauses().faite(Pauses::Depart));
        QCOMPARE(m->pauses().heure(Pauses::Soir), 15.5f);
        // Depart keeps 16.25, because the store was not changed for it.
        QCOMPARE(m->pauses().heure(Pauses::Depart), 16.25f);
    }

    // "Heures de pauses" opens the editor over the dialog; its "OK" closes
    // it, the hours stored, and the way back to the course is chosen.
    void editeurDesPauses()
    {
        // The clock is fixed at 8:00, before the morning break.
        Horloge::fixer(QDateTime(aujourdhui, QTime(8, 0)));
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        // Command2 opens the break editor, Frame1, over the dialog.
        QTest::mouseClick(q->Command2, Qt::LeftButton);
        QVERIFY(q->Frame1->ouvert());
        // The fields are found by object name; index 1 is the morning break, as the checks below
        // show.
        QLineEdit* heures = q->Frame1->findChild<QLineEdit*>("H(1)");
        QLineEdit* minutes = q->Frame1->findChild<QLineEdit*>("M(1)");
        QVERIFY(heures && minutes);
        heures->setText("9");
        minutes->setText("45");
        // Frame1's Command3 is the editor's OK.
        QTest::mouseClick(q->Frame1->Command3, Qt::LeftButton);
        QVERIFY(!q->Frame1->ouvert());
        QVERIFY(q->Option3->isChecked());
        QVERIFY(q->Command1->hasFocus());
        // 9 h 45 gives 9 + 45/60 = 9.75, which the store keeps as "9,75".
        QCOMPARE(m->pauses().heure(Pauses::Matin), 9.75f);
        QCOMPARE(litReglage("Pauses", "Matin"), "9,75");
    }

    void timing()
    {
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        QTest::mouseClick(q->Command6, Qt::LeftButton);
        QVERIFY(q->Option3->isChecked());
        // Command6 loads the Config window as application-modal and also switches the choice to
        // Option3.
        QVERIFY(m->autresFenetres().fenetre<Config>() && m->autresFenetres().fenetre<Config>()->chargee());
        QCOMPARE(m->autresFenetres().fenetre<Config>()->windowModality(), Qt::ApplicationModal);
        // Config is unloaded before the test ends.
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Config>());
    }

    // ---------------------------------------------------------------- About box and leaving screen

    void aPropos()
    {
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        // Option2 is set by hand, so coming back from the About box visibly switches it to
        // Option3.
        q->Option2->setChecked(true);
        QTest::mouseClick(q->AP, Qt::LeftButton);
        // The About box is a frmSplash under the dialog's parent. The dialog hides while it shows.
        auto* s = q->parentWidget()->findChild<frmSplash*>();
        QVERIFY(s && s->isVisible() && s->estAPropos());
        QVERIFY(!q->isVisible());
        // Timer T does not run in About mode.
        QVERIFY(!s->T->isActive());
        QVERIFY(s->Lversion->isVisible());
        QCOMPARE(s->Lversion->text(), frmSplash::texteVersion(frmSplash::dateProgramme()));
        // The version line has the form "Version :n.n (dd/mm/yy).".
        QVERIFY(s->Lversion->text().contains(QRegularExpression("^Version :\\d+\\.\\d+ \\(\\d\\d/\\d\\d/\\d\\d\\)\\.$")));
        QVERIFY(s->Label2[2]->toolTip().contains("Ligne de commande = "));
        // The contact: a mail, the box stays.
        QTest::mouseClick(s->Label2[0], Qt::LeftButton);
        // Label2[0] hands one mailto address, with a subject naming the version, to the recording
        // launcher, and the box stays open.
        QCOMPARE(LanceurEnregistreur::installe().adresses.size(), 1);
        QVERIFY(LanceurEnregistreur::installe().adresses.first().startsWith("mailto:"));
        QVERIFY(LanceurEnregistreur::installe().adresses.first().contains("?subject= Diapolaris Version :"));
        QVERIFY(s->isVisible());
        // The version: the rights, then the change history in five boxes.
        DialoguesScriptes& d = DialoguesScriptes::installes();
        // The six messages are scripted in the order expected: the rights first, then the five
        // history boxes.
        d.attendreMessage("droits");
        for (const char* quand : {"avril 2003", "Janvier 2004", "Avril 2006", "Juin 2006", "Sep 2006"})
            d.attendreMessage(quand);
        QTest::mouseClick(s->Lversion, Qt::LeftButton);
        QCOMPARE(d.vues.size(), 6);
        QCOMPARE(d.vues.last().titre, "Suivi des modifications");
        QVERIFY(s->isVisible());
        // A key brings the dialog back, going back to the course.
        const QPointer<frmSplash> garde(s);
        // Closing the box deletes it, which is why a QPointer watches it.
        QTest::keyClick(s, Qt::Key_Escape);
        QTRY_VERIFY(!garde);
        QVERIFY(q->isVisible());
        QVERIFY(q->Option3->isChecked());
        // The player did not end.
        QCOMPARE(fins(), 0);
    }

    // However the About box is left, the dialog comes back going back to
    // the course, and the housekeeping timer runs again once it closes.
    void aProposQuitte_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::newRow("touche") << "touche";
        QTest::newRow("clic") << "clic";
        QTest::newRow("fermeture de la fenêtre") << "fermeture";
    }
    void aProposQuitte()
    {
        QFETCH(QString, geste);
        const auto m = demarrerA(0);
        // The timer is started by hand, so its stop while the About box shows and its restart
        // after "Go..." can both be seen.
        auto* menage = m->findChild<QTimer*>("Timer1");
        QVERIFY(menage);
        menage->start();
        Quitter* q = ouvrir(*m);
        q->findChild<QRadioButton*>("Option2")->setChecked(true);
        QTest::mouseClick(q->findChild<QPushButton*>("AP"), Qt::LeftButton);
        const QPointer<frmSplash> s = m->findChild<frmSplash*>("frmSplash");
        QVERIFY(s && s->isVisible() && !q->isVisible());
        QVERIFY(!menage->isActive());
        if (geste == "touche")
            QTest::keyClick(s, Qt::Key_A);
        else if (geste == "clic")
            QTest::mouseClick(s, Qt::LeftButton);
        else
            QVERIFY(s->close());
        QTRY_VERIFY(!s);
        QVERIFY(q->isVisible());
        QVERIFY(q->findChild<QRadioButton*>("Option3")->isChecked());
        const QPointer<Quitter> garde(q);
        // "Go..." with Option3 chosen closes the dialog and restarts the housekeeping timer,
        // without ending the player.
        QTest::mouseClick(q->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(!garde);
        QVERIFY(menage->isActive());
        QCOMPARE(fins(), 0);
    }

    void ecranDeDepartSourd()
    {
        const auto m = demarrerA(3);
        Quitter* q = ouvrir(*m);
        // Enter validates the default choice, which with a course open is to leave keeping the
        // page.
        QTest::keyClick(q, Qt::Key_Return);
        frmSplash* s = m->autresFenetres().fenetre<frmSplash>();
        // This is the leaving screen, not the About box, so the version line is hidden.
        QVERIFY(s && s->isVisible() && !s->estAPropos());
        QVERIFY(!s->Lversion->isVisible());
        // Clicks and keys change nothing: the player ends about a second later.
        QTest::mouseClick(s, Qt::LeftButton);
        QTest::keyClick(s, Qt::Key_Escape);
        QVERIFY(s->isVisible());
        QVERIFY(!q->isVisible());
        // The player ends on its own, once, well within the 240 s wait.
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 240000);
        QVERIFY(!QFile::exists(natifC("Tavelinx/Instructeur.txt")));
        // Last.txt keeps the course day and the entry number 3 that the player left on, with CRLF
        // line ends.
        QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt")), QByteArray("10/03/2026\r\n 3 \r\n"));
    }

    // ---------------------------------------------------------------- trainee screens

    void activer()
    {
        const auto m = demarrerA(1);
        Quitter* q = ouvrir(*m);
        // On, with everything stored: no question, the page shown goes out.
        cocher(q->Check2, Qt::LeftButton);
        QVERIFY(m->etat().StagiaireON);
        ATTENDRE_ENVOIS();
        // The line names the course folder and the page of entry 1, ended by $.
        QCOMPARE(ficVue(), QByteArray("21\\V0102$"));
        QVERIFY(controle<QLabel>(m, "Istag")->isVisible());
        QVERIFY(q->Option3->isChecked());
        QCOMPARE(m->navigation().entree(1), "V0102"); // the course keeps its entry
        // The right button leaves the tick and sends again.
        QFile::remove(m_site.filePath("DEF/FicVue"));
        cocher(q->Check2, Qt::RightButton);
        QVERIFY(q->Check2->isChecked());
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0102$"));
        // Off: "End", the mark hidden.
        cocher(q->Check2, Qt::LeftButton);
        QVERIFY(!m->etat().StagiaireON);
        ATTENDRE_ENVOIS();
        // Switching off sends End$.
        QCOMPARE(ficVue(), QByteArray("End$"));
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
    }

    void activerSansServeur_data()
    {
        // The rows give a reply to the server question and whether the screens end up on.
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<bool>("allume");
        QTest::newRow("serveur donné") << "HOTE" << true;
        QTest::newRow("port faux") << "127.0.0.1:99999" << false;
        QTest::newRow("port non numérique") << "127.0.0.1:ftp" << false;
    }
    void activerSansServeur()
    {
        QFETCH(QString, reponse);
        QFETCH(bool, allume);
        // The address of the loopback server is known only at run time.
        if (reponse == u"HOTE")
            reponse = m_serveur->hote();
        // With no server and no classroom stored, ticking has to ask.
        reglage("FichierEleve", "SvrAd", "");
        reglage("FichierEleve", "Salle", "");
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        DialoguesScriptes& d = DialoguesScriptes::installes();
        d.attendreSaisie("Nom du serveur (Ip ou adresse)", reponse);
        if (!allume)
            d.attendreMessage("n'est pas valable");
        cocher(q->Check2, Qt::LeftButton);
        // The first box shown is the question, titled "Merci".
        QCOMPARE(d.vues.first().titre, "Merci");
        QCOMPARE(m->etat().StagiaireON, allume);
        QCOMPARE(q->Check2->isChecked(), allume);
        QCOMPARE(q->Check2->isEnabled(), allume);
        // A refused address is not stored, and the switch is left unticked and disabled.
        QCOMPARE(litReglage("FichierEleve", "SvrAd"), allume ? reponse : QString());
        // The classroom emptied at start reads DEF afterwards.
        QCOMPARE(litReglage("FichierEleve", "Salle"), "DEF");
        ATTENDRE_ENVOIS();
        // Entry 0 is V0101.
        QCOMPARE(ficVue(), allume ? QByteArray("21\\V0101$") : QByteArray("<absent>"));
    }

    void motDePasseDemandeMasque()
    {
        // An empty stored password makes ticking ask for it.
        QVERIFY(Secrets::ecrit("Tavelinx", "FichierEleve", "SvrPW", QString()));
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        DialoguesScriptes& d = DialoguesScriptes::installes();
        d.attendreSaisie("Mot de passe", motDePasse);
        cocher(q->Check2, Qt::LeftButton);
        // The password box hides what is typed.
        QVERIFY(d.vues.first().masque);
        QVERIFY(m->etat().StagiaireON);
        // The typed password is saved through Secrets.
        QCOMPARE(Secrets::lit("Tavelinx", "FichierEleve", "SvrPW").value_or(QString()), motDePasse);
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), QByteArray("21\\V0101$"));
    }

    void commandesDesPostes_data()
    {
        // The index of the Command8 button, and the line it should send.
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("ligne");
        QTest::newRow("Bloquer les postes") << 0 << QByteArray("BLOC$");
        QTest::newRow("Rendre accessibles") << 1 << QByteArray("DEBLOC$");
        QTest::newRow("Rendre la main") << 2 << QByteArray("End$");
    }
    void commandesDesPostes()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, ligne);
        // Sent whether the trainee screens are on or not.
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        // The command goes out even though the trainee screens are off.
        QTest::mouseClick(q->zoneStagiaires->Command8[index], Qt::LeftButton);
        QVERIFY(!m->etat().StagiaireON);
        // The local file gets the line with CRLF, and the server's FicVue the same line once
        // ficVue strips the end.
        QCOMPARE(lireOctets(DossierProgramme::natif() + "/vueelev.vus"), ligne + "\r\n");
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue(), ligne);
        QVERIFY(q->Option3->isChecked());
    }

    void codeDAcces_data()
    {
        // The default code is accepted in any case. A stored code replaces the default, so the old
        // one is refused.
        QTest::addColumn<QString>("reglage"); // "" keeps the default
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("défaut, minuscules") << "" << "qjx" << true;
        QTest::newRow("défaut, faux") << "" << "abc" << false;
        QTest::newRow("code changé") << "K7Z" << "k7z" << true;
        QTest::newRow("ancien code refusé") << "K7Z" << "QJX" << false;
    }
    void codeDAcces()
    {
        QFETCH(QString, reglage);
        QFETCH(QString, tape);
        QFETCH(bool, ouvert);
        if (!reglage.isEmpty())
            CoursDEssai::reglage("FichierEleve", "CodeAcces", reglage);
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        ZoneStagiaires* z = q->zoneStagiaires;
        // Ftelec opens the code frame with the focus in Text2.
        QTest::mouseClick(z->Ftelec, Qt::LeftButton);
        QVERIFY(z->FraMDP->isVisible());
        QVERIFY(z->Text2->hasFocus());
        // Every code here is three characters long. Focus stays in Text2 after two, and the third
        // moves it to Command5.
        QTest::keyClicks(z->Text2, tape.left(2));
        QVERIFY(z->Text2->hasFocus());
        QTest::keyClicks(z->Text2, tape.mid(2));
        QVERIFY(z->Command5->hasFocus());
        if (!ouvert)
            DialoguesScriptes::installes().attendreMessage("Code faux");
        QTest::mouseClick(z->Command5, Qt::LeftButton);
        QVERIFY(!z->FraMDP->isVisible());
        QCOMPARE(z->Frame2->isVisible(), ouvert);
        if (ouvert) {
            // Once open, the frame shows the stored settings, with the password read from Secrets.
            QCOMPARE(z->Text1[0]->text(), "DEF");
            QCOMPARE(z->Text1[1]->text(), m_serveur->hote());
            QCOMPARE(z->Text1[2]->text(), utilisateur);
            QCOMPARE(z->Text1[3]->text(), motDePasse);
        }
    }

    void troisCodesFaux()
    {
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        ZoneStagiaires* z = q->zoneStagiaires;
        DialoguesScriptes& d = DialoguesScriptes::installes();
        // Two "Code faux" boxes come first, then the third-time message.
        d.attendreMessage("Code faux");
        d.attendreMessage("Code faux");
        d.attendreMessage("troisième fois");
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(z->Ftelec, Qt::LeftButton);
            QTest::keyClicks(z->Text2, "XXX");
            QTest::mouseClick(z->Command5, Qt::LeftButton);
        }
        // After three wrong codes, Ftelec is disabled with a tooltip, and the stored server and
        // password are untouched.
        QVERIFY(!z->Ftelec->isEnabled());
        QVERIFY(!z->Ftelec->toolTip().isEmpty());
        QVERIFY(!z->Frame2->isVisible());
        QCOMPARE(litReglage("FichierEleve", "SvrAd"), m_serveur->hote());
        QCOMPARE(Secrets::lit("Tavelinx", "FichierEleve", "SvrPW").value_or(QString()), motDePasse);
        // Opened again, the button is back.
        QTest::keyClick(q, Qt::Key_Return);
        QVERIFY(ouvrir(*m)->zoneStagiaires->Ftelec->isEnabled());
    }

    // The classroom folder made on the server when the settings are kept:
    // two beeps once it is made; a folder there already or a refused login
    // makes nothing and says nothing.
    void dossierDeSalle_data()
    {
        // present makes the folder beforehand, mdp is the password typed, and fait says whether a
        // folder is created and two beeps sound.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<bool>("fait");
        QTest::newRow("nouveau") << false << motDePasse << true;
        QTest::newRow("déjà présent") << true << motDePasse << false;
        QTest::newRow("mot de passe refusé") << false << QStringLiteral("faux") << false;
    }
    void dossierDeSalle()
    {
        QFETCH(bool, present);
        QFETCH(QString, mdp);
        QFETCH(bool, fait);
        TrousseauMemoire::installe().reponds = true;
        // Sounds are on and a Son2.WAV exists, so sound number 2 gets recorded.
        reglage("Configuration", "SON", "1");
        ecrireOctets(DossierProgramme::natif() + "/xtras/Son2.WAV", "RIFF");
        if (present)
            QVERIFY(QDir().mkpath(m_site.filePath("S14")));
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        ZoneStagiaires* z = q->zoneStagiaires;
        QTest::mouseClick(z->Ftelec, Qt::LeftButton);
        QTest::keyClicks(z->Text2, "QJX");
        QTest::mouseClick(z->Command5, Qt::LeftButton);
        QVERIFY(z->Frame2->isVisible());
        // Text1[0] is the classroom and Text1[3] the password.
        z->Text1[0]->setText("S14");
        z->Text1[3]->setText(mdp);
        // The workers that exist before the click are listed, so the new one can be told apart.
        const QList<EchangesServeur*> avant = m->findChildren<EchangesServeur*>();
        QTest::mouseClick(z->Command9, Qt::LeftButton);
        QCOMPARE(z->LabSalle->text(), "S14");
        // The worker that makes the folder goes once it answered.
        QPointer<EchangesServeur> salle;
        for (EchangesServeur* e : m->findChildren<EchangesServeur*>())
            if (!avant.contains(e))
                salle = e;
        QVERIFY(salle);
        // The worker deletes itself once the server has answered.
        QTRY_VERIFY_WITH_TIMEOUT(salle.isNull(), 10000);
        QCOMPARE(QFileInfo(m_site.filePath("S14")).isDir(), fait || present);
        QCOMPARE(SonsEnregistres::installe().numeros().contains(2), fait);
    }

    void parametresFTP()
    {
        // A keyring answers: the password never reaches the settings store.
        TrousseauMemoire::installe().reponds = true;
        reglage("Configuration", "SON", "1");
        ecrireOctets(DossierProgramme::natif() + "/xtras/Son2.WAV", "RIFF");
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        ZoneStagiaires* z = q->zoneStagiaires;
        // Each call opens the settings frame with the default code, fills in classroom and
        // password, keeps them and expects the frame to close.
        auto configurer = [&](const QString& salle, const QString& mdp) {
            QTest::mouseClick(z->Ftelec, Qt::LeftButton);
            QTest::keyClicks(z->Text2, "QJX");
            QTest::mouseClick(z->Command5, Qt::LeftButton);
            QVERIFY(z->Frame2->isVisible());
            z->Text1[0]->setText(salle);
            z->Text1[3]->setText(mdp);
            QTest::mouseClick(z->Command9, Qt::LeftButton);
            QVERIFY(!z->Frame2->isVisible());
        };
        configurer("S12", motDePasse);
        QCOMPARE(z->LabSalle->text(), "S12");
        QVERIFY(q->Option3->isChecked());
        QCOMPARE(litReglage("FichierEleve", "Salle"), "S12");
        QCOMPARE(litReglage("FichierEleve", "SvrAd"), m_serveur->hote());
        // The store keeps no password entry.
        QCOMPARE(litReglage("FichierEleve", "SvrPW"), QString());
        QCOMPARE(Secrets::lit("Tavelinx", "FichierEleve", "SvrPW").value_or(QString()), motDePasse);
        // The classroom folder made on the server, off the window's thread.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_site.filePath("S12")).isDir(), 10000);
        QTRY_VERIFY(SonsEnregistres::installe().numeros().contains(2));
        // Commands now go there.
        QTest::mouseClick(z->Command8[0], Qt::LeftButton);
        ATTENDRE_ENVOIS();
        QCOMPARE(ficVue("S12"), QByteArray("BLOC$"));

        // A new password: in the keyring, nowhere in the store's file.
        const QString nouveau = QStringLiteral("Nouveau-Mdp-77");
        configurer("S12", nouveau);
        QCOMPARE(Secrets::lit("Tavelinx", "FichierEleve", "SvrPW").value_or(QString()), nouveau);
        // The store's file is read as raw bytes, so the new password appears nowhere in it.
        QVERIFY(!lireOctets(ReglagesRegistre::courant().fichier()).contains(nouveau.toUtf8()));
        QCOMPARE(m->reglages().motDePasse, nouveau);
        // The server refuses it: the mark says so.
        QTest::mouseClick(z->Command8[1], Qt::LeftButton);
        ATTENDRE_ENVOIS();
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
        QCOMPARE(ficVue("S12"), QByteArray("BLOC$"));
    }

    void parametresRefuses_data()
    {
        QTest::addColumn<QString>("salle");
        QTest::addColumn<QString>("serveur");
        QTest::addColumn<QString>("message");
        // Ports 70000 and 0 and an FTP URL are refused as servers, while "..", or a classroom with
        // a separator, is refused as a folder.
        QTest::newRow("port trop grand") << "S12" << "127.0.0.1:70000" << "n'est pas valable";
        QTest::newRow("port zéro") << "S12" << "serveur:0" << "n'est pas valable";
        QTest::newRow("adresse web") << "S12" << "ftp://serveur/" << "n'est pas valable";
        QTest::newRow("salle remontante") << ".." << "serveur" << "ne peut pas servir de dossier";
        QTest::newRow("salle avec séparateur") << "A/B" << "serveur" << "ne peut pas servir de dossier";
    }
    void parametresRefuses()
    {
        QFETCH(QString, salle);
        QFETCH(QString, serveur);
        QFETCH(QString, message);
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        ZoneStagiaires* z = q->zoneStagiaires;
        QTest::mouseClick(z->Ftelec, Qt::LeftButton);
        QTest::keyClicks(z->Text2, "QJX");
        QTest::mouseClick(z->Command5, Qt::LeftButton);
        z->Text1[0]->setText(salle);
        z->Text1[1]->setText(serveur);
        // A different password is typed, to show that a refusal keeps nothing of it.
        z->Text1[3]->setText("autre");
        DialoguesScriptes::installes().attendreMessage(message);
        QTest::mouseClick(z->Command9, Qt::LeftButton);
        // Still open to be mended, nothing kept.
        QVERIFY(z->Frame2->isVisible());
        // The store, the running settings, the keyring and the label all keep the values from
        // init.
        QCOMPARE(litReglage("FichierEleve", "Salle"), "DEF");
        QCOMPARE(litReglage("FichierEleve", "SvrAd"), m_serveur->hote());
        QCOMPARE(m->reglages().serveur, m_serveur->hote());
        QCOMPARE(Secrets::lit("Tavelinx", "FichierEleve", "SvrPW").value_or(QString()), motDePasse);
        QCOMPARE(z->LabSalle->text(), "DEF");
    }

    void salleVide()
    {
        const auto m = demarrerA(0);
        Quitter* q = ouvrir(*m);
        ZoneStagiaires* z = q->zoneStagiaires;
        QTest::mouseClick(z->Ftelec, Qt::LeftButton);
        QTest::keyClicks(z->Text2, "QJX");
        QTest::mouseClick(z->Command5, Qt::LeftButton);
        // An empty classroom is not kept, and no message is expected, since cleanup checks every
        // scripted box.
        z->Text1[0]->clear();
        QTest::mouseClick(z->Command9, Qt::LeftButton);
        QCOMPARE(litReglage("FichierEleve", "Salle"), "DEF");
        QCOMPARE(z->LabSalle->text(), "DEF");
    }

    // ---------------------------------------------------------------- the console and the designer

    void programmesLances_data()
    {
        // ChemOrg is the stored path for the designer. An empty path uses duzovodoridu.exe beside
        // the player, and only an open course is passed as argument.
        QTest::addColumn<QString>("chemOrg");
        QTest::addColumn<bool>("cours");
        QTest::addColumn<QString>("programme"); // native, relative to C:
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("réglage en minuscules") << "C:\\Outils\\Duzo.exe" << true << "Outils/Duzo.exe"
                                               << QStringList{coursW};
        QTest::newRow("à côté du lecteur") << "" << true << "Tavelinx/Vuzaz/Programmes/duzovodoridu.exe"
                                           << QStringList{coursW};
        QTest::newRow("sans cours ouvert") << "C:\\Outils\\Duzo.exe" << false << "Outils/Duzo.exe" << QStringList{};
    }
    void programmesLances()
    {
        QFETCH(QString, chemOrg);
        QFETCH(bool, cours);
        QFETCH(QString, programme);
        QFETCH(QStringList, arguments);
        // Each program is written as a small script, so every path exists when it is launched.
        ecrireOctets(natifC("Outils/Duzo.exe"), "#!/bin/sh\n");
        ecrireOctets(DossierProgramme::natif() + "/duzovodoridu.exe", "#!/bin/sh\n");
        ecrireOctets(DossierProgramme::natif() + "/Instructeur.exe", "#!/bin/sh\n");
        reglage("ChemOrg", "ChemOrg", chemOrg);
        LanceurEnregistreur& l = LanceurEnregistreur::installe();
        if (cours) {
            const auto m = demarrer({coursW});
            attendreImages(m);
            // B: the console beside the player, without argument.
            m->actions().agir(ActionLecteur::Instructeur);
            attendreImages(m);
            // O: the designer on the open course; the player ends.
            m->actions().agir(ActionLecteur::Concepteur);
            attendreImages(m);
            QCOMPARE(fins(), 1);
        } else {
            // Without a course, both launchers are called directly: LanceDuzovodoridu gets an
            // empty course and calls its second callback once.
            QWidget fenetre;
            LanceInstructeur(fenetre);
            int fin = 0;
            LanceDuzovodoridu(&fenetre, QString(), [] {}, [&fin] { ++fin; });
            QCOMPARE(fin, 1);
        }
        // Exactly two starts are recorded: the console, with no argument, then the designer. Its
        // path is compared canonically, because the setting's case may differ.
        QCOMPARE(l.demarrages.size(), 2);
        QCOMPARE(l.demarrages[0].programme, DossierProgramme::natif() + "/Instructeur.exe");
        QCOMPARE(l.demarrages[0].arguments, QStringList());
        QCOMPARE(QFileInfo(l.demarrages[1].programme).canonicalFilePath(),
                 QFileInfo(natifC(programme)).canonicalFilePath());
        QCOMPARE(l.demarrages[1].arguments, arguments);
        // Afterwards the setting is filled, even when the row stored it empty.
        QVERIFY(!litReglage("ChemOrg", "ChemOrg").isEmpty());
    }

    // ---------------------------------------------------------------- the checks alone

    void refus_data()
    {
        QTest::addColumn<QString>("salle");
        QTest::addColumn<QString>("serveur");
        QTest::addColumn<QString>("utilisateur");
        QTest::addColumn<QString>("motDePasse");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("tout bon") << "S12" << "serveur.local:2121" << "846" << "846" << false;
        // All-empty fields are not refused here.
        QTest::newRow("vides") << "" << "" << "" << "" << false;
        QTest::newRow("IPv6") << "S12" << "[::1]:21" << "a" << "Secret-9" << false;
        QTest::newRow("port 65536") << "S12" << "h:65536" << "a" << "Secret-9" << true;
        QTest::newRow("blanc dans l'hôte") << "S12" << "h ote" << "a" << "Secret-9" << true;
        QTest::newRow("salle point") << "." << "h" << "a" << "Secret-9" << true;
        QTest::newRow("salle ressource") << ":S12" << "h" << "a" << "Secret-9" << true;
        QTest::newRow("salle antislash") << "A\\B" << "h" << "a" << "Secret-9" << true;
        // A login or password spread over two lines is refused.
        QTest::newRow("login sur deux lignes") << "S12" << "h" << "a\r\nDELE x" << "Secret-9" << true;
        QTest::newRow("mot de passe sur deux lignes") << "S12" << "h" << "a" << "Secret-9\nQUIT" << true;
    }
    void refus()
    {
        QFETCH(QString, salle);
        QFETCH(QString, serveur);
        QFETCH(QString, utilisateur);
        QFETCH(QString, motDePasse);
        QFETCH(bool, refuse);
        // The fields go in the order classroom, server, login, password; an empty result means
        // they are accepted.
        const QString r = ParametresSalle::refus({salle, serveur, utilisateur, motDePasse});
        QCOMPARE(!r.isEmpty(), refuse);
        // A refusal never shows the password.
        if (refuse)
            QVERIFY(!r.contains(motDePasse));
    }
};

TAVELINX_TEST_MAIN(TstQuitter)
#include "tst_quitter.moc"
