#include "ModeAffichage.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace {
ModeAffichage*& installe()
{
    static ModeAffichage* m = nullptr;
    return m;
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

bool ModeAffichageXRandR::surX11() const
{
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

void ModeAffichageXRandR::xrandr(const QString& programme, const QStringList& arguments,
                                 std::function<void(std::optional<QString>)> fin)
{
    if (programme.isEmpty()) {
        QTimer::singleShot(0, [fin] { fin(std::nullopt); });
        return;
    }
    // The process ends itself: its answer, its failure or the time-out,
    // whichever comes first, gives the one call of `fin`.
    auto* p = new QProcess;
    auto* limite = new QTimer(p);
    limite->setSingleShot(true);
    auto fait = std::make_shared<bool>(false);
    const auto conclure = [p, fin, fait](std::optional<QString> sortie) {
        if (*fait)
            return;
        *fait = true;
        p->disconnect();
        if (p->state() != QProcess::NotRunning) {
            // Reaped when it ends; the caller does not wait for it.
            QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
            p->kill();
        } else {
            p->deleteLater();
        }
        fin(std::move(sortie));
    };
    QObject::connect(p, &QProcess::finished, p, [p, conclure](int code, QProcess::ExitStatus etat) {
        if (etat != QProcess::NormalExit || code != 0)
            conclure(std::nullopt);
        else
            conclure(QString::fromLocal8Bit(p->readAllStandardOutput()));
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [conclure](QProcess::ProcessError erreur) {
        if (erreur == QProcess::FailedToStart)
            conclure(std::nullopt);
    });
    QObject::connect(limite, &QTimer::timeout, p, [conclure] { conclure(std::nullopt); });
    limite->start(delaiMs);
    p->start(programme, arguments);
}

void ModeAffichageXRandR::changer(int largeur, int hauteur, int bits, std::function<void(Resultat)> fin)
{
    if (!surX11() || bits != profondeur()) {
        QTimer::singleShot(0, [fin] { fin(Resultat::Refuse); });
        return;
    }
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    xrandr(programme, {QStringLiteral("--query")}, [programme, largeur, hauteur, fin](std::optional<QString> etat) {
        const QString sortie = etat ? sortiePourMode(*etat, largeur, hauteur) : QString();
        if (sortie.isEmpty()) {
            fin(Resultat::Refuse);
            return;
        }
        const QString mode = QStringLiteral("%1x%2").arg(largeur).arg(hauteur);
        xrandr(programme, {QStringLiteral("--output"), sortie, QStringLiteral("--mode"), mode},
               [fin](std::optional<QString> fait) { fin(fait ? Resultat::Change : Resultat::Refuse); });
    });
}
