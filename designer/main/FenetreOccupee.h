#pragma once
#include <QPointer>
#include <QWidget>

// A tool window that may be asked to close while it works. While an
// Occupation lives, a close is not done at once: the window notes it, asks
// the work to stop (arreterTravail) and ignores the close; when the last
// Occupation ends, the window closes. A close while idle calls partir(),
// once, then closes. The work checks fermetureDemandee() between its steps.
class FenetreOccupee : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Counts the work running while it lives; the last one to end closes the
    // window when a close came meanwhile.
    class Occupation {
    public:
        explicit Occupation(FenetreOccupee* fenetre);
        ~Occupation();
        Occupation(const Occupation&) = delete;
        Occupation& operator=(const Occupation&) = delete;

    private:
        QPointer<FenetreOccupee> m_fenetre;
    };

    bool occupe() const { return m_occupe > 0; }
    bool fermetureDemandee() const { return m_fermetureDemandee; }

protected:
    void closeEvent(QCloseEvent* evenement) override;
    // Asked once when a close comes during work: stop what runs.
    virtual void arreterTravail() {}
    // The window's last steps before it closes (called once).
    virtual void partir() = 0;
    // Calls partir() unless done already.
    void partirUneFois();
    bool parti() const { return m_parti; }

private:
    int m_occupe = 0;
    bool m_fermetureDemandee = false;
    bool m_parti = false;
};
