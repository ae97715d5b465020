#pragma once
#include <QFrame>
#include <QIcon>

class Organisate;
class QPushButton;

// The frame of the designer's rarely used buttons (`Plus`), hidden at
// start, and its switch `Command22`. The frame holds the launchers of the
// ORMO copy, the views-folder rewriter, the folder update tool, the course
// preview, the picture printing, the teacher's book, the renumbering tool
// and the printing of the course; each opens its window through
// LanceOutil, and only while the frame shows (a button of the hidden
// frame does nothing). The frame lies over the picture and keeps within its width,
// its buttons in as many rows as that takes (RangeesBoutons), so that it
// never covers the frames and buttons right of the picture. The switch
// shows or hides the frame, changes its own picture and tooltip, and parks
// the focus on the window's off-screen box `dummy`.
class CadrePlus : public QFrame {
    Q_OBJECT
public:
    // The frame lies over `parent` (the main window's central widget);
    // `fenetre` is the window whose tools the buttons open.
    CadrePlus(Organisate* fenetre, QWidget* parent);

    // The switch, to be placed among the window's buttons.
    QPushButton* Command22() const { return m_command22; }
    // Shows the frame when hidden, hides it when shown.
    void bascule();

private:
    QPushButton* m_command22 = nullptr;
    QWidget* m_dummy = nullptr;
    // `Image6(0)` (frame shown) and `Image6(1)` (frame hidden).
    QIcon m_image6[2];
};
