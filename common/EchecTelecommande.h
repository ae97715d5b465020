#pragma once
#include <QString>

// Why the player cannot write its remote-control file, kept in the
// player's settings (section "TeleInst", key "Echec") so that the console,
// which reads the file, can tell the trainer: a French sentence saying who
// cannot write what and why ("Le fichier de télécommande ne peut pas être
// écrit par le programme Vuzaz : lecture seule"), empty while the file is
// written. The player writes it on its interface thread when the reason
// changes; the console only reads it and shows it as it stands.
namespace EchecTelecommande {
// The reason stored for the player `application`; empty when none.
QString lire(const QString& application);
// Stores the reason (empty: the file is written again); false when the
// settings could not be written.
bool ecrire(const QString& application, const QString& raison);
// The sentence the player keeps when it could not write the file `natif`
// for the short reason `raison` (RaisonFichier). The file or its folder is
// named as EchecEcriture::dossierEnCause decides. Any thread: it looks at the file, changes nothing.
QString pourLecteur(const QString& natif, const QString& raison);
}
