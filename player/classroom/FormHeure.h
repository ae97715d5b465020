#pragma once
#include "FenetreLecteur.h"

class QLabel;
class QTimer;

// The clock. Stand-in until the clock face is built: the time "hh:mm:ss"
// and the date "DDDD dd mmmm" in capitals, centred on the screen, refreshed
// every second; it unloads itself on a click or at its third tick. Loading
// it turns the main window's Timer1 off, unloading turns it on again.
class FormHeure : public FenetreLecteur {
    Q_OBJECT
public:
    explicit FormHeure(HoteFenetres& principale);
    QLabel* LHeure = nullptr;
    QLabel* LJour = nullptr;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void dechargement() override;

private:
    void rafraichir();
    QTimer* m_minuterie = nullptr;
    int m_tics = 0;
};
