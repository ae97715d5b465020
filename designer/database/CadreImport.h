#pragma once
#include "ImportTables.h"

#include <QFrame>
#include <memory>

class ControleDonnees;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class TacheFond;

// The import frame of the text database window ("Ajout / mise à jour de
// table"): the source base's tables on one side, the active base's on the
// other. A double click on a source table creates it in the active base
// with all its rows, or, when the active base has it (in any letter case,
// listed here or not), adds the rows it lacks and fills its empty texts;
// texts already there are never replaced, no row is copied twice.
// The rules live in ImportTables; this frame asks the author's questions.
// The import itself runs as a job (TacheFond, on its worker thread) with a
// progress bar and a stop button ("Arrêter"): the window answers while it
// runs, a stop undoes it whole, and the end tells the rows imported.
class CadreImport : public QFrame {
    Q_OBJECT
public:
    // `destination`: the designer's data control on the active base.
    CadreImport(ControleDonnees& destination, QWidget* parent);
    // An import under way is stopped (undone) first.
    ~CadreImport() override;

    // The destination's table list, filled by the window's table list.
    QListWidget* list2() const { return m_list2; }
    // The active base's file name (the window sets it when it loads).
    void setNomDestination(const QString& nom);

    // "Ouvrir base source": chooses and opens the source base.
    void OuvreSource();
    // A double click on a source table: starts its import.
    void Importe(const QString& nom);
    bool importEnCours() const;
    // Stops the import under way; it ends undone.
    void arreter();

Q_SIGNALS:
    // "Retour": back to the table list.
    void retour();

private:
    void info(const QString& nom, std::optional<qint64> compte);
    bool confirmeFusion(const QString& nom);
    void echec(const ErreurBase& erreur);
    // Starts copying or merging the table as a job.
    void lancer(const QString& nom);
    void finImport(bool annulee);
    void occupe(bool oui);

    struct Resultat;

    ControleDonnees& m_destination;
    ImportTables m_import;
    QLabel *m_label5 = nullptr, *m_label6 = nullptr, *m_labInfo = nullptr;
    QListWidget *m_list1 = nullptr, *m_list2 = nullptr;
    QPushButton *m_command5 = nullptr, *m_command7 = nullptr, *m_arreter = nullptr;
    QProgressBar* m_progression = nullptr;
    TacheFond* m_tache = nullptr;
    std::shared_ptr<Resultat> m_resultat;
};
