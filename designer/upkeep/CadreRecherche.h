#pragma once
#include <QGroupBox>
#include "FenetreOccupee.h"
#include "RechercheFichiers.h"
#include "Sablier.h"

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TacheFond;

// The search panel "Recherche" of the folder update tool (Frame1): counts
// the files matching the pattern of its box in the folder where it stands
// (the destination folder of the tool, which it follows but for a swap of
// the panes) and below, adding up their sizes; "Efface l'Historique" walks
// the current destination the same way and deletes each resume file named
// exactly "Last.txt". The counters show the files found as they come. The
// walk runs on a worker thread (TacheFond) while the window keeps answering,
// under the busy pointer; a second start while it runs does nothing; a
// close of the window stops it at its next folder and the window closes
// once it has stopped (destroying the panel does not wait for it); a failure stops it with a message, the counts kept.
class CadreRecherche : public QGroupBox {
    Q_OBJECT
public:
    // `destination` gives the tool's destination folder at the time of a
    // history clearing.
    explicit CadreRecherche(std::function<QString()> destination, QWidget* parent = nullptr);
    // Destroyed with its window: a walk still running is asked to stop and
    // not waited for (it ends on its own, counting into its own results).
    ~CadreRecherche() override;

    // The folder the next search starts from (Windows form).
    void setDossier(const QString& dossier) { m_dossier = dossier; }
    QString dossier() const { return m_dossier; }
    // Shown when hidden, hidden when shown.
    void basculer();

    void rechercher();
    void effaceHistorique();
    bool enCours() const;

Q_SIGNALS:
    // A search or history clearing has ended (its messages answered).
    void rechercheTerminee();

private:
    std::function<QString()> m_destination;
    QString m_dossier;
    bool m_retire = false;
    QString m_critereGarde;
    TacheFond* m_tache = nullptr;
    FenetreOccupee::Tache m_occupation;
    std::shared_ptr<RechercheFichiers::Bilan> m_resultat;
    std::optional<Sablier> m_sablier; // while the walk runs
    QLineEdit* m_txtSearchSpec = nullptr;
    QLabel *m_lblCount = nullptr, *m_label5 = nullptr, *m_label6 = nullptr;
    QPushButton *m_cmdSearch = nullptr, *m_command2 = nullptr;

    void montrerCompte(qint64 trouves, qint64, const QVariant& ko);
    void finRecherche(bool annulee);
};
