/*
 * Rewrites the display text of the size, type and date columns of a QFileSystemModel through
 * LocaleSysteme's locale, and gives the four horizontal headers translated names; any other
 * source, role or column passes through to QIdentityProxyModel unchanged.
 */
#include "ModeleFichiersFrancais.h"
#include "LocaleSysteme.h"

#include <QFileSystemModel>

namespace {
// The columns of Qt's file model.
enum Colonne { Nom = 0, Taille = 1, Genre = 2, Date = 3 };
}

QVariant ModeleFichiersFrancais::data(const QModelIndex& index, int role) const
{
    // Both methods rewrite only when the source is a QFileSystemModel; with any other source they
    // behave as the plain identity proxy.
    const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!fichiers || role != Qt::DisplayRole || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale locale = LocaleSysteme::locale();
    switch (index.column()) {
    case Taille:
        if (fichiers->isDir(source))
            return QString();
        // One decimal in the traditional format (powers of 1024): 3000 bytes is 2.93 units of
        // 1024, written 2,9 in a French locale.
        return locale.formattedDataSize(fichiers->size(source), 1, QLocale::DataSizeTraditionalFormat);
    case Genre:
        if (fichiers->isDir(source))
            return tr("Dossier");
        // Files keep the source model's own type text.
        break;
    case Date: return locale.toString(fichiers->lastModified(source), QLocale::ShortFormat);
    default: break;
    }
    return QIdentityProxyModel::data(index, role);
}

QVariant ModeleFichiersFrancais::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole
        && qobject_cast<const QFileSystemModel*>(sourceModel())) {
        switch (section) {
        case Nom: return tr("Nom");
        case Taille: return tr("Taille");
        case Genre: return tr("Type");
        case Date: return tr("Modifié le");
        default: break;
        }
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
}
