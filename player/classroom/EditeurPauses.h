#pragma once
#include <QFrame>
#include <QPointer>
#include <array>

class Pauses;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The break-hours editor: the borderless panel Frame1 of the settings and
// exit dialog, where the trainer sets the hours of the morning break
// ("Pause Matin", boxes H(1) and M(1)), of the meal ("Pause Repas", H(2),
// M(2)), of the afternoon break ("Pause Soir", H(3), M(3)) and of the end
// of the day ("Fin des cours.", H(4), M(4)), in whole hours and minutes.
// It also carries the day's switch of the four reminders, which is the
// dialog's check box Check1 ("Messages pour les pauses et à la fin des
// cours.").
//
// The panel waits out of sight until `ouvrir` brings it over the whole
// dialog; "OK" (Command3) takes each hour as the leading number of its
// hours box plus that of its minutes box divided by 60 (no bound on
// either), sets it in `pauses`, writes the four to the settings section
// "Pauses" in the locale ("9,5"), marks done exactly the breaks already
// past, and puts the panel out of sight again. An hour that no
// single-precision number holds is not taken: that break keeps its hour.
//
// `parent`: the dialog the panel lies in; `pauses`: the player's breaks,
// whose clock says what is past; both outlive the panel. Interface thread.
class EditeurPauses : public QFrame {
    Q_OBJECT
public:
    EditeurPauses(QWidget* parent, Pauses& pauses);

    // The editor over the whole dialog (Command2 "Heures de pauses"): each
    // box filled from its break's hour (9,5 gives "9" and "30"), the focus
    // on "OK".
    void ouvrir();
    // Whether the editor is on view.
    bool ouvert() const;

    // The day's switch of the reminders. Off: the four breaks are marked
    // done, so no reminder comes any more in this run. On: the four hours
    // are read again from the settings (the default hour for a missing key;
    // a key that holds no number leaves its hour as it is), and exactly the
    // breaks already past are marked done. Nothing is stored.
    void basculerRappels(bool actifs);
    // Whether the reminders are off for the day (the four breaks done): the
    // dialog shows Check1 unticked at its load then.
    bool rappelsCoupes() const;
    // Makes `check1` the switch: unticked now when the reminders are off;
    // from then on, any mouse button pressed on it toggles it at once (the
    // release does not toggle it again) and switches the reminders, and so
    // does a toggle from the keyboard; `rappelsBascules` follows each.
    void brancherCheck1(QCheckBox* check1);

    // Boxes of breaks 1 to 4 (morning, meal, afternoon, end of the day),
    // named H(1) to H(4) and M(1) to M(4); index 0 is break 1.
    std::array<QLineEdit*, 4> H{};
    std::array<QLineEdit*, 4> M{};
    // Captions and pictures by their own indexes: 0 morning, 1 meal, 2 end
    // of the day, 3 afternoon.
    std::array<QLabel*, 4> Label3{};
    std::array<QLabel*, 4> Image1{};
    QPushButton* Command3 = nullptr;

Q_SIGNALS:
    // "OK" applied: the dialog selects "&Revenir au programme" and gives
    // "Go..." the focus.
    void ferme();
    // The switch toggled: the dialog selects "&Revenir au programme".
    void rappelsBascules();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Command3_Click();
    void cacher();
    Pauses& m_pauses;
    QPointer<QCheckBox> m_check1;
};
