// A file replaced whole: its new content is never readable by others while
// it is written, is on the disk before it takes the name, a file the running
// user may not write is refused (an ordinary user saving into a file of the
// superuser's in the user's own folder), and the temporaries that a killed
// replacement left are removed by the next one in that folder.
#include "AppelsFichiers.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "RemplacementFichier.h"
#include "UtilisateurOrdinaire.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
// Notes the mode of the file at each write and the order of the calls.
class AppelsNotes : public AppelsFichiers {
public:
    AppelsNotes() { AppelsFichiers::installer(this); }
    ~AppelsNotes() override { AppelsFichiers::installer(nullptr); }
    AppelsNotes(const AppelsNotes&) = delete;
    AppelsNotes& operator=(const AppelsNotes&) = delete;

    QList<mode_t> modesEcriture;
    QStringList appels;

    ssize_t ecrireUneFois(int fd, const char* octets, size_t n) override
    {
        struct stat s {};
        ::fstat(fd, &s);
        modesEcriture << (s.st_mode & 07777);
        appels << QStringLiteral("écriture");
        return AppelsFichiers::ecrireUneFois(fd, octets, n);
    }
    int synchroniserOuvert(int fd) override
    {
        appels << QStringLiteral("vidage");
        return AppelsFichiers::synchroniserOuvert(fd);
    }
    int fermer(int fd) override
    {
        appels << QStringLiteral("fermeture");
        return AppelsFichiers::fermer(fd);
    }
    int renommer(const QString& de, const QString& vers) override
    {
        appels << QStringLiteral("renommage");
        return AppelsFichiers::renommer(de, vers);
    }
};

mode_t mode(const QString& natif)
{
    struct stat s {};
    return ::lstat(QFile::encodeName(natif).constData(), &s) == 0 ? (s.st_mode & 07777) : 0;
}

struct stat etat(const QString& natif)
{
    struct stat s {};
    ::lstat(QFile::encodeName(natif).constData(), &s);
    return s;
}
}

class TstRemplacementFichier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    // While its content is written, the temporary is its owner's alone,
    // whatever mode the file ends with; it is flushed to the disk before it
    // takes the name.
    void temporairePriveEtVide_data()
    {
        QTest::addColumn<int>("avant"); // 0: no file yet
        QTest::addColumn<int>("apres");
        QTest::newRow("déroulé lisible par tous") << 0644 << 0644;
        QTest::newRow("liste partagée avec le groupe") << 0664 << 0664;
        QTest::newRow("fichier privé") << 0600 << 0600;
        QTest::newRow("nouveau fichier") << 0 << int(0666 & ~022);
    }
    void temporairePriveEtVide()
    {
        QFETCH(int, avant);
        QFETCH(int, apres);
        const mode_t masque = ::umask(022);
        const QString cible = natifC("Tavelinx/21 Moteur.SQD");
        QDir().mkpath(natifC("Tavelinx"));
        if (avant) {
            ecrireOctets(cible, "ancien");
            QVERIFY(::chmod(QFile::encodeName(cible).constData(), mode_t(avant)) == 0);
        }
        AppelsNotes appels;
        const RemplacementFichier::Resultat r = RemplacementFichier::remplacerOctets(cible, "nouveau contenu");
        ::umask(masque);
        QVERIFY2(r, qPrintable(r.erreur));
        QVERIFY(!appels.modesEcriture.isEmpty());
        for (const mode_t m : std::as_const(appels.modesEcriture))
            QCOMPARE(int(m), 0600);
        QCOMPARE(int(mode(cible)), apres);
        QCOMPARE(lireOctets(cible), "nouveau contenu");
        const qsizetype vidage = appels.appels.indexOf(QStringLiteral("vidage"));
        QVERIFY2(vidage > appels.appels.lastIndexOf(QStringLiteral("écriture")), qPrintable(appels.appels.join(u' ')));
        QVERIFY2(vidage < appels.appels.indexOf(QStringLiteral("renommage")), qPrintable(appels.appels.join(u' ')));
        QCOMPARE(entrees(natifC("Tavelinx")), QStringList{"21 Moteur.SQD"});
    }

    // What a killed replacement left (its temporary, under the
    // temporaries' own name) goes at the next replacement in the folder;
    // anything else stays: a temporary still written (its writer holds
    // it), a recent one, a link, a folder, another name.
    void restesEffaces_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("efface");
        QTest::newRow("temporaire abandonné") << "abandonné" << true;
        QTest::newRow("temporaire abandonné, autre nombre") << "abandonné court" << true;
        QTest::newRow("temporaire encore écrit") << "écrit" << false;
        QTest::newRow("temporaire récent") << "récent" << false;
        QTest::newRow("lien au nom d'un temporaire") << "lien" << false;
        QTest::newRow("dossier au nom d'un temporaire") << "dossier" << false;
        QTest::newRow("autre nom") << "autre nom" << false;
        QTest::newRow("temporaire d'un autre utilisateur") << "autre utilisateur" << false;
    }
    void restesEffaces()
    {
        QFETCH(QString, cas);
        QFETCH(bool, efface);
        const QString dossier = natifC("Tavelinx");
        QDir().mkpath(dossier);
        ecrireOctets(dossier + "/A1", "vue A1");
        const QString nom = cas == "autre nom" ? ".~3k9x.txt" : cas == "abandonné court" ? ".~7.tmp" : ".~1c2f9e0b4z.tmp";
        const QString reste = dossier + u'/' + nom;
        const QDateTime ancien = QDateTime::currentDateTime().addDays(-2);
        int tenu = -1;
        if (cas == "lien") {
            QVERIFY(QFile::link(dossier + "/A1", reste));
        } else if (cas == "dossier") {
            QVERIFY(QDir().mkpath(reste));
        } else {
            ecrireOctets(reste, "moitié");
            if (cas != "récent")
                dater(reste, ancien);
            if (cas == "écrit") {
                tenu = ::open(QFile::encodeName(reste).constData(), O_RDONLY | O_CLOEXEC);
                QVERIFY(tenu >= 0);
                QVERIFY(::flock(tenu, LOCK_EX) == 0);
            }
            if (cas == "autre utilisateur") {
                if (!UtilisateurOrdinaire::disponible())
                    QSKIP("only the superuser can give a file to another user");
                QVERIFY(::chown(QFile::encodeName(reste).constData(), UtilisateurOrdinaire::uid,
                                UtilisateurOrdinaire::gid)
                        == 0);
            }
        }
        const QByteArray avant = lireOctets(reste);
        const RemplacementFichier::Resultat r =
            RemplacementFichier::remplacerOctets(dossier + "/21 Moteur.SQD", "C:\\Tavelinx\\21\r\n");
        if (tenu >= 0)
            ::close(tenu);
        QVERIFY2(r, qPrintable(r.erreur));
        QStringList attendues{"21 Moteur.SQD", "A1"};
        if (!efface)
            attendues << nom;
        attendues.sort();
        QCOMPARE(entrees(dossier), attendues);
        if (!efface && cas != "dossier")
            QCOMPARE(lireOctets(reste), avant);
        QCOMPARE(lireOctets(dossier + "/A1"), "vue A1");
    }

    // An ordinary user saves into files of the superuser's (0644) lying in
    // the user's own folder: each is refused, unchanged, with the reason
    // the user reads; a file of the user's own is written and stays the
    // user's.
    void fichierDAutrui_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("aRoot");
        QTest::addColumn<QString>("phrase"); // %1: the folder
        QTest::newRow("déroulé") << "lignes"
                                 << "21 Moteur.SQD" << true
                                 << "Le fichier « %1/21 Moteur.SQD » ne peut pas être écrit : lecture seule.";
        QTest::newRow("liste de durées") << "liste"
                                         << "Moteur.LST" << true
                                         << "Le fichier « %1/Moteur.LST » ne peut pas être écrit : lecture seule.";
        QTest::newRow("fichier texte") << "octets"
                                       << "Notes.txt" << true
                                       << "Le fichier « %1/Notes.txt » ne peut pas être écrit : lecture seule.";
        QTest::newRow("fichier de télécommande")
            << "telecommande"
            << "Telecommande.txt" << true
            << "Le fichier de télécommande ne peut pas être écrit par le programme Vuzaz : lecture seule";
        QTest::newRow("déroulé de l'utilisateur") << "lignes"
                                                  << "22 Moteur.SQD" << false << "";
    }
    void fichierDAutrui()
    {
        if (!UtilisateurOrdinaire::disponible())
            QSKIP("a second user needs the superuser: only it can run the program as an ordinary user");
        QFETCH(QString, genre);
        QFETCH(QString, nom);
        QFETCH(bool, aRoot);
        QFETCH(QString, phrase);
        const UtilisateurOrdinaire::Dossier dossier;
        QVERIFY(dossier.pret());
        const QString cible = dossier.chemin(nom);
        ecrireOctets(cible, "ancien");
        QVERIFY(::chmod(QFile::encodeName(cible).constData(), 0644) == 0);
        if (!aRoot)
            QVERIFY(::chown(QFile::encodeName(cible).constData(), UtilisateurOrdinaire::uid,
                            UtilisateurOrdinaire::gid)
                    == 0);
        const UtilisateurOrdinaire::Issue issue =
            UtilisateurOrdinaire::executer("ecrivain_utilisateur", {genre, cible}, dossier);
        const struct stat apres = etat(cible);
        if (!aRoot) {
            QCOMPARE(issue.code, 0);
            QVERIFY(lireOctets(cible) != "ancien");
            QCOMPARE(apres.st_uid, UtilisateurOrdinaire::uid);
        } else {
            QVERIFY2(issue.code == 1, qPrintable(issue.lignes.join(u'\n') + issue.erreurs));
            QCOMPARE(issue.lignes.value(1), phrase.contains("%1") ? phrase.arg(dossier.chemin()) : phrase);
            QCOMPARE(lireOctets(cible), "ancien");
            QCOMPARE(apres.st_uid, uid_t(0));
            QCOMPARE(apres.st_gid, gid_t(0));
        }
        QCOMPARE(int(apres.st_mode & 07777), 0644);
        // Nothing left beside it.
        QStringList restes = entrees(dossier.chemin());
        restes.removeAll(".xdg");
        QCOMPARE(restes, QStringList{nom});
    }

    // A new file in a folder of the superuser's: the folder is named.
    void dossierDAutrui()
    {
        if (!UtilisateurOrdinaire::disponible())
            QSKIP("a second user needs the superuser: only it can run the program as an ordinary user");
        const UtilisateurOrdinaire::Dossier dossier;
        QVERIFY(dossier.pret());
        const QString ferme = dossier.chemin("Cours");
        QVERIFY(QDir().mkpath(ferme));
        const UtilisateurOrdinaire::Issue issue =
            UtilisateurOrdinaire::executer("ecrivain_utilisateur", {"lignes", ferme + "/21 Moteur.SQD"}, dossier);
        QCOMPARE(issue.code, 1);
        QCOMPARE(issue.lignes.value(1), "Le dossier « " + ferme + " » ne peut pas être écrit : accès refusé.");
        QVERIFY(entrees(ferme).isEmpty());
    }
};

TAVELINX_TEST_MAIN(TstRemplacementFichier)
#include "tst_remplacement_fichier.moc"
