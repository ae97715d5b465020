// What the user reads when a network call fails: a French sentence for each
// libcurl result, refined by the server's refusal code, the technical words
// only after it in brackets.
#include "ErreurReseau.h"

#include <QtTest>
#include <curl/curl.h>

// Qt Test runs each private slot as a test; a slot with a matching _data slot runs once per row
// added there, and QFETCH reads that row's columns by name and type.
class TstErreurReseau : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void phrase_data()
    {
        QTest::addColumn<int>("curl");
        QTest::addColumn<int>("ftp");
        QTest::addColumn<QString>("attendue");
        // Builds one row: the row name, a libcurl result, the server's reply code (0 when there is
        // none) and the expected sentence, read as UTF-8 because the sentences carry accents.
        const auto ligne = [](const char* nom, int curl, int ftp, const char* attendue) {
            QTest::newRow(nom) << curl << ftp << QString::fromUtf8(attendue);
        };
        ligne("connexion impossible", CURLE_COULDNT_CONNECT, 0, "Impossible de joindre le serveur S.");
        ligne("nom introuvable", CURLE_COULDNT_RESOLVE_HOST, 0,
              "Le serveur S est introuvable : son nom ne correspond à aucune adresse.");
        ligne("délai", CURLE_OPERATION_TIMEDOUT, 0, "Le serveur S ne répond pas (délai dépassé).");
        // A refused login reads the same with or without 530, so the code does not change this
        // result's sentence.
        ligne("identifiant refusé", CURLE_LOGIN_DENIED, 530, "Le serveur S refuse l'identifiant ou le mot de passe.");
        ligne("identifiant refusé sans code", CURLE_LOGIN_DENIED, 0,
              "Le serveur S refuse l'identifiant ou le mot de passe.");
        ligne("fichier absent", CURLE_REMOTE_FILE_NOT_FOUND, 0,
              "Le fichier ou le dossier est introuvable sur le serveur S.");
        // One libcurl result, three sentences: 550 gives "not found or inaccessible", 553 gives
        // "refuses this name", and no code gives the plain refusal.
        ligne("commande refusée, 550", CURLE_QUOTE_ERROR, 550,
              "Le fichier ou le dossier est introuvable ou inaccessible sur le serveur S.");
        ligne("commande refusée, 553", CURLE_QUOTE_ERROR, 553, "Le serveur S refuse ce nom de fichier.");
        ligne("commande refusée sans code", CURLE_QUOTE_ERROR, 0, "Le serveur S a refusé la commande.");
        // With 552, a refused upload reads exactly like CURLE_REMOTE_DISK_FULL below.
        ligne("envoi refusé, disque plein", CURLE_UPLOAD_FAILED, 552, "Le disque du serveur S est plein.");
        ligne("envoi refusé", CURLE_UPLOAD_FAILED, 0, "Le serveur S a refusé le fichier envoyé.");
        ligne("réception refusée, 550", CURLE_FTP_COULDNT_RETR_FILE, 550,
              "Le fichier ou le dossier est introuvable ou inaccessible sur le serveur S.");
        ligne("service fermé", CURLE_WEIRD_SERVER_REPLY, 421,
              "Le serveur S a fermé la connexion (service indisponible).");
        // A refusal that libcurl got past does not explain a later failure.
        ligne("coupure après un EPSV refusé", CURLE_RECV_ERROR, 500, "La connexion avec le serveur S a été coupée.");
        ligne("transfert partiel après un refus", CURLE_PARTIAL_FILE, 502,
              "Le transfert avec le serveur S s'est arrêté avant la fin du fichier.");
        ligne("délai après un refus", CURLE_OPERATION_TIMEDOUT, 550, "Le serveur S ne répond pas (délai dépassé).");
        ligne("données", CURLE_FTP_ACCEPT_TIMEOUT, 0,
              "La connexion de données avec le serveur S n'a pas pu s'établir.");
        ligne("écriture locale", CURLE_WRITE_ERROR, 0, "Le fichier reçu n'a pas pu être écrit sur ce poste.");
        ligne("lecture locale", CURLE_READ_ERROR, 0, "Le fichier à envoyer n'a pas pu être lu sur ce poste.");
        ligne("annulée", CURLE_ABORTED_BY_CALLBACK, 0, "Opération annulée.");
        ligne("rien reçu", CURLE_GOT_NOTHING, 0, "Le serveur S n'a rien répondu.");
        ligne("http", CURLE_HTTP_RETURNED_ERROR, 0, "Le serveur S a répondu par une erreur.");
        ligne("disque du serveur plein", CURLE_REMOTE_DISK_FULL, 0, "Le disque du serveur S est plein.");
        // 9999 is no libcurl result, so it falls to the general failure sentence.
        ligne("code inconnu", 9999, 0, "Échec de l'opération sur le serveur S.");
    }
    void phrase()
    {
        QFETCH(int, curl);
        QFETCH(int, ftp);
        QFETCH(QString, attendue);
        // Every expected sentence names the server "S", the name given here.
        QCOMPARE(ErreurReseau::phrase(curl, ftp, QStringLiteral("S")), attendue);
    }

    // Every libcurl result, with or without a refusal code, reads as French:
    // none comes back empty or with libcurl's English words.
    void chaqueCodeEnFrancais()
    {
        // Starts at 1 to skip CURLE_OK and stops before CURL_LAST, so each libcurl error code is
        // checked with each of the 13 reply codes listed, 0 included.
        for (int curl = 1; curl < CURL_LAST; ++curl)
            for (int ftp : {0, 421, 425, 426, 450, 451, 452, 500, 530, 550, 552, 553, 599}) {
                const QString p = ErreurReseau::phrase(curl, ftp, QStringLiteral("S"));
                QVERIFY2(!p.isEmpty(), qPrintable(QString::number(curl)));
                QVERIFY2(p.endsWith(u'.'), qPrintable(p));
                const QString anglais = QString::fromUtf8(curl_easy_strerror(CURLcode(curl)));
                // The comparison ignores case, so libcurl's English text cannot appear in the
                // sentence even with different capitals.
                QVERIFY2(!p.contains(anglais, Qt::CaseInsensitive), qPrintable(p));
            }
    }

    void ligne_data()
    {
        QTest::addColumn<QString>("technique");
        QTest::addColumn<QString>("attendue");
        // A null or blank detail gives the sentence alone; otherwise the detail is trimmed and put
        // in brackets after one space, as the third row's leading and trailing spaces show.
        QTest::newRow("sans détail") << QString() << "Phrase.";
        QTest::newRow("blancs seuls") << "  "
                                      << "Phrase.";
        QTest::newRow("détail entre parenthèses")
            << " Failed to connect to h port 1: Couldn't connect to server "
            << "Phrase. (Failed to connect to h port 1: Couldn't connect to server)";
    }
    void ligne()
    {
        QFETCH(QString, technique);
        QFETCH(QString, attendue);
        QCOMPARE(ErreurReseau::ligne(QStringLiteral("Phrase."), technique), attendue);
    }

    // What a box shows of a line: the French sentence alone.
    void phraseDe_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("attendue");
        // The input is built by ligne itself, so phraseDe must strip exactly the bracketed detail
        // that ligne adds.
        QTest::newRow("avec le détail") << ErreurReseau::ligne(QStringLiteral("Impossible de joindre 127.0.0.1:1."),
                                                               QStringLiteral("Failed to connect (0 ms)"))
                                        << "Impossible de joindre 127.0.0.1:1.";
        QTest::newRow("sans détail") << "Phrase." << "Phrase.";
        // A parenthesis inside the sentence, before its final period, is kept: only the bracket
        // that follows the sentence is taken off.
        QTest::newRow("parenthèse de la phrase") << "Le serveur s ne répond plus (délai dépassé)."
                                                 << "Le serveur s ne répond plus (délai dépassé).";
    }
    void phraseDe()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, attendue);
        QCOMPARE(ErreurReseau::phraseDe(ligne), attendue);
    }

    // Each row is a list of server reply lines and the code expected from them: 0 when there is
    // none, when only 220 and 230 lines came, or when no line starts with three digits ("55",
    // "5xx").
    void derniereRefus_data()
    {
        QTest::addColumn<QList<QByteArray>>("reponses");
        QTest::addColumn<int>("code");
        QTest::newRow("aucune") << QList<QByteArray>() << 0;
        QTest::newRow("rien que des succès") << QList<QByteArray>{"220 Bonjour", "230 OK"} << 0;
        // 500, then 227, then 550 gives 550: the refusal at the end counts, not the earlier 500.
        QTest::newRow("la dernière compte") << QList<QByteArray>{"500 EPSV ?", "227 PASV", "550 Absent"} << 550;
        // A line that starts with a space continues the one before it, so " 211" leaves the 530 in
        // force.
        QTest::newRow("suite de ligne ignorée") << QList<QByteArray>{"530 Non", " 211 fin"} << 530;
        QTest::newRow("ligne trop courte") << QList<QByteArray>{"55"} << 0;
        QTest::newRow("pas un nombre") << QList<QByteArray>{"5xx erreur"} << 0;
    }
    void derniereRefus()
    {
        QFETCH(QList<QByteArray>, reponses);
        QFETCH(int, code);
        QCOMPARE(ErreurReseau::derniereRefus(reponses), code);
    }
};

// The tests create no window, so a console application is enough to run them.
QTEST_GUILESS_MAIN(TstErreurReseau)
#include "tst_erreur_reseau.moc"
