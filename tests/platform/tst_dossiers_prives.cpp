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
#include <QDirIterator>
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

    // Every folder on the way to the XDG folder, and on the way a link
    // there leads, must be the user's own or root's and writable by no one
    // else, unless it is sticky and what it holds on the way is the user's
    // own or root's (as /tmp): otherwise another user could swap a level
    // for a link after its check. Refused, the folder at fault is named
    // and nothing is made below the XDG folder.
    void ancetres_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("xdg");           // below the test's place (%1)
        QTest::addColumn<QString>("raison");        // %1: the place; %2: the folder wanted; empty when accepted
        QTest::addColumn<bool>("autreUtilisateur"); // the case needs a second user
        const QString voulu = " ; le dossier %2 n'est pas utilisé";
        QTest::newRow("modifiable par son groupe")
            << "groupe"
            << "/g/base"
            << "le dossier %1/g peut être modifié par d'autres utilisateurs" + voulu << false;
        QTest::newRow("modifiable par tous")
            << "tous"
            << "/t/base"
            << "le dossier %1/t peut être modifié par d'autres utilisateurs" + voulu << false;
        QTest::newRow("le dossier XDG lui-même modifiable par tous")
            << "base ouverte"
            << "/base"
            << "le dossier %1/base peut être modifié par d'autres utilisateurs" + voulu << false;
        QTest::newRow("collant, le sien dedans") << "collant"
                                                 << "/c/base"
                                                 << "" << false;
        QTest::newRow("lien relatif qui remonte") << "lien relatif"
                                                  << "/lien/base"
                                                  << "" << false;
        QTest::newRow("lien vers un dossier modifiable par tous")
            << "lien ouvert"
            << "/lien/base"
            << "le dossier %1/t peut être modifié par d'autres utilisateurs" + voulu << false;
        QTest::newRow("boucle de liens") << "boucle"
                                         << "/l1/base"
                                         << "le chemin du dossier %2 passe par trop de liens ; il n'est pas utilisé"
                                         << false;
        QTest::newRow("d'un autre utilisateur, plus haut")
            << "autrui"
            << "/a/base"
            << "le dossier %1/a appartient à un autre utilisateur" + voulu << true;
        QTest::newRow("collant, celui d'un autre dedans")
            << "collant autrui"
            << "/c/base"
            << "le dossier %1/c/base appartient à un autre utilisateur" + voulu << true;
        QTest::newRow("collant, le lien d'un autre dedans")
            << "lien autrui"
            << "/c/lien/base"
            << "le lien %1/c/lien appartient à un autre utilisateur" + voulu << true;
    }
    void ancetres()
    {
        QFETCH(QString, cas);
        QFETCH(QString, xdg);
        QFETCH(QString, raison);
        QFETCH(bool, autreUtilisateur);
        if (autreUtilisateur && !UtilisateurOrdinaire::disponible())
            QSKIP("only the superuser can make a folder or a link of another user");
        const QString lieu = QFileInfo(EnvironnementTest::racine()).canonicalFilePath() + "/ancetres-"
                             + QFileInfo(base("cache")).fileName();
        const auto dossier = [&](const QString& nom, mode_t mode) {
            QVERIFY(QDir().mkpath(lieu + nom));
            QVERIFY(::chmod(QFile::encodeName(lieu + nom).constData(), mode) == 0);
        };
        const auto aAutrui = [&](const QString& nom) {
            QVERIFY(::lchown(QFile::encodeName(lieu + nom).constData(), UtilisateurOrdinaire::uid,
                             UtilisateurOrdinaire::gid)
                    == 0);
        };
        dossier("", 0755);
        if (cas == "groupe") {
            dossier("/g", 0770);
        } else if (cas == "tous" || cas == "lien ouvert") {
            dossier("/t", 0777);
        } else if (cas == "base ouverte") {
            dossier("/base", 0777);
        } else if (cas.startsWith("collant") || cas == "lien autrui") {
            dossier("/c", 01777);
        } else if (cas == "autrui") {
            dossier("/a", 0755);
            aAutrui("/a");
        }
        if (cas == "collant autrui") {
            dossier("/c/base", 0755);
            aAutrui("/c/base");
        } else if (cas == "lien relatif") {
            dossier("/vrai", 0755);
            dossier("/sous", 0755);
            QVERIFY(QFile::link("sous/../vrai", lieu + "/lien"));
        } else if (cas == "lien ouvert") {
            QVERIFY(QFile::link(lieu + "/t", lieu + "/lien"));
        } else if (cas == "boucle") {
            QVERIFY(QFile::link("l2", lieu + "/l1"));
            QVERIFY(QFile::link("l1", lieu + "/l2"));
        } else if (cas == "lien autrui") {
            dossier("/vrai", 0755);
            QVERIFY(QFile::link(lieu + "/vrai", lieu + "/c/lien"));
            aAutrui("/c/lien");
        }
        qputenv("XDG_CACHE_HOME", QFile::encodeName(lieu + xdg));
        const QStringList avant = empreinteDossier(lieu);

        QString erreur;
        const QString d = TemporairePrive::dossier("Duzovodoridu", &erreur);
        if (raison.isEmpty()) {
            QVERIFY2(!d.isEmpty(), qPrintable(erreur));
            QCOMPARE(d, lieu + xdg + "/tavelinx/Duzovodoridu");
            QVERIFY(QFileInfo(d).isDir());
            QCOMPARE(etat(QFileInfo(d).canonicalFilePath()).st_uid, ::geteuid());
        } else {
            QCOMPARE(d, QString());
            QCOMPARE(erreur, QString(raison).replace("%2", lieu + xdg + "/tavelinx/Duzovodoridu").replace("%1", lieu));
            QCOMPARE(empreinteDossier(lieu), avant);
        }
    }
};

TAVELINX_TEST_MAIN(TstDossiersPrives)
#include "tst_dossiers_prives.moc"
