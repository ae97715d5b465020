/*
 * Paints a widget's top-level window now, only when that window is visible.
 */
#include "RepeintImmediat.h"

#include <QWidget>

void RepeintImmediat::fenetre(QWidget* controle)
{
    if (controle && controle->window()->isVisible())
        controle->window()->repaint();
}
