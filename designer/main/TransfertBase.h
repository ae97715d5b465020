#pragma once
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class ControleDonnees;

// The rules of the text base upload on the course server, without the
// window and its questions: the server's name for the base, where the
// server's copy is fetched to (a private temporary folder, never a fixed
// file, so two uploads or two users never share it) and the last-change
// stamps of both bases. The temporary copy goes with the object. Nothing
// here talks to the server (see EnvoiBaseServeur), shows a box or writes
// the local base.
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

    // The native path the server's copy is fetched to; empty when no
    // private folder could be made.
    QString copie() const;
    // True when the server's copy came.
    bool copieRecue() const;

    // The stamp of the server's copy (none when it cannot be read).
    std::optional<QDateTime> tamponCopie() const;
    // The stamp of the base of a data control, which is closed afterwards;
    // none when the base has none that can be read.
    static std::optional<QDateTime> tamponDe(ControleDonnees& data);
    // A stamp that cannot be read counts as the earliest moment: true when
    // the server's copy is strictly older than the local base.
    static bool serveurEnRetard(const std::optional<QDateTime>& serveur, const std::optional<QDateTime>& local);

private:
    QString m_db;
    QString m_nomServeur;
    std::unique_ptr<QTemporaryDir> m_dossier;
};
