#pragma once
#include "FenetreLecteur.h"

#include <QLineF>

class QLabel;
class QTimer;

// The clock: a borderless window of 6255 x 6105 twips centred on the
// screen, a clock face with the hour and minute hands, the time "hh:mm:ss"
// and the date "DDDD dd mmmm" in capitals (set once, at opening). It ticks
// every second (time and hands) and unloads itself at its third tick or on
// a click. Loading it turns the main window's Timer1 off, unloading turns
// it on again.
class FormHeure : public FenetreLecteur {
    Q_OBJECT
public:
    explicit FormHeure(HoteFenetres& principale);

    QLabel* LJour = nullptr;
    QLabel* digit = nullptr;
    // The hands, in twips from the window's top left corner.
    QLineF LH;
    QLineF LM;
    QTimer* Timer1 = nullptr;
    int tics() const { return m_tics; }

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void dechargement() override;

private:
    void Timer1_Timer();
    void PlaceAiguilles();

    int m_tics = 0;
};
