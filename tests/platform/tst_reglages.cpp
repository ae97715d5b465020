// The settings store shared by the three programs.
#include "EnvironnementTest.h"
#include "JournalMessages.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks ReglagesRegistre, a store of text values filed by application, section and key in a
// SQLite file. Most slots open a store on a file of their own, write through EcritReglage, read
// through LitReglage, ListeReglages, ListeSections and ListeApplications, and erase through
// EffaceReglages, reopening the file to see what was kept. Later slots put the file in awkward
// states: a wrong mode, a link, another owner, damaged bytes, read-only, held by another
// connection or process, or written by three processes or several threads at once. They check how
// the store refuses and reports through utilisable, lectureSeule, occupe and erreur, and what it
// leaves of the file's bytes and mode.
class TstReglages : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dossier;
    // Each slot names its own file in the one temporary folder kept for the object's life, so
    // slots never see each other's settings, although rows of one data slot share a file.
    QString fichier(const char* nom) const { return m_dossier.filePath(QString::fromLatin1(nom)); }

private Q_SLOTS:
    // Each row writes under one spelling and reads under another. The accented row shows that the
    // folding covers É against é, not only ASCII letters.
    void nomsSansEgardALaCasse_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("appLue");
        QTest::addColumn<QString>("sectionLue");
        QTest::addColumn<QString>("cleLue");
        QTest::newRow("SvrId = SvrID") << "Tavelinx" << "FichierEleve" << "SvrId" << "Tavelinx" << "FichierEleve" << "SvrID";
        QTest::newRow("SvrId = svrid") << "Tavelinx" << "FichierEleve" << "SvrId" << "TAVELINX" << "fichiereleve" << "svrid";
        QTest::newRow("application") << "instructeur" << "Chemin" << "TeleInst" << "Instructeur" << "Chemin" << "Teleinst";
        QTest::newRow("accents") << "Duzovodoridu" << "DÉPART" << "Clé" << "duzovodoridu" << "départ" << "CLÉ";
    }
    void nomsSansEgardALaCasse()
    {
        QFETCH(QString, app);
        QFETCH(QString, section);
        QFETCH(QString, cle);
        QFETCH(QString, appLue);
        QFETCH(QString, sectionLue);
        QFETCH(QString, cleLue);
        ReglagesRegistre r(fichier("casse.sqlite"));
        QVERIFY(r.EcritReglage(app, section, cle, "valeur"));
        QCOMPARE(r.LitReglage(appLue, sectionLue, cleLue), "valeur");
        // Writing under another spelling changes the one value, keeps the first spelling.
        QVERIFY(r.EcritReglage(appLue, sectionLue, cleLue, "autre"));
        const auto paires = r.ListeReglages(app, section);
        QVERIFY(paires);
        QCOMPARE(paires->size(), 1);
        QCOMPARE(paires->first(), qMakePair(cle, QStringLiteral("autre")));
        // All rows use casse.sqlite, so each row removes its application and the next row starts
        // without it. The true result also shows the erase found the entry.
        QVERIFY(r.EffaceReglages(app));
    }

    void valeurParDefaut()
    {
        ReglagesRegistre r(fichier("defaut.sqlite"));
        // When no default is given, an absent key reads as an empty string.
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "Absent"), QString());
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "Absent", "9,5"), "9,5");
        QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "Vide", ""));
        // A key stored with an empty value is present, so its empty value wins over the default.
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "Vide", "défaut"), QString());
        // A null text, as a cancelled input box gives, is an empty value.
        QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "Nul", QString()));
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "Nul", "défaut"), QString());
    }

    void ordreDuMagasin()
    {
        ReglagesRegistre r(fichier("ordre.sqlite"));
        // The keys are written out of alphabetical order so that the listing can tell order of
        // first writing from sorting; sorted, Nom10 would come before Nom2.
        for (const char* cle : {"Nom3", "Nom1", "Nom10", "Nom2"})
            QVERIFY(r.EcritReglage("Instructeur", "Utilisateurs", cle, cle));
        QVERIFY(r.EcritReglage("Instructeur", "Utilisateurs", "NOM1", "changé"));
        const auto paires = r.ListeReglages("instructeur", "utilisateurs");
        QVERIFY(paires);
        QStringList cles, valeurs;
        for (const auto& p : *paires) {
            cles << p.first;
            valeurs << p.second;
        }
        // Writing under NOM1 rewrote Nom1 in place: its position and spelling stay and only the
        // value changes.
        QCOMPARE(cles, (QStringList{"Nom3", "Nom1", "Nom10", "Nom2"}));
        QCOMPARE(valeurs, (QStringList{"Nom3", "changé", "Nom10", "Nom2"}));
    }

    void listeDAbsentNeDonneRien()
    {
        ReglagesRegistre r(fichier("liste.sqlite"));
        // An absent section lists as nothing, both for an unknown application and for one that has
        // only other sections; only a section holding keys gives a list.
        QVERIFY(!r.ListeReglages("Tavelinx", "Pauses"));
        QVERIFY(r.EcritReglage("Tavelinx", "Config", "21", "4"));
        QVERIFY(!r.ListeReglages("Tavelinx", "Pauses"));
        QVERIFY(!r.ListeReglages("Absente", "Config"));
        QVERIFY(r.ListeReglages("Tavelinx", "Config"));
    }

    // Three names erase a key, two a section and one a whole application, all without regard to
    // case. Erasing what is not there answers false.
    void effacements()
    {
        ReglagesRegistre r(fichier("efface.sqlite"));
        r.EcritReglage("Tavelinx", "Chemin", "BD", "a");
        r.EcritReglage("Tavelinx", "Chemin", "TeleInst", "b");
        r.EcritReglage("Tavelinx", "Video", "Taille", "c");
        r.EcritReglage("Instructeur", "Chemin", "BD", "d");

        QVERIFY(r.EffaceReglages("tavelinx", "chemin", "bd"));
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD", "x"), "x");
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "TeleInst"), "b");
        QVERIFY(!r.EffaceReglages("Tavelinx", "Chemin", "BD")); // absent: an error

        QVERIFY(r.EffaceReglages("Tavelinx", "CHEMIN"));
        QVERIFY(!r.ListeReglages("Tavelinx", "Chemin"));
        QVERIFY(!r.EffaceReglages("Tavelinx", "Chemin"));

        QVERIFY(r.EffaceReglages("TAVELINX"));
        QCOMPARE(r.LitReglage("Tavelinx", "Video", "Taille", "défaut"), "défaut");
        QVERIFY(!r.EffaceReglages("Tavelinx"));
        QCOMPARE(r.LitReglage("Instructeur", "Chemin", "BD"), "d");
        // Once Tavelinx is erased, no trace of the application remains in the list.
        QCOMPARE(r.ListeApplications(), QStringList{"Instructeur"});
    }

    void sectionsEtApplications()
    {
        ReglagesRegistre r(fichier("sections.sqlite"));
        r.EcritReglage("Duzovodoridu", "Chemin", "BD", "a");
        r.EcritReglage("Tavelinx", "DernOuv", "DernChem", "b");
        r.EcritReglage("duzovodoridu", "DATA", "infobulle", "1");
        r.EcritReglage("DUZOVODORIDU", "chemin", "AppNom", "Tavelinx");
        // Three spellings of Duzovodoridu make one application under its first spelling, and
        // Chemin and chemin make one section, so neither list has repeats.
        QCOMPARE(r.ListeApplications(), (QStringList{"Duzovodoridu", "Tavelinx"}));
        QCOMPARE(r.ListeSections("Duzovodoridu"), (QStringList{"Chemin", "DATA"}));
    }

    // The first store is closed at the end of its block and a second is opened on the same file,
    // which shows the value is on disk. The file must grant nothing to group or others.
    void persistantEtPrive()
    {
        const QString f = fichier("persiste.sqlite");
        {
            ReglagesRegistre r(f);
            QVERIFY(r.EcritReglage("Tavelinx", "FichierEleve", "SvrPW", "secret"));
        }
        ReglagesRegistre r(f);
        QCOMPARE(r.LitReglage("Tavelinx", "FichierEleve", "SvrPW"), "secret");
        QCOMPARE(QFile::permissions(f) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                           | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    // A store restored from a backup or copied with the group's or the
    // others' rights (the server's password may be in it) is made private
    // as it opens: theirs are taken away, the owner's kept as they were,
    // special bits dropped; its settings stay.
    void magasinRenduPrive_data()
    {
        // Each row gives the mode set on the file and the mode expected after opening. Group,
        // other and special bits are cleared while the owner's stay as they were, so 0644 gives
        // 0600 but 0444 gives 0400, with no owner write added.
        QTest::addColumn<int>("avant");
        QTest::addColumn<int>("apres");
        QTest::newRow("restauré lisible par tous") << 0644 << 0600;
        QTest::newRow("copié lisible par le groupe") << 0640 << 0600;
        QTest::newRow("lisible par les autres seuls") << 0604 << 0600;
        QTest::newRow("modifiable par tous") << 0666 << 0600;
        QTest::newRow("bit d'utilisateur") << 04600 << 0600;
        QTest::newRow("lecture seule pour tous") << 0444 << 0400;
        QTest::newRow("déjà privé") << 0600 << 0600;
    }
    void magasinRenduPrive()
    {
        QFETCH(int, avant);
        QFETCH(int, apres);
        const QString f = fichier("restaure.sqlite");
        // Every row uses the same path, so the previous row's file is removed and the store made
        // anew.
        QFile::remove(f);
        {
            ReglagesRegistre r(f);
            QVERIFY(r.EcritReglage("Tavelinx", "FichierEleve", "SvrPW", "secret"));
        }
        const QByteArray nom = QFile::encodeName(f);
        QVERIFY(::chmod(nom.constData(), mode_t(avant)) == 0);
        {
            ReglagesRegistre r(f);
            // Opening is what changes the mode, and the store must still open and read the secret.
            QVERIFY2(r.utilisable(), qPrintable(r.erreur()));
            QCOMPARE(r.LitReglage("Tavelinx", "FichierEleve", "SvrPW"), "secret");
        }
        struct stat etat {};
        QVERIFY(::stat(nom.constData(), &etat) == 0);
        // Masking with 07777 keeps the permission and special bits and drops the file-type bits of
        // st_mode.
        QCOMPARE(int(etat.st_mode & 07777), apres);
        QVERIFY(::chmod(nom.constData(), 0600) == 0);
    }

    // Programs started together on a new store: one makes it, the others,
    // finding it made between their look and their own making, open it as
    // it is, empty or already written, and work with it.
    void magasinCreeEntreTemps_data()
    {
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("tout juste créé") << false;
        QTest::newRow("déjà écrit par l'autre") << true;
    }
    // The hook set through PassageCreation::fixer runs while the store is being made, between
    // finding no file and making one, and plays the other program there. std::exchange sets the
    // flag and returns its old value, so the hook acts only once, because the second store opened
    // inside it passes the same hook.
    void magasinCreeEntreTemps()
    {
        QFETCH(bool, ecrit);
        const QString f = fichier("entre-temps.sqlite");
        QFile::remove(f);
        bool autreVenu = false;
        ReglagesRegistre::PassageCreation::fixer([&] {
            // The other program, at that very moment (its own look finds
            // no store either, and passes here in its turn).
            if (std::exchange(autreVenu, true))
                return;
            if (ecrit) {
                ReglagesRegistre autre(f);
                QVERIFY(autre.EcritReglage("Tavelinx", "Chemin", "BD", "de l'autre"));
            } else {
                // O_CREAT with O_EXCL creates the file empty and fails if it already exists, as a
                // rival making the file would.
                const int fd = ::open(QFile::encodeName(f).constData(), O_RDONLY | O_CREAT | O_EXCL, 0600);
                QVERIFY(fd >= 0);
                ::close(fd);
            }
        });
        // The guard clears the hook even when a QVERIFY leaves the slot early, so no later store
        // calls it.
        const auto retirer = qScopeGuard([] { ReglagesRegistre::PassageCreation::fixer({}); });
        ReglagesRegistre r(f);
        QVERIFY(autreVenu);
        QVERIFY2(r.utilisable(), qPrintable(r.erreur()));
        QVERIFY2(r.erreur().isEmpty(), qPrintable(r.erreur()));
        // The store opened the file as it found it: with the other's value when the other wrote,
        // and empty when the other only created it.
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD"), ecrit ? "de l'autre" : "");
        QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "TeleInst", "C:\\Tavelinx\\Instructeur.txt"));
        // A fresh store on the same file sees the write, so the write reached the file.
        ReglagesRegistre relu(f);
        QCOMPARE(relu.LitReglage("Tavelinx", "Chemin", "TeleInst"), "C:\\Tavelinx\\Instructeur.txt");
    }

    void magasinCourantSousXdgConfig()
    {
        EnvironnementTest::nouveau();
        // The write makes the file if it is not there yet. The expected path is built from
        // XDG_CONFIG_HOME as the fresh environment left it.
        QVERIFY(ReglagesRegistre::courant().EcritReglage("Duzovodoridu", "Chemin", "BD", "x"));
        QCOMPARE(ReglagesRegistre::courant().fichier(),
                 QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/tavelinx/reglages.sqlite");
        QVERIFY(QFile::exists(ReglagesRegistre::courant().fichier()));
    }

    void fichierCorrompuLaisseIntact()
    {
        const QString f = fichier("corrompu.sqlite");
        // These bytes are not a SQLite file, and they are kept to compare with the file
        // afterwards.
        QByteArray dechets(8192, '\0');
        for (int i = 0; i < dechets.size(); ++i)
            dechets[i] = char((i * 37) % 251);
        {
            QFile sortie(f);
            QVERIFY(sortie.open(QIODevice::WriteOnly));
            sortie.write(dechets);
        }
        {
            // The second argument is the store's own wait, as the comment of
            // ecritureTenueNAttendPasLaFenetre names it, and here it is kept short.
            ReglagesRegistre r(f, 200);
            QVERIFY(!r.utilisable());
            QVERIFY(r.erreur().contains(f));
            // An unusable store answers defaults on reads and false on every change.
            QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD", "défaut"), "défaut");
            QVERIFY(!r.EcritReglage("Tavelinx", "Chemin", "BD", "x"));
            QVERIFY(!r.ListeReglages("Tavelinx", "Chemin"));
            QVERIFY(!r.EffaceReglages("Tavelinx"));
        }
        QFile lu(f);
        QVERIFY(lu.open(QIODevice::ReadOnly));
        // The bytes are unchanged, because the store neither rewrote nor reset the file.
        QCOMPARE(lu.readAll(), dechets);
    }

    // A store that is not this user's own ordinary file is refused whole:
    // nothing is written to it or through it, its mode stays, reads answer
    // their defaults, and the reason is French.
    void magasinRefuse_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("raison");
        QTest::newRow("lien vers le magasin d'un autre") << "lien"
                                                         << "c'est un lien symbolique";
        QTest::newRow("lien pendant vers un autre dossier") << "lien pendant"
                                                            << "c'est un lien symbolique";
        QTest::newRow("magasin d'un autre utilisateur") << "autre"
                                                        << "il appartient à un autre utilisateur";
        QTest::newRow("tube nommé") << "tube"
                                    << "ce n'est pas un fichier ordinaire";
        QTest::newRow("dossier") << "dossier"
                                 << "un dossier porte ce nom";
        QTest::newRow("déchets") << "déchets"
                                 << "ce n'est pas un fichier de réglages";
    }
    void magasinRefuse()
    {
        QFETCH(QString, genre);
        QFETCH(QString, raison);
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkpath("autre"));
        const QString f = d.filePath("reglages.sqlite");
        const QString cible = d.filePath("autre/reglages.sqlite");
        // For lien and autre, a real store holding a value is made in the sub-folder first. Its
        // mode is set to 0644 so that any change made through f would show at the end.
        if (genre == "lien" || genre == "autre") {
            {
                ReglagesRegistre autre(cible);
                QVERIFY(autre.EcritReglage("Tavelinx", "Chemin", "BD", "de l'autre"));
            }
            QVERIFY(::chmod(QFile::encodeName(cible).constData(), 0644) == 0);
            if (genre == "autre") {
                // Giving a file to another user needs the superuser, so the row is skipped
                // otherwise.
                if (::geteuid() != 0)
                    QSKIP("only the superuser can give a file to another user");
                QVERIFY(::chown(QFile::encodeName(cible).constData(), 1000, 1000) == 0);
                // The other user's store is moved to f, which makes f itself theirs.
                QVERIFY(QFile::rename(cible, f));
            } else {
                QVERIFY(QFile::link(cible, f));
            }
        } else if (genre == "lien pendant") {
            // The link's target does not exist, so opening must not create the target through it.
            QVERIFY(QFile::link(cible, f));
        } else if (genre == "tube") {
            QVERIFY(::mkfifo(QFile::encodeName(f).constData(), 0600) == 0);
        } else if (genre == "dossier") {
            QVERIFY(QDir().mkpath(f));
        } else {
            QFile sortie(f);
            QVERIFY(sortie.open(QIODevice::WriteOnly));
            QVERIFY(sortie.write(QByteArray(8192, 'x')) == 8192);
        }
        // This is the file that must stay untouched: the link's target for lien, otherwise f
        // itself.
        const QString vise = genre == "lien" ? cible : f;
        QFile avant(vise);
        // Bytes are read only from an ordinary file, so the fifo, the folder and the dangling link
        // give none.
        const QByteArray octetsAvant = QFileInfo(vise).isFile() && avant.open(QIODevice::ReadOnly) ? avant.readAll()
                                                                                                   : QByteArray();
        const QFileDevice::Permissions modeAvant = QFile::permissions(vise);
        {
            ReglagesRegistre r(f, 200);
            QVERIFY(!r.utilisable());
            QVERIFY2(r.erreur().contains(raison), qPrintable(r.erreur()));
            // The reason must be the store's French text, not an English message passed on from
            // the database layer.
            QVERIFY2(!r.erreur().contains("error", Qt::CaseInsensitive)
                         && !r.erreur().contains("database", Qt::CaseInsensitive),
                     qPrintable(r.erreur()));
            QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD", "défaut"), "défaut");
            QVERIFY(!r.EcritReglage("Tavelinx", "Chemin", "BD", "écrit"));
        }
        if (genre == "lien pendant") {
            // The target still does not exist and f is still a link, so nothing was made through
            // it.
            QVERIFY(!QFileInfo::exists(cible));
            QVERIFY(QFileInfo(f).isSymLink());
            return;
        }
        // Another user's file keeps its mode (this user's own is made private).
        if (genre == "lien" || genre == "autre")
            QCOMPARE(QFile::permissions(vise), modeAvant);
        if (QFileInfo(vise).isFile()) {
            QFile apres(vise);
            QVERIFY(apres.open(QIODevice::ReadOnly));
            QCOMPARE(apres.readAll(), octetsAvant);
        }
        // The other user's store still reads its own value.
        if (genre == "lien") {
            ReglagesRegistre autre(cible);
            QCOMPARE(autre.LitReglage("Tavelinx", "Chemin", "BD"), "de l'autre");
        }
    }

    void pagesAbimeesSignalees()
    {
        // A store that opens (its first page is sound) but whose later pages
        // are damaged: unusable and said so, never repaired.
        const QString f = fichier("pages-abimees.sqlite");
        {
            ReglagesRegistre r(f);
            // 400 values of 200 characters (80000 characters in all) make a file of at least 20
            // pages of 4096 bytes, as checked below, so a page far from the first can be spoiled.
            for (int i = 0; i < 400; ++i)
                QVERIFY(r.EcritReglage("Tavelinx", "Section", QStringLiteral("Cle%1").arg(i), QString(200, u'v')));
        }
        QByteArray octets;
        {
            QFile lu(f);
            QVERIFY(lu.open(QIODevice::ReadOnly));
            octets = lu.readAll();
        }
        const int page = 4096;
        QVERIFY(octets.size() >= 20 * page);
        // The third page from the end is overwritten while the first page stays whole. The file
        // therefore still opens, and only a check of its pages finds the damage.
        for (qsizetype i = octets.size() - 3 * page; i < octets.size() - 2 * page; ++i)
            octets[i] = char((i * 37) % 251);
        {
            QFile ecrit(f);
            QVERIFY(ecrit.open(QIODevice::WriteOnly));
            ecrit.write(octets);
        }
        {
            ReglagesRegistre r(f, 200);
            QVERIFY(!r.utilisable());
            // The error says the store is damaged and names the file.
            QVERIFY2(r.erreur().contains("abîmé") && r.erreur().contains(f), qPrintable(r.erreur()));
            QCOMPARE(r.LitReglage("Tavelinx", "Section", "Cle0", "défaut"), "défaut");
            QVERIFY(!r.EcritReglage("Tavelinx", "Section", "Cle0", "x"));
        }
        QFile lu(f);
        QVERIFY(lu.open(QIODevice::ReadOnly));
        // The file is exactly as it was spoiled, so no repair was tried.
        QCOMPARE(lu.readAll(), octets);
    }

    void magasinEnLectureSeule()
    {
        // The user made the store read-only: it is read, never written,
        // never made writable again, and the program says so.
        const QString f = fichier("lecture-seule.sqlite");
        {
            ReglagesRegistre r(f);
            QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "BD", "gardée"));
        }
        // The owner may only read, and nobody may write.
        const QFileDevice::Permissions lectureSeule = QFileDevice::ReadOwner | QFileDevice::ReadUser;
        QVERIFY(QFile::setPermissions(f, lectureSeule));
        QFile avant(f);
        QVERIFY(avant.open(QIODevice::ReadOnly));
        const QByteArray octets = avant.readAll();
        {
            ReglagesRegistre r(f);
            QVERIFY(r.utilisable());
            QVERIFY(r.lectureSeule());
            // Reads work, changes answer false, and erreur says the store is read-only.
            QVERIFY2(r.erreur().contains("lecture seule"), qPrintable(r.erreur()));
            QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD"), "gardée");
            QVERIFY(!r.EcritReglage("Tavelinx", "Chemin", "BD", "changée"));
            QVERIFY(!r.EffaceReglages("Tavelinx"));
            QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD"), "gardée");
        }
        // Setting the current-user bits aside, only owner read remains, so opening did not give
        // write back.
        QCOMPARE(QFile::permissions(f) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::ReadOwner);
        QFile apres(f);
        QVERIFY(apres.open(QIODevice::ReadOnly));
        // No byte of the file changed.
        QCOMPARE(apres.readAll(), octets);
        QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void magasinVerrouilleParUnAutre()
    {
        const QString f = fichier("verrou.sqlite");
        ReglagesRegistre r(f, 300);
        QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "BD", "avant"));
        {
            // A second connection in the same process, under its own name, holds an exclusive
            // transaction as another program would.
            QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre-programme");
            autre.setDatabaseName(f);
            QVERIFY(autre.open());
            QSqlQuery q(autre);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            // The write cannot get the lock, so it answers false and leaves a reason in erreur.
            QVERIFY(!r.EcritReglage("Tavelinx", "Chemin", "BD", "pendant"));
            QVERIFY(!r.erreur().isEmpty());
            QVERIFY(q.exec("ROLLBACK"));
            autre.close();
        }
        // removeDatabase comes after the block so that no QSqlDatabase still refers to the
        // connection when it is removed, which Qt would otherwise warn about.
        QSqlDatabase::removeDatabase("autre-programme");
        // Once the other connection lets go, the same store writes again.
        QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "BD", "après"));
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD"), "après");
    }

    // A write on the windows' thread to a store another program holds waits
    // only briefly, however long the store's own wait: it answers false and
    // says why, and the next write after the other program lets go is made.
    void ecritureTenueNAttendPasLaFenetre()
    {
        const QString f = fichier("ecriture-tenue.sqlite");
        // Longer than any test may run: a write that kept it would never end.
        ReglagesRegistre r(f, 3600 * 1000);
        QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "BD", "avant"));
        {
            QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre-programme");
            autre.setDatabaseName(f);
            QVERIFY(autre.open());
            QSqlQuery q(autre);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            // The write must come back on its own short wait, not after the hour, and say that
            // another program holds the store. Erasing a section is refused in the same way.
            QVERIFY(!r.EcritReglage("Tavelinx", "Chemin", "BD", "pendant"));
            QVERIFY2(r.erreur().contains("autre programme"), qPrintable(r.erreur()));
            QVERIFY(!r.EffaceReglages("Tavelinx", "Chemin"));
            QVERIFY(q.exec("ROLLBACK"));
            autre.close();
        }
        QSqlDatabase::removeDatabase("autre-programme");
        QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "BD", "après"));
        QCOMPARE(r.LitReglage("Tavelinx", "Chemin", "BD"), "après");
    }

    // Another program holds the store in a long transaction from before
    // the start: the store stays usable, reads answer their defaults after
    // a short wait and say the store is held, in French; a key that could
    // not be read is not overwritten; once the other program lets go, the
    // stored values are read and writes go through again.
    void magasinTenuParUnAutreProgramme()
    {
        const QString f = fichier("tenu.sqlite");
        {
            // The values are written and the store closed before the other process takes the file.
            ReglagesRegistre avant(f);
            QVERIFY(avant.EcritReglage("Instructeur", "Chemin", "BD", "C:\\Bases\\Formateur.mdb"));
            QVERIFY(avant.EcritReglage("Instructeur", "Utilisateurs", "Utilisateur", "3"));
        }
        // A second process, as another of the programs would be.
        QProcess autre;
        // The child's errors go to the test's output, so a failing script shows why it failed.
        autre.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The script opens the file with isolation_level=None, so Python adds no transaction of
        // its own. It takes the file with BEGIN EXCLUSIVE, prints tenu, and holds the lock until a
        // line arrives on its standard input.
        autre.start("/usr/bin/python3", {"-c",
                                         "import sqlite3, sys\n"
                                         "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                         "c.execute('BEGIN EXCLUSIVE')\n"
                                         "print('tenu', flush=True)\n"
                                         "sys.stdin.readline()\n"
                                         "c.execute('ROLLBACK')\n",
                                         f});
        QVERIFY(autre.waitForStarted());
        QByteArray sortie;
        // readAllStandardOutput empties what it has read, so the output is gathered across retries
        // until tenu appears, for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT((sortie += autre.readAllStandardOutput()).contains("tenu"), 20000);

        ReglagesRegistre r(f);
        QVERIFY(r.utilisable());
        // The store opens while the file is held: it is usable but occupied, and erreur gives the
        // French reason without the engine's English word.
        QVERIFY(r.occupe());
        QVERIFY2(r.erreur().contains("autre programme"), qPrintable(r.erreur()));
        QVERIFY2(!r.erreur().contains("locked"), qPrintable(r.erreur()));
        // The read returns the default after a short wait, and the store stays occupied.
        QCOMPARE(r.LitReglage("Instructeur", "Chemin", "BD", "défaut"), "défaut");
        QVERIFY(r.occupe());
        QVERIFY(!r.ListeReglages("Instructeur", "Utilisateurs"));
        // What was not read is not replaced, nor wiped out.
        QVERIFY(!r.EcritReglage("Instructeur", "Chemin", "BD", ""));
        QVERIFY(!r.EcritReglage("Instructeur", "Utilisateurs", "Utilisateur", "0"));
        QVERIFY(!r.EffaceReglages("Instructeur", "Utilisateurs"));

        // The newline lets the script go on to its ROLLBACK, and closing the channel ends its
        // input.
        autre.write("\n");
        autre.closeWriteChannel();
        QVERIFY(autre.waitForFinished(20000));
        QCOMPARE(autre.exitCode(), 0);

        // The first read after the release finds the stored value and clears occupe.
        QCOMPARE(r.LitReglage("Instructeur", "Chemin", "BD", "défaut"), "C:\\Bases\\Formateur.mdb");
        QVERIFY(!r.occupe());
        const auto utilisateurs = r.ListeReglages("Instructeur", "Utilisateurs");
        QVERIFY(utilisateurs);
        // value(0) gives an empty pair when the list is empty, so a missing entry fails the
        // comparison instead of reading out of range.
        QCOMPARE(utilisateurs->value(0).second, "3");
        QVERIFY(r.EcritReglage("Instructeur", "Chemin", "BD", "C:\\Bases\\Autre.mdb"));
        QVERIFY(r.EcritReglage("Instructeur", "Utilisateurs", "Utilisateur", "4"));
        ReglagesRegistre relu(f);
        QCOMPARE(relu.LitReglage("Instructeur", "Chemin", "BD"), "C:\\Bases\\Autre.mdb");
        QCOMPARE(relu.LitReglage("Instructeur", "Utilisateurs", "Utilisateur"), "4");
    }

    void troisProgrammesEcriventEnMemeTemps()
    {
        const QString f = fichier("concurrence.sqlite");
        // Three helper processes start together on one file, each given the file, Commune, its own
        // prefix and 150.
        const int parProgramme = 150;
        QList<QProcess*> programmes;
        for (const char* prefixe : {"designer", "player", "console"}) {
            // Each process is parented to the test object, which deletes it.
            auto* p = new QProcess(this);
            p->start(TAVELINX_BIN_DIR "/ecrivain_reglages",
                     {f, "Commune", QString::fromLatin1(prefixe), QString::number(parProgramme)});
            programmes << p;
        }
        for (QProcess* p : programmes) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        ReglagesRegistre r(f);
        const auto paires = r.ListeReglages("Commune", "Commun");
        QVERIFY(paires);
        // None of the 450 writes was lost, and each prefix-plus-i key of section Commun holds i.
        QCOMPARE(paires->size(), 3 * parProgramme);
        for (const char* prefixe : {"designer", "player", "console"})
            for (int i = 0; i < parProgramme; ++i)
                QCOMPARE(r.LitReglage("Commune", "Commun", QString::fromLatin1(prefixe) + QString::number(i)),
                         QString::number(i));
        // Section Dernier holds a single key after the three runs.
        QCOMPARE(r.ListeReglages("Commune", "Dernier")->size(), 1);
    }

    // Other threads than the one that opened the store read and write it
    // (a text read off the window's thread, a print job): each on a
    // connection of its own, never the opener's, which Qt reports in the
    // log and SQLite may then use from two threads at once. A second thread
    // after the first one ended, and threads running together, likewise.
    void autresFils_data()
    {
        QTest::addColumn<int>("fils");
        QTest::addColumn<bool>("ensemble");
        QTest::newRow("un fil") << 1 << false;
        QTest::newRow("deux fils l'un après l'autre") << 2 << false;
        QTest::newRow("quatre fils ensemble") << 4 << true;
    }
    void autresFils()
    {
        QFETCH(int, fils);
        QFETCH(bool, ensemble);
        // JournalMessages gathers Qt's messages while it lives. At the end, absent looks in them
        // for the warning Qt gives when a connection is used off its own thread.
        const JournalMessages journal;
        ReglagesRegistre r(fichier("fils.sqlite"));
        QVERIFY(r.EcritReglage("Tavelinx", "Chemin", "BD", "principal"));
        QList<QThread*> lances;
        // The list is sized to fils, so each thread writes only its own element.
        QStringList lus(fils);
        for (int i = 0; i < fils; ++i) {
            // The lambda captures by reference, which holds because r and lus outlive every
            // thread, each waited for below.
            QThread* t = QThread::create([&r, &lus, i] {
                lus[i] = r.LitReglage("Tavelinx", "Chemin", "BD");
                r.EcritReglage("Tavelinx", "Fils", QString::number(i), QStringLiteral("écrit"));
            });
            t->start();
            // When run one after the other, each thread is waited for before the next one starts.
            // When run together, all threads start before any wait.
            if (!ensemble)
                QVERIFY(t->wait(60000));
            lances << t;
        }
        for (QThread* t : std::as_const(lances)) {
            QVERIFY(t->wait(60000));
            delete t;
        }
        for (int i = 0; i < fils; ++i) {
            QCOMPARE(lus[i], "principal");
            // Each thread's write is read back from the main thread.
            QCOMPARE(r.LitReglage("Tavelinx", "Fils", QString::number(i)), "écrit");
        }
        QVERIFY2(JournalMessages::absent("does not belong to the calling thread"),
                 qPrintable(JournalMessages::lignes().join(u'\n')));
    }

    // A thread's connection is closed by the time waiting for the thread
    // returns, however slowly the thread finishes its way out: the store
    // (or the whole program) may go right after that wait.
    void connexionFermeeQuandLeFilEstAttendu()
    {
        // The store is held through a pointer so that it can be destroyed at a chosen moment,
        // right after the wait.
        auto r = std::make_unique<ReglagesRegistre>(fichier("fin-de-fil.sqlite"));
        QVERIFY(r->EcritReglage("Tavelinx", "Chemin", "BD", "principal"));
        // The connection names from before the thread are kept to compare with those left after
        // it.
        const QStringList avant = QSqlDatabase::connectionNames();
        QString lu;
        QThread* t = QThread::create([&r, &lu] {
            lu = r->LitReglage("Tavelinx", "Chemin", "BD");
            // Made after the thread's connection, so undone before it: a
            // thread slow to end, as on a loaded machine.
            struct Lent {
                ~Lent() { QThread::msleep(300); }
            };
            // A thread_local object is made on first use, here after the read has made the
            // thread's connection. It is destroyed at thread exit, sleeping 300 ms as it goes.
            thread_local Lent lent;
            Q_UNUSED(lent);
        });
        t->start();
        QVERIFY(t->wait(60000));
        delete t;
        QCOMPARE(lu, "principal");
        // By the time wait returned, the thread's connection had been removed despite the slow
        // end.
        QCOMPARE(QSqlDatabase::connectionNames(), avant);
        r.reset();
    }
};

TAVELINX_TEST_MAIN(TstReglages)
#include "tst_reglages.moc"
