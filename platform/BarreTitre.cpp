#include "BarreTitre.h"
#include "ReglagesOpenbox.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QtGui/qguiapplication_platform.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace BarreTitre {

namespace {
    xcb_atom_t atome(xcb_connection_t* c, const char* nom)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, static_cast<uint16_t>(qstrlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // A property of `fenetre` as bytes; empty when it is not set.
    QByteArray propriete(xcb_connection_t* c, xcb_window_t fenetre, const char* nom)
    {
        const xcb_atom_t a = atome(c, nom);
        if (a == XCB_ATOM_NONE)
            return {};
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, fenetre, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr);
        QByteArray valeur;
        if (r && r->format == 8)
            valeur = QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        else if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
            valeur = QByteArray(static_cast<const char*>(xcb_get_property_value(r)), 4);
        std::free(r);
        return valeur;
    }

    // The name the window manager gives itself (_NET_SUPPORTING_WM_CHECK).
    QByteArray nomGestionnaire(xcb_connection_t* c, xcb_window_t racine)
    {
        const QByteArray controle = propriete(c, racine, "_NET_SUPPORTING_WM_CHECK");
        if (controle.size() != 4)
            return {};
        xcb_window_t fenetre = 0;
        std::memcpy(&fenetre, controle.constData(), 4);
        // A window manager that left leaves a window that no longer is, or
        // that no longer names it.
        const QByteArray confirme = propriete(c, fenetre, "_NET_SUPPORTING_WM_CHECK");
        if (confirme != controle)
            return {};
        return propriete(c, fenetre, "_NET_WM_NAME");
    }

    // The dots per inch fonts are sized at by X clients' text renderers:
    // Xft.dpi in the server's resources, else the screen's own.
    double dpiServeur(xcb_connection_t* c, const xcb_screen_t* ecran)
    {
        const QByteArray ressources = propriete(c, ecran->root, "RESOURCE_MANAGER");
        for (const QByteArray& ligne : ressources.split('\n')) {
            if (!ligne.startsWith("Xft.dpi:"))
                continue;
            bool ok = false;
            const double dpi = ligne.mid(8).trimmed().toDouble(&ok);
            if (ok && dpi >= 24 && dpi <= 960)
                return dpi;
        }
        if (ecran->height_in_millimeters > 0)
            return ecran->height_in_pixels * 25.4 / ecran->height_in_millimeters;
        return 96;
    }

    QByteArray contenu(const QString& chemin)
    {
        QFile f(chemin);
        if (chemin.isEmpty() || !f.open(QIODevice::ReadOnly))
            return {};
        return f.read(1 << 20);
    }

    QString themerc(const QString& theme)
    {
        if (theme.isEmpty() || theme.contains(u'/') || theme == u"." || theme == u"..")
            return {};
        const QString relatif = QStringLiteral("themes/%1/openbox-3/themerc").arg(theme);
        const QString personnel = QDir::home().filePath(QStringLiteral(".") + relatif);
        if (QFile::exists(personnel))
            return personnel;
        return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relatif);
    }
}

std::optional<Barre> courante()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return std::nullopt;
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!ecran || nomGestionnaire(c, ecran->root) != "Openbox")
        return std::nullopt;

    // openbox names the configuration it was started with; else its own
    // user's, else the system's.
    QString configuration = QString::fromUtf8(propriete(c, ecran->root, "_OB_CONFIG_FILE"));
    if (configuration.isEmpty())
        configuration = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("openbox/rc.xml"));
    const ReglagesOpenbox::Barre reglages = ReglagesOpenbox::lireConfiguration(contenu(configuration));
    QString theme = QString::fromUtf8(propriete(c, ecran->root, "_OB_THEME"));
    if (theme.isEmpty())
        theme = reglages.theme;
    const ReglagesOpenbox::Espaces espaces = ReglagesOpenbox::lireTheme(contenu(themerc(theme)));

    // The window manager's renderer sizes the font at the server's dots per
    // inch, this program's text measures at Qt's own: the size in pixels
    // says the same to both.
    const double pixels = reglages.taillePoints * dpiServeur(c, ecran) / 72.0;
    QFont police(reglages.police);
    const int entiers = std::max(1, static_cast<int>(std::lround(pixels)));
    police.setPixelSize(entiers);
    police.setBold(reglages.gras);
    police.setItalic(reglages.italique);
    // The title's height: the font's, and a pixel for the shadow themes draw.
    const int hauteur = static_cast<int>(std::ceil(QFontMetricsF(police).height())) + 1;
    return Barre{police, pixels / entiers, ReglagesOpenbox::placeElements(reglages.disposition, hauteur, espaces)};
}

int Barre::largeurTexte(const QString& titre) const
{
    // Measured against openbox's own drawing: up to 4 % more than Qt's
    // measure, two pixels each side, one of shadow.
    constexpr double arrondis = 1.06;
    constexpr int marges = 2 * 2 + 1;
    return static_cast<int>(std::ceil(QFontMetricsF(police).horizontalAdvance(titre) * echelle * arrondis)) + marges;
}

}
