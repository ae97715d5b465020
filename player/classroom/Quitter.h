#pragma once
#include "FenetreLecteur.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

// The settings and exit dialog "Configuration, Sortie...". Stand-in until
// the whole dialog is built: it holds the two ways out and the three
// options that the exit keeps. Loading it fills the options from the
// player; "Go..." (Command1) applies them and, with "Quitter en &Conservant
// la page en memoire." chosen, runs the exit that keeps the page, otherwise
// goes back to the course. That choice is only offered while a course is
// open. The opener stops Timer1; unloading starts it again.
class Quitter : public FenetreLecteur {
    Q_OBJECT
public:
    explicit Quitter(MonLatte& principale);
    // Shows the dialog, not modal, with the focus on "Go...".
    void montrer();

    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    // No way out but "Go...".
    void reject() override {}

private:
    void Command1_Click();
};
