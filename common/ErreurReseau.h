#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// What the user reads when a network call fails: one French sentence for a
// libcurl result (CURLcode), made more precise by the FTP server's reply
// code when there is one, whatever the machine's language. The technical
// text (libcurl's own words, the server's answer) may follow the sentence
// in brackets, never before it. Pure functions, any thread.
namespace ErreurReseau {
// The sentence for a libcurl result `codeCurl` on `serveur` (a host, or
// "host:port"), refined by `reponseFtp`, the code of the server's last
// refusal (4xx or 5xx, 0 when none). A code it does not know gives the
// general "Échec de l'opération sur le serveur …".
QString phrase(int codeCurl, int reponseFtp, const QString& serveur);
// The sentence for an FTP reply code alone; empty for a code that says
// nothing the user can act on (or for one that is no refusal).
QString phraseFtp(int reponseFtp, const QString& serveur);
// The line shown: the sentence, then " (technical)" when there is any.
QString ligne(const QString& phrase, const QString& technique);
// The French sentence alone of a line made by ligne(), for a box that the
// user reads (a log keeps the whole line); any other text as it is.
QString phraseDe(const QString& ligne);
// The code of the last refusal (a line beginning 4xx or 5xx) among the
// server's replies, 0 when none.
int derniereRefus(const QList<QByteArray>& reponses);
}
