#pragma once
#include <QString>
#include <optional>

// One console user's text databases as the settings keep them
// (UtilisateursConsole: BDloc, BDres, BD, PosBD), and what the console
// decides from them alone: whether the stored database of a kind opens
// without asking, where the file dialog starts, what opening a database
// records, what forgetting the databases wipes and the marks of the
// "&Fichiers" menu. It opens no database and shows nothing.
class BasesUtilisateur {
public:
    explicit BasesUtilisateur(int utilisateur);

    // The stored database of that kind (network or local) when it opens as
    // it is: a stored path, ending in "MDB" whatever the case, that names an
    // existing file. Else the trainer must choose one.
    std::optional<QString> baseRetenue(bool reseau) const;
    // The folder of the database last opened (its stored path less the 12
    // characters of "\TextXXX.mdb"), native when a drive maps it, else as
    // stored. None when no database was opened yet: the dialog then starts
    // where it last was.
    std::optional<QString> dossierDerniere() const;
    // A database of that kind was opened under `nomBase`: it becomes the
    // one in use and the one last opened; `choisi`, when given, becomes the
    // stored database of that kind.
    void noterOuverture(bool reseau, const QString& nomBase, const std::optional<QString>& choisi) const;
    // Forgets every database of the user.
    void oublier() const;
    // The network database is the one in use.
    bool surReseau() const;

    // The "&Fichiers" menu's marks: which database is in use (neither when
    // none is noted) and whether the update command may run (never on the
    // network database).
    struct Marques {
        bool locale = false;
        bool reseau = false;
        bool miseAJour = true;
    };
    Marques marques() const;

private:
    int m_utilisateur;
};
