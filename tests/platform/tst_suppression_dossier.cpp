// A folder a program made for itself removed with all it holds, through
// its opening and never through a link: links inside go themselves, what
// they name stays whole; a link, a file or another user's folder at the
// folder's own name is refused with its reason and stays as it was; an
// entry that cannot go leaves the others going.
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "SuppressionDossier.h"
#include "UtilisateurOrdinaire.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
// Every entry below a folder (links not followed), relative, sorted.
QStringList tout(const QString& dossier)
{
    QStringList l;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        l << QDir(dossier).relativeFilePath(it.next());
    l.sort();
    return l;
}
}

class TstSuppressionDossier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void supprimer_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("supprime");
        QTest::addColumn<QString>("raison"); // after the folder's path; empty when removed
        QTest::newRow("fichiers et sous-dossiers") << "ordinaire" << true << QString();
        QTest::newRow("liens dedans, vers des dossiers et des fichiers") << "liens dedans" << true << QString();
        QTest::newRow("absent") << "absent" << true << QString();
        QTest::newRow("le dossier est un lien") << "lien" << false << " est un lien ; il n'est pas suivi";
        QTest::newRow("un fichier à sa place") << "fichier" << false << " n'est pas un dossier";
        QTest::newRow("le dossier d'un autre utilisateur")
            << "autrui" << false << " appartient à un autre utilisateur ; il n'est pas utilisé";
    }
    void supprimer()
    {
        QFETCH(QString, cas);
        QFETCH(bool, supprime);
        QFETCH(QString, raison);
        if (cas == "autrui" && !UtilisateurOrdinaire::disponible())
            QSKIP("only the superuser can make a folder of another user");
        const QTemporaryDir lieu(EnvironnementTest::racine() + "/suppression-XXXXXX");
        QVERIFY(lieu.isValid());
        const QString parent = lieu.filePath("prive");
        const QString d = parent + "/Temp";
        // What lies outside, to stay whole.
        const QString dehors = lieu.filePath("dehors");
        ecrireOctets(dehors + "/garde.txt", "à garder");
        ecrireOctets(dehors + "/sous/profond.txt", "profond");
        const QStringList dehorsAvant = tout(dehors);
        QVERIFY(QDir().mkpath(parent));
        if (cas == "ordinaire" || cas == "liens dedans" || cas == "autrui") {
            ecrireOctets(d + "/a.txt", "a");
            ecrireOctets(d + "/.cache", "c");
            ecrireOctets(d + "/b/c/d/e.txt", "e");
            QVERIFY(QDir().mkpath(d + "/vide"));
            QVERIFY(QFile::setPermissions(d + "/a.txt", QFileDevice::ReadOwner));
        }
        if (cas == "liens dedans") {
            QVERIFY(QFile::link(dehors, d + "/vers-dossier"));
            QVERIFY(QFile::link(dehors + "/garde.txt", d + "/vers-fichier"));
            QVERIFY(QFile::link(dehors + "/absent", d + "/bris"));
            QVERIFY(QFile::link(dehors + "/sous", d + "/b/c/lien"));
        } else if (cas == "lien") {
            QVERIFY(QFile::link(dehors, d));
        } else if (cas == "fichier") {
            ecrireOctets(d, "un fichier");
        } else if (cas == "autrui") {
            QCOMPARE(::chown(QFile::encodeName(d).constData(), UtilisateurOrdinaire::uid, UtilisateurOrdinaire::gid),
                     0);
        }
        const QStringList avant = tout(d);

        QString erreur = "pas touché";
        QCOMPARE(SuppressionDossier::supprimer(parent, "Temp", &erreur), supprime);
        QCOMPARE(tout(dehors), dehorsAvant);
        QCOMPARE(lireOctets(dehors + "/garde.txt"), "à garder");
        QCOMPARE(lireOctets(dehors + "/sous/profond.txt"), "profond");
        QVERIFY(QFileInfo::exists(parent));
        if (supprime) {
            QCOMPARE(erreur, QString());
            QCOMPARE(entrees(parent), QStringList());
        } else {
            QCOMPARE(erreur, (cas == "autrui" || cas == "lien" ? "le dossier " : "") + d + raison);
            QCOMPARE(entrees(parent), QStringList({"Temp"}));
            QCOMPARE(tout(d), avant);
        }
        if (cas == "lien")
            QCOMPARE(QFileInfo(d).symLinkTarget(), dehors);
    }

    // An entry that cannot go (a folder nested too deep) stays, and so
    // does the folder, with the reason; every other entry goes, those the
    // listing gives after it included.
    void entreesApresUnEchec()
    {
        const QTemporaryDir lieu(EnvironnementTest::racine() + "/echec-XXXXXX");
        QVERIFY(lieu.isValid());
        const QString parent = lieu.filePath("prive");
        const QString d = parent + "/Temp";
        const QString profond = QStringLiteral("profond") + QStringLiteral("/d").repeated(300);
        for (int i = 0; i < 16; ++i) {
            if (i == 8)
                QVERIFY(QDir().mkpath(d + u'/' + profond));
            ecrireOctets(d + QStringLiteral("/f%1.txt").arg(i), "f");
            QVERIFY(QDir().mkpath(d + QStringLiteral("/s%1/t").arg(i)));
        }
        // The entries in the order the removal meets them.
        QStringList ordre;
        {
            DIR* liste = ::opendir(QFile::encodeName(d).constData());
            QVERIFY(liste);
            while (const dirent* e = ::readdir(liste))
                ordre << QFile::decodeName(e->d_name);
            ::closedir(liste);
        }
        ordre.removeAll(".");
        ordre.removeAll("..");
        QVERIFY2(ordre.indexOf("profond") < ordre.size() - 1, qPrintable(ordre.join(u' ')));

        QString erreur;
        QVERIFY(!SuppressionDossier::supprimer(parent, "Temp", &erreur));
        QCOMPARE(erreur, "le dossier " + d + "/profond" + QStringLiteral("/d").repeated(256)
                             + " est trop profond ; il n'est pas vidé");
        QStringList reste;
        QString chemin = QStringLiteral("profond");
        for (int i = 0; i <= 300; ++i, chemin += QStringLiteral("/d"))
            reste << chemin;
        reste.sort();
        QCOMPARE(tout(d), reste);
    }

    // A name that is not a plain name of the folder is refused.
    void nomRefuse_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("vide") << "";
        QTest::newRow("point point") << "..";
        QTest::newRow("chemin") << "a/b";
    }
    void nomRefuse()
    {
        QFETCH(QString, nom);
        const QTemporaryDir lieu(EnvironnementTest::racine() + "/nom-XXXXXX");
        QVERIFY(lieu.isValid());
        const QString parent = lieu.filePath("prive");
        ecrireOctets(parent + "/a/b/f.txt", "f");
        QString erreur;
        QVERIFY(!SuppressionDossier::supprimer(parent, nom, &erreur));
        QVERIFY2(erreur.contains("est refusé"), qPrintable(erreur));
        QCOMPARE(lireOctets(parent + "/a/b/f.txt"), "f");
    }
};

TAVELINX_TEST_MAIN(TstSuppressionDossier)
#include "tst_suppression_dossier.moc"
