#pragma once
#include <QMainWindow>

// The course designer's main window.
class Organisate : public QMainWindow {
    Q_OBJECT
public:
    explicit Organisate(QWidget* parent = nullptr);
};
