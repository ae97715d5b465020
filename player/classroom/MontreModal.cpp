/*
 * Makes the window application-modal, shows it, raises it and gives it the focus.
 */
#include "MontreModal.h"

#include <QWidget>

void MontreModal(QWidget* fenetre)
{
    if (!fenetre)
        return;
    fenetre->setWindowModality(Qt::ApplicationModal);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
