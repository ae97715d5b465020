#pragma once

class QEvent;
class QFrame;
class QLabel;
class QWidget;

// The tooltip box of the explorer's toolbars ("ttt" and its label "LTTT"),
// built hidden in the window: under a toolbar image it shows the image's tag
// (its "Tag" property); the label also shows the size of a pressed file.
class BulleOutils {
public:
    explicit BulleOutils(QWidget* fenetre);

    QLabel* etiquette() const { return m_LTTT; }
    // The tag of `bouton`, an image inside a frame of the window, shown under
    // it; `bornee` keeps the box inside the window.
    void montrer(QWidget* bouton, bool bornee);
    void cacher();
    void lever();
    // What an event on the image `bouton` does to the box: a move shows its
    // tag there, a press (the command and its questions follow), leaving or
    // hiding puts it away.
    void suivre(QWidget* bouton, const QEvent& evenement, bool bornee);

private:
    QWidget* m_fenetre;
    QFrame* m_ttt;
    QLabel* m_LTTT;
};
