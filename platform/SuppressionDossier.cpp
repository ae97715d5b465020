#include "SuppressionDossier.h"
#include "DossierPrive.h"
#include "RaisonSysteme.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An opened folder, listed and closed through its DIR.
using Liste = std::unique_ptr<DIR, int (*)(DIR*)>;

// Folders nested deeper than this are left (each level holds one opening).
constexpr int profondeurMax = 256;

// The folder `nom` of the folder open on `parent`, opened without following
// a link; null with errno set when it cannot be.
Liste ouvrirSansLien(int parent, const char* nom)
{
    const int fd = ::openat(parent, nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* d = fd < 0 ? nullptr : ::fdopendir(fd);
    if (fd >= 0 && !d) {
        const int code = errno;
        ::close(fd);
        errno = code;
    }
    return Liste(d, ::closedir);
}

class Suppression {
public:
    QString erreur;

    static QString pasSupprime(const QString& chemin, int code)
    {
        return QStringLiteral("%1 ne peut pas être supprimé : %2").arg(chemin, RaisonSysteme::depuisErrno(code));
    }

    // Removes every entry of the folder listed by `liste`; true when all went.
    bool vider(DIR* liste, const QString& chemin, int profondeur)
    {
        QByteArrayList noms;
        while (const dirent* e = ::readdir(liste)) {
            const QByteArray nom(e->d_name);
            if (nom != "." && nom != "..")
                noms << nom;
        }
        bool tout = true;
        for (const QByteArray& nom : std::as_const(noms))
            tout = effacer(::dirfd(liste), nom, chemin + u'/' + QFile::decodeName(nom), profondeur) && tout;
        return tout;
    }

private:
    bool echec(const QString& texte)
    {
        if (erreur.isEmpty())
            erreur = texte;
        return false;
    }
    bool echecSysteme(const QString& chemin, int code) { return echec(pasSupprime(chemin, code)); }

    // Removes the entry `nom` of the folder open on `parent`.
    bool effacer(int parent, const QByteArray& nom, const QString& chemin, int profondeur)
    {
        struct stat s {};
        if (::fstatat(parent, nom.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT || echecSysteme(chemin, errno);
        if (!S_ISDIR(s.st_mode)) {
            // A link goes itself; what it names is never reached.
            if (::unlinkat(parent, nom.constData(), 0) == 0 || errno == ENOENT)
                return true;
            return echecSysteme(chemin, errno);
        }
        if (profondeur >= profondeurMax)
            return echec(QStringLiteral("le dossier %1 est trop profond ; il n'est pas vidé").arg(chemin));
        const Liste sous = ouvrirSansLien(parent, nom.constData());
        if (!sous) {
            // Put in its place since its check: no longer a folder, it goes
            // itself (a link not followed).
            if ((errno == ELOOP || errno == ENOTDIR) && ::unlinkat(parent, nom.constData(), 0) == 0)
                return true;
            return echecSysteme(chemin, errno);
        }
        const bool vide = vider(sous.get(), chemin, profondeur + 1);
        if (!vide)
            return false;
        if (::unlinkat(parent, nom.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
            return true;
        return echecSysteme(chemin, errno);
    }
};

bool refuser(QString* erreur, const QString& texte)
{
    if (erreur)
        *erreur = texte;
    return false;
}

}

namespace SuppressionDossier {

bool supprimer(const QString& parent, const QString& nom, QString* erreur)
{
    if (erreur)
        erreur->clear();
    const QString chemin = QDir::cleanPath(parent + u'/' + nom);
    const auto ouvrePas = [erreur](const QString& dossier, int code) {
        return refuser(
            erreur, QStringLiteral("le dossier %1 ne s'ouvre pas : %2").arg(dossier, RaisonSysteme::depuisErrno(code)));
    };
    if (!DossierPrive::nomSimple(nom))
        return refuser(erreur, QStringLiteral("le nom du dossier %1 est refusé").arg(chemin));
    const Liste dossierParent(::opendir(QFile::encodeName(parent).constData()), ::closedir);
    if (!dossierParent)
        return errno == ENOENT || ouvrePas(parent, errno);
    const int fdParent = ::dirfd(dossierParent.get());
    const QByteArray n = QFile::encodeName(nom);
    // Opened, and refused, as the private folders are.
    const DossierPrive::Ouverture ouverture = DossierPrive::ouvrir(fdParent, nom, chemin);
    if (ouverture.absent)
        return true;
    if (ouverture.fd < 0)
        return refuser(erreur, ouverture.refus);
    const Liste dossier(::fdopendir(ouverture.fd), ::closedir);
    if (!dossier) {
        const int code = errno;
        ::close(ouverture.fd);
        return ouvrePas(chemin, code);
    }
    Suppression suppression;
    if (!suppression.vider(dossier.get(), chemin, 0))
        return refuser(erreur, suppression.erreur);
    // The name is removed only while it is still a folder: a link put in
    // its place meanwhile fails here (ENOTDIR) and stays.
    if (::unlinkat(fdParent, n.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
        return true;
    return refuser(erreur, Suppression::pasSupprime(chemin, errno));
}

}
