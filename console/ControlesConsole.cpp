/*
 * Small widget helpers for the console's look: stacking order, text and background colours, fonts,
 * and the lowest title bottom a frame can show. Each helper works only on the widget it is given
 * and keeps no state between calls.
 */
#include "ControlesConsole.h"
#include "DispositionInstructeur.h"

#include <QGroupBox>
#include <QPalette>
#include <QWidget>
#include <algorithm>

void ControlesConsole::auDessus(QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    // Qt keeps siblings in stacking order with the topmost last among the parent's children, so
    // raise() runs only when `w` is not already last; a widget with no parent is always raised.
    if (!parent || parent->children().isEmpty() || parent->children().constLast() != w)
        w->raise();
}

void ControlesConsole::noirSurBlanc(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

int ControlesConsole::basDuTitreLePlusHaut(QGroupBox* cadre, const QStringList& titres)
{
    int bas = 0;
    for (const QString& t : titres) {
        // Each title is set in turn so that the style measures it; the last one set stays on the
        // frame.
        cadre->setTitle(t);
        bas = std::max(bas, DispositionInstructeur::basTitre(cadre));
    }
    return bas;
}

QFont ControlesConsole::police(const QString& famille, double points, bool gras)
{
    QFont f(famille);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

void ControlesConsole::couleurTexte(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleur);
    p.setColor(QPalette::Text, couleur);
    w->setPalette(p);
}

void ControlesConsole::couleurFond(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    // Without auto-fill, the Window colour in the palette is not painted behind the contents.
    w->setAutoFillBackground(true);
}
