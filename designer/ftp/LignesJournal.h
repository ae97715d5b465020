#pragma once
#include <QString>

// The texts of the FTP explorer's log lines. Most begin with the time of
// day as the system writes it ("08:15:00"), then " > " and the event. No
// line ever carries a password: a connection is named by its host and login.
namespace LignesJournal {
// The time of day, then " > ".
QString horodate();
// "<time> > Connecté à <host> :<login>"
QString connecte(const QString& hote, const QString& utilisateur);
// "<time> > Reconnecté à <host> :<login>"
QString reconnecte(const QString& hote, const QString& utilisateur);
// "<time> > Connexion échouée à <host>"
QString connexionEchouee(const QString& hote);
}
