/*
 * Finds the kind of drive that holds a path. The path is mapped to an existing native folder,
 * QStorageInfo gives that folder's file system type and block device, and the kernel's removable
 * mark is read from /sys; selon() then classifies the pair. A value set through fixer() answers
 * before any of this runs.
 */
#include "TypeLecteur.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

std::optional<TypeLecteur::Type>& typeFixe()
{
    static std::optional<TypeLecteur::Type> type;
    return type;
}

// The folder whose file system tells the drive's kind.
QString dossierDe(const QString& chemin)
{
    if (CheminWindows::aUnLecteur(chemin))
        return CarteLecteurs::courante().racine(CheminWindows::lecteur(chemin));
    QString natif = CarteLecteurs::courante().versNatif(chemin);
    // Climbs toward the root until an existing folder is found: for a missing "/home/a/b.txt" it
    // tries "/home/a" next. Reaching a path that is its own parent gives up with an empty string.
    while (!natif.isEmpty() && !QFileInfo(natif).isDir()) {
        const QString parent = QFileInfo(natif).absolutePath();
        if (parent == natif)
            return QString();
        natif = parent;
    }
    return natif;
}

QString lire(const QString& fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

// The kernel's removable mark of the disk behind a block device
// ("/dev/sdb1": the mark of sdb). False when it cannot be known.
bool amovible(const QByteArray& peripherique)
{
    if (!peripherique.startsWith("/dev/"))
        return false;
    // Resolves links to the real device node and keeps its last part, for example "sdb1".
    const QString nom = QFileInfo(QString::fromLocal8Bit(peripherique)).canonicalFilePath().section(u'/', -1);
    if (nom.isEmpty())
        return false;
    const QString bloc = QFileInfo(QStringLiteral("/sys/class/block/") + nom).canonicalFilePath();
    if (bloc.isEmpty())
        return false;
    // For a partition the mark sits on its parent disk, so the device's own folder is tried first
    // and then its parent; the first non-empty mark decides.
    for (const QString& dossier : {bloc, QFileInfo(bloc).absolutePath()}) {
        const QString marque = lire(dossier + QStringLiteral("/removable"));
        if (!marque.isEmpty())
            return marque == QStringLiteral("1");
    }
    return false;
}

}

namespace TypeLecteur {

Type selon(const QByteArray& typeSysteme, bool estAmovible)
{
    const QByteArray type = typeSysteme.toLower();
    static const QByteArrayList reseau{"nfs", "nfs4", "cifs", "smb", "smb2", "smb3", "smbfs", "ncpfs", "afs",
                                       "fuse.sshfs", "fuse.smbnetfs", "davfs", "fuse.davfs2"};
    // Network types are checked before the removable mark, so a network mount never counts as
    // removable; the names are compared in lower case.
    if (reseau.contains(type))
        return Type::Reseau;
    if (type == "iso9660" || type == "udf")
        return Type::CdRom;
    // An empty type means QStorageInfo could not tell the file system, so the removable mark is
    // not consulted.
    if (type.isEmpty())
        return Type::Inconnu;
    return estAmovible ? Type::Amovible : Type::Fixe;
}

Type de(const QString& chemin)
{
    if (typeFixe())
        return *typeFixe();
    const QString dossier = dossierDe(chemin);
    if (dossier.isEmpty())
        return Type::Inconnu;
    const QStorageInfo stockage(dossier);
    if (!stockage.isValid())
        return Type::Inconnu;
    return selon(stockage.fileSystemType(), amovible(stockage.device()));
}

void fixer(std::optional<Type> type)
{
    typeFixe() = type;
}

}
