#include "SondeBus.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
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

// Sends all of `octets` before `limite`.
bool envoyer(int fd, const QByteArray& octets, const QDeadlineTimer& limite)
{
    qsizetype envoye = 0;
    while (envoye < octets.size()) {
        if (!attendre(fd, POLLOUT, limite))
            return false;
        const ssize_t n = ::send(fd, octets.constData() + envoye, std::size_t(octets.size() - envoye), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        envoye += n > 0 ? n : 0;
    }
    return true;
}

// Appends what the daemon sent next to `lu`; false when nothing came before
// `limite`, or the daemon closed the connection.
bool recevoir(int fd, QByteArray& lu, const QDeadlineTimer& limite)
{
    for (;;) {
        if (!attendre(fd, POLLIN, limite))
            return false;
        char tampon[512];
        const ssize_t n = ::recv(fd, tampon, sizeof(tampon), 0);
        if (n > 0) {
            lu.append(tampon, n);
            return true;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
    }
}

// The longest answer to a call this probe reads: the daemon's reply to Hello
// (the connection's unique name) and the accessibility bus's address are a
// few dozen bytes.
constexpr qsizetype tailleMaximale = 65536;

// Pads the message to a multiple of `n` bytes, as D-Bus aligns its values.
void aligner(QByteArray& message, qsizetype n)
{
    while (message.size() % n != 0)
        message.append('\0');
}

void ajouterEntier(QByteArray& message, quint32 valeur)
{
    aligner(message, 4);
    char octets[4];
    qToLittleEndian(valeur, octets);
    message.append(octets, 4);
}

// A header field holding a text (a string or an object path).
void ajouterChamp(QByteArray& message, char code, char type, const QByteArray& texte)
{
    aligner(message, 8);
    message.append(code);
    message.append('\1');
    message.append(type);
    message.append('\0');
    ajouterEntier(message, quint32(texte.size()));
    message.append(texte);
    message.append('\0');
}

// A method call with no arguments, little-endian: to `service`'s object
// `chemin`, member `membre` of `interface`, with the header's `drapeaux`.
QByteArray appel(quint32 serie, char drapeaux, const QByteArray& service, const QByteArray& chemin,
                 const QByteArray& interface, const QByteArray& membre)
{
    QByteArray message("l\1", 2); // little-endian, a method call
    message.append(drapeaux);
    message.append('\1');      // version 1
    ajouterEntier(message, 0); // the body's length
    ajouterEntier(message, serie);
    ajouterEntier(message, 0); // the header fields' length, set below
    ajouterChamp(message, 1, 'o', chemin);
    ajouterChamp(message, 2, 's', interface);
    ajouterChamp(message, 3, 's', membre);
    ajouterChamp(message, 6, 's', service);
    qToLittleEndian(quint32(message.size() - 16), message.data() + 12);
    aligner(message, 8);
    return message;
}

// The first call of every connection to a bus: the daemon's Hello, serial 1.
QByteArray appelHello()
{
    return appel(1, 0, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello");
}

// What Qt's accessibility bridge asks as a program's first window shows,
// serial 2: the accessibility bus's address, from the service that hands
// it out. With no auto-start (flag 2), as the bridge itself starts nothing:
// a daemon with no such service answers at once with an error, one whose
// service is there passes the call on, and the answer (an address or an
// error) comes back in time from any bus the bridge would not wait on.
QByteArray appelAccessibilite()
{
    return appel(2, 2, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
}

// What the first message of `lu` is, when it is whole; a reply (a method's
// return or an error) gives the serial of the call it answers.
enum class Message { Incomplet, Reponse, Autre, Invalide };

Message lireMessage(const QByteArray& lu, qsizetype* longueur, quint32* serieRepondue)
{
    if (lu.size() < 16)
        return Message::Incomplet;
    const bool petit = lu.at(0) == 'l';
    if (!petit && lu.at(0) != 'B')
        return Message::Invalide;
    const auto entier = [&lu, petit](qsizetype position) -> std::optional<quint32> {
        if (position < 0 || position + 4 > lu.size())
            return std::nullopt;
        return petit ? qFromLittleEndian<quint32>(lu.constData() + position)
                     : qFromBigEndian<quint32>(lu.constData() + position);
    };
    const quint32 corps = *entier(4);
    const quint32 champs = *entier(12);
    if (corps > quint32(tailleMaximale) || champs > quint32(tailleMaximale))
        return Message::Invalide;
    const qsizetype finChamps = 16 + qsizetype(champs);
    *longueur = ((finChamps + 7) & ~qsizetype(7)) + qsizetype(corps);
    if (*longueur > tailleMaximale)
        return Message::Invalide;
    if (lu.size() < *longueur)
        return Message::Incomplet;
    // A method's return (2) or an error (3) whose reply serial is 1.
    const char type = lu.at(1);
    if (type != 2 && type != 3)
        return Message::Autre;
    qsizetype position = 16;
    while (position < finChamps) {
        position = (position + 7) & ~qsizetype(7);
        if (position + 3 > finChamps)
            break;
        const char code = lu.at(position);
        const int longueurSignature = static_cast<unsigned char>(lu.at(position + 1));
        if (longueurSignature != 1 || position + 4 > finChamps)
            return Message::Invalide;
        const char signature = lu.at(position + 2);
        position += 4;
        switch (signature) {
        case 'u': {
            position = (position + 3) & ~qsizetype(3);
            const auto valeur = entier(position);
            if (!valeur || position + 4 > finChamps)
                return Message::Invalide;
            if (code == 5) {
                *serieRepondue = *valeur;
                return Message::Reponse;
            }
            position += 4;
            break;
        }
        case 's':
        case 'o': {
            position = (position + 3) & ~qsizetype(3);
            const auto taille = entier(position);
            if (!taille || *taille > quint32(finChamps))
                return Message::Invalide;
            position += 4 + qsizetype(*taille) + 1;
            break;
        }
        case 'g':
            if (position >= finChamps)
                return Message::Invalide;
            position += 1 + static_cast<unsigned char>(lu.at(position)) + 1;
            break;
        default: return Message::Invalide;
        }
    }
    return Message::Autre;
}

// Whether the daemon behind `entree` answers before `limite`: the opening
// of the authentication, then, once it is accepted, its first call and,
// with `accessibilite`, the call for the accessibility bus's address.
bool repond(const QString& entree, const QDeadlineTimer& limite, bool accessibilite)
{
    sockaddr_un adresse{};
    socklen_t taille = 0;
    if (!adresseLocale(entree, &adresse, &taille))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto fermer = qScopeGuard([fd] { ::close(fd); });
    // A full queue of connections refuses a non-blocking connect at once: a
    // daemon that does not take them answers no one either.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), taille) != 0)
        return false;
    // A nul byte, then the authentication as the D-Bus library opens it:
    // the user's id, its decimal digits in hexadecimal.
    const QByteArray ouverture = QByteArray("\0AUTH EXTERNAL ", 15) + QByteArray::number(qulonglong(::getuid())).toHex()
                                 + "\r\n";
    if (!envoyer(fd, ouverture, limite))
        return false;
    // The daemon's first line: "OK <guid>", or "REJECTED <mechanisms>".
    QByteArray lu;
    while (!lu.contains("\r\n"))
        if (lu.size() > tailleMaximale || !recevoir(fd, lu, limite))
            return false;
    // A daemon that takes other mechanisms than this one is alive: the
    // D-Bus library goes on with one of them.
    if (lu.startsWith("REJECTED"))
        return true;
    if (!lu.startsWith("OK "))
        return false;
    // A daemon may greet and then hold every call: only its replies show
    // that it serves, to the first call of the connection and, when asked,
    // to the one a program's first window makes.
    QByteArray appels = QByteArray("BEGIN\r\n") + appelHello();
    QList<quint32> attendues{1};
    if (accessibilite) {
        appels += appelAccessibilite();
        attendues << 2;
    }
    if (!envoyer(fd, appels, limite))
        return false;
    lu.clear();
    for (;;) {
        qsizetype longueur = 0;
        quint32 serie = 0;
        switch (lireMessage(lu, &longueur, &serie)) {
        case Message::Reponse:
            attendues.removeAll(serie);
            if (attendues.isEmpty())
                return true;
            lu.remove(0, longueur);
            continue;
        case Message::Invalide: return false;
        case Message::Autre: lu.remove(0, longueur); continue;
        case Message::Incomplet:
            if (!recevoir(fd, lu, limite))
                return false;
            continue;
        }
    }
}

// The first entry of `adresses` whose daemon answered before `delaiMs`.
QString premiereQuiRepond(const QString& adresses, int delaiMs, bool accessibilite)
{
    const QDeadlineTimer limite(delaiMs);
    for (const QString& entree : adresses.split(u';', Qt::SkipEmptyParts)) {
        if (limite.hasExpired())
            break;
        if (repond(entree.trimmed(), limite, accessibilite))
            return entree.trimmed();
    }
    return QString();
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
    if (!premiereQuiRepond(adresses, delaiMs, true).isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return true;
}

QString adresseQuiRepond(const QString& adresses, int delaiMs)
{
    return premiereQuiRepond(adresses, delaiMs, false);
}

}
