#pragma once
#include <QString>
#include <QStringList>

class HoteDemarrage;
class LienConsole;
class Pauses;
struct EtatLecteur;
struct ReglagesVuzaz;

// The player's start-up steps, in order: the taskbar hidden, the break
// hours and the link to the console set up, the settings read (the
// remote-control file, the break hours, the trainee screens, photos shown,
// breaks already past marked done), the controls placed for the screen, the
// window shown full screen and its housekeeping started, the link to the
// console tested, then a course opened: the one on the command line (a
// command line naming a course that cannot be opened says why first), else
// the last one or the one chosen. With no course the player ends there;
// else the caption is set, the pointer over the view hidden and the full
// strip shown. Interface thread only; everything given at construction
// outlives this object.
class DemarrageLecteur {
public:
    DemarrageLecteur(HoteDemarrage& hote, ReglagesVuzaz& reglages, Pauses& pauses, LienConsole& lien,
                     EtatLecteur& etat);

    // `arguments`: the command line after the program's name.
    void demarrer(const QStringList& arguments);

private:
    HoteDemarrage& m_hote;
    ReglagesVuzaz& m_reglages;
    Pauses& m_pauses;
    LienConsole& m_lien;
    EtatLecteur& m_etat;
};
