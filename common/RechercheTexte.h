#pragma once
#include "ControleDonnees.h"
#include "PassageEssai.h"
#include "RequeteTexte.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class LienProprietaire;
class QThread;

// Reads the instructor text of a view off the window's thread, so that a
// busy or slow text database never holds up the window (the console's
// instructor text, the player's instruction-text panel). Each of its two
// worker threads keeps its own connection to the base (a connection is only
// ever used on the thread that opened it); two, so that a new request never
// waits behind a slow one that has become stale.
//
// Only the newest request counts: its answer is delivered by `lue`, on the
// thread that owns this object; the answer of an older request, or of one
// cancelled by annuler(), is dropped (ecartees() counts them), so a text
// meant for an earlier view never overwrites a later one. While both workers
// are busy, only the newest request waits.
//
// Each connection a worker holds open is told to LecteursBase while it is
// open, so that a caller about to replace the base can wait for these reads
// to end (see fermer()).
class RechercheTexte : public QObject {
    Q_OBJECT
public:
    // `attenteMs`: how long a busy base is waited for, as the window's own
    // data control does.
    explicit RechercheTexte(int attenteMs, QObject* parent = nullptr);
    // Returns at once, a read under way or not: each worker closes its
    // connection after the read in hand and ends on its own
    // (TravauxOrphelins keeps it meanwhile); no answer comes any more.
    ~RechercheTexte() override;

    // Asks for the row of `requete` in the base `nomBase` (as a data control
    // names it); answers the request's number.
    quint64 demander(const QString& nomBase, const RequeteTexte& requete);
    // Drops the answer of every request made so far.
    void annuler();
    // Drops them too, and has the workers' connections closed, each on its
    // worker as soon as its read in hand ends (at once when idle); returns
    // without waiting for them, so a read held by another program never
    // holds the caller. A caller about to replace the file waits for them,
    // a while, without holding its window's thread (on a worker,
    // LecteursBase::attendreDepart), before it suspects another program.
    // The next request opens the base again.
    void fermer();
    // True from a request until its answer is delivered or it is cancelled.
    bool enCours() const { return m_derniere != m_faite; }
    // Answers dropped because a newer request (or a cancel) came first.
    int ecartees() const { return m_ecartees; }
    // Test hook: runs on the worker thread before each read (a test holds a
    // read there).
    using PassageLecture = PassageEssai<RechercheTexte, const RequeteTexte&>;

Q_SIGNALS:
    // The answer of the newest request: a failed read has reussie false and
    // its failure in erreur.
    void lue(quint64 numero, const ControleDonnees::Lecture& lecture);

private:
    struct Demande {
        quint64 numero = 0;
        QString nomBase;
        RequeteTexte requete;
    };
    struct Ouvrier {
        QThread* fil = nullptr;
        ControleDonnees* donnees = nullptr;
        // The base whose connection the worker has told LecteursBase of
        // (empty when none); read and written on the worker only.
        std::shared_ptr<QString> lue;
        bool occupe = false;
    };
    void envoyer(int index, const Demande& demande);
    void repondue(int index, quint64 numero, const ControleDonnees::Lecture& lecture);

    int m_attenteMs;
    // The workers' way back to this object.
    std::shared_ptr<LienProprietaire> m_lien;
    std::array<Ouvrier, 2> m_ouvriers{};
    std::optional<Demande> m_enAttente;
    quint64 m_derniere = 0;
    quint64 m_faite = 0;
    int m_ecartees = 0;
};
