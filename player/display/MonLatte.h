#pragma once
#include <QWidget>

// The course player's main window.
class MonLatte : public QWidget {
    Q_OBJECT
public:
    explicit MonLatte(QWidget* parent = nullptr);
};
