#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Runs an action once, as soon as the window manager has framed a
// top-level window just shown: at once when its frame is already known
// (or it has none to get), else at the first move or resize of the
// window that brings its frame (a window manager moves the window into the
// frame it draws around it). Lives as long as the window, or until it ran.
class AttenteCadre : public QObject {
    Q_OBJECT
public:
    static void apres(QWidget* fenetre, std::function<void()> action);

private:
    AttenteCadre(QWidget* fenetre, std::function<void()> action);
    bool encadree() const;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    QWidget* m_fenetre;
    std::function<void()> m_action;
};
