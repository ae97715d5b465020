#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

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
        // Forgets the window without telling it: for a work whose owner is
        // destroyed with the window itself.
        void abandonner() { m_fenetre.clear(); }

    private:
        QPointer<FenetreOccupee> m_fenetre;
    };

    // An Occupation shared by the steps of a work that goes on from the
    // event loop: it ends with the last step that holds it.
    using Tache = std::shared_ptr<Occupation>;
    Tache tache() { return std::make_shared<Occupation>(this); }

    bool occupe() const { return m_occupe > 0; }
    bool fermetureDemandee() const { return m_fermetureDemandee; }

Q_SIGNALS:
    // Once, when a close comes during work, right after arreterTravail().
    void arretDemande();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    // Asked once when a close comes during work: stop what runs.
    virtual void arreterTravail() {}
    // The window's last steps before it closes (called once).
    virtual void partir() = 0;
    // When the first Occupation begins (true) and the last one ends (false).
    virtual void occupationChangee(bool /*occupee*/) {}
    // Calls partir() unless done already.
    void partirUneFois();
    bool parti() const { return m_parti; }

private:
    int m_occupe = 0;
    bool m_fermetureDemandee = false;
    bool m_parti = false;
};
