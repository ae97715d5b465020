#include "SuiviCours.h"
#include "FichierTelecommande.h"
#include "LocaleSysteme.h"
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
    if (natif.isEmpty()) {
        l.erreur = NomIncorrect;
        return l;
    }
    const FichierTelecommande::Lecture lu = FichierTelecommande::lireNatif(natif);
    l.lignes = lu.lignes;
    switch (lu.etat) {
    case FichierTelecommande::Etat::Lu:
        break;
    case FichierTelecommande::Etat::Absent:
        l.erreur = QFileInfo(natif).absoluteDir().exists() ? FichierIntrouvable : CheminIntrouvable;
        break;
    case FichierTelecommande::Etat::Incomplet:
        l.erreur = FinDeFichier;
        break;
    case FichierTelecommande::Etat::Illisible:
        l.erreur = PermissionRefusee;
        l.raison = RaisonFichier::enFrancais(lu.erreur);
        break;
    }
    return l;
}

bool sonderNatif(const QString& natif, QString* raison)
{
    const auto echec = [raison](int code) {
        if (raison)
            *raison = RaisonFichier::enFrancais(qt_error_string(code));
        return false;
    };
    if (natif.isEmpty())
        return echec(ENOENT);
    const QByteArray chemin = QFile::encodeName(natif);
    const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return echec(errno);
    static const char ligne[] = "XX\r\n";
    if (::write(fd, ligne, sizeof ligne - 1) != ssize_t(sizeof ligne - 1)) {
        const int code = errno;
        ::close(fd);
        ::unlink(chemin.constData());
        return echec(code);
    }
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(chemin.constData());
        return echec(code);
    }
    if (::unlink(chemin.constData()) != 0)
        return echec(errno);
    return true;
}

std::optional<double> nombre(const QString& texte)
{
    if (texte.isNull())
        return 0.0;
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(texte.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}
