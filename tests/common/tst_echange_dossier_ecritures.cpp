// The superuser writes and removes the system's files in a folder of
// another user's, who swaps that folder, over and over, for a link of the
// user's own to a folder of the superuser's: the remote-control file
// written at each entry, the notes, a view, then the remote-control file
// removed at the player's end.
// Nothing in the superuser's folder is made, written or removed; a save
// made while the folder is in place lands there, and one made while the
// link stands at its name is refused, naming the link.
#include "CopieFichier.h"
#include "EnvironnementTest.h"
#include "FichierTelecommande.h"
#include "FichierTexte.h"
#include "FichiersTest.h"
#include "UtilisateurOrdinaire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
constexpr int kEssais = 300;

bool aLAutre(const QString& chemin)
{
    return ::lchown(QFile::encodeName(chemin).constData(), UtilisateurOrdinaire::uid, UtilisateurOrdinaire::gid) == 0;
}

// Saves the n-th content of the file `cible` as `travail` does: true once
// written, else false with `erreur` saying why.
bool sauver(const QString& travail, const QString& cible, int n, QString* erreur)
{
    if (travail == "telecommande")
        return FichierTelecommande::ecrireNatif(cible, {"ATA 21", QStringLiteral("V%1").arg(n), 40, "V2", n}, erreur);
    if (travail == "notes")
        return FichierTexte::ecrireLignes(cible, {QStringLiteral("Notes %1").arg(n)}, erreur);
    return CopieFichier::ecrire("BM" + QByteArray::number(n), cible, erreur) == CopieFichier::Resultat::Copie;
}

// Removes the remote-control file as the player's end does.
void effacer(const QString& cible)
{
    FichierTelecommande::effacerNatif(cible);
}
}

class TstEchangeDossierEcritures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }
    void cleanup() { EnvironnementTest::nouveau(); }

    void echange_data()
    {
        QTest::addColumn<QString>("travail");
        QTest::addColumn<QString>("nom");
        QTest::newRow("fichier de télécommande écrit à chaque vue") << "telecommande"
                                                                    << "Instructeur.txt";
        QTest::newRow("notes enregistrées") << "notes"
                                            << "Notes.txt";
        QTest::newRow("vue enregistrée") << "vue"
                                         << "Vue12.bmp";
        QTest::newRow("fichier de télécommande effacé à la fin") << "effacement"
                                                                 << "Instructeur.txt";
    }
    void echange()
    {
        if (!UtilisateurOrdinaire::disponible())
            QSKIP("another user needs the superuser: only it can run the swapping program as an ordinary user");
        QFETCH(QString, travail);
        QFETCH(QString, nom);
        const bool sauvegarde = travail == "telecommande" || travail == "notes" || travail == "vue";

        // The other user's folder "Salle", and beside it that user's link
        // to a folder of the superuser's holding a file of the same name.
        const UtilisateurOrdinaire::Dossier autre;
        QVERIFY(autre.pret());
        const QString parent = QFileInfo(autre.chemin()).canonicalFilePath();
        const QString salle = parent + "/Salle";
        QVERIFY(QDir().mkpath(salle));
        QVERIFY(aLAutre(salle));
        const QString aRoot = EnvironnementTest::racine() + "/a-root-"
                              + QFileInfo(EnvironnementTest::racineC()).fileName();
        ecrireOctets(aRoot + u'/' + nom, "à root");
        QVERIFY(::chmod(QFile::encodeName(aRoot).constData(), 0700) == 0);
        QVERIFY(QFile::link(aRoot, parent + "/lien"));
        QVERIFY(aLAutre(parent + "/lien"));
        const QStringList avant = empreinteDossier(aRoot);

        // A first save lands in the folder; a file to remove lies there.
        const QString cible = salle + u'/' + nom;
        QString erreur;
        if (sauvegarde)
            QVERIFY2(sauver(travail, cible, 0, &erreur), qPrintable(erreur));
        else
            ecrireOctets(cible, "à effacer");
        QCOMPARE(entrees(salle), QStringList{nom});

        // The other user swaps "Salle" and the link, as fast as it can.
        {
            QProcess echangeur;
            UtilisateurOrdinaire::demarrer(echangeur, "echange_niveau", {parent, "Salle", "lien", "300"}, autre);
            QVERIFY2(echangeur.waitForReadyRead(30000), qPrintable(echangeur.errorString()));
            QCOMPARE(echangeur.readLine(), "pret\n");
            for (int essai = 1; essai <= kEssais; ++essai) {
                if (sauvegarde)
                    sauver(travail, cible, essai, &erreur);
                else
                    effacer(cible);
            }
            echangeur.closeWriteChannel();
            QVERIFY(echangeur.waitForFinished(60000));
        }
        QCOMPARE(empreinteDossier(aRoot), avant);

        // The link left at the folder's name: the next save is refused,
        // naming it, and the removal removes nothing.
        if (!QFileInfo(salle).isSymLink())
            QVERIFY(::renameat2(AT_FDCWD, QFile::encodeName(salle).constData(), AT_FDCWD,
                                QFile::encodeName(parent + "/lien").constData(), RENAME_EXCHANGE)
                    == 0);
        QVERIFY(QFileInfo(salle).isSymLink());
        const QString raison = "le lien " + salle + " appartient à un autre utilisateur ; il n'est pas utilisé";
        if (sauvegarde) {
            QVERIFY(!sauver(travail, cible, kEssais + 1, &erreur));
            QCOMPARE(erreur, travail == "vue" ? cible + " : " + raison : raison);
        } else {
            effacer(cible);
        }
        QCOMPARE(empreinteDossier(aRoot), avant);
    }
};

TAVELINX_TEST_MAIN(TstEchangeDossierEcritures)
#include "tst_echange_dossier_ecritures.moc"
