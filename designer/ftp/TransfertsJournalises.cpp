/*
 * Wraps TransfertFichier with log lines. Each transfer's outcome is written with the code Ve or Ro
 * before fin is called, and a successful download also has the local list read again. The local
 * folder comes from a function that is read at each call, so every transfer uses the folder
 * current when it starts.
 */
#include "TransfertsJournalises.h"
#include "TransfertFichier.h"

#include <utility>

TransfertsJournalises::TransfertsJournalises(EchangesExplorateur& echanges, std::function<QString()> dossierLocal,
                                             Journal journal, std::function<void()> rafraichirLocal)
    : m_echanges(echanges)
    , m_dossierLocal(std::move(dossierLocal))
    , m_journal(std::move(journal))
    , m_rafraichirLocal(std::move(rafraichirLocal))
{
}

void TransfertsJournalises::telecharger(const QString& chemin, const QString& nom, std::function<void(bool)> fin)
{
    // m_dossierLocal() is read when the download starts, so a later change of local folder does
    // not redirect it.
    TransfertFichier::telecharger(
        m_echanges, chemin, m_dossierLocal(), nom, [this, nom, fin = std::move(fin)](bool recu) {
            if (recu) {
                m_journal(QStringLiteral("Téléchargement réussi de ") + nom, QStringLiteral("Ve"));
                // Only a download changes the local folder, so only a successful one has it read
                // again.
                m_rafraichirLocal();
            } else {
                m_journal(QStringLiteral("Téléchargement échoué de ") + nom, QStringLiteral("Ro"));
            }
            // fin may be empty, which is its default.
            if (fin)
                fin(recu);
        });
}

void TransfertsJournalises::envoyer(const QString& nom, const QString& dossier, std::function<void(bool)> fin)
{
    // Reads the local folder now and passes it on, so envoyerDe keeps it whatever happens to the
    // folder later.
    envoyerDe(m_dossierLocal(), nom, dossier, std::move(fin));
}

void TransfertsJournalises::envoyerDe(const QString& local, const QString& nom, const QString& dossier,
                                      std::function<void(bool)> fin)
{
    // The server path joins folder and name with no separator, so dossier must end with its slash.
    TransfertFichier::envoyer(m_echanges, local, nom, dossier + nom, [this, nom, fin = std::move(fin)](bool parti) {
        m_journal((parti ? QStringLiteral("''Upload'' réussi de ") : QStringLiteral("''Upload'' échoué de ")) + nom,
                  parti ? QStringLiteral("Ve") : QStringLiteral("Ro"));
        if (fin)
            fin(parti);
    });
}
