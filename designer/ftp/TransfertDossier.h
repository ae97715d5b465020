#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// The loop of a folder transfer, the download of a server folder as the
// upload of a local one: the files one after the other, events let run
// before each one (where a cancel is seen: the progress frame's "Annuler",
// or the window closing), the progress after each file that went through,
// and the verdict that the final line gives.
class TransfertDossier {
public:
    enum class Issue { Reussi, Erreurs, Annule, FenetreFermee };

    // Lets waiting events run; false when the window is gone (the loop
    // then ends at once).
    std::function<bool()> attendre;
    // True once the transfer was asked to stop.
    std::function<bool()> arret;
    // Moves file `i` (from 0): its size in bytes when it went through, no
    // value when it failed (the loop goes on with the next file).
    std::function<std::optional<qint64>(int i)> transferer;
    // After each file that went through: files done, total, bytes so far,
    // time since the start in days.
    std::function<void(int fait, int total, double octets, double ecoule)> progression;

    // Runs the loop over `total` files.
    Issue executer(int total);

    // The final line after the time of day, and its colour code:
    // " > Déplacement annulé par l'utilisateur" ("Am"),
    // " > Il y a eu des erreurs !!!" ("Ro"), or
    // " > Déplacement réussi de <nombre> fichiers dans <nom>" ("Ve").
    struct Ligne {
        QString texte;
        QString code;
    };
    static Ligne ligneFinale(Issue issue, int nombre, const QString& nom);
};
