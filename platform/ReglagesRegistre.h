#pragma once
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class QThread;

// The per-user settings store of the three programs: application, section,
// key and text value. Names are compared after case folding (accents
// included), the first spelling of each key and the order in which keys were
// first written are kept. The store is one SQLite file that the three
// programs may write at the same time: every write is one transaction, and a
// busy store is waited for before a write gives up.
//
// A store that cannot be opened (a corrupt file, a file whose pages are
// damaged, a file held by another process for too long) is never repaired
// or replaced: it is not usable, reads answer their defaults, writes answer
// false, and erreur() says what went wrong. A store whose owner may not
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
    // The store the program works with; reinitialiserCourant() drops it so
    // the next call opens the store named by the environment again.
    static ReglagesRegistre& courant();
    static void reinitialiserCourant();

    bool utilisable() const { return m_utilisable; }
    bool lectureSeule() const { return m_lectureSeule; }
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
    bool effacer(const QString& condition, const QStringList& valeurs);
    void noterErreur(const QString& quoi, const QString& detail) const;
    // The calling thread's connection: the store's own on the thread that
    // made it, else one opened for that thread on its first use.
    QString connexion() const;

    QString m_fichier;
    QString m_connexion;
    int m_attenteMs;
    QThread* m_fil;
    QString m_options;
    mutable QMutex m_verrouFils;
    mutable QStringList m_autresConnexions;
    bool m_utilisable = false;
    bool m_lectureSeule = false;
    mutable QString m_erreur;
};
