#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

// The loop of a folder transfer, the download of a server folder as the
// upload of a local one: the files one after the other, each started when
// the one before ended (the window's event loop runs meanwhile, where a
// cancel is seen: the progress frame's "Annuler", or the window closing),
// the progress after each file that went through, and the verdict that the
// final line gives.
class TransfertDossier {
public:
    enum class Issue { Reussi, Erreurs, Annule, FenetreFermee };

    // Ends the transfer of one file: its size in bytes when it went
    // through, no value when it failed (the loop goes on with the next file).
    using Fin = std::function<void(std::optional<qint64> taille)>;

    // True once the transfer was asked to stop.
    std::function<bool()> arret;
    // Starts moving file `i` (from 0); `fin` is called once it ended.
    std::function<void(int i, Fin fin)> transferer;
    // After each file that went through: files done, total, bytes so far,
    // time since the start in days.
    std::function<void(int fait, int total, double octets, double ecoule)> progression;
    // Once, at the end.
    std::function<void(Issue issue)> termine;

    // Runs the loop over `total` files; the object may go once started.
    void executer(int total);

    // The final line after the time of day, and its colour code:
    // " > Déplacement annulé par l'utilisateur" ("Am"),
    // " > Il y a eu des erreurs !!!" ("Ro"), or
    // " > Copie réussie de <nombre> fichiers dans <nom>" ("Ve").
    struct Ligne {
        QString texte;
        QString code;
    };
    static Ligne ligneFinale(Issue issue, int nombre, const QString& nom);
};
