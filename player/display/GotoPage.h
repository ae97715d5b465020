#pragma once
#include "FenetreLecteur.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The page keypad: a small borderless window, modal over the player, with
// a numeric keypad and a text box. The digits and "P" append to the box,
// "Efface" empties it; "&Affiche" (Alt+A, Enter or "+" in the box) validates
// the box's text, trimmed and in capitals; "Retour" (page mode) or
// "Annuler" (second-view mode), and Esc, which first empties the player's
// page label, cancel. It is shown without waiting: the answer comes by
// `validee` or `annulee`, emitted once the keypad has unloaded (the
// player's Timer1 on again, whatever it was before, and the keyboard back
// to the player). A keypad closed any other way (the player ending)
// answers nothing.
class GotoPage : public FenetreLecteur {
    Q_OBJECT
public:
    // `deuxieme`: second-view mode, the box pre-filled with `im2`; else page
    // mode, the box empty. `page`: the player's page label, whose caption
    // the keypad keeps as PageDeb.
    GotoPage(HoteFenetres& principale, QLabel& page, bool deuxieme, const QString& im2);

    const bool Deuxieme;
    // The page label's caption when the keypad loaded.
    const QString PageDeb;

    std::array<QPushButton*, 11> Bouton{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* Text1 = nullptr;

    void Command1_Click();
    void Command3_Click();

Q_SIGNALS:
    // The text validated, trimmed of blanks and in capitals (maybe empty).
    void validee(const QString& texte);
    void annulee();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    // Esc: the page label emptied, then "Retour" / "Annuler".
    void reject() override;
    void dechargement() override;

private:
    QLabel& m_page;
    bool m_repondue = false;
};
