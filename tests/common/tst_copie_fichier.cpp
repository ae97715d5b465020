// The file copy of the upkeep tools: the copy takes the target's place only
// once whole, keeps the source's date, and a failure leaves the target as
// it was with no half file beside it.
#include "AppelsFichiers.h"
#include "CopieFichier.h"
#include "EnvironnementTest.h"
#include "FichierTexte.h"
#include "FichiersTest.h"
#include "LimiteTailleFichier.h"
#include "ReglagesRegistre.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
// Every test path goes under the "copie/" folder through natifC, so d(QString()) names the folder
// itself and entrees(d(QString())) lists only what the tests and the copies put there.
QString d(const QString& nom)
{
    return natifC(QStringLiteral("copie/") + nom);
}

// A disk that writes a few bytes at a time, or whose flush, close or rename
// fails with `code` (the descriptor is closed all the same).
class AppelsEnPanne : public AppelsFichiers {
public:
    // Names the one call that fails: "fsync", "close" or "rename"; an empty string (or any other
    // text) lets every call through to the real one.
    QString panne;
    // Returned in place of the real result by the failing call, so each row chooses which error
    // the writer sees, e.g. ENOSPC or EIO.
    int code = EIO;
    // Zero passes each write whole; otherwise each write takes at most this many bytes, so 300007
    // bytes at 1000 need at least 301 calls and the writer must loop on short writes.
    size_t morceau = 0;
    ssize_t ecrireUneFois(int fd, const char* octets, size_t n) override
    {
        return AppelsFichiers::ecrireUneFois(fd, octets, morceau ? std::min(n, morceau) : n);
    }
    // Runs just before each flush, which is when the copy's temporary file exists but has not yet
    // been renamed, so a test can act in that window.
    std::function<void()> avantSynchro;
    int synchroniserOuvert(int fd) override
    {
        if (avantSynchro)
            avantSynchro();
        return panne == "fsync" ? code : AppelsFichiers::synchroniserOuvert(fd);
    }
    int fermer(int fd) override
    {
        // The real close happens first so the descriptor is released even when a failure is faked,
        // and no open file outlives the test.
        const int r = AppelsFichiers::fermer(fd);
        return panne == "close" ? code : r;
    }
    int renommer(const QString& de, const QString& vers) override
    {
        return panne == "rename" ? code : AppelsFichiers::renommer(de, vers);
    }
    // Both rename forms fail together, so the fault reaches the writer whichever form it uses.
    int renommerDans(int dossier, const QString& de, const QString& vers) override
    {
        return panne == "rename" ? code : AppelsFichiers::renommerDans(dossier, de, vers);
    }
};
}

// Each slot checks one promise of CopieFichier or FichierTexte: the result code, the error text,
// the target's bytes and the folder's listing afterwards.
class TstCopieFichier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function, so each one starts from a fresh environment
    // and an existing, empty "copie" folder.
    void init()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(d(QString()));
    }

    void copieGardeDateEtDroits()
    {
        const QByteArray contenu(200000, 'v');
        ecrireOctets(d("source"), contenu);
        // A date days in the past, so a copy that just stamps the current time fails the
        // comparison of modification times below.
        const QDateTime quand = QDateTime::currentDateTime().addDays(-3).addMSecs(-345);
        dater(d("source"), quand);
        QFile::setPermissions(d("source"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        // An existing target makes this a replacement, not a creation; its old bytes must vanish
        // entirely.
        ecrireOctets(d("cible"), "ancien contenu plus long que rien");

        QString erreur;
        QCOMPARE(CopieFichier::copier(d("source"), d("cible"), &erreur), CopieFichier::Resultat::Copie);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        QCOMPARE(lireOctets(d("cible")), contenu);
        QCOMPARE(QFileInfo(d("cible")).lastModified(), QFileInfo(d("source")).lastModified());
        QCOMPARE(QFileInfo(d("cible")).permissions(), QFileInfo(d("source")).permissions());
        // Only the two names remain, so no temporary file is left beside the target after a
        // success.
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
        // Each row breaks one input; the check on d("cible") below still reads the original
        // target, which none of these rows may touch.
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
        // Whatever the failure, the error text must be set, the target keep "ancien", and no
        // hidden name (starting with '.', like the temporaries) stay behind.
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
            // The limit exists only in this block, so it applies to the copy alone and is gone
            // before the checks read files.
            LimiteTailleFichier limite(100000);
            r = CopieFichier::copier(d("gros"), d("cible"), &erreur);
        }
        QCOMPARE(r, CopieFichier::Resultat::DisquePlein);
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lireOctets(d("cible")), QByteArray("ancien"));
        // The listing proves the partial temporary was removed after the full disk was reported.
        QCOMPARE(entrees(d(QString())), (QStringList{"cible", "gros"}));
        // A new file that does not fit leaves nothing behind.
        {
            LimiteTailleFichier limite(100000);
            // With no earlier target there is nothing to keep; the check is that no partial file
            // appears under either name.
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
        // The "nouveau" row starts with no target, so ecrire must create it.
        if (cas != "nouveau") {
            ecrireOctets(d("cible"), "ancien");
            // Read-only leaves only ReadOwner, so the replacement is refused; the other rows give
            // mode 0640 to be kept.
            QFile::setPermissions(d("cible"), cas == "lecture seule" ? QFileDevice::ReadOwner : groupe);
        }
        ReglagesRegistre::courant();
        CopieFichier::Resultat r;
        QString erreur;
        {
            // An optional, so only the "plein" row gets a limit, and it is dropped with the block
            // before the checks.
            std::optional<LimiteTailleFichier> limite;
            if (cas == "plein")
                limite.emplace(100000);
            r = CopieFichier::ecrire(neuf, d("cible"), &erreur);
        }
        QCOMPARE(int(r), resultat);
        // Error text is set exactly when the result is not Copie, whatever the row.
        QCOMPARE(erreur.isEmpty(), r == CopieFichier::Resultat::Copie);
        QCOMPARE(lireOctets(d("cible")), apres);
        // Only "cible" may exist afterwards, in every row, so the temporary never survives.
        QCOMPARE(entrees(d(QString())), QStringList{"cible"});
        if (cas == "nouveau") {
            // Not the private mode of the temporary file: what the mask leaves.
            const mode_t masque = ::umask(0);
            ::umask(masque);
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(d("cible")).constData(), &info), 0);
            // E.g. a mask of 022 gives 0666 & ~022 = 0644.
            QCOMPARE(info.st_mode & 0777, 0666 & ~masque);
        } else if (cas == "remplace") {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(d("cible")).constData(), &info), 0);
            // 0640 is the groupe set above: owner read and write, group read.
            QCOMPARE(info.st_mode & 0777, mode_t(0640));
        }
    }

    // What the disk answers at each step decides: a write that takes a few
    // bytes at a time still gives the whole file; a failed flush, close or
    // rename leaves the old file whole, nothing beside it, and is reported
    // (as a full disk when it was one).
    void disqueQuiRepondMal_data()
    {
        // "copie": CopieFichier::copier; "octets": CopieFichier::ecrire;
        // "texte": a text file replaced (FichierTexte), through the same calls.
        QTest::addColumn<QString>("ecrivain");
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("resultat");
        const int copie = int(CopieFichier::Resultat::Copie);
        const int plein = int(CopieFichier::Resultat::DisquePlein);
        const int echec = int(CopieFichier::Resultat::Echec);
        // Rows with an empty panne and code 0 fail nothing; they check only that writes cut into
        // 1000-byte pieces still give the whole file.
        QTest::newRow("copie écrite par morceaux") << "copie"
                                                   << "" << 0 << copie;
        QTest::newRow("octets écrits par morceaux") << "octets"
                                                    << "" << 0 << copie;
        QTest::newRow("texte écrit par morceaux") << "texte"
                                                  << "" << 0 << copie;
        // ENOSPC and EDQUOT rows expect DisquePlein; EIO and EXDEV rows expect Echec.
        QTest::newRow("synchronisation, disque plein") << "copie"
                                                       << "fsync" << ENOSPC << plein;
        QTest::newRow("synchronisation, erreur d'écriture") << "copie"
                                                            << "fsync" << EIO << echec;
        QTest::newRow("fermeture, quota atteint") << "copie"
                                                  << "close" << EDQUOT << plein;
        QTest::newRow("fermeture, erreur différée") << "octets"
                                                    << "close" << EIO << echec;
        QTest::newRow("fermeture, erreur différée, texte") << "texte"
                                                           << "close" << EIO << echec;
        QTest::newRow("renommage refusé") << "copie"
                                          << "rename" << EIO << echec;
        QTest::newRow("renommage refusé, octets") << "octets"
                                                  << "rename" << EXDEV << echec;
        QTest::newRow("renommage refusé, texte") << "texte"
                                                 << "rename" << EIO << echec;
    }
    void disqueQuiRepondMal()
    {
        QFETCH(QString, ecrivain);
        QFETCH(QString, panne);
        QFETCH(int, code);
        QFETCH(int, resultat);
        // 300007 is not a multiple of 1000, so the last piece is short (7 bytes), and the
        // 23-letter pattern makes a skipped or repeated piece show as different bytes.
        QByteArray neuf(300007, Qt::Uninitialized);
        for (qsizetype i = 0; i < neuf.size(); ++i)
            neuf[i] = char('a' + i % 23);
        ecrireOctets(d("source"), neuf);
        ecrireOctets(d("cible"), "ancien");
        AppelsEnPanne appels;
        appels.panne = panne;
        appels.code = code;
        appels.morceau = 1000;
        QString erreur;
        CopieFichier::Resultat r;
        // Installed only around the one write; the checks below run after it is removed.
        AppelsFichiers::installer(&appels);
        if (ecrivain == "texte")
            r = FichierTexte::remplacerOctets(d("cible"), neuf, &erreur) ? CopieFichier::Resultat::Copie
                                                                         : CopieFichier::Resultat::Echec;
        else
            r = ecrivain == "octets" ? CopieFichier::ecrire(neuf, d("cible"), &erreur)
                                     : CopieFichier::copier(d("source"), d("cible"), &erreur);
        AppelsFichiers::installer(nullptr);
        QCOMPARE(int(r), resultat);
        QCOMPARE(erreur.isEmpty(), r == CopieFichier::Resultat::Copie);
        QCOMPARE(lireOctets(d("cible")), r == CopieFichier::Resultat::Copie ? neuf : QByteArray("ancien"));
        // The source is written in every row, so it is listed even when the writer was ecrire or
        // FichierTexte.
        QCOMPARE(entrees(d(QString())), (QStringList{"cible", "source"}));
    }

    // The temporary files of copies killed in the middle are removed once
    // old; what is not such a leftover, or is held by a live copy, stays.
    void restesDeCopies_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("enleve");
        QTest::newRow("reste d'une copie tuée") << "reste" << true;
        QTest::newRow("copie vivante d'un autre programme") << "verrouille" << false;
        QTest::newRow("lien au nom d'un reste") << "lien" << false;
        QTest::newRow("dossier au nom d'un reste") << "dossier" << false;
        QTest::newRow("autre nom caché") << "autre nom" << false;
    }
    void restesDeCopies()
    {
        QFETCH(QString, cas);
        QFETCH(bool, enleve);
        ecrireOctets(d("garde"), "à garder");
        // A name in the form of a copy's temporary; each row decides what, if anything, sits
        // there.
        QString nom = d(".~tavelinx-00000000ab3de.tmp");
        const QDateTime vieux = QDateTime::currentDateTime().addDays(-2);
        int verrou = -1;
        if (cas == "reste" || cas == "verrouille") {
            ecrireOctets(nom, QByteArray(5000, 'x'));
            dater(nom, vieux);
            if (cas == "verrouille") {
                // An exclusive flock held by this test stands for a copy still running in another
                // process.
                verrou = ::open(QFile::encodeName(nom).constData(), O_RDONLY | O_CLOEXEC);
                QVERIFY(verrou >= 0 && ::flock(verrou, LOCK_EX) == 0);
            }
        } else if (cas == "lien") {
            QVERIFY(QFile::link(d("garde"), nom));
        } else if (cas == "dossier") {
            QVERIFY(QDir().mkpath(nom));
        } else {
            // Same name with an extra "x" after ".tmp", old enough, so only the name keeps it from
            // removal.
            ecrireOctets(nom = d(".~tavelinx-00000000ab3de.tmpx"), "x");
            dater(nom, vieux);
        }
        const QStringList enleves = CopieFichier::enleverRestes(d(QString()));
        // The lock is held until enleverRestes returns, then released.
        if (verrou >= 0)
            ::close(verrou);
        QCOMPARE(enleves, enleve ? QStringList{nom} : QStringList{});
        // exists() follows links, so isSymLink is checked as well to count a link whose target
        // also exists.
        QCOMPARE(QFileInfo::exists(nom) || QFileInfo(nom).isSymLink(), !enleve);
        // "garde" must survive in every row, including the one where the link points at it.
        QCOMPARE(lireOctets(d("garde")), QByteArray("à garder"));
    }

    // A cleaning that runs while a copy writes (another update of the
    // same folder) leaves the copy's temporary file alone: the copy ends
    // whole.
    void nettoyagePendantUneCopie()
    {
        const QByteArray contenu(200000, 'c');
        ecrireOctets(d("source"), contenu);
        ecrireOctets(d("cible"), "ancien");
        AppelsEnPanne appels;
        // A non-empty start value, so the empty list checked below proves the hook actually ran.
        QStringList enleves{"pas de nettoyage"};
        // The cleaning runs inside the copy, just before its flush, while its temporary file is on
        // disk.
        appels.avantSynchro = [&] { enleves = CopieFichier::enleverRestes(d(QString())); };
        AppelsFichiers::installer(&appels);
        QString erreur;
        const CopieFichier::Resultat r = CopieFichier::copier(d("source"), d("cible"), &erreur);
        AppelsFichiers::installer(nullptr);
        // The cleaning removed nothing, so it left the live copy's temporary alone and the copy
        // could still rename it into place.
        QCOMPARE(enleves, QStringList{});
        QCOMPARE(r, CopieFichier::Resultat::Copie);
        QCOMPARE(lireOctets(d("cible")), contenu);
        QCOMPARE(entrees(d(QString())), (QStringList{"cible", "source"}));
    }
};

TAVELINX_TEST_MAIN(TstCopieFichier)
#include "tst_copie_fichier.moc"
