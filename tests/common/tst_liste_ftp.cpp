// Reading server listings and host settings: the forms servers send, the
// names that are dropped, and host texts that are not hosts.
#include "ConnexionFTP.h"
#include "HoteFTP.h"
#include "DictionnaireOrdonne.h"
#include "EnvironnementTest.h"
#include "ListeFTP.h"

#include <QApplication>

namespace {
// Each entry becomes "d:" or "f:" followed by its name, so one comparison checks the kind, the
// name and the order the parser returned them in; an empty entry list gives an empty string list.
QStringList noms(const QList<EntreeFTP>& entrees)
{
    QStringList n;
    for (const EntreeFTP& e : entrees)
        n.append((e.dossier ? QStringLiteral("d:") : QStringLiteral("f:")) + e.nom);
    return n;
}
}

class TstListeFtp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected lists keep the server's order, unsorted. Lines typed cdir or pdir are dropped,
    // and "Type=DIR" counts as a folder. Names holding a slash, a backslash, NUL or CR are
    // dropped, as are names starting with ":". Only one blank separates the facts from the name:
    // "size=1;  deux blancs " keeps " deux blancs ".
    void mlsd_data()
    {
        QTest::addColumn<QByteArray>("brut");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("ordre du serveur, . et .. ignorés")
            << QByteArray("type=cdir;modify=1; /vuzaz\r\ntype=pdir; ..\r\ntype=file;size=3; V01.jpg\r\n"
                          "Type=DIR;size=0; 21\r\ntype=file; Alpha\r\ntype=dir; .cache\r\n")
            << QStringList{"f:V01.jpg", "d:21", "f:Alpha", "d:.cache"};
        QTest::newRow("fins de ligne LF") << QByteArray("type=file; b\ntype=file; a\n") << QStringList{"f:b", "f:a"};
        QTest::newRow("dernière ligne sans fin") << QByteArray("type=file; a\r\ntype=dir; b") << QStringList{"f:a", "d:b"};
        QTest::newRow("blancs dans le nom") << QByteArray("type=file;size=1;  deux blancs \r\n")
                                           << QStringList{"f: deux blancs "};
        QTest::newRow("barre oblique") << QByteArray("type=file; ../../etc/passwd\r\ntype=file; a/b\r\ntype=file; ok\r\n")
                                       << QStringList{"f:ok"};
        QTest::newRow("barre inverse") << QByteArray("type=file; ..\\..\\x.exe\r\ntype=dir; c:\\\r\ntype=file; ok\r\n")
                                       << QStringList{"f:ok"};
        QTest::newRow(". et .. comme fichiers") << QByteArray("type=file; .\r\ntype=file; ..\r\ntype=dir; ..\r\n")
                                                << QStringList{};
        // The explicit length 31 keeps the NUL and everything after it; without it the array would
        // stop at "a". That is 11 bytes for "type=file; ", 5 for "a\0b\r\n", 11 more, then
        // "ok\r\n".
        QTest::newRow("NUL") << QByteArray("type=file; a\0b\r\ntype=file; ok\r\n", 31) << QStringList{"f:ok"};
        QTest::newRow("CR dans le nom") << QByteArray("type=file; a\rb\r\ntype=file; ok\r\n") << QStringList{"f:ok"};
        // A line without facts ends nothing it could belong to: both "a" and "suite du nom" are
        // lost, while the entries on either side remain.
        QTest::newRow("nom coupé par un saut de ligne")
            << QByteArray("type=file; premier\r\ntype=file; a\r\nsuite du nom\r\ntype=file; dernier\r\n")
            << QStringList{"f:premier", "f:dernier"};
        QTest::newRow("ligne sans faits") << QByteArray("n'importe quoi\r\ntype=file; ok\r\n") << QStringList{"f:ok"};
        QTest::newRow("ressource Qt") << QByteArray("type=file; :x\r\ntype=dir; :\r\ntype=file; a:b\r\n")
                                      << QStringList{"f:a:b"};
    }
    // Passing true reads names as UTF-8; codageDesNoms shows false reading them as Latin-1.
    void mlsd()
    {
        QFETCH(QByteArray, brut);
        QFETCH(QStringList, attendus);
        QCOMPARE(noms(ListeFTP::lireMlsd(brut, true)), attendus);
    }

    // In the Unix form the name is everything after the time or year column. So "Jan 10 12:00 x"
    // stays whole, "lien -> cible" keeps only "lien", and a line missing its group column still
    // yields "sans groupe". The DOS form accepts a two- or four-digit year, and <DIR> marks a
    // folder.
    void list_data()
    {
        QTest::addColumn<QByteArray>("brut");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("forme Unix")
            << QByteArray("total 12\r\n"
                          "drwxr-xr-x   2 ftp ftp  4096 Jan 10 12:00 21\r\n"
                          "-rw-r--r--   1 ftp ftp 12345 Mar  3  2023 V01.jpg\r\n"
                          "-rw-r--r--   1 1000 1000    5 Feb  1 10:00 Jan 10 12:00 x\r\n"
                          "lrwxrwxrwx   1 ftp ftp     6 Jan 10 12:00 lien -> cible\r\n"
                          "drwxr-xr-x   2 ftp      4096 Jan 10 12:00 sans groupe\r\n")
            << QStringList{"d:21", "f:V01.jpg", "f:Jan 10 12:00 x", "f:lien", "d:sans groupe"};
        QTest::newRow("forme DOS")
            << QByteArray("01-10-24  12:00PM       <DIR>          21\r\n"
                          "01-10-2024  09:15AM            123456 Vue 2.bmp\r\n")
            << QStringList{"d:21", "f:Vue 2.bmp"};
        QTest::newRow("noms refusés")
            << QByteArray("-rw-r--r-- 1 ftp ftp 1 Jan 10 12:00 a\\b\n"
                          "drwxr-xr-x 2 ftp ftp 1 Jan 10 12:00 .\n"
                          "drwxr-xr-x 2 ftp ftp 1 Jan 10 12:00 ..\n"
                          "-rw-r--r-- 1 ftp ftp 1 Jan 10 12:00 c/d\n"
                          "01-10-24  12:00PM  <DIR>  ..\\..\n"
                          "-rw-r--r-- 1 ftp ftp 1 Jan 10 12:00 ok\n")
            << QStringList{"f:ok"};
        // Lines of no known form, including an empty line and a reply code, give no entry and no
        // error.
        QTest::newRow("lignes inconnues") << QByteArray("bonjour\r\n\r\n226 fin\r\n") << QStringList{};
    }
    void list()
    {
        QFETCH(QByteArray, brut);
        QFETCH(QStringList, attendus);
        QCOMPARE(noms(ListeFTP::lireList(brut, true)), attendus);
    }

    // The same flag chooses the coding both ways. "é" is two bytes in UTF-8 and one in Latin-1, so
    // only the matching flag gives "Schéma" back.
    void codageDesNoms()
    {
        QCOMPARE(ListeFTP::lireMlsd("type=file; Sch\xc3\xa9ma.jpg\r\n", true).constFirst().nom, "Schéma.jpg");
        QCOMPARE(ListeFTP::lireMlsd("type=file; Sch\xe9ma.jpg\r\n", false).constFirst().nom, "Schéma.jpg");
        QCOMPARE(ListeFTP::encoderNom("Schéma", true), QByteArray("Sch\xc3\xa9ma"));
        QCOMPARE(ListeFTP::encoderNom("Schéma", false), QByteArray("Sch\xe9ma"));
    }

    // An empty result means the name is refused. Dot-dot and separators would leave the folder. A
    // colon is refused only at the start of the name.
    void cheminLocal()
    {
        QCOMPARE(ListeFTP::cheminLocal("/tmp/dossier", "V01.jpg"), "/tmp/dossier/V01.jpg");
        QCOMPARE(ListeFTP::cheminLocal("/tmp/dossier", ".."), QString());
        QCOMPARE(ListeFTP::cheminLocal("/tmp/dossier", "../x"), QString());
        QCOMPARE(ListeFTP::cheminLocal("/tmp/dossier", "a\\b"), QString());
        // Qt would read ":x" as one of its resources, outside every folder.
        QCOMPARE(ListeFTP::cheminLocal("/tmp/dossier", ":x"), QString());
        QCOMPARE(ListeFTP::cheminLocal("/tmp/dossier", "a:b"), "/tmp/dossier/a:b");
    }

    // Without a port the host gets 21. A refused row expects an empty name and port 0. In its row
    // name, CR LF is replaced by visible text so the test name stays on one line. Ports 0 and
    // 65536 are refused, as are signs and trailing letters.
    void hote_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("port");
        QTest::newRow("adresse") << "192.168.1.10" << "192.168.1.10" << 21;
        QTest::newRow("avec port") << "127.0.0.1:2121" << "127.0.0.1" << 2121;
        QTest::newRow("nom") << "serveur-cours.local" << "serveur-cours.local" << 21;
        QTest::newRow("blancs autour") << "  serveur  " << "serveur" << 21;
        QTest::newRow("IPv6") << "[::1]:2121" << "::1" << 2121;
        QTest::newRow("IPv6 nue") << "fe80::1" << "fe80::1" << 21;
        for (const char* mauvais : {"", "ftp://serveur", "serveur/846", "deux mots", "h:", "h:0", "h:65536",
                                    "h:-1", "h:+21", "h:21a", "-h", "h\r\nUSER x", "[::1", "[pas-v6]:21", "a::b::c"})
            QTest::newRow(qPrintable(QStringLiteral("refusé « %1 »").arg(QString::fromLatin1(mauvais).replace(QLatin1String("\r\n"), QLatin1String("<CR LF>")))))
                << QString::fromLatin1(mauvais) << QString() << 0;
    }
    // A refused text must give an empty optional, and the name and port are compared only when the
    // text was accepted.
    void hote()
    {
        QFETCH(QString, texte);
        QFETCH(QString, nom);
        QFETCH(int, port);
        const auto h = HoteFTP::lire(texte);
        QCOMPARE(bool(h), !nom.isEmpty());
        if (h) {
            QCOMPARE(h->nom, nom);
            QCOMPARE(h->port, port);
        }
    }

    // Keys keep the order they were added in. A duplicate key returns false and keeps the first
    // value, so "b" stays "1". Keys are case-sensitive, so "B" is new. An absent key gives an
    // empty string. After vider, a key may be added again.
    void dictionnaire()
    {
        DictionnaireOrdonne d;
        QVERIFY(d.ajouter("b", "1"));
        QVERIFY(d.ajouter("a", "2"));
        QVERIFY(!d.ajouter("b", "3"));
        QVERIFY(d.ajouter("B", "4"));
        QCOMPARE(d.cles(), (QStringList{"b", "a", "B"}));
        QCOMPARE(d.element("b"), "1");
        QCOMPARE(d.element("absent"), QString());
        d.vider();
        QVERIFY(d.estVide());
        QVERIFY(d.ajouter("b", "5"));
    }
};

TAVELINX_TEST_MAIN(TstListeFtp)
#include "tst_liste_ftp.moc"
