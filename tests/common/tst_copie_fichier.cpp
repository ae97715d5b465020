// The file copy of the upkeep tools: the copy takes the target's place only
// once whole, keeps the source's date, and a failure leaves the target as
// it was with no half file beside it.
#include "CopieFichier.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "LimiteTailleFichier.h"
#include "ReglagesRegistre.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sys/stat.h>

using namespace FichiersTest;

namespace {
QString d(const QString& nom)
{
    return natifC(QStringLiteral("copie/") + nom);
}
}

class TstCopieFichier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(d(QString()));
    }

    void copieGardeDateEtDroits()
    {
        const QByteArray contenu(200000, 'v');
        ecrireOctets(d("source"), contenu);
        const QDateTime quand = QDateTime::currentDateTime().addDays(-3).addMSecs(-345);
        dater(d("source"), quand);
        QFile::setPermissions(d("source"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        ecrireOctets(d("cible"), "ancien contenu plus long que rien");

        QString erreur;
        QCOMPARE(CopieFichier::copier(d("source"), d("cible"), &erreur), CopieFichier::Resultat::Copie);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        QCOMPARE(lireOctets(d("cible")), contenu);
        QCOMPARE(QFileInfo(d("cible")).lastModified(), QFileInfo(d("source")).lastModified());
        QCOMPARE(QFileInfo(d("cible")).permissions(), QFileInfo(d("source")).permissions());
        QCOMPARE(entrees(d(QString())), (QStringList{"cible", "source"}));

        // An empty file is copied too.
        ecrireOctets(d("vide"), QByteArray());
        QCOMPARE(CopieFichier::copier(d("vide"), d("vide2")), CopieFichier::Resultat::Copie);
        QCOMPARE(lireOctets(d("vide2")), QByteArray());
    }

    void echecsLaissentLaCible_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("source absente") << "source absente";
        QTest::newRow("cible en lecture seule") << "lecture seule";
        QTest::newRow("cible est un dossier") << "dossier";
        QTest::newRow("source et cible un seul fichier") << "meme fichier";
        QTest::newRow("source est un dossier") << "source dossier";
        QTest::newRow("dossier de la cible absent") << "sans dossier";
    }
    void echecsLaissentLaCible()
    {
        QFETCH(QString, cas);
        ecrireOctets(d("source"), "nouveau");
        ecrireOctets(d("cible"), "ancien");
        QString source = d("source");
        QString cible = d("cible");
        if (cas == "source absente")
            source = d("absente");
        else if (cas == "lecture seule")
            QFile::setPermissions(cible, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        else if (cas == "dossier")
            QDir().mkpath(cible = d("dossier"));
        else if (cas == "meme fichier")
            QVERIFY(QFile::link(d("cible"), source = d("lien")));
        else if (cas == "source dossier")
            QDir().mkpath(source = d("dossier"));
        else if (cas == "sans dossier")
            cible = d("absent/cible");
        QString erreur;
        QCOMPARE(CopieFichier::copier(source, cible, &erreur), CopieFichier::Resultat::Echec);
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lireOctets(d("cible")), QByteArray("ancien"));
        for (const QString& n : entrees(d(QString())))
            QVERIFY2(!n.startsWith('.'), qPrintable(n));
    }

    void disquePleinGardeLAncienFichier()
    {
        const QByteArray gros(300000, 'g');
        ecrireOctets(d("gros"), gros);
        ecrireOctets(d("cible"), "ancien");
        ReglagesRegistre::courant(); // opened before the disk is "full"
        CopieFichier::Resultat r;
        QString erreur;
        {
            LimiteTailleFichier limite(100000);
            r = CopieFichier::copier(d("gros"), d("cible"), &erreur);
        }
        QCOMPARE(r, CopieFichier::Resultat::DisquePlein);
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lireOctets(d("cible")), QByteArray("ancien"));
        QCOMPARE(entrees(d(QString())), (QStringList{"cible", "gros"}));
        // A new file that does not fit leaves nothing behind.
        {
            LimiteTailleFichier limite(100000);
            r = CopieFichier::copier(d("gros"), d("neuf"));
        }
        QCOMPARE(r, CopieFichier::Resultat::DisquePlein);
        QCOMPARE(entrees(d(QString())), (QStringList{"cible", "gros"}));
    }
    // Bytes written as a whole file: a new file takes the usual mode, a
    // replaced one keeps its own; a full disk or a read-only target leaves
    // the old file whole and nothing beside it.
    void ecritureDOctets_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QByteArray>("apres");
        const QByteArray neuf(300000, 'n');
        QTest::newRow("fichier nouveau") << "nouveau" << int(CopieFichier::Resultat::Copie) << neuf;
        QTest::newRow("fichier remplace") << "remplace" << int(CopieFichier::Resultat::Copie) << neuf;
        QTest::newRow("disque plein") << "plein" << int(CopieFichier::Resultat::DisquePlein) << QByteArray("ancien");
        QTest::newRow("lecture seule") << "lecture seule" << int(CopieFichier::Resultat::Echec) << QByteArray("ancien");
    }
    void ecritureDOctets()
    {
        QFETCH(QString, cas);
        QFETCH(int, resultat);
        QFETCH(QByteArray, apres);
        const QByteArray neuf(300000, 'n');
        const auto groupe = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        if (cas != "nouveau") {
            ecrireOctets(d("cible"), "ancien");
            QFile::setPermissions(d("cible"), cas == "lecture seule" ? QFileDevice::ReadOwner : groupe);
        }
        ReglagesRegistre::courant();
        CopieFichier::Resultat r;
        QString erreur;
        {
            std::optional<LimiteTailleFichier> limite;
            if (cas == "plein")
                limite.emplace(100000);
            r = CopieFichier::ecrire(neuf, d("cible"), &erreur);
        }
        QCOMPARE(int(r), resultat);
        QCOMPARE(erreur.isEmpty(), r == CopieFichier::Resultat::Copie);
        QCOMPARE(lireOctets(d("cible")), apres);
        QCOMPARE(entrees(d(QString())), QStringList{"cible"});
        if (cas == "nouveau") {
            // Not the private mode of the temporary file: what the mask leaves.
            const mode_t masque = ::umask(0);
            ::umask(masque);
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(d("cible")).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, 0666 & ~masque);
        } else if (cas == "remplace") {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(d("cible")).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, mode_t(0640));
        }
    }
};

TAVELINX_TEST_MAIN(TstCopieFichier)
#include "tst_copie_fichier.moc"
