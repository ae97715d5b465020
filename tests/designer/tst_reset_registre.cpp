// The designer's reset of the three programs' settings, through its main
// window: the exact store afterwards (the defaults of the player's name, the
// console's users from the text databases of the program folder), the
// passwords gone from the keyring and the store, the questions (No changes
// nothing, unsaved work asked about first, the name asked until given) and
// the designer ending at once.
#include "DialoguesScriptes.h"
#include "EditeurDeroule.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FichiersTest.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "TrousseauMemoire.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");
const QString P = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\");

ReglagesRegistre& reglages()
{
    return ReglagesRegistre::courant();
}

// Every setting of an application, "section/key=value" in store order.
QStringList contenu(const QString& application)
{
    QStringList lignes;
    for (const QString& section : reglages().ListeSections(application))
        for (const auto& [cle, valeur] : reglages().ListeReglages(application, section).value_or(ReglagesRegistre::Paires()))
            lignes << section + u'/' + cle + u'=' + valeur;
    return lignes;
}

// The console's users as the reset leaves them: slots 1 to max(10, n).
QStringList utilisateurs(const QStringList& bases)
{
    QStringList lignes;
    const int n = std::max<int>(10, int(bases.size()));
    for (int i = 1; i <= 10; ++i) {
        const bool base = i <= bases.size();
        lignes << QStringLiteral("Utilisateurs/Nom%1=").arg(i) + (base ? bases[i - 1].mid(4, 3) : QString())
               << QStringLiteral("Utilisateurs/BDres%1=").arg(i)
               << QStringLiteral("Utilisateurs/BDloc%1=").arg(i) + (base ? P + bases[i - 1] : QString());
    }
    for (int i = 11; i <= n; ++i)
        lignes << QStringLiteral("Utilisateurs/Nom%1=").arg(i) + bases[i - 1].mid(4, 3)
               << QStringLiteral("Utilisateurs/BDloc%1=").arg(i) + P + bases[i - 1];
    return lignes;
}
}

class TstResetRegistre : public EssaiConcepteur {
    Q_OBJECT

    void cliquerReset() { QTest::mouseClick(controle<QPushButton>(f.get(), "Command3"), Qt::LeftButton); }
    void base(const QString& nom) { ecrireOctets(natifC("Tavelinx/Vuzaz/Programmes/" + nom), "SQLite format 3"); }
    // Settings of every kind in the three entries, and one of another program.
    void reglagesAvant()
    {
        reglages().EcritReglage(app, "Chemin", "AppNom", "Ancien");
        reglages().EcritReglage(app, "Chemin", "CheminOrg", "C:\\");
        reglages().EcritReglage(app, "DATA", "infobulle", "0");
        reglages().EcritReglage(app, "Secu", "Code", "SQD");
        reglages().EcritReglage("Instructeur", "Pos", "Gauche", "120");
        reglages().EcritReglage("Instructeur", "Utilisateurs", "Marge3", "400");
        reglages().EcritReglage("Tavelinx", "Pauses", "PM", "10");
        reglages().EcritReglage("Tavelinx", "FichierEleve", "SvrAd", "192.168.1.10");
        reglages().EcritReglage("Autre", "Chemin", "X", "garde");
    }

private Q_SLOTS:
    void initTestCase() { installerAffichage(); }
    void cleanupTestCase() { retirerAffichage(); }
    void init()
    {
        preparerConcepteur();
        TrousseauMemoire::installe().reinitialiser();
        sAppNom().clear();
        reglages().EcritReglage(app, "Chemin", "TextVisible", "Non");
    }
    void cleanup()
    {
        nettoyerConcepteur();
        VERIFIER_DIALOGUES();
    }

    // The store afterwards holds exactly the defaults of the name given and
    // one user per text database of the program folder, in name order and
    // without bound; every other setting of the three programs is gone.
    void resetComplet_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QStringList>("bases");
        QTest::newRow("Tavelinx, deux bases") << "Tavelinx" << QStringList{"TextABC.mdb", "TextSQD.mdb"};
        QStringList douze;
        for (int i = 0; i < 12; ++i)
            douze << QStringLiteral("Text%1.mdb").arg(QChar(u'A' + i), 3, QChar(u'A' + i));
        QTest::newRow("douze bases") << "Tavelinx" << douze;
        QTest::newRow("aucune base") << "Tavelinx" << QStringList{};
        QTest::newRow("autre nom") << "Vuzaz" << QStringList{"TextSQD.mdb"};
    }
    void resetComplet()
    {
        QFETCH(QString, nom);
        QFETCH(QStringList, bases);
        reglagesAvant();
        for (const QString& b : bases)
            base(b);
        // Neither a text database nor a file of the pattern.
        base("Notes.mdb");
        ecrireOctets(natifC("Tavelinx/Vuzaz/Programmes/TextXYZ.txt"), "");
        demarrer();
        QSignalSpy fin(f.get(), &Organisate::programmeTermine);
        dialogues().attendreMessage("Voulez vous réinitialiser les données stockées dans la base de registre ?",
                                    Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Quel est le nom de l'application", nom);
        if (bases.isEmpty())
            dialogues().attendreMessage("Pas de base de données au format ''Textxxx.mdb'' dans le répertoire du programme.");
        cliquerReset();
        VERIFIER_DIALOGUES();
        const DialoguesScriptes::Boite& question = dialogues().vues[0];
        QCOMPARE(question.titre, "Duzovodoridu de cours");
        QCOMPARE(question.icone, Dialogues::Icone::Question);
        QCOMPARE(question.boutons, Dialogues::Boutons::OuiNon);
        QCOMPARE(question.parDefaut, Dialogues::Reponse::Non);
        QCOMPARE(dialogues().vues[1].titre, "...Info manquante...");
        QCOMPARE(dialogues().vues[1].defaut, "Ancien");
        if (bases.isEmpty())
            QCOMPARE(dialogues().vues[2].titre, "Impossible");

        // The designer ends at once, writing nothing more.
        QTRY_COMPARE(fin.count(), 1);
        QVERIFY(!f->isVisible());
        const QString p = "C:\\" + nom + "\\Vuzaz\\Programmes\\";
        QCOMPARE(contenu(app), (QStringList{"Chemin/AppNom=" + nom, "Chemin/CheminOrg=" + p,
                                            "Chemin/CheminVuzaz=" + p + nom + ".exe", "Chemin/Notes=" + p + "*.txt"}));
        QCOMPARE(contenu("Instructeur"), QStringList({"Chemin/TeleInst=" + p + "Instructeur.txt",
                                                      "Chemin/CheminVue=C:\\" + nom + "\\"})
                                             + utilisateurs(bases));
        QCOMPARE(contenu(nom), (QStringList{"Chemin/TeleInst=" + p + "Instructeur.txt", "Chemin/Chemin=" + p}));
        // The old player's name keeps its entry unless it was the one given.
        if (nom != "Tavelinx")
            QCOMPARE(contenu("Tavelinx"), (QStringList{"Pauses/PM=10", "FichierEleve/SvrAd=192.168.1.10"}));
        QCOMPARE(contenu("Autre"), QStringList{"Chemin/X=garde"});
        QCOMPARE(sAppNom(), nom);
    }

    // The passwords of the player's server and of the FTP explorer go too,
    // from the keyring when one answers and from the store otherwise.
    void motsDePasse_data()
    {
        QTest::addColumn<bool>("trousseau");
        QTest::newRow("trousseau") << true;
        QTest::newRow("sans trousseau") << false;
    }
    void motsDePasse()
    {
        QFETCH(bool, trousseau);
        TrousseauMemoire& t = TrousseauMemoire::installe();
        t.reponds = trousseau;
        QVERIFY(Secrets::ecrit("Tavelinx", "FichierEleve", "SvrPW", "Secret-77"));
        QVERIFY(Secrets::ecrit("Tavelinx", "FichierEleve", "SvrPWDefaut", "Defaut-77"));
        QVERIFY(Secrets::ecrit(app, "3", "txtMDP", "Sauve-77"));
        QVERIFY(Secrets::ecrit("Autre", "FichierEleve", "SvrPW", "Autre-77"));
        QCOMPARE(t.motsDePasse.size(), trousseau ? 4 : 0);
        base("TextSQD.mdb");
        demarrer();
        dialogues().attendreMessage("Voulez vous réinitialiser", Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Quel est le nom de l'application", QStringLiteral("Tavelinx"));
        cliquerReset();
        QVERIFY(!Secrets::lit("Tavelinx", "FichierEleve", "SvrPW"));
        QVERIFY(!Secrets::lit("Tavelinx", "FichierEleve", "SvrPWDefaut"));
        QVERIFY(!Secrets::lit(app, "3", "txtMDP"));
        QCOMPARE(Secrets::lit("Autre", "FichierEleve", "SvrPW").value_or("<aucun>"), "Autre-77");
        QCOMPARE(t.motsDePasse.size(), trousseau ? 1 : 0);
    }

    // No to the question, or to the unsaved-work question, changes nothing
    // and the designer goes on; Yes to both resets and ends without asking
    // again when the window closes.
    void questions_data()
    {
        QTest::addColumn<bool>("nonEnregistre");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<bool>("ouiTravail");
        QTest::newRow("non") << false << false << false;
        QTest::newRow("travail non enregistré, non") << true << true << false;
        QTest::newRow("travail non enregistré, oui") << true << true << true;
    }
    void questions()
    {
        QFETCH(bool, nonEnregistre);
        QFETCH(bool, oui);
        QFETCH(bool, ouiTravail);
        reglagesAvant();
        base("TextSQD.mdb");
        demarrer();
        if (nonEnregistre)
            f->editeur().leverMarque();
        const QStringList designer = contenu(app);
        const QStringList console = contenu("Instructeur");
        const QStringList lecteur = contenu("Tavelinx");
        QSignalSpy fin(f.get(), &Organisate::programmeTermine);
        dialogues().attendreMessage("Voulez vous réinitialiser",
                                    oui ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        if (nonEnregistre)
            dialogues().attendreMessage("Votre travail n'a pas été enregistré, continuer cependant ???",
                                        ouiTravail ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        const bool fait = oui && (!nonEnregistre || ouiTravail);
        if (fait)
            dialogues().attendreSaisie("Quel est le nom de l'application", QStringLiteral("Tavelinx"));
        cliquerReset();
        VERIFIER_DIALOGUES();
        if (!fait) {
            QVERIFY(f->isVisible());
            QCOMPARE(fin.count(), 0);
            QCOMPARE(contenu(app), designer);
            QCOMPARE(contenu("Instructeur"), console);
            QCOMPARE(contenu("Tavelinx"), lecteur);
            return;
        }
        QTRY_COMPARE(fin.count(), 1);
        QVERIFY(!f->isVisible());
        QCOMPARE(reglages().LitReglage("Instructeur", "Utilisateurs", "Nom1"), "SQD");
    }

    // The name is always asked, the stored one proposed the first time only;
    // a cancelled or empty answer asks again, each answer stored at once.
    void nomDemandeJusquaReponse()
    {
        reglages().EcritReglage(app, "Chemin", "AppNom", "Tavelinx");
        base("TextSQD.mdb");
        demarrer();
        dialogues().attendreMessage("Voulez vous réinitialiser", Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Quel est le nom de l'application", std::nullopt);
        dialogues().attendreSaisie("Quel est le nom de l'application", QString());
        dialogues().attendreSaisie("Quel est le nom de l'application", QStringLiteral("Classe"));
        cliquerReset();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[1].defaut, "Tavelinx");
        QCOMPARE(dialogues().vues[2].defaut, "");
        QCOMPARE(dialogues().vues[3].defaut, "");
        QCOMPARE(reglages().LitReglage(app, "Chemin", "AppNom"), "Classe");
        QCOMPARE(reglages().LitReglage("Classe", "Chemin", "Chemin"), "C:\\Classe\\Vuzaz\\Programmes\\");
    }
};

TAVELINX_TEST_MAIN(TstResetRegistre)
#include "tst_reset_registre.moc"
