// Course files: reading, the writing rules, entry kinds and the ATA code.
#include "CarteLecteurs.h"
#include "Deroule.h"
#include "EntreeDeroule.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "LimiteTailleFichier.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace FichiersTest;

class TstDeroule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts from a fresh environment and has the folder that C:\Tavelinx\21 maps to.
    void init()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(natifC("Tavelinx/21"));
    }

    void lecture()
    {
        // The first line is the course's folder and each later line an entry; the 0xC9 byte must
        // come back as É, and blank or two-space lines must be kept as entries.
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"),
                     "C:\\Tavelinx\\21\r\nV0101\r\n  \r\n\r\nMESSAGEPAUSE CAF\xC9\r\nc:\\outils\\calc.exe /x\r\n");
        // The name is looked up in upper case while the file was made in mixed case, so the lookup
        // must ignore case.
        const Deroule::Lecture l = Deroule::lire("C:\\TAVELINX\\21 MOTEUR.SQD");
        QVERIFY(!l.defaut);
        // The folder line keeps the file's own case.
        QCOMPARE(l.deroule.chemin, "C:\\Tavelinx\\21");
        QCOMPARE(l.deroule.entrees,
                 (QStringList{"V0101", "  ", "", "MESSAGEPAUSE CAFÉ", "c:\\outils\\calc.exe /x"}));
    }

    void lectureDUnCheminNatif()
    {
        // A native path is read the same way as a drive path.
        ecrireOctets(natifC("Tavelinx/a.SQD"), "C:\\Tavelinx\\21\r\nV1\r\n");
        const Deroule::Lecture l = Deroule::lire(natifC("Tavelinx/a.SQD"));
        QVERIFY(!l.defaut);
        QCOMPARE(l.deroule.entrees, QStringList{"V1"});
    }

    // Each row must set defaut and an error text, and still hand back whatever could be read; only
    // a missing file is illisible.
    void lecturesEnDefaut_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // "-" = no file at all
        QTest::addColumn<bool>("illisible");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QStringList>("entrees");
        QTest::newRow("fichier absent") << QByteArray("-") << true << "" << QStringList{};
        QTest::newRow("fichier vide") << QByteArray() << false << "" << QStringList{};
        QTest::newRow("dossier des vues absent")
            << QByteArray("C:\\Tavelinx\\99\r\nV1\r\nV2\r\n") << false << "C:\\Tavelinx\\99" << QStringList{"V1", "V2"};
        QTest::newRow("lecteur non défini") << QByteArray("Q:\\Tavelinx\\21\r\nV1\r\n") << false << "Q:\\Tavelinx\\21"
                                            << QStringList{"V1"};
        QTest::newRow("première ligne vide") << QByteArray("\r\nV1\r\n") << false << "" << QStringList{"V1"};
        // The length 7 is given because the content holds a zero byte; each byte comes back as one
        // character of the same code.
        QTest::newRow("octets binaires") << QByteArray("\x00\x81\xFF\r\n\x8D\r\n", 7) << false
                                         << QString::fromUtf16(u"\u0000\u0081\u00FF", 3) << QStringList{QString(QChar(0x8D))};
    }
    void lecturesEnDefaut()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, illisible);
        QFETCH(QString, chemin);
        QFETCH(QStringList, entrees);
        // The "-" row leaves the file unwritten.
        if (contenu != "-")
            ecrireOctets(natifC("Tavelinx/x.SQD"), contenu);
        const Deroule::Lecture l = Deroule::lire("C:\\Tavelinx\\x.SQD");
        QVERIFY(l.defaut);
        QVERIFY(!l.erreur.isEmpty());
        QCOMPARE(l.illisible, illisible);
        QCOMPARE(l.deroule.chemin, chemin);
        QCOMPARE(l.deroule.entrees, entrees);
    }

    void auPlus601Entrees()
    {
        QByteArray contenu("C:\\Tavelinx\\21\r\n");
        for (int i = 0; i < 700; ++i)
            contenu += "V" + QByteArray::number(i) + "\r\n";
        ecrireOctets(natifC("Tavelinx/long.SQD"), contenu);
        // With a limit of 601 only the first entries, V0 to V600, are kept; without a limit all
        // 700 come back.
        const Deroule::Lecture l = Deroule::lire("C:\\Tavelinx\\long.SQD", 601);
        QCOMPARE(l.deroule.entrees.size(), 601);
        QCOMPARE(l.deroule.entrees.last(), "V600");
        QCOMPARE(Deroule::lire("C:\\Tavelinx\\long.SQD").deroule.entrees.size(), 700);
    }

    // Entries are upper-cased, accents included, except one starting with a drive path, which
    // stays as typed; an empty or one-space entry is dropped, while two spaces are kept.
    void reglesDEcriture_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QStringList>("ecrit");
        QTest::newRow("vue en minuscules") << "v0102" << QStringList{"V0102"};
        QTest::newRow("vide enlevée") << "" << QStringList{};
        QTest::newRow("un blanc enlevé") << " " << QStringList{};
        QTest::newRow("deux blancs gardés") << "  " << QStringList{"  "};
        QTest::newRow("programme tel que tapé") << "c:\\outils\\calc.exe /x" << QStringList{"c:\\outils\\calc.exe /x"};
        QTest::newRow("document sans lecteur") << "notice.pdf" << QStringList{"NOTICE.PDF"};
        QTest::newRow("ouvrir") << "ouvrir 22 suite.sqd" << QStringList{"OUVRIR 22 SUITE.SQD"};
        QTest::newRow("message accentué") << "MESSAGEpause café à 10 h" << QStringList{"MESSAGEPAUSE CAFÉ À 10 H"};
        QTest::newRow("exercice") << "SPCBTrepérer l'élément" << QStringList{"SPCBTREPÉRER L'ÉLÉMENT"};
    }
    void reglesDEcriture()
    {
        QFETCH(QString, entree);
        QFETCH(QStringList, ecrit);
        // The folder line leads, kept exactly as given, lower-case drive included.
        QCOMPARE(Deroule::lignes("c:\\Tavelinx\\21", {entree}), QStringList{"c:\\Tavelinx\\21"} + ecrit);
    }

    void ecritureOctetsExacts()
    {
        // The empty entry is dropped, the others are upper-cased, lines end in CRLF and é is
        // written as the single byte 0xC9.
        QCOMPARE(Deroule::ecrire("C:\\Tavelinx\\21 Moteur.SQD", "c:\\tavelinx\\21", {"v0101", "", "pa12", "MESSAGEcafé"}),
                 Deroule::Ecriture::Ecrit);
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")),
                 QByteArray("c:\\tavelinx\\21\r\nV0101\r\nPA12\r\nMESSAGECAF\xC9\r\n"));
    }

    void relectureApresEcriture()
    {
        const QStringList entrees{"V0101", "  ", "C:\\x.exe", "P0001"};
        // Entries already in their written form come back unchanged after a write and a read.
        QCOMPARE(Deroule::ecrire("C:\\Tavelinx\\r.SQD", "C:\\Tavelinx\\21", entrees), Deroule::Ecriture::Ecrit);
        const Deroule::Lecture l = Deroule::lire("C:\\Tavelinx\\r.SQD");
        QVERIFY(!l.defaut);
        QCOMPARE(l.deroule.entrees, entrees);
    }

    void rienAEcrire()
    {
        ecrireOctets(natifC("Tavelinx/garde.SQD"), "C:\\Tavelinx\\21\r\nV1\r\n");
        // An empty entry list or an empty file name writes nothing and leaves the existing file as
        // it was.
        QCOMPARE(Deroule::ecrire("C:\\Tavelinx\\garde.SQD", "C:\\Tavelinx\\21", {}), Deroule::Ecriture::RienAEcrire);
        QCOMPARE(Deroule::ecrire("", "C:\\Tavelinx\\21", {"V1"}), Deroule::Ecriture::RienAEcrire);
        QCOMPARE(lireOctets(natifC("Tavelinx/garde.SQD")), QByteArray("C:\\Tavelinx\\21\r\nV1\r\n"));
    }

    void echecLaisseLeCoursPrecedent()
    {
        ecrireOctets(natifC("Tavelinx/garde.SQD"), "C:\\Tavelinx\\21\r\nV1\r\n");
        QStringList beaucoup;
        for (int i = 0; i < 3000; ++i)
            beaucoup << QStringLiteral("V%1").arg(i);
        QString erreur;
        ReglagesRegistre::courant(); // opened before the disk is "full"
        {
            // Under a 512-byte size limit the 3000 entries cannot be written, yet the old file
            // must survive byte for byte and an error text must be set.
            LimiteTailleFichier limite(512);
            QCOMPARE(Deroule::ecrire("C:\\Tavelinx\\garde.SQD", "C:\\Tavelinx\\21", beaucoup, &erreur),
                     Deroule::Ecriture::Echec);
        }
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lireOctets(natifC("Tavelinx/garde.SQD")), QByteArray("C:\\Tavelinx\\21\r\nV1\r\n"));
        // A drive that is not defined and a folder that does not exist also end in Echec.
        QCOMPARE(Deroule::ecrire("Q:\\garde.SQD", "C:\\Tavelinx\\21", {"V1"}), Deroule::Ecriture::Echec);
        QCOMPARE(Deroule::ecrire("C:\\Absent\\garde.SQD", "C:\\Tavelinx\\21", {"V1"}), Deroule::Ecriture::Echec);
    }

    // The rows show that the code comes from the folder's last part when it has two to four
    // characters, whatever lies before it; otherwise, with a one- or five-character part, a
    // trailing backslash, no backslash or no folder, it comes from the number leading the file
    // name.
    void codeAta_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("ata");
        QTest::newRow("\\21") << "C:\\Tavelinx\\21" << "C:\\Tavelinx\\99 X.SQD" << "21";
        QTest::newRow("\\210") << "C:\\Tavelinx\\210" << "99 X.SQD" << "210";
        QTest::newRow("\\2101") << "C:\\Tavelinx\\2101" << "99 X.SQD" << "2101";
        QTest::newRow("\\2 : nom du fichier") << "C:\\Tavelinx\\2" << "C:\\Tavelinx\\34 Navigation.SQD" << "34";
        QTest::newRow("5 caractères : nom du fichier") << "C:\\Tavelinx\\21010" << "C:\\Cours\\52 Portes.SQD" << "52";
        QTest::newRow("dossier d'une lettre avant") << "C:\\A\\21" << "C:\\x\\99.SQD" << "21";
        QTest::newRow("barre finale : nom du fichier") << "C:\\Tavelinx\\21\\" << "C:\\Tavelinx\\36 X.SQD" << "36";
        QTest::newRow("sans barre : nom du fichier") << "21" << "C:\\Tavelinx\\36 X.SQD" << "36";
        QTest::newRow("fichier sans dossier") << "" << "49 APU.SQD" << "49";
    }
    void codeAta()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, fichier);
        QFETCH(QString, ata);
        QCOMPARE(AtaDuVuzaz(chemin, fichier), ata);
    }

    // The rows show that P in either case makes a photo, and that an existing file in the course
    // folder makes a photo or a document by its extension. A missing one is a view. An entry
    // ending in an image extension is still judged by that ending after MESSAGE, while FILM stays
    // a film even when it ends in BMP.
    void genres_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<int>("genre");
        using G = GenreEntree;
        QTest::newRow("vue") << "A12" << int(G::EntreeVue);
        QTest::newRow("vue vide") << "" << int(G::EntreeVue);
        QTest::newRow("photo") << "PA12" << int(G::EntreePhoto);
        QTest::newRow("photo minuscule") << "pa12" << int(G::EntreePhoto);
        QTest::newRow("image avec extension présente") << "photo.jpg" << int(G::EntreePhoto);
        QTest::newRow("vue bmp") << "V1.BMP" << int(G::EntreeVue);
        QTest::newRow("document du dossier") << "notes.txt" << int(G::EntreeDocument);
        QTest::newRow("document absent = vue") << "absent.txt" << int(G::EntreeVue);
        QTest::newRow("programme présent = document") << "C:\\OUTILS\\CALC.EXE" << int(G::EntreeDocument);
        QTest::newRow("programme avec argument") << "C:\\OUTILS\\CALC.EXE /X" << int(G::EntreeProgramme);
        QTest::newRow("renvoi minuscule") << "ouvrir suite.SQD" << int(G::EntreeRenvoi);
        QTest::newRow("exercice") << "SPCBTRepérer" << int(G::EntreeExercice);
        QTest::newRow("message") << "MESSAGEBonjour" << int(G::EntreeMessage);
        QTest::newRow("film") << "FILM D:\\VIDEO\\MOTEUR.AVI" << int(G::EntreeFilm);
        QTest::newRow("film finissant en BMP") << "FILM D:\\VIDEO\\MOTEUR.BMP" << int(G::EntreeFilm);
        QTest::newRow("message finissant en JPG = vue") << "MESSAGE VOIR X.JPG" << int(G::EntreeVue);
    }
    void genres()
    {
        QFETCH(QString, entree);
        QFETCH(int, genre);
        // Existence is faked by this list; a bare name is looked for inside the course folder.
        const QStringList existants{"C:\\Tavelinx\\21\\notes.txt", "C:\\Tavelinx\\21\\photo.jpg", "C:\\OUTILS\\CALC.EXE"};
        const auto existe = [&](const QString& c) { return existants.contains(c); };
        QCOMPARE(int(EntreeDeroule::genre(entree, "C:\\Tavelinx\\21", existe)), genre);
    }

    // genreEcrit looks at the text alone: its prefixes are case-sensitive, so pa12 and "ouvrir
    // suite" are views, and a dot makes a document unless a prefix such as SPCBT, MESSAGE, OUVRIR
    // or FILM matched first. A drive path with an argument and no dot is a program, and FILM
    // alone, without a dot, is a view.
    void genresEcrits_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<int>("genre");
        using G = GenreEntree;
        QTest::newRow("vue") << "A12" << int(G::EntreeVue);
        QTest::newRow("vue vide") << "" << int(G::EntreeVue);
        QTest::newRow("photo") << "PA12" << int(G::EntreePhoto);
        QTest::newRow("photo minuscule = vue") << "pa12" << int(G::EntreeVue);
        QTest::newRow("vue avec extension = document") << "V1.BMP" << int(G::EntreeDocument);
        QTest::newRow("programme sans point") << "C:\\OUTILS\\CALC /X" << int(G::EntreeProgramme);
        QTest::newRow("programme pointé = document") << "C:\\OUTILS\\CALC.EXE" << int(G::EntreeDocument);
        QTest::newRow("renvoi") << "OUVRIR 22 SUITE.SQD" << int(G::EntreeRenvoi);
        QTest::newRow("renvoi minuscule = vue") << "ouvrir suite" << int(G::EntreeVue);
        QTest::newRow("exercice avant le point") << "SPCBTVoir X.PDF" << int(G::EntreeExercice);
        QTest::newRow("message avant le point") << "MESSAGE Voir X.JPG" << int(G::EntreeMessage);
        QTest::newRow("film pointé") << "FILM D:\\VIDEO\\MOTEUR.AVI" << int(G::EntreeFilm);
        QTest::newRow("film sans point = vue") << "FILM" << int(G::EntreeVue);
        QTest::newRow("film minuscule = document") << "film D:\\A.AVI" << int(G::EntreeDocument);
    }
    void genresEcrits()
    {
        QFETCH(QString, entree);
        QFETCH(int, genre);
        QCOMPARE(int(EntreeDeroule::genreEcrit(entree)), genre);
    }

    void partsDesEntrees()
    {
        // The extractors cut their text: the next course to the given length, 70 here, the
        // exercise text to 50, the message to 200. The film name loses its surrounding spaces, and
        // cheminDocument joins a bare name to the folder but keeps an existing full path whatever
        // the folder.
        QCOMPARE(EntreeDeroule::coursSuivant("OUVRIR 22 SUITE.SQD"), "22 SUITE.SQD");
        QCOMPARE(EntreeDeroule::coursSuivant("OUVRIR " + QString(80, u'A'), 70), QString(70, u'A'));
        QCOMPARE(EntreeDeroule::texteExercice("SPCBT" + QString(60, u'E')), QString(50, u'E'));
        QCOMPARE(EntreeDeroule::texteMessage("MESSAGE" + QString(250, u'M')), QString(200, u'M'));
        QCOMPARE(EntreeDeroule::fichierFilm("FILM   D:\\VIDEO\\A.AVI  "), "D:\\VIDEO\\A.AVI");
        const auto existe = [](const QString& c) { return c == "C:\\Tavelinx\\21\\notes.txt"; };
        QCOMPARE(EntreeDeroule::cheminDocument("notes.txt", "C:\\Tavelinx\\21", existe), "C:\\Tavelinx\\21\\notes.txt");
        QCOMPARE(EntreeDeroule::cheminDocument("C:\\Tavelinx\\21\\notes.txt", "X:\\", existe), "C:\\Tavelinx\\21\\notes.txt");
    }
};

TAVELINX_TEST_MAIN(TstDeroule)
#include "tst_deroule.moc"
