#pragma once
#include <QString>
#include <functional>

class EchangesExplorateur;

// One file moved between the explorer's local folder and the server, told in
// its log: a download lands in the local folder (whose list is read again)
// with "Téléchargement réussi de" or "Téléchargement échoué de"; an upload
// says "''Upload'' réussi de" or "''Upload'' échoué de". `fin` then learns
// whether the file went.
class TransfertsJournalises {
public:
    using Journal = std::function<void(const QString& evenement, const QString& code)>;
    TransfertsJournalises(EchangesExplorateur& echanges, std::function<QString()> dossierLocal, Journal journal,
                          std::function<void()> rafraichirLocal);

    // The server file `chemin` fetched into the local folder under `nom`.
    void telecharger(const QString& chemin, const QString& nom, std::function<void(bool)> fin = {});
    // The local folder's file `nom` sent into the server folder `dossier`.
    void envoyer(const QString& nom, const QString& dossier, std::function<void(bool)> fin = {});
    // The same from the local folder `local` (Windows form), whatever the
    // local folder is by then.
    void envoyerDe(const QString& local, const QString& nom, const QString& dossier,
                   std::function<void(bool)> fin = {});

private:
    EchangesExplorateur& m_echanges;
    std::function<QString()> m_dossierLocal;
    Journal m_journal;
    std::function<void()> m_rafraichirLocal;
};
