#pragma once
#include "ErreurBase.h"
#include "PassageEssai.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

class QSqlError;

// One connection of the database engine to a text database, under a name
// of its own, closed and forgotten when the object goes unless it was given
// up to another owner (liberer), who then closes it by its name (fermer).
// The connection belongs to the thread that opened it.
class ConnexionBase {
public:
    ConnexionBase();
    ~ConnexionBase();
    ConnexionBase(const ConnexionBase&) = delete;
    ConnexionBase& operator=(const ConnexionBase&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_nom, false); }
    const QString& nom() const { return m_nom; }
    // Gives the connection up to its new owner, who closes it.
    QString liberer();

    // Opens the file (native path), waiting `attenteMs` for a busy base; a
    // base that comes from elsewhere runs none of its own code.
    ErreurBase ouvrir(const QString& natif, bool lectureSeule, int attenteMs);
    // Runs `corps` in one write transaction of `db`: committed when it
    // answers true, else rolled back. False when it refused (`erreur` left
    // alone) or when the transaction could not begin or end (`erreur` says
    // why, and nothing of it stays).
    static bool transaction(const QSqlDatabase& db, const std::function<bool()>& corps, QSqlError* erreur);
    // Closes and forgets the connection of that name (nothing when empty).
    static void fermer(const QString& nom);
    // The same behind its caller, who returns at once: the close (which
    // reaches the base's disk, on a share that may not answer) runs on a
    // worker of its own, then `ensuite` there. The worker is handed to
    // TravauxOrphelins: the program's end waits for it within its bound.
    // Called on the connection's thread, which uses it no more.
    static void fermerDerriere(const QString& nom, std::function<void()> ensuite = {});
    // Test hook: where the tests hold or count the closes, called with the base's
    // file, on the thread that closes, before each close.
    using Passage = PassageEssai<ConnexionBase, const QString&>;

private:
    QString m_nom;
};
