#pragma once
#include "FenetreLecteur.h"

class Pauses;
class QLabel;

// The break screen. Stand-in until the break pictures are built: the time
// "HH:MM" of the break announced (Pauses::raison). Loading it turns the main
// window's Timer1 off; a click or any key marks done every break whose hour
// is past and unloads it; unloading forgets the break announced and turns Timer1 on.
class Pause : public FenetreLecteur {
    Q_OBJECT
public:
    Pause(HoteFenetres& principale, Pauses& pauses);
    QLabel* LHeure = nullptr;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void dechargement() override;

private:
    void marqueEtFerme();
    Pauses& m_pauses;
};
