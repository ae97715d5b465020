#include "ConnexionFTP.h"
#include "AppelFTP.h"
#include "HoteFTP.h"
#include "PoigneesCurl.h"
#include "AttributsFichier.h"
#include "LignesCRLF.h"
#include "CopieFichier.h"
#include "ErreurReseau.h"
#include "MasqueSecret.h"

#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace {

constexpr qint64 listeMaximum = 64 * 1024 * 1024;

void initialiserCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool contientControle(const QString& texte)
{
    return texte.contains(u'\r') || texte.contains(u'\n') || texte.contains(QChar(u'\0'));
}

// Opens a new file beside `cible`, named after it ("<name>.<letters>"), for
// unbuffered writing (a write that fails says why, errno, at once).
bool ouvrirProvisoire(QFile& fichier, const QString& cible)
{
    for (int essai = 0; essai < 16; ++essai) {
        fichier.setFileName(cible + u'.' + QString::number(QRandomGenerator::global()->generate64() % 2176782336ULL, 36));
        if (fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        // Only a name taken already is worth another try.
        if (!fichier.exists())
            return false;
    }
    return false;
}
}

ConnexionFTP::Delais& ConnexionFTP::delaisParDefaut()
{
    static Delais d;
    return d;
}

void ConnexionFTP::initialiserBibliotheque()
{
    initialiserCurl();
}

ConnexionFTP::ConnexionFTP()
    : m_poignees(std::make_unique<PoigneesCurl>())
{
    initialiserCurl();
}

ConnexionFTP::~ConnexionFTP()
{
    // A call may be running further up the stack (this object was released
    // from a hook): it sees the flag and returns without touching us.
    *m_vivante = false;
    m_poignees->liberer();
    m_motDePasse.fill('\0');
    m_motDePasseTexte.fill(u'\0');
}

void ConnexionFTP::echec(const QString& texte)
{
    // A server may quote what it was sent: the password never goes further.
    m_erreur = MasqueSecret::masquer(texte, m_motDePasseTexte);
}

bool ConnexionFTP::cheminValide(const QString& chemin)
{
    if (contientControle(chemin)) {
        echec(QStringLiteral("Nom refusé : il contient un retour à la ligne ou un caractère nul (« %1 »).")
                  .arg(AppelFTP::visible(chemin)));
        return false;
    }
    return true;
}

QString ConnexionFTP::cheminAbsolu(const QString& chemin) const
{
    if (chemin.startsWith(u'/'))
        return chemin;
    if (chemin.isEmpty())
        return m_courant;
    return m_courant.endsWith(u'/') ? m_courant + chemin : m_courant + u'/' + chemin;
}

QByteArray ConnexionFTP::urlServeur() const
{
    const bool v6 = m_hote.contains(u':');
    return "ftp://" + (v6 ? "[" + m_hote.toLatin1() + "]" : m_hote.toLatin1()) + ':' + QByteArray::number(m_port) + '/';
}

QByteArray ConnexionFTP::url(const QString& cheminAbsolu, bool dossier) const
{
    // "%2F" makes the path absolute, from the server's root.
    const QByteArray u = urlServeur() + "%2F";
    QByteArrayList segments;
    for (const QString& s : cheminAbsolu.mid(1).split(u'/'))
        segments.append(ListeFTP::encoderNom(s, m_utf8).toPercentEncoding());
    QByteArray chemin = segments.join('/');
    if (dossier && !chemin.isEmpty() && !chemin.endsWith('/'))
        chemin += '/';
    return u + chemin;
}

ConnexionFTP::Fin ConnexionFTP::executer(AppelFTP& a)
{
    if (!m_poignees->pretes()) {
        echec(QStringLiteral("La bibliothèque réseau n'a pas pu être préparée."));
        return Fin::Echec;
    }
    m_occupee = true;
    m_annule = false;
    m_derniereAnnulee = false;
    const std::shared_ptr<bool> vivante = m_vivante;
    qint64 faitVu = -1;
    const auto tour = [this, &a, &vivante, &faitVu] {
        if (progression && a.fait != faitVu) {
            faitVu = a.fait;
            const bool continuer = progression(a.fait, a.total);
            if (!*vivante)
                return false;
            // The rename and the clean-up of an upload run to their end:
            // the hook that answered a cancel answers it again here.
            if (!continuer && !m_nettoyage)
                m_annule = true;
        }
        if (pendantAttente)
            pendantAttente();
        return *vivante;
    };
    const PoigneesCurl::Fin fin =
        m_poignees->executer(a, {m_utilisateur, m_motDePasse, delais, passif, ascii},
                            qint64(delais.connexionMs) + delais.silenceMs, [this] { return m_annule; }, tour);
    if (fin == PoigneesCurl::Fin::Detruite)
        return Fin::Detruite;
    m_occupee = false;
    if (m_fermerApres) {
        m_fermerApres = false;
        m_poignees->liberer();
    }

    if (a.annule) {
        m_derniereAnnulee = true;
        echec(QStringLiteral("Opération annulée."));
        return Fin::Echec;
    }
    if (a.delaiDepasse) {
        echec(QStringLiteral("Le serveur %1 ne répond plus (délai dépassé).").arg(m_hote));
        return Fin::Echec;
    }
    if (a.code != CURLE_OK) {
        echec(a.raison(m_hote, m_port, m_utf8));
        return Fin::Echec;
    }
    return Fin::Ok;
}

ConnexionFTP::Fin ConnexionFTP::commandes(const QList<QByteArray>& liste, QList<QByteArray>* reponses)
{
    AppelFTP a;
    a.url = urlServeur(); // no change of folder: every command names its path
    a.sansCorps = true;
    a.commandes = liste;
    const Fin f = executer(a);
    if (f != Fin::Detruite && reponses)
        *reponses = a.reponses;
    return f;
}

bool ConnexionFTP::commencer()
{
    if (m_occupee) {
        m_erreur = QStringLiteral("Une autre opération est en cours sur cette connexion.");
        return false;
    }
    m_erreur.clear();
    if (!m_connectee) {
        m_erreur = QStringLiteral("Pas de connexion au serveur.");
        return false;
    }
    return true;
}

bool ConnexionFTP::connecter(const QString& hote, const QString& utilisateur, const QString& motDePasse)
{
    if (m_occupee) {
        m_erreur = QStringLiteral("Une autre opération est en cours sur cette connexion.");
        return false;
    }
    fermer();
    m_erreur.clear();
    m_motDePasse = Cp1252::encoder(motDePasse);
    m_motDePasseTexte = motDePasse;
    m_utilisateur = Cp1252::encoder(utilisateur);
    // No login: an anonymous connection, as the system's FTP client made one.
    if (utilisateur.isEmpty()) {
        m_utilisateur = QByteArrayLiteral("anonymous");
        if (motDePasse.isEmpty())
            m_motDePasse = QByteArrayLiteral("anonymous@");
    }
    const auto h = HoteFTP::lire(hote);
    if (!h) {
        echec(QStringLiteral("Adresse du serveur incorrecte : « %1 ».").arg(AppelFTP::visible(hote)));
        return false;
    }
    if (contientControle(utilisateur) || contientControle(motDePasse)) {
        echec(QStringLiteral("L'identifiant ou le mot de passe contient un retour à la ligne ou un caractère nul."));
        return false;
    }
    m_hote = h->nom;
    m_port = h->port;
    m_utf8 = false;
    m_mlsd = false;
    m_courant = QStringLiteral("/");
    m_poignees->creer();

    // The login happens here, checked by the server's answer; FEAT tells
    // whether names travel in UTF-8 and whether MLSD lists folders.
    AppelFTP a;
    a.url = urlServeur();
    a.sansCorps = true;
    a.commandes = {QByteArrayLiteral("*FEAT")};
    if (executer(a) != Fin::Ok)
        return false;
    for (const QByteArray& r : std::as_const(a.reponses)) {
        const QByteArray f = r.trimmed().toUpper();
        if (!r.startsWith(' '))
            continue;
        if (f == "UTF8")
            m_utf8 = true;
        else if (f == "MLSD" || f.startsWith("MLST"))
            m_mlsd = true;
    }
    if (!a.cheminEntree.isEmpty() && a.cheminEntree.startsWith('/'))
        m_courant = ListeFTP::decoderNom(a.cheminEntree, m_utf8);
    if (m_utf8 && commandes({QByteArrayLiteral("*OPTS UTF8 ON")}) != Fin::Ok)
        return false;
    m_connectee = true;
    return true;
}

void ConnexionFTP::fermer()
{
    m_connectee = false;
    if (m_occupee) {
        m_annule = true;
        m_fermerApres = true;
        return;
    }
    m_poignees->liberer();
}

bool ConnexionFTP::commande(const QList<QString>& verbes, const QList<QString>& chemins)
{
    if (!commencer())
        return false;
    QList<QByteArray> liste;
    for (qsizetype i = 0; i < verbes.size(); ++i) {
        if (!cheminValide(chemins.at(i)))
            return false;
        liste.append(verbes.at(i).toLatin1() + ' ' + ListeFTP::encoderNom(cheminAbsolu(chemins.at(i)), m_utf8));
    }
    return commandes(liste) == Fin::Ok;
}

QString ConnexionFTP::repertoireCourant()
{
    if (!commencer())
        return QString();
    QList<QByteArray> reponses;
    if (commandes({"CWD " + ListeFTP::encoderNom(m_courant, m_utf8), QByteArrayLiteral("PWD")}, &reponses) != Fin::Ok)
        return QString();
    const auto dossier = AppelFTP::dossierCite(reponses);
    if (!dossier) {
        echec(QStringLiteral("Le serveur n'a pas donné son dossier courant."));
        return QString();
    }
    return ListeFTP::decoderNom(*dossier, m_utf8);
}

bool ConnexionFTP::changerRepertoire(const QString& chemin)
{
    if (!commencer() || !cheminValide(chemin))
        return false;
    const QString absolu = cheminAbsolu(chemin);
    QList<QByteArray> reponses;
    if (commandes({"CWD " + ListeFTP::encoderNom(absolu, m_utf8), QByteArrayLiteral("PWD")}, &reponses) != Fin::Ok)
        return false;
    const auto dossier = AppelFTP::dossierCite(reponses);
    m_courant = dossier && dossier->startsWith('/') ? ListeFTP::decoderNom(*dossier, m_utf8) : absolu;
    return true;
}

bool ConnexionFTP::creerRepertoire(const QString& chemin)
{
    return commande({QStringLiteral("MKD")}, {chemin});
}

bool ConnexionFTP::supprimerRepertoire(const QString& chemin)
{
    return commande({QStringLiteral("RMD")}, {chemin});
}

bool ConnexionFTP::supprimerFichier(const QString& chemin)
{
    return commande({QStringLiteral("DELE")}, {chemin});
}

bool ConnexionFTP::renommer(const QString& ancien, const QString& nouveau)
{
    return commande({QStringLiteral("RNFR"), QStringLiteral("RNTO")}, {ancien, nouveau});
}

bool ConnexionFTP::envoyer(const QString& fichierLocal, const QString& chemin)
{
    if (!commencer() || !cheminValide(chemin))
        return false;
    QFile fichier(fichierLocal);
    if (!fichier.open(QIODevice::ReadOnly)) {
        echec(ErreurReseau::ligne(QStringLiteral("Impossible de lire le fichier local %1.").arg(fichierLocal),
                                  fichier.errorString()));
        return false;
    }
    // In ASCII, libcurl turns each LF into the CR LF of the wire: the local
    // lines, which end in CR LF already, go to it with LF alone.
    QBuffer texte;
    QIODevice* source = &fichier;
    if (ascii) {
        QByteArray octets = fichier.readAll();
        octets.replace("\r\n", "\n");
        texte.setData(octets);
        texte.open(QIODevice::ReadOnly);
        source = &texte;
    }
    AppelFTP a;
    a.url = url(cheminAbsolu(chemin), false);
    a.transfert = true;
    a.source = source;
    a.tailleSource = ascii ? -1 : fichier.size();
    return executer(a) == Fin::Ok;
}

QString ConnexionFTP::nomProvisoire(const QString& cheminAbsolu)
{
    const qsizetype barre = cheminAbsolu.lastIndexOf(u'/');
    return cheminAbsolu.left(barre + 1) + u'.' + cheminAbsolu.mid(barre + 1) + QStringLiteral(".envoi");
}

bool ConnexionFTP::deposer(const QString& fichierLocal, const QString& chemin)
{
    // The file goes up under a name of its own beside its place, then takes
    // the place: a transfer cut short never leaves half a file where the
    // stations would fetch it, nor in place of the good one.
    const QString cible = cheminAbsolu(chemin);
    if (cible.endsWith(u'/'))
        return envoyer(fichierLocal, chemin);
    const QString provisoire = nomProvisoire(cible);
    const auto nettoyer = [this, &provisoire] {
        const QString raison = m_erreur;
        const bool annulee = m_derniereAnnulee;
        m_nettoyage = true;
        if (m_connectee && !m_occupee)
            supprimerFichier(provisoire);
        m_nettoyage = false;
        m_erreur = raison;
        m_derniereAnnulee = annulee;
    };
    // A cancel asked as the last bytes went (the server's answer came in the
    // same turn) is still a cancel: the copy never takes the place. Each call
    // starts uncancelled, so it is looked at between the calls.
    const auto annuleeEntreDeux = [this] {
        if (pendantAttente)
            pendantAttente();
        if (!m_annule)
            return false;
        m_derniereAnnulee = true;
        echec(QStringLiteral("Opération annulée."));
        return true;
    };
    if (!envoyer(fichierLocal, provisoire) || annuleeEntreDeux()) {
        nettoyer();
        return false;
    }
    // The rename, once asked, runs to its end: cut short, it may still be
    // done by the server while this side reports a cancel.
    m_nettoyage = true;
    const bool renomme = renommer(provisoire, cible);
    m_nettoyage = false;
    if (renomme)
        return true;
    if (!m_connectee || annuleeEntreDeux()) {
        nettoyer();
        return false;
    }
    // A server that renames onto no existing file, or lets no file be
    // renamed: the file goes straight to its place, as such servers take it.
    const bool envoye = envoyer(fichierLocal, chemin);
    nettoyer();
    if (envoye)
        m_erreur.clear();
    return envoye;
}

bool ConnexionFTP::recevoir(const QString& chemin, const QString& fichierLocal)
{
    if (!commencer() || !cheminValide(chemin))
        return false;
    // The data goes to a new file beside the target, which takes the
    // target's place by a rename once whole: the target is whole, old or
    // new, whatever becomes of the transfer or the program. As with the
    // curl command line, nothing waits for the disk to write it.
    QFile cible;
    if (QFileInfo(fichierLocal).isDir() || !ouvrirProvisoire(cible, fichierLocal)) {
        echec(ErreurReseau::ligne(QStringLiteral("Impossible d'écrire le fichier local %1.").arg(fichierLocal),
                                  cible.errorString()));
        return false;
    }
    auto nettoyage = qScopeGuard([&cible] {
        cible.close();
        cible.remove();
    });
    AppelFTP a;
    a.url = url(cheminAbsolu(chemin), false);
    a.transfert = true;
    // In ASCII, libcurl hands the lines over with LF alone: the local file
    // gets the system's CR LF back.
    LignesCRLF lignes;
    const bool texte = ascii;
    int codeEcriture = 0;
    const auto ecrire = [&cible, &codeEcriture](const char* octets, qint64 n) {
        if (cible.write(octets, n) == n)
            return true;
        codeEcriture = errno;
        return false;
    };
    a.reception = [&ecrire, &lignes, texte](const char* donnees, size_t n) {
        if (!texte)
            return ecrire(donnees, qint64(n));
        const QByteArray crlf = lignes.convertir(donnees, n);
        return ecrire(crlf.constData(), crlf.size());
    };
    const auto echecLocal = [&] {
        if (CopieFichier::disquePlein(codeEcriture) || cible.error() == QFileDevice::ResourceError)
            echec(QStringLiteral("Disque plein : le fichier local %1 n'a pas pu être écrit en entier.").arg(fichierLocal));
        else
            echec(ErreurReseau::ligne(QStringLiteral("Impossible d'écrire le fichier local %1.").arg(fichierLocal),
                                      cible.errorString()));
    };
    const Fin f = executer(a);
    if (f == Fin::Detruite)
        return false;
    if (f != Fin::Ok) {
        if (codeEcriture != 0 || cible.error() != QFileDevice::NoError)
            echecLocal();
        return false;
    }
    // A cancel asked as the last bytes came is still a cancel: the target
    // stays as it was.
    if (pendantAttente)
        pendantAttente();
    if (m_annule) {
        m_derniereAnnulee = true;
        echec(QStringLiteral("Opération annulée."));
        return false;
    }
    // A file replaced keeps its permissions.
    if (QFileInfo::exists(fichierLocal))
        cible.setPermissions(QFile::permissions(fichierLocal));
    // And its owner and group.
    AttributsFichier::reporter(int(cible.handle()), fichierLocal);
    cible.close();
    if (::rename(QFile::encodeName(cible.fileName()).constData(), QFile::encodeName(fichierLocal).constData()) != 0) {
        codeEcriture = errno;
        echec(ErreurReseau::ligne(QStringLiteral("Impossible d'écrire le fichier local %1.").arg(fichierLocal),
                                  QString::fromLocal8Bit(std::strerror(codeEcriture))));
        return false;
    }
    nettoyage.dismiss();
    return true;
}

std::optional<QList<EntreeFTP>> ConnexionFTP::lister(const QString& dossier)
{
    if (!commencer() || !cheminValide(dossier))
        return std::nullopt;
    QByteArray brut;
    AppelFTP a;
    a.url = url(cheminAbsolu(dossier), true);
    if (m_mlsd)
        a.requete = QByteArrayLiteral("MLSD");
    a.reception = [&brut](const char* donnees, size_t n) {
        if (brut.size() + qint64(n) > listeMaximum)
            return false;
        brut.append(donnees, qsizetype(n));
        return true;
    };
    if (executer(a) != Fin::Ok)
        return std::nullopt;
    return m_mlsd ? ListeFTP::lireMlsd(brut, m_utf8) : ListeFTP::lireList(brut, m_utf8);
}

qint64 ConnexionFTP::taille(const QString& chemin)
{
    if (!commencer() || !cheminValide(chemin))
        return -1;
    AppelFTP a;
    a.url = url(cheminAbsolu(chemin), false);
    a.sansCorps = true;
    if (executer(a) != Fin::Ok)
        return -1;
    return a.tailleAnnoncee;
}
