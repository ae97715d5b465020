#pragma once
#include <QPushButton>

// A push button whose caption wraps over several lines inside its width,
// centred, under its picture when it has one (a narrow column of buttons
// with long captions).
class BoutonMultiligne : public QPushButton {
    Q_OBJECT
public:
    explicit BoutonMultiligne(const QString& texte, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evenement) override;
};
