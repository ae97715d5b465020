#pragma once
#include <QString>
#include <functional>
#include <memory>

class Sablier;

struct ControlesExplorateur;
struct ModelesExplorateur;
class HoteExplorateur;

// The FTP explorer's connections to the course server with the credentials
// of EtatFTP, each on a new server worker (EchangesExplorateur): while one
// runs the pointer shows the hourglass and the window is busy. A login that
// succeeds writes its line in dark blue, shows "Statut : Connecté à <host>"
// and lists a server folder, the button "Charger Site" becoming "Changer
// Site"; a refused one writes "Connexion échouée à <host>" in red, then a
// second red line that tells why (a host that is no host, a refused login,
// a server that does not answer: a French sentence, the library's own words
// after it), and shows "Statut : Déconnecté".
class ConnexionsSite {
public:
    static const QString deconnecte;

    ConnexionsSite(HoteExplorateur& hote, const ControlesExplorateur& controles, const ModelesExplorateur& modeles);
    ~ConnexionsSite();

    // The stored "Connexion Auto" option: "True", "False" or a number;
    // anything else leaves the option as designed (on).
    static bool optionLue(const QString& texte);

    // The opening's automatic connection, listing `dossier`; then `apres`.
    void automatique(const QString& dossier, std::function<void()> apres);
    // The connection dialog (see ftp1::afficheConnexion), then, unless the
    // host is empty or the window closes, a connection to what it left,
    // listing the root; the site pane says "Pas de site" when refused. Then
    // `apres`, the dialog's hourglass gone.
    void parDialogue(std::function<void()> apres);
    // Connects again with the current credentials (none tried without a
    // host) and lists `dossier`; refused, the site pane says "Pas de site".
    void reconnecter(const QString& dossier);
    // What shows the connection dialog.
    void setAfficheConnexion(std::function<void()> affiche) { m_afficheConnexion = std::move(affiche); }
    // The hourglass from the dialog's "OK" until parDialogue ends.
    void sablier();

private:
    // A new connection; `suite` gets whether it logged in.
    void connecter(std::function<void(bool)> suite);
    void reussie(const QString& ligne, const QString& dossier, std::function<void()> apres);
    void echouee(bool pasDeSite);

    HoteExplorateur& f;
    const ControlesExplorateur& c;
    const ModelesExplorateur& m;
    std::function<void()> m_afficheConnexion;
    std::unique_ptr<Sablier> m_sablier;
    // Why the last connection failed; never the password.
    QString m_raison;
};
