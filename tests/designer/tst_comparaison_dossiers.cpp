// The update tool's folder comparison on its own: which names of the source
// list it gives to copy, and how many of them are missing, for case-only
// differences, missing files and folders, dates around the margin, the
// resume file and names that are not plain files.
#include "CarteLecteurs.h"
#include "ComparaisonDossiers.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace FichiersTest;

namespace {
const QDateTime t0 = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400 * 10);

// Files given as "name" or "name=seconds after t0"; a name ending in "/" is a folder.
void creer(const QString& dossier, const QStringList& fichiers)
{
    QDir().mkpath(dossier);
    for (const QString& f : fichiers) {
        const QString nom = f.section(u'=', 0, 0);
        const qint64 ecart = f.contains(u'=') ? f.section(u'=', 1).toLongLong() : 0;
        if (nom.endsWith(u'/')) {
            QDir().mkpath(dossier + u'/' + nom);
            continue;
        }
        ecrireOctets(dossier + u'/' + nom, nom.toUtf8());
        dater(dossier + u'/' + nom, t0.addSecs(ecart));
    }
}
}

class TstComparaisonDossiers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void comparer_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QStringList>("destination"); // "-" alone: no destination folder
        QTest::addColumn<QStringList>("liste");       // the source list as the window shows it
        QTest::addColumn<QStringList>("aCopier");
        QTest::addColumn<int>("absents");
        QTest::newRow("dates autour de la marge") << QStringList{"A=0", "B=172", "C=173", "D=-3600", "E=100000"}
                                                  << QStringList{"A=0", "B=0", "C=0", "D=0", "E=0"}
                                                  << QStringList{"A", "B", "C", "D", "E"} << QStringList{"C", "E"} << 0;
        QTest::newRow("casse seule différente")
            << QStringList{"V0101=3600", "V0102=0", "Notes.TXT=173", "élève=3600"}
            << QStringList{"v0101=0", "V0102=0", "notes.txt=0", "ÉLÈVE=0"}
            << QStringList{"V0101", "V0102", "Notes.TXT", "élève"} << QStringList{"V0101", "Notes.TXT", "élève"} << 0;
        QTest::newRow("absents, dans l'ordre de la liste")
            << QStringList{"Z=0", "A=0", "M=3600", "B=0"} << QStringList{"M=0"} << QStringList{"Z", "A", "M", "B"}
            << QStringList{"Z", "A", "M", "B"} << 3;
        QTest::newRow("dossier de destination absent")
            << QStringList{"V1", "V2"} << QStringList{"-"} << QStringList{"V1", "V2"} << QStringList{"V1", "V2"} << 2;
        QTest::newRow("fichier de reprise")
            << QStringList{"Last.txt=3600", "LAST.TXT=3600", "last.TXT=3600"} << QStringList{"Last.txt=0", "last.txt=0"}
            << QStringList{"Last.txt", "LAST.TXT", "last.TXT"} << QStringList{"LAST.TXT", "last.TXT"} << 0;
        QTest::newRow("fichier disparu de la source")
            << QStringList{"V1=3600"} << QStringList{} << QStringList{"V1", "V2"} << QStringList{"V1"} << 1;
        // Two spellings at the destination: the first in name order answers.
        QTest::newRow("deux casses à la destination")
            << QStringList{"Ab=3600"} << QStringList{"AB=3600", "ab=0"} << QStringList{"Ab"} << QStringList{} << 0;
        QTest::newRow("deux casses à la source")
            << QStringList{"X=3600", "x=0"} << QStringList{"X=0"} << QStringList{"X", "x"} << QStringList{"X"} << 0;
        QTest::newRow("dossier du même nom à la destination")
            << QStringList{"V1=3600"} << QStringList{"v1/"} << QStringList{"V1"} << QStringList{} << 0;
        QTest::newRow("noms cachés et à espaces")
            << QStringList{".cache=3600", "21 Moteur.SQD=3600"} << QStringList{".CACHE=3600"}
            << QStringList{".cache", "21 Moteur.SQD"} << QStringList{"21 Moteur.SQD"} << 1;
    }
    void comparer()
    {
        QFETCH(QStringList, source);
        QFETCH(QStringList, destination);
        QFETCH(QStringList, liste);
        QFETCH(QStringList, aCopier);
        QFETCH(int, absents);
        creer(natifC("Tavelinx/21"), source);
        if (destination != QStringList{"-"})
            creer(natifD("Tavelinx/21"), destination);
        const ComparaisonDossiers::Resultat r = ComparaisonDossiers::comparer("C:\\Tavelinx\\21", "D:\\TAVELINX\\21",
                                                                              liste, CarteLecteurs::courante());
        QCOMPARE(r.noms, aCopier);
        QCOMPARE(r.absents, absents);
    }

    // A large folder where most names differ only by case or are missing:
    // every name is still found as the lookup of one name finds it.
    void grandDossier()
    {
        QStringList source, destination, liste, aCopier;
        int manquants = 0;
        for (int i = 0; i < 3000; ++i) {
            const QString nom = QStringLiteral("Vue%1").arg(i, 4, 10, QLatin1Char('0'));
            const bool plusRecente = i % 3 == 0;
            source << nom + (plusRecente ? "=3600" : "=0");
            liste << nom;
            if (i % 5 == 0) {
                ++manquants;
                aCopier << nom;
                continue;
            }
            destination << (i % 2 ? nom.toUpper() : nom) + "=0";
            if (plusRecente)
                aCopier << nom;
        }
        creer(natifC("Tavelinx/21"), source);
        creer(natifD("Tavelinx/21"), destination);
        const ComparaisonDossiers::Resultat r = ComparaisonDossiers::comparer("C:\\Tavelinx\\21", "D:\\Tavelinx\\21",
                                                                              liste, CarteLecteurs::courante());
        QCOMPARE(r.noms, aCopier);
        QCOMPARE(r.absents, manquants);
    }
};

TAVELINX_TEST_MAIN(TstComparaisonDossiers)
#include "tst_comparaison_dossiers.moc"
