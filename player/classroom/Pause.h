#pragma once
#include "FenetreLecteur.h"

#include <array>

class Pauses;
class QLabel;

// The break screen "Et maintenant, on fait quoi ???": a white borderless
// window of 8430 x 4245 twips centred on the screen, over the main window
// and not modal. Loading it turns the main window's Timer1 off and shows
// the time "HH:MM" of the loading (Label1, it never changes afterwards),
// the picture `i`, and the two pictures of the break announced
// (Pauses::raison): Pause(0) and Pause(1) for "PA" and "PM", Repas(0) and
// Repas(1) for "PB", Fin(0) and Fin(1) for "PD"; any other code shows none
// of them. A click anywhere on it, or any key while it has the keyboard,
// marks done every break whose hour is past (FinPause) and unloads it.
// Unloading, whoever does it, forgets the break announced and turns Timer1
// on again.
class Pause : public FenetreLecteur {
    Q_OBJECT
public:
    Pause(HoteFenetres& principale, Pauses& pauses);
    // Shown, in front, with the keyboard; shown again unchanged when it is open.
    void montrer();

    QLabel* Label1 = nullptr;
    QLabel* i = nullptr;
    std::array<QLabel*, 2> ImagesPause{};
    std::array<QLabel*, 2> Repas{};
    std::array<QLabel*, 2> Fin{};

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void dechargement() override;

private:
    void FinPause();
    Pauses& m_pauses;
};
