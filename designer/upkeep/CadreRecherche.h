#pragma once
#include <QGroupBox>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The search panel "Recherche" of the folder update tool (Frame1): counts
// the files matching the pattern of its box in the folder where it stands
// (the destination folder of the tool, which it follows but for a swap of
// the panes) and below, adding up their sizes; "Efface l'Historique" walks
// the current destination the same way and deletes each resume file named
// exactly "Last.txt". The counters show the files found. The walk lets the
// window's events run at each folder and refuses to start again inside
// itself; a failure stops it with a message, the counts kept.
class CadreRecherche : public QGroupBox {
    Q_OBJECT
public:
    // `destination` gives the tool's destination folder at the time of a
    // history clearing.
    explicit CadreRecherche(std::function<QString()> destination, QWidget* parent = nullptr);

    // The folder the next search starts from (Windows form).
    void setDossier(const QString& dossier) { m_dossier = dossier; }
    QString dossier() const { return m_dossier; }
    // Shown when hidden, hidden when shown.
    void basculer();

    void rechercher();
    void effaceHistorique();

private:
    std::function<QString()> m_destination;
    QString m_dossier;
    bool m_retire = false;
    bool m_enCours = false;
    QLineEdit* m_txtSearchSpec = nullptr;
    QLabel *m_lblCount = nullptr, *m_label5 = nullptr, *m_label6 = nullptr;
    QPushButton *m_cmdSearch = nullptr, *m_command2 = nullptr;
};
