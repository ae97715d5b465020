// The drive, folder and file lists shared by the windows that choose files.
#include "CarteLecteurs.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace FichiersTest;

namespace {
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
};

TAVELINX_TEST_MAIN(TstListesFichiers)
#include "tst_listes_fichiers.moc"
