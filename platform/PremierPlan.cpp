/*
 * amener raises a window, except on the offscreen and minimal platforms, and activates it;
 * reprendre then, on X11 only, also asks the server directly to focus it.
 */
#include "PremierPlan.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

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

void reprendre(QWidget* fenetre)
{
    amener(fenetre);
    if (!fenetre || !fenetre->isVisible())
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(fenetre->winId()),
                        XCB_CURRENT_TIME);
    // Flushed at once, so the request is not left queued until Qt next flushes the connection.
    xcb_flush(x11->connection());
}
}
