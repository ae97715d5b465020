#pragma once
#include <QMainWindow>

// The instructor console's one window.
class Instructeur : public QMainWindow {
    Q_OBJECT
public:
    explicit Instructeur(QWidget* parent = nullptr);
};
