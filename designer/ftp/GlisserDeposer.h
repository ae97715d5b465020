#pragma once
#include "Sablier.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

// A drag between the controls of one window, led by the window's own mouse
// events rather than by the system's drag and drop (whose loop takes the
// pointer away from the window): a press on a source arms it; once the
// pointer has moved past the system's drag distance with the button held,
// the drag shows its picture as the pointer, and the control under the
// pointer may change that picture; the release drops on the control under
// the pointer. A release before the pointer went that far drops nothing.
// While the drag shows, the moves reach no control (a list does not extend
// its selection under it).
//
// The control under the pointer is found from the pointer's position, so
// the moves and the release may reach the pressed control (the system keeps
// the pointer for it) or the control under the pointer (tests) alike.
class GlisserDeposer : public QObject {
    Q_OBJECT
public:
    explicit GlisserDeposer(QWidget* fenetre);
    ~GlisserDeposer() override;

    // The control that `w` belongs to (`w` itself or a parent) among those
    // that take part; nullptr when none.
    std::function<QWidget*(QWidget* w)> controleDe;
    // The picture over `cible` (nullptr: no control) while `source` is
    // dragged; a null picture leaves the one shown.
    std::function<QPixmap(QWidget* source, QWidget* cible)> imageSurvol;
    // The drop on `cible` (nullptr when the release is over no control) at
    // `global` (screen position of the release). The drag is over when it
    // runs: the pointer is the window's again.
    std::function<void(QWidget* source, QWidget* cible, const QPoint& global)> depot;

    // A press on `source` at `global` (screen position) arms a drag that
    // will show `icone`. A drag armed before is dropped without effect.
    void commencer(QWidget* source, const QPixmap& icone, const QPoint& global);
    // The drag ends without a drop.
    void abandonner();

    QWidget* source() const { return m_source; }
    // The pointer has gone past the drag distance: the drag shows.
    bool visible() const { return m_pointeur.has_value(); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* controleSous(const QPoint& global) const;
    void suivre(const QPoint& global);
    void relacher(const QPoint& global);

    QPointer<QWidget> m_fenetre;
    QPointer<QWidget> m_source;
    QPixmap m_icone;
    QPoint m_depart;
    bool m_arme = false;
    std::optional<Sablier> m_pointeur; // the drag's picture over the program, while the drag shows
};
