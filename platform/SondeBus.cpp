#include "SondeBus.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A value of a D-Bus address, its %XX escapes undone.
QByteArray valeur(const QString& echappee)
{
    return QByteArray::fromPercentEncoding(echappee.toUtf8());
}

// The socket address of a local entry ("unix:path=..." or
// "unix:abstract=..."); false for any other.
bool adresseLocale(const QString& entree, sockaddr_un* adresse, socklen_t* taille)
{
    if (!entree.startsWith(QStringLiteral("unix:")))
        return false;
    QByteArray chemin;
    bool abstrait = false;
    for (const QString& cle : entree.mid(5).split(u',', Qt::SkipEmptyParts)) {
        if (cle.startsWith(QStringLiteral("path=")))
            chemin = valeur(cle.mid(5));
        else if (cle.startsWith(QStringLiteral("abstract="))) {
            chemin = valeur(cle.mid(9));
            abstrait = true;
        }
    }
    const std::size_t place = sizeof(adresse->sun_path) - 1;
    if (chemin.isEmpty() || std::size_t(chemin.size()) > place)
        return false;
    std::memset(adresse, 0, sizeof(*adresse));
    adresse->sun_family = AF_UNIX;
    const std::size_t debut = abstrait ? 1 : 0;
    std::memcpy(adresse->sun_path + debut, chemin.constData(), std::size_t(chemin.size()));
    *taille = socklen_t(offsetof(sockaddr_un, sun_path) + debut + std::size_t(chemin.size()) + (abstrait ? 0 : 1));
    return true;
}

// Waits for `evenement` on `fd` until `limite`.
bool attendre(int fd, short evenement, const QDeadlineTimer& limite)
{
    for (;;) {
        pollfd p{fd, evenement, 0};
        const int n = ::poll(&p, 1, int(qMin<qint64>(limite.remainingTime(), 60000)));
        if (n > 0)
            return (p.revents & evenement) != 0;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// Whether the daemon behind `entree` answers the opening of the
// authentication before `limite`.
bool repond(const QString& entree, const QDeadlineTimer& limite)
{
    sockaddr_un adresse{};
    socklen_t taille = 0;
    if (!adresseLocale(entree, &adresse, &taille))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool reponse = false;
    // A full queue of connections refuses a non-blocking connect at once: a
    // daemon that does not take them answers no one either.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), taille) == 0) {
        // A nul byte, then the authentication as the D-Bus library opens it:
        // the user's id, its decimal digits in hexadecimal.
        const QByteArray ouverture = QByteArray("\0AUTH EXTERNAL ", 15)
                                     + QByteArray::number(qulonglong(::getuid())).toHex() + "\r\n";
        qsizetype envoye = 0;
        while (envoye < ouverture.size() && attendre(fd, POLLOUT, limite)) {
            const ssize_t n = ::send(fd, ouverture.constData() + envoye, std::size_t(ouverture.size() - envoye),
                                     MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
            envoye += n > 0 ? n : 0;
        }
        // The daemon's first line ("OK <guid>", or "REJECTED <mechanisms>").
        QByteArray lu;
        while (envoye == ouverture.size() && !lu.contains("\r\n") && attendre(fd, POLLIN, limite)) {
            char tampon[256];
            const ssize_t n = ::recv(fd, tampon, sizeof(tampon), 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
                break;
            if (n > 0)
                lu.append(tampon, n);
        }
        reponse = lu.contains("\r\n") && (lu.startsWith("OK") || lu.startsWith("REJECTED"));
    }
    ::close(fd);
    return reponse;
}
}

namespace SondeBus {

QString adressesDeSession()
{
    const QString adresses = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!adresses.isEmpty())
        return adresses;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus");
    return QString();
}

bool ecarterBusMuet(int delaiMs)
{
    const QString adresses = adressesDeSession();
    const QStringList entrees = adresses.split(u';', Qt::SkipEmptyParts);
    if (entrees.isEmpty())
        return false;
    // A transport this probe does not speak is left to the library.
    for (const QString& entree : entrees) {
        sockaddr_un adresse{};
        socklen_t taille = 0;
        if (!adresseLocale(entree.trimmed(), &adresse, &taille))
            return false;
    }
    if (!adresseQuiRepond(adresses, delaiMs).isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return true;
}

QString adresseQuiRepond(const QString& adresses, int delaiMs)
{
    const QDeadlineTimer limite(delaiMs);
    for (const QString& entree : adresses.split(u';', Qt::SkipEmptyParts)) {
        if (limite.hasExpired())
            break;
        if (repond(entree.trimmed(), limite))
            return entree.trimmed();
    }
    return QString();
}

}
