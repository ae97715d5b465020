// The folders the programs make for themselves below the user's XDG folders
// (state, cache, settings): a link there, or a folder of another user, is
// refused with the reason, and what it leads to stays as it was (its mode,
// its owner, its entries). The XDG folder itself may be a link: it is the
// user's own setting.
#include "DossierPrive.h"
#include "EnvironnementTest.h"
#include "EtatPrive.h"
#include "FichiersTest.h"
#include "ReglagesRegistre.h"
#include "TemporairePrive.h"
#include "UtilisateurOrdinaire.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
// Describes the path itself with lstat, so a link reports its own mode and owner, not its
// target's; if lstat fails the zeroed struct comes back, reading as mode 0 and uid 0.
struct stat etat(const QString& natif)
{
    struct stat s {};
    ::lstat(QFile::encodeName(natif).constData(), &s);
    return s;
}

// The folder a program makes for itself, and why it was refused.
QString preparer(const QString& genre, QString* erreur)
{
    // état and cache go to EtatPrive and TemporairePrive, which return the program's folder, or an
    // empty string with the reason in *erreur.
    if (genre == "état")
        return EtatPrive::dossier("Duzovodoridu", erreur);
    if (genre == "cache")
        return TemporairePrive::dossier("Duzovodoridu", erreur);
    // Any other kind is the settings: opening the default settings file reports its error, and
    // writing one setting makes its folder; the folder holding that file is returned only when
    // both succeed.
    ReglagesRegistre reglages(ReglagesRegistre::fichierParDefaut());
    *erreur = reglages.erreur();
    return reglages.utilisable() && reglages.EcritReglage("Duzovodoridu", "Essai", "Cle", "valeur")
               ? QFileInfo(ReglagesRegistre::fichierParDefaut()).absolutePath()
               : QString();
}

// A user other than root and the one running the test, and a group that
// is that user's primary group (listed or not): 0 when the system has none.
std::pair<uid_t, gid_t> autreAvecSonGroupe()
{
    // {0, 0} means nobody was found: uid 0 is excluded by the test below, so no match can yield
    // it.
    std::pair<uid_t, gid_t> trouve{0, 0};
    ::setpwent();
    // Walks the system's user database from its start and takes the first user that is neither
    // root nor the effective user and whose primary group is neither group 0 nor the effective
    // group.
    while (const passwd* p = ::getpwent())
        if (p->pw_uid != 0 && p->pw_uid != ::geteuid() && p->pw_gid != 0 && p->pw_gid != ::getegid()) {
            trouve = {p->pw_uid, p->pw_gid};
            break;
        }
    ::endpwent();
    return trouve;
}

// A POSIX access list as the kernel keeps it: the owner's, the named
// users' and groups' entries, the group's, the mask and the others'.
struct Acces {
    // Kind of entry; sorting by it gives the order listed above.
    quint16 tag;
    // Rights as the rwx bits of a mode: 7 for all three, 5 for read and execute.
    quint16 droits;
    // The user or group named; 0xffffffff in the entries that name nobody.
    quint32 id;
};
// Builds the list's binary value, a 4-byte header holding 2 then 8 bytes per entry, all
// little-endian, and sets it on the folder; returns whether it was taken, with errno or 0 in
// *code. Owner, group, mask and others plus one named entry make 5 entries: 4 + 5 × 8 = 44 bytes.
bool poserListeAcces(const QString& dossier, const QList<Acces>& nommes, quint16 masque, int* code)
{
    // The owner entry, with every right; the group's and others' read and execute, and the mask
    // the caller gives, are appended after the named entries.
    QList<Acces> entrees{{0x01, 7, 0xffffffff}};
    entrees << nommes << Acces{0x04, 5, 0xffffffff} << Acces{0x10, masque, 0xffffffff} << Acces{0x20, 5, 0xffffffff};
    // In the order of their kinds, as the kernel wants them.
    std::stable_sort(entrees.begin(), entrees.end(), [](const Acces& a, const Acces& b) { return a.tag < b.tag; });
    // The header comes first; each entry is then appended as tag, rights, id.
    QByteArray octets(4, '\0');
    qToLittleEndian<quint32>(2, octets.data());
    for (const Acces& e : entrees) {
        char entree[8];
        qToLittleEndian<quint16>(e.tag, entree);
        qToLittleEndian<quint16>(e.droits, entree + 2);
        qToLittleEndian<quint32>(e.id, entree + 4);
        octets.append(entree, 8);
    }
    // Flags 0: the attribute is created or replaced.
    const bool pose = ::setxattr(QFile::encodeName(dossier).constData(), "system.posix_acl_access",
                                 octets.constData(), octets.size(), 0)
                      == 0;
    *code = pose ? 0 : errno;
    return pose;
}

// Reads the kind's XDG variable from the environment at each call, so a value set with qputenv in
// a test is seen; any kind other than état and cache reads XDG_CONFIG_HOME.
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
    // Removes the group-membership override that ancetres may set, so it never reaches the next
    // test.
    void cleanup() { DossierPrive::fixerMembresGroupe({}); }

    // Settings are tried only at tavelinx, the other two kinds also at the program's folder below
    // it; each place once as a link and once as another user's folder: (2 + 2 + 1) × 2 = 10 rows.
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
        // A folder of another user needs a second account to own it; the link rows run without
        // one.
        if (!lien && !UtilisateurOrdinaire::disponible())
            QSKIP("only the superuser can make a folder of another user");
        const QString racine = base(genre);
        // tavelinx is made private to the user, so when the program's folder below it is the level
        // under test, tavelinx itself passes.
        QVERIFY(QDir().mkpath(racine + "/tavelinx"));
        QVERIFY(QFile::setPermissions(racine + "/tavelinx", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                 | QFileDevice::ExeOwner));
        const QString place = racine + u'/' + niveau;
        // Another user's folder, reached through a link or lying there.
        const QString autrui = lien ? EnvironnementTest::racine() + "/autrui-" + QFileInfo(racine).fileName() : place;
        // Clears the place first: for the tavelinx level it is the folder just made.
        QVERIFY(QDir(place).removeRecursively());
        QVERIFY(QDir().mkpath(autrui));
        // A file, a mode and an owner are set on the target so the checks below can prove the
        // refusal left them as they were.
        ecrireOctets(autrui + "/garde", "à l'autre");
        QVERIFY(::chmod(QFile::encodeName(autrui).constData(), 0755) == 0);
        const uid_t proprietaire = UtilisateurOrdinaire::disponible() ? UtilisateurOrdinaire::uid : ::geteuid();
        // The chown may fail only when no second account exists, which happens only in link rows;
        // the target then stays the test user's.
        QVERIFY(::chown(QFile::encodeName(autrui).constData(), proprietaire, UtilisateurOrdinaire::gid) == 0
                || !UtilisateurOrdinaire::disponible());
        if (lien)
            QVERIFY(QFile::link(autrui, place));

        QString erreur;
        // Refusal means an empty folder, and the reason names the place as given, whether it is
        // the link or the foreign folder.
        QCOMPARE(preparer(genre, &erreur), QString());
        QVERIFY2(erreur.contains(lien ? "le dossier " + place + " est un lien ; il n'est pas suivi"
                                      : "le dossier " + place
                                            + " appartient à un autre utilisateur ; il n'est pas utilisé"),
                 qPrintable(erreur));
        // Read with lstat on the target: its mode, owner, only entry and that entry's bytes are
        // unchanged.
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
        // The kind's XDG variable now points at the link, not at its target.
        qputenv(qPrintable(variable), QFile::encodeName(lien));
        QString erreur;
        const QString d = preparer(genre, &erreur);
        QVERIFY2(!d.isEmpty(), qPrintable(erreur));
        // tavelinx is made through the link inside the real folder, with mode 0700 and owned by
        // the test user.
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
        // Every refusal ends by naming the folder wanted, %2.
        const QString voulu = " ; le dossier %2 n'est pas utilisé";
        // Builds the suggested command, with %1 standing for the test's place so the full path
        // appears in it.
        const auto chmod = [](const QString& dossier) {
            return " (pour l'en empêcher : chmod go-w %1" + dossier + ")";
        };
        // %3: the group of the folder /g, which the case says who is in.
        QTest::newRow("modifiable par son groupe, qui compte un autre utilisateur")
            << "groupe partagé"
            << "/g/base"
            << "le dossier %1/g peut être modifié par d'autres utilisateurs, ceux de son groupe %3" + chmod("/g")
                   + voulu
            << false;
        // The group of /g holds only the test user here, so its write right reaches no one else
        // and the path is accepted.
        QTest::newRow("modifiable par son groupe, le groupe de l'utilisateur seul") << "groupe privé"
                                                                                   << "/g/base"
                                                                                   << "" << false;
        // A group that is another user's primary group counts as holding that user, whether or not
        // the group database lists them as a member.
        QTest::newRow("modifiable par son groupe, le groupe premier d'un autre utilisateur")
            << "groupe premier d'autrui"
            << "/g/base"
            << "le dossier %1/g peut être modifié par d'autres utilisateurs, ceux de son groupe %3" + chmod("/g")
                   + voulu
            << true;
        QTest::newRow("liste d'accès nommant un autre utilisateur")
            << "accès autrui"
            << "/acl/base"
            << "le dossier %1/acl peut être modifié par d'autres utilisateurs, l'utilisateur 4242 par sa liste "
               "d'accès (pour l'en empêcher : setfacl -x u:4242 %1/acl)"
                   + voulu
            << false;
        QTest::newRow("liste d'accès nommant un groupe qui compte un autre utilisateur")
            << "accès groupe partagé"
            << "/acl/base"
            << "le dossier %1/acl peut être modifié par d'autres utilisateurs, ceux du groupe 4343 par sa liste "
               "d'accès (pour l'en empêcher : setfacl -x g:4343 %1/acl)"
                   + voulu
            << false;
        // A named entry for the test user itself gives no one else anything, so the path is
        // accepted.
        QTest::newRow("liste d'accès nommant l'utilisateur lui-même") << "accès soi"
                                                                      << "/acl/base"
                                                                      << "" << false;
        // The mask, 5 in this case, takes write away from the named user's 7, so the path is
        // accepted.
        QTest::newRow("liste d'accès nommant un autre utilisateur, hors de son masque") << "accès masqué"
                                                                                        << "/acl/base"
                                                                                        << "" << false;
        QTest::newRow("modifiable par tous")
            << "tous"
            << "/t/base"
            << "le dossier %1/t peut être modifié par d'autres utilisateurs" + chmod("/t") + voulu << false;
        QTest::newRow("le dossier XDG lui-même modifiable par tous")
            << "base ouverte"
            << "/base"
            << "le dossier %1/base peut être modifié par d'autres utilisateurs" + chmod("/base") + voulu << false;
        // A sticky, world-writable /c is accepted when what lies in it on the way is the user's
        // own.
        QTest::newRow("collant, le sien dedans") << "collant"
                                                 << "/c/base"
                                                 << "" << false;
        // The relative link sous/../vrai is resolved from its own folder and leads to vrai, which
        // passes.
        QTest::newRow("lien relatif qui remonte") << "lien relatif"
                                                  << "/lien/base"
                                                  << "" << false;
        // The reason names /t, the folder the link leads to, not the link.
        QTest::newRow("lien vers un dossier modifiable par tous")
            << "lien ouvert"
            << "/lien/base"
            << "le dossier %1/t peut être modifié par d'autres utilisateurs" + chmod("/t") + voulu << false;
        // l1 and l2 point at each other; the reason names only the folder wanted.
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
        // Inside a sticky folder, a link owned by another user is refused as a link, though the
        // folder it leads to would pass.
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
        // The test's place, canonical so it holds no link or .., and named after the cache folder
        // so each test gets its own.
        const QString lieu = QFileInfo(EnvironnementTest::racine()).canonicalFilePath() + "/ancetres-"
                             + QFileInfo(base("cache")).fileName();
        // Makes a folder below the place and then sets its mode with chmod, so the mode is exactly
        // the one asked whatever the umask.
        const auto dossier = [&](const QString& nom, mode_t mode) {
            QVERIFY(QDir().mkpath(lieu + nom));
            QVERIFY(::chmod(QFile::encodeName(lieu + nom).constData(), mode) == 0);
        };
        // lchown gives the path itself to the second account, so a link changes owner instead of
        // its target.
        const auto aAutrui = [&](const QString& nom) {
            QVERIFY(::lchown(QFile::encodeName(lieu + nom).constData(), UtilisateurOrdinaire::uid,
                             UtilisateurOrdinaire::gid)
                    == 0);
        };
        dossier("", 0755);
        QString groupe;
        if (cas.startsWith("groupe")) {
            dossier("/g", 0770);
            // The group /g got when made; the membership override below says who is in it.
            gid_t g = etat(lieu + "/g").st_gid;
            if (cas == "groupe premier d'autrui") {
                // The system's own databases tell who is in the group.
                const auto [autre, sonGroupe] = autreAvecSonGroupe();
                if (autre == 0)
                    QSKIP("no user other than root has a primary group of its own here");
                g = sonGroupe;
                // /g is given to that group, keeping the test user as owner, and made
                // group-writable again.
                QVERIFY(::chown(QFile::encodeName(lieu + "/g").constData(), ::geteuid(), g) == 0);
                QVERIFY(::chmod(QFile::encodeName(lieu + "/g").constData(), 0770) == 0);
                // %3 expects the group's name when the database has one, else its number.
                const group* entree = ::getgrgid(g);
                groupe = entree ? QString::fromLocal8Bit(entree->gr_name) : QString::number(g);
            } else {
                const uid_t membre = cas == "groupe partagé" ? UtilisateurOrdinaire::uid : ::geteuid();
                // Overrides membership for this one group only, as the shared or private case
                // wants; every other group still asks membresSysteme.
                DossierPrive::fixerMembresGroupe([g, membre](gid_t demande) {
                    return demande == g ? std::vector<uid_t>{membre} : DossierPrive::membresSysteme(demande);
                });
                groupe = QString::number(g);
                if (const group* entree = ::getgrgid(g))
                    groupe = QString::fromLocal8Bit(entree->gr_name);
            }
        } else if (cas.startsWith("accès")) {
            dossier("/acl", 0755);
            const quint32 autre = UtilisateurOrdinaire::uid;
            // One named entry with every right: the test user itself, group 4343, or the second
            // account.
            const QList<Acces> nommes = cas == "accès soi"             ? QList<Acces>{{0x02, 7, ::geteuid()}}
                                        : cas == "accès groupe partagé" ? QList<Acces>{{0x08, 7, 4343}}
                                                                        : QList<Acces>{{0x02, 7, autre}};
            if (cas == "accès groupe partagé")
                DossierPrive::fixerMembresGroupe([](gid_t demande) {
                    return demande == 4343 ? std::vector<uid_t>{UtilisateurOrdinaire::uid}
                                           : DossierPrive::membresSysteme(demande);
                });
            int code = 0;
            // The mask is 5 only in the masked case; a file system that takes no access list skips
            // the case, reporting errno.
            if (!poserListeAcces(lieu + "/acl", nommes, cas == "accès masqué" ? 5 : 7, &code))
                QSKIP(qPrintable("no access list can be set here: " + QString::number(code)));
        } else if (cas == "tous" || cas == "lien ouvert") {
            dossier("/t", 0777);
        } else if (cas == "base ouverte") {
            dossier("/base", 0777);
        } else if (cas.startsWith("collant") || cas == "lien autrui") {
            // Sticky and writable by all, like /tmp.
            dossier("/c", 01777);
        } else if (cas == "autrui") {
            dossier("/a", 0755);
            aAutrui("/a");
        }
        if (cas == "collant autrui") {
            dossier("/c/base", 0755);
            aAutrui("/c/base");
        } else if (cas == "lien relatif") {
            // vrai is the link's real target, sous only a step on its relative way.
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
            // The link is given to the second account after it is made, inside the sticky /c.
            QVERIFY(QFile::link(lieu + "/vrai", lieu + "/c/lien"));
            aAutrui("/c/lien");
        }
        // Only XDG_CACHE_HOME is set because only TemporairePrive is called below.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(lieu + xdg));
        // A fingerprint of the whole place, compared after a refusal to show nothing in it was
        // made or changed.
        const QStringList avant = empreinteDossier(lieu);

        QString erreur;
        const QString d = TemporairePrive::dossier("Duzovodoridu", &erreur);
        if (raison.isEmpty()) {
            QVERIFY2(!d.isEmpty(), qPrintable(erreur));
            // The folder is reported along the path given, through any link, not resolved.
            QCOMPARE(d, lieu + xdg + "/tavelinx/Duzovodoridu");
            QVERIFY(QFileInfo(d).isDir());
            // The owner is read on the resolved folder, the one actually made.
            QCOMPARE(etat(QFileInfo(d).canonicalFilePath()).st_uid, ::geteuid());
        } else {
            QCOMPARE(d, QString());
            // %1 goes in last, so the place's own text, once inserted, is never scanned for %2 or
            // %3.
            QCOMPARE(erreur, QString(raison)
                                 .replace("%3", groupe)
                                 .replace("%2", lieu + xdg + "/tavelinx/Duzovodoridu")
                                 .replace("%1", lieu));
            QCOMPARE(empreinteDossier(lieu), avant);
        }
    }
};

TAVELINX_TEST_MAIN(TstDossiersPrives)
#include "tst_dossiers_prives.moc"
