// The renumbering's journal and its steps, without a window: a run that
// cannot hold its journal does not start, a step never replaces a file the
// author did not choose to replace, an undo that fails keeps the journal
// for the next start, and a journal is completed or undone as its state
// says, never acted on outside its own folder.
#include "AppelsPieges.h"
#include "CarteLecteurs.h"
#include "EnvironnementTest.h"
#include "ExecutionRenumerotation.h"
#include "FichiersTest.h"
#include "JournalRenumerotation.h"
#include "LimiteTailleFichier.h"
#include "PlanRenumerotation.h"
#include "RenumerotationVues.h"
#include "ReglagesRegistre.h"
#include "TemporairePrive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
QString vues(const QString& nom = QString())
{
    return natifC(QStringLiteral("Tavelinx/21/") + nom);
}
QString journal()
{
    return JournalRenumerotation::fichier(versNatif(QStringLiteral("C:\\Tavelinx\\21")));
}
QString sqd()
{
    return natifC(QStringLiteral("Tavelinx/21 Moteur.SQD"));
}
const QString aside = QStringLiteral(".renum-0123456789abcdef0123456789abcdef");

// A journal written by hand, as a crash (or someone else) left it. With a
// course, the run rewrote it to `coursEcrit` renaming line 1 from A3 to A4.
void poserJournal(const QString& etat, const QList<QStringList>& deplacements, const QStringList& aEffacer,
                  const QString& cours = QString(), const QByteArray& coursEcrit = QByteArray(),
                  const QString& dossier = versNatif(QStringLiteral("C:\\Tavelinx\\21")))
{
    QJsonArray moves;
    for (const QStringList& d : deplacements)
        moves.append(QJsonArray::fromStringList(d));
    const QJsonObject o{{"etat", etat},
                        {"dossier", dossier},
                        {"base", QString()},
                        {"table", QString()},
                        {"cours", cours},
                        {"empreinteCours",
                         QString::fromLatin1(QCryptographicHash::hash(coursEcrit, QCryptographicHash::Sha256).toHex())},
                        {"renommagesCours", cours.isEmpty() ? QJsonArray() : QJsonArray{QJsonArray{"1", "A3", "A4"}}},
                        {"deplacements", moves},
                        {"aEffacer", QJsonArray::fromStringList(aEffacer)}};
    ecrireOctets(JournalRenumerotation::fichier(dossier == versNatif(QStringLiteral("C:\\Tavelinx\\22"))
                                                    ? versNatif(QStringLiteral("C:\\Tavelinx\\21"))
                                                    : dossier),
                 QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// One step A3 -> A4, without base.
PlanRenumerotation planA3A4(bool ecrase = false)
{
    PlanRenumerotation p;
    p.etapes.append({0, QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A3"), ecrase});
    return p;
}

RenumerotationVues::Cours coursA4()
{
    return {QStringLiteral("C:\\Tavelinx\\21 Moteur.SQD"), QStringLiteral("C:\\Tavelinx\\21"), {"A4", "A9"}};
}
}

class TstJournalRenumerotation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(vues());
        QDir().mkpath(natifC("Tavelinx/22"));
        ecrireOctets(vues("A3"), "image A3");
        ecrireOctets(vues("A9"), "image A9");
        ReglagesRegistre::courant(); // opened before any file size limit
    }

    // ---- Starting a run ----------------------------------------------------------------

    // The journal cannot be written (a file holds the name of the state
    // folder): the run does not start and nothing moves.
    void journalImpossibleRienNeBouge()
    {
        const QString etat = qEnvironmentVariable("XDG_STATE_HOME") + "-fichier";
        ecrireOctets(etat, "pas un dossier");
        qputenv("XDG_STATE_HOME", QFile::encodeName(etat));
        ExecutionRenumerotation e(planA3A4(), "C:\\Tavelinx\\21", "21", nullptr, {});
        QVERIFY(!e.preparer());
        QCOMPARE(e.bilan().erreur,
                 "le dossier d'état du programme ne peut pas être utilisé : " + etat + " n'est pas un dossier");
        QCOMPARE(lireOctets(etat), "pas un dossier");
        QCOMPARE(entrees(vues()), (QStringList{"A3", "A9"}));
    }

    // What the run finds at its start refuses it, nothing written: a
    // target that appeared since the plan (not to be replaced), a journal
    // still waiting, a read-only course file.
    void departRefuse_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("cible existante non remplacée") << "cible"
                                                       << "A4 existe";
        QTest::newRow("journal en attente")
            << "journal"
            << "Une réorganisation interrompue attend d'être reprise dans C:\\Tavelinx\\21";
        QTest::newRow("déroulé en lecture seule")
            << "lecture seule"
            << "Fichier en lecture seule ou illisible : C:\\Tavelinx\\21 Moteur.SQD";
    }
    void departRefuse()
    {
        QFETCH(QString, cas);
        QFETCH(QString, erreur);
        RenumerotationVues::Cours cours;
        QStringList attendus{"A3", "A9"};
        if (cas == "cible") {
            ecrireOctets(vues("A4"), "image A4");
            attendus.insert(1, "A4");
        } else if (cas == "journal") {
            ecrireOctets(journal(), "en attente");
        } else {
            ecrireOctets(sqd(), "C:\\Tavelinx\\21\r\nA3\r\nA9\r\n");
            QVERIFY(QFile::setPermissions(sqd(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            cours = coursA4();
        }
        ExecutionRenumerotation e(planA3A4(), "C:\\Tavelinx\\21", "21", nullptr, cours);
        QVERIFY(!e.preparer());
        QCOMPARE(e.bilan().erreur, erreur);
        QCOMPARE(entrees(vues()), attendus);
        QCOMPARE(lireOctets(vues("A3")), "image A3");
        if (cas == "cible")
            QCOMPARE(lireOctets(vues("A4")), "image A4");
        if (cas == "journal")
            QCOMPARE(lireOctets(journal()), "en attente");
    }

    // The views folder cannot be locked (a disk without locks): the run
    // does not start, and the author reads why in words; an interrupted
    // run's journal waits, untouched, telling the same.
    void verrouImpossible_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("raison");
        QTest::newRow("aucun verrou disponible")
            << int(ENOLCK) << "le disque ne permet pas de verrouiller ses fichiers";
        QTest::newRow("verrou non pris en charge") << int(EOPNOTSUPP) << "opération non prise en charge par le disque";
        QTest::newRow("verrou refusé par le système de fichiers")
            << int(EINVAL) << "opération non valable pour ce fichier";
    }
    void verrouImpossible()
    {
        QFETCH(int, code);
        QFETCH(QString, raison);
        AppelsPieges appels;
        appels.refusVerrou = code;
        ExecutionRenumerotation e(planA3A4(), "C:\\Tavelinx\\21", "21", nullptr, {});
        QVERIFY(!e.preparer());
        QVERIFY(!e.bilan().dossierOccupe);
        QCOMPARE(e.bilan().erreur,
                 "Dossier indisponible : C:\\Tavelinx\\21 (le dossier ne peut pas être réservé : " + raison + ")");
        QCOMPARE(entrees(vues()), (QStringList{"A3", "A9"}));
        QVERIFY(!QFileInfo::exists(journal()));

        QVERIFY(QFile::rename(vues("A3"), vues("A4")));
        poserJournal("prevu", {{vues("A3"), vues("A4")}}, {});
        const QList<JournalRenumerotation::Reprise> r = JournalRenumerotation::reprendre(vues());
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].issue, JournalRenumerotation::Issue::Impossible);
        QCOMPARE(JournalRenumerotation::message(r[0]),
                 "Une réorganisation de vues interrompue dans le dossier C:\\Tavelinx\\21 n'a pas pu être reprise (le "
                 "dossier ne peut pas être réservé : "
                     + raison + "). Rien n'a été changé ; elle sera reprise au prochain démarrage.");
        QCOMPARE(entrees(vues()), (QStringList{"A4", "A9"}));
        QVERIFY(QFileInfo::exists(journal()));
    }

    // ---- Steps -------------------------------------------------------------------------

    // A file that takes a target's name while the run goes on is never
    // replaced: the step fails, says so, and the run goes back.
    void cibleApparueEnCours()
    {
        ExecutionRenumerotation e(planA3A4(), "C:\\Tavelinx\\21", "21", nullptr, {});
        QVERIFY(e.preparer());
        ecrireOctets(vues("A4"), "intrus");
        QVERIFY(!e.etape(0));
        QCOMPARE(e.bilan().erreur, "A3 : le fichier existe");
        QCOMPARE(lireOctets(vues("A3")), "image A3");
        QCOMPARE(lireOctets(vues("A4")), "intrus");
        QVERIFY(!QFileInfo::exists(journal()));
    }

    // An undo that cannot put the course file back keeps the journal: the
    // next start tries again.
    void annulationEchoueeGardeLeJournal()
    {
        const QByteArray avant = "C:\\Tavelinx\\21\r\n" + QByteArray(200000, 'x') + "\r\nA3\r\nA9\r\n";
        ecrireOctets(sqd(), avant);
        ExecutionRenumerotation e(planA3A4(), "C:\\Tavelinx\\21", "21", nullptr, coursA4());
        QVERIFY(e.preparer());
        QVERIFY(e.etape(0));
        QVERIFY(e.etape(1));
        QVERIFY(lireOctets(sqd()) != avant);
        bool annulee = true;
        {
            LimiteTailleFichier limite(100000);
            annulee = e.annuler();
        }
        QVERIFY(!annulee);
        QVERIFY(QFileInfo::exists(journal()));
    }

    // ---- Recovery at the next start ----------------------------------------------------

    // Each journal state, and journals that cannot be followed: what the
    // recovery answers and what the folder holds afterwards. "Canari" is a
    // file of another folder that no journal of this one may touch.
    void reprise_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QStringList>("apres"); // views folder, journal aside
        const QString v = vues();
        const int terminee = int(JournalRenumerotation::Issue::Terminee);
        const int annulee = int(JournalRenumerotation::Issue::Annulee);
        const int impossible = int(JournalRenumerotation::Issue::Impossible);
        QTest::newRow("validation sans témoin : terminée") << "validation" << terminee << QStringList{"A4", "A9"};
        QTest::newRow("prévu : annulée") << "prevu" << annulee << QStringList{"A3", "A9"};
        QTest::newRow("déplacement sans destination") << "vide" << impossible << QStringList{"A3", "A9"};
        QTest::newRow("fichier d'un autre dossier") << "autre dossier" << impossible << QStringList{"A3", "A9"};
    }
    void reprise()
    {
        QFETCH(QString, cas);
        QFETCH(int, issue);
        QFETCH(QStringList, apres);
        ecrireOctets(natifC("Tavelinx/22/A1"), "canari");
        if (cas == "validation" || cas == "prevu") {
            // A4 -> aside, A3 -> A4 ran.
            QVERIFY(QFile::rename(vues("A3"), vues("A4")));
            ecrireOctets(vues(aside), "ancienne A4");
            poserJournal(cas, {{vues("A4"), vues(aside)}, {vues("A3"), vues("A4")}}, {vues(aside)});
            if (cas == "prevu")
                apres = QStringList{"A3", "A4", "A9"};
        } else if (cas == "vide") {
            poserJournal("prevu", {{vues("A3"), QString()}}, {});
        } else {
            // Written for folder 22, lying in folder 21.
            poserJournal("valide", {}, {natifC("Tavelinx/22/A1")}, QString(), QByteArray(),
                         versNatif("C:\\Tavelinx\\22"));
        }
        const QList<JournalRenumerotation::Reprise> r = JournalRenumerotation::reprendre(vues());
        QCOMPARE(r.size(), 1);
        if (issue == int(JournalRenumerotation::Issue::Impossible)) {
            QVERIFY(r[0].issue != JournalRenumerotation::Issue::Terminee);
            QVERIFY(r[0].issue != JournalRenumerotation::Issue::Annulee);
        } else {
            QCOMPARE(int(r[0].issue), issue);
        }
        QCOMPARE(lireOctets(natifC("Tavelinx/22/A1")), "canari");
        QStringList restes;
        for (const QString& n : entrees(vues()))
            if (!n.startsWith(".renumerotation."))
                restes << n;
        QCOMPARE(restes, apres);
        if (cas == "validation") {
            QCOMPARE(lireOctets(vues("A4")), "image A3");
        } else if (cas == "prevu") {
            QCOMPARE(lireOctets(vues("A3")), "image A3");
            QCOMPARE(lireOctets(vues("A4")), "ancienne A4");
        }
        // A journal followed is gone; one that could not be is never acted
        // on again (another recovery changes nothing).
        QVERIFY(!QFileInfo::exists(journal()) || issue == int(JournalRenumerotation::Issue::Impossible));
        if (issue == int(JournalRenumerotation::Issue::Impossible)) {
            for (const JournalRenumerotation::Reprise& encore : JournalRenumerotation::reprendre(vues()))
                QVERIFY(encore.issue == JournalRenumerotation::Issue::Impossible);
            QCOMPARE(lireOctets(natifC("Tavelinx/22/A1")), "canari");
        }
    }

    // A journal's name that is no journal file of its own: a link (to a
    // device that never ends, to a journal lying elsewhere) or a named pipe.
    // It is refused unread, saying what it is, set aside, and nothing moves.
    void journalQuiNestPasUnFichier_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("refus");
        QTest::newRow("lien vers un périphérique sans fin")
            << "zéro"
            << "son journal est un lien vers /dev/zero, qui n'est pas suivi";
        QTest::newRow("lien vers un journal d'ailleurs") << "ailleurs"
                                                         << "son journal est un lien vers %1, qui n'est pas suivi";
        QTest::newRow("tube nommé") << "tube"
                                    << "son journal n'est pas un fichier ordinaire";
    }
    void journalQuiNestPasUnFichier()
    {
        QFETCH(QString, cas);
        QFETCH(QString, refus);
        // A4 -> aside, A3 -> A4 ran: undoing would move them back.
        QVERIFY(QFile::rename(vues("A3"), vues("A4")));
        const QString ailleurs = EnvironnementTest::racine() + "/ailleurs.journal";
        QDir().mkpath(QFileInfo(journal()).absolutePath());
        if (cas == "zéro") {
            QVERIFY(QFile::link("/dev/zero", journal()));
        } else if (cas == "ailleurs") {
            poserJournal("prevu", {{vues("A3"), vues("A4")}}, {});
            QVERIFY(QFile::rename(journal(), ailleurs));
            QVERIFY(QFile::link(ailleurs, journal()));
            refus = refus.arg(ailleurs);
        } else {
            QVERIFY(::mkfifo(QFile::encodeName(journal()).constData(), 0600) == 0);
        }
        const QByteArray avantAilleurs = lireOctets(ailleurs);
        const QList<JournalRenumerotation::Reprise> r = JournalRenumerotation::reprendre(vues());
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].issue, JournalRenumerotation::Issue::Refusee);
        QCOMPARE(r[0].erreur, refus);
        QVERIFY2(JournalRenumerotation::message(r[0]).contains(refus + ". Rien n'a été changé."),
                 qPrintable(JournalRenumerotation::message(r[0])));
        QVERIFY(!r[0].misDeCote.isEmpty());
        QCOMPARE(entrees(vues()), (QStringList{"A4", "A9"}));
        QCOMPARE(lireOctets(ailleurs), avantAilleurs);
        QVERIFY(!QFileInfo(journal()).isSymLink() && !QFileInfo::exists(journal()));
    }

    // A run as the superuser, its state folder (or the designer's folder in
    // it) a link to another user's folder, or that user's folder: the run
    // does not start, says why, and that folder stays as it was.
    void dossierEtatRefuse_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<bool>("lien");
        QTest::newRow("tavelinx, un lien") << "tavelinx" << true;
        QTest::newRow("Duzovodoridu, un lien") << "tavelinx/Duzovodoridu" << true;
        QTest::newRow("Duzovodoridu, d'un autre utilisateur") << "tavelinx/Duzovodoridu" << false;
    }
    void dossierEtatRefuse()
    {
        QFETCH(QString, niveau);
        QFETCH(bool, lien);
        if (!lien && ::geteuid() != 0)
            QSKIP("only the superuser can make a folder of another user");
        const QString etat = qEnvironmentVariable("XDG_STATE_HOME");
        QVERIFY(QDir().mkpath(etat + "/tavelinx"));
        const QString place = etat + u'/' + niveau;
        const QString autrui = lien ? EnvironnementTest::racine() + "/autrui-" + QFileInfo(etat).fileName() : place;
        QDir(place).removeRecursively();
        QVERIFY(QDir().mkpath(autrui));
        ecrireOctets(autrui + "/garde", "à l'autre");
        QVERIFY(::chmod(QFile::encodeName(autrui).constData(), 0755) == 0);
        const uid_t autre = ::geteuid() == 0 ? 4242 : ::geteuid();
        QVERIFY(::chown(QFile::encodeName(autrui).constData(), autre, autre) == 0 || ::geteuid() != 0);
        if (lien)
            QVERIFY(QFile::link(autrui, place));

        ExecutionRenumerotation e(planA3A4(), "C:\\Tavelinx\\21", "21", nullptr, {});
        QVERIFY(!e.preparer());
        QCOMPARE(e.bilan().erreur, "le dossier d'état du programme ne peut pas être utilisé : le dossier " + place
                                       + (lien ? " est un lien ; il n'est pas suivi"
                                               : " appartient à un autre utilisateur ; il n'est pas utilisé"));
        struct stat s {};
        QVERIFY(::stat(QFile::encodeName(autrui).constData(), &s) == 0);
        QCOMPARE(int(s.st_mode & 07777), 0755);
        QCOMPARE(s.st_uid, autre);
        QCOMPARE(entrees(autrui), QStringList{"garde"});
        QCOMPARE(entrees(vues()), (QStringList{"A3", "A9"}));
    }

    // Where the journal of a run goes: under the state folder the user
    // names when it is an absolute path; a relative one is ignored, as the
    // XDG rules say (the default ~/.local/state), never taken from the
    // folder the designer was started from.
    void dossierEtatRelatif_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<bool>("suivie");
        QTest::newRow("chemin complet") << "absolu" << true;
        QTest::newRow("chemin relatif") << "etat" << false;
        QTest::newRow("chemin relatif, à la façon d'une ressource") << ":etat" << false;
    }
    void dossierEtatRelatif()
    {
        QFETCH(QString, valeur);
        QFETCH(bool, suivie);
        const QString racine = EnvironnementTest::racine() + "/relatif-" + QFileInfo(qEnvironmentVariable(
                                                                                "XDG_STATE_HOME"))
                                                                                .fileName();
        const QString depart = racine + "/depart";
        const QString maison = racine + "/maison";
        QVERIFY(QDir().mkpath(depart));
        QVERIFY(QDir().mkpath(maison));
        const QString absolu = racine + "/absolu";
        // The home and the working folder are the test's own until its end.
        struct Retour {
            QByteArray home = qgetenv("HOME");
            QString dossier = QDir::currentPath();
            ~Retour()
            {
                QDir::setCurrent(dossier);
                qputenv("HOME", home);
                EnvironnementTest::nouveau();
            }
        } retour;
        qputenv("HOME", QFile::encodeName(maison));
        qputenv("XDG_STATE_HOME", QFile::encodeName(valeur == "absolu" ? absolu : valeur));
        QVERIFY(QDir::setCurrent(depart));
        ExecutionRenumerotation e(planA3A4(), "C:\\Tavelinx\\21", "21", nullptr, {});
        QVERIFY2(e.preparer(), qPrintable(e.bilan().erreur));
        const QString attendu = (suivie ? absolu : maison + "/.local/state") + "/tavelinx/Duzovodoridu";
        QCOMPARE(QFileInfo(journal()).absolutePath(), attendu);
        QVERIFY(QFileInfo(journal()).isFile());
        QCOMPARE(entrees(depart), QStringList());
        QVERIFY(e.annuler());
    }

    // An undo by the superuser puts the course back as its owner had it:
    // its owner, group and mode stay.
    void annulationGardeProprietaire()
    {
        if (::geteuid() != 0)
            QSKIP("only the superuser can give a file to another user, and only its undo could take it away");
        const QByteArray ecrit = "C:\\Tavelinx\\21\r\nA4\r\nA4\r\nA9\r\n";
        ecrireOctets(sqd(), ecrit);
        const QByteArray nom = QFile::encodeName(sqd());
        QVERIFY(::chown(nom.constData(), 4242, 4343) == 0);
        QVERIFY(::chmod(nom.constData(), 0664) == 0);
        QVERIFY(QFile::rename(vues("A3"), vues("A4")));
        poserJournal("prevu", {{vues("A3"), vues("A4")}}, {}, sqd(), ecrit);
        const QList<JournalRenumerotation::Reprise> r = JournalRenumerotation::reprendre(vues());
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].issue, JournalRenumerotation::Issue::Annulee);
        QCOMPARE(lireOctets(sqd()), "C:\\Tavelinx\\21\r\nA3\r\nA4\r\nA9\r\n");
        struct stat s {};
        QVERIFY(::lstat(nom.constData(), &s) == 0);
        QCOMPARE(s.st_uid, uid_t(4242));
        QCOMPARE(s.st_gid, gid_t(4343));
        QCOMPARE(int(s.st_mode & 07777), 0664);
        QCOMPARE(entrees(natifC("Tavelinx")).filter(".~"), QStringList());
    }

    // A received views folder whose course lies beside its views: the run
    // A3 -> A4 was cut short after the course was rewritten. Between the
    // check of the journal and its undo, the course file or the whole
    // folder is swapped for a link to a folder outside: the undo never
    // reaches it (its files stay byte for byte), and works on the folder
    // it checked or on nothing.
    void verificationPuisEchange_data()
    {
        QTest::addColumn<QString>("echange");
        QTest::addColumn<int>("issue");
        QTest::newRow("déroulé remplacé par un lien") << "déroulé" << int(JournalRenumerotation::Issue::Impossible);
        QTest::newRow("dossier des vues remplacé par un lien")
            << "dossier" << int(JournalRenumerotation::Issue::Annulee);
    }
    void verificationPuisEchange()
    {
        QFETCH(QString, echange);
        QFETCH(int, issue);
        const QString recu = natifC("Tavelinx/RECU");
        const QString dehors = natifD("Dehors");
        const QByteArray ecrit = "C:\\Tavelinx\\RECU\r\nA4\r\nA9\r\n";
        QDir().mkpath(recu);
        QDir().mkpath(dehors);
        ecrireOctets(recu + "/A4", "image A3");
        ecrireOctets(recu + "/c.SQD", ecrit);
        // Outside: what the undo would write into or rename, were it followed.
        ecrireOctets(dehors + "/A4", "dehors A4");
        ecrireOctets(dehors + "/c.SQD", ecrit);
        poserJournal("prevu", {{recu + "/A3", recu + "/A4"}}, {}, recu + "/c.SQD", ecrit, recu);
        JournalRenumerotation::PassageVerification::fixer([&] {
            if (echange == "déroulé") {
                QFile::remove(recu + "/c.SQD");
                QFile::link(dehors + "/c.SQD", recu + "/c.SQD");
            } else {
                QFile::rename(recu, recu + "-vrai");
                QFile::link(dehors, recu);
            }
        });
        const QList<JournalRenumerotation::Reprise> r = JournalRenumerotation::reprendre(recu);
        JournalRenumerotation::PassageVerification::fixer({});
        QCOMPARE(r.size(), 1);
        QCOMPARE(int(r[0].issue), issue);
        QCOMPARE(entrees(dehors), (QStringList{"A4", "c.SQD"}));
        QCOMPARE(lireOctets(dehors + "/A4"), "dehors A4");
        QCOMPARE(lireOctets(dehors + "/c.SQD"), ecrit);
        if (echange == "déroulé") {
            QVERIFY2(r[0].erreur.contains("c.SQD : c'est un lien, il n'est pas suivi"), qPrintable(r[0].erreur));
            // Nothing changed; the journal waits for the next start.
            QCOMPARE(lireOctets(recu + "/A4"), "image A3");
            QVERIFY(QFileInfo::exists(JournalRenumerotation::fichier(recu)));
        } else {
            // Undone in the folder that was checked.
            QCOMPARE(lireOctets(recu + "-vrai/A3"), "image A3");
            QCOMPARE(lireOctets(recu + "-vrai/c.SQD"), "C:\\Tavelinx\\RECU\r\nA3\r\nA9\r\n");
        }
    }

    // A journal never writes content of its own into a course: the course
    // is rewritten only by renaming its entries back, and only when it is
    // still as the run wrote it and names the journal's views folder.
    void coursReecritParRenommage_data()
    {
        QTest::addColumn<QByteArray>("present");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QByteArray>("apres");
        const QByteArray ecrit = "C:\\Tavelinx\\21\r\nA4\r\nA4\r\nA9\r\n";
        const int annulee = int(JournalRenumerotation::Issue::Annulee);
        QTest::newRow("tel que la réorganisation l'a écrit")
            << ecrit << annulee << QByteArray("C:\\Tavelinx\\21\r\nA3\r\nA4\r\nA9\r\n");
        const QByteArray change = "C:\\Tavelinx\\21\r\nA4\r\nA9\r\n";
        QTest::newRow("changé depuis") << change << annulee << change;
        const QByteArray autre = "C:\\Tavelinx\\22\r\nA4\r\nA4\r\nA9\r\n";
        QTest::newRow("d'un autre dossier de vues") << autre << int(JournalRenumerotation::Issue::Refusee) << autre;
    }
    void coursReecritParRenommage()
    {
        QFETCH(QByteArray, present);
        QFETCH(int, issue);
        QFETCH(QByteArray, apres);
        ecrireOctets(sqd(), present);
        QVERIFY(QFile::rename(vues("A3"), vues("A4")));
        poserJournal("prevu", {{vues("A3"), vues("A4")}}, {}, sqd(), "C:\\Tavelinx\\21\r\nA4\r\nA4\r\nA9\r\n");
        // What an older journal carried: never written anywhere.
        QJsonObject o = QJsonDocument::fromJson(lireOctets(journal())).object();
        o["coursAvant"] = QString::fromLatin1(QByteArray("contenu porté par le journal").toBase64());
        ecrireOctets(journal(), QJsonDocument(o).toJson(QJsonDocument::Compact));
        const QList<JournalRenumerotation::Reprise> r = JournalRenumerotation::reprendre(vues());
        QCOMPARE(r.size(), 1);
        QCOMPARE(int(r[0].issue), issue);
        QCOMPARE(lireOctets(sqd()), apres);
        QCOMPARE(entrees(vues()).contains("A3"), issue == int(JournalRenumerotation::Issue::Annulee));
    }

    // A run cut short once its views moved, then the folder changed before
    // the next start: a moved view edited since (no longer the file the run
    // moved) or a file that took a moved view's old name. The undo leaves
    // those views under their new names, and tells the author each one,
    // where it stays and why; nothing is lost: a view whose old name is
    // only taken is kept in the journal, and the next start puts it back
    // once the author freed its name.
    void annulationLaisseDesVues_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("vuesLaissees"); // %1: the set-aside name
        QTest::addColumn<QString>("suite");
        QTest::addColumn<QStringList>("apres"); // the views folder, set-aside as %1
        QTest::addColumn<bool>("journalGarde");
        const QString change = "Renommez à la main celles qui ont changé pour que leurs textes et le déroulé les "
                               "retrouvent.";
        const QString pris = "Celles dont l'ancien nom est pris le reprendront au prochain démarrage, une fois ce "
                             "nom libéré ; d'ici là, aucune autre réorganisation n'est possible dans ce dossier.";
        QTest::newRow("vue changée depuis")
            << "changée"
            << "A3 est restée sous le nom A4 (le fichier a changé depuis la réorganisation)" << change
            << QStringList{"A4", "A9"} << false;
        QTest::newRow("ancien nom pris par un autre fichier")
            << "nom pris"
            << "A3 est restée sous le nom A4 (le nom A3 est pris par un autre fichier)" << pris
            << QStringList{"A3", "A4", "A9"} << true;
        QTest::newRow("vue remplacée gardée de côté")
            << "remplacée"
            << "A3 est restée sous le nom A4 (le fichier a changé depuis la réorganisation) ; A4 est restée sous le "
               "nom %1 (le nom A4 est pris par un autre fichier)"
            << change + ' ' + pris << QStringList{"%1", "A4", "A9"} << true;
    }
    void annulationLaisseDesVues()
    {
        QFETCH(QString, cas);
        QFETCH(QString, vuesLaissees);
        QFETCH(QString, suite);
        QFETCH(QStringList, apres);
        QFETCH(bool, journalGarde);
        if (cas == "remplacée")
            ecrireOctets(vues("A4"), "ancienne A4");
        {
            RenumerotationVues::PassageArret::fixer([](RenumerotationVues::Point p, int, bool& arreter) {
                arreter = p == RenumerotationVues::Point::Cours;
            });
            ExecutionRenumerotation e(planA3A4(cas == "remplacée"), "C:\\Tavelinx\\21", "21", nullptr, {});
            QVERIFY(e.preparer());
            bool suite = true;
            for (int i = 0; i < e.etapes() && suite; ++i)
                suite = e.etape(i);
            RenumerotationVues::PassageArret::fixer({});
            QCOMPARE(e.bilan().erreur, "interrompu");
        }
        const QStringList deCote = entrees(vues()).filter(".renum-");
        QCOMPARE(deCote.size(), cas == "remplacée" ? 1 : 0);
        const QString aCote = deCote.value(0);
        if (cas == "nom pris")
            ecrireOctets(vues("A3"), "nouvelle A3");
        else
            ecrireOctets(vues("A4"), "image A3, retouchée");

        const QList<JournalRenumerotation::Reprise> r = JournalRenumerotation::reprendre(vues());
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].issue, JournalRenumerotation::Issue::Annulee);
        QCOMPARE(JournalRenumerotation::message(r[0]),
                 "Une réorganisation de vues interrompue dans le dossier C:\\Tavelinx\\21 a été annulée, sauf pour ces "
                 "vues : "
                     + QString(vuesLaissees).replace("%1", aCote)
                     + ". Les autres vues, leurs textes et le déroulé ont repris leurs anciens noms. " + suite);
        apres.replaceInStrings("%1", aCote);
        QStringList presents = entrees(vues());
        presents.removeIf([](const QString& n) { return n.startsWith(".renumerotation."); });
        presents.sort();
        apres.sort();
        QCOMPARE(presents, apres);
        QCOMPARE(QFileInfo::exists(journal()), journalGarde);
        if (cas == "remplacée")
            QCOMPARE(lireOctets(vues(aCote)), "ancienne A4");
        if (!journalGarde)
            return;

        // The author frees the old name: the next start ends the undo.
        if (cas == "nom pris")
            QVERIFY(QFile::rename(vues("A3"), vues("A3 nouvelle")));
        else
            QVERIFY(QFile::rename(vues("A4"), vues("A3")));
        const QList<JournalRenumerotation::Reprise> ensuite = JournalRenumerotation::reprendre(vues());
        QCOMPARE(ensuite.size(), 1);
        QCOMPARE(ensuite[0].issue, JournalRenumerotation::Issue::Annulee);
        QVERIFY(ensuite[0].laisses.isEmpty());
        QVERIFY(!QFileInfo::exists(journal()));
        if (cas == "nom pris") {
            QCOMPARE(lireOctets(vues("A3")), "image A3");
            QCOMPARE(lireOctets(vues("A3 nouvelle")), "nouvelle A3");
            QVERIFY(!QFileInfo::exists(vues("A4")));
        } else {
            QCOMPARE(lireOctets(vues("A3")), "image A3, retouchée");
            QCOMPARE(lireOctets(vues("A4")), "ancienne A4");
            QCOMPARE(entrees(vues()).filter(".renum-"), QStringList());
        }
    }

    // An undo that cannot put the course file back is not reported as
    // done: the journal stays for the next start.
    void repriseAnnulationEchouee()
    {
        const QByteArray avant = "C:\\Tavelinx\\21\r\nA3\r\n" + QByteArray(200000, 'x') + "\r\nA9\r\n";
        const QByteArray ecrit = "C:\\Tavelinx\\21\r\nA4\r\n" + QByteArray(200000, 'x') + "\r\nA9\r\n";
        ecrireOctets(sqd(), ecrit);
        QVERIFY(QFile::rename(vues("A3"), vues("A4")));
        poserJournal("prevu", {{vues("A3"), vues("A4")}}, {}, sqd(), ecrit);
        QList<JournalRenumerotation::Reprise> r;
        {
            LimiteTailleFichier limite(100000);
            r = JournalRenumerotation::reprendre(vues());
        }
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].issue, JournalRenumerotation::Issue::Impossible);
        QVERIFY(QFileInfo::exists(journal()));
        // Once the disk has room, the next start ends it.
        r = JournalRenumerotation::reprendre(vues());
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].issue, JournalRenumerotation::Issue::Annulee);
        QCOMPARE(lireOctets(sqd()), avant);
        QVERIFY(!QFileInfo::exists(journal()));
    }
};

TAVELINX_TEST_MAIN(TstJournalRenumerotation)
#include "tst_journal_renumerotation.moc"
