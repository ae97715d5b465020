#pragma once
#include <QString>
#include <optional>

// The course server's address as a setting or the author types it: "host"
// or "host:port" (port 21 by default), an IPv6 address alone or as
// "[v6]:port". Pure, any thread.
struct HoteFTP {
    QString nom;
    int port = 21;

    // No value for anything else: a URL, blanks inside, a name with
    // characters no host name has, a port out of 1..65535 or not a number.
    static std::optional<HoteFTP> lire(const QString& texte);
};
