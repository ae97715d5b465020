/*
 * Reads an address from its trimmed text, choosing the form by its first character and its colons:
 * "[v6]" with an optional ":port", more than one colon for a bare IPv6 address without port, or
 * else a host name with an optional ":port" matched against a name pattern. A port, when given,
 * must be one to five digits within 1..65535; otherwise 21 stays.
 */
#include "HoteFTP.h"

#include <QHostAddress>
#include <QRegularExpression>

std::optional<HoteFTP> HoteFTP::lire(const QString& texte)
{
    static const QRegularExpression nomHote(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,252}$"));
    const QString t = texte.trimmed();
    HoteFTP h;
    QString portTexte;
    if (t.startsWith(u'[')) {
        const qsizetype fin = t.indexOf(u']');
        if (fin < 0)
            return std::nullopt;
        h.nom = t.mid(1, fin - 1);
        const QString reste = t.mid(fin + 1);
        if (!reste.isEmpty()) {
            if (!reste.startsWith(u':'))
                return std::nullopt;
            portTexte = reste.mid(1);
        }
        if (QHostAddress(h.nom).protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
    } else if (t.count(u':') > 1) {
        h.nom = t;
        if (QHostAddress(h.nom).protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
    } else {
        const qsizetype deuxPoints = t.indexOf(u':');
        h.nom = deuxPoints < 0 ? t : t.left(deuxPoints);
        if (deuxPoints >= 0)
            portTexte = t.mid(deuxPoints + 1);
        if (!nomHote.match(h.nom).hasMatch())
            return std::nullopt;
    }
    // isNull, not isEmpty: "host:" leaves an empty but non-null port text, which the digit pattern
    // then rejects.
    if (!portTexte.isNull()) {
        static const QRegularExpression chiffres(QStringLiteral("^[0-9]{1,5}$"));
        const int port = portTexte.toInt();
        if (!chiffres.match(portTexte).hasMatch() || port < 1 || port > 65535)
            return std::nullopt;
        h.port = port;
    }
    return h;
}
