// The player's link to the instructor's console (the remote-control file),
// its ways of ending (Esc, the exit that keeps the page, a close from
// outside) and the rules of its other windows on the housekeeping timer.
#include "ActionLecteur.h"
#include "Apercu.h"
#include "BarreDesTaches.h"
#include "Config.h"
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "EchecTelecommande.h"
#include "EcrivainFond.h"
#include "FichierTelecommande.h"
#include "FichiersDeSeance.h"
#include "FilsActifs.h"
#include "FormHeure.h"
#include "IndicateurTiming.h"
#include "LanceInstructeur.h"
#include "LanceurEnregistreur.h"
#include "Pause.h"
#include "Quitter.h"
#include "TelecStagiaire.h"
#include "TelechargementVue.h"
#include "Timing.h"
#include "frmSplash.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <unistd.h>

using namespace CoursDEssai;

namespace {
const QString fichierTelecommande = QStringLiteral("Tavelinx/Instructeur.txt");
}

class TstLienSortie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparer();
        LanceurEnregistreur::installe().reinitialiser();
        ecrireCours(QStringLiteral("Tavelinx/21 Moteur.SQD"), QStringLiteral("C:\\Tavelinx\\21"), 42);
        ecrireCours(QStringLiteral("Tavelinx/21 Court.SQD"), QStringLiteral("C:\\Tavelinx\\21"), 3);
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void helloAuDemarrage()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        QVERIFY(m->lien().actif());
        // The test itself: "Hello" written and read back.
        m->lien().tester();
        attendreEcritures();
        QCOMPARE(lireOctets(natifC(fichierTelecommande)), QByteArray("Hello\r\n"));
        QVERIFY(m->lien().actif());
    }

    // The remote-control folder is slow to look up (a share, or a folder
    // that the player before still holds for its last writes): the
    // player's window comes first, since the lookup waits on the
    // background writer, never on the window's thread; once the folder
    // answers, the test of the link and the course's position land in the
    // file.
    void fenetreAvantLeDossierDeTelecommande()
    {
        auto loquet = FilsActifs::Loquet::nouveau();
        auto surFenetre = std::make_shared<std::atomic<int>>(0);
        // Not held on the window's thread: a player that looks the folder
        // up there fails the test at once instead of hanging it.
        FichierTelecommande::Passage::fixer([loquet, surFenetre, fenetre = QThread::currentThread()](const QString&) {
            if (QThread::currentThread() == fenetre)
                ++*surFenetre;
            else
                loquet->tenir();
        });
        const auto fin = qScopeGuard([loquet] {
            FichierTelecommande::Passage::fixer({});
            loquet->ouvrir();
        });
        const auto m = demarrer({coursW});
        QCOMPARE(int(*surFenetre), 0);
        QVERIFY(m->isVisible());
        QCOMPARE(m->navigation().fichier(), coursW);
        QTRY_COMPARE(loquet->tenus(), 1);
        QVERIFY(!QFileInfo::exists(natifC(fichierTelecommande)));
        loquet->ouvrir();
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0101", 42, "V0102", 0));
        QVERIFY(m->lien().actif());
        QCOMPARE(loquet->arrives(), 1);
        QCOMPARE(int(*surFenetre), 0);
    }

    void lienCoupeAuDemarrage_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::newRow("dossier absent") << "C:\\Absent\\Instructeur.txt";
        QTest::newRow("aucun réglage") << "";
        QTest::newRow("sous un fichier") << "C:\\Tavelinx\\21 Moteur.SQD\\Instructeur.txt";
        QTest::newRow("lecteur inconnu") << "Q:\\Instructeur.txt";
    }
    void lienCoupeAuDemarrage()
    {
        QFETCH(QString, chemin);
        reglage("Chemin", "TeleInst", chemin);
        const auto m = demarrer({coursW});
        attendreImages(m);
        attendreEcritures();
        QVERIFY(!m->lien().actif());
        // The folder made later changes nothing: the link stays off.
        QDir().mkpath(natifC("Absent"));
        m->AllerA(3);
        attendreImages(m);
        attendreEcritures();
        QVERIFY(!QFile::exists(natifC("Absent/Instructeur.txt")));
        QCOMPARE(m->navigation().etap(), 3);
        QCOMPARE(fins(), 0);
    }

    void octetsApresDeplacements()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0101", 42, "V0102", 0));
        m->AllerA(5);
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), QByteArray("21\r\nV0106\r\n 42 \r\nV0107\r\n 5 \r\n"));
        m->AllerA(40);
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0141", 42, "V0142", 40));
        m->AllerA(41);
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), QByteArray("21\r\nV0142\r\n 42 \r\n\r\n 41 \r\n"));
        m->AllerA(99);
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), QByteArray("21\r\nV0142\r\n 42 \r\n\r\n 41 \r\n"));
        m->AllerA(-1);
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0101", 42, "V0102", 0));

        // A shorter course after a longer one: no leftover next entry.
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Tavelinx/21 Court.SQD"));
        m->Charge_Click();
        m->AllerA(2);
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), QByteArray("21\r\nV0103\r\n 3 \r\n\r\n 2 \r\n"));
    }

    void lienCoupeEnCours()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(2);
        attendreImages(m);
        const QByteArray avant = octetsTelecommande();
        m->lien().definirActif(false);
        m->AllerA(7);
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), avant);
        // A file that can no longer be written is passed over in silence.
        m->lien().definirActif(true);
        m->lien().definirChemin("C:\\Tavelinx\\21 Moteur.SQD\\Instructeur.txt");
        m->AllerA(8);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 8);
        QCOMPARE(octetsTelecommande(), avant);
    }

    // The remote-control file cannot be written, from the start or from a
    // move on: the course goes on and nothing is shown to the class, but
    // the reason reaches the console through the player's settings, saying
    // whether the file or its folder refused the player. Once
    // the file is written again the reason goes.
    void fichierQuiNePeutPasEtreEcrit_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("desLeDebut");
        QTest::addColumn<QString>("raison");
        for (bool debut : {false, true}) {
            const QString quand = debut ? QStringLiteral(" dès le départ") : QStringLiteral(" en cours");
            QTest::newRow(qPrintable("fichier en lecture seule" + quand))
                << "fichier" << debut
                << "Le fichier de télécommande ne peut pas être écrit par le programme Vuzaz : lecture seule";
            QTest::newRow(qPrintable("dossier en lecture seule" + quand))
                << "dossier" << debut
                << "Le dossier du fichier de télécommande ne peut pas être écrit par le programme Vuzaz : accès refusé";
            QTest::newRow(qPrintable("un dossier à sa place" + quand))
                << "place" << debut
                << "Le fichier de télécommande ne peut pas être écrit par le programme Vuzaz : un dossier porte ce nom";
        }
    }
    void fichierQuiNePeutPasEtreEcrit()
    {
        QFETCH(QString, cas);
        QFETCH(bool, desLeDebut);
        QFETCH(QString, raison);
        if (cas == "dossier" && ::geteuid() == 0)
            QSKIP("the superuser writes in a read-only folder: this case needs another user");
        const QString fichier = natifC(fichierTelecommande);
        const QString dossier = QFileInfo(fichier).absolutePath();
        const auto bloquer = [&] {
            if (cas == "fichier") {
                QVERIFY(QFile::exists(fichier) || QFile(fichier).open(QIODevice::WriteOnly));
                QVERIFY(QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            } else if (cas == "dossier") {
                QVERIFY(QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            } else {
                QFile::remove(fichier);
                QVERIFY(QDir().mkpath(fichier));
            }
        };
        const auto debloquer = [&] {
            QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (QFileInfo(fichier).isDir())
                QDir(fichier).removeRecursively();
            else
                QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        };
        const auto remettre = qScopeGuard(debloquer);
        const QString application = DossierProgramme::nomApplication();
        // A reason left by an earlier run goes at the first write.
        EchecTelecommande::ecrire(application, "disque plein");
        if (desLeDebut)
            bloquer();
        const auto m = demarrer({coursW});
        if (!desLeDebut) {
            m->AllerA(1);
            attendreEcritures();
            QTRY_COMPARE(EchecTelecommande::lire(application), QString());
            bloquer();
        }
        m->AllerA(2);
        attendreEcritures();
        QCOMPARE(m->navigation().etap(), 2);
        QTRY_COMPARE(EchecTelecommande::lire(application), raison);
        QCOMPARE(m->lien().actif(), !desLeDebut); // a failed test turns the link off
        QCOMPARE(fins(), 0);
        if (desLeDebut)
            return;

        debloquer();
        m->AllerA(3);
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0104", 42, "V0105", 3));
        QTRY_COMPARE(EchecTelecommande::lire(application), QString());
    }

    void codeAta_data()
    {
        QTest::addColumn<QString>("dossierVues");
        QTest::addColumn<QString>("cours");
        QTest::addColumn<QString>("ata");
        QTest::newRow("dossier du chapitre") << "C:\\Tavelinx\\21" << "Tavelinx/Cours.SQD" << "21";
        QTest::newRow("quatre caractères") << "C:\\Tavelinx\\A320" << "Tavelinx/Cours.SQD" << "A320";
        QTest::newRow("sous-dossier A") << "C:\\Tavelinx\\A\\21" << "Tavelinx/Cours.SQD" << "21";
        QTest::newRow("nom long") << "C:\\Tavelinx\\Moteurs" << "Tavelinx/26 Train.SQD" << "26";
        QTest::newRow("sans dossier") << "" << "Tavelinx/32 Roues.SQD" << "32";
    }
    void codeAta()
    {
        QFETCH(QString, dossierVues);
        QFETCH(QString, cours);
        QFETCH(QString, ata);
        ecrireCours(cours, dossierVues, 2);
        const auto m = demarrer({natifC(cours)});
        attendreImages(m);
        QCOMPARE(octetsTelecommande(), telecommande(ata, "V0101", 2, "V0102", 0));
        QCOMPARE(m->etat().Ata, ata);
    }

    void echapNeSauveRien()
    {
        reglage("Configuration", "WEB", "1");
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(9);
        attendreImages(m);
        m->etat().StagiaireON = true;
        QDir().mkpath(DossierProgramme::natif());
        ecrireOctets(TelechargementVue::fichierTMP(), "vue");
        QTest::keyClick(m.get(), Qt::Key_Escape);
        // The end waits for "End" to reach the stations, from the event loop.
        QVERIFY(m->termine());
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 20000);
        attendreEcritures();
        QVERIFY(!QFile::exists(natifC(fichierTelecommande)));
        QVERIFY(!QFile::exists(DossierProgramme::natif() + "/vueelev.vus"));
        QVERIFY(!QFile::exists(TelechargementVue::fichierTMP()));
        QVERIFY(!QFile::exists(natifC("Tavelinx/21/Last.txt")));
        // Recorded when the command line opened the course, not by Esc.
        QCOMPARE(litReglage("DernOuv", "DernChem"), coursW);
        QVERIFY(!BarreDesTaches::cachee());
        // Ended once; later keys and moves do nothing.
        QTest::keyClick(m.get(), Qt::Key_Escape);
        m->AllerA(3);
        attendreImages(m);
        QCOMPARE(fins(), 1);
        QCOMPARE(m->navigation().etap(), 9);
    }

    void fermetureDeLExterieur()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->close();
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 20000);
        QVERIFY(!m->isVisible());
        QVERIFY(!BarreDesTaches::cachee());
        // Unlike Esc, the remote-control file is left as it was.
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0101", 42, "V0102", 0));
    }

    // The remote-control folder does not answer when the player ends: the
    // window goes at once and the last write finishes behind it, the
    // program's end waiting for it once no window is left.
    void finSurDossierMuet_data()
    {
        QTest::addColumn<bool>("echap");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("Echap") << true << QByteArray();
        QTest::newRow("fermeture de l'extérieur") << false << telecommande("21", "V0104", 42, "V0105", 3);
    }
    void finSurDossierMuet()
    {
        QFETCH(bool, echap);
        QFETCH(QByteArray, attendu);
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::orphelins(), 0, 20000);
        const auto m = demarrer({coursW});
        attendreImages(m);
        attendreEcritures();
        // The folder stops answering: what comes next waits behind this.
        const auto loquet = FilsActifs::Loquet::nouveau();
        const auto liberer = qScopeGuard([loquet] { loquet->ouvrir(); });
        EcrivainFond::commun().executer([loquet] { loquet->tenir(); });
        QTRY_COMPARE(loquet->arrives(), 1);
        m->AllerA(3);
        attendreImages(m);
        if (echap)
            QTest::keyClick(m.get(), Qt::Key_Escape);
        else
            m->close();
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 20000);
        QVERIFY(!m->isVisible());
        QCOMPARE(loquet->tenus(), 1);
        QCOMPARE(FilsActifs::orphelins(), 1);
        QCOMPARE(lireOctets(natifC(fichierTelecommande)), telecommande("21", "V0101", 42, "V0102", 0));

        loquet->ouvrir();
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::orphelins(), 0, 20000);
        QCOMPARE(QFile::exists(natifC(fichierTelecommande)), !attendu.isEmpty());
        if (!attendu.isEmpty())
            QCOMPARE(lireOctets(natifC(fichierTelecommande)), attendu);
    }

    // The program folder does not answer as the player ends by Esc: the
    // window goes at once, the lookup of the trainee screens' command file
    // and its removal wait behind it, and the end's wait for them gives up
    // within its bound; once the folder answers, the file goes.
    void fichiersDeSeanceDerriereLaFenetre()
    {
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::orphelins(), 0, 20000);
        const auto m = demarrer({coursW});
        attendreImages(m);
        attendreEcritures();
        const QString commandes = DossierProgramme::natif() + "/vueelev.vus";
        ecrireOctets(commandes, "End\r\n");
        const auto loquet = FilsActifs::Loquet::nouveau();
        auto surFenetre = std::make_shared<std::atomic<int>>(0);
        // Not held on the window's thread: a player that looks the folder
        // up there fails the test at once instead of hanging it.
        FichiersDeSeance::Passage::fixer([loquet, surFenetre, fenetre = QThread::currentThread()](const QString&) {
            if (QThread::currentThread() == fenetre)
                ++*surFenetre;
            else
                loquet->tenir();
        });
        const auto fin = qScopeGuard([loquet] {
            FichiersDeSeance::Passage::fixer({});
            loquet->ouvrir();
        });
        QTest::keyClick(m.get(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 20000);
        QVERIFY(!m->isVisible());
        QCOMPARE(int(*surFenetre), 0);
        QTRY_COMPARE(loquet->tenus(), 1);
        // The end's wait (5 s) gives up while the folder still holds.
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::orphelins(), 0, 20000);
        QCOMPARE(loquet->tenus(), 1);
        QVERIFY(QFile::exists(commandes));

        loquet->ouvrir();
        attendreEcritures();
        QVERIFY(!QFile::exists(commandes));
        QCOMPARE(int(*surFenetre), 0);
    }

    void sortieEnGardantLaPage()
    {
        reglage("Configuration", "SON", "0");
        {
            const auto m = demarrer({coursW});
            attendreImages(m);
            m->AllerA(12);
            attendreImages(m);
            m->bandeau().FLeftRed = 3000;
            QTest::keyClick(m.get(), Qt::Key_Q);
            QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
            Quitter* q = m->autresFenetres().fenetre<Quitter>();
            QVERIFY(q && q->isVisible());
            QCOMPARE(q->windowTitle(), "Configuration, Sortie...");
            QVERIFY(q->Option2->isEnabled());
            QVERIFY(q->Option2->isChecked());
            q->Check5->setChecked(true);
            QTest::keyClick(q, Qt::Key_Return);

            QVERIFY(m->autresFenetres().fenetre<frmSplash>());
            QVERIFY(!m->isVisible());
            QVERIFY(!q->isVisible());
            QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
            attendreEcritures();
            QVERIFY(!QFile::exists(natifC(fichierTelecommande)));
            QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt")), QByteArray("10/03/2026\r\n 12 \r\n"));
            QCOMPARE(litReglage("DernOuv", "DernChem"), coursW);
            QCOMPARE(litReglage("DernOuv", "DernDate"), "10/03/2026");
            QCOMPARE(litReglage("Positions", "FLeftR"), "3000");
            QCOMPARE(litReglage("Positions", "FLeftA"), QString::number(15360 - 6270 - 150));
            QCOMPARE(litReglage("Positions", "Stagiaires"), "False");
            QCOMPARE(litReglage("Configuration", "SON"), "1");
            QCOMPARE(litReglage("Configuration", "WEB"), "1");
            QCOMPARE(litReglage("Configuration", "Focus"), "0");
            QCOMPARE(fins(), 0);
            // The leaving screen ends the player about a second later.
            QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 240000);
            QVERIFY(m->termine());
        }
        // The next start reopens the course at the kept entry, two days later too.
        Horloge::fixer(QDateTime(aujourdhui.addDays(2), QTime(8, 0)));
        const auto suivant = demarrer();
        attendreImages(suivant);
        QCOMPARE(suivant->navigation().fichier(), coursW);
        QCOMPARE(suivant->navigation().etap(), 12);
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0113", 42, "V0114", 12));
    }

    // A write of the exit that keeps the page fails: the leaving screen
    // says which, in French, stays long enough to be read, and still ends
    // the player.
    void sortieQuiNePeutPasTout_data()
    {
        QTest::addColumn<bool>("repriseImpossible");
        QTest::addColumn<bool>("reglagesEnLectureSeule");
        QTest::addColumn<QStringList>("annonces");
        QTest::newRow("Last.txt") << true << false << QStringList{"La page n'a pas été conservée"};
        QTest::newRow("réglages") << false << true
                                  << QStringList{"Le cours ne sera pas rouvert", "Les options n'ont pas pu"};
        QTest::newRow("tout") << true << true
                              << QStringList{"La page n'a pas été conservée", "Le cours ne sera pas rouvert",
                                             "Les options n'ont pas pu"};
    }
    void sortieQuiNePeutPasTout()
    {
        QFETCH(bool, repriseImpossible);
        QFETCH(bool, reglagesEnLectureSeule);
        QFETCH(QStringList, annonces);
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->AllerA(12);
        attendreImages(m);
        // A folder where "Last.txt" should be: the file cannot replace it.
        if (repriseImpossible)
            QVERIFY(QDir().mkpath(natifC("Tavelinx/21/Last.txt")));
        const QString magasin = ReglagesRegistre::fichierParDefaut();
        if (reglagesEnLectureSeule) {
            QVERIFY(QFile::setPermissions(magasin, QFileDevice::ReadOwner));
            ReglagesRegistre::reinitialiserCourant();
        }
        QTest::keyClick(m.get(), Qt::Key_Q);
        Quitter* q = m->autresFenetres().fenetre<Quitter>();
        QVERIFY(q && q->isVisible());
        QTest::keyClick(q, Qt::Key_Return);
        frmSplash* ecran = m->autresFenetres().fenetre<frmSplash>();
        QVERIFY(ecran && ecran->isVisible());
        QVERIFY(ecran->Lechec && ecran->Lechec->isVisible());
        for (const QString& annonce : annonces)
            QVERIFY2(ecran->Lechec->text().contains(annonce), qPrintable(ecran->Lechec->text()));
        QCOMPARE(ecran->Lechec->text().split(u'\n').size(), annonces.size());
        QCOMPARE(ecran->ticFinal(), 50);
        // The tick at which the player ended, taken while the screen lives
        // (it is deleted once closed by the end).
        int ticDeLaFin = -1;
        connect(ecran->T, &QTimer::timeout, ecran, [ecran, &ticDeLaFin] {
            if (fins() > 0 && ticDeLaFin < 0)
                ticDeLaFin = ecran->tics();
        });
        // The entry kept is still the one written when it could be.
        if (!repriseImpossible)
            QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt")), QByteArray("10/03/2026\r\n 12 \r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 15000);
        QCOMPARE(ticDeLaFin, 50);
        if (reglagesEnLectureSeule) {
            QFile::setPermissions(magasin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ReglagesRegistre::reinitialiserCourant();
        }
    }

    // Every write succeeds: nothing is said, and the screen goes at its
    // tenth tick.
    void sortieSansEchecMuette()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        QTest::keyClick(m.get(), Qt::Key_Q);
        Quitter* q = m->autresFenetres().fenetre<Quitter>();
        QVERIFY(q);
        QTest::keyClick(q, Qt::Key_Return);
        frmSplash* ecran = m->autresFenetres().fenetre<frmSplash>();
        QVERIFY(ecran);
        QVERIFY(!ecran->Lechec);
        QCOMPARE(ecran->ticFinal(), 10);
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 15000);
    }

    void revenirAuCours()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->DemandeQuitter();
        Quitter* q = m->autresFenetres().fenetre<Quitter>();
        q->Option3->setChecked(true);
        q->Check3->setChecked(true);
        q->Command1->click();
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        QVERIFY(m->reglages().gardeFocus);
        QVERIFY(!q->chargee());
        QVERIFY(m->isVisible());
        QCOMPARE(litReglage("Configuration", "Focus"), QString()); // applied, not saved
        QCOMPARE(fins(), 0);
    }

    void sortieSansCoursImpossible()
    {
        // No course open: "Go..." cannot leave keeping a page that does not exist.
        ecrireOctets(natifC("Tavelinx/Vide.SQD"), QByteArray());
        DernierCours::retenir("C:\\Tavelinx\\Vide.SQD", aujourdhui);
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        const auto m = demarrer();
        attendreImages(m);
        m->DemandeQuitter();
        Quitter* q = m->autresFenetres().fenetre<Quitter>();
        QVERIFY(!q->Option2->isEnabled());
        QVERIFY(q->Option3->isChecked());
        q->Command1->click();
        QVERIFY(!m->autresFenetres().fenetre<frmSplash>());
        QCOMPARE(litReglage("DernOuv", "DernDate"), "10/03/2026"); // untouched
        QVERIFY(!QFile::exists(natifC("Last.txt")));
    }

    void fenetresEtMinuterie()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        // Windows that stop the housekeeping timer while they are open.
        m->autresFenetres().charger<Apercu>()->show();
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Apercu>());
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        controle<QTimer>(m, "Timer1")->stop();
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Apercu>()); // already unloaded: nothing changes
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Config>()); // never loaded
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());

        controle<QTimer>(m, "Timer1")->start();
        m->autresFenetres().charger<Config>();
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        MajTimingArret(*m);

        m->pauses().definirRaison("PA");
        m->autresFenetres().charger<Pause>()->show();
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        Horloge::fixer(QDateTime(aujourdhui, QTime(15, 0)));
        QTest::mouseClick(m->autresFenetres().fenetre<Pause>().data(), Qt::LeftButton);
        QVERIFY(m->pauses().faite(Pauses::Matin) && m->pauses().faite(Pauses::Dejeuner) && m->pauses().faite(Pauses::Soir));
        QVERIFY(!m->pauses().faite(Pauses::Depart));
        QVERIFY(m->pauses().raison().isEmpty());
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());

        controle<QTimer>(m, "Timer1")->stop();
        FormHeure* h = m->autresFenetres().charger<FormHeure>();
        QCOMPARE(h->digit->text(), "15:00:00");
        QCOMPARE(h->LJour->text(), "MARDI 10 MARS");
        QTRY_VERIFY_WITH_TIMEOUT(
            !m->autresFenetres().fenetre<FormHeure>() || !m->autresFenetres().fenetre<FormHeure>()->chargee(), 5000);
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());

        // Terminer unloads whatever is open.
        m->autresFenetres().charger<Timing>()->show();
        m->autresFenetres().charger<Apercu>()->show();
        m->Terminer();
        QVERIFY(!m->autresFenetres().fenetre<Timing>() || !m->autresFenetres().fenetre<Timing>()->chargee());
        QVERIFY(!m->autresFenetres().fenetre<Apercu>() || !m->autresFenetres().fenetre<Apercu>()->chargee());
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        QCOMPARE(fins(), 1);
    }

    void commandeAuxStagiaires()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        QDir().mkpath(DossierProgramme::natif());
        QString vue = "V0101";
        TelecStagiaire(m->stagiaires(), vue);
        QCOMPARE(vue, "21\\V0101");
        QCOMPARE(lireOctets(DossierProgramme::natif() + "/vueelev.vus"), QByteArray("21\\V0101$\r\n"));
        QString fin = "End";
        TelecStagiaire(m->stagiaires(), fin);
        QCOMPARE(lireOctets(DossierProgramme::natif() + "/vueelev.vus"), QByteArray("End$\r\n"));
        QVERIFY(!controle<QLabel>(m, "Istag")->isVisible());
    }

    void console()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        DialoguesScriptes::installes().attendreMessage("Programme Instructeur non trouvé");
        LanceInstructeur(*m);
        QCOMPARE(DialoguesScriptes::installes().vues.last().titre, "Désolé");
        QVERIFY(LanceurEnregistreur::installe().demarrages.isEmpty());

        ecrireOctets(DossierProgramme::natif() + "/INSTRUCTEUR.EXE", "#!/bin/sh\n");
        LanceInstructeur(*m);
        QCOMPARE(LanceurEnregistreur::installe().demarrages.size(), 1);
        QVERIFY(LanceurEnregistreur::installe().demarrages.first().programme.endsWith("/INSTRUCTEUR.EXE"));
        QCOMPARE(fins(), 0);
    }

    void concepteur()
    {
        // None anywhere and the dialog cancelled: nothing starts, the player goes on.
        {
            const auto m = demarrer({coursW});
            attendreImages(m);
            DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
            m->actions().agir(ActionLecteur::Concepteur);
            attendreImages(m);
            QCOMPARE(DialoguesScriptes::installes().vues.last().titre, "Trouvez moi Duzovodoridu.exe");
            QCOMPARE(litReglage("ChemOrg", "ChemOrg"), QString());
            QVERIFY(LanceurEnregistreur::installe().demarrages.isEmpty());
            attendreEcritures();
            QVERIFY(!QFile::exists(natifC(fichierTelecommande)));
            QCOMPARE(fins(), 0);
        }
        // A stale stored path: the designer beside the player, with the course.
        reglage("ChemOrg", "ChemOrg", "C:\\Ailleurs\\Duzovodoridu.EXE");
        ecrireOctets(DossierProgramme::natif() + "/Duzovodoridu.exe", "#!/bin/sh\n");
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->actions().agir(ActionLecteur::Concepteur);
        attendreImages(m);
        QCOMPARE(LanceurEnregistreur::installe().demarrages.size(), 1);
        QCOMPARE(LanceurEnregistreur::installe().demarrages.first().arguments, QStringList{coursW});
        QCOMPARE(litReglage("ChemOrg", "ChemOrg"), "C:\\Tavelinx\\Vuzaz\\Programmes\\duzovodoridu.exe");
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 20000);
    }

private:
    static void MajTimingArret(MonLatte& m)
    {
        // A timing follow-up on another chapter stops at the next refresh.
        controle<IndicateurTiming>(m, "PTiming")->show();
        m.etat().SuiviTiming = true;
        m.etat().AtAST = "22";
        m.Timer1_Timer();
        QVERIFY(!controle<IndicateurTiming>(m, "PTiming")->isVisible());
        QVERIFY(!m.etat().SuiviTiming);
        QVERIFY(!m.autresFenetres().fenetre<Config>() || !m.autresFenetres().fenetre<Config>()->chargee());
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
    }
};

TAVELINX_TEST_MAIN(TstLienSortie)
#include "tst_lien_sortie.moc"
