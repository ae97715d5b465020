#pragma once
#include <QString>
#include <memory>

class InstanceUnique;
class QWidget;

// The first steps of the designer's start-up that need no window of its
// own but ask the author: one copy at a time, the screen's size, and the
// folder the course-file lists open on.
namespace DemarrageConcepteur {
// The program's single-instance guard when this is its first copy; else
// the author is told that the program runs already and null comes back
// (the program ends).
std::unique_ptr<InstanceUnique> instance(QWidget* fenetre, const QString& application);
// Below 1024 pixels wide, offers to switch the display to 1024 x 768.
void verifieAffichage(QWidget* fenetre);
// The folder of the course-file lists: the one kept in the settings
// (`cheminOrg`); at the first start, the folder of the course given on the
// command line (quotes dropped), so that "Nouveau" puts a new course beside
// it; else drive C:.
QString dossierListes(const QString& cheminOrg, const QString& ligneCommande);
}
