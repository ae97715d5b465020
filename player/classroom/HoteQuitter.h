#pragma once
#include <QString>

class LienConsole;
class Pauses;
class QCursor;
class QWidget;
struct ReglagesVuzaz;

// The player's window as the settings and exit dialog (Quitter) and its
// trainee-screen area (ZoneStagiaires) see it: the options and course-server
// settings they change, the link to the console, the break flags, the
// photos option, the open course, the pointer over the view, the timing
// follow-up dialog and the trainee screens' switch. Implemented by
// OptionsLecteur.
class HoteQuitter {
public:
    virtual ~HoteQuitter() = default;
    // The parent of the dialog; when it is destroyed, late results are dropped.
    virtual QWidget* fenetre() = 0;
    // The options and course-server settings in use (changed at once).
    virtual ReglagesVuzaz& options() = 0;
    // The remote-control file and whether it is written.
    virtual LienConsole& lienConsole() = 0;
    // The four break hours and the breaks taken.
    virtual Pauses& heuresPauses() = 0;
    // Photos, documents and programs of the entries shown or started.
    virtual bool photosAffichees() const = 0;
    virtual void definirPhotos(bool affichees) = 0;
    // The views folder of the open course (empty: no course open).
    virtual const QString& cheminVues() const = 0;
    // The pointer shown over the view, and its change.
    virtual QCursor pointeurVue() const = 0;
    virtual void definirPointeurVue(const QCursor& pointeur) = 0;
    // The timing follow-up dialog, shown modal.
    virtual void ouvrirTiming() = 0;
    // The trainee screens fed, and the switch.
    virtual bool stagiairesAllumes() const = 0;
    virtual void definirStagiaires(bool allumes) = 0;
    // The page shown on the strip (its caption).
    virtual QString pageAffichee() const = 0;
    // The current entry shown again (which hides the mark Istag).
    virtual void reafficher() = 0;

protected:
    HoteQuitter() = default;
    HoteQuitter(const HoteQuitter&) = default;
    HoteQuitter& operator=(const HoteQuitter&) = default;
};
