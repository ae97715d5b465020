/*
 * Runs a program's server commands on one worker thread and reports back as signals on the owner's
 * thread. Each public call builds a Commande, and ajouter numbers it and queues it in the shared
 * Partage under its lock. travailler takes commands in order and publishes start, progress and
 * result events through Partage::publier. publier posts a single livrer call to the owner's
 * thread, and livrer drains the events and emits only for numbers still listed in m_enCours. The
 * object and the worker both hold Partage by shared_ptr, so the destructor returns without
 * waiting. Files the object created are tracked in possedes and removed whenever no receiver will
 * take them.
 */
#include "EchangesServeur.h"
#include "CadenceProgression.h"
#include "EtatFTP.h"
#include "LienProprietaire.h"
#include "TemporairePrive.h"
#include "TravauxOrphelins.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <variant>

namespace {
// How long the clean-up of a cancelled upload may take once the object closes.
constexpr int fermetureMs = 1000;
}

struct EchangesServeur::Commande {
    int numero = 0;
    Genre genre = Genre::Connexion;
    // The meaning of chemin and autre depends on genre: for Reception and Envoi they are the
    // remote path and the local file; for Renommage they are the old and new names; for Web, autre
    // is the address and chemin the local target.
    QString chemin;
    QString autre;
    QString dossier;
    // Chooses ConnexionFTP::envoyer over deposer for an upload.
    bool direct = false;
    Telechargement::Options options;
    // A file this object made and owns until the result hands it over.
    bool fichierPossede = false;
};

// What the window's thread and the worker share, under one lock. The worker
// holds it too, and may outlive the object.
struct EchangesServeur::Partage {
    struct Progression {
        int numero;
        qint64 fait;
        qint64 total;
    };
    struct Debut {
        int numero;
    };
    using Evenement = std::variant<Debut, Progression, Resultat>;

    std::mutex verrou;
    std::condition_variable reveil;
    QList<Commande> file;
    // The number of the command being run, or 0 when none; numbers start at 1, so 0 never matches
    // a real command.
    int courant = 0;
    bool courantPossede = false;
    QString fichierCourant;
    // These flags are atomic because the worker reads them without the lock, from the progress and
    // waiting callbacks.
    std::atomic<bool> annulerCourant{false};
    std::atomic<bool> fermeture{false};
    QList<Evenement> livraisons;
    // Files this object made, until a result hands them over.
    QSet<QString> possedes;
    // True while a livrer call is posted and not yet done, so a burst of events posts a single
    // call.
    bool livraisonDemandee = false;

    // Set before the worker starts, and only read after.
    Compte compte;
    bool ftp = false;
    QString programme;
    // The object, reached only through the link, on its own thread.
    EchangesServeur* proprietaire = nullptr;
    std::shared_ptr<LienProprietaire> lien;
    QThread* fil = nullptr;
    Passage::Appel passage;
    int dernierNumero = 0;

    // Under the lock: queues an event and makes sure the window's thread
    // comes to take it.
    void publier(Evenement e)
    {
        // A progress event replaces a still-queued one for the same command: queuing {3, 100,
        // 1000} and then {3, 200, 1000} leaves one entry, {3, 200, 1000}, so a slow window thread
        // sees only the latest figures.
        if (auto* p = std::get_if<Progression>(&e); p && !livraisons.isEmpty()) {
            if (auto* dernier = std::get_if<Progression>(&livraisons.last()); dernier && dernier->numero == p->numero) {
                *dernier = *p;
                return;
            }
        }
        if (lien->coupe())
            return; // the object is gone: no one takes it
        livraisons.append(std::move(e));
        // livrer clears this flag under the same lock once the queue is empty, so an event
        // published after that posts a fresh call and is never left waiting.
        if (!livraisonDemandee) {
            livraisonDemandee = true;
            lien->poster([moi = proprietaire] { moi->livrer(); });
        }
    }
};

EchangesServeur::EchangesServeur(const Compte& compte, const QString& programme, QObject* parent)
    : EchangesServeur(compte, true, programme, parent)
{
}

EchangesServeur::EchangesServeur(const QString& programme, QObject* parent)
    : EchangesServeur(Compte(), false, programme, parent)
{
}

EchangesServeur::EchangesServeur(const Compte& compte, bool ftp, const QString& programme, QObject* parent)
    : QObject(parent)
    , m_partage(std::make_shared<Partage>())
{
    // Registration lets a Resultat travel through queued signal connections.
    qRegisterMetaType<EchangesServeur::Resultat>();
    ConnexionFTP::initialiserBibliotheque();
    // What the worker reads without the lock is all set before it starts.
    m_partage->compte = compte;
    m_partage->ftp = ftp;
    m_partage->programme = programme;
    m_partage->proprietaire = this;
    m_partage->lien = LienProprietaire::vers(this);
    m_partage->passage = Passage::appel();
    // The thread's callable keeps its own shared_ptr, so the shared state stays alive while the
    // worker runs after the object is gone.
    m_partage->fil = QThread::create([partage = m_partage] { travailler(*partage); });
    m_partage->fil->setObjectName(QStringLiteral("EchangesServeur"));
    m_partage->fil->start();
}

EchangesServeur::~EchangesServeur()
{
    Partage& p = *m_partage;
    QStringList aSupprimer;
    {
        std::lock_guard<std::mutex> l(p.verrou);
        // Both flags are set under the lock: the worker leaves at its next wait, and the running
        // command sees the cancel through its callbacks.
        p.fermeture = true;
        p.annulerCourant = true;
        // Owned files of commands that will never run are collected here and removed only after
        // the lock is released.
        for (const Commande& c : std::as_const(p.file))
            if (c.fichierPossede)
                aSupprimer << c.chemin;
        p.file.clear();
        // Results that no one will take: their files go.
        for (const Partage::Evenement& e : std::as_const(p.livraisons))
            if (const auto* r = std::get_if<Resultat>(&e); r && p.possedes.contains(r->fichier))
                aSupprimer << r->fichier;
        p.livraisons.clear();
        // Once the link is cut, publier drops every later event, so the worker's last events reach
        // no one.
        p.lien->couper();
    }
    p.reveil.notify_all();
    // The command under way ends on its own, cancelled (its files removed
    // by the worker); the thread is not waited for.
    TravauxOrphelins::adopter(std::exchange(p.fil, nullptr));
    // Only waiting commands and undelivered results are removed here; the worker removes the
    // running command's owned file itself when it ends.
    for (const QString& f : std::as_const(aSupprimer))
        QFile::remove(f);
}

int EchangesServeur::ajouter(Commande commande)
{
    Partage& p = *m_partage;
    {
        std::lock_guard<std::mutex> l(p.verrou);
        // The increment happens under the lock, so the first command gets 1 and each number is
        // unique within the object.
        commande.numero = ++p.dernierNumero;
        p.file.append(commande);
    }
    // m_enCours is touched only on the object's thread, so it needs no lock; it is what livrer
    // checks before emitting.
    m_enCours.append(commande.numero);
    p.reveil.notify_all();
    return commande.numero;
}

int EchangesServeur::simple(Genre genre, const QString& chemin, const QString& autre)
{
    Commande c;
    c.genre = genre;
    c.chemin = chemin;
    c.autre = autre;
    return ajouter(c);
}

int EchangesServeur::connecter()
{
    return simple(Genre::Connexion);
}

int EchangesServeur::lister(const QString& dossier)
{
    return simple(Genre::Liste, dossier);
}

int EchangesServeur::recevoir(const QString& chemin, const QString& fichierLocal)
{
    return simple(Genre::Reception, chemin, fichierLocal);
}

int EchangesServeur::envoyer(const QString& fichierLocal, const QString& chemin, const QString& dossier, bool direct)
{
    Commande c;
    c.genre = Genre::Envoi;
    c.chemin = chemin;
    c.autre = fichierLocal;
    c.dossier = dossier;
    c.direct = direct;
    return ajouter(c);
}

int EchangesServeur::renommer(const QString& ancien, const QString& nouveau)
{
    return simple(Genre::Renommage, ancien, nouveau);
}

int EchangesServeur::supprimerFichier(const QString& chemin)
{
    return simple(Genre::SuppressionFichier, chemin);
}

int EchangesServeur::supprimerDossier(const QString& chemin)
{
    return simple(Genre::SuppressionDossier, chemin);
}

int EchangesServeur::creerDossier(const QString& chemin)
{
    return simple(Genre::CreationDossier, chemin);
}

int EchangesServeur::taille(const QString& chemin)
{
    return simple(Genre::Taille, chemin);
}

int EchangesServeur::telecharger(const QString& adresse, const Telechargement::Options& options,
                                 const QString& fichierLocal)
{
    Commande c;
    c.genre = Genre::Web;
    c.autre = adresse;
    c.options = options;
    // The caller's abort flag is dropped; the worker points it at the shared cancel flag, so only
    // annuler stops a fetch.
    c.options.abandon = nullptr;
    c.chemin = fichierLocal;
    // With no target, a private temporary file is created here. It is marked owned only if
    // creation gave a path, and it is registered in possedes before queuing so that the destructor
    // and livrer know it. An empty path makes the worker fail with its own message.
    if (c.chemin.isEmpty()) {
        // Made here: the worker reads no setting.
        c.chemin = TemporairePrive::nouveauFichier(
            m_partage->programme.isEmpty() ? QStringLiteral("Tavelinx") : m_partage->programme,
            QStringLiteral("telechargement-"));
        c.fichierPossede = !c.chemin.isEmpty();
        if (c.fichierPossede) {
            std::lock_guard<std::mutex> l(m_partage->verrou);
            m_partage->possedes.insert(c.chemin);
        }
    }
    return ajouter(c);
}

void EchangesServeur::annuler(int numero)
{
    Partage& p = *m_partage;
    QString aSupprimer;
    {
        std::lock_guard<std::mutex> l(p.verrou);
        // A waiting command is simply taken out of the queue, and its owned file is removed after
        // the lock is released.
        for (qsizetype i = 0; i < p.file.size(); ++i) {
            if (p.file.at(i).numero == numero) {
                if (p.file.at(i).fichierPossede) {
                    aSupprimer = p.file.at(i).chemin;
                    p.possedes.remove(aSupprimer);
                }
                p.file.removeAt(i);
                break;
            }
        }
        // A running command is only flagged. A command that has already ended but whose result has
        // not been delivered is left alone: dropping it from m_enCours makes livrer discard its
        // result and remove its owned file.
        if (p.courant == numero)
            p.annulerCourant = true;
    }
    m_enCours.removeAll(numero);
    if (!aSupprimer.isEmpty())
        QFile::remove(aSupprimer);
}

void EchangesServeur::annulerTout()
{
    // The list is copied because each annuler call removes from m_enCours during the loop.
    const QList<int> tous = m_enCours;
    for (int n : tous)
        annuler(n);
}

bool EchangesServeur::occupe() const
{
    return !m_enCours.isEmpty();
}

QList<int> EchangesServeur::enCours() const
{
    return m_enCours;
}

void EchangesServeur::livrer()
{
    // A slot connected to termine may delete the object; the QPointer stops the loop before the
    // freed state is touched.
    const QPointer<EchangesServeur> vivant(this);
    Partage& p = *m_partage;
    while (vivant) {
        Partage::Evenement e;
        {
            std::lock_guard<std::mutex> l(p.verrou);
            if (p.livraisons.isEmpty()) {
                p.livraisonDemandee = false;
                return;
            }
            // Events are taken one at a time and emitted without holding the lock, so slots may
            // call ajouter or annuler, which take it.
            e = p.livraisons.takeFirst();
        }
        if (const auto* d = std::get_if<Partage::Debut>(&e)) {
            if (m_enCours.contains(d->numero))
                Q_EMIT commence(d->numero);
        } else if (const auto* g = std::get_if<Partage::Progression>(&e)) {
            if (m_enCours.contains(g->numero))
                Q_EMIT progression(g->numero, g->fait, g->total);
        } else if (const auto* r = std::get_if<Resultat>(&e)) {
            bool possede = false;
            {
                std::lock_guard<std::mutex> l(p.verrou);
                // Leaving possedes hands the file over: to the receiver of termine, or to the
                // removal just below when the command was cancelled.
                possede = p.possedes.remove(r->fichier);
            }
            // A result for a number no longer listed was cancelled after it ended, so nothing is
            // emitted for it.
            if (m_enCours.removeAll(r->numero) > 0)
                Q_EMIT termine(*r);
            else if (possede)
                QFile::remove(r->fichier); // cancelled once ended: no one takes it
        }
    }
}

// Runs on the worker thread until fermeture is set; p stays valid because the thread's callable
// holds the shared_ptr.
void EchangesServeur::travailler(Partage& p)
{
    std::unique_ptr<ConnexionFTP> connexion;
    // Only an FTP queue has a connection; a web-only queue answers any FTP command with an error.
    if (p.ftp) {
        connexion = std::make_unique<ConnexionFTP>();
        ConnexionFTP& c = *connexion;
        c.passif = p.compte.passif;
        c.ascii = p.compte.ascii;
        c.delais = p.compte.delais;
        // This callback checks the flags while the connection waits. On close it cuts both delays
        // to fermetureMs. On cancel it aborts, except during clean-up, so that the partial copy of
        // an upload can still be removed.
        c.pendantAttente = [&p, &c] {
            // Closing: the partial copy of an upload may still go, if the
            // server answers at once.
            if (p.fermeture)
                c.delais = {fermetureMs, fermetureMs};
            if (p.annulerCourant && !c.enNettoyage())
                c.annuler();
        };
    }
    while (true) {
        Commande cmd;
        {
            std::unique_lock<std::mutex> l(p.verrou);
            p.reveil.wait(l, [&p] { return p.fermeture || !p.file.isEmpty(); });
            // Closing wins over queued work; the destructor has already emptied the queue.
            if (p.fermeture)
                break;
            cmd = p.file.takeFirst();
            p.courant = cmd.numero;
            // The flag is reset for each new command, so a cancel aimed at the previous command
            // does not stop this one.
            p.annulerCourant = false;
            p.publier(Partage::Debut{cmd.numero});
        }
        // The test hook runs outside the lock, so a test holding a command here does not block the
        // owner's thread.
        if (p.passage)
            p.passage(cmd.numero);
        Resultat r;
        r.numero = cmd.numero;
        r.genre = cmd.genre;

        QElapsedTimer depuis;
        depuis.start();
        CadenceProgression cadence;
        qint64 vuFait = 0;
        qint64 vuTotal = 0;
        qint64 publie = 0;
        // publie records the figure last sent, so the end of the command can tell whether the
        // pacing held back the final value.
        const auto publier = [&p, &publie, &vuFait, &vuTotal, numero = cmd.numero] {
            publie = vuFait;
            std::lock_guard<std::mutex> l(p.verrou);
            p.publier(Partage::Progression{numero, vuFait, vuTotal});
        };
        // The return value tells the transfer whether to go on; false means the command was
        // cancelled.
        const auto suivre = [&](qint64 fait, qint64 total) {
            // The calls after a transfer (the rename or the clean-up of an
            // upload) start again from 0: the figures never go back.
            vuFait = std::max(vuFait, fait);
            vuTotal = std::max(vuTotal, total);
            if (cadence.aDire(depuis.elapsed(), fait, total))
                publier();
            return !p.annulerCourant.load();
        };

        if (cmd.genre == Genre::Web) {
            Telechargement::Options o = cmd.options;
            o.abandon = &p.annulerCourant;
            Telechargement::Echec echec = Telechargement::Echec::Autre;
            o.echec = &echec;
            // With no local path, the fetch is not attempted at all.
            r.reussi = !cmd.chemin.isEmpty() && RemplacerParTelechargement(cmd.autre, cmd.chemin, o);
            r.absent = !r.reussi && echec == Telechargement::Echec::Absent;
            const QUrl url(cmd.autre);
            // port() is -1 when the address names no port, so only the host is shown; a port of
            // 8080 shows as host:8080.
            const QString site = url.port() > 0 ? url.host() + u':' + QString::number(url.port()) : url.host();
            if (r.reussi)
                r.fichier = cmd.chemin;
            else if (cmd.chemin.isEmpty())
                r.erreur = QStringLiteral("Pas de fichier temporaire pour le téléchargement.");
            else if (echec == Telechargement::Echec::Absent)
                r.erreur = QStringLiteral("Le fichier %1 n'existe pas sur le site.").arg(cmd.autre);
            else if (echec == Telechargement::Echec::Injoignable)
                r.erreur = QStringLiteral("Impossible de joindre le site %1.").arg(site);
            else if (echec == Telechargement::Echec::Delai)
                r.erreur = QStringLiteral("Le site %1 ne répond pas (délai dépassé).").arg(site);
            else
                r.erreur = QStringLiteral("Le téléchargement de %1 a échoué.").arg(cmd.autre);
        } else if (!connexion) {
            r.erreur = QStringLiteral("Pas de serveur FTP pour cette file.");
        } else {
            ConnexionFTP& c = *connexion;
            c.progression = suivre;
            // A Connexion command always logs in again so that the login is checked; any other
            // command reuses a live connection and reconnects otherwise.
            const auto assurer = [&]() {
                return (c.connectee() && cmd.genre != Genre::Connexion)
                       || c.connecter(p.compte.hote, p.compte.utilisateur, p.compte.motDePasse);
            };
            if (assurer()) {
                switch (cmd.genre) {
                case Genre::Connexion:
                    r.dossier = c.repertoireCourant();
                    r.reussi = !r.dossier.isEmpty();
                    break;
                case Genre::Liste:
                    // The command first enters the folder and then lists the current one, so
                    // dossier is the server's absolute name for where it landed.
                    if (c.changerRepertoire(cmd.chemin)) {
                        r.dossier = c.cheminAbsolu(QString());
                        if (auto entrees = c.lister(QString())) {
                            r.entrees = *entrees;
                            r.reussi = true;
                        }
                    }
                    break;
                case Genre::Reception:
                    r.reussi = c.recevoir(cmd.chemin, cmd.autre);
                    if (r.reussi)
                        r.fichier = cmd.autre;
                    break;
                case Genre::Envoi:
                    r.reussi = (cmd.dossier.isEmpty() || c.changerRepertoire(cmd.dossier))
                               && (cmd.direct ? c.envoyer(cmd.autre, cmd.chemin) : c.deposer(cmd.autre, cmd.chemin));
                    break;
                case Genre::Renommage:
                    r.reussi = c.renommer(cmd.chemin, cmd.autre);
                    break;
                case Genre::SuppressionFichier:
                    r.reussi = c.supprimerFichier(cmd.chemin);
                    break;
                case Genre::SuppressionDossier:
                    r.reussi = c.supprimerRepertoire(cmd.chemin);
                    break;
                case Genre::CreationDossier:
                    r.reussi = c.creerRepertoire(cmd.chemin);
                    break;
                case Genre::Taille:
                    // A negative size stands for failure.
                    r.taille = c.taille(cmd.chemin);
                    r.reussi = r.taille >= 0;
                    break;
                // Web commands are handled above; this case never runs.
                case Genre::Web:
                    break;
                }
            }
            // The connection's error covers both a failed login and a failed command.
            if (!r.reussi)
                r.erreur = c.erreur();
            // The callback refers to this iteration's local variables, so it must not outlive the
            // iteration.
            c.progression = nullptr;
            // The last figures: what the pace of the messages held back, and
            // the end of a transfer that came with its last bytes.
            if (r.reussi && (cmd.genre == Genre::Reception || cmd.genre == Genre::Envoi)) {
                // After a successful transfer, the local file's size gives the true final count,
                // for a download and for an upload alike.
                vuFait = QFileInfo(cmd.autre).size();
                vuTotal = std::max(vuTotal, vuFait);
            }
            if (vuFait != publie)
                publier();
            if (p.compte.connexionParCommande)
                c.fermer();
        }

        // The lock is held until the end of the iteration, so reading the cancel flag, clearing
        // courant and publishing happen together with respect to annuler. A cancel that arrives
        // after this point finds courant at 0 and is handled by livrer.
        std::lock_guard<std::mutex> l(p.verrou);
        const bool annule = p.annulerCourant.load();
        p.courant = 0;
        // On success, the owned file stays in possedes until livrer hands it over.
        if (cmd.fichierPossede && (annule || !r.reussi)) {
            // No one takes it: the file this object made goes.
            QFile::remove(cmd.chemin);
            p.possedes.remove(cmd.chemin);
        }
        // A cancelled command publishes no result, so it sends no more signals.
        if (!annule)
            p.publier(std::move(r));
    }
    // Closes the connection here, on the thread that used it.
    connexion.reset();
}

EchangesServeur::Compte EchangesServeur::Compte::programme()
{
    const EtatFTP& etat = EtatFTP::programme();
    Compte compte;
    // Only these three fields come from the settings; passive mode, transfer mode, delays and
    // per-command connection keep their defaults.
    compte.hote = etat.sServeur;
    compte.utilisateur = etat.sUtilisateur;
    compte.motDePasse = etat.sMotDePasse;
    return compte;
}
