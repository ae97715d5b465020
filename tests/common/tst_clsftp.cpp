// The FTP client against a real loopback server: every operation's success
// and failure, the listing, the program-wide connection state, time-outs,
// a server that dies mid-transfer, and passwords kept out of every output.
#include "ConnexionFTP.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "JournalMessages.h"
#include "LignesCRLF.h"
#include "LimiteTailleFichier.h"
#include "EtatFTP.h"
#include "ServeurBoucle.h"
#include "ServeurVuzaz.h"
#include "clsFTP.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <future>

namespace {
const QString utilisateur = QStringLiteral("formateur");
const QString motDePasse = QStringLiteral("Mdp-Secret-42");

using FichiersTest::ecrireOctets;
using FichiersTest::lireOctets;
using FichiersTest::entrees;


EtatFTP& etat()
{
    return EtatFTP::programme();
}
}

class TstClsFtp : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_racine;
    QTemporaryDir m_local;
    std::unique_ptr<ServeurBoucle> m_serveur;

    QString site(const QString& relatif) const { return m_racine.filePath(relatif); }
    QString local(const QString& nom) const { return m_local.filePath(nom); }

    // A new instance held by the program, connected with the right login.
    clsFTP& connecte()
    {
        etat().sServeur = m_serveur->hote();
        etat().sUtilisateur = utilisateur;
        etat().sMotDePasse = motDePasse;
        clsFTP& ftp = etat().nouveauFTP();
        [&] { QVERIFY2(ftp.Connexion(), qPrintable(clsFTP::erreur())); }();
        return ftp;
    }

    // The names of a fixture folder in the order the server lists them.
    static QStringList ordreDuServeur(const QString& dossier)
    {
        QStringList noms;
        QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            noms.append(it.fileName());
        }
        return noms;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The server delays its answer to a wrong password by three seconds.
        ConnexionFTP::delaisParDefaut() = {5000, 5000};
        ecrireOctets(site("vuzaz/V01.jpg"), "image V01");
        QDir().mkpath(site("vuzaz/21"));
        QDir().mkpath(site("vuzaz/.cache"));
        ecrireOctets(site("vuzaz/.htaccess"), "cache");
        ecrireOctets(site("vuzaz/Vue 2.bmp"), "BM");
        ecrireOctets(site("vuzaz/Schéma.jpg"), "accent");
        QDir().mkpath(site("vuzaz/Moteurs"));
        QDir().mkpath(site("vide"));
        ecrireOctets(site("un/seul.txt"), "seul");
        ecrireOctets(site("notesSQD.txt"), "Note 1\r\nNote 2\r\n");
        m_serveur = ServeurBoucle::ftp(m_racine.path(), utilisateur, motDePasse);
        QVERIFY(m_serveur);
    }

    void cleanup()
    {
        etat().libererFTP();
        etat().hConnexion = nullptr;
    }

    void connexion_data()
    {
        QTest::addColumn<QString>("hote");
        QTest::addColumn<QString>("motDePasseDonne");
        QTest::addColumn<bool>("reussite");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("bon mot de passe") << "" << motDePasse << true << "";
        QTest::newRow("mauvais mot de passe") << "" << "faux" << false << "refuse";
        QTest::newRow("mot de passe avec CR LF") << "" << "a\r\nDELE /notesSQD.txt" << false << "retour à la ligne";
        QTest::newRow("hôte vide") << "<vide>" << motDePasse << false << "Adresse du serveur incorrecte";
        QTest::newRow("adresse web") << "ftp://127.0.0.1/" << motDePasse << false << "Adresse du serveur incorrecte";
        QTest::newRow("blancs") << "course server" << motDePasse << false << "Adresse du serveur incorrecte";
        QTest::newRow("port nul") << "127.0.0.1:0" << motDePasse << false << "Adresse du serveur incorrecte";
        QTest::newRow("port trop grand") << "127.0.0.1:99999" << motDePasse << false << "Adresse du serveur incorrecte";
        QTest::newRow("port non numérique") << "127.0.0.1:ftp" << motDePasse << false << "Adresse du serveur incorrecte";
        QTest::newRow("commande glissée") << "127.0.0.1\r\nUSER x" << motDePasse << false << "Adresse du serveur incorrecte";
        QTest::newRow("port fermé") << "<ferme>" << motDePasse << false << "Impossible de joindre";
    }
    void connexion()
    {
        QFETCH(QString, hote);
        QFETCH(QString, motDePasseDonne);
        QFETCH(bool, reussite);
        QFETCH(QString, erreur);
        if (hote.isEmpty()) {
            hote = m_serveur->hote();
        } else if (hote == QLatin1String("<vide>")) {
            hote.clear();
        } else if (hote == QLatin1String("<ferme>")) {
            QTcpServer libre;
            QVERIFY(libre.listen(QHostAddress::LocalHost));
            hote = QStringLiteral("127.0.0.1:%1").arg(libre.serverPort());
        }
        JournalMessages journal;
        etat().sServeur = hote;
        etat().sUtilisateur = utilisateur;
        etat().sMotDePasse = motDePasseDonne;
        clsFTP& ftp = etat().nouveauFTP();
        QCOMPARE(etat().hConnexion, nullptr);
        QCOMPARE(ftp.Connexion(), reussite);
        QCOMPARE(etat().hConnexion != nullptr, reussite);
        QCOMPARE(etat().hConnexion == etat().hSession, reussite);
        if (!reussite) {
            QVERIFY2(clsFTP::erreur().contains(erreur), qPrintable(clsFTP::erreur()));
            QVERIFY(!clsFTP::erreur().contains(motDePasseDonne));
            // The settings the caller gave stay as they were.
            QCOMPARE(etat().sServeur, hote);
            QCOMPARE(etat().sMotDePasse, motDePasseDonne);
            QCOMPARE(ftp.DonneRepertoireCourant(), QString());
        } else {
            QCOMPARE(ftp.DonneRepertoireCourant(), "/");
        }
        QVERIFY(JournalMessages::absent(motDePasseDonne));
        QCOMPARE(lireOctets(site("notesSQD.txt")), QByteArray("Note 1\r\nNote 2\r\n"));
    }

    // A server that accepts and never says a word: the call gives up within
    // its time-out. (The call blocks its thread: the windows keep running
    // through the server worker, see tst_echanges_serveur and the explorer.)
    void serveurMuet()
    {
        QTcpServer muet;
        QVERIFY(muet.listen(QHostAddress::LocalHost));
        JournalMessages journal;
        etat().sServeur = QStringLiteral("127.0.0.1:%1").arg(muet.serverPort());
        etat().sUtilisateur = utilisateur;
        etat().sMotDePasse = motDePasse;
        clsFTP& ftp = etat().nouveauFTP();
        ftp.session().delais = {1000, 1000};
        QVERIFY(!ftp.Connexion());
        // Given up for the silence, not for anything else.
        QVERIFY2(clsFTP::erreur().contains("délai dépassé"), qPrintable(clsFTP::erreur()));
        QVERIFY(!clsFTP::erreur().contains(motDePasse));
        QVERIFY(JournalMessages::absent(motDePasse));
    }

    // A server that quotes the password back in its refusal: the error text
    // keeps the server's words but not the password.
    void serveurQuiRepeteLeMotDePasse()
    {
        QTcpServer bavard;
        QVERIFY(bavard.listen(QHostAddress::LocalHost));
        connect(&bavard, &QTcpServer::newConnection, this, [&] {
            QTcpSocket* s = bavard.nextPendingConnection();
            s->write("220 Bienvenue\r\n");
            connect(s, &QTcpSocket::readyRead, s, [s] {
                while (s->canReadLine()) {
                    const QByteArray ligne = s->readLine().trimmed();
                    if (ligne.startsWith("USER"))
                        s->write("331 Mot de passe ?\r\n");
                    else if (ligne.startsWith("PASS"))
                        s->write("530 Refus du mot de passe " + ligne.mid(5) + "\r\n");
                    else
                        s->write("500 ?\r\n");
                }
            });
        });
        JournalMessages journal;
        etat().sServeur = QStringLiteral("127.0.0.1:%1").arg(bavard.serverPort());
        etat().sUtilisateur = utilisateur;
        etat().sMotDePasse = motDePasse;
        clsFTP& ftp = etat().nouveauFTP();
        // The call blocks its thread: it runs on another one while this
        // thread's event loop serves the talkative server.
        std::future<bool> connexion = std::async(std::launch::async, [&ftp] { return ftp.Connexion(); });
        while (connexion.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QVERIFY(!connexion.get());
        QVERIFY2(clsFTP::erreur().contains("530 Refus du mot de passe ***"), qPrintable(clsFTP::erreur()));
        QVERIFY(!clsFTP::erreur().contains(motDePasse));
        QVERIFY(JournalMessages::absent(motDePasse));
    }

    void connexionsSuccessives()
    {
        clsFTP& ftp = connecte();
        ConnexionFTP* session = etat().hSession;
        // A second Connexion replaces the first one: one connection, working.
        QVERIFY(ftp.Connexion());
        QCOMPARE(etat().hConnexion, session);
        QVERIFY(ftp.AttribueRepertoireCourant("/vuzaz"));
        QVERIFY(ftp.Connexion());
        QCOMPARE(ftp.DonneRepertoireCourant(), "/");

        // Released: both handles read null; a caller that creates an
        // instance only when there is no connection creates one, and it connects.
        etat().libererFTP();
        QCOMPARE(etat().hConnexion, nullptr);
        QCOMPARE(etat().hSession, nullptr);
        if (!etat().hConnexion)
            etat().nouveauFTP();
        QVERIFY(etat().oFTP->Connexion());
        QVERIFY(etat().hConnexion);

        // Replacing the held instance by a new one and connecting at once.
        QVERIFY(etat().nouveauFTP().Connexion());
        QCOMPARE(etat().oFTP->DonneRepertoireCourant(), "/");

        // Even replaced in the wrong order (new first, old released after),
        // the new instance keeps its session.
        auto ancien = std::move(etat().oFTP);
        etat().oFTP = std::make_unique<clsFTP>();
        ConnexionFTP* nouvelle = etat().hSession;
        ancien.reset();
        QCOMPARE(etat().hSession, nouvelle);
        QVERIFY(etat().oFTP->Connexion());
        QCOMPARE(etat().oFTP->DonneRepertoireCourant(), "/");
    }

    void sansConnexion()
    {
        clsFTP& ftp = etat().nouveauFTP();
        ecrireOctets(local("present.txt"), "local");
        DictionnaireOrdonne dic;
        ftp.EnumereFichier(dic, "/vuzaz/");
        QVERIFY(dic.estVide());
        QCOMPARE(ftp.DonneRepertoireCourant(), QString());
        QVERIFY(!ftp.CreeRepertoire("/x"));
        QVERIFY(!ftp.AttribueRepertoireCourant("/vuzaz"));
        QVERIFY(!ftp.UploadFichier(local("present.txt"), "/present.txt"));
        QVERIFY(!ftp.RenommeFichier("/notesSQD.txt", "/n.txt"));
        QVERIFY(!ftp.DownloadFichier("/notesSQD.txt", local("present.txt")));
        QVERIFY(!ftp.EffaceFichier("/notesSQD.txt"));
        QVERIFY(!ftp.EffaceRepertoire("/vide"));
        QCOMPARE(lireOctets(local("present.txt")), QByteArray("local"));
        QVERIFY(QFile::exists(site("notesSQD.txt")));
        // A connection that other code cleared counts as none.
        clsFTP& autre = connecte();
        etat().hConnexion = nullptr;
        QVERIFY(!autre.CreeRepertoire("/x"));
        QVERIFY(!QFile::exists(site("x")));
    }

    void dossiers()
    {
        clsFTP& ftp = connecte();
        QVERIFY(ftp.CreeRepertoire("/neuf"));
        QVERIFY(QFileInfo(site("neuf")).isDir());
        QVERIFY(!ftp.CreeRepertoire("/neuf"));
        QVERIFY(!ftp.CreeRepertoire("/absent/sous"));

        QVERIFY(ftp.AttribueRepertoireCourant("/neuf"));
        QCOMPARE(ftp.DonneRepertoireCourant(), "/neuf");
        QVERIFY(ftp.CreeRepertoire("sous"));
        QVERIFY(QFileInfo(site("neuf/sous")).isDir());
        QVERIFY(ftp.AttribueRepertoireCourant("sous"));
        QCOMPARE(ftp.DonneRepertoireCourant(), "/neuf/sous");
        QVERIFY(ftp.AttribueRepertoireCourant(".."));
        QCOMPARE(ftp.DonneRepertoireCourant(), "/neuf");
        QVERIFY(!ftp.AttribueRepertoireCourant("/nulle-part"));
        QVERIFY(!ftp.AttribueRepertoireCourant("/notesSQD.txt"));
        QCOMPARE(ftp.DonneRepertoireCourant(), "/neuf");

        QVERIFY(!ftp.EffaceRepertoire("/neuf")); // not empty
        QVERIFY(ftp.EffaceRepertoire("sous"));
        QVERIFY(ftp.AttribueRepertoireCourant("/"));
        QVERIFY(ftp.EffaceRepertoire("/neuf"));
        QVERIFY(!QFileInfo::exists(site("neuf")));
        QVERIFY(!ftp.EffaceRepertoire("/neuf"));
    }

    void fichiers()
    {
        clsFTP& ftp = connecte();
        ecrireOctets(local("envoi.txt"), "premier envoi");
        QVERIFY(ftp.UploadFichier(local("envoi.txt"), "/envoi.txt"));
        QCOMPARE(lireOctets(site("envoi.txt")), QByteArray("premier envoi"));
        // An existing server file is replaced; binary, bytes unchanged.
        const QByteArray binaire("\x00\r\n\x1a\xff\r\nfin", 11);
        ecrireOctets(local("envoi.txt"), binaire);
        QVERIFY(ftp.UploadFichier(local("envoi.txt"), "/envoi.txt"));
        QCOMPARE(lireOctets(site("envoi.txt")), binaire);
        QVERIFY(!ftp.UploadFichier(local("absent.txt"), "/absent.txt"));
        QVERIFY(!ftp.UploadFichier(local("envoi.txt"), "/absent/envoi.txt"));
        // A local path in Windows form goes through the drive map.
        ecrireOctets(EnvironnementTest::racineC() + "/Tavelinx/Vuzaz/Programmes/TextSQD.mdb", "base");
        QVERIFY(ftp.UploadFichier("C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb", "/TextSQD.mdb"));
        QCOMPARE(lireOctets(site("TextSQD.mdb")), QByteArray("base"));

        QVERIFY(ftp.RenommeFichier("/envoi.txt", "/renomme.txt"));
        QVERIFY(!QFile::exists(site("envoi.txt")));
        QCOMPARE(lireOctets(site("renomme.txt")), binaire);
        QVERIFY(!ftp.RenommeFichier("/envoi.txt", "/autre.txt"));

        QVERIFY(ftp.DownloadFichier("/renomme.txt", local("recu.bin")));
        QCOMPARE(lireOctets(local("recu.bin")), binaire);
        // Onto an existing local file: replaced.
        ecrireOctets(local("notes.txt"), "ancienne copie bien plus longue que la nouvelle");
        QVERIFY(ftp.DownloadFichier("/notesSQD.txt", local("notes.txt")));
        QCOMPARE(lireOctets(local("notes.txt")), QByteArray("Note 1\r\nNote 2\r\n"));
        // Relative to the current folder.
        QVERIFY(ftp.AttribueRepertoireCourant("/un"));
        QVERIFY(ftp.DownloadFichier("seul.txt", local("seul.txt")));
        QCOMPARE(lireOctets(local("seul.txt")), QByteArray("seul"));
        // A file that is not there: the local file stays whole, nothing is left behind.
        QVERIFY(!ftp.DownloadFichier("/absent.txt", local("notes.txt")));
        QCOMPARE(lireOctets(local("notes.txt")), QByteArray("Note 1\r\nNote 2\r\n"));
        QVERIFY(!ftp.DownloadFichier("/absent.txt", local("jamais.txt")));
        QVERIFY(!QFile::exists(local("jamais.txt")));
        QVERIFY(!ftp.DownloadFichier("/notesSQD.txt", local("dossier-absent/notes.txt")));

        QVERIFY(ftp.EffaceFichier("/renomme.txt"));
        QVERIFY(!QFile::exists(site("renomme.txt")));
        QVERIFY(!ftp.EffaceFichier("/renomme.txt"));
        QVERIFY(ftp.EffaceFichier("/TextSQD.mdb"));
        QCOMPARE(QDir(m_local.path()).entryList({"*.txt.*", "*.bin.*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A download that fills the disk says so, and leaves the local file as
    // it was.
    void telechargementSurDisquePlein()
    {
        ecrireOctets(site("gros.bin"), QByteArray(200000, 'g'));
        clsFTP& ftp = connecte();
        ecrireOctets(local("gros.bin"), "ancien");
        {
            LimiteTailleFichier limite(4096);
            QVERIFY(!ftp.DownloadFichier("/gros.bin", local("gros.bin")));
        }
        QVERIFY2(clsFTP::erreur().startsWith("Disque plein"), qPrintable(clsFTP::erreur()));
        QVERIFY(clsFTP::erreur().contains(local("gros.bin")));
        QCOMPARE(lireOctets(local("gros.bin")), QByteArray("ancien"));
        QCOMPARE(QDir(m_local.path()).entryList({"gros.bin*"}, QDir::Files | QDir::Hidden), QStringList{"gros.bin"});
        QFile::remove(site("gros.bin"));
    }

    // A short password is taken out of what the server says, not out of
    // the paths the message names.
    void motDePasseCourtEtChemins()
    {
        const auto court = ServeurBoucle::ftp(m_racine.path(), utilisateur, QStringLiteral("21"));
        QVERIFY(court);
        etat().sServeur = court->hote();
        etat().sUtilisateur = utilisateur;
        etat().sMotDePasse = QStringLiteral("21");
        clsFTP& ftp = etat().nouveauFTP();
        QVERIFY2(ftp.Connexion(), qPrintable(clsFTP::erreur()));
        QVERIFY(!ftp.DownloadFichier("/vuzaz/21/V0121.jpg", local("21/V0121.jpg")));
        QVERIFY2(!clsFTP::erreur().contains("***"), qPrintable(clsFTP::erreur()));
    }

    // An upload cut short leaves the server's file as it was and no part of
    // itself; a server that lets no file be renamed still takes the file.
    void envoiJamaisAMoitie()
    {
        ecrireOctets(site("envoi/place.bin"), "la bonne copie du serveur");
        ecrireOctets(local("gros.bin"), QByteArray(6 * 1024 * 1024, 'n'));
        clsFTP& ftp = connecte();
        ftp.session().progression = [](qint64 fait, qint64) { return fait < 1024 * 1024; };
        QVERIFY(!ftp.UploadFichier(local("gros.bin"), "/envoi/place.bin"));
        QVERIFY(clsFTP::erreur().contains("annulée"));
        ftp.session().progression = nullptr;
        QCOMPARE(lireOctets(site("envoi/place.bin")), QByteArray("la bonne copie du serveur"));
        QCOMPARE(entrees(site("envoi")), QStringList{"place.bin"});
        // Relative to the current folder, whole this time.
        QVERIFY(ftp.AttribueRepertoireCourant("/envoi"));
        QVERIFY(ftp.UploadFichier(local("gros.bin"), "place.bin"));
        QCOMPARE(lireOctets(site("envoi/place.bin")), QByteArray(6 * 1024 * 1024, 'n'));
        QCOMPARE(entrees(site("envoi")), QStringList{"place.bin"});

        // No right to rename ("f"): straight to its place, nothing left beside it.
        auto sansRenommer = ServeurBoucle::ftpDroits(m_racine.path(), utilisateur, motDePasse, "elradmwMT");
        QVERIFY(sansRenommer);
        etat().sServeur = sansRenommer->hote();
        QVERIFY(etat().nouveauFTP().Connexion());
        ecrireOctets(local("petit.txt"), "petit envoi");
        QVERIFY2(etat().oFTP->UploadFichier(local("petit.txt"), "/envoi/place.bin"), qPrintable(clsFTP::erreur()));
        QCOMPARE(lireOctets(site("envoi/place.bin")), QByteArray("petit envoi"));
        QCOMPARE(entrees(site("envoi")), QStringList{"place.bin"});
        etat().libererFTP();
    }

    // A cancel asked once the whole file is on the server under its
    // temporary name, when the server's answer may come in the same turn:
    // told as a cancel, the server's file stays the one it had, nothing is
    // left beside it. The cancel is asked as a worker asks it, from the
    // waiting hook, for the rest of the upload. Repeated, as the answer
    // comes sooner or later than the cancel.
    void annuleAuDernierOctet_data()
    {
        QTest::addColumn<int>("taille");
        QTest::newRow("un bloc") << 4 * 1024;
        QTest::newRow("plusieurs blocs") << 300 * 1024;
    }
    void annuleAuDernierOctet()
    {
        QFETCH(int, taille);
        const QByteArray nouveau(taille, 'n');
        ecrireOctets(local("fin.bin"), nouveau);
        clsFTP& ftp = connecte();
        ConnexionFTP& c = ftp.session();
        const QString provisoire = site("envoi/.place.bin.envoi");
        for (int essai = 0; essai < 20; ++essai) {
            ecrireOctets(site("envoi/place.bin"), "la bonne copie du serveur");
            bool arret = false;
            c.pendantAttente = [&] {
                if (c.enNettoyage())
                    return;
                arret = arret || QFileInfo(provisoire).size() == taille;
                if (arret)
                    c.annuler();
            };
            const bool envoye = ftp.UploadFichier(local("fin.bin"), "/envoi/place.bin");
            c.pendantAttente = nullptr;
            QCOMPARE(envoye, !arret);
            QCOMPARE(lireOctets(site("envoi/place.bin")), arret ? QByteArray("la bonne copie du serveur") : nouveau);
            QCOMPARE(entrees(site("envoi")), QStringList{"place.bin"});
        }
    }

    // A cancel asked between the upload's data and the rename (the waiting
    // hook runs there, the connection idle): the copy never takes the place.
    void annuleEntreEnvoiEtRenommage()
    {
        ecrireOctets(local("entre.bin"), QByteArray(8 * 1024, 'e'));
        ecrireOctets(site("envoi/place.bin"), "la bonne copie du serveur");
        clsFTP& ftp = connecte();
        ConnexionFTP& c = ftp.session();
        int annulations = 0;
        c.pendantAttente = [&] {
            if (!c.occupee() && !c.enNettoyage()) {
                ++annulations;
                c.annuler();
            }
        };
        const bool envoye = ftp.UploadFichier(local("entre.bin"), "/envoi/place.bin");
        c.pendantAttente = nullptr;
        QCOMPARE(annulations, 1);
        QVERIFY(!envoye);
        QVERIFY2(clsFTP::erreur().contains("annulée"), qPrintable(clsFTP::erreur()));
        QCOMPARE(lireOctets(site("envoi/place.bin")), QByteArray("la bonne copie du serveur"));
        QCOMPARE(entrees(site("envoi")), QStringList{"place.bin"});
    }

    // Downloads in ASCII give the system's CR LF line ends, one for each
    // line of the server's file, whatever the server's own line end and
    // however the data is cut into blocks.
    void receptionAscii_data()
    {
        QTest::addColumn<QByteArray>("serveur");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("plusieurs blocs") << QByteArray("ligne\n").repeated(40000)
                                         << QByteArray("ligne\r\n").repeated(40000);
    }
    void receptionAscii()
    {
        QFETCH(QByteArray, serveur);
        QFETCH(QByteArray, attendu);
        ecrireOctets(site("ascii/texte.txt"), serveur);
        ConnexionFTP texte;
        texte.ascii = true;
        QVERIFY2(texte.connecter(m_serveur->hote(), utilisateur, motDePasse), qPrintable(texte.erreur()));
        QVERIFY2(texte.recevoir("/ascii/texte.txt", local("texte.txt")), qPrintable(texte.erreur()));
        const QByteArray recu = lireOctets(local("texte.txt"));
        QCOMPARE(recu.size(), attendu.size());
        QCOMPARE(recu, attendu);
    }

    // The line ends of a text received in pieces, however they are cut.
    void lignesCRLF_data()
    {
        QTest::addColumn<QByteArrayList>("morceaux");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("LF seuls") << QByteArrayList{"a\nb\n"} << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF gardés") << QByteArrayList{"a\r\nb\r\n"} << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF coupé en deux") << QByteArrayList{"a\r", "\nb\n"} << QByteArray("a\r\nb\r\n");
        QTest::newRow("LF en tête de morceau") << QByteArrayList{"a", "\nb"} << QByteArray("a\r\nb");
        QTest::newRow("CR seul") << QByteArrayList{"a\rb"} << QByteArray("a\rb");
        QTest::newRow("vide") << QByteArrayList{"", "\n"} << QByteArray("\r\n");
    }
    void lignesCRLF()
    {
        QFETCH(QByteArrayList, morceaux);
        QFETCH(QByteArray, attendu);
        LignesCRLF lignes;
        QByteArray sortie;
        for (const QByteArray& m : morceaux)
            sortie += lignes.convertir(m.constData(), size_t(m.size()));
        QCOMPARE(sortie, attendu);
    }

    // A silence shorter than a second is the caller's to set: the call
    // gives up after it, as a server that stopped answering, rather than
    // after the network library's whole seconds.
    void silenceCourt()
    {
        QTcpServer muetApresConnexion;
        QVERIFY(muetApresConnexion.listen(QHostAddress::LocalHost));
        connect(&muetApresConnexion, &QTcpServer::newConnection, this, [&] {
            QTcpSocket* s = muetApresConnexion.nextPendingConnection();
            s->write("220 Bienvenue\r\n");
            connect(s, &QTcpSocket::readyRead, s, [s] {
                while (s->canReadLine()) {
                    const QByteArray ligne = s->readLine().trimmed().toUpper();
                    if (ligne.startsWith("USER"))
                        s->write("331 Mot de passe ?\r\n");
                    else if (ligne.startsWith("PASS"))
                        s->write("230 Bienvenue\r\n");
                    else if (ligne.startsWith("PWD"))
                        s->write("257 \"/\"\r\n");
                    else if (!ligne.startsWith("FEAT"))
                        s->write("200 OK\r\n");
                }
            });
        });
        ConnexionFTP c;
        c.delais = {300, 100};
        std::future<bool> connexion = std::async(std::launch::async, [&] {
            return c.connecter(QStringLiteral("127.0.0.1:%1").arg(muetApresConnexion.serverPort()), utilisateur,
                               motDePasse);
        });
        while (connexion.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QVERIFY(!connexion.get());
        QVERIFY2(c.erreur().contains("ne répond plus"), qPrintable(c.erreur()));
    }

    // Names with line breaks or NUL never reach the command channel.
    void nomsRefuses_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("CR LF") << "/a\r\nDELE /notesSQD.txt";
        QTest::newRow("LF") << "/a\nRMD /vide";
        QTest::newRow("CR") << "/a\rRMD /vide";
        QTest::newRow("NUL") << QStringLiteral("/a") + QChar(u'\0') + QStringLiteral("b");
    }
    void nomsRefuses()
    {
        QFETCH(QString, nom);
        clsFTP& ftp = connecte();
        ecrireOctets(local("envoi.txt"), "x");
        QVERIFY(!ftp.CreeRepertoire(nom));
        QVERIFY(clsFTP::erreur().contains("Nom refusé"));
        QVERIFY(!ftp.AttribueRepertoireCourant(nom));
        QVERIFY(!ftp.EffaceFichier(nom));
        QVERIFY(!ftp.EffaceRepertoire(nom));
        QVERIFY(!ftp.RenommeFichier("/notesSQD.txt", nom));
        QVERIFY(!ftp.UploadFichier(local("envoi.txt"), nom));
        QVERIFY(!ftp.DownloadFichier(nom, local("recu.txt")));
        DictionnaireOrdonne dic;
        ftp.EnumereFichier(dic, nom);
        QVERIFY(dic.estVide());
        QVERIFY(QFile::exists(site("notesSQD.txt")));
        QVERIFY(QFileInfo(site("vide")).isDir());
        // The connection is still good.
        QCOMPARE(ftp.DonneRepertoireCourant(), "/");
    }

    void listage()
    {
        clsFTP& ftp = connecte();
        DictionnaireOrdonne dic;
        ftp.EnumereFichier(dic, "/vuzaz/");
        QStringList attendues;
        for (const QString& nom : ordreDuServeur(site("vuzaz"))) {
            if (QFileInfo(site("vuzaz/" + nom)).isDir()) {
                if (!nom.startsWith(u'.'))
                    attendues.append("?/vuzaz/" + nom + "/");
            } else {
                attendues.append("/vuzaz/" + nom);
            }
        }
        QCOMPARE(dic.cles(), attendues);
        QCOMPARE(dic.taille(), 6);
        QCOMPARE(dic.element("?/vuzaz/21/"), "21");
        QCOMPARE(dic.element("/vuzaz/V01.jpg"), "V01.jpg");
        QCOMPARE(dic.element("/vuzaz/.htaccess"), ".htaccess");
        QCOMPARE(dic.element("/vuzaz/Vue 2.bmp"), "Vue 2.bmp");
        QCOMPARE(dic.element("/vuzaz/Schéma.jpg"), "Schéma.jpg");
        QVERIFY(!dic.contient("?/vuzaz/.cache/"));
        // The listing leaves the folder current.
        QCOMPARE(ftp.DonneRepertoireCourant(), "/vuzaz");
        // A listed name serves as it came.
        QVERIFY(ftp.DownloadFichier("/vuzaz/Schéma.jpg", local("schema.jpg")));
        QCOMPARE(lireOctets(local("schema.jpg")), QByteArray("accent"));
        QVERIFY(ftp.DownloadFichier("/vuzaz/Vue 2.bmp", local("vue2.bmp")));

        DictionnaireOrdonne vide;
        ftp.EnumereFichier(vide, "/vide/");
        QVERIFY(vide.estVide());
        DictionnaireOrdonne un;
        ftp.EnumereFichier(un, "/un/");
        QCOMPARE(un.cles(), QStringList{"/un/seul.txt"});

        // A folder that cannot be entered adds nothing (and not the current
        // folder's entries under the wrong name).
        DictionnaireOrdonne garde;
        garde.ajouter("cle", "deja");
        ftp.EnumereFichier(garde, "/absent/");
        QCOMPARE(garde.cles(), QStringList{"cle"});
    }

    void listageDeNomsDangereux()
    {
        QDir().mkpath(site("bizarre/dos\nsier"));
        ecrireOctets(site("bizarre/a\nb"), "lf");
        ecrireOctets(site("bizarre/c\rd"), "cr");
        ecrireOctets(site("bizarre/e\r\nf"), "crlf");
        ecrireOctets(site("bizarre/bon.txt"), "bon");
        QDir().mkpath(site("bizarre/Sous"));
        clsFTP& ftp = connecte();
        DictionnaireOrdonne dic;
        ftp.EnumereFichier(dic, "/bizarre/");
        QStringList cles = dic.cles();
        cles.sort();
        QCOMPARE(cles, (QStringList{"/bizarre/bon.txt", "?/bizarre/Sous/"}));
    }

    // The server dies in the middle of a download: the local file that was
    // there stays whole, and no temporary file is left.
    void serveurArreteEnPleinTransfert()
    {
        QTemporaryDir racine;
        ecrireOctets(racine.filePath("gros.bin"), QByteArray(48 * 1024 * 1024, 'x'));
        auto serveur = ServeurBoucle::ftp(racine.path(), utilisateur, motDePasse);
        QVERIFY(serveur);
        etat().sServeur = serveur->hote();
        etat().sUtilisateur = utilisateur;
        etat().sMotDePasse = motDePasse;
        clsFTP& ftp = etat().nouveauFTP();
        QVERIFY(ftp.Connexion());
        ecrireOctets(local("base.mdb"), "la bonne copie");
        qint64 vu = 0;
        ftp.session().progression = [&](qint64 fait, qint64) {
            vu = fait;
            if (fait > 0)
                serveur.reset();
            return true;
        };
        QVERIFY(!ftp.DownloadFichier("/gros.bin", local("base.mdb")));
        QVERIFY(vu > 0);
        QCOMPARE(lireOctets(local("base.mdb")), QByteArray("la bonne copie"));
        QCOMPARE(QDir(m_local.path()).entryList({"base.mdb*"}, QDir::Files | QDir::Hidden), QStringList{"base.mdb"});
        // Later calls fail cleanly.
        QVERIFY(!ftp.DownloadFichier("/gros.bin", local("base.mdb")));
        QCOMPARE(lireOctets(local("base.mdb")), QByteArray("la bonne copie"));
    }

    // Progress, cancel, and the instance released from inside its own call.
    void transfertSuiviEtInterrompu()
    {
        // Larger than what one turn of the transfer loop moves (a hundred
        // blocks of 100 KiB), so that progress comes while it runs.
        ecrireOctets(site("moyen.bin"), QByteArray(40 * 1024 * 1024, 'm'));
        clsFTP& ftp = connecte();
        // Progress never goes past the size; the callback always lets the
        // transfer go on (a refusal on its very last call would cancel a
        // transfer whose data had all arrived).
        QList<qint64> etapes;
        bool auDela = false;
        ftp.session().progression = [&](qint64 fait, qint64 total) {
            etapes.append(fait);
            auDela = auDela || (total > 0 && fait > total);
            return true;
        };
        QVERIFY(ftp.DownloadFichier("/moyen.bin", local("moyen.bin")));
        QVERIFY(!etapes.isEmpty());
        QVERIFY(!auDela);
        QCOMPARE(QFileInfo(local("moyen.bin")).size(), 40 * 1024 * 1024);

        ecrireOctets(local("garde.bin"), "avant");
        ftp.session().progression = [](qint64 fait, qint64) { return fait == 0; };
        QVERIFY(!ftp.DownloadFichier("/moyen.bin", local("garde.bin")));
        QVERIFY(clsFTP::erreur().contains("annulée"));
        QCOMPARE(lireOctets(local("garde.bin")), QByteArray("avant"));
        // The connection is still usable after a cancel.
        ftp.session().progression = nullptr;
        QCOMPARE(ftp.DonneRepertoireCourant(), "/");

        // Another call on the same connection from inside a transfer is
        // refused; the transfer itself goes on.
        bool refusee = false;
        ftp.session().progression = [&](qint64, qint64) {
            refusee = refusee || !ftp.CreeRepertoire("/pendant");
            return true;
        };
        QVERIFY(ftp.DownloadFichier("/moyen.bin", local("moyen2.bin")));
        QVERIFY(refusee);
        QVERIFY(!QFileInfo::exists(site("pendant")));

        // A window that releases the instance while its transfer runs.
        ftp.session().progression = [&](qint64 fait, qint64) {
            if (fait > 0)
                etat().libererFTP();
            return true;
        };
        QVERIFY(!ftp.DownloadFichier("/moyen.bin", local("garde.bin")));
        QCOMPARE(etat().hConnexion, nullptr);
        QCOMPARE(etat().hSession, nullptr);
        QCOMPARE(lireOctets(local("garde.bin")), QByteArray("avant"));
    }

    // A connection of its own, in active mode and ASCII, as the trainee
    // stations' command file needs; the program's connection is untouched.
    void connexionPropreActiveAscii()
    {
        QDir().mkpath(site("DEF"));
        clsFTP& ftp = connecte();
        ConnexionFTP* programme = etat().hConnexion;
        ConnexionFTP salle;
        salle.passif = false;
        salle.ascii = true;
        QVERIFY2(salle.connecter(m_serveur->hote(), utilisateur, motDePasse), qPrintable(salle.erreur()));
        QVERIFY(salle.changerRepertoire("DEF"));
        ecrireOctets(local("vueelev.vus"), "21\\V0102$\r\n");
        QVERIFY2(salle.envoyer(local("vueelev.vus"), ServeurVuzaz::nomFicVue), qPrintable(salle.erreur()));
        // ASCII: the server stored the line with its own line end.
        QCOMPARE(lireOctets(site("DEF/FicVue")), QByteArray("21\\V0102$\n"));
        QVERIFY(!salle.changerRepertoire("/SalleAbsente"));
        salle.fermer();
        QVERIFY(!salle.envoyer(local("vueelev.vus"), "FicVue"));
        QCOMPARE(etat().hConnexion, programme);
        QCOMPARE(ftp.DonneRepertoireCourant(), "/");

        // Binary and passive by default.
        ConnexionFTP binaire;
        QVERIFY(binaire.connecter(m_serveur->hote(), utilisateur, motDePasse));
        QVERIFY(binaire.envoyer(local("vueelev.vus"), "/DEF/FicVue"));
        QCOMPARE(lireOctets(site("DEF/FicVue")), QByteArray("21\\V0102$\r\n"));
        QCOMPARE(binaire.taille("/DEF/FicVue"), 11);
        QCOMPARE(binaire.taille("/DEF/Absent"), -1);
    }
};

TAVELINX_TEST_MAIN(TstClsFtp)
#include "tst_clsftp.moc"
