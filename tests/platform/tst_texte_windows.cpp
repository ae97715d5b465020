// The Windows-1252 codec and the CR LF text files of the system.
#include "Cp1252.h"
#include "EnvironnementTest.h"
#include "FichierTexte.h"
#include "LimiteTailleFichier.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class TstTexteWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codec_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("ascii") << QStringLiteral("V0102") << QByteArray("V0102");
        QTest::newRow("é en E9") << QStringLiteral("é") << QByteArray("\xE9");
        QTest::newRow("capitales accentuées") << QStringLiteral("ÉÈÇÀ") << QByteArray("\xC9\xC8\xC7\xC0");
        QTest::newRow("euro et oe") << QStringLiteral("€œŒ") << QByteArray("\x80\x9C\x8C");
        QTest::newRow("guillemets et tirets") << QStringLiteral("‘’“”–—…") << QByteArray("\x91\x92\x93\x94\x96\x97\x85");
        QTest::newRow("octets non définis gardés") << QString(QChar(0x81)) + QChar(0x9D) << QByteArray("\x81\x9D");
    }
    void codec()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QCOMPARE(Cp1252::encoder(texte), octets);
        QCOMPARE(Cp1252::decoder(octets), texte);
    }

    void toutOctetRevientIntact()
    {
        QByteArray tous;
        for (int i = 0; i < 256; ++i)
            tous.append(char(i));
        QCOMPARE(Cp1252::encoder(Cp1252::decoder(tous)), tous);
    }

    void horsDuJeuDeCaracteres_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("idéogramme") << QStringLiteral("a中b") << QByteArray("a?b");
        QTest::newRow("emoji sur deux unités") << QStringLiteral("x😀y") << QByteArray("x?y");
        QTest::newRow("espace insécable étroite") << QStringLiteral("1\u202F234") << QByteArray("1?234");
    }
    void horsDuJeuDeCaracteres()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QCOMPARE(Cp1252::encoder(texte), octets);
    }

    void lignes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("CR LF partout") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("dernière ligne sans fin") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lignes vides gardées") << QByteArray("a\r\n\r\n\r\nb\r\n") << QStringList{"a", "", "", "b"};
        QTest::newRow("blancs gardés") << QByteArray("  \r\n x \r\n") << QStringList{"  ", " x "};
        QTest::newRow("LF seuls") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR seuls") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("vide") << QByteArray() << QStringList{};
        QTest::newRow("une fin seule") << QByteArray("\r\n") << QStringList{""};
    }
    void lignes()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        QTemporaryDir d;
        QFile f(d.filePath("x.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
        f.close();
        const auto lues = FichierTexte::lireLignes(f.fileName());
        QVERIFY(lues);
        QCOMPARE(*lues, lignes);
    }

    void ecritureEnCp1252AvecCrLf()
    {
        QTemporaryDir d;
        const QString chemin = d.filePath("x.txt");
        QVERIFY(FichierTexte::ecrireLignes(chemin, {QStringLiteral("Déroulé"), QString(), QStringLiteral("fin")}));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("D\xE9roul\xE9\r\n\r\nfin\r\n"));
    }

    void fichierAbsent()
    {
        QString erreur;
        QVERIFY(!FichierTexte::lireLignes(QStringLiteral("/nulle/part/x.txt"), &erreur));
        QVERIFY(!erreur.isEmpty());
    }

    void ecritureRateeLaisseLAncienFichier_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::newRow("plus grand que le tampon") << 2000;
        // Smaller than the write buffer: the short write must still show.
        QTest::newRow("plus petit que le tampon") << 40;
    }
    void ecritureRateeLaisseLAncienFichier()
    {
        QFETCH(int, lignes);
        QTemporaryDir d;
        const QString chemin = d.filePath("cours.SQD");
        QVERIFY(FichierTexte::ecrireLignes(chemin, {QStringLiteral("ANCIEN")}));
        QStringList grandes;
        for (int i = 0; i < lignes; ++i)
            grandes << QStringLiteral("V%1").arg(i, 6, 10, QLatin1Char('0'));
        {
            LimiteTailleFichier limite(256); // the disk is "full" past 256 bytes
            QString erreur;
            QVERIFY(!FichierTexte::ecrireLignes(chemin, grandes, &erreur));
            QVERIFY(!erreur.isEmpty());
        }
        QCOMPARE(*FichierTexte::lireLignes(chemin), QStringList{QStringLiteral("ANCIEN")});
        QCOMPARE(QDir(d.path()).entryList(QDir::Files), QStringList{QStringLiteral("cours.SQD")});
    }

    // The owner's write bit decides, also for a superuser whom access() lets write.
    void fichierEnLectureSeule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("0444") << 0444 << false;
        QTest::newRow("0400") << 0400 << false;
        QTest::newRow("0555") << 0555 << false;
        QTest::newRow("0644") << 0644 << true;
        QTest::newRow("0640") << 0640 << true;
        QTest::newRow("0464") << 0464 << false;
    }
    void fichierEnLectureSeule()
    {
        QFETCH(int, mode);
        QFETCH(bool, ecrit);
        QTemporaryDir d;
        const QString chemin = d.filePath("liste.txt");
        QVERIFY(FichierTexte::ecrireLignes(chemin, {QStringLiteral("ANCIEN")}));
        QFileDevice::Permissions permissions;
        for (int bit = 0; bit < 9; ++bit)
            if (mode & (1 << bit))
                permissions |= QFileDevice::Permission((bit >= 6   ? 0x1000
                                                        : bit >= 3 ? 0x10
                                                                   : 0x1)
                                                       << (bit % 3)); // owner, group, other
        QVERIFY(QFile::setPermissions(chemin, permissions));
        QString erreur;
        QCOMPARE(FichierTexte::ecrireLignes(chemin, {QStringLiteral("NOUVEAU")}, &erreur), ecrit);
        QCOMPARE(*FichierTexte::lireLignes(chemin),
                 QStringList{ecrit ? QStringLiteral("NOUVEAU") : QStringLiteral("ANCIEN")});
        QCOMPARE(erreur.isEmpty(), ecrit);
        QCOMPARE(QFile::permissions(chemin) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 permissions);
        QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A file is replaced by its name in its folder: a link at the name is
    // replaced by an ordinary file and what it named stays as it was; a
    // name that is a pipe or a device is refused with the reason.
    void remplacementParLeNom_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("lien vers un fichier") << "lien fichier" << true;
        QTest::newRow("lien pendant vers un autre dossier") << "lien pendant" << true;
        QTest::newRow("lien vers un tube nommé") << "lien tube" << true;
        QTest::newRow("lien vers un périphérique") << "lien périphérique" << true;
        QTest::newRow("tube nommé au nom du fichier") << "tube" << false;
        QTest::newRow("périphérique au nom du fichier") << "périphérique" << false;
    }
    void remplacementParLeNom()
    {
        QFETCH(QString, nom);
        QFETCH(bool, ecrit);
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkpath("ailleurs"));
        const QString chemin = d.filePath("Instructeur.txt");
        const QString cible = d.filePath("ailleurs/cible");
        const QByteArray avant("A NE PAS TOUCHER\r\n");
        const QByteArray c = QFile::encodeName(cible);
        if (nom == "lien fichier") {
            QFile f(cible);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(avant) == avant.size());
        } else if (nom.endsWith("tube")) {
            QVERIFY(::mkfifo(c.constData(), 0600) == 0);
        } else if (nom.endsWith("périphérique")) {
            // The same device as /dev/null, made where the test may lose it.
            if (::mknod(c.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("only the superuser makes a device node");
        }
        if (nom.startsWith("lien"))
            QVERIFY(QFile::link(cible, chemin));
        else
            QVERIFY(QFile::rename(cible, chemin));
        struct stat cibleAvant {};
        ::lstat(c.constData(), &cibleAvant);

        QString erreur;
        QCOMPARE(FichierTexte::ecrireLignes(chemin, {QStringLiteral("21"), QStringLiteral("0105")}, &erreur), ecrit);
        struct stat present {};
        QVERIFY(::lstat(QFile::encodeName(chemin).constData(), &present) == 0);
        if (ecrit) {
            QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
            QVERIFY(S_ISREG(present.st_mode));
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("21\r\n0105\r\n"));
        } else {
            QCOMPARE(erreur, QStringLiteral("ce n'est pas un fichier ordinaire"));
            QVERIFY(!S_ISREG(present.st_mode));
        }
        // What the link named is as it was, byte for byte and kind for kind.
        struct stat cibleApres {};
        const bool cibleExiste = ::lstat(c.constData(), &cibleApres) == 0;
        QCOMPARE(cibleExiste, nom != "lien pendant" && nom.startsWith("lien"));
        if (cibleExiste) {
            QCOMPARE(cibleApres.st_mode, cibleAvant.st_mode);
            QCOMPARE(cibleApres.st_ino, cibleAvant.st_ino);
            QCOMPARE(cibleApres.st_rdev, cibleAvant.st_rdev);
        }
        if (nom == "lien fichier") {
            QFile f(cible);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), avant);
        }
        // No temporary file left beside the name.
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"ailleurs", "Instructeur.txt"}));
    }

    void ajoutEnFin()
    {
        QTemporaryDir d;
        const QString chemin = d.filePath("notes.txt");
        QVERIFY(FichierTexte::ajouterLigne(chemin, QStringLiteral("un")));
        QVERIFY(FichierTexte::ajouterLigne(chemin, QStringLiteral("deux é")));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("un\r\ndeux \xE9\r\n"));
    }
};

TAVELINX_TEST_MAIN(TstTexteWindows)
#include "tst_texte_windows.moc"
