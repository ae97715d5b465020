// The course server's settings: read from the player's settings, asked for
// when missing (the password in a masked box), written back, the password
// kept through the password layer; the web address questions; the server
// layout.
#include "ConnexionFTP.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "JournalMessages.h"
#include "EtatFTP.h"
#include "ParametresServeur.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "ServeurVuzaz.h"
#include "TrousseauMemoire.h"
#include "clsFTP.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {
const QString app = QStringLiteral("Tavelinx");
const QString eleve = QStringLiteral("FichierEleve");

ReglagesRegistre& reglages()
{
    return ReglagesRegistre::courant();
}
DialoguesScriptes& dialogues()
{
    return DialoguesScriptes::installes();
}
EtatFTP& etat()
{
    return EtatFTP::programme();
}

// The pairs of a settings section, "key=value".
QStringList section(const QString& nom)
{
    QStringList l;
    const auto paires = reglages().ListeReglages(app, nom);
    if (paires) {
        for (const auto& p : *paires)
            l.append(p.first + u'=' + p.second);
    }
    return l;
}

}

class TstParametresServeur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        TrousseauMemoire::installe().reinitialiser();
        etat().sServeur.clear();
        etat().sUtilisateur.clear();
        etat().sMotDePasse.clear();
        etat().sServeurWeb.clear();
    }
    void cleanup()
    {
        etat().libererFTP();
    }

    // Nothing stored: three boxes in order, each proposing its default; the
    // password box is masked; answers written back under the player's name.
    void toutDemander_data()
    {
        QTest::addColumn<bool>("trousseau");
        QTest::newRow("sans trousseau (repli sur les réglages)") << false;
        QTest::newRow("avec trousseau") << true;
    }
    void toutDemander()
    {
        QFETCH(bool, trousseau);
        TrousseauMemoire::installe().reponds = trousseau;
        dialogues().attendreSaisie("Adresse du serveur ?", QString("10.0.0.5:2121"));
        dialogues().attendreSaisie("Identifiant sur le serveur (Login)?", QString("formateur"));
        dialogues().attendreSaisie("Mot de passe ?", QString("Tres-Secret"));
        LitParametresFTP(app);
        VERIFIER_DIALOGUES();
        const auto& vues = dialogues().vues;
        QCOMPARE(vues.size(), 3);
        QCOMPARE(vues[0].titre, "Merci");
        QCOMPARE(vues[0].defaut, "192.168.1.10");
        QVERIFY(!vues[0].masque);
        QCOMPARE(vues[1].titre, "Merci");
        QCOMPARE(vues[1].defaut, "846");
        QVERIFY(!vues[1].masque);
        QCOMPARE(vues[2].titre, "Merci");
        QCOMPARE(vues[2].defaut, "846");
        QVERIFY(vues[2].masque);

        QCOMPARE(etat().sServeur, "10.0.0.5:2121");
        QCOMPARE(etat().sUtilisateur, "formateur");
        QCOMPARE(etat().sMotDePasse, "Tres-Secret");
        if (trousseau) {
            QCOMPARE(section(eleve), (QStringList{"SvrAd=10.0.0.5:2121", "SvrId=formateur"}));
            QCOMPARE(TrousseauMemoire::installe().motsDePasse.value({Secrets::service(app, eleve), "svrpw"}),
                     "Tres-Secret");
        } else {
            QCOMPARE(section(eleve), (QStringList{"SvrAd=10.0.0.5:2121", "SvrId=formateur", "SvrPW=Tres-Secret"}));
        }

        // Everything known now: nothing is asked any more.
        dialogues().reinitialiser();
        etat().sMotDePasse.clear();
        LitParametresFTP(app);
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.isEmpty());
        QCOMPARE(etat().sMotDePasse, "Tres-Secret");
    }

    // Only what is missing is asked for; a stored value, even refused by the
    // server, is not.
    void seulementCeQuiManque()
    {
        QVERIFY(reglages().EcritReglage(app, eleve, "svrad", "serveur"));
        QVERIFY(reglages().EcritReglage(app, eleve, "SVRID", "login"));
        dialogues().attendreSaisie("Mot de passe ?", QString("pw"));
        LitParametresFTP(app);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(etat().sServeur, "serveur");
        QCOMPARE(etat().sUtilisateur, "login");
        QCOMPARE(etat().sMotDePasse, "pw");
        QCOMPARE(section(eleve), (QStringList{"svrad=serveur", "SVRID=login", "SvrPW=pw"}));

        dialogues().reinitialiser();
        QVERIFY(reglages().EffaceReglages(app, eleve, "SvrAd"));
        dialogues().attendreSaisie("Adresse du serveur ?", QString("autre"));
        LitParametresFTP(app);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(etat().sServeur, "autre");
    }

    // A cancelled box stores an empty answer, asked for again next time.
    void boiteAnnulee()
    {
        dialogues().attendreSaisie("Adresse du serveur ?", std::nullopt);
        dialogues().attendreSaisie("Identifiant", QString("login"));
        dialogues().attendreSaisie("Mot de passe ?", std::nullopt);
        LitParametresFTP(app);
        VERIFIER_DIALOGUES();
        QCOMPARE(etat().sServeur, QString());
        QCOMPARE(etat().sMotDePasse, QString());
        QCOMPARE(section(eleve), (QStringList{"SvrAd=", "SvrId=login", "SvrPW="}));

        dialogues().reinitialiser();
        dialogues().attendreSaisie("Adresse du serveur ?", QString("serveur"));
        dialogues().attendreSaisie("Mot de passe ?", QString("pw"));
        LitParametresFTP(app);
        VERIFIER_DIALOGUES();
        QCOMPARE(etat().sServeur, "serveur");
        QCOMPARE(etat().sMotDePasse, "pw");
    }

    // A password stored in clear by an older program moves into the keyring.
    void motDePasseEnClairMigre()
    {
        QVERIFY(reglages().EcritReglage(app, eleve, "SvrAd", "serveur"));
        QVERIFY(reglages().EcritReglage(app, eleve, "SvrID", "login"));
        QVERIFY(reglages().EcritReglage(app, eleve, "SvrPW", "ancien"));
        TrousseauMemoire::installe().reponds = true;
        LitParametresFTP(app);
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.isEmpty());
        QCOMPARE(etat().sMotDePasse, "ancien");
        QCOMPARE(section(eleve), (QStringList{"SvrAd=serveur", "SvrID=login"}));
        QCOMPARE(TrousseauMemoire::installe().motsDePasse.value({Secrets::service(app, eleve), "svrpw"}), "ancien");
    }

    // The proposals are settings, with the shipped values as defaults.
    void propositionsReglables()
    {
        QVERIFY(reglages().EcritReglage(app, eleve, "SvrAdDefaut", "serveur.centre"));
        QVERIFY(reglages().EcritReglage(app, eleve, "SvrIDDefaut", "stage"));
        QVERIFY(Secrets::ecrit(app, eleve, "SvrPWDefaut", "proposé"));
        QVERIFY(reglages().EcritReglage(app, "Configuration", "SiteDossierDefaut", "cours"));
        dialogues().attendreSaisie("Adresse du serveur ?", QString("a"));
        dialogues().attendreSaisie("Identifiant", QString("b"));
        dialogues().attendreSaisie("Mot de passe ?", QString("c"));
        dialogues().attendreSaisie("Nom du serveur distant ?", QString());
        dialogues().attendreSaisie("Adresse du site", QString());
        LitParametresFTP(app);
        QVERIFY(reglages().EffaceReglages(app, eleve, "SvrAd"));
        LitSite(app);
        VERIFIER_DIALOGUES();
        const auto& vues = dialogues().vues;
        QCOMPARE(vues[0].defaut, "serveur.centre");
        QCOMPARE(vues[1].defaut, "stage");
        QCOMPARE(vues[2].defaut, "proposé");
        QCOMPARE(vues[3].defaut, "serveur.centre");
        QCOMPARE(vues[4].defaut, "http:///cours/");
    }

    void adresseDuSite()
    {
        // Neither the site nor the web host known: both asked.
        dialogues().attendreSaisie("Nom du serveur distant ?", QString("web.centre"));
        dialogues().attendreSaisie("Adresse du site", QString("http://web.centre/846/"));
        QCOMPARE(LitSite(app), "http://web.centre/846/");
        VERIFIER_DIALOGUES();
        auto vues = dialogues().vues;
        QCOMPARE(vues.size(), 2);
        QCOMPARE(vues[0].titre, "Adresse IP du serveur");
        QCOMPARE(vues[0].defaut, "192.168.1.10");
        QCOMPARE(vues[1].titre, QString());
        QCOMPARE(vues[1].defaut, "http://web.centre/846/");
        QCOMPARE(etat().sServeurWeb, "web.centre");
        // SvrAD is the FTP host's setting too.
        QCOMPARE(reglages().LitReglage(app, eleve, "SvrAd"), "web.centre");
        QCOMPARE(reglages().LitReglage(app, "Configuration", "Site"), "http://web.centre/846/");

        // Known: no question.
        dialogues().reinitialiser();
        QCOMPARE(LitSite(app), "http://web.centre/846/");
        QVERIFY(dialogues().vues.isEmpty());

        // A missing site with a known web host proposes http://host/846/.
        dialogues().reinitialiser();
        QVERIFY(reglages().EffaceReglages(app, "Configuration", "Site"));
        dialogues().attendreSaisie("Adresse du site", std::nullopt);
        QCOMPARE(LitSite(app), QString());
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(dialogues().vues[0].defaut, "http://web.centre/846/");
        QCOMPARE(reglages().LitReglage(app, "Configuration", "Site", "absent"), QString());

        // The web host alone, as the notes read it.
        dialogues().reinitialiser();
        QCOMPARE(LitServeurWeb(app), "web.centre");
        QVERIFY(dialogues().vues.isEmpty());
    }

    // From the questions to a working connection, and a wrong password that
    // never shows: not in the boxes, not in the log, not in the error.
    void jusquAuServeur()
    {
        QTemporaryDir racine;
        auto serveur = ServeurBoucle::ftp(racine.path(), "formateur", "Bon-Mot-De-Passe");
        QVERIFY(serveur);
        ConnexionFTP::delaisParDefaut() = {5000, 5000};
        JournalMessages journal;
        dialogues().attendreSaisie("Adresse du serveur ?", serveur->hote());
        dialogues().attendreSaisie("Identifiant", QString("formateur"));
        dialogues().attendreSaisie("Mot de passe ?", QString("Mauvais-Mot-De-Passe"));
        LitParametresFTP(app);
        VERIFIER_DIALOGUES();
        QVERIFY(!etat().nouveauFTP().Connexion());
        QVERIFY(!clsFTP::erreur().contains("Mauvais-Mot-De-Passe"));
        for (const auto& b : std::as_const(dialogues().vues)) {
            QVERIFY(!b.texte.contains("Mot-De-Passe"));
            QVERIFY(!b.titre.contains("Mot-De-Passe"));
        }
        // A stored value is not asked again though the server refused it.
        dialogues().reinitialiser();
        LitParametresFTP(app);
        QVERIFY(dialogues().vues.isEmpty());

        // The right one, given again through the settings.
        QVERIFY(Secrets::ecrit(app, eleve, "SvrPW", "Bon-Mot-De-Passe"));
        LitParametresFTP(app);
        QVERIFY(etat().nouveauFTP().Connexion());
        QCOMPARE(etat().oFTP->DonneRepertoireCourant(), "/");
        QVERIFY(JournalMessages::absent("Mot-De-Passe"));
    }

    // The version file and the installer sit at the top of the site: one
    // slash before their name, whether or not the site's address ends with
    // one.
    void adressesDuSite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::newRow("barre finale") << "http://web/846/";
        QTest::newRow("sans barre finale") << "http://web/846";
        QTest::newRow("deux barres finales") << "http://web/846//";
    }
    void adressesDuSite()
    {
        QFETCH(QString, site);
        QCOMPARE(ServeurVuzaz::adresseVersion(site), "http://web/846/Version.txt");
        QCOMPARE(ServeurVuzaz::adresseInstalleur(site), "http://web/846/Diapolaris.exe");
        QCOMPARE(ServeurVuzaz::adresseSignatureInstalleur(site), "http://web/846/Diapolaris.exe.sig");
    }

    void disposition()
    {
        QCOMPARE(ServeurVuzaz::cheminBase("Tavelinx", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb"),
                 "/Tavelinx/Vuzaz/Programmes/TextSQD.mdb");
        QCOMPARE(ServeurVuzaz::cheminNotes("SQD"), "/notesSQD.txt");
        QCOMPARE(ServeurVuzaz::adresseNotes("http://web/846/", "SQD"), "http://web/846/notesSQD.txt");
        QCOMPARE(ServeurVuzaz::cheminVue("Tavelinx", "21", "V0102"), "/Tavelinx/21/V0102");
        QCOMPARE(ServeurVuzaz::adresseVue("http://web/846/", "Tavelinx", "21", "V0102"),
                 "http://web/846/Tavelinx/21/V0102");
        QCOMPARE(ServeurVuzaz::siteParDefaut("Tavelinx", "web"), "http://web/846/");
    }
};

TAVELINX_TEST_MAIN(TstParametresServeur)
#include "tst_parametres_serveur.moc"
