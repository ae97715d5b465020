// The designer and the course server, through its main window against real
// loopback FTP and web servers: the text base upload with its stamps
// compared through a private copy, its questions and its outcomes, a wrong
// password, a server that stops mid-transfer or never answers, a host
// setting that is no host, a second upload refused while one runs; and the
// server's copy of the picture on show.
#include "ConnexionFTP.h"
#include "ControleDonnees.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvoiBaseServeur.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "EtatFTP.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "FilsActifs.h"
#include "Horloge.h"
#include "JournalMessages.h"
#include "ListeFichiers.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "ServeurCoursEssai.h"
#include "ServeurMuet.h"
#include "TelechargementFond.h"
#include "TypeLecteur.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");
const QString lecteur = QStringLiteral("Tavelinx");
const QString eleve = QStringLiteral("FichierEleve");
const QString utilisateur = QStringLiteral("auteur");
const QString motDePasse = QStringLiteral("Secret-Serveur-77");
const QString baseSQD = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
const QString tamponLocal = QStringLiteral("14/12/2026 à 08:15:00");
const QString copieServeur = QStringLiteral("Tavelinx/Vuzaz/Programmes/TextSQD.mdb");

ReglagesRegistre& reglages()
{
    return ReglagesRegistre::courant();
}

QImage uneCouleur(QColor couleur)
{
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(couleur);
    return i;
}

}

class TstServeurConcepteur : public EssaiConcepteur {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_site;
    std::unique_ptr<ServeurBoucle> m_ftp;

    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }
    QString labMAJ() { return c<QLabel>("LabMAJ")->text(); }
    // Until the window no longer talks with the server; meanwhile it shows
    // that it waits.
    void attendreServeur()
    {
        const auto occupee = [this] {
            const auto* t = f->findChild<TelechargementFond*>();
            return f->findChild<EnvoiBaseServeur*>() || (t && t->enCours());
        };
        if (occupee())
            QCOMPARE(f->cursor().shape(), Qt::BusyCursor);
        QTRY_VERIFY_WITH_TIMEOUT(!occupee(), 20000);
        QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
    }

    QString baseLocale() { return natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb"); }
    QString surLeSite(const QString& relatif) { return m_site->filePath(relatif); }

    // The course server's settings of the player, as the author gave them.
    void regleServeur(const QString& hote, const QString& mdp = motDePasse)
    {
        ServeurCoursEssai::regler(hote, utilisateur, mdp);
    }
    void demarrerFtp(int debit = 0)
    {
        m_ftp = debit ? ServeurBoucle::ftpLent(m_site->path(), utilisateur, motDePasse, debit)
                      : ServeurBoucle::ftp(m_site->path(), utilisateur, motDePasse);
        QVERIFY(m_ftp);
        regleServeur(m_ftp->hote());
    }
    // The server's copy of the base: a text database with that stamp ("" for
    // none), or these raw bytes.
    void copieSurLeServeur(const QString& tampon)
    {
        ServeurCoursEssai::copieBase(surLeSite(copieServeur), "V0101", "copie du serveur", tampon);
    }
    // After every upload: the data control on the local base again, its
    // stamp readable, and no temporary copy left behind.
    void verifierFin()
    {
        QCOMPARE(f->Data1().nomBase(), baseSQD);
        QCOMPARE(f->Data1().LitMAJ().value_or("<aucun>"), tamponLocal);
        QCOMPARE(temporairesRestants(), QStringList());
        QVERIFY(f->isVisible());
    }
    void verifierSansMotDePasse()
    {
        QVERIFY(JournalMessages::absent(motDePasse));
        for (const DialoguesScriptes::Boite& b : std::as_const(dialogues().vues)) {
            QVERIFY(!b.texte.contains(motDePasse));
            QVERIFY(!b.titre.contains(motDePasse));
        }
        QVERIFY(!labMAJ().contains(motDePasse));
    }

private Q_SLOTS:
    void initTestCase()
    {
        installerAffichage();
        // The test server answers a wrong password after a few seconds.
        ConnexionFTP::delaisParDefaut() = {6000, 6000};
    }
    void cleanupTestCase() { retirerAffichage(); }

    void init()
    {
        preparerConcepteur();
        figerPoste(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        m_site = std::make_unique<QTemporaryDir>();
        QVERIFY(FabriqueBaseTexte::creer(baseLocale(), {{"21", {{"V0101", FabriqueBaseTexte::rtf("texte local")}}}},
                                         tamponLocal));
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\nV0102\r\nV 0103\r\n");
        QDir().mkpath(natifC("Tavelinx/21"));
        QVERIFY(uneCouleur(Qt::blue).save(natifC("Tavelinx/21/V0102"), "PNG"));
        QVERIFY(uneCouleur(Qt::blue).save(natifC("Tavelinx/21/V 0103"), "PNG"));
        reglages().EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        reglages().EcritReglage(app, "Chemin", "TextVisible", "Non");
        reglages().EcritReglage(app, "Chemin", "BD", baseSQD);
        reglages().EcritReglage(app, "Chemin", "AppNom", lecteur);
        reglages().EcritReglage(app, "Secu", "Code", "SQD");
    }
    void cleanup()
    {
        f.reset();
        m_ftp.reset();
        EtatFTP::programme().libererFTP();
        Ecran::liberer();
        libererPoste();
    }

    // ---- The text base upload ----------------------------------------------

    // The three outcomes and their answers: the server's copy older (sent
    // after the question), as recent or more (nothing sent), and no copy at
    // all (the "Problème à distance" question, No by default).
    void envoiDeLaBase_data()
    {
        QTest::addColumn<QString>("copie");   // the server copy's stamp; "-" none, "*" no database
        QTest::addColumn<QString>("question"); // expected question, "" none
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QString>("etat");    // LabMAJ afterwards
        QTest::addColumn<bool>("envoyee");
        const QString retard = "Votre base sur le serveur ftp n'est pas à jour";
        const QString distance = "Je n'arrive pas à récupérer la base sur le serveur";
        QTest::newRow("copie plus ancienne d'une minute, oui")
            << "14/12/2026 à 08:14:00" << retard << true << "Serveur mis à jour" << true;
        QTest::newRow("copie plus ancienne, non") << "13/12/2026 à 18:00:00" << retard << false << tamponLocal << false;
        QTest::newRow("copie sans date de mise à jour") << "" << retard << true << "Serveur mis à jour" << true;
        QTest::newRow("copie qui n'est pas une base") << "*" << retard << true << "Serveur mis à jour" << true;
        QTest::newRow("mêmes dates") << tamponLocal << "" << false << "Base sur serveur déjà à jour" << false;
        QTest::newRow("copie plus récente") << "14/12/2026 à 08:16:00" << "" << false << "Base sur serveur déjà à jour" << false;
        QTest::newRow("pas de copie, non")
            << "-" << distance << false << "Récupération du fichier sur serveur Impossible" << false;
        QTest::newRow("pas de copie, oui") << "-" << distance << true << "Base chargée sur serveur." << true;
    }
    void envoiDeLaBase()
    {
        QFETCH(QString, copie);
        QFETCH(QString, question);
        QFETCH(bool, oui);
        QFETCH(QString, etat);
        QFETCH(bool, envoyee);
        if (copie == "*")
            ecrireOctets(surLeSite(copieServeur), "ceci n'est pas une base");
        else if (copie != "-")
            copieSurLeServeur(copie);
        const QByteArray avant = lireOctets(surLeSite(copieServeur));
        const QByteArray locale = lireOctets(baseLocale());
        demarrerFtp();
        demarrer();
        QCOMPARE(labMAJ(), tamponLocal);
        if (!question.isEmpty())
            dialogues().attendreMessage(question, oui ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QCOMPARE(labMAJ(), etat);
        if (!question.isEmpty()) {
            const DialoguesScriptes::Boite& boite = dialogues().vues.first();
            QCOMPARE(boite.icone, Dialogues::Icone::Question);
            QCOMPARE(boite.boutons, Dialogues::Boutons::OuiNon);
            if (copie == "-") {
                QCOMPARE(boite.titre, "Problème à distance");
                QCOMPARE(boite.parDefaut, Dialogues::Reponse::Non);
                QCOMPARE(boite.texte.split("\r\n").size(), 3);
            } else {
                QCOMPARE(boite.titre, "Mise à jour");
            }
        }
        // The server's copy lies where the trainee stations look for it.
        QCOMPARE(lireOctets(surLeSite(copieServeur)), envoyee ? locale : avant);
        QCOMPARE(lireOctets(baseLocale()), locale);
        verifierFin();
    }

    // The protected base goes without the warning; another base asks it
    // first, and No stops before anything reaches the server.
    void baseNonProtegee_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("reponse"); // -1 no question
        QTest::addColumn<QString>("etat");
        QTest::newRow("base protégée") << "SQD" << -1 << "Base chargée sur serveur.";
        QTest::newRow("autre base, oui") << "ABC" << int(Dialogues::Reponse::Oui) << "Base chargée sur serveur.";
        QTest::newRow("aucune base protégée, non") << "" << int(Dialogues::Reponse::Non) << tamponLocal;
    }
    void baseNonProtegee()
    {
        QFETCH(QString, code);
        QFETCH(int, reponse);
        QFETCH(QString, etat);
        reglages().EcritReglage(app, "Secu", "Code", code);
        demarrerFtp();
        if (!code.isEmpty() && code != "SQD")
            dialogues().attendreMessage("La base de donnée de travail n'est pas celle que vous avez protégée");
        demarrer();
        if (reponse >= 0)
            dialogues().attendreMessage("Cette base n'est pas sécurisée, cette action n'est à effectuer que si vous êtes "
                                        "détenteur de la base SQD!!! Voulez vous continuer ?",
                                        Dialogues::Reponse(reponse));
        if (etat != tamponLocal)
            dialogues().attendreMessage("Je n'arrive pas à récupérer la base", Dialogues::Reponse::Oui);
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        if (reponse >= 0) {
            const DialoguesScriptes::Boite& attention = dialogues().vues[code.isEmpty() ? 0 : 1];
            QCOMPARE(attention.titre, "Attention");
            QCOMPARE(attention.icone, Dialogues::Icone::Question);
        }
        QCOMPARE(labMAJ(), etat);
        QCOMPARE(QFileInfo::exists(surLeSite(copieServeur)), etat != tamponLocal);
        verifierFin();
    }

    // No base, or a base that is not there: nothing but the message.
    void pasDeBaseOuverte_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("aucune base choisie") << "";
        QTest::newRow("base absente du disque") << "C:\\Tavelinx\\Vuzaz\\Programmes\\TextNON.mdb";
    }
    void pasDeBaseOuverte()
    {
        QFETCH(QString, base);
        reglages().EcritReglage(app, "Chemin", "BD", base);
        demarrerFtp();
        demarrer();
        dialogues().attendreMessage("Pas de base ouverte");
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "Action annulée");
        QCOMPARE(dialogues().vues.first().icone, Dialogues::Icone::Critique);
        QVERIFY(!QFileInfo::exists(surLeSite(copieServeur)));
        QCOMPARE(f->Data1().nomBase(), base);
        QCOMPARE(temporairesRestants(), QStringList());
    }

    // Missing settings are asked for (the password in a masked box), stored,
    // and serve at once; the player's name is asked under "Merci".
    void parametresDemandes()
    {
        reglages().EffaceReglages(app, "Chemin", "AppNom");
        demarrer();
        m_ftp = ServeurBoucle::ftp(m_site->path(), utilisateur, motDePasse);
        QVERIFY(m_ftp);
        JournalMessages journal;
        dialogues().attendreSaisie("Quel est le nom de l'application", lecteur);
        dialogues().attendreSaisie("Adresse du serveur ?", m_ftp->hote());
        dialogues().attendreSaisie("Identifiant sur le serveur (Login)?", utilisateur);
        dialogues().attendreSaisie("Mot de passe ?", motDePasse);
        dialogues().attendreMessage("Je n'arrive pas à récupérer la base", Dialogues::Reponse::Oui);
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[0].titre, "Merci");
        QCOMPARE(dialogues().vues[3].titre, "Merci");
        QVERIFY(dialogues().vues[3].masque);
        QCOMPARE(labMAJ(), "Base chargée sur serveur.");
        QCOMPARE(reglages().LitReglage(lecteur, eleve, "SvrAd"), m_ftp->hote());
        QCOMPARE(reglages().LitReglage(lecteur, eleve, "SvrID"), utilisateur);
        QCOMPARE(Secrets::lit(lecteur, eleve, "SvrPW").value_or(QString()), motDePasse);
        verifierSansMotDePasse();
        // Known now: the next upload asks nothing.
        dialogues().reinitialiser();
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QCOMPARE(labMAJ(), "Base sur serveur déjà à jour");
    }

    // A wrong password, a host setting that is no host, a server that never
    // answers: a clear failure in the status label within the time-outs,
    // nothing lost, the stored settings kept and not asked again, the window
    // alive, and the password nowhere.
    void serveurInjoignable_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("mauvais mot de passe") << "mot de passe";
        QTest::newRow("hôte incohérent") << "hôte";
        QTest::newRow("serveur muet") << "muet";
    }
    void serveurInjoignable()
    {
        QFETCH(QString, cas);
        copieSurLeServeur("01/01/2026 à 10:00:00");
        ServeurMuet muet;
        QString hote;
        if (cas == "mot de passe") {
            demarrerFtp();
            regleServeur(m_ftp->hote(), "faux-" + motDePasse);
            hote = m_ftp->hote();
        } else if (cas == "hôte") {
            hote = "ftp://serveur des cours\r\nUSER x";
            regleServeur(hote);
        } else {
            QVERIFY(muet.port());
            hote = QStringLiteral("127.0.0.1:%1").arg(muet.port());
            regleServeur(hote);
        }
        const ConnexionFTP::Delais avant = ConnexionFTP::delaisParDefaut();
        ConnexionFTP::delaisParDefaut() = {1500, 1500};
        const auto remettre = qScopeGuard([avant] { ConnexionFTP::delaisParDefaut() = avant; });
        const QByteArray locale = lireOctets(baseLocale());
        const QByteArray distante = lireOctets(surLeSite(copieServeur));
        demarrer();
        JournalMessages journal;
        int battements = 0;
        QTimer horloge;
        connect(&horloge, &QTimer::timeout, this, [&] { ++battements; });
        horloge.start(50);
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QCOMPARE(labMAJ(), "Impossible de se connecter");
        if (cas == "muet") {
            QVERIFY(battements >= 5);
            QVERIFY(muet.connexions() >= 1);
        }
        QCOMPARE(lireOctets(baseLocale()), locale);
        QCOMPARE(lireOctets(surLeSite(copieServeur)), distante);
        QCOMPARE(reglages().LitReglage(lecteur, eleve, "SvrAd"), hote);
        verifierFin();
        verifierSansMotDePasse();
    }

    // The server stops in the middle of fetching its copy, or of receiving
    // the base: the local base is whole, the failure is told, nothing of the
    // transfer is left behind.
    void serveurArreteEnPleinTransfert_data()
    {
        QTest::addColumn<bool>("pendantLEnvoi");
        QTest::newRow("pendant la récupération de la copie") << false;
        QTest::newRow("pendant l'envoi de la base") << true;
    }
    void serveurArreteEnPleinTransfert()
    {
        QFETCH(bool, pendantLEnvoi);
        const QString gros = QString(400 * 1024, u'x');
        if (pendantLEnvoi) {
            QVERIFY(FabriqueBaseTexte::creer(baseLocale(), {{"21", {{"V0101", FabriqueBaseTexte::rtf(gros)}}}},
                                             tamponLocal));
        } else {
            QDir().mkpath(QFileInfo(surLeSite(copieServeur)).absolutePath());
            QVERIFY(FabriqueBaseTexte::creer(surLeSite(copieServeur),
                                             {{"21", {{"V0101", FabriqueBaseTexte::rtf(gros)}}}},
                                             QStringLiteral("01/01/2026 à 10:00:00")));
        }
        demarrerFtp(32 * 1024);
        const QByteArray locale = lireOctets(baseLocale());
        demarrer();
        if (pendantLEnvoi)
            dialogues().attendreMessage("Je n'arrive pas à récupérer la base", Dialogues::Reponse::Oui);
        else
            dialogues().attendreMessage("Je n'arrive pas à récupérer la base", Dialogues::Reponse::Non);
        // The server goes once the transfer is well under way.
        QTimer::singleShot(1500, this, [this] { m_ftp.reset(); });
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QVERIFY(!m_ftp);
        QCOMPARE(labMAJ(), pendantLEnvoi ? "Envoi de la base sur serveur impossible"
                                         : "Récupération du fichier sur serveur Impossible");
        QCOMPARE(lireOctets(baseLocale()), locale);
        verifierFin();
    }

    // The window closed while the server is fetching its copy, or receiving
    // the base, from a slow server: the exchange stops with the window, no
    // thread is left, the server's copy and the local base stay whole, no
    // partial file is left on either side, and nothing is written to the log.
    void fermetureEnPleinTransfert_data()
    {
        QTest::addColumn<bool>("pendantLEnvoi");
        QTest::newRow("pendant la récupération de la copie") << false;
        QTest::newRow("pendant l'envoi de la base") << true;
    }
    void fermetureEnPleinTransfert()
    {
        QFETCH(bool, pendantLEnvoi);
        const QString gros = QString(300 * 1024, u'y');
        if (pendantLEnvoi)
            QVERIFY(FabriqueBaseTexte::creer(baseLocale(), {{"21", {{"V0101", FabriqueBaseTexte::rtf(gros)}}}},
                                             tamponLocal));
        else
            QDir().mkpath(QFileInfo(surLeSite(copieServeur)).absolutePath());
        if (!pendantLEnvoi)
            QVERIFY(FabriqueBaseTexte::creer(surLeSite(copieServeur), {{"21", {{"V0101", FabriqueBaseTexte::rtf(gros)}}}},
                                             QStringLiteral("01/01/2026 à 10:00:00")));
        demarrerFtp(32 * 1024);
        const QByteArray locale = lireOctets(baseLocale());
        const QByteArray distante = lireOctets(surLeSite(copieServeur));
        const int fils = FilsActifs::echanges();
        demarrer();
        if (pendantLEnvoi)
            dialogues().attendreMessage("Je n'arrive pas à récupérer la base", Dialogues::Reponse::Oui);
        JournalMessages journal;
        clic("Command21");
        // Well under way, part of the file moved and the slow server taking
        // the rest: the window answers meanwhile. A download tells its
        // progress; an upload shows as its hidden copy on the server.
        auto* echanges = f->findChild<EchangesServeur*>();
        QVERIFY(echanges);
        QSignalSpy progres(echanges, &EchangesServeur::progression);
        const QString cache = QFileInfo(surLeSite(copieServeur)).absolutePath() + "/.TextSQD.mdb.envoi";
        QTRY_VERIFY_WITH_TIMEOUT(pendantLEnvoi
                                     ? QFileInfo(cache).size() > 0
                                     : std::any_of(progres.cbegin(), progres.cend(),
                                                   [](const QList<QVariant>& a) { return a.at(1).toLongLong() > 0; }),
                                 20000);
        QVERIFY(f->findChild<EnvoiBaseServeur*>());
        QCOMPARE(f->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(FilsActifs::echanges(), fils + 1);
        // Closed while the copy goes: the upload is cancelled, not waited
        // for (the slow server would take it whole, in place of its copy,
        // long after), and its worker ends.
        f.reset();
        VERIFIER_DIALOGUES();
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::echanges(), fils, 20000);
        QCOMPARE(lireOctets(baseLocale()), locale);
        QCOMPARE(lireOctets(surLeSite(copieServeur)), distante);
        // Nothing took the copy's place: a partial upload stays, at most,
        // under its hidden temporary name when the slow server did not
        // answer its removal within a second.
        QStringList surLeServeur = entrees(QFileInfo(surLeSite(copieServeur)).absolutePath());
        surLeServeur.removeAll(".TextSQD.mdb.envoi");
        QCOMPARE(surLeServeur, pendantLEnvoi ? QStringList() : QStringList{"TextSQD.mdb"});
        QCOMPARE(temporairesRestants(), QStringList());
        QCOMPARE(JournalMessages::lignes(), QStringList());
    }

    // A second click while the upload runs is refused with a beep: the first
    // run alone asks its questions and finishes.
    void secondEnvoiPendantLePremier()
    {
        reglages().EcritReglage(app, "Secu", "Code", "");
        copieSurLeServeur("01/01/2026 à 10:00:00");
        demarrerFtp();
        demarrer();
        dialogues().attendreMessage("Cette base n'est pas sécurisée", Dialogues::Reponse::Oui);
        dialogues().attendreMessage("Votre base sur le serveur ftp n'est pas à jour", Dialogues::Reponse::Oui);
        // Clicks again as soon as the first run has asked its first question.
        int relances = 0;
        QTimer relance;
        connect(&relance, &QTimer::timeout, this, [&] {
            if (dialogues().vues.size() != 1)
                return;
            relance.stop();
            ++relances;
            c<QPushButton>("Command21")->click();
        });
        relance.start(0);
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QCOMPARE(relances, 1);
        QCOMPARE(dialogues().bips, 1);
        QCOMPARE(labMAJ(), "Serveur mis à jour");
        QCOMPARE(lireOctets(surLeSite(copieServeur)), lireOctets(baseLocale()));
        verifierFin();
        // Once it is over, the button works again.
        dialogues().reinitialiser();
        dialogues().attendreMessage("Cette base n'est pas sécurisée", Dialogues::Reponse::Oui);
        clic("Command21");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QCOMPARE(labMAJ(), "Base sur serveur déjà à jour");
    }

    // ---- The server's copy of the picture on show ---------------------------

    void imageDuServeur_data()
    {
        QTest::addColumn<QString>("vue");
        QTest::addColumn<QString>("site"); // "" the test's web server
        QTest::addColumn<bool>("duServeur");
        QTest::newRow("image sur le serveur") << "V0102" << "" << true;
        QTest::newRow("nom avec un blanc") << "V 0103" << "" << true;
        QTest::newRow("absente du serveur") << "V0101" << "" << false;
        QTest::newRow("serveur arrêté") << "V0102" << "http://127.0.0.1:1/846/" << false;
        QTest::newRow("adresse incohérente") << "V0102" << "pas une adresse web " << false;
    }
    void imageDuServeur()
    {
        QFETCH(QString, vue);
        QFETCH(QString, site);
        QTemporaryDir web;
        QDir().mkpath(web.filePath("846/Tavelinx/21"));
        QVERIFY(uneCouleur(Qt::red).save(web.filePath("846/Tavelinx/21/V0102"), "PNG"));
        QVERIFY(uneCouleur(Qt::red).save(web.filePath("846/Tavelinx/21/V 0103"), "PNG"));
        ecrireOctets(web.filePath("846/Tavelinx/21/V0101"), "pas une image");
        auto serveur = ServeurBoucle::web(web.path());
        QVERIFY(serveur);
        reglages().EcritReglage(lecteur, "Configuration", "Site", site.isEmpty() ? serveur->url() + "846/" : site);
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        QVERIFY(cliquerElement(c<QListWidget>("List1"), vue));
        clic("Command24");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QFETCH(bool, duServeur);
        // The mark comes with the picture, once its decode has ended.
        const QImage montree = imageVue();
        QCOMPARE(c<QLabel>("Iweb")->isVisible(), duServeur);
        if (vue == "V0101") {
            QVERIFY(montree.isNull()); // the local file is no picture either
        } else {
            QVERIFY(!montree.isNull());
            QCOMPARE(QColor(montree.pixel(5, 5)), duServeur ? QColor(Qt::red) : QColor(Qt::blue));
        }
        QCOMPARE(f->cheminImage(), "C:\\Tavelinx\\21\\" + vue);
        QCOMPARE(temporairesRestants(), QStringList());
        // Another line hides the mark again.
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "V0101"));
        QVERIFY(c<QLabel>("Iweb")->isHidden());
    }

    // No address of the site yet: the web host is known, so the address
    // proposed is built from it; the answer is stored.
    void adresseDuSiteDemandee()
    {
        QTemporaryDir web;
        QDir().mkpath(web.filePath("846/Tavelinx/21"));
        QVERIFY(uneCouleur(Qt::red).save(web.filePath("846/Tavelinx/21/V0102"), "PNG"));
        auto serveur = ServeurBoucle::web(web.path());
        QVERIFY(serveur);
        reglages().EcritReglage(lecteur, eleve, "SvrAD", serveur->hote());
        demarrer();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "V0102"));
        const QString propose = "http://" + serveur->hote() + "/846/";
        dialogues().attendreSaisie("Adresse du site", propose);
        clic("Command24");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().defaut, propose);
        QCOMPARE(reglages().LitReglage(lecteur, "Configuration", "Site"), propose);
        attendreVue();
        QVERIFY(c<QLabel>("Iweb")->isVisible());
    }

    // Nothing on show: nothing asked, nothing fetched.
    void sansImage()
    {
        reglages().EffaceReglages(app, "Chemin", "AppNom");
        demarrer();
        clic("Command24");
        attendreServeur();
        VERIFIER_DIALOGUES();
        QVERIFY(c<QLabel>("Iweb")->isHidden());
    }
};

TAVELINX_TEST_MAIN(TstServeurConcepteur)
#include "tst_serveur_concepteur.moc"
