#include "PremierPlan.h"

#include <QGuiApplication>
#include <QWidget>

namespace PremierPlan {

void amener(QWidget* fenetre)
{
    if (!fenetre)
        return;
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme != QLatin1String("offscreen") && plateforme != QLatin1String("minimal"))
        fenetre->raise();
    fenetre->activateWindow();
}

}
