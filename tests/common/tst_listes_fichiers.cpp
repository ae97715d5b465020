// The drive, folder and file lists shared by the windows that choose files,
// alone and wired together in a pane.
#include "CarteLecteurs.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "VoletFichiers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
// Creates an empty file under drive C's root, making its parent folders first. The file is closed
// when f goes out of scope.
void toucher(const QString& relatif)
{
    const QString natif = EnvironnementTest::racineC() + u'/' + relatif;
    QDir().mkpath(QFileInfo(natif).absolutePath());
    QFile f(natif);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
}

class TstListesFichiers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test on a fresh environment. The ".sqd" spelling tests case, ".cache.SQD"
    // is hidden, and "Dossier.SQD" is a folder that a file pattern would match.
    void init()
    {
        EnvironnementTest::nouveau();
        toucher("Tavelinx/21 Moteur.SQD");
        toucher("Tavelinx/22 autre.sqd");
        toucher("Tavelinx/notes.txt");
        toucher("Tavelinx/.cache.SQD");
        toucher("Tavelinx/21/V0101");
        toucher("Tavelinx/Dossier.SQD/x");
    }

    // Matching ignores case, "*.*" means every file, and ";" joins several patterns into their
    // union. The hidden ".cache.SQD" and the folder "Dossier.SQD" appear in no row, even under
    // "*".
    void fichiersParMotif_data()
    {
        QTest::addColumn<QString>("motif");
        QTest::addColumn<QStringList>("noms");
        QTest::newRow("*.SQD sans égard à la casse") << "*.SQD" << QStringList{"21 Moteur.SQD", "22 autre.sqd"};
        QTest::newRow("tout") << "*" << QStringList{"21 Moteur.SQD", "22 autre.sqd", "notes.txt"};
        QTest::newRow("*.* comme tout") << "*.*" << QStringList{"21 Moteur.SQD", "22 autre.sqd", "notes.txt"};
        QTest::newRow("plusieurs motifs") << "*.txt;21*" << QStringList{"21 Moteur.SQD", "notes.txt"};
        QTest::newRow("aucun") << "AZA.AZA" << QStringList{};
    }
    // setChemin accepts a DOS path in any case, and chemin() gives back the spelling on disk:
    // "c:\TAVELINX" becomes "C:\Tavelinx".
    void fichiersParMotif()
    {
        QFETCH(QString, motif);
        QFETCH(QStringList, noms);
        ListeFichiers liste;
        liste.setMotif(motif);
        QVERIFY(liste.setChemin("c:\\TAVELINX"));
        QCOMPARE(liste.chemin(), "C:\\Tavelinx");
        QCOMPARE(textes(&liste), noms);
    }

    // Every kind of entry a folder may hold: only the files and the links
    // to files are shown, in name order without regard to case; names that
    // differ only by case, thousands of them, come in the order the
    // system's own listing through Qt gives them.
    void toutLeDossier()
    {
        const QString dossier = EnvironnementTest::racineC() + QStringLiteral("/Tout");
        QDir().mkpath(dossier + QStringLiteral("/sous-dossier"));
        for (const QString& nom : {QStringLiteral("b.txt"), QStringLiteral("A.txt"), QStringLiteral("élève"),
                                   QStringLiteral("Zèbre"), QStringLiteral(".cache")})
            ecrireOctets(dossier + u'/' + nom, "x");
        // Link targets are relative, so they resolve inside the folder, and "absent" makes a
        // broken link.
        const auto lien = [&](const char* cible, const char* nom) {
            QVERIFY(::symlink(cible, QFile::encodeName(dossier + u'/' + QLatin1StringView(nom)).constData()) == 0);
        };
        lien("b.txt", "lien-fichier");
        lien("sous-dossier", "lien-dossier");
        lien("absent", "lien-casse");
        // A named pipe is not a file to show; the expected list leaves it out.
        QVERIFY(::mkfifo(QFile::encodeName(dossier + QStringLiteral("/tube")).constData(), 0600) == 0);
        // A name that is no UTF-8 cannot be shown as it is: it is left out.
        const int f = ::open(QFile::encodeName(dossier + QStringLiteral("/pas-utf8-")) + "\xff", O_WRONLY | O_CREAT,
                             0600);
        // The 0xff byte is appended to the already encoded name, since a QString could not carry
        // it.
        QVERIFY(f >= 0);
        ::close(f);
        // Case is ignored, yet "élève" comes after "Zèbre": accented letters sort after the plain
        // ones here.
        QCOMPARE(ListeFichiers::noms(dossier, QStringLiteral("*")),
                 (QStringList{"A.txt", "b.txt", "lien-fichier", "Zèbre", "élève"}));

        // Because 700 is a multiple of 5, each number gets one fixed suffix. Take 5: i=5 writes
        // "V5a", i=705 (705 % 3 == 0) writes "V5A", and i=1405 rewrites "V5a". Names therefore
        // differ only by case and some writes overwrite others, which is why the expected count
        // comes from the folder rather than from 3000.
        const QString grand = EnvironnementTest::racineC() + QStringLiteral("/Grand");
        QDir().mkpath(grand);
        for (int i = 0; i < 3000; ++i) {
            const QString nom = QStringLiteral("V%1%2").arg(i % 700).arg(QStringList{"a", "A", "é", "É", "ß"}[i % 5]);
            ecrireOctets(grand + u'/' + (i % 3 ? nom : nom.toUpper()), "x");
        }
        // Ties between names equal but for case must fall in the order of QDir's own case-blind
        // name listing.
        const QStringList noms = ListeFichiers::noms(grand, QStringLiteral("*"));
        QCOMPARE(noms.size(), QDir(grand).entryList(QDir::Files).size());
        QCOMPARE(noms, QDir(grand).entryList({QStringLiteral("*")}, QDir::Files | QDir::NoDotAndDotDot,
                                             QDir::Name | QDir::IgnoreCase));
    }

    // A list of views never shows the player's resume file, however its
    // name is spelt, read on the spot or on a worker.
    void vuesSansReprise_data()
    {
        // Four spellings, each read on the spot and on a worker, make eight rows.
        QTest::addColumn<QString>("reprise");
        QTest::addColumn<bool>("fond");
        for (const bool fond : {false, true}) {
            const char* lecture = fond ? "lu en fond" : "lu sur place";
            for (const char* nom : {"Last.txt", "LAST.TXT", "last.txt", "lAST.tXT"})
                QTest::addRow("%s, %s", nom, lecture) << QString::fromLatin1(nom) << fond;
        }
    }
    // Only "Last.txt" in any case is hidden: "last" and "Last.txt.bak" stay. QTRY_VERIFY waits for
    // a worker to finish before the list is compared, and choisir must refuse the hidden name.
    void vuesSansReprise()
    {
        QFETCH(QString, reprise);
        QFETCH(bool, fond);
        for (const QString& nom : {QStringLiteral("V0101"), QStringLiteral("V0102"), QStringLiteral("last"),
                                   QStringLiteral("Last.txt.bak"), reprise})
            toucher("Tavelinx/Vues/" + nom);
        ListeFichiers liste;
        liste.setRemplissageFond(fond);
        liste.listerVues();
        QVERIFY(liste.setChemin("C:\\Tavelinx\\Vues"));
        QTRY_VERIFY(!liste.enChargement());
        QCOMPARE(textes(&liste), (QStringList{"last", "Last.txt.bak", "V0101", "V0102"}));
        QVERIFY(!liste.choisir(reprise));
    }

    // choisir matches regardless of case and reports the spelling on disk. A refresh keeps the
    // choice while adding the new file. A folder that does not exist, or a drive with no mapping,
    // is refused and leaves the old path.
    void fichierChoisiEtDossierAbsent()
    {
        ListeFichiers liste;
        liste.setMotif("*.SQD");
        QVERIFY(liste.setChemin("C:\\Tavelinx"));
        QVERIFY(liste.fichier().isEmpty());
        QVERIFY(liste.choisir("21 MOTEUR.SQD"));
        QCOMPARE(liste.cheminFichier(), "C:\\Tavelinx\\21 Moteur.SQD");
        toucher("Tavelinx/23 neuf.SQD");
        liste.rafraichir();
        QCOMPARE(liste.count(), 3);
        QCOMPARE(liste.fichier(), "21 Moteur.SQD");
        QVERIFY(!liste.setChemin("C:\\Absent"));
        QVERIFY(!liste.setChemin("Q:\\"));
        QCOMPARE(liste.chemin(), "C:\\Tavelinx");
    }

    // The rows are the root, the open folder indented by two spaces, then its subfolders by four.
    // The current row is the open folder. setChemin emits no cheminChange and Enter does. A file
    // or a relative path is refused.
    void dossiers()
    {
        ListeDossiers liste;
        QSignalSpy change(&liste, &ListeDossiers::cheminChange);
        QVERIFY(liste.setChemin("C:\\TAVELINX"));
        QCOMPARE(liste.chemin(), "C:\\Tavelinx");
        QCOMPARE(textes(&liste), (QStringList{"c:\\", "  Tavelinx", "    21", "    Dossier.SQD"}));
        QCOMPARE(liste.currentRow(), 1);
        QCOMPARE(change.count(), 0);
        // Enter on a subfolder opens it; on the root goes back up.
        liste.setCurrentRow(2);
        QTest::keyClick(&liste, Qt::Key_Return);
        QCOMPARE(liste.chemin(), "C:\\Tavelinx\\21");
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.last().first().toString(), "C:\\Tavelinx\\21");
        liste.setCurrentRow(0);
        QTest::keyClick(&liste, Qt::Key_Return);
        QCOMPARE(liste.chemin(), "C:\\");
        QVERIFY(!liste.setChemin("C:\\Tavelinx\\21 Moteur.SQD"));
        QVERIFY(!liste.setChemin("Tavelinx"));
        QCOMPARE(liste.chemin(), "C:\\");
    }

    // Drives c: and d: exist by default. setLecteur takes either case and reports upper case. An
    // unknown drive is refused and the selection kept. A drive mapped later appears only after
    // rafraichir, and the selection survives it.
    void lecteurs()
    {
        ListeLecteurs liste;
        QCOMPARE(liste.count(), 2);
        QCOMPARE(liste.itemText(0), "c:");
        QCOMPARE(liste.itemText(1), "d:");
        QVERIFY(liste.setLecteur('d'));
        QCOMPARE(liste.lecteur(), QChar('D'));
        QVERIFY(!liste.setLecteur('Q'));
        QCOMPARE(liste.lecteur(), QChar('D'));
        CarteLecteurs::courante().definir('E', EnvironnementTest::racine());
        liste.rafraichir();
        QCOMPARE(liste.count(), 3);
        QCOMPARE(liste.lecteur(), QChar('D'));
    }

    // The pane: the files and the drive follow the folder opened, a drive
    // chosen opens its root, a drive that cannot be opened is told and
    // undone, and while the pane is locked every change is undone.
    void volet_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<bool>("bloque");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("indisponibles");
        const QStringList tavelinx{"21 Moteur.SQD", "22 autre.sqd", "notes.txt"};
        QTest::newRow("sous-dossier") << "dossier" << false << "C:\\Tavelinx\\21" << QStringList{"V0101"} << 1 << 0;
        QTest::newRow("sous-dossier bloqué") << "dossier" << true << "C:\\Tavelinx" << tavelinx << 0 << 0;
        QTest::newRow("lecteur") << "D" << false << "D:\\" << QStringList{"racine.txt"} << 1 << 0;
        QTest::newRow("lecteur bloqué") << "D" << true << "C:\\Tavelinx" << tavelinx << 0 << 0;
        QTest::newRow("lecteur absent") << "E" << false << "C:\\Tavelinx" << tavelinx << 0 << 1;
    }
    void volet()
    {
        QFETCH(QString, geste);
        QFETCH(bool, bloque);
        QFETCH(QString, dossier);
        QFETCH(QStringList, fichiers);
        QFETCH(int, changes);
        QFETCH(int, indisponibles);
        // Drive D gets one file to list. E is mapped to a folder that is removed after C is
        // opened, so E is listed but cannot be opened.
        QFile racine(EnvironnementTest::racineD() + "/racine.txt");
        QVERIFY(racine.open(QIODevice::WriteOnly));
        const QString absent = EnvironnementTest::racine() + "/lecteur-E";
        QVERIFY(QDir().mkpath(absent));
        CarteLecteurs::courante().definir('E', absent);
        QObject fenetre;
        // The first argument becomes the suffix of the three lists' object names.
        VoletFichiers v(QStringLiteral("1"), QStringLiteral("*"), &fenetre);
        QCOMPARE(v.lecteurs()->objectName(), "Drive1");
        QCOMPARE(v.dossiers()->objectName(), "Dir1");
        QCOMPARE(v.fichiers()->objectName(), "File1");
        // A failed first open leaves the pane with no folder at all.
        QVERIFY(!v.ouvrir("C:\\Absent"));
        QVERIFY(v.dossier().isEmpty());
        QVERIFY(v.ouvrir("c:\\tavelinx"));
        QCOMPARE(v.fichiers()->chemin(), "C:\\Tavelinx");
        QCOMPARE(v.lecteurs()->lecteur(), QChar('C'));
        QDir(absent).removeRecursively();
        // The callable is asked at each change. When it answers true, the change is undone and no
        // signal is sent.
        v.setBloque([bloque] { return bloque; });
        QSignalSpy change(&v, &VoletFichiers::dossierChange);
        QSignalSpy indisponible(&v, &VoletFichiers::lecteurIndisponible);
        if (geste == "dossier") {
            v.dossiers()->setCurrentRow(2);
            QTest::keyClick(v.dossiers(), Qt::Key_Return);
        } else {
            ListeLecteurs* l = v.lecteurs();
            l->rafraichir();
            const int i = l->findData(geste.at(0));
            QVERIFY(i >= 0);
            l->setCurrentIndex(i);
            // setCurrentIndex alone does not emit activated, so the test emits it as a user's
            // choice would.
            Q_EMIT l->activated(i);
        }
        // The folder list, the file list and the drive must all agree; the drive is the folder's
        // first letter.
        QCOMPARE(v.dossier(), dossier);
        QCOMPARE(v.dossiers()->chemin(), dossier);
        QCOMPARE(v.fichiers()->chemin(), dossier);
        QCOMPARE(textes(v.fichiers()), fichiers);
        QCOMPARE(v.lecteurs()->lecteur(), dossier.at(0));
        QCOMPARE(change.count(), changes);
        QCOMPARE(indisponible.count(), indisponibles);
        if (changes)
            QCOMPARE(change.first().first().toString(), dossier);
    }
};

TAVELINX_TEST_MAIN(TstListesFichiers)
#include "tst_listes_fichiers.moc"
