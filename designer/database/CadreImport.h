#pragma once
#include "ImportTables.h"

#include <QFrame>

class ControleDonnees;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The import frame of the text database window ("Ajout / mise à jour de
// table"): the source base's tables on one side, the active base's on the
// other. A double click on a source table creates it in the active base
// with all its rows, or, when the active base has it (in any letter case,
// listed here or not), adds the rows it lacks and fills its empty texts;
// texts already there are never replaced, no row is copied twice.
// The rules live in ImportTables; this frame asks the author's questions.
class CadreImport : public QFrame {
    Q_OBJECT
public:
    // `destination`: the designer's data control on the active base.
    CadreImport(ControleDonnees& destination, QWidget* parent);

    // The destination's table list, filled by the window's table list.
    QListWidget* list2() const { return m_list2; }
    // The active base's file name (the window sets it when it loads).
    void setNomDestination(const QString& nom);

    // "Ouvrir base source": chooses and opens the source base.
    void OuvreSource();
    // A double click on a source table.
    void Importe(const QString& nom);

Q_SIGNALS:
    // "Retour": back to the table list.
    void retour();

private:
    void info(const QString& nom, std::optional<qint64> compte);
    bool confirmeFusion(const QString& nom);
    void echec(const ErreurBase& erreur);
    // Copies or merges the table: the destination table's name, or nothing
    // after a failure, which is told.
    std::optional<QString> importe(const QString& nom);

    ControleDonnees& m_destination;
    ImportTables m_import;
    QLabel *m_label5 = nullptr, *m_label6 = nullptr, *m_labInfo = nullptr;
    QListWidget *m_list1 = nullptr, *m_list2 = nullptr;
    QPushButton *m_command5 = nullptr, *m_command7 = nullptr;
};
