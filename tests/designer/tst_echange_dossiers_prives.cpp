// The superuser started with the XDG folders of another user, who can
// write a parent of the programs' private folders there and swaps the
// first level for a link to a folder of the superuser's, over and over,
// while the designer makes and removes the explorer's Temp, makes private
// files, writes renumbering journals and runs its recovery: nothing in the
// superuser's folder is made, read, renamed or removed, and the refusal of
// the private folder is told, naming the folder at fault.
#include "DossierTemp.h"
#include "EnvironnementTest.h"
#include "EtatPrive.h"
#include "FichiersTest.h"
#include "JournalRenumerotation.h"
#include "TemporairePrive.h"
#include "UtilisateurOrdinaire.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
constexpr int kEssais = 1000;
const QString programme = QStringLiteral("Duzovodoridu");
const QString misDeCote = QStringLiteral(".renum-0123456789abcdef0123456789abcdef");

bool aLAutre(const QString& chemin)
{
    return ::lchown(QFile::encodeName(chemin).constData(), UtilisateurOrdinaire::uid, UtilisateurOrdinaire::gid) == 0;
}
}

class TstEchangeDossiersPrives : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }
    void cleanup() { EnvironnementTest::nouveau(); }

    void echange_data()
    {
        QTest::addColumn<QString>("travail");
        QTest::newRow("Temp de l'explorateur, fait et supprimé") << "Temp";
        QTest::newRow("fichiers privés") << "fichiers";
        QTest::newRow("journaux de réorganisation") << "journaux";
        QTest::newRow("reprise au démarrage") << "reprise";
    }
    void echange()
    {
        if (!UtilisateurOrdinaire::disponible())
            QSKIP("another user needs the superuser: only it can run the swapping program as an ordinary user");
        QFETCH(QString, travail);
        // The views folder of a journal left in the superuser's folder: the
        // recovery would delete its set-aside file.
        const QString vues = EnvironnementTest::racine() + "/vues-"
                             + QFileInfo(EnvironnementTest::racineC()).fileName();
        ecrireOctets(vues + u'/' + misDeCote, "mis de côté");
        const QString nomJournal = QFileInfo(JournalRenumerotation::fichier(vues)).fileName();
        QVERIFY(!nomJournal.isEmpty());

        // The other user's XDG folder, holding that user's link to a folder
        // of the superuser's that looks like the programs' own.
        const UtilisateurOrdinaire::Dossier autre;
        QVERIFY(autre.pret());
        const QString xdg = autre.chemin("xdg");
        QVERIFY(QDir().mkpath(xdg));
        QVERIFY(aLAutre(xdg));
        const QString aRoot = EnvironnementTest::racine() + "/a-root-"
                              + QFileInfo(EnvironnementTest::racineC()).fileName();
        ecrireOctets(aRoot + u'/' + programme + "/garde.txt", "à garder");
        ecrireOctets(aRoot + u'/' + programme + "/Temp/vu.txt", "vu hier");
        const QJsonObject journal{{"etat", "valide"},
                                  {"dossier", vues},
                                  {"base", QString()},
                                  {"table", QString()},
                                  {"cours", QString()},
                                  {"empreinteCours", QString()},
                                  {"renommagesCours", QJsonArray()},
                                  {"deplacements", QJsonArray()},
                                  {"aEffacer", QJsonArray{vues + u'/' + misDeCote}}};
        ecrireOctets(aRoot + u'/' + programme + u'/' + nomJournal, QJsonDocument(journal).toJson());
        for (const QString& d : {aRoot, aRoot + u'/' + programme, aRoot + u'/' + programme + "/Temp"})
            QVERIFY(::chmod(QFile::encodeName(d).constData(), 0700) == 0);
        QVERIFY(QFile::link(aRoot, xdg + "/lien"));
        QVERIFY(aLAutre(xdg + "/lien"));
        const QStringList avant = empreinteDossier(aRoot);
        const QStringList vuesAvant = empreinteDossier(vues);
        qputenv("XDG_CACHE_HOME", QFile::encodeName(xdg));
        qputenv("XDG_STATE_HOME", QFile::encodeName(xdg));

        // The other user swaps "tavelinx" and the link, as fast as it can.
        QProcess echangeur;
        UtilisateurOrdinaire::demarrer(echangeur, "echange_niveau", {xdg, "tavelinx", "lien", "300"}, autre);
        QVERIFY2(echangeur.waitForReadyRead(30000), qPrintable(echangeur.errorString()));
        QCOMPARE(echangeur.readLine(), "pret\n");

        JournalRenumerotation j;
        j.dossier = vues;
        j.aEffacer = QStringList{vues + u'/' + misDeCote};
        for (int essai = 0; essai < kEssais; ++essai) {
            if (travail == "Temp") {
                DossierTemp::creer();
                DossierTemp::supprimer();
            } else if (travail == "fichiers") {
                TemporairePrive::nouveauFichier(programme, "essai");
            } else if (travail == "journaux") {
                j.ecrire();
            } else {
                JournalRenumerotation::reprendre();
            }
        }
        echangeur.closeWriteChannel();
        QVERIFY(echangeur.waitForFinished(60000));

        QCOMPARE(empreinteDossier(aRoot), avant);
        QCOMPARE(empreinteDossier(vues), vuesAvant);

        // Told, in French, naming the other user's folder.
        const QString fautif = QFileInfo(autre.chemin()).canonicalFilePath();
        const QString prive = xdg + "/tavelinx/" + programme;
        const QString raison = "le dossier " + fautif + " appartient à un autre utilisateur ; le dossier " + prive;
        QString erreur;
        if (travail == "Temp") {
            const DossierTemp::Creation c = DossierTemp::creer();
            QCOMPARE(c.erreur, "Impossible de créer le dossier " + DossierTemp::natif() + " : " + raison
                                   + "/Temp n'est pas utilisé");
        } else if (travail == "fichiers") {
            QCOMPARE(TemporairePrive::nouveauFichier(programme, "essai"), QString());
            QCOMPARE(TemporairePrive::dossier(programme, &erreur), QString());
            QCOMPARE(erreur, raison + " n'est pas utilisé");
        } else if (travail == "journaux") {
            QVERIFY(!j.ecrire(&erreur));
            QCOMPARE(erreur,
                     "le dossier d'état du programme ne peut pas être utilisé : " + raison + " n'est pas utilisé");
        } else {
            QCOMPARE(EtatPrive::dossier(programme, &erreur), QString());
            QCOMPARE(erreur, raison + " n'est pas utilisé");
        }
        // Nothing was made in the other user's folder either.
        QCOMPARE(entrees(xdg), QStringList({"lien"}));
    }
};

TAVELINX_TEST_MAIN(TstEchangeDossiersPrives)
#include "tst_echange_dossiers_prives.moc"
