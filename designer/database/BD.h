#pragma once
#include <QDialog>

class Organisate;

// The text database maintenance window ("Base de donnée texte"): shown
// modal over the designer's main window, which stays visible. The main
// window sets the hourglass before showing it; the window puts the pointer
// back once it is loaded. "&Retour" closes it and the designer carries on
// where it was. Its maintenance functions (tables, compaction, import,
// protection of the base) come later.
class BD : public QDialog {
    Q_OBJECT
public:
    explicit BD(Organisate* principale);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    Organisate* m_principale;
    bool m_charge = false;
};
