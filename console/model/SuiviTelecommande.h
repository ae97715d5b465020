#pragma once
#include "PositionCours.h"
#include "SuiviCours.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class CarteLecteurs;
class QFileSystemWatcher;
class QTimer;
class TacheFond;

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
//
// The file's folder may lie on a share that other programs load too, the
// player writing there among them: a tick asks it for the file's
// attributes once (its folder's too while the file is missing) and reads
// the file only when they changed (another inode, size, modification or
// change time); otherwise the lines last read are told again as a read
// would tell them. The path is looked up (a folder may be listed to match
// a name without regard to case) when the file or the map of the drives
// changes, and again only while the file is missing and its folder's
// entries changed, which the probe's own file does not count for.
//
// Nothing here waits on the file's folder, which may lie on a share that is
// slow or stops answering: the path's lookup, the look at the file's
// attributes, the read and the probe run on a worker (TacheFond), one
// piece of work at a time, and what they found comes back to this object's
// thread, where the signals go out. A piece of work calls
// FichierTelecommande::Passage with the file's path before it first looks
// at the file, and with the probe's (that path & "a") before the probe.
// A tick that comes while a read is under way reads nothing and does not
// count towards the probe; a notice or a read asked meanwhile is made once,
// when it ends. A read under way longer than the bound (attenteReponse)
// makes `silence(true)`: the receivers keep what they show and say that
// the file does not answer, until the read ends (`silence(false)`). The object's destruction does not wait for its
// worker, which owns copies of what it uses and ends on its own.
class SuiviTelecommande : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalleSuivi = 500, IntervalleForce = 1500;
    // The probe runs on every eighth tick.
    static constexpr int TicksParSonde = 8;
    // How long a read may last before the file counts as not answering, ms.
    static constexpr int AttenteReponse = 2000;

    // Why the manual mode changed.
    enum class Raison {
        Sonde,   // the probe succeeded (mode off) or failed (mode on)
        Lecture, // a half or unreadable file forced the mode on
        Demande, // the trainer's choice (setManuel)
    };

    explicit SuiviTelecommande(QObject* parent = nullptr);
    ~SuiviTelecommande() override;

    // The follow-up timer ("Timer1"): started, it calls tic().
    QTimer* minuterie() const { return m_minuterie; }
    // The remote-control file, Windows or native path. Setting it starts
    // the lookup of its folder, which the watch follows.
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
    // How the file is read (SuiviCours::lireNatif unless set), on the
    // worker; a test puts a reader that changes the file while it reads, or
    // holds the read. The function is copied into each read.
    void setLecture(std::function<SuiviCours::Lecture(const QString&)> lecture) { m_lecture = std::move(lecture); }
    // The tick's two intervals (tests make them long).
    void setIntervalles(int suivi, int force);
    // The bound after which a read under way counts as not answering, ms.
    void setAttenteReponse(int ms);
    // Stops for good: the timer, the work under way (whose findings are
    // dropped), and the rest of a tick or a read that is yielding.
    void arreter();

    // One tick: sets the timer's interval for the mode, tells `tictac` to
    // the window; then, unless a read is under way, looks at the file and
    // reads it if it changed, with the probe on every eighth tick. Refuses
    // to run inside itself.
    void tic();
    // Starts a read of the file, changed or not; what it found is told when
    // it ends (see the class comment). Refused while what a read found is
    // being told; asked while a read is under way, it is made once that one
    // ends.
    void lire();
    // A notice from the watched folder: reads the file when it changed
    // since the last read and the following runs (the timer is active).
    void dossierChange();
    // Starts the probe alone (the tick makes it with its read): writes and
    // deletes the probe file beside the remote-control file; success ends
    // the manual mode, failure enters it. Asked while work is under way, it
    // is made once that work ends.
    void sonder();
    // A read or a probe is under way on the worker.
    bool enCours() const;
    // The read under way has lasted longer than the bound.
    bool sansReponse() const { return m_sansReponse; }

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
    // The read under way has lasted longer than the bound (true); the read
    // that did has ended (false), just before what it found is told.
    void silence(bool sansReponse);

private:
    // What tells one version of the file from another: its attributes, and
    // its folder's while it is missing.
    struct Empreinte {
        bool existe = false;
        quint32 type = 0;
        quint64 appareil = 0;
        quint64 inode = 0;
        qint64 taille = 0;
        qint64 modifieeNs = 0;
        qint64 changeeNs = 0;
        bool dossierExiste = false;
        quint64 dossierInode = 0;
        qint64 dossierModifieNs = 0;
        bool operator==(const Empreinte&) const = default;
    };
    // One look at `natif` (and at its folder when it is missing).
    static Empreinte empreinte(const QString& natif);
    static void empreinteDossier(const QString& natif, Empreinte& e);
    // The native paths of the file and of the probe, and what they were
    // found for (the path as set and the map of the drives).
    struct Chemins {
        QString cle;
        QString natif;
        QString sonde;
    };
    static QString cleChemins(const QString& teleInst, const CarteLecteurs& carte);
    // The last read: the version it stands for and what it found.
    struct Lu {
        Empreinte empreinte;
        SuiviCours::Lecture lu;
        bool dossierASaPlace = false;
    };
    // What one piece of work asks for and what the worker found.
    struct Releve;
    // How a piece of work reads the file: not at all, only when it changed
    // (nothing told otherwise: a notice), when it changed or else the last
    // read told again (a tick), or in any case (lire()).
    enum class Lire { Non, SiChange, Tic, Toujours };
    // What is left to do once the work under way ends, in rising order: a
    // read does what a tick does, which does what a notice does, which does
    // what the lookup does.
    enum class Suite { Rien, Recherche, SiChange, Tic, Lecture };
    void ajouterSuite(Suite suite);
    // Starts the work: the probe when `sonde`, the read as `lire` says.
    void lancer(bool sonde, Lire lire);
    // The work ended: what it found is told, then what was asked meanwhile
    // starts.
    void terminee();
    void appliquerSonde(const Releve& releve);
    void appliquerLecture(const Lu& lu);
    // Watches the folder of the file (and the file itself, for a player that
    // would rewrite it in place) when the worker saw them; true when a
    // watch began.
    bool surveiller(const QString& natif, bool dossierVu, bool fichierVu);

    QTimer* m_minuterie;
    QTimer* m_attente;
    TacheFond* m_tache;
    std::shared_ptr<Releve> m_releve;
    Suite m_suite = Suite::Rien;
    bool m_sondeASuivre = false;
    // Told apart from the work asked before the last change of path.
    quint64 m_generation = 0;
    QFileSystemWatcher* m_veilleur = nullptr;
    QString m_natif;
    Chemins m_chemins;
    std::optional<Lu> m_dernier;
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
    bool m_sansReponse = false;
};
