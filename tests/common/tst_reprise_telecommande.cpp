// The resume file "Last.txt", the remote-control file, the numbers they
// hold and the player's record of its last course.
#include "DernierCours.h"
#include "DossierProgramme.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "FichierReprise.h"
#include "FichierTelecommande.h"
#include "LimiteTailleFichier.h"
#include "LocaleSysteme.h"
#include "NombreFichier.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace FichiersTest;

class TstRepriseTelecommande : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before every test function, so each test starts from a fresh environment
    // made by EnvironnementTest::nouveau. The resume tests write Last.txt into Tavelinx/21, so
    // that folder is created here.
    void init()
    {
        EnvironnementTest::nouveau();
        // natifC turns a path that the code under test names on drive C: into the local path the
        // test reads and writes. The code is given "C:\\Tavelinx\\21" while the test checks
        // natifC("Tavelinx/21/Last.txt").
        QDir().mkpath(natifC("Tavelinx/21"));
    }

    // Numbers are written with a trailing blank after the digits. Zero and positive numbers also
    // get a leading blank, while a negative number puts its minus sign in that place, so -1 gives
    // "-1 ".
    void nombresEcrits_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QString>("texte");
        QTest::newRow("zéro") << 0 << " 0 ";
        QTest::newRow("positif") << 42 << " 42 ";
        QTest::newRow("dernière entrée") << 600 << " 600 ";
        QTest::newRow("négatif") << -1 << "-1 ";
    }
    void nombresEcrits()
    {
        QFETCH(int, nombre);
        QFETCH(QString, texte);
        QCOMPARE(NombreFichier::ecrire(nombre), texte);
    }

    // enTete reads the number at the head of the text. Blanks are skipped even between digits, so
    // " 1 2 " gives 12. A decimal point is read, but a comma ends the number, so "12,5" gives 12.
    // One sign is allowed; "--3", letters and the empty text give 0, and "7 vues" stops at the
    // letter and gives 7.
    void nombresLus_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("valeur");
        QTest::newRow("tel qu'écrit") << " 12 " << 12.0;
        QTest::newRow("négatif") << "-1 " << -1.0;
        QTest::newRow("décimal au point") << "12.7" << 12.7;
        QTest::newRow("la virgule arrête") << "12,5" << 12.0;
        QTest::newRow("blancs au milieu") << " 1 2 " << 12.0;
        QTest::newRow("signe plus") << "+5" << 5.0;
        QTest::newRow("deux signes") << "--3" << 0.0;
        QTest::newRow("lettres") << "abc" << 0.0;
        QTest::newRow("vide") << "" << 0.0;
        QTest::newRow("chiffres puis texte") << "7 vues" << 7.0;
    }
    void nombresLus()
    {
        QFETCH(QString, texte);
        QFETCH(double, valeur);
        QCOMPARE(NombreFichier::enTete(texte), valeur);
    }

    // entier16 rounds halves to the even neighbour, so 12.5 gives 12, 13.5 gives 14 and -0.5 gives
    // 0. 32767.4 still fits, but 40000 and -32769 give an empty optional, which the test shows as
    // -99999.
    void arrondis_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("entier"); // -99999: no value
        QTest::newRow("demi vers le pair bas") << 12.5 << 12;
        QTest::newRow("demi vers le pair haut") << 13.5 << 14;
        QTest::newRow("moins un demi") << -0.5 << 0;
        QTest::newRow("limite haute") << 32767.4 << 32767;
        QTest::newRow("trop grand") << 40000.0 << -99999;
        QTest::newRow("trop petit") << -32769.0 << -99999;
    }
    void arrondis()
    {
        QFETCH(double, valeur);
        QFETCH(int, entier);
        const std::optional<int> r = NombreFichier::entier16(valeur);
        QCOMPARE(r.value_or(-99999), entier);
    }

    // Last.txt holds the date as dd/MM/yyyy and then the index, each line ending in CRLF. The
    // index uses the NombreFichier::ecrire format. The second write names the folder in capitals
    // and the read names it in lower case, yet all three reach the same file, and the second write
    // replaces the first whole.
    void repriseOctetsExacts()
    {
        QVERIFY(FichierReprise::ecrire("C:\\Tavelinx\\21", 12, QDate(2026, 3, 9)));
        QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt")), QByteArray("09/03/2026\r\n 12 \r\n"));
        QVERIFY(FichierReprise::ecrire("C:\\TAVELINX\\21", -1, QDate(2026, 3, 10)));
        QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt")), QByteArray("10/03/2026\r\n-1 \r\n"));
        const auto l = FichierReprise::lire("c:\\tavelinx\\21");
        QVERIFY(l);
        QCOMPARE(l->date, QDate(2026, 3, 10));
        QCOMPARE(l->index, -1);
    }

    // A file with two lines can be read even when its lines make no sense. An unreadable date
    // gives a null QDate, and a line with no number gives index 0. A 2.5 index is rounded half to
    // even, giving 2. Fewer than two lines, a missing file, or an index too large to round, such
    // as 99999, makes the read fail.
    void repriseLue_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // "-": no file
        QTest::addColumn<bool>("lisible");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("index");
        QTest::newRow("normal") << QByteArray("09/03/2026\r\n 7 \r\n") << true << QDate(2026, 3, 9) << 7;
        QTest::newRow("année sur deux chiffres") << QByteArray("9/3/26\r\n7\r\n") << true << QDate(2026, 3, 9) << 7;
        QTest::newRow("fins de ligne Unix") << QByteArray("09/03/2026\n3\n") << true << QDate(2026, 3, 9) << 3;
        QTest::newRow("index décimal arrondi") << QByteArray("09/03/2026\r\n2.5\r\n") << true << QDate(2026, 3, 9) << 2;
        QTest::newRow("index sans nombre") << QByteArray("09/03/2026\r\nxyz\r\n") << true << QDate(2026, 3, 9) << 0;
        QTest::newRow("date illisible") << QByteArray("hier\r\n 4 \r\n") << true << QDate() << 4;
        QTest::newRow("octets quelconques") << QByteArray("\x81\xFF\x00\x9D\r\n\xC9\r\n", 8) << true << QDate() << 0;
        QTest::newRow("une seule ligne") << QByteArray("09/03/2026\r\n") << false << QDate() << 0;
        QTest::newRow("fichier vide") << QByteArray() << false << QDate() << 0;
        QTest::newRow("index démesuré") << QByteArray("09/03/2026\r\n 99999 \r\n") << false << QDate() << 0;
        QTest::newRow("pas de fichier") << QByteArray("-") << false << QDate() << 0;
    }
    void repriseLue()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, lisible);
        QFETCH(QDate, date);
        QFETCH(int, index);
        // The "-" marker means no file is written. Because init has just reset the environment,
        // Last.txt then does not exist.
        if (contenu != "-")
            ecrireOctets(natifC("Tavelinx/21/Last.txt"), contenu);
        const auto l = FichierReprise::lire("C:\\Tavelinx\\21");
        QCOMPARE(bool(l), lisible);
        if (l) {
            QCOMPARE(l->date, date);
            QCOMPARE(l->index, index);
        }
    }

    // With an empty folder, the writer must not fall back to the root of the drive, so neither
    // Last.txt nor a read result may appear there.
    void repriseNonEcrite()
    {
        // No folder: nothing at the root of the drive.
        QVERIFY(!FichierReprise::ecrire("", 3, QDate(2026, 3, 9)));
        QVERIFY(!QFile::exists(natifC("Last.txt")));
        QVERIFY(!FichierReprise::lire(""));
        // A drive that is not mapped.
        QVERIFY(!FichierReprise::ecrire("Q:\\Tavelinx\\21", 3, QDate(2026, 3, 9)));
        // A failed write keeps the previous file whole.
        QVERIFY(FichierReprise::ecrire("C:\\Tavelinx\\21", 5, QDate(2026, 3, 9)));
        {
            // LimiteTailleFichier caps the file size only while it is in scope, so the write of 6
            // fails. The braces end the cap before the check, which then reads the bytes of the
            // earlier write of 5.
            LimiteTailleFichier limite(4);
            QVERIFY(!FichierReprise::ecrire("C:\\Tavelinx\\21", 6, QDate(2026, 3, 10)));
        }
        QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt")), QByteArray("09/03/2026\r\n 5 \r\n"));
    }

    void telecommandeOctetsExacts()
    {
        FichierTelecommande::Position p{"21", "V0106", 42, "ÉCRAN", 5};
        QVERIFY(FichierTelecommande::ecrire("C:\\Tavelinx\\Instructeur.txt", p));
        QCOMPARE(lireOctets(natifC("Tavelinx/Instructeur.txt")),
                 QByteArray("21\r\nV0106\r\n 42 \r\n\xC9" "CRAN\r\n 5 \r\n"));

        const FichierTelecommande::Lecture l = FichierTelecommande::lire("C:\\Tavelinx\\Instructeur.txt");
        QCOMPARE(l.etat, FichierTelecommande::Etat::Lu);
        QCOMPARE(l.ata(), "21");
        QCOMPARE(l.entree(), "V0106");
        // vues() returns the line exactly as written, blanks included, while vuesEnNombre() parses
        // it into 42.
        QCOMPARE(l.vues(), " 42 ");
        QCOMPARE(l.suivante(), "ÉCRAN");
        QCOMPARE(l.vuesEnNombre().value_or(-1), 42);
        QCOMPARE(l.etapeEnNombre(), 5);

        // The last entry: line 4 empty.
        QVERIFY(FichierTelecommande::ecrire("C:\\Tavelinx\\Instructeur.txt", {"21", "V0142", 42, "", 41}));
        QCOMPARE(lireOctets(natifC("Tavelinx/Instructeur.txt")), QByteArray("21\r\nV0142\r\n 42 \r\n\r\n 41 \r\n"));
        QCOMPARE(FichierTelecommande::lire("C:\\Tavelinx\\Instructeur.txt").suivante(), QString());
    }

    // The remote-control file named by a link, as whoever can write the
    // folder may leave it: the player, however privileged, writes its
    // position and its link test into a new file under that name, never
    // into what the link names.
    void telecommandeParUnLien_data()
    {
        QTest::addColumn<bool>("testDuLien");
        QTest::newRow("position") << false;
        QTest::newRow("test du lien") << true;
    }
    // Both rows leave a link in place of Instructeur.txt that points at another file. Afterwards
    // the target's bytes must be unchanged, and the name must now be a regular file holding what
    // was written: "Hello\r\n" for the link test, or the five position lines otherwise.
    void telecommandeParUnLien()
    {
        QFETCH(bool, testDuLien);
        QDir().mkpath(natifC("autre"));
        const QString cible = natifC("autre/secret.txt");
        const QByteArray secret("ligne de quelqu'un d'autre\n");
        ecrireOctets(cible, secret);
        const QString nom = natifC("Tavelinx/Instructeur.txt");
        QVERIFY(QFile::link(cible, nom));
        if (testDuLien)
            QVERIFY(FichierTelecommande::testerLien("C:\\Tavelinx\\Instructeur.txt"));
        else
            QVERIFY(FichierTelecommande::ecrire("C:\\Tavelinx\\Instructeur.txt", {"21", "V0106", 42, "V0107", 5}));
        QCOMPARE(lireOctets(cible), secret);
        QVERIFY(!QFileInfo(nom).isSymLink());
        QVERIFY(QFileInfo(nom).isFile());
        QCOMPARE(lireOctets(nom),
                 testDuLien ? QByteArray("Hello\r\n") : QByteArray("21\r\nV0106\r\n 42 \r\nV0107\r\n 5 \r\n"));
    }

    // Etat separates three cases: no file, a file with too few lines (such as the one line of the
    // link test, or an empty file), and a full read. A full read can still have a view count that
    // does not parse, in which case vuesEnNombre is empty.
    void telecommandeLue_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // "-": no file
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("vues"); // -1: not a number
        QTest::newRow("absent") << QByteArray("-") << int(FichierTelecommande::Etat::Absent) << -1;
        QTest::newRow("test du lien") << QByteArray("Hello\r\n") << int(FichierTelecommande::Etat::Incomplet) << -1;
        QTest::newRow("vide") << QByteArray() << int(FichierTelecommande::Etat::Incomplet) << -1;
        QTest::newRow("nombre de vues illisible")
            << QByteArray("21\r\nV1\r\nbeaucoup\r\nV2\r\n 0 \r\n") << int(FichierTelecommande::Etat::Lu) << -1;
        QTest::newRow("sans blancs") << QByteArray("21\r\nV1\r\n25\r\nV2\r\n7\r\n") << int(FichierTelecommande::Etat::Lu) << 25;
    }
    void telecommandeLue()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, etat);
        QFETCH(int, vues);
        // The "-" marker leaves the file absent, since init has just reset the environment.
        if (contenu != "-")
            ecrireOctets(natifC("Tavelinx/Instructeur.txt"), contenu);
        const FichierTelecommande::Lecture l = FichierTelecommande::lire("C:\\Tavelinx\\Instructeur.txt");
        QCOMPARE(int(l.etat), etat);
        QCOMPARE(l.vuesEnNombre().value_or(-1), vues);
    }

    // testerLien writes "Hello\r\n". It fails for an empty path, for an unmapped drive, and for a
    // folder that is missing; in that last case the folder must also not be created. It also fails
    // when a file stands where the folder should be, and so does ecrire.
    void testDuLien()
    {
        QVERIFY(FichierTelecommande::testerLien("C:\\Tavelinx\\Instructeur.txt"));
        QCOMPARE(lireOctets(natifC("Tavelinx/Instructeur.txt")), QByteArray("Hello\r\n"));

        QVERIFY(!FichierTelecommande::testerLien(""));
        QVERIFY(!FichierTelecommande::testerLien("C:\\Absent\\Instructeur.txt"));
        QVERIFY(!QFileInfo::exists(natifC("Absent")));
        QVERIFY(!FichierTelecommande::testerLien("Q:\\Instructeur.txt"));
        // A folder that is a file: nothing can be written under it.
        ecrireOctets(natifC("Tavelinx/fichier"), "x");
        QVERIFY(!FichierTelecommande::testerLien("C:\\Tavelinx\\fichier\\Instructeur.txt"));
        QVERIFY(!FichierTelecommande::ecrire("C:\\Tavelinx\\fichier\\Instructeur.txt", {"21", "V1", 1, "", 0}));
    }

    // A relative name is resolved against the program folder, not the current working folder.
    void cheminRelatifDansLeDossierDesProgrammes()
    {
        QDir().mkpath(DossierProgramme::natif());
        QVERIFY(FichierTelecommande::ecrire("Instructeur.txt", {"21", "V1", 1, "", 0}));
        QVERIFY(QFile::exists(DossierProgramme::natif() + "/Instructeur.txt"));
    }

    // effacer reports a count that the test expects to be 2 after removing an existing file, 1
    // when nothing is there and 0 for an empty path. For a non-empty folder standing under the
    // name, it expects 1001, and the folder stays.
    void effacement()
    {
        const QString chemin = "C:\\Tavelinx\\Instructeur.txt";
        QVERIFY(FichierTelecommande::testerLien(chemin));
        QCOMPARE(FichierTelecommande::effacer(chemin), 2);
        QVERIFY(!QFile::exists(natifC("Tavelinx/Instructeur.txt")));
        QCOMPARE(FichierTelecommande::effacer(chemin), 1);
        QCOMPARE(FichierTelecommande::effacer(""), 0);
        // Something that cannot be deleted: every attempt is made, then it stays.
        ecrireOctets(natifC("Tavelinx/Bloque.txt/dedans"), "x");
        QCOMPARE(FichierTelecommande::effacer("C:\\Tavelinx\\Bloque.txt"), 1001);
        QVERIFY(QFileInfo(natifC("Tavelinx/Bloque.txt")).isDir());
    }

    // Before anything is stored, the date reads "1/1/99" and the path is empty. retenir stores the
    // date as dd/MM/yyyy under DernDate and the path under DernChem, in Tavelinx/DernOuv. Key
    // lookup ignores case, since writing Derndate changes what date() returns. retenirChemin
    // replaces only the path and leaves the date as it was.
    void dernierCours()
    {
        QCOMPARE(DernierCours::date(), "1/1/99");
        QCOMPARE(DernierCours::chemin(), QString());
        QVERIFY(DernierCours::retenir("C:\\Tavelinx\\21 Moteur.SQD", QDate(2026, 3, 10)));
        ReglagesRegistre& r = ReglagesRegistre::courant();
        QCOMPARE(r.LitReglage("Tavelinx", "DernOuv", "DernDate"), "10/03/2026");
        QCOMPARE(r.LitReglage("Tavelinx", "DernOuv", "DernChem"), "C:\\Tavelinx\\21 Moteur.SQD");
        // The designer spells the key "Derndate": the same key.
        QVERIFY(r.EcritReglage("Tavelinx", "DernOuv", "Derndate", "11/03/2026"));
        QCOMPARE(DernierCours::date(), "11/03/2026");
        QVERIFY(DernierCours::retenirChemin("C:\\Tavelinx\\22 Train.SQD"));
        QCOMPARE(DernierCours::chemin(), "C:\\Tavelinx\\22 Train.SQD");
        QCOMPARE(DernierCours::date(), "11/03/2026");
    }
};

TAVELINX_TEST_MAIN(TstRepriseTelecommande)
#include "tst_reprise_telecommande.moc"
