#pragma once
#include <QPointer>
#include <QWidget>
#include <utility>

// A control acts only while the user can see it: the action wrapped by
// `garde` runs when `controle` is visible (itself, its frame and its
// window shown), and does nothing for a control of a hidden frame or
// window pressed all the same (through the accessibility layer, a key of
// its own, a program). For the window's thread, like the controls.
namespace SiMontre {
template <typename Action> auto garde(QWidget* controle, Action action)
{
    return [controle = QPointer<QWidget>(controle), action = std::move(action)]() mutable {
        if (controle && controle->isVisible())
            action();
    };
}
}
