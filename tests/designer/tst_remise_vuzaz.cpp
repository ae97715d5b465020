// The "Vuzaz" button of the designer: the open course handed to the player
// (its last-course settings and the resume file of the views folder), the
// player found beside the designer or chosen by the author in the path
// frame, the program folder opened; and the whole hand-off with a real
// player process that resumes at the selected line.
#include "CadreProgramme.h"
#include "DialoguesScriptes.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EditeurDeroule.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "LanceurEnregistreur.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "LitAppNom.h"
#include "LocaleSysteme.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "Programme.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <memory>
#include <vector>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");
const QString cours = QStringLiteral("C:\\Tavelinx\\21 Moteur.SQD");
const QString voisin = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\Tavelinx.exe");
const QDate jour(2026, 12, 14);

QString reglage(const QString& application, const QString& section, const QString& cle)
{
    return ReglagesRegistre::courant().LitReglage(application, section, cle, QStringLiteral("<absent>"));
}

// Starts the programs for real and stops them when the test is over; a
// sanitizer's report one of them wrote until then fails the test (Programme).
class LanceurProcessus : public Lanceur {
public:
    ~LanceurProcessus() override
    {
        for (const auto& p : m_processus)
            p->arreter();
    }
    bool demarrer(const QString& programme, const QStringList& arguments, const QString& dossierTravail) override
    {
        m_processus.push_back(std::make_unique<Programme>(QProcessEnvironment::systemEnvironment(), programme,
                                                          arguments, dossierTravail));
        return m_processus.back()->demarre();
    }
    bool ouvrirDocument(const QString&) override { return false; }

private:
    std::vector<std::unique_ptr<Programme>> m_processus;
};
}

class TstRemiseVuzaz : public EssaiConcepteur {
    Q_OBJECT

    QListWidget* list1() { return c<QListWidget>("List1"); }
    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }

    // The course open and its line `ligne` selected (none for -1).
    void ouvrir(int ligne)
    {
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        QCOMPARE(list1()->count(), 5);
        if (ligne >= 0)
            QVERIFY(cliquerElement(list1(), list1()->item(ligne)->text()));
    }
    void installerLecteur(const QString& natif) { ecrireOctets(natif, "#!/bin/sh\n"); }
    QByteArray reprise() { return lireOctets(natifC("Tavelinx/21/Last.txt")); }
    static QByteArray repriseAttendue(const QDate& date, const char* index)
    {
        return LocaleSysteme::dateCourte(date).toLatin1() + "\r\n" + index + "\r\n";
    }
    void verifierDemarrage(const QString& programmeNatif)
    {
        QCOMPARE(lanceur().demarrages.size(), 1);
        QCOMPARE(QFileInfo(lanceur().demarrages.first().programme), QFileInfo(programmeNatif));
        QCOMPARE(lanceur().demarrages.first().arguments, QStringList());
    }

private Q_SLOTS:
    void initTestCase() { installerAffichage(); }
    void cleanupTestCase() { retirerAffichage(); }

    void init()
    {
        preparerConcepteur();
        Horloge::fixer(QDateTime(jour, QTime(9, 30)));
        sAppNom().clear();
        QByteArray contenu("C:\\Tavelinx\\21\r\n");
        for (int i = 1; i <= 5; ++i)
            contenu += "V010" + QByteArray::number(i) + "\r\n";
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), contenu);
        QDir().mkpath(natifC("Tavelinx/21"));
        ReglagesRegistre& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        r.EcritReglage(app, "Chemin", "TextVisible", "Non");
        r.EcritReglage(app, "Chemin", "AppNom", "Tavelinx");
    }
    void cleanup()
    {
        nettoyerConcepteur();
        Horloge::fixer(QDateTime());
    }

    // The selected line, counted from 0, goes to the resume file; the course
    // and the day to the player's settings; the player beside the designer
    // starts with no argument and becomes the recorded player.
    void remise_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QByteArray>("index");
        QTest::newRow("première ligne") << 0 << QByteArray(" 0 ");
        QTest::newRow("troisième ligne") << 2 << QByteArray(" 2 ");
        QTest::newRow("dernière ligne") << 4 << QByteArray(" 4 ");
    }
    void remise()
    {
        QFETCH(int, ligne);
        QFETCH(QByteArray, index);
        installerLecteur(natifC("Tavelinx/Vuzaz/Programmes/Tavelinx.exe"));
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminVuzaz", "D:\\Ancien\\Vuzaz.exe");
        ecrireOctets(natifC("Tavelinx/21/Last.txt"), "01/01/2020\r\n 3 \r\n");
        demarrer();
        ouvrir(ligne);
        QVERIFY(c<QPushButton>("Prog")->isEnabled());
        clic("Prog");
        VERIFIER_DIALOGUES();
        QCOMPARE(reglage("Tavelinx", "DernOuv", "DernChem"), cours);
        QCOMPARE(reglage("Tavelinx", "DernOuv", "DernDate"), "14/12/2026");
        const auto cles = ReglagesRegistre::courant().ListeReglages("Tavelinx", "DernOuv");
        QVERIFY(cles);
        QCOMPARE(cles->size(), 2);
        QCOMPARE(cles->at(0).first, "DernChem");
        QCOMPARE(cles->at(1).first, "Derndate");
        QCOMPARE(reprise(), repriseAttendue(jour, index.constData()));
        verifierDemarrage(natifC("Tavelinx/Vuzaz/Programmes/Tavelinx.exe"));
        // The player beside the designer won over the stored path.
        QCOMPARE(f->cheminProg(), voisin);
        QCOMPARE(reglage(app, "Chemin", "CheminVuzaz"), voisin);
        QVERIFY(c<CadreProgramme>("PROGRAMME(0)")->isHidden());
        // The designer goes on as it was.
        QCOMPARE(f->editeur().selection(), ligne);
        QVERIFY(!f->editeur().modif());
    }

    // Unsaved changes: the question first; No writes nothing and starts
    // nothing; Yes hands the course over, with -1 once the shown line was
    // removed.
    void travailNonEnregistre_data()
    {
        QTest::addColumn<bool>("continuer");
        QTest::newRow("non") << false;
        QTest::newRow("oui") << true;
    }
    void travailNonEnregistre()
    {
        QFETCH(bool, continuer);
        installerLecteur(natifC("Tavelinx/Vuzaz/Programmes/Tavelinx.exe"));
        demarrer();
        ouvrir(1);
        clic("Supp");
        QVERIFY(f->editeur().modif());
        QVERIFY(c<QPushButton>("Prog")->isEnabled());
        dialogues().attendreMessage("Votre travail n'a pas été enregistré, continuer cependant ???",
                                    continuer ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        clic("Prog");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "Attention");
        QCOMPARE(dialogues().vues.first().boutons, Dialogues::Boutons::OuiNon);
        if (!continuer) {
            QCOMPARE(reglage("Tavelinx", "DernOuv", "DernChem"), "<absent>");
            QCOMPARE(reprise(), QByteArray("<absent>"));
            QVERIFY(lanceur().demarrages.isEmpty());
        } else {
            QCOMPARE(reprise(), repriseAttendue(jour, "-1 "));
            QCOMPARE(lanceur().demarrages.size(), 1);
        }
        QVERIFY(f->editeur().modif());
    }

    // The player's name asked for until given, under the hand-off's title.
    void nomDuLecteurDemande()
    {
        ReglagesRegistre::courant().EffaceReglages(app, "Chemin", "AppNom");
        installerLecteur(natifC("Tavelinx/Vuzaz/Programmes/Tavelinx.exe"));
        demarrer();
        ouvrir(0);
        dialogues().attendreSaisie("Quel est le nom de l'application", QString());
        dialogues().attendreSaisie("Quel est le nom de l'application", QStringLiteral("Tavelinx"));
        clic("Prog");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "...Info manquante...");
        QCOMPARE(dialogues().vues.first().defaut, "");
        QCOMPARE(reglage(app, "Chemin", "AppNom"), "Tavelinx");
        QCOMPARE(reglage("Tavelinx", "DernOuv", "DernChem"), cours);
        verifierDemarrage(natifC("Tavelinx/Vuzaz/Programmes/Tavelinx.exe"));
    }

    // No player beside the designer and none recorded: the path frame, and
    // nothing written or started. The author finds the player in the frame;
    // the next click on "Vuzaz" starts it.
    void cadreDuChemin()
    {
        installerLecteur(natifD("Outils/Lecteur/Lecteur.exe"));
        ecrireOctets(natifD("Outils/Lecteur/notes.txt"), "pas un programme");
        demarrer();
        ouvrir(1);
        auto* cadre = c<CadreProgramme>("PROGRAMME(0)");
        QVERIFY(cadre->isHidden());
        clic("Prog");
        VERIFIER_DIALOGUES();
        QVERIFY(cadre->isVisible());
        QCOMPARE(cadre->title(), "Vuzaz");
        QVERIFY(lanceur().demarrages.isEmpty());
        QCOMPARE(reprise(), QByteArray("<absent>"));
        QCOMPARE(reglage("Tavelinx", "DernOuv", "DernChem"), "<absent>");

        auto* dir2 = c<ListeDossiers>("Dir2");
        auto* file3 = c<ListeFichiers>("File3");
        QCOMPARE(file3->motif(), "*.exe");
        QVERIFY(dir2->setChemin("D:\\"));
        emit dir2->cheminChange(dir2->chemin());
        for (const QString& dossier : {QStringLiteral("Outils"), QStringLiteral("Lecteur")}) {
            const QList<QListWidgetItem*> lignes = dir2->findItems(dossier, Qt::MatchEndsWith);
            QVERIFY(!lignes.isEmpty());
            dir2->setCurrentItem(lignes.last());
            QTest::keyClick(dir2, Qt::Key_Return);
        }
        QCOMPARE(dir2->chemin(), "D:\\Outils\\Lecteur");
        QCOMPARE(textes(file3), QStringList{"Lecteur.exe"});
        QVERIFY(cliquerElement(file3, "Lecteur.exe"));
        QVERIFY(cadre->isHidden());
        QCOMPARE(f->cheminProg(), "D:\\Outils\\Lecteur\\Lecteur.exe");
        QCOMPARE(reglage(app, "Chemin", "CheminVuzaz"), "D:\\Outils\\Lecteur\\Lecteur.exe");
        QVERIFY(lanceur().demarrages.isEmpty());

        clic("Prog");
        VERIFIER_DIALOGUES();
        verifierDemarrage(natifD("Outils/Lecteur/Lecteur.exe"));
        QCOMPARE(reprise(), repriseAttendue(jour, " 1 "));
    }

    // A recorded player that is no longer there starts nothing and shows
    // nothing; the course is handed over all the same.
    void lecteurEnregistreDisparu()
    {
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminVuzaz", "D:\\Parti\\Vuzaz.exe");
        demarrer();
        ouvrir(3);
        clic("Prog");
        VERIFIER_DIALOGUES();
        QVERIFY(lanceur().demarrages.isEmpty());
        QVERIFY(c<CadreProgramme>("PROGRAMME(0)")->isHidden());
        QCOMPARE(reprise(), repriseAttendue(jour, " 3 "));
        QCOMPARE(reglage(app, "Chemin", "CheminVuzaz"), "D:\\Parti\\Vuzaz.exe");
    }

    // A resume file that cannot be written is passed over: what was there
    // stays, and the player starts all the same.
    void repriseImpossibleAEcrire()
    {
        installerLecteur(natifC("Tavelinx/Vuzaz/Programmes/Tavelinx.exe"));
        QVERIFY(QDir().mkpath(natifC("Tavelinx/21/Last.txt")));
        ecrireOctets(natifC("Tavelinx/21/Last.txt/garde"), "garde");
        demarrer();
        ouvrir(2);
        clic("Prog");
        VERIFIER_DIALOGUES();
        QVERIFY(QFileInfo(natifC("Tavelinx/21/Last.txt")).isDir());
        QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt/garde")), QByteArray("garde"));
        QCOMPARE(reglage("Tavelinx", "DernOuv", "DernChem"), cours);
        QCOMPARE(lanceur().demarrages.size(), 1);
    }

    void dossierDesProgrammes()
    {
        demarrer();
        clic("Command5");
        VERIFIER_DIALOGUES();
        QCOMPARE(lanceur().documents.size(), 1);
        QCOMPARE(QDir(lanceur().documents.first()), QDir(DossierProgramme::natif()));
        QCOMPARE(c<QPushButton>("Command5")->toolTip(), "Explorateur de Diapolaris");
    }

    // The whole hand-off: the designer's window hands the course over and
    // starts the player through the program folder's launcher, and the real
    // player resumes at the selected line, as its remote-control file tells.
    void lecteurReelRepriseALaLigneChoisie()
    {
        Horloge::fixer(QDateTime()); // the player reads the real day
        QProcess installation;
        installation.start(TAVELINX_BIN_DIR "/tavelinx-echantillon", {TAVELINX_BIN_DIR});
        QVERIFY(installation.waitForFinished(-1)); // bounded by the test's time-out
        QCOMPARE(installation.exitCode(), 0);
        QVERIFY(QFileInfo(natifC("Tavelinx/Vuzaz/Programmes/Tavelinx.exe")).isExecutable());
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Chemin", "TeleInst", "C:\\Tavelinx\\Instructeur.txt");
        // An older record that the hand-off must replace.
        ecrireOctets(natifC("Tavelinx/21/Last.txt"), "01/01/2020\r\n 4 \r\n");

        Lanceur* enregistreur = &Lanceur::courant();
        LanceurProcessus processus;
        Lanceur::installer(&processus);
        const auto remettreEnregistreur = qScopeGuard([enregistreur] { Lanceur::installer(enregistreur); });
        demarrer();
        ouvrir(2);
        clic("Prog");
        VERIFIER_DIALOGUES();
        QTRY_COMPARE_WITH_TIMEOUT(lireOctets(natifC("Tavelinx/Instructeur.txt")),
                                  QByteArray("21\r\nV0103\r\n 5 \r\nV0104\r\n 2 \r\n"), 240000);
    }
};

TAVELINX_TEST_MAIN(TstRemiseVuzaz)
#include "tst_remise_vuzaz.moc"
