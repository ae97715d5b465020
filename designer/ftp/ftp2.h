#pragma once

class ftp1;

// The connection dialog of the FTP explorer ("Connexion"): host, login and
// password, anonymous connection, the saved connections and the automatic
// connection option. Shown modal by the explorer's connection procedure;
// when it closes, the shared credentials (EtatFTP) hold the connection to
// try, or are empty when the author cancelled.
//
// For now it asks nothing and leaves the shared credentials as they are,
// so that the explorer tries the connection it already knows.
namespace ftp2 {
void afficher(ftp1& explorateur);
}
