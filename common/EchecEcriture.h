#pragma once
#include <QString>

// Why a file could not be written, told to the user as the file or folder
// that refused it and the reason in French. A file is written beside its
// name and then takes it, so its folder refuses a new file when access to
// it is refused or its disk is read-only; the file itself is in cause when
// a folder stands at its name, when it is marked read-only, or when the
// running user may not write it. Any thread: it looks at the file, changes
// nothing.
namespace EchecEcriture {
// Whether the folder of `natif` refused the write for the short reason
// `raison` (RaisonFichier: "accès refusé", "lecture seule"...).
bool dossierEnCause(const QString& natif, const QString& raison);
// "Le fichier « <montre> » ne peut pas être écrit : <raison>." or "Le
// dossier « <folder of montre> » ne peut pas être écrit : <raison>.", for
// the failure `erreur` (a file operation's error text) of the file `natif`
// shown to the user as `montre` (its Windows form where it has one).
QString phrase(const QString& natif, const QString& montre, const QString& erreur);
}
