#pragma once
#include "PositionCours.h"
#include "SuiviCours.h"

#include <QObject>
#include <QString>
#include <functional>

class QFileSystemWatcher;
class QTimer;

// The console's following of the running course through the remote-control
// file, without any window: the follow-up tick (every 500 ms, every 1500 ms
// in manual mode), the probe every eighth tick, the forced manual mode, and
// the change detection against the view on screen.
//
// Each read either fails (echec, with the number the console branches on)
// or gives the five lines (lignesLues); when the entry read differs from
// the view on screen, nouvelleVue follows. The receiver tells which view it
// put on screen through vueMontree(), which the manual mode does not record:
// there each read shows the view again.
//
// A read that meets a half or unreadable file forces the manual mode; a
// probe that succeeds ends it, one that fails enters it. A missing file or
// a path that names none forgets the view on screen, so that the player's
// next start shows its view again.
//
// While the timer runs, the file's folder is watched as well (the player
// replaces the file by a rename) and each change of the file is read at
// once; changes of other files there, the probe among them, are passed
// over. The tick stays as the fallback: a network share sends no notice.
class SuiviTelecommande : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalleSuivi = 500, IntervalleForce = 1500;
    // The probe runs on every eighth tick.
    static constexpr int TicksParSonde = 8;

    // Why the manual mode changed.
    enum class Raison {
        Sonde,   // the probe succeeded (mode off) or failed (mode on)
        Lecture, // a half or unreadable file forced the mode on
        Demande, // the trainer's choice (setManuel)
    };

    explicit SuiviTelecommande(QObject* parent = nullptr);

    // The follow-up timer ("Timer1"): started, it calls tic().
    QTimer* minuterie() const { return m_minuterie; }
    // The remote-control file, Windows or native path.
    QString teleInst() const { return m_teleInst; }
    void setTeleInst(const QString& teleInst);

    bool manuel() const { return m_manuel; }
    // Sets the manual mode; modeManuel is sent when it changes.
    void setManuel(bool manuel, Raison raison = Raison::Demande);

    const PositionCours& position() const { return m_position; }
    PositionCours& position() { return m_position; }
    // The view on screen, which a read compares its entry with.
    QString vueDavant() const { return m_vueDavant; }
    void setVueDavant(const QString& vue) { m_vueDavant = vue; }
    // The receiver of nouvelleVue put `vue` on screen: outside manual mode
    // the same entry is not shown again until it changes.
    void vueMontree(const QString& vue);
    // Ticks since the last probe.
    int tempo() const { return m_tempo; }
    // Why the following last entered the manual mode by itself, in French
    // ("Le fichier de télécommande ne peut pas être lu : accès refusé", "Le
    // dossier du fichier de télécommande ne peut pas être écrit : ...", or
    // the player's own sentence): the read's reason until a read succeeds,
    // else the probe's until a probe succeeds; empty when nothing said why.
    QString raisonManuel() const { return m_raisonLecture.isEmpty() ? m_raisonSonde : m_raisonLecture; }

    // How the player's reason for a remote-control file it cannot write is
    // read (nothing unless set; the console reads the player's settings).
    // It is read with each probe: while the player says it cannot write the
    // file, what the file holds is stale, and each read of it, or of a
    // folder standing at its name, fails with SuiviCours::EcritureLecteur,
    // the player's sentence as the reason.
    void setEchecEcriture(std::function<QString()> lire) { m_lireEchec = std::move(lire); }

    // While `enPause` answers true (the window minimised) ticks do nothing.
    void setEnPause(std::function<bool()> enPause) { m_enPause = std::move(enPause); }
    // How the file is read (SuiviCours::lireNatif unless set); a test puts a
    // reader that changes the file while it reads.
    void setLecture(std::function<SuiviCours::Lecture(const QString&)> lecture) { m_lecture = std::move(lecture); }
    // The tick's two intervals (tests make them long).
    void setIntervalles(int suivi, int force);
    // Stops for good: the timer, and the rest of a tick that is yielding.
    void arreter();

    // One tick: sets the timer's interval for the mode, tells `tic` to the
    // window, probes on every eighth tick, lets pending events in, reads.
    // Refuses to run inside itself.
    void tic();
    // Reads the file once and tells what it found (see the class comment).
    // Refuses to run inside itself.
    void lire();
    // A notice from the watched folder: reads the file when it changed
    // since the last read and the following runs (the timer is active).
    void dossierChange();
    // Writes and deletes the probe file beside the remote-control file:
    // success ends the manual mode, failure enters it.
    void sonder();

Q_SIGNALS:
    // A tick begins (the window's clock and marks).
    void tictac();
    // The read failed with `numero` (SuiviCours::Erreur); the position holds
    // the lines read before the failure.
    void echec(int numero);
    // Five lines read whose number of entries is a number.
    void lignesLues(const PositionCours& position);
    // The entry read is not the view on screen.
    void nouvelleVue(const PositionCours& position);
    void modeManuel(bool manuel, SuiviTelecommande::Raison raison);

private:
    // What tells one version of the file from another.
    struct Empreinte {
        bool existe = false;
        quint64 inode = 0;
        qint64 taille = 0;
        qint64 modifieeNs = 0;
        bool operator==(const Empreinte&) const = default;
    };
    static Empreinte empreinte(const QString& natif);
    void lireUneFois();
    // Watches the folder of the file (and the file itself, for a player that
    // would rewrite it in place) when they exist.
    void surveiller(const QString& natif);

    QTimer* m_minuterie;
    QFileSystemWatcher* m_veilleur = nullptr;
    QString m_natif;
    Empreinte m_empreinte;
    QString m_teleInst;
    PositionCours m_position;
    QString m_vueDavant;
    QString m_raisonLecture;
    QString m_raisonSonde;
    QString m_echecEcriture;
    std::function<QString()> m_lireEchec;
    std::function<bool()> m_enPause;
    std::function<SuiviCours::Lecture(const QString&)> m_lecture = SuiviCours::lireNatif;
    int m_intervalleSuivi = IntervalleSuivi;
    int m_intervalleForce = IntervalleForce;
    int m_tempo = 0;
    bool m_manuel = false;
    bool m_dansTic = false;
    bool m_dansLecture = false;
    bool m_arrete = false;
};
