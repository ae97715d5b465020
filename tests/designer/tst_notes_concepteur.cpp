// The designer's notes frame, through its main window against real loopback
// web and FTP servers: the server's notes shown (every line, whatever their
// ends or code page), replaced by the edited text and emptied, in their
// colours; a missing file, a site that never answers, a refused login and a
// refused upload told, the server's file left whole; no base, no fetch.
#include "CadreNotes.h"
#include "ConnexionFTP.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "EtatFTP.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "NotesServeur.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "ServeurCoursEssai.h"
#include "ServeurMuet.h"
#include "TypeLecteur.h"

#include <QDirIterator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");
const QString lecteur = QStringLiteral("Tavelinx");
const QString eleve = QStringLiteral("FichierEleve");
const QString utilisateur = QStringLiteral("auteur");
const QString motDePasse = QStringLiteral("Notes-Concepteur-5");

ReglagesRegistre& reglages()
{
    return ReglagesRegistre::courant();
}

// Copies of the notes left in the private temporary folders (the version
// check of the start fetches there too) and in the program folder.
QStringList copiesRestantes()
{
    QStringList restants = temporairesRestants({"*notes*"});
    if (QFile::exists(natifC("Tavelinx/Vuzaz/Programmes/notesSQD.txt")))
        restants << "notesSQD.txt";
    return restants;
}
}

class TstNotesConcepteur : public EssaiConcepteur {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_site;
    std::unique_ptr<ServeurBoucle> m_web;
    std::unique_ptr<ServeurBoucle> m_ftp;

    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }
    CadreNotes* cadre() { return c<CadreNotes>("FraNote"); }
    QPlainTextEdit* tNote() { return c<QPlainTextEdit>("TNote"); }
    QColor couleur() { return tNote()->palette().color(QPalette::Text); }
    QString surLeServeur() { return m_site->filePath("notesSQD.txt"); }
    QByteArray serveur() { return lireOctets(surLeServeur()); }
    void attendre()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!cadre()->occupe(), 20000);
        QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
    }

    void demarrer()
    {
        EssaiConcepteur::demarrer();
        QCOMPARE(c<QPushButton>("Command17")->text(), "SQD");
    }
    void web()
    {
        m_web = ServeurBoucle::web(m_site->path());
        QVERIFY(m_web);
        reglages().EcritReglage(lecteur, "Configuration", "Site", m_web->url());
    }
    void ftp(const QString& droits = QString(), const QString& mdp = motDePasse)
    {
        m_ftp = droits.isEmpty() ? ServeurBoucle::ftp(m_site->path(), utilisateur, motDePasse)
                                 : ServeurBoucle::ftpDroits(m_site->path(), utilisateur, motDePasse, droits);
        QVERIFY(m_ftp);
        ServeurCoursEssai::regler(m_ftp->hote(), utilisateur, mdp);
    }
    // The frame opened on the server's notes.
    void ouvrir()
    {
        clic("ComNotes");
        attendre();
        QVERIFY(cadre()->isVisible());
        QCOMPARE(c<QLabel>("Label15")->text(), "SQD");
        QCOMPARE(couleur(), CadreNotes::bleuFonce);
    }

private Q_SLOTS:
    void initTestCase()
    {
        installerAffichage();
        ConnexionFTP::delaisParDefaut() = {6000, 6000};
    }
    void cleanupTestCase() { retirerAffichage(); }
    void init()
    {
        preparerConcepteur();
        figerPoste(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        m_site = std::make_unique<QTemporaryDir>();
        QVERIFY(FabriqueBaseTexte::creer(natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb"), {}, "14/12/2026 à 08:15:00"));
        reglages().EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        reglages().EcritReglage(app, "Chemin", "TextVisible", "Non");
        reglages().EcritReglage(app, "Chemin", "BD", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        reglages().EcritReglage(app, "Chemin", "AppNom", lecteur);
        reglages().EcritReglage(lecteur, eleve, "SvrAd", "127.0.0.1");
    }
    void cleanup()
    {
        f.reset();
        m_web.reset();
        m_ftp.reset();
        EtatFTP::programme().libererFTP();
        Ecran::liberer();
        libererPoste();
        VERIFIER_DIALOGUES();
    }

    // The server's file shown whole as plain text, in dark blue, whatever
    // its line ends or code page; nothing is left on disk.
    void notesMontrees_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("montre");
        QTest::newRow("cinq lignes") << QByteArray("un\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\n")
                                     << "un\ndeux\ntrois\nquatre\ncinq";
        QTest::newRow("accents Windows") << QByteArray("14/12/2026 \xe0 18:35:07... Ata 21 Page 3\r\nr\xe9gl\xe9\r\n")
                                         << "14/12/2026 à 18:35:07... Ata 21 Page 3\nréglé";
        QTest::newRow("UTF-8") << QByteArray("r\xc3\xa9gl\xc3\xa9 \xc3\xa0 c\xc3\xb4t\xc3\xa9\r\n") << "réglé à côté";
        QTest::newRow("LF seuls") << QByteArray("un\ndeux\n\ntrois") << "un\ndeux\n\ntrois";
        QTest::newRow("balises") << QByteArray("<b>gras</b>\r\n") << "<b>gras</b>";
        // Shown in full: "Modifier" sends what is shown, so nothing may be hidden.
        QTest::newRow("première ligne vide") << QByteArray("\r\nnote plus loin\r\n") << "\nnote plus loin";
        QTest::newRow("fichier vide") << QByteArray("") << "";
    }
    void notesMontrees()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, montre);
        ecrireOctets(surLeServeur(), fichier);
        web();
        demarrer();
        QVERIFY(!cadre()->isVisible());
        ouvrir();
        QCOMPARE(tNote()->toPlainText(), montre);
        QCOMPARE(copiesRestantes(), QStringList());
        QVERIFY(c<QPushButton>("Command27")->isEnabled());
        // A second click closes the frame and empties it.
        clic("ComNotes");
        QVERIFY(!cadre()->isVisible());
        QCOMPARE(tNote()->toPlainText(), "");
        QCOMPARE(serveur(), fichier);
    }

    // No file on the site, or a site that never answers: told, the frame
    // stays hidden, and the window is never held meanwhile.
    void pasDeNotes_data()
    {
        QTest::addColumn<bool>("muet");
        QTest::newRow("pas de fichier") << false;
        QTest::newRow("site muet") << true;
    }
    void pasDeNotes()
    {
        QFETCH(bool, muet);
        ServeurMuet serveurMuet;
        Telechargement::Options& options = NotesServeur::optionsWeb();
        const Telechargement::Options avant = options;
        options.connexion = 2;
        options.blocage = 2;
        const auto remettre = qScopeGuard([&options, avant] { options = avant; });
        if (muet)
            reglages().EcritReglage(lecteur, "Configuration", "Site",
                                    QStringLiteral("http://127.0.0.1:%1/").arg(serveurMuet.port()));
        else
            web();
        demarrer();
        dialogues().attendreMessage("Pas de notes prises pour SQD. Ou connexion au serveur défaillante");
        clic("ComNotes");
        QVERIFY(f->isVisible());
        attendre();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Duzovodoridu");
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Information);
        QVERIFY(!cadre()->isVisible());
        QVERIFY(!QFile::exists(surLeServeur()));
        QCOMPARE(copiesRestantes(), QStringList());
    }

    // "Modifier" replaces the server's file with the text as shown (line
    // ends CR LF, Windows-1252), "Supprimer" with the dated line; the text
    // turns dark green, and no copy stays.
    void envoi_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addColumn<QString>("montre");
        QTest::newRow("modifier") << "Command27"
                                  << "revue\nà refaire" << QByteArray("revue\r\n\xe0 refaire\r\n")
                                  << "revue\nà refaire";
        QTest::newRow("modifier, texte vide") << "Command27"
                                              << "" << QByteArray("\r\n") << "";
        QTest::newRow("supprimer") << "Command28"
                                   << "" << QByteArray("Fichier effac\xe9 le 14/12/26\r\n")
                                   << "Fichier effacé le 14/12/26";
    }
    void envoi()
    {
        QFETCH(QString, bouton);
        QFETCH(QString, texte);
        QFETCH(QByteArray, attendu);
        QFETCH(QString, montre);
        ecrireOctets(surLeServeur(), "ancienne note\r\n");
        web();
        ftp();
        demarrer();
        ouvrir();
        tNote()->setPlainText(texte);
        clic(bouton);
        attendre();
        QCOMPARE(serveur(), attendu);
        QCOMPARE(tNote()->toPlainText(), montre);
        QCOMPARE(couleur(), CadreNotes::vertFonce);
        QVERIFY(cadre()->isVisible());
        QCOMPARE(copiesRestantes(), QStringList());
    }

    // A refused login or upload: told in the program's words, the server's
    // file as it was, the text still there to send again.
    void envoiRefuse_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        QTest::newRow("mot de passe") << "mdp"
                                      << "Echec a la connexion";
        QTest::newRow("envoi refusé") << "droits"
                                      << "Echec a l'expédition";
    }
    void envoiRefuse()
    {
        QFETCH(QString, cas);
        QFETCH(QString, message);
        ecrireOctets(surLeServeur(), "ancienne note\r\n");
        web();
        if (cas == "mdp")
            ftp(QString(), "faux");
        else
            ftp("elr");
        demarrer();
        ouvrir();
        tNote()->setPlainText("nouvelle");
        dialogues().attendreMessage(message);
        clic("Command27");
        attendre();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().texte, message);
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Aucune);
        QCOMPARE(dialogues().vues.last().boutons, Dialogues::Boutons::Ok);
        QCOMPARE(serveur(), QByteArray("ancienne note\r\n"));
        QCOMPARE(tNote()->toPlainText(), "nouvelle");
        QCOMPARE(couleur(), CadreNotes::bleuFonce);
        QCOMPARE(copiesRestantes(), QStringList());
        QVERIFY(sansMotDePasse());
    }

    // "Fermer" empties and hides; a double click on the text hides the frame
    // and keeps the text.
    void fermer()
    {
        ecrireOctets(surLeServeur(), "une note\r\n");
        web();
        demarrer();
        ouvrir();
        QTest::mouseDClick(tNote()->viewport(), Qt::LeftButton);
        QVERIFY(!cadre()->isVisible());
        QCOMPARE(tNote()->toPlainText(), "une note");
        ouvrir();
        clic("Command25");
        QVERIFY(!cadre()->isVisible());
        QCOMPARE(tNote()->toPlainText(), "");
    }

    // Without a text database, the frame asks for one and nothing can be
    // fetched or sent.
    void sansBase()
    {
        reglages().EcritReglage(app, "Chemin", "BD", "");
        web();
        ecrireOctets(surLeServeur(), "une note\r\n");
        f = std::make_unique<Organisate>();
        QVERIFY(f->demarrer());
        clic("ComNotes");
        QVERIFY(cadre()->isVisible());
        QCOMPARE(tNote()->toPlainText(), "Veuillez sélectionner une base de donnée pour déterminer un utilisateur.");
        QVERIFY(!c<QPushButton>("Command27")->isEnabled());
        QVERIFY(!c<QPushButton>("Command28")->isEnabled());
        QCOMPARE(serveur(), QByteArray("une note\r\n"));
    }

    // No site and no host: the host first, then the site proposed from it.
    void siteDemande()
    {
        reglages().EffaceReglages(lecteur, eleve, "SvrAd");
        m_web = ServeurBoucle::web(m_site->path());
        QVERIFY(m_web);
        ecrireOctets(surLeServeur(), "une note\r\n");
        demarrer();
        dialogues().attendreSaisie("Nom du serveur distant ?", m_web->hote());
        dialogues().attendreSaisie("Adresse du site", m_web->url());
        ouvrir();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[1].defaut, "http://" + m_web->hote() + "/846/");
        QCOMPARE(tNote()->toPlainText(), "une note");
        QCOMPARE(reglages().LitReglage(lecteur, "Configuration", "Site"), m_web->url());
    }

private:
    bool sansMotDePasse()
    {
        for (const DialoguesScriptes::Boite& b : std::as_const(dialogues().vues))
            if (b.texte.contains(motDePasse) || b.titre.contains(motDePasse))
                return false;
        return true;
    }
};

TAVELINX_TEST_MAIN(TstNotesConcepteur)
#include "tst_notes_concepteur.moc"
