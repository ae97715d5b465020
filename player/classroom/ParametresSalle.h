#pragma once
#include <QString>

struct ReglagesVuzaz;

// The trainee screens' settings of the player (section FichierEleve): the
// classroom (the server folder that receives the command file), the FTP
// host, login and password, and the access code that guards their display
// and change. No window here: the trainee-screen area (ZoneStagiaires) asks,
// this checks and keeps.
//
// The password goes through Secrets only (the keyring when one answers),
// never into the settings store in clear, never into a message.
namespace ParametresSalle {
struct Valeurs {
    QString salle;
    QString serveur;
    QString utilisateur;
    QString motDePasse;
};

// The access code: setting FichierEleve/CodeAcces, "QJX" unless set.
QString codeAcces();
// Whether `tape` is the code; compared upper-cased, so any case does.
bool codeCorrect(const QString& tape);

// Why the classroom cannot be a server folder (a separator, "." or "..", a
// line end...), as a message for the trainer; empty when it can. An empty
// classroom is kept as "DEF".
QString refusSalle(const QString& salle);
// Why the host is not a host ("name" or "name:port" with a port from 1 to
// 65535); empty when it is, or when it is empty (asked again at the next use).
QString refusServeur(const QString& serveur);
// Why a login or password cannot go to the server (a line end, NUL).
QString refusCompte(const QString& utilisateur, const QString& motDePasse);
// The first of the refusals above, empty when all four can be kept.
QString refus(const Valeurs& valeurs);

// Each kept in the options in use and in the settings store at once.
void enregistrerSalle(ReglagesVuzaz& options, const QString& salle);
void enregistrerServeur(ReglagesVuzaz& options, const QString& serveur);
void enregistrerUtilisateur(ReglagesVuzaz& options, const QString& utilisateur);
void enregistrerMotDePasse(ReglagesVuzaz& options, const QString& motDePasse);
// All four ("DEF" for an empty classroom); check them with refus() first.
void enregistrer(ReglagesVuzaz& options, const Valeurs& valeurs);
}
