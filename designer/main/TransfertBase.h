#pragma once
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class ControleDonnees;

// The work of the text base upload on the course server, without the
// window and its questions: the server's name for the base, the program's
// FTP connection, the server's copy fetched into a private temporary folder
// (never a fixed file, so two uploads or two users never share it), the
// last-change stamps of both bases, and the upload itself. The temporary
// copy goes with the object. Nothing here shows a box or writes the local
// base.
class TransfertBase {
public:
    // `appNom`: the player's application name; `db`: the local base
    // (Windows or native path).
    TransfertBase(const QString& appNom, const QString& db);
    ~TransfertBase();
    TransfertBase(const TransfertBase&) = delete;
    TransfertBase& operator=(const TransfertBase&) = delete;

    // "/" + AppNom + "/Vuzaz/Programmes/" + the base's file name.
    QString nomServeur() const { return m_nomServeur; }

    // Makes sure the program holds an FTP instance: a new one when it has no
    // connection.
    static void preparerFTP();
    // Logs in (again) with the program's server settings (EtatFTP).
    static bool connecter();

    // Fetches the server's copy of the base; true when it came whole. A
    // failed or cut transfer leaves no copy.
    bool recupererCopie();
    bool copieRecue() const;
    // Sends the local base in the place of the server's copy; when there was
    // no copy to fetch, the server's folders on the way are made first.
    bool envoyer();

    // The stamp of the server's copy (none when it cannot be read).
    std::optional<QDateTime> tamponCopie() const;
    // The stamp of the base of a data control, which is closed afterwards;
    // none when the base has none that can be read.
    static std::optional<QDateTime> tamponDe(ControleDonnees& data);
    // A stamp that cannot be read counts as the earliest moment: true when
    // the server's copy is strictly older than the local base.
    static bool serveurEnRetard(const std::optional<QDateTime>& serveur, const std::optional<QDateTime>& local);

private:
    QString copie() const;

    QString m_db;
    QString m_nomServeur;
    std::unique_ptr<QTemporaryDir> m_dossier;
};
