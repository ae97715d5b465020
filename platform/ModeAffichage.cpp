#include "ModeAffichage.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <optional>

namespace {
ModeAffichage*& installe()
{
    static ModeAffichage* m = nullptr;
    return m;
}

// Runs xrandr with its arguments; no value when it could not run or failed.
std::optional<QString> xrandr(const QStringList& arguments)
{
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (programme.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}
}

ModeAffichage& ModeAffichage::courant()
{
    static ModeAffichageXRandR reel;
    return installe() ? *installe() : reel;
}

void ModeAffichage::installer(ModeAffichage* mode)
{
    installe() = mode;
}

int ModeAffichageXRandR::profondeur()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->depth() : 32;
}

QString ModeAffichageXRandR::sortiePourMode(const QString& sortieXrandr, int largeur, int hauteur)
{
    const QString mode = QStringLiteral("%1x%2").arg(largeur).arg(hauteur);
    static const QRegularExpression sortie(QStringLiteral("^(\\S+) connected( primary)?"));
    QString premiere, primaire, courante;
    bool courantePrimaire = false;
    for (const QString& ligne : sortieXrandr.split(u'\n')) {
        const QRegularExpressionMatch m = sortie.match(ligne);
        if (m.hasMatch()) {
            courante = m.captured(1);
            courantePrimaire = !m.captured(2).isEmpty();
            continue;
        }
        if (!ligne.startsWith(u' '))
            courante.clear();
        if (courante.isEmpty() || ligne.trimmed().section(u' ', 0, 0) != mode)
            continue;
        if (premiere.isEmpty())
            premiere = courante;
        if (courantePrimaire && primaire.isEmpty())
            primaire = courante;
    }
    return primaire.isEmpty() ? premiere : primaire;
}

ModeAffichage::Resultat ModeAffichageXRandR::changer(int largeur, int hauteur, int bits)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || bits != profondeur())
        return Resultat::Refuse;
    const std::optional<QString> etat = xrandr({QStringLiteral("--query")});
    if (!etat)
        return Resultat::Refuse;
    const QString sortie = sortiePourMode(*etat, largeur, hauteur);
    if (sortie.isEmpty())
        return Resultat::Refuse;
    const QString mode = QStringLiteral("%1x%2").arg(largeur).arg(hauteur);
    return xrandr({QStringLiteral("--output"), sortie, QStringLiteral("--mode"), mode}) ? Resultat::Change
                                                                                         : Resultat::Refuse;
}
