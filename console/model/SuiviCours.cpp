/*
 * Gives the console's failure numbers their texts, maps the remote-control file's read states to
 * those numbers, probes that the file's folder can be written, and parses stored numbers for the
 * manual mode. lireNatif relies on FichierTelecommande for the read itself. sonderNatif works
 * relative to a folder descriptor from ParcoursDossiers.
 */
#include "SuiviCours.h"
#include "FichierTelecommande.h"
#include "LocaleSysteme.h"
#include "ParcoursDossiers.h"
#include "RaisonFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace SuiviCours {

QString description(int numero)
{
    // Numbers without their own text fall to the generic sentence, EcritureLecteur and Aucune
    // among them.
    switch (numero) {
    case SansReponse: return QStringLiteral("Le fichier de télécommande ne répond pas");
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

Lecture lireNatif(const QString& natif)
{
    Lecture l;
    // An empty path is NomIncorrect without any access to the file system.
    if (natif.isEmpty()) {
        l.erreur = NomIncorrect;
        return l;
    }
    const FichierTelecommande::Lecture lu = FichierTelecommande::lireNatif(natif);
    // The lines are kept even on failure, as many as were read.
    l.lignes = lu.lignes;
    switch (lu.etat) {
    case FichierTelecommande::Etat::Lu:
        break;
    case FichierTelecommande::Etat::Absent:
        // A missing file is told apart by its folder: FichierIntrouvable, which ReactionEchec maps
        // to LecteurAbsent, or CheminIntrouvable, which it maps to Replacer.
        l.erreur = QFileInfo(natif).absoluteDir().exists() ? FichierIntrouvable : CheminIntrouvable;
        break;
    case FichierTelecommande::Etat::Incomplet:
        l.erreur = FinDeFichier;
        break;
    case FichierTelecommande::Etat::Illisible:
        l.erreur = PermissionRefusee;
        // Only this state carries a reason.
        l.raison = RaisonFichier::enFrancais(lu.erreur);
        break;
    }
    return l;
}

bool sonderNatif(const QString& natif, QString* raison)
{
    // Sets the French text of an errno when a raison is given; always false.
    const auto echec = [raison](int code) {
        if (raison)
            *raison = RaisonFichier::enFrancais(qt_error_string(code));
        return false;
    };
    // Made and removed by its name in its folder, the folder reached as a
    // save reaches it (never through a link another user planted).
    QString nom;
    int codeDossier = 0;
    QString refus;
    const int dossier = ParcoursDossiers::ouvrirDossierDe(natif, &nom, &codeDossier, &refus);
    if (dossier < 0) {
        if (!refus.isEmpty() && raison)
            *raison = refus;
        // A refusal text from the folder walk is itself the reason; only without one is
        // codeDossier turned into text.
        return refus.isEmpty() ? echec(codeDossier) : false;
    }
    // Closes the folder descriptor on every return after it was opened.
    const auto fin = [dossier](bool ok) {
        ::close(dossier);
        return ok;
    };
    const QByteArray chemin = QFile::encodeName(nom);
    // O_NOFOLLOW makes openat fail on a symbolic link at that name rather than write through it.
    const int fd = ::openat(dossier, chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return fin(echec(errno));
    static const char ligne[] = "XX\r\n";
    // A short write fails the probe too. errno is saved first, since close and unlinkat may
    // overwrite it.
    if (::write(fd, ligne, sizeof ligne - 1) != ssize_t(sizeof ligne - 1)) {
        const int code = errno;
        ::close(fd);
        ::unlinkat(dossier, chemin.constData(), 0);
        return fin(echec(code));
    }
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlinkat(dossier, chemin.constData(), 0);
        return fin(echec(code));
    }
    // A file that could not be removed fails the probe, though it was written.
    if (::unlinkat(dossier, chemin.constData(), 0) != 0)
        return fin(echec(errno));
    return fin(true);
}

std::optional<double> nombre(const QString& texte)
{
    // Only a null text counts as 0; an empty but non-null one is parsed like any other.
    if (texte.isNull())
        return 0.0;
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(texte.trimmed(), &ok);
    // Infinities and NaN give no value even when the reader accepts them.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}
