#pragma once
#include <QIdentityProxyModel>

// What the file dialogs list, as the programs' locale writes it whatever
// the machine's own: sizes ("2,9 ko", "120 octets"), dates
// ("03/12/2026 09:00") and the type of a folder ("Dossier"). Qt's file
// model writes these in the system locale, which on a machine set to C or
// English is English. It reads the columns of Qt's file model (name, size,
// type, date) and changes nothing else; the GUI thread only.
class ModeleFichiersFrancais : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
