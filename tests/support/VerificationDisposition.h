#pragma once
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// What a user sees of one top-level window, checked control by control on a
// screen of a given size: every caption, title, tab and header section fits
// its control in the control's own font; no caption shows a literal "&";
// neither the window nor any control lies off the screen or outside its
// parent; no two visible sibling controls overlap, unless the pair is
// declared as meant to lie one over the other; no titled frame lies under a
// control of another parent raised over it (a frame of a higher level of the
// same window), unless declared so; no text is drawn in the
// colour of its background. Each fault is one line naming the window (its
// object name, else its class) and the control (its object name).
//
// Only controls visible on the window are looked at; Qt's own inner parts
// (scroll bars, viewports, the parts of a tab widget) are left out of the
// overlap check, which compares named controls only.
class VerificationDisposition {
public:
    explicit VerificationDisposition(const QRect& ecran = QRect(0, 0, 1024, 768));

    // A pair of sibling controls (object names) meant to overlap; "*" as
    // `dessus` lets `dessous` lie under any sibling.
    void permettreChevauchement(const QString& dessous, const QString& dessus);
    // A control whose text is not checked against its width (a text that
    // scrolls or is cut on purpose by the program).
    void ignorerTexte(const QString& nom);

    // The faults of `fenetre`, one line each, in order of the controls.
    QStringList verifier(const QWidget* fenetre) const;

    // The checks of one control on its own (used by verifier()).
    static QString texteDebordant(const QWidget* controle);
    static bool esperluetteVisible(const QWidget* controle, QString* texte = nullptr);

private:
    QRect m_ecran;
    QSet<QString> m_chevauchements;
    QSet<QString> m_textesIgnores;
};
