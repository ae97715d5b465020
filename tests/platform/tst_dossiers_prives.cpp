// The folders the programs make for themselves below the user's XDG folders
// (state, cache, settings): a link there, or a folder of another user, is
// refused with the reason, and what it leads to stays as it was (its mode,
// its owner, its entries). The XDG folder itself may be a link: it is the
// user's own setting.
#include "EnvironnementTest.h"
#include "EtatPrive.h"
#include "FichiersTest.h"
#include "ReglagesRegistre.h"
#include "TemporairePrive.h"
#include "UtilisateurOrdinaire.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
struct stat etat(const QString& natif)
{
    struct stat s {};
    ::lstat(QFile::encodeName(natif).constData(), &s);
    return s;
}

// The folder a program makes for itself, and why it was refused.
QString preparer(const QString& genre, QString* erreur)
{
    if (genre == "état")
        return EtatPrive::dossier("Duzovodoridu", erreur);
    if (genre == "cache")
        return TemporairePrive::dossier("Duzovodoridu", erreur);
    ReglagesRegistre reglages(ReglagesRegistre::fichierParDefaut());
    *erreur = reglages.erreur();
    return reglages.utilisable() && reglages.EcritReglage("Duzovodoridu", "Essai", "Cle", "valeur")
               ? QFileInfo(ReglagesRegistre::fichierParDefaut()).absolutePath()
               : QString();
}

QString base(const QString& genre)
{
    return qEnvironmentVariable(genre == "état" ? "XDG_STATE_HOME" : genre == "cache" ? "XDG_CACHE_HOME"
                                                                                     : "XDG_CONFIG_HOME");
}
}

class TstDossiersPrives : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    void refuse_data()
    {
        QTest::addColumn<QString>("genre");  // état, cache, réglages
        QTest::addColumn<QString>("niveau"); // tavelinx, or the program's folder below it
        QTest::addColumn<bool>("lien");      // else another user's folder in its place
        for (const QString genre : {"état", "cache", "réglages"}) {
            const QStringList niveaux = genre == "réglages" ? QStringList{"tavelinx"}
                                                            : QStringList{"tavelinx", "tavelinx/Duzovodoridu"};
            for (const QString& niveau : niveaux) {
                QTest::addRow("%s : %s, un lien", qPrintable(genre), qPrintable(niveau)) << genre << niveau << true;
                QTest::addRow("%s : %s, d'un autre utilisateur", qPrintable(genre), qPrintable(niveau))
                    << genre << niveau << false;
            }
        }
    }
    void refuse()
    {
        QFETCH(QString, genre);
        QFETCH(QString, niveau);
        QFETCH(bool, lien);
        if (!lien && !UtilisateurOrdinaire::disponible())
            QSKIP("only the superuser can make a folder of another user");
        const QString racine = base(genre);
        QVERIFY(QDir().mkpath(racine + "/tavelinx"));
        QVERIFY(QFile::setPermissions(racine + "/tavelinx", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                 | QFileDevice::ExeOwner));
        const QString place = racine + u'/' + niveau;
        // Another user's folder, reached through a link or lying there.
        const QString autrui = lien ? EnvironnementTest::racine() + "/autrui-" + QFileInfo(racine).fileName() : place;
        QVERIFY(QDir(place).removeRecursively());
        QVERIFY(QDir().mkpath(autrui));
        ecrireOctets(autrui + "/garde", "à l'autre");
        QVERIFY(::chmod(QFile::encodeName(autrui).constData(), 0755) == 0);
        const uid_t proprietaire = UtilisateurOrdinaire::disponible() ? UtilisateurOrdinaire::uid : ::geteuid();
        QVERIFY(::chown(QFile::encodeName(autrui).constData(), proprietaire, UtilisateurOrdinaire::gid) == 0
                || !UtilisateurOrdinaire::disponible());
        if (lien)
            QVERIFY(QFile::link(autrui, place));

        QString erreur;
        QCOMPARE(preparer(genre, &erreur), QString());
        QVERIFY2(erreur.contains(lien ? "le dossier " + place + " est un lien ; il n'est pas suivi"
                                      : "le dossier " + place
                                            + " appartient à un autre utilisateur ; il n'est pas utilisé"),
                 qPrintable(erreur));
        const struct stat apres = etat(autrui);
        QCOMPARE(int(apres.st_mode & 07777), 0755);
        QCOMPARE(apres.st_uid, proprietaire);
        QCOMPARE(entrees(autrui), QStringList{"garde"});
        QCOMPARE(lireOctets(autrui + "/garde"), "à l'autre");
    }

    // The XDG folder itself may be a link, the user's own setting; the
    // folders below it are made there, the user's and private.
    void baseEnLien_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("état") << "état";
        QTest::newRow("cache") << "cache";
        QTest::newRow("réglages") << "réglages";
    }
    void baseEnLien()
    {
        QFETCH(QString, genre);
        const QString variable = genre == "état" ? "XDG_STATE_HOME" : genre == "cache" ? "XDG_CACHE_HOME"
                                                                                      : "XDG_CONFIG_HOME";
        // One per test: the generation of its private tree names it.
        const QString vrai = EnvironnementTest::racine() + "/vrai-" + QFileInfo(base("cache")).fileName();
        QVERIFY(QDir().mkpath(vrai));
        const QString lien = vrai + "-lien";
        QVERIFY(QFile::link(vrai, lien));
        qputenv(qPrintable(variable), QFile::encodeName(lien));
        QString erreur;
        const QString d = preparer(genre, &erreur);
        QVERIFY2(!d.isEmpty(), qPrintable(erreur));
        QVERIFY(QFileInfo(vrai + "/tavelinx").isDir());
        QCOMPARE(int(etat(vrai + "/tavelinx").st_mode & 07777), 0700);
        QCOMPARE(etat(vrai + "/tavelinx").st_uid, ::geteuid());
    }
};

TAVELINX_TEST_MAIN(TstDossiersPrives)
#include "tst_dossiers_prives.moc"
