#pragma once
#include "HoteTestDeroule.h"

#include <QObject>

class Organisate;
class TesteDeroule;

// The course test on the designer's main window: its course list, the
// ordinary display of a line (the Click of `List1`), with the view's text
// loaded without a box while the test runs (`TestEnRoute`), and the folder
// of its course-file list. One per window, made at the first test; the
// window's end cancels the walk under way.
class HoteTestOrganisate : public QObject, public HoteTestDeroule {
    Q_OBJECT
public:
    explicit HoteTestOrganisate(Organisate* fenetre);

    // The Click of "Test" (`BTtest`) on that window.
    static void tester(Organisate* fenetre);
    // True while a course test walks that window's course (`TestEnRoute`).
    static bool enRoute(const Organisate* fenetre);

    int nombreLignes() const override;
    QString ligne(int index) const override;
    Echecs afficher(int index) override;
    QString texteLigne() const override;
    QString dossierVues() const override;
    QString dossierCours() const override;
    QWidget* fenetre() const override;

private:
    // The window owns this host.
    Organisate* m_fenetre;
    TesteDeroule* m_test;
};
