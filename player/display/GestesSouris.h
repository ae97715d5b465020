#pragma once
#include "SourisLecteur.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Turns Qt's mouse events on the watched widgets into the gestures of the
// player's handlers. Qt delivers a quick double click as press, release,
// double click, release; the handlers get a press, then (left button,
// released over the widget) a click, then a double click, and nothing for
// the last release: the second press of a double click is a double click,
// never a second press nor a second click.
//
// The window's background and the strip's background count only where no
// child control lies: a press on a label of the strip is not a press on the
// strip, nor on the window. Handled presses and double clicks go no further.
class GestesSouris : public QObject {
    Q_OBJECT
public:
    using Geste = std::function<void(CibleSouris, GesteSouris, Qt::MouseButton)>;
    // `xy`: the pointer in pixels inside the widget.
    using Mouvement = std::function<void(CibleSouris, QPoint xy)>;

    GestesSouris(QObject* parent, Geste geste, Mouvement mouvement);
    // Watches `widget` as `cible`; its moves are followed with no button held too.
    void suivre(QWidget* widget, CibleSouris cible);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Etat {
        CibleSouris cible;
        Qt::MouseButton appui = Qt::NoButton; // the button of the press a click may end
        bool apresDouble = false;             // the next release ends a double click
    };
    QHash<QObject*, Etat> m_suivis;
    Geste m_geste;
    Mouvement m_mouvement;
};
