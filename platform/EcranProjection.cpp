/*
 * Finds the monitors of the primary screen's desktop and, among them, the projector's. moniteurs
 * keeps the primary screen's virtual siblings that are still in Qt's list, or in the list tests
 * fix; nomme and projection search it. projection reads the setting once, under a mutex, until
 * relire clears it. It then matches that value by name or 1-based number, else falls back to the
 * primary monitor. pleinEcran acts only when that monitor matches Ecran's size.
 */
#include "EcranProjection.h"
#include "Ecran.h"
#include "ReglagesRegistre.h"

#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QWidget>
#include <optional>

namespace EcranProjection {

namespace {
    std::optional<QList<QScreen*>>& moniteursFixes()
    {
        static std::optional<QList<QScreen*>> fixes;
        return fixes;
    }
}

QList<QScreen*> moniteurs()
{
    QScreen* principal = QGuiApplication::primaryScreen();
    if (!principal)
        return {};
    // A fixed list, even an empty one, replaces Qt's: with an empty list no monitor is kept.
    const QList<QScreen*> listes = moniteursFixes() ? *moniteursFixes() : QGuiApplication::screens();
    QList<QScreen*> ecrans;
    for (QScreen* s : principal->virtualSiblings())
        if (listes.contains(s))
            ecrans << s;
    return ecrans;
}

void fixerMoniteurs(const std::optional<QList<QScreen*>>& moniteurs)
{
    moniteursFixes() = moniteurs;
}

QScreen* nomme(const QString& valeur)
{
    const QString v = valeur.trimmed();
    if (v.isEmpty())
        return nullptr;
    const QList<QScreen*> ecrans = moniteurs();
    for (QScreen* s : ecrans)
        if (s->name().compare(v, Qt::CaseInsensitive) == 0)
            return s;
    // Names are tried first, so a monitor named "2" wins over the second one; otherwise "2" with
    // three monitors gives ecrans.at(1).
    bool nombre = false;
    const int n = v.toInt(&nombre);
    if (nombre && n >= 1 && n <= ecrans.size())
        return ecrans.at(n - 1);
    return nullptr;
}

namespace {
    // The setting, read once a run (the layout asks for the screen often).
    std::optional<QString>& valeurLue()
    {
        static std::optional<QString> valeur;
        return valeur;
    }
    QMutex& verrou()
    {
        static QMutex m;
        return m;
    }
}

void relire()
{
    const QMutexLocker garde(&verrou());
    valeurLue().reset();
}

QScreen* projection()
{
    QString valeur;
    {
        const QMutexLocker garde(&verrou());
        if (!valeurLue())
            valeurLue() = ReglagesRegistre::courant().LitReglage(QStringLiteral("Plateforme"), QStringLiteral("Ecrans"),
                                                                 QStringLiteral("Projection"));
        // Copied out so the lock is not held while the monitors are searched.
        valeur = *valeurLue();
    }
    if (QScreen* s = nomme(valeur))
        return s;
    const QList<QScreen*> ecrans = moniteurs();
    QScreen* principal = QGuiApplication::primaryScreen();
    // The primary screen unless the fixed list left it out, then the first monitor kept; with none
    // kept this is still the primary screen.
    return ecrans.contains(principal) || ecrans.isEmpty() ? principal : ecrans.front();
}

QScreen* autre()
{
    const QScreen* p = projection();
    for (QScreen* s : moniteurs())
        if (s != p)
            return s;
    return nullptr;
}

bool pleinEcran(QWidget* fenetre)
{
    QScreen* s = projection();
    if (!s || s->size() != Ecran::taillePixels())
        return false;
    fenetre->setScreen(s);
    fenetre->move(s->geometry().topLeft());
    fenetre->showFullScreen();
    return true;
}
}
