// Files replaced in one step (a temporary file renamed over them) keep
// their owner, group and permission bits, whoever runs the program: a
// course file, a list or a note rewritten, a copy, bytes written whole, a
// text base replaced by a newer copy or compacted.
#include "BaseTexte.h"
#include "CopieFichier.h"
#include "EntretienBase.h"
#include "EnvironnementTest.h"
#include "FabriqueBaseTexte.h"
#include "FichierTexte.h"
#include "FichiersTest.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
// An owner and group other than the superuser's, whose ids are 0. They are given to the file
// before each save, so a save that recreated it under the running user would show.
const uid_t autreUtilisateur = 1000;
const gid_t autreGroupe = 1000;

// Answers the file's status, with a mode of zero when it cannot be read. A vanished file then
// fails the permission comparison instead of passing on stale fields.
struct stat etat(const QString& natif)
{
    struct stat s {};
    if (::stat(QFile::encodeName(natif).constData(), &s) != 0)
        s.st_mode = 0;
    return s;
}

// Gives the file to `proprietaire` in the shared group.
bool donner(const QString& natif, uid_t proprietaire, mode_t mode)
{
    const QByteArray n = QFile::encodeName(natif);
    // Fails if either call fails. The group is set to the shared one even when the owner stays the
    // running user, so group and owner are checked apart.
    return ::chown(n.constData(), proprietaire, autreGroupe) == 0 && ::chmod(n.constData(), mode) == 0;
}
}

class TstAttributsRemplacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        QDir().mkpath(natifC("partage"));
    }

    void proprietaireGarde_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("aUnAutre"); // else the trainer's own file, in the shared group
        QTest::newRow("lignes d'un fichier texte") << "lignes" << true;
        QTest::newRow("octets d'un fichier texte") << "texte" << true;
        QTest::newRow("copie d'un fichier") << "copie" << true;
        QTest::newRow("octets écrits en entier") << "octets" << true;
        QTest::newRow("base remplacée par une copie") << "base remplacée" << true;
        QTest::newRow("base compactée") << "base compactée" << true;
        QTest::newRow("lignes du formateur, groupe partagé") << "lignes" << false;
        QTest::newRow("copie du formateur, groupe partagé") << "copie" << false;
        QTest::newRow("base du formateur compactée, groupe partagé") << "base compactée" << false;
    }
    void proprietaireGarde()
    {
        // Giving a file to another user needs the superuser, so without it there is nothing to
        // check.
        if (::geteuid() != 0)
            QSKIP("only the superuser can give a file to another user, and only its saves could take it away");
        QFETCH(QString, chemin);
        QFETCH(bool, aUnAutre);
        // In the rows without another owner the file stays the runner's but its group still
        // changes. Those rows catch a save that loses only the group.
        const uid_t proprietaire = aUnAutre ? autreUtilisateur : ::geteuid();
        const bool base = chemin.startsWith("base");
        // Base rows work on a text base, the others on a plain course file with CRLF lines.
        const QString cible = natifC(base ? "partage/TextABC.mdb" : "partage/21 Moteur.SQD");
        if (base)
            QVERIFY(FabriqueBaseTexte::creer(cible, {{"21", {{"A1", FabriqueBaseTexte::rtf("vue A1")}}}}));
        else
            ecrireOctets(cible, "C:\\Tavelinx\\21\r\nA1\r\n");
        QVERIFY(donner(cible, proprietaire, 0664));

        QString erreur;
        bool fait = false;
        if (chemin == "lignes") {
            fait = FichierTexte::ecrireLignes(cible, {"C:\\Tavelinx\\21", "A2"}, &erreur);
        } else if (chemin == "texte") {
            fait = FichierTexte::remplacerOctets(cible, "C:\\Tavelinx\\21\r\nA3\r\n", &erreur);
        } else if (chemin == "copie") {
            // A copy takes its source's bits: the same here.
            const QString source = natifC("source.SQD");
            ecrireOctets(source, "C:\\Tavelinx\\21\r\nA4\r\n");
            // Set explicitly so the source's bits do not depend on the umask it was created under.
            QVERIFY(::chmod(QFile::encodeName(source).constData(), 0664) == 0);
            fait = CopieFichier::copier(source, cible, &erreur) == CopieFichier::Resultat::Copie;
        } else if (chemin == "octets") {
            fait = CopieFichier::ecrire("C:\\Tavelinx\\21\r\nA5\r\n", cible, &erreur) == CopieFichier::Resultat::Copie;
        } else if (chemin == "base remplacée") {
            const QString nouvelle = natifC("nouvelle/TextABC.mdb");
            QDir().mkpath(natifC("nouvelle"));
            QVERIFY(FabriqueBaseTexte::creer(nouvelle, {{"21", {{"A6", FabriqueBaseTexte::rtf("vue A6")}}}}));
            // These Windows paths lead to the same files, under the folder that plays drive C.
            const ErreurBase e = EntretienBase::RemplaceBase("C:\\partage\\TextABC.mdb", "C:\\nouvelle\\TextABC.mdb");
            fait = !e;
            erreur = e.message;
        } else {
            const ErreurBase e = EntretienBase::Compacte("C:\\partage\\TextABC.mdb");
            fait = !e;
            erreur = e.message;
        }
        QVERIFY2(fait, qPrintable(erreur));
        const struct stat apres = etat(cible);
        QCOMPARE(apres.st_uid, proprietaire);
        QCOMPARE(apres.st_gid, autreGroupe);
        // The 07777 mask keeps the permission, set-id and sticky bits of st_mode and drops its
        // file-type bits.
        QCOMPARE(apres.st_mode & 07777, mode_t(0664));
        // The content did change: the file was replaced, not left.
        if (!base)
            QVERIFY(lireOctets(cible) != "C:\\Tavelinx\\21\r\nA1\r\n");
        else if (chemin == "base remplacée")
            QCOMPARE(FabriqueBaseTexte::requete(cible, "SELECT Rpage FROM \"21\""), QStringList{"A6"});
    }
};

TAVELINX_TEST_MAIN(TstAttributsRemplacement)
#include "tst_attributs_remplacement.moc"
