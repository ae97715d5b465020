#pragma once
#include "ErreurBase.h"
#include "ListeTables.h"
#include "Sablier.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class CadreImport;
class CaseMultiligne;
class CompactageBase;
class ControleDonnees;
class QLabel;
class QLineEdit;
class QPushButton;

// The text database maintenance window ("Base de donnée texte"), shown
// modal over the designer's main window, which stays visible. It works on
// the main window's active base through its data control `Data1`, which it
// closes and opens again at each refresh: the tables with their record
// counts and a total, the deletion of a table on a double click after one
// or two questions, the protected owner code (ProtectionBase), a new empty
// base (NouvelleBase), the compaction of the active base (CompactageBase),
// and the import frame (CadreImport). The hourglass shows from the start of
// its loading until it is first shown, and while the base is compacted.
class BD : public QDialog {
    Q_OBJECT
public:
    // `principale`: the designer's main window, which owns the button of the
    // active owner code ("Command17") and the base icon ("Command20");
    // `data1`: its data control on the active base; `marqueProtegee`: tells
    // the main window that the base's protection changed.
    BD(QWidget* principale, ControleDonnees& data1, std::function<void()> marqueProtegee);
    ~BD() override;

    // Draws the list of the active base's tables (rows made by RefreshTables).
    void ShowTableList();
    // Makes the rows afresh, the base closed and opened again, and draws them.
    void RefreshTables();
    // A double click on row `ligne`, named `nom`.
    void DeleteTable(const QString& nom, int ligne);
    // "Création d'une nouvelle base".
    void NewMDB();
    // "Compacter la base ...": ends later, off the window's thread.
    void CompactDB();
    bool compactageEnCours() const;

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void creerLignes(int n);
    void effacerLignes();
    void proteger();
    void finCompactage(const ErreurBase& erreur, bool rouverte);
    void montreImport(bool montre);
    QString codeActif() const;

    QWidget* m_principale;
    ControleDonnees& m_data1;
    std::function<void()> m_marqueProtegee;
    std::optional<Sablier> m_sablierChargement{std::in_place}; // until first shown
    std::optional<Sablier> m_sablierCompactage;
    bool m_charge = false;
    bool m_toutVoir = false;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QList<QLabel*> m_lTab;   // rows 1 to n (index 0: row 1)
    QList<QLabel*> m_lNomb;
    QList<LigneListeTables> m_lignes;
    QPushButton *m_command2 = nullptr, *m_command3 = nullptr, *m_command4 = nullptr, *m_command6 = nullptr,
                *m_command1 = nullptr;
    CaseMultiligne* m_check1 = nullptr;
    QLineEdit* m_tPro = nullptr;
    CadreImport* m_import = nullptr;
    CompactageBase* m_compactage = nullptr;
};
