/*
 * Builds numbered setting keys for each console user and reads or writes them through the current
 * settings store. configurer rebuilds the user list from a list of database files.
 */
#include "UtilisateursConsole.h"
#include "CheminWindows.h"
#include "ReglagesRegistre.h"

namespace UtilisateursConsole {

QString cle(const QString& mot, int numero)
{
    return mot + QString::number(numero);
}

QString lit(const QString& mot, int numero, const QString& defaut)
{
    return ReglagesRegistre::courant().LitReglage(Application, Section, cle(mot, numero), defaut);
}

bool ecrit(const QString& mot, int numero, const QString& valeur)
{
    return ReglagesRegistre::courant().EcritReglage(Application, Section, cle(mot, numero), valeur);
}

QString nomDepuisFichier(const QString& nomFichier)
{
    // The result for "TextSQD.mdb" is "SQD". A name of four characters or fewer gives an empty
    // code, and a name of five or six characters gives a shorter one.
    return nomFichier.mid(4, 3);
}

int configurer(const QString& dossierWindows, const QStringList& fichiers)
{
    // The slots are cleared first so that a user left over from an earlier, longer file list does
    // not stay beside the new ones.
    for (int n = 1; n <= NombreMax; ++n) {
        ecrit(QStringLiteral("Nom"), n, QString());
        ecrit(QStringLiteral("BDres"), n, QString());
        ecrit(QStringLiteral("BDloc"), n, QString());
    }
    int k = 0;
    // k ends equal to the number of files. An empty list leaves every slot cleared and returns 0.
    for (const QString& f : fichiers) {
        ++k;
        ecrit(QStringLiteral("Nom"), k, nomDepuisFichier(f));
        ecrit(QStringLiteral("BDloc"), k, CheminWindows::joindre(dossierWindows, f));
    }
    return k;
}

}
