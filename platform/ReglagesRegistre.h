#pragma once
#include "PassageEssai.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <optional>

class QSqlError;
class QThread;

// The per-user settings store of the three programs: application, section,
// key and text value. Names are compared after case folding (accents
// included), the first spelling of each key and the order in which keys were
// first written are kept. The store is one SQLite file that the three
// programs may write at the same time: every write is one transaction, and a
// busy store is waited for before a write gives up.
//
// A store that cannot be opened (a corrupt file, a file whose pages are
// damaged) is never repaired or replaced: it is not usable, reads answer
// their defaults, writes answer false, and erreur() says what went wrong,
// in French. So is a store that is not this user's own ordinary file: a
// symbolic link (dangling or not), a folder, a named pipe, a device, or a
// file of another user is refused, its mode left and nothing written to it
// or through it.
//
// A store that another program holds (a long transaction) stays usable: a
// read waits for it briefly (attenteFenetreMs on the application's thread,
// and there not at all while occupe() already says the store is held; the
// store's wait on the others), then answers its default and occupe()
// says so; a write waits for it briefly too (attenteEcritureFenetreMs on
// the application's thread, the store's wait on the others), then answers
// false and erreur() says so. A key whose stored value could not be read is not
// written until a read of it succeeds: a value the program did not read
// never replaces the user's. Every later call tries the store again, so the
// settings are read as soon as the other program lets go of it. A store whose owner may not
// write it (the user made it read-only) is opened read-only and left so:
// reads work, writes answer false, and erreur() says so.
//
// Any thread may read and write the store: each thread works on a
// connection of its own (a connection is only ever used by the thread that
// opened it), opened at its first use and closed when the thread ends.
class ReglagesRegistre {
public:
    using Paires = QList<QPair<QString, QString>>;

    explicit ReglagesRegistre(const QString& fichier = fichierParDefaut(), int attenteMs = attenteParDefaut());
    ~ReglagesRegistre();
    ReglagesRegistre(const ReglagesRegistre&) = delete;
    ReglagesRegistre& operator=(const ReglagesRegistre&) = delete;

    // $XDG_CONFIG_HOME/tavelinx/reglages.sqlite
    static QString fichierParDefaut();
    // How long a busy store is waited for where the caller names no wait:
    // 10000 ms, which a test may shorten for the whole process.
    static int& attenteParDefaut();
    // The longest wait for a busy store at a read on the application's
    // thread (the windows' thread), whatever the store's own wait.
    static constexpr int attenteFenetreMs = 250;
    // The same at a write (or a removal) on the application's thread.
    static constexpr int attenteEcritureFenetreMs = 500;
    // The store the program works with; reinitialiserCourant() drops it so
    // the next call opens the store named by the environment again.
    static ReglagesRegistre& courant();
    static void reinitialiserCourant();
    // Test hook: a call made between the look that found no store and the
    // making of a new one, the moment where another program starting at
    // the same time may make it first. Set while no store opens.
    struct PointCreation;
    using PassageCreation = PassageEssai<PointCreation>;

    bool utilisable() const { return m_utilisable; }
    bool lectureSeule() const { return m_lectureSeule; }
    // Another program held the store at the last call that met it: what
    // could not be read answered its default.
    bool occupe() const { return m_occupe; }
    QString erreur() const { return m_erreur; }
    QString fichier() const { return m_fichier; }

    // The stored text, or the default when the value is absent.
    QString LitReglage(const QString& application, const QString& section, const QString& cle,
                       const QString& defaut = QString()) const;
    // Stores the text, creating the application and the section as needed.
    bool EcritReglage(const QString& application, const QString& section, const QString& cle,
                      const QString& valeur);
    // The section's pairs in store order; no value at all when the section
    // (or the application) holds nothing.
    std::optional<Paires> ListeReglages(const QString& application, const QString& section) const;
    // Deletes a whole application, a section or one key. Deleting what is
    // absent answers false, as does a failed write.
    bool EffaceReglages(const QString& application);
    bool EffaceReglages(const QString& application, const QString& section);
    bool EffaceReglages(const QString& application, const QString& section, const QString& cle);

    // Sections of an application in store order, first spelling kept.
    QStringList ListeSections(const QString& application) const;
    QStringList ListeApplications() const;

private:
    bool ouvrir();
    // The table checked (and made) once the store can be read; false while
    // another program holds it (waited for as a read, or as a write).
    bool pret(bool pourEcrire = false) const;
    // Whether a failed statement met a store held by another program: then
    // occupe() is set and the message says so in French.
    bool noterEchec(const QString& quoi, const QSqlError& erreur) const;
    bool manquee(const QString& cle) const;
    static QString cleManquee(const QString& application, const QString& section, const QString& cle);
    bool effacer(const QString& condition, const QStringList& valeurs);
    void noterErreur(const QString& quoi, const QString& detail) const;
    // The calling thread's connection: the store's own on the thread that
    // made it, else one opened for that thread on its first use.
    QString connexion() const;

    QString m_fichier;
    QString m_connexion;
    int m_attenteMs;
    QThread* m_fil;
    mutable QMutex m_verrouFils;
    mutable QStringList m_autresConnexions;
    bool m_utilisable = false;
    bool m_lectureSeule = false;
    mutable std::atomic<bool> m_occupe = false;
    mutable std::atomic<bool> m_schemaVerifie = false;
    mutable QMutex m_verrouManquees;
    // Keys (folded) whose stored value was hidden by a busy store.
    mutable QSet<QString> m_manquees;
    mutable QString m_erreur;
};
