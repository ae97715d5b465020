/*
 * Gives texts for the console's error numbers, reads a remote-control file through
 * FichierTelecommande and turns its state into those numbers. It also checks that a file can be
 * written beside that file, and reads numbers in the system's locale.
 */
#include "SuiviCours.h"
#include "FichierTelecommande.h"
#include "LocaleSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace SuiviCours {

// Any number not listed gets the generic application-defined text.
QString description(int numero)
{
    switch (numero) {
    case Depassement:
        return QStringLiteral("Dépassement de capacité");
    case TypeIncompatible:
        return QStringLiteral("Type incompatible");
    case NomIncorrect:
        return QStringLiteral("Nom ou numéro de fichier incorrect");
    case FichierIntrouvable:
        return QStringLiteral("Fichier introuvable");
    case FinDeFichier:
        return QStringLiteral("Tentative de lecture après la fin du fichier");
    case PermissionRefusee:
        return QStringLiteral("Permission refusée");
    case DisqueNonPret:
        return QStringLiteral("Disque non prêt");
    case CheminIntrouvable:
        return QStringLiteral("Chemin d'accès introuvable");
    case ValeurIncorrecte:
        return QStringLiteral("Valeur de propriété non valide");
    case PasDeLigne:
        return QStringLiteral("Aucun enregistrement en cours.");
    case TableAbsente:
        return QStringLiteral("Table introuvable dans la base de donnée.");
    default:
        return QStringLiteral("Erreur définie par l'application ou par l'objet");
    }
}

Lecture lire(const QString& teleInst)
{
    return lireNatif(FichierTelecommande::natif(teleInst));
}

Lecture lireNatif(const QString& natif)
{
    Lecture l;
    // An empty native path is reported as a bad name, without any read.
    if (natif.isEmpty()) {
        l.erreur = NomIncorrect;
        return l;
    }
    const FichierTelecommande::Lecture lu = FichierTelecommande::lireNatif(natif);
    // The lines are kept whatever the state, so a file read only in part still yields what was
    // read.
    l.lignes = lu.lignes;
    switch (lu.etat) {
    case FichierTelecommande::Etat::Lu:
        break;
    case FichierTelecommande::Etat::Absent:
        // A missing file is told apart by its folder: an existing folder gives FichierIntrouvable,
        // a missing one CheminIntrouvable.
        l.erreur = QFileInfo(natif).absoluteDir().exists() ? FichierIntrouvable : CheminIntrouvable;
        break;
    case FichierTelecommande::Etat::Incomplet:
        l.erreur = FinDeFichier;
        break;
    case FichierTelecommande::Etat::Illisible:
        l.erreur = PermissionRefusee;
        break;
    }
    return l;
}

bool sonder(const QString& teleInst)
{
    // The name with "a" appended: with no file chosen yet that is "a",
    // which lies in the program folder as every relative path does.
    const QString natif = FichierTelecommande::natif(teleInst + u'a');
    if (natif.isEmpty())
        return false;
    const QByteArray chemin = QFile::encodeName(natif);
    // O_TRUNC empties a probe file left from before, and O_NOFOLLOW makes the open fail when that
    // path is a symbolic link.
    const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    static const char ligne[] = "XX\r\n";
    // sizeof ligne counts the trailing NUL, so 5 - 1 = 4 bytes are written, and the write succeeds
    // only when all 4 went.
    const bool ecrit = ::write(fd, ligne, sizeof ligne - 1) == ssize_t(sizeof ligne - 1);
    // close and unlink run even after a failed write, so the probe file is removed; success needs
    // all three steps.
    const bool ferme = ::close(fd) == 0;
    const bool efface = ::unlink(chemin.constData()) == 0;
    return ecrit && ferme && efface;
}

std::optional<double> nombre(const QString& texte)
{
    // A null text counts as 0, while an empty but non-null one goes on to the parse.
    if (texte.isNull())
        return 0.0;
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(texte.trimmed(), &ok);
    // A parse that gives infinity or NaN is refused like one that fails.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}
