#include "FichiersDossier.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FichiersDossier {

namespace {
struct Entree {
    QString nom;
    QString cle; // the name in lower case, as the sort compares it
};

// Plain ASCII bytes are their own characters: no decoder needed. A name
// that does not come back to its own bytes once decoded (not UTF-8) could
// not be opened under the name shown: it is left out, as Qt leaves it out.
bool decoder(const char* octets, QString& nom)
{
    const char* p = octets;
    while (*p > 0)
        ++p;
    if (*p == 0) {
        nom = QString::fromLatin1(octets, p - octets);
        return true;
    }
    nom = QFile::decodeName(octets);
    return QFile::encodeName(nom) == octets;
}
}

QStringList noms(const QString& natif)
{
    const QByteArray chemin = QFile::encodeName(natif);
    DIR* d = chemin.isEmpty() ? nullptr : ::opendir(chemin.constData());
    if (!d)
        return {};
    const int dossier = ::dirfd(d);
    QList<Entree> entrees;
    while (const dirent* e = ::readdir(d)) {
        // Hidden names, "." and ".." among them, are never shown.
        if (e->d_name[0] == '.' || e->d_name[0] == 0)
            continue;
        bool fichier = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // What the link leads to: a file is shown, a broken link is not.
            struct stat s {};
            fichier = ::fstatat(dossier, e->d_name, &s, 0) == 0 && S_ISREG(s.st_mode);
        }
        if (!fichier)
            continue;
        Entree n;
        if (!decoder(e->d_name, n.nom))
            continue;
        n.cle = n.nom.toLower();
        entrees.append(std::move(n));
    }
    ::closedir(d);
    // The same comparison, the same unstable sort and the same starting
    // order (the system's) as Qt's: names equal in lower case come out in
    // the same order too.
    std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) { return a.cle.compare(b.cle) < 0; });
    QStringList sortie;
    sortie.reserve(entrees.size());
    for (const Entree& n : std::as_const(entrees))
        sortie.append(n.nom);
    return sortie;
}

}
