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

    // The order of QString::compare(): code unit by code unit, a prefix first.
    bool avant(const QString& a, const QString& b)
    {
        const char16_t* x = reinterpret_cast<const char16_t*>(a.constData());
        const char16_t* y = reinterpret_cast<const char16_t*>(b.constData());
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i)
            if (x[i] != y[i])
                return x[i] < y[i];
        return a.size() < b.size();
    }
}

bool nomLu(const char* octets, QString& nom)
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

QString sansCasse(const QString& nom, bool plier)
{
    QString cle = nom;
    QChar* c = cle.data();
    for (qsizetype i = 0, n = cle.size(); i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u >= 0x80)
            return plier ? nom.toCaseFolded() : nom.toLower();
        if (u >= u'A' && u <= u'Z')
            c[i] = QChar(char16_t(u + (u'a' - u'A')));
    }
    return cle;
}

namespace {
    // Calls `f` with the name of each plain file of the folder (regular
    // files and links to them, no hidden names), unsorted; false when the
    // folder cannot be read.
    template <typename F>
    bool parcourir(const QString& natif, F&& f)
    {
        const QByteArray chemin = QFile::encodeName(natif);
        DIR* d = chemin.isEmpty() ? nullptr : ::opendir(chemin.constData());
        if (!d)
            return false;
        const int dossier = ::dirfd(d);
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
            if (fichier)
                f(e->d_name);
        }
        ::closedir(d);
        return true;
    }
}

QStringList illisibles(const QString& natif)
{
    QStringList sortie;
    parcourir(natif, [&sortie](const char* octets) {
        QString nom;
        if (!nomLu(octets, nom))
            sortie.append(QString::fromUtf8(octets));
    });
    std::sort(sortie.begin(), sortie.end());
    return sortie;
}

QStringList noms(const QString& natif)
{
    QList<Entree> entrees;
    const bool lu = parcourir(natif, [&entrees](const char* octets) {
        Entree n;
        if (!nomLu(octets, n.nom))
            return;
        n.cle = sansCasse(n.nom, false);
        entrees.append(std::move(n));
    });
    if (!lu)
        return {};
    // The same comparison, the same unstable sort and the same starting
    // order (the system's) as Qt's: names equal in lower case come out in
    // the same order too.
    std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) { return avant(a.cle, b.cle); });
    QStringList sortie;
    sortie.reserve(entrees.size());
    for (const Entree& n : std::as_const(entrees))
        sortie.append(n.nom);
    return sortie;
}

}
