#pragma once
#include <QFrame>
#include <QLineF>
#include <QTime>

class QLabel;
class QTimer;

// The analog clock of the large-text layout (`FraPendule`): a borderless
// frame of 3000 by 3000 twips whose face `Image5` carries the hour, minute
// and second hands `LH`, `LM` and `LS`. While it runs, `Timer1` redraws the
// hands every 100 ms from the time of Horloge. A click on the face hides
// the clock and stops the timer. Positions are in twips, y downwards.
class Pendule : public QFrame {
    Q_OBJECT
public:
    struct Aiguilles {
        QLineF heures, minutes, secondes;
    };
    // The hands at this time, from their fixed end `centre`: 600, 900 and
    // 1000 twips long, clockwise from twelve o'clock, the hour hand moving
    // with the minutes (2 pi taken as 6.2831855 in single precision).
    static Aiguilles aiguilles(const QTime& heure, const QPointF& centre);

    explicit Pendule(QWidget* parent = nullptr);

    // Puts the fixed end of each hand at the centre of the frame, then draws.
    void InitPendule();
    // Draws the hands at the current time.
    void DessinePendule();
    // Shows the clock and starts the timer, or hides it and stops the timer.
    void demarrer();
    void arreter();
    bool enMarche() const;

    // The hands as last drawn.
    const Aiguilles& dessinees() const { return m_aiguilles; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QLabel* m_image5 = nullptr;
    QTimer* m_timer1 = nullptr;
    QPointF m_centre;
    Aiguilles m_aiguilles;
};
