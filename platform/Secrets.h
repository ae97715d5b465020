#pragma once
#include <QString>
#include <optional>

// The passwords of the programs (the course server's, the FTP explorer's
// saved connections). Each is named by the setting that held it in clear in
// the settings store: application, section and key, compared after case
// folding as the store compares them. A password is kept in the desktop
// keyring when one answers (service "Tavelinx/<application>/<section>",
// account <key>, all in case-folded form); otherwise in the settings store
// under its own setting, in a file that only its owner can read.
//
// When a keyring answers, a clear value found in the store (an older
// program, a store filled by hand, a run without a keyring) is moved into
// the keyring and removed from the store at the first reading. An empty
// password hides nothing: it is kept as an empty setting, which a program
// takes for "not given yet".
//
// Nothing here logs, prints or shows a password.
namespace Secrets {
// The password; no value when none is kept at all.
std::optional<QString> lit(const QString& application, const QString& section, const QString& cle);
bool ecrit(const QString& application, const QString& section, const QString& cle, const QString& motDePasse);
// Forgets the password, in the keyring and in the store.
bool efface(const QString& application, const QString& section, const QString& cle);

// Where the keyring keeps it.
QString service(const QString& application, const QString& section);
QString compte(const QString& cle);
}
