/*
 * Starts a private Xvfb server with two screens whose framebuffers are files in a temporary
 * folder, reads those files back as images, and drives windows on screen 0 through xdotool.
 * demarrer must succeed before any other call: it fills m_numero from the display number the
 * server prints, and affichage, environnement and therefore every xdotool call depend on it. The
 * destructor stops the server, asking first and killing after.
 */
#include "EcranX.h"
#include "FinAvecEssai.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

std::unique_ptr<EcranX> EcranX::demarrer(QString* erreur)
{
    // Each failure returns null and, when erreur is given, leaves the reason there.
    auto dire = [erreur](const QString& e) {
        if (erreur)
            *erreur = e;
        return nullptr;
    };
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return dire(QStringLiteral("Xvfb absent (paquet xvfb : bash tools/setup.sh deps)"));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return dire(QStringLiteral("xdotool absent (paquet xdotool : bash tools/setup.sh deps)"));
    auto x = std::unique_ptr<EcranX>(new EcranX);
    if (!x->m_dossier.isValid())
        return dire(QStringLiteral("dossier temporaire impossible"));
    // Both screens get this size at 24 bits per pixel; -fbdir makes the server keep each screen as
    // a file in the temporary folder, and -nolisten tcp limits it to local connections.
    const QString taille = QStringLiteral("%1x%2x24").arg(Largeur).arg(Hauteur);
    // The server writes the number of the display it took on its output.
    x->m_serveur.setStandardErrorFile(QProcess::nullDevice());
    FinAvecEssai::lier(x->m_serveur);
    x->m_serveur.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), taille,
                              QStringLiteral("-screen"), QStringLiteral("1"), taille, QStringLiteral("-fbdir"),
                              x->m_dossier.path()});
    if (!x->m_serveur.waitForStarted(30000))
        return dire(QStringLiteral("Xvfb ne démarre pas : ") + x->m_serveur.errorString());
    // The announcement may arrive in pieces; each wait lasts up to 30 s, so a silent server fails
    // 30 s after its last output.
    while (!x->m_serveur.canReadLine())
        if (!x->m_serveur.waitForReadyRead(30000))
            return dire(QStringLiteral("Xvfb n'a pas annoncé son affichage"));
    bool ok = false;
    // The line holds only the display number: "99\n" gives 99, hence the display ":99.0".
    x->m_numero = x->m_serveur.readLine().trimmed().toInt(&ok);
    if (!ok)
        return dire(QStringLiteral("réponse inattendue de Xvfb"));
    return x;
}

EcranX::~EcranX()
{
    // Terminate first; kill only when the server has not ended within 3 s.
    m_serveur.terminate();
    if (!m_serveur.waitForFinished(3000)) {
        m_serveur.kill();
        m_serveur.waitForFinished(3000);
    }
}

QString EcranX::affichage(int ecran) const
{
    // Display 99 and screen 1 give ":99.1".
    return QStringLiteral(":%1.%2").arg(m_numero).arg(ecran);
}

QProcessEnvironment EcranX::environnement(int ecran) const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), affichage(ecran));
    // Forced to X11, and the Wayland variable removed, so that child programs open their windows
    // on this server and not on the session the tests run in.
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return e;
}

QString EcranX::fichierEcran(int ecran) const
{
    return m_dossier.path() + QStringLiteral("/Xvfb_screen%1").arg(ecran);
}

QImage EcranX::capture(int ecran) const
{
    // The framebuffer is an X window dump (XWD): a big-endian header, a
    // colour table, then the pixels, 32 bits each in the server's order.
    QFile f(fichierEcran(ecran));
    if (!f.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray d = f.readAll();
    if (d.size() < 100)
        return QImage();
    // Header words are big-endian: 0 header size, 4 width, 5 height, 11 bits per pixel, 12 bytes
    // per line, 19 colour count; the 100-byte minimum guarantees these 20 words exist, and each
    // colour entry takes 12 bytes before the pixels.
    const auto champ = [&d](int i) { return qFromBigEndian<quint32>(d.constData() + 4 * i); };
    const quint32 tailleEntete = champ(0), largeur = champ(4), hauteur = champ(5), octetsParPixel = champ(11) / 8,
                  octetsParLigne = champ(12), couleurs = champ(19);
    const qint64 debut = qint64(tailleEntete) + 12 * qint64(couleurs);
    // Only 32-bit pixels are read, and the whole pixel area must fit in the file: a 100-byte
    // header, 256 colours and 4096 bytes per line over 768 lines need 100 + 3072 + 3145728 bytes.
    if (octetsParPixel != 4 || debut + qint64(octetsParLigne) * hauteur > d.size())
        return QImage();
    QImage image(int(largeur), int(hauteur), QImage::Format_RGB32);
    for (quint32 y = 0; y < hauteur; ++y) {
        const char* ligne = d.constData() + debut + qint64(y) * octetsParLigne;
        auto* sortie = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (quint32 x = 0; x < largeur; ++x)
            sortie[x] = 0xFF000000u | (qFromLittleEndian<quint32>(ligne + 4 * x) & 0xFFFFFFu);
    }
    return image;
}

QString EcranX::xdotool(const QStringList& arguments, bool* ok) const
{
    QProcess p;
    // Every command runs against screen 0 of this server.
    p.setProcessEnvironment(environnement(0));
    p.start(QStringLiteral("xdotool"), arguments);
    // ok is false on a 10 s timeout, a crash or a non-zero exit; the output is returned in every
    // case.
    const bool fini = p.waitForFinished(10000);
    if (ok)
        *ok = fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QStringList EcranX::fenetres(qint64 pid) const
{
    // One window id per output line, visible windows of that process only; empty when xdotool
    // finds none.
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid)})
        .split(u'\n', Qt::SkipEmptyParts);
}

QStringList EcranX::titres(qint64 pid) const
{
    QStringList t;
    // One title per window, in the order of fenetres, which touche relies on to pair them by
    // index.
    for (const QString& f : fenetres(pid))
        t << xdotool({QStringLiteral("getwindowname"), f}).trimmed();
    return t;
}

bool EcranX::toucheAuClavier(const QString& nom) const
{
    bool ok = false;
    xdotool({QStringLiteral("key"), nom}, &ok);
    return ok;
}

qint64 EcranX::pidDuClavier() const
{
    bool ok = false;
    // Two chained xdotool commands, the focused window and then its process; 0 when either fails.
    const QString pid = xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("getwindowpid")}, &ok).trimmed();
    return ok ? pid.toLongLong() : 0;
}

bool EcranX::touche(qint64 pid, const QString& nom, const QString& titre) const
{
    QStringList f = fenetres(pid);
    if (!titre.isEmpty()) {
        const QStringList t = titres(pid);
        const qsizetype i = t.indexOf(titre);
        // Keeps the first window whose title matches; the bound check covers the two searches
        // returning lists of different lengths.
        f = i >= 0 && i < f.size() ? QStringList{f[i]} : QStringList{};
    }
    if (f.isEmpty())
        return false;
    bool ok = false;
    // --sync waits until the focus has moved, so the key reaches this window; with several windows
    // and no title the first is taken.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), f.first()}, &ok);
    if (!ok)
        return false;
    xdotool({QStringLiteral("key"), nom}, &ok);
    return ok;
}
