// A file replaced whole: its new content is never readable by others while
// it is written, is on the disk before it takes the name and its name on the
// disk after, a file the running user may not write is refused (an ordinary
// user saving into a file of the superuser's in the user's own folder), and
// the temporaries that a killed replacement left are removed by the next one
// in that folder, and nothing else: neither a user's file of a like name nor
// a replacement still under way.
#include "AppelsFichiers.h"
#include "AppelsPieges.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "RemplacementFichier.h"
#include "UtilisateurOrdinaire.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <optional>
#include <unistd.h>
#include <utility>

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
    // The folders flushed (device and inode), in order.
    QList<QPair<dev_t, ino_t>> dossiersVides;
    // Runs once, just before the next rename.
    std::function<void()> avantRenommage;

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
        struct stat s {};
        ::fstat(fd, &s);
        if (S_ISDIR(s.st_mode)) {
            appels << QStringLiteral("vidage du dossier");
            dossiersVides << qMakePair(s.st_dev, s.st_ino);
        } else {
            appels << QStringLiteral("vidage");
        }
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
        if (const auto avant = std::exchange(avantRenommage, nullptr))
            avant();
        return AppelsFichiers::renommer(de, vers);
    }
    int renommerDans(int dossier, const QString& de, const QString& vers) override
    {
        appels << QStringLiteral("renommage");
        if (const auto avant = std::exchange(avantRenommage, nullptr))
            avant();
        return AppelsFichiers::renommerDans(dossier, de, vers);
    }
};

// Replaces `nom` in `dossier` by its path, or through an opening of the
// folder when `ouvert`.
RemplacementFichier::Resultat remplacerDansDossier(const QString& dossier, const QString& nom, const QByteArray& octets,
                                                   bool ouvert)
{
    if (!ouvert)
        return RemplacementFichier::remplacerOctets(dossier + u'/' + nom, octets);
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const RemplacementFichier::Resultat r = RemplacementFichier::remplacerDans(fd, nom, octets);
    if (fd >= 0)
        ::close(fd);
    return r;
}

// The entries of `dossier` that a replacement's temporary may be (hidden,
// starting ".~").
QStringList cachees(const QString& dossier)
{
    return entrees(dossier).filter(QRegularExpression(QStringLiteral("^\\.~")));
}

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
    // it), a recent one, a link, a folder, a file of a like name that a
    // person may well have written (the mark missing, a digit more or less,
    // capitals, another end).
    void restesEffaces_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("efface");
        const QString temporaire = ".~tavelinx-1c2f9e0b4z7qa.tmp";
        QTest::newRow("temporaire abandonné, treize chiffres") << "abandonné" << temporaire << true;
        QTest::newRow("temporaire abandonné, zéros en tête") << "abandonné"
                                                             << ".~tavelinx-0000000000007.tmp" << true;
        QTest::newRow("temporaire encore écrit") << "écrit" << temporaire << false;
        QTest::newRow("temporaire récent") << "récent" << temporaire << false;
        QTest::newRow("lien au nom d'un temporaire") << "lien" << temporaire << false;
        QTest::newRow("dossier au nom d'un temporaire") << "dossier" << temporaire << false;
        QTest::newRow("temporaire d'un autre utilisateur") << "autre utilisateur" << temporaire << false;
        QTest::newRow("fichier de l'utilisateur") << "abandonné"
                                                  << ".~notes.tmp" << false;
        QTest::newRow("sans la marque") << "abandonné"
                                        << ".~1c2f9e0b4z7qa.tmp" << false;
        QTest::newRow("douze chiffres") << "abandonné"
                                        << ".~tavelinx-1c2f9e0b4z7q.tmp" << false;
        QTest::newRow("quatorze chiffres") << "abandonné"
                                           << ".~tavelinx-1c2f9e0b4z7qab.tmp" << false;
        QTest::newRow("majuscules") << "abandonné"
                                    << ".~tavelinx-1C2F9E0B4Z7QA.tmp" << false;
        QTest::newRow("autre fin") << "abandonné"
                                   << ".~tavelinx-1c2f9e0b4z7qa.tmp~" << false;
        QTest::newRow("autre nom") << "abandonné"
                                   << ".~3k9x.txt" << false;
    }
    void restesEffaces()
    {
        QFETCH(QString, cas);
        QFETCH(QString, nom);
        QFETCH(bool, efface);
        const QString dossier = natifC("Tavelinx");
        QDir().mkpath(dossier);
        ecrireOctets(dossier + "/A1", "vue A1");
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

    // Every name a replacement gives its temporary is one the clean-up
    // knows for its own: a temporary left under any of them, as a killed
    // replacement leaves it, goes at the next replacement.
    void nomsDesTemporairesReconnus()
    {
        const QString dossier = natifC("Tavelinx");
        QDir().mkpath(dossier);
        AppelsNotes appels;
        QStringList noms;
        for (int i = 0; i < 64; ++i) {
            appels.avantRenommage = [&] { noms << cachees(dossier); };
            const RemplacementFichier::Resultat r = RemplacementFichier::remplacerOctets(dossier + "/Moteur.LST",
                                                                                         QByteArray::number(i));
            QVERIFY2(r, qPrintable(r.erreur));
        }
        QCOMPARE(noms.size(), 64);
        QCOMPARE(cachees(dossier), QStringList());
        const QDateTime ancien = QDateTime::currentDateTime().addDays(-2);
        for (const QString& nom : std::as_const(noms)) {
            ecrireOctets(dossier + u'/' + nom, "moitié");
            dater(dossier + u'/' + nom, ancien);
        }
        const RemplacementFichier::Resultat r = RemplacementFichier::remplacerOctets(dossier + "/Moteur.LST", "fin");
        QVERIFY2(r, qPrintable(r.erreur));
        QCOMPARE(entrees(dossier), QStringList{"Moteur.LST"});
    }

    // A save under way keeps its temporary while another save in the folder
    // cleans it, even when the temporary's date looks long past (the clock
    // of the file server behind the station's): the first save ends
    // written, the second too.
    void sauvegardeEnCoursGardee_data()
    {
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("fichier nommé par son chemin") << false;
        QTest::newRow("fichier d'un dossier ouvert") << true;
    }
    void sauvegardeEnCoursGardee()
    {
        QFETCH(bool, ouvert);
        const QString dossier = natifC("Tavelinx");
        QDir().mkpath(dossier);
        ecrireOctets(dossier + "/21 Moteur.SQD", "ancien");
        AppelsNotes appels;
        QStringList vus;
        RemplacementFichier::Resultat second;
        appels.avantRenommage = [&] {
            vus = cachees(dossier);
            for (const QString& nom : std::as_const(vus))
                dater(dossier + u'/' + nom, QDateTime::currentDateTime().addDays(-2));
            second = remplacerDansDossier(dossier, "Notes.txt", "notes", ouvert);
        };
        const RemplacementFichier::Resultat premier = remplacerDansDossier(dossier, "21 Moteur.SQD",
                                                                           "C:\\Tavelinx\\21\r\n", ouvert);
        QCOMPARE(vus.size(), 1);
        QVERIFY2(premier, qPrintable(premier.erreur));
        QVERIFY2(second, qPrintable(second.erreur));
        QCOMPARE(lireOctets(dossier + "/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\n");
        QCOMPARE(lireOctets(dossier + "/Notes.txt"), "notes");
        QCOMPARE(entrees(dossier), (QStringList{"21 Moteur.SQD", "Notes.txt"}));
    }

    // A disk without locks (a network mount with no lock service) answers
    // the temporary's lock with ENOLCK or EOPNOTSUPP: the file is replaced
    // all the same and no temporary is left; only a lock that another
    // opening holds gives a temporary up.
    void disqueSansVerrous_data()
    {
        QTest::addColumn<int>("refus");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("pas de service de verrous, fichier nommé par son chemin") << ENOLCK << false;
        QTest::newRow("pas de service de verrous, fichier d'un dossier ouvert") << ENOLCK << true;
        QTest::newRow("verrous non pris en charge") << EOPNOTSUPP << false;
    }
    void disqueSansVerrous()
    {
        QFETCH(int, refus);
        QFETCH(bool, ouvert);
        const QString dossier = natifC("Tavelinx");
        QDir().mkpath(dossier);
        ecrireOctets(dossier + "/Notes.txt", "ancien");
        AppelsPieges appels;
        appels.refusVerrou = refus;
        const RemplacementFichier::Resultat r = remplacerDansDossier(dossier, "Notes.txt", "nouveau", ouvert);
        QVERIFY2(r, qPrintable(r.erreur));
        QCOMPARE(lireOctets(dossier + "/Notes.txt"), "nouveau");
        QCOMPARE(entrees(dossier), QStringList{"Notes.txt"});
    }

    // The new name is on the disk once the replacement is reported done:
    // the folder that holds it is flushed after the rename.
    void dossierVideApresRenommage_data()
    {
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("fichier nommé par son chemin") << false;
        QTest::newRow("fichier d'un dossier ouvert") << true;
    }
    void dossierVideApresRenommage()
    {
        QFETCH(bool, ouvert);
        const QString dossier = natifC("Tavelinx");
        QDir().mkpath(dossier);
        ecrireOctets(dossier + "/21 Moteur.SQD", "ancien");
        AppelsNotes appels;
        const RemplacementFichier::Resultat r = remplacerDansDossier(dossier, "21 Moteur.SQD", "C:\\Tavelinx\\21\r\n",
                                                                     ouvert);
        QVERIFY2(r, qPrintable(r.erreur));
        const QString suite = appels.appels.join(u',');
        QVERIFY2(suite.endsWith(QStringLiteral("renommage,vidage du dossier")), qPrintable(suite));
        const struct stat d = etat(dossier);
        QCOMPARE(appels.dossiersVides, (QList<QPair<dev_t, ino_t>>{qMakePair(d.st_dev, d.st_ino)}));
    }

    // A user's own file of a name like a temporary's (".~notes.tmp"), left
    // untouched for long, stays when the user saves beside it, wherever:
    // the superuser in a folder its group writes or in a sticky folder, an
    // ordinary user in its own folder or in a sticky one. A dead temporary
    // of the program's there goes.
    void fichierDeLUtilisateurGarde_data()
    {
        QTest::addColumn<bool>("utilisateur"); // the ordinary user saves, else the one running the test
        QTest::addColumn<int>("modeDossier");
        QTest::newRow("superutilisateur, dossier du groupe") << false << 0775;
        QTest::newRow("superutilisateur, dossier collant") << false << 01777;
        QTest::newRow("utilisateur, son dossier") << true << 0755;
        QTest::newRow("utilisateur, dossier collant") << true << 01777;
    }
    void fichierDeLUtilisateurGarde()
    {
        QFETCH(bool, utilisateur);
        QFETCH(int, modeDossier);
        if (utilisateur && !UtilisateurOrdinaire::disponible())
            QSKIP("a second user needs the superuser: only it can run the program as an ordinary user");
        std::optional<UtilisateurOrdinaire::Dossier> prive;
        if (utilisateur) {
            prive.emplace();
            QVERIFY(prive->pret());
        }
        const QString dossier = utilisateur ? prive->chemin("partage") : natifC("partage");
        QVERIFY(QDir().mkpath(dossier));
        QVERIFY(::chmod(QFile::encodeName(dossier).constData(), mode_t(modeDossier)) == 0);
        if (utilisateur && modeDossier == 0755)
            QVERIFY(
                ::chown(QFile::encodeName(dossier).constData(), UtilisateurOrdinaire::uid, UtilisateurOrdinaire::gid)
                == 0);
        const QString notes = dossier + "/.~notes.tmp";
        const QString mort = dossier + "/.~tavelinx-0k3j5h2m9x1qa.tmp";
        for (const QString& f : {notes, mort}) {
            ecrireOctets(f, "à moi");
            dater(f, QDateTime::currentDateTime().addDays(-2));
            if (utilisateur)
                QVERIFY(::chown(QFile::encodeName(f).constData(), UtilisateurOrdinaire::uid, UtilisateurOrdinaire::gid)
                        == 0);
        }
        const QString cible = dossier + "/Notes.txt";
        if (utilisateur) {
            const UtilisateurOrdinaire::Issue issue = UtilisateurOrdinaire::executer("ecrivain_utilisateur",
                                                                                     {"octets", cible}, *prive);
            QVERIFY2(issue.code == 0, qPrintable(issue.lignes.join(u'\n') + issue.erreurs));
        } else {
            const RemplacementFichier::Resultat r = RemplacementFichier::remplacerOctets(cible, "nouveau");
            QVERIFY2(r, qPrintable(r.erreur));
        }
        QCOMPARE(lireOctets(cible), "nouveau");
        QCOMPARE(lireOctets(notes), "à moi");
        QCOMPARE(entrees(dossier), (QStringList{".~notes.tmp", "Notes.txt"}));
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
