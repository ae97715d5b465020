#pragma once
#include "EchangesServeur.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// "Vérifier si la base est à jour...": the server's copy of the console's
// text database ("/" + AppNom + "/Vuzaz/Programmes/" + "Text" + code +
// ".mdb") fetched by FTP into a private temporary file, checked as a text
// database, its stamp compared with the local one; when it is newer and the
// trainer agrees, it takes the local file's place in one step. The local
// file is never removed first: a failed, cut or unsound download, a refused
// replacement or a base another program keeps open leave it whole.
//
// The exchanges run on the server worker; the window goes on meanwhile and
// its data control stays on the local base, closed only for the moment of
// the replacement (`fermerBase`, then `rouvrirBase`). `resultat` gets the
// texts of the result box; `fin` comes once, last, on every path. A second
// check while one runs is refused (false).
class VerificationBase : public QObject {
    Q_OBJECT
public:
    struct Rappels {
        std::function<void(const QString&)> resultat;
        std::function<void()> fermerBase;
        std::function<void()> rouvrirBase;
        std::function<void()> fin;
    };

    explicit VerificationBase(QWidget* fenetre);
    ~VerificationBase() override;

    // `nomBase`: the local database (Windows form). The player's name
    // (`appNom` unless stored) and the account are read, and asked for when
    // missing, at every check (CompteServeurConsole); `appNom` stays as it is.
    bool verifier(const QString& nomBase, const QString& appNom, Rappels rappels);
    bool occupe() const { return m_echanges != nullptr; }

    // Whether the server's copy counts as newer: a stamp that cannot be read
    // counts as older than any real one, two such stamps as equal.
    static bool serveurPlusRecent(const std::optional<QDateTime>& serveur, const std::optional<QDateTime>& local);
    // The stamp of a base file (read only), or none.
    static std::optional<QDateTime> tampon(const QString& chemin);

private:
    void resultatEchange(const EchangesServeur::Resultat& r);
    // The base closed, waits (off any blocking call) until no connection
    // holds it or the wait runs out, then replaces it and ends the check.
    void attendreLiberation();
    void remplacer();
    void terminer();

    QPointer<QWidget> m_fenetre;
    std::unique_ptr<EchangesServeur> m_echanges;
    Rappels m_rappels;
    QString m_nomBase;
    QString m_copie;
    int m_attendu = 0;
    bool m_connexion = true;
    int m_essaisLiberation = 0;
};
