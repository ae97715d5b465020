#pragma once
#include <QString>
#include <functional>

class ftp1;

// The FTP explorer's connections to the course server with the credentials
// of EtatFTP, each on a new server worker (EchangesExplorateur): while one
// runs the pointer shows the hourglass and the window is busy. A login that
// succeeds writes its line in dark blue, shows "Statut : Connecté à <host>"
// and lists a server folder, the button "Charger Site" becoming "Changer
// Site"; a refused one writes "Connexion échouée à <host>" in red and shows
// "Statut : Déconnecté".
class ConnexionsSite {
public:
    static const QString deconnecte;

    explicit ConnexionsSite(ftp1& fenetre);

    // The stored "Connexion Auto" option: "True", "False" or a number;
    // anything else leaves the option as designed (on).
    static bool optionLue(const QString& texte);

    // The opening's automatic connection, listing `dossier`; then `apres`.
    void automatique(const QString& dossier, std::function<void()> apres);
    // The connection dialog (see ftp1::afficheConnexion), then, unless the
    // host is empty or the window closes, a connection to what it left,
    // listing the root; the site pane says "Pas de site" when refused, and a
    // second red line tells why (a host that is no host, a refused login, a
    // server that does not answer). Then
    // `apres`, the dialog's hourglass gone.
    void parDialogue(std::function<void()> apres);
    // Connects again with the current credentials (none tried without a
    // host) and lists `dossier`; refused, the site pane says "Pas de site".
    void reconnecter(const QString& dossier);

private:
    // A new connection; `suite` gets whether it logged in.
    void connecter(std::function<void(bool)> suite);
    void reussie(const QString& ligne, const QString& dossier, std::function<void()> apres);
    void echouee(bool pasDeSite);

    ftp1& f;
    // Why the last connection failed; never the password.
    QString m_raison;
};
