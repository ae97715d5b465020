#pragma once
#include <QString>

// Why the player cannot write its remote-control file, kept in the
// player's settings (section "TeleInst", key "Echec") so that the console,
// which reads the file, can tell the trainer: a short French reason
// ("lecture seule", "accès refusé"...), empty while the file is written.
// The player writes it on its interface thread when the reason changes; the
// console only reads it.
namespace EchecTelecommande {
// The reason stored for the player `application`; empty when none.
QString lire(const QString& application);
// Stores the reason (empty: the file is written again); false when the
// settings could not be written.
bool ecrire(const QString& application, const QString& raison);
}
