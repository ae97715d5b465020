// Drive letters, Windows paths, the kind of a drive and the program folder.
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "DossierProgramme.h"
#include "EnvironnementTest.h"
#include "ReglagesRegistre.h"
#include "TypeLecteur.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <array>
#include <latch>
#include <thread>
#include <vector>

namespace {
// Creates an empty file at the given native path, making its missing parent folders first; an
// existing file is truncated by the WriteOnly open.
void creerFichier(const QString& chemin)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
}

class TstCarteLecteurs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test: EnvironnementTest::nouveau() gives a fresh environment, then files
    // are laid out under C: and D: whose exact case, blanks and accents the lookups must find.
    void init()
    {
        EnvironnementTest::nouveau();
        const QString c = EnvironnementTest::racineC();
        creerFichier(c + "/Tavelinx/21/V0102");
        creerFichier(c + "/Tavelinx/21 Moteur.SQD");
        creerFichier(c + "/Tavelinx/Vuzaz/Programmes/TextSQD.mdb");
        creerFichier(c + "/Tavelinx/Élève/Liste.LST");
        creerFichier(EnvironnementTest::racineD() + "/cours/V0001");
    }

    // Each row maps a Windows path to the native path expected below C:'s root; the empty string
    // stands for that root itself.
    void versNatif_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("natifSousC"); // relative to C:'s folder; "!" = no native path
        QTest::newRow("exact") << "C:\\Tavelinx\\21\\V0102" << "Tavelinx/21/V0102";
        QTest::newRow("casse différente") << "C:\\TAVELINX\\21\\v0102" << "Tavelinx/21/V0102";
        QTest::newRow("lecteur en minuscule") << "c:\\tavelinx\\21 moteur.sqd" << "Tavelinx/21 Moteur.SQD";
        QTest::newRow("accents sans casse") << "C:\\TAVELINX\\ÉLÈVE\\liste.lst" << "Tavelinx/Élève/Liste.LST";
        QTest::newRow("barres obliques") << "C:/Tavelinx/21/V0102" << "Tavelinx/21/V0102";
        QTest::newRow("séparateurs doublés") << "C:\\\\Tavelinx\\\\21\\V0102" << "Tavelinx/21/V0102";
        // Parts found on disk are matched without case and the rest kept as written: TAVELINX
        // resolves to Tavelinx, while 22\Nouveau, absent, stays 22/Nouveau.
        QTest::newRow("nouveau nom tel qu'écrit") << "C:\\TAVELINX\\22\\Nouveau" << "Tavelinx/22/Nouveau";
        QTest::newRow("racine du lecteur") << "C:\\" << "";
        QTest::newRow("sans lecteur = C:") << "\\Tavelinx\\21\\V0102" << "Tavelinx/21/V0102";
        // A .. at the drive root stays at the root, so C:\..\..\etc\passwd lands at C:'s root plus
        // etc/passwd, never above it.
        QTest::newRow(".. reste dans le lecteur") << "C:\\..\\..\\etc\\passwd" << "etc/passwd";
        QTest::newRow(".. dans le chemin") << "C:\\Tavelinx\\21\\..\\Vuzaz\\programmes\\textsqd.MDB"
                                            << "Tavelinx/Vuzaz/Programmes/TextSQD.mdb";
        QTest::newRow("lecteur non défini") << "Q:\\x" << "!";
        QTest::newRow("partage réseau") << "\\\\serveur\\partage\\x" << "!";
        QTest::newRow("vide") << "" << "!";
    }
    void versNatif()
    {
        QFETCH(QString, windows);
        QFETCH(QString, natifSousC);
        const QString obtenu = ::versNatif(windows);
        if (natifSousC == "!") {
            QVERIFY2(obtenu.isEmpty(), qPrintable(obtenu));
            return;
        }
        // No slash is appended for the root row, so the expected value is the root itself rather
        // than the root plus '/'.
        const QString attendu = natifSousC.isEmpty() ? EnvironnementTest::racineC()
                                                     : EnvironnementTest::racineC() + u'/' + natifSousC;
        // The expected path is cleaned, so a doubled or trailing separator in it cannot cause a
        // mismatch.
        QCOMPARE(obtenu, QDir::cleanPath(attendu));
    }

    // Many names of one folder at once come out as each one alone would.
    void versNatifsCommeUnParUn_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QStringList>("noms");
        // The names mix case variants of one file, an absent name, a subfolder, hidden names,
        // accented names and a name with a blank.
        const QStringList lot{"AB",   "ab",   "Ab",     "aB",     "v0102", "V0102", "absent",
                              "Sous", "SOUS", ".cache", ".CACHE", "élève", "ÉLÈVE", "21 moteur.sqd"};
        QTest::newRow("dossier exact") << "C:\\Lot" << lot;
        QTest::newRow("dossier en autre casse, séparateur final") << "c:\\LOT\\" << lot;
        QTest::newRow("racine du lecteur") << "C:\\" << QStringList{"LOT", "lot", "tavelinx", "rien"};
        QTest::newRow("dossier absent") << "C:\\Lot\\Absent" << QStringList{"x", "X"};
        // The folder path names a file made by the test, not a folder.
        QTest::newRow("dossier qui est un fichier") << "C:\\Lot\\AB" << QStringList{"x"};
        // Names holding separators, dot names, the empty name and a NUL character must each map as
        // joining them to the folder and mapping the whole would.
        QTest::newRow("noms qui ne sont pas des noms")
            << "C:\\Lot" << QStringList{"..\\Lot\\ab", "sous\\x", "Sous/X", ".", "..", "", QString(QChar(0))};
        QTest::newRow("lecteur non défini") << "Q:\\Lot" << QStringList{"ab"};
        QTest::newRow("partage réseau") << "\\\\serveur\\Lot" << QStringList{"ab"};
        QTest::newRow("sans lecteur") << "\\Lot" << QStringList{"ab", "sous"};
    }
    void versNatifsCommeUnParUn()
    {
        QFETCH(QString, dossier);
        QFETCH(QStringList, noms);
        const QString c = EnvironnementTest::racineC();
        // Lot's files are made here rather than in init, so only this test sees them; AB and aB
        // both exist, so ab matches two entries, and Sous/X makes Sous a folder.
        for (const QString n : {"AB", "aB", "V0102", ".cache", "Élève", "21 Moteur.SQD", "Sous/X"})
            creerFichier(c + "/Lot/" + n);
        QStringList unParUn;
        // Builds the expected list one name at a time, each joined to the folder with
        // CheminWindows::joindre, so the batch result must keep the same order and one entry per
        // name, empty ones included.
        for (const QString& n : noms)
            unParUn << ::versNatif(CheminWindows::joindre(dossier, n));
        QCOMPARE(CarteLecteurs::courante().versNatifs(dossier, noms), unParUn);
    }

    // D: maps to its own root; the letter and the COURS and v0001 parts are matched without case.
    void autreLecteur()
    {
        QCOMPARE(::versNatif("d:\\COURS\\v0001"), EnvironnementTest::racineD() + "/cours/V0001");
    }

    // A path that is already native comes back unchanged instead of being read as a Windows path.
    void cheminNatifGarde()
    {
        const QString natif = EnvironnementTest::racineC() + "/Tavelinx/21/V0102";
        QCOMPARE(::versNatif(natif), natif);
    }

    // A relative Windows path is resolved against the native base given, with its case corrected:
    // 21\v0102 gives base/21/V0102.
    void relatifAuDossierDonne()
    {
        const QString base = EnvironnementTest::racineC() + "/Tavelinx";
        QCOMPARE(CarteLecteurs::courante().versNatif("21\\v0102", base), base + "/21/V0102");
    }

    // The reverse mapping: a native path below C:'s root gives the Windows path with backslashes,
    // and the root itself gives C:\.
    void versWindows_data()
    {
        QTest::addColumn<QString>("natifSousC");
        QTest::addColumn<QString>("windows");
        QTest::newRow("fichier") << "Tavelinx/21/V0102" << "C:\\Tavelinx\\21\\V0102";
        QTest::newRow("racine") << "" << "C:\\";
        QTest::newRow("dossier avec blanc") << "Tavelinx/21 Moteur.SQD" << "C:\\Tavelinx\\21 Moteur.SQD";
    }
    void versWindows()
    {
        QFETCH(QString, natifSousC);
        QFETCH(QString, windows);
        QCOMPARE(::versWindows(EnvironnementTest::racineC() + u'/' + natifSousC), windows);
    }

    void horsDesLecteurs()
    {
        // A path under no drive's root gives an empty string.
        QCOMPARE(::versWindows("/usr/share"), QString());
        // A folder whose name merely begins like the drive's is outside it.
        QCOMPARE(::versWindows(EnvironnementTest::racineC() + "x/fichier"), QString());
    }

    // E: is set to a folder inside C:'s root; a path under both gets the drive with the longer
    // root, E:, while a path only under C: still gets C:.
    void lePlusLongDossierGagne()
    {
        CarteLecteurs carte;
        carte.definir(u'E', EnvironnementTest::racineC() + "/Tavelinx");
        QCOMPARE(carte.versWindows(EnvironnementTest::racineC() + "/Tavelinx/21/V0102"), "E:\\21\\V0102");
        QCOMPARE(carte.versWindows(EnvironnementTest::racineC() + "/Autre"), "C:\\Autre");
    }

    // D: keeps the root the test environment gives it although the settings name another folder,
    // while F:, set only in the settings, takes the setting's folder; letters are looked up
    // without case ('f'), and lettres() gives C, D, F.
    void environnementAvantReglage()
    {
        ReglagesRegistre::courant().EcritReglage("Plateforme", "Lecteurs", "D", "/srv/ailleurs");
        ReglagesRegistre::courant().EcritReglage("Plateforme", "Lecteurs", "F", EnvironnementTest::racine() + "/F");
        CarteLecteurs carte;
        QCOMPARE(carte.racine(u'D'), EnvironnementTest::racineD());
        QCOMPARE(carte.racine(u'f'), EnvironnementTest::racine() + "/F");
        QCOMPARE(carte.lettres(), (QList<QChar>{u'C', u'D', u'F'}));
    }

    void cParDefautSousLesDonnees()
    {
        const QByteArray avant = qgetenv("TAVELINX_DRIVE_C");
        qunsetenv("TAVELINX_DRIVE_C");
        CarteLecteurs carte;
        // The variable is put back right after the map is built, before any QCOMPARE can end the
        // test early, so later tests still see it.
        qputenv("TAVELINX_DRIVE_C", avant);
        // Without TAVELINX_DRIVE_C, C: falls back to tavelinx/C under XDG_DATA_HOME, and building
        // the map makes that folder.
        QCOMPARE(carte.racine(u'C'), QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/tavelinx/C");
        QVERIFY(QFileInfo(carte.racine(u'C')).isDir());
    }

    // The program's map is made once, whichever thread asks first: workers
    // that ask at the same moment, before anyone has, all get the same map
    // (one made twice would leave a worker with a map then destroyed).
    void carteCouranteFaiteUneFois()
    {
        constexpr int fils = 4;
        // The settings store, as in the programs, is there before any worker.
        ReglagesRegistre::courant();
        for (int tour = 0; tour < 20; ++tour) {
            // Each round drops the current map so the four threads race on its first creation.
            CarteLecteurs::reinitialiserCourante();
            // The latch releases the threads only once all four have arrived, so their first calls
            // overlap.
            std::latch depart(fils);
            // Each thread writes only its own slot, and the slots are read only after every join.
            std::array<const CarteLecteurs*, fils> vues{};
            std::vector<std::thread> travailleurs;
            for (int i = 0; i < fils; ++i)
                travailleurs.emplace_back([&depart, &vues, i] {
                    depart.arrive_and_wait();
                    vues[std::size_t(i)] = &CarteLecteurs::courante();
                });
            for (std::thread& t : travailleurs)
                t.join();
            // Every thread must have got the very map the main thread sees afterwards.
            for (const CarteLecteurs* vue : vues)
                QCOMPARE(vue, &CarteLecteurs::courante());
        }
    }

    // The program folder in Windows form, in native form below C:'s root, and with a file name
    // appended after a backslash.
    void dossierProgramme()
    {
        QCOMPARE(DossierProgramme::windows(), "C:\\Tavelinx\\Vuzaz\\Programmes");
        QCOMPARE(DossierProgramme::natif(), EnvironnementTest::racineC() + "/Tavelinx/Vuzaz/Programmes");
        QCOMPARE(DossierProgramme::fichier("Son1.WAV"), "C:\\Tavelinx\\Vuzaz\\Programmes\\Son1.WAV");
    }

    // nom keeps what follows the last separator, backslash or slash; dossier keeps what precedes
    // it, except that a drive root keeps its backslash (C:\) and a bare name gives an empty
    // folder.
    void outilsDeChemin_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("dossier");
        QTest::newRow("fichier") << "C:\\Tavelinx\\21 Moteur.SQD" << "21 Moteur.SQD" << "C:\\Tavelinx";
        QTest::newRow("à la racine") << "C:\\x.SQD" << "x.SQD" << "C:\\";
        QTest::newRow("nom seul") << "x.SQD" << "x.SQD" << "";
        QTest::newRow("barre oblique") << "C:/a/b" << "b" << "C:/a";
    }
    void outilsDeChemin()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, nom);
        QFETCH(QString, dossier);
        QCOMPARE(CheminWindows::nom(chemin), nom);
        QCOMPARE(CheminWindows::dossier(chemin), dossier);
    }

    // selon decides from the file-system name and the removable flag: network systems by name,
    // including CIFS in capitals and fuse.sshfs, iso9660 as CdRom, and an empty name as Inconnu.
    void typeDeLecteur_data()
    {
        QTest::addColumn<QByteArray>("systeme");
        QTest::addColumn<bool>("amovible");
        QTest::addColumn<TypeLecteur::Type>("type");
        QTest::newRow("disque") << QByteArray("ext4") << false << TypeLecteur::Type::Fixe;
        QTest::newRow("mémoire") << QByteArray("tmpfs") << false << TypeLecteur::Type::Fixe;
        QTest::newRow("clé USB") << QByteArray("vfat") << true << TypeLecteur::Type::Amovible;
        QTest::newRow("NFS") << QByteArray("nfs4") << false << TypeLecteur::Type::Reseau;
        QTest::newRow("partage Windows") << QByteArray("CIFS") << false << TypeLecteur::Type::Reseau;
        QTest::newRow("SSHFS") << QByteArray("fuse.sshfs") << false << TypeLecteur::Type::Reseau;
        QTest::newRow("CD") << QByteArray("iso9660") << true << TypeLecteur::Type::CdRom;
        QTest::newRow("inconnu") << QByteArray() << false << TypeLecteur::Type::Inconnu;
    }
    void typeDeLecteur()
    {
        QFETCH(QByteArray, systeme);
        QFETCH(bool, amovible);
        QFETCH(TypeLecteur::Type, type);
        QCOMPARE(TypeLecteur::selon(systeme, amovible), type);
    }

    // A path on a mapped drive gets a kind even when the file is absent; fixer makes even the
    // unmapped Q: report Reseau, and fixer(std::nullopt) lifts that so it does not reach later
    // tests.
    void typeDuLecteurDUnChemin()
    {
        // A mapped drive is on some disk; a letter mapped nowhere is of no known kind.
        QVERIFY(TypeLecteur::de("C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb") != TypeLecteur::Type::Inconnu);
        QVERIFY(TypeLecteur::de(EnvironnementTest::racineD() + "/cours/absent/V0001") != TypeLecteur::Type::Inconnu);
        QCOMPARE(TypeLecteur::de("Q:\\x\\TextABC.mdb"), TypeLecteur::Type::Inconnu);
        TypeLecteur::fixer(TypeLecteur::Type::Reseau);
        QCOMPARE(TypeLecteur::de("Q:\\x\\TextABC.mdb"), TypeLecteur::Type::Reseau);
        TypeLecteur::fixer(std::nullopt);
        QCOMPARE(TypeLecteur::de("Q:\\x\\TextABC.mdb"), TypeLecteur::Type::Inconnu);
    }
};

TAVELINX_TEST_MAIN(TstCarteLecteurs)
#include "tst_carte_lecteurs.moc"
