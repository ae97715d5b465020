/*
 * Runs the actions on a code's notes file on the server. Sending appends a record to the fetched
 * file and uploads it back. Erasing uploads a file that holds only the given text. Viewing and
 * reading download the file over the web and decode it line by line. Each action sets m_action,
 * and each request to an EchangesServeur records in m_etape and m_attendu the step and request
 * number it waits for; resultat ignores any other answer and moves the action on by one step.
 * terminer ends every action, removing the copy where needed and calling the stored end callback
 * once.
 */
#include "NotesServeur.h"
#include "ErreurReseau.h"
#include "CarteLecteurs.h"
#include <QWidget>
#include "Cp1252.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "FichierOrdinaire.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"
#include "RaisonFichier.h"
#include "ServeurVuzaz.h"
#include "TemporairePrive.h"

#include <QFile>
#include <algorithm>
#include <QStringDecoder>

namespace {
const QString crlf = QStringLiteral("\r\n");

// The server folder that holds code's notes file.
QString dossierNotes(const QString& code)
{
    const QString chemin = ServeurVuzaz::cheminNotes(code);
    const qsizetype barre = chemin.lastIndexOf(u'/');
    // For "/notes/x.txt" this gives "/notes"; a path with no slash, or only a leading one, gives
    // "/".
    return barre <= 0 ? QStringLiteral("/") : chemin.left(barre);
}
}

NotesServeur::NotesServeur(std::function<EchangesServeur::Compte()> compte, QWidget* fenetre, const QString& programme,
                           bool copiesPrivees)
    : QObject(nullptr)
    , m_compte(std::move(compte))
    , m_fenetre(fenetre)
    , m_programme(programme)
    , m_copiesPrivees(copiesPrivees)
{
}

NotesServeur::~NotesServeur() = default;

QString NotesServeur::enregistrement(const QDateTime& moment, const QString& ata, const QString& page,
                                     const QString& note)
{
    const QString date = LocaleSysteme::dateCourte(moment.date());
    const QString heure = LocaleSysteme::heure(moment.time());
    // Without a page the header is "date heure"; with one it reads "date à heure... Ata 21 Page
    // 3".
    const QString entete = page.isEmpty()
                               ? date + u' ' + heure
                               : date + QStringLiteral(" à ") + heure + QStringLiteral("... Ata ") + ata
                                     + QStringLiteral(" Page ") + page;
    // The note keeps its line breaks, each written CR LF whatever the box
    // gave (LF, CR or both).
    QStringList lignes{entete};
    lignes += FichierTexte::decouperLignes(note);
    // The two empty strings make the record end with two empty lines: joined with CR LF and closed
    // by one more CR LF, every line ends in CR LF.
    lignes << QString() << QString();
    return lignes.join(crlf) + crlf;
}

QString NotesServeur::ligneEffacement(const QDate& jour)
{
    return QStringLiteral("Fichier effacé le ") + LocaleSysteme::dateMotif(jour, QStringLiteral("dd/mm/yy"));
}

QString NotesServeur::texteAffiche(const QStringList& lignes)
{
    // A file whose first line is empty shows nothing, whatever lines follow; so does a file with
    // no lines.
    if (lignes.isEmpty() || lignes.front().isEmpty())
        return QString();
    return lignes.join(crlf);
}

QString NotesServeur::copieDeTravail(const QString& code)
{
    return versNatif(DossierProgramme::fichier(QStringLiteral("notes") + code + QStringLiteral(".txt")));
}

std::optional<QStringList> NotesServeur::lireFichier(const QString& natif)
{
    const std::optional<QByteArray> octets = FichierOrdinaire::lire(natif, FichierTexte::octetsMax);
    if (!octets)
        return std::nullopt;
    return decoder(*octets);
}

namespace {
const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool ascii(QByteArrayView octets)
{
    return std::all_of(octets.begin(), octets.end(), [](char c) { return uchar(c) < 0x80; });
}

// Windows-1252 text with accents is almost never valid UTF-8.
bool utf8Valide(QByteArrayView octets)
{
    QStringDecoder essai(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texte = essai(octets);
    // A decode that reports an error, or that yields a replacement character (even one that the
    // bytes themselves encode), counts as not UTF-8.
    return !essai.hasError() && !texte.contains(QChar::ReplacementCharacter);
}

QString decoderLigne(QByteArrayView ligne)
{
    // Each line picks its own encoding: pure ASCII, and bytes that are not valid UTF-8, go through
    // Cp1252, so a file that mixes lines written both ways still decodes.
    if (!ascii(ligne) && utf8Valide(ligne))
        return QString::fromUtf8(ligne);
    return Cp1252::decoder(ligne.toByteArray());
}
}

QStringList NotesServeur::decoder(const QByteArray& octets)
{
    QByteArrayView reste(octets);
    // A leading UTF-8 byte order mark is dropped rather than decoded into the first line.
    if (reste.startsWith(bom))
        reste = reste.sliced(bom.size());
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = reste.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = reste[i];
        if (c != '\r' && c != '\n')
            continue;
        lignes.append(decoderLigne(reste.sliced(debut, i - debut)));
        // CR LF, a lone CR and a lone LF each end one line: "a\r\n\nb" gives "a", "" and "b".
        if (c == '\r' && i + 1 < n && reste[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    // A last line without an end is kept; a file that ends in a line break gets no empty line
    // after it.
    if (debut < n)
        lignes.append(decoderLigne(reste.sliced(debut)));
    return lignes;
}

QByteArray NotesServeur::encoderComme(const QByteArray& fichier, const QString& texte)
{
    // The record goes in UTF-8 when the file starts with a byte order mark, holds valid non-ASCII
    // UTF-8, or the text has a character that Windows-1252 lacks; otherwise it goes in
    // Windows-1252.
    const bool utf8 = fichier.startsWith(bom) || (!ascii(fichier) && utf8Valide(fichier))
                      || !std::all_of(texte.cbegin(), texte.cend(), [](QChar c) { return Cp1252::representable(c); });
    return utf8 ? texte.toUtf8() : Cp1252::encoder(texte);
}

QString NotesServeur::messageTropLong()
{
    return QStringLiteral("Le fichier des notes dépasse 1 Mo : seul son début est affiché.");
}

QStringList NotesServeur::lignesDuTexte(const QString& texte)
{
    QStringList lignes = FichierTexte::decouperLignes(texte);
    if (texte.isEmpty() || texte.endsWith(u'\n') || texte.endsWith(u'\r'))
        lignes << QString();
    return lignes;
}

Telechargement::Options& NotesServeur::optionsWeb()
{
    // One set of web download options is shared by every NotesServeur; lireWeb copies it before
    // adding its size limit, so the limit never stays in the shared set.
    static Telechargement::Options options;
    return options;
}

QString NotesServeur::nouvelleCopie(const QString& code)
{
    // A private copy left from an earlier action is removed before a new one is named; the shared
    // working copy keeps one fixed name per code.
    if (m_copiesPrivees && !m_copie.isEmpty())
        QFile::remove(m_copie);
    m_copie = m_copiesPrivees ? TemporairePrive::nouveauFichier(m_programme, QStringLiteral("notes") + code)
                              : copieDeTravail(code);
    return m_copie;
}

QString NotesServeur::nomCopie() const
{
    // A private copy is named by its native path, the working copy by its Windows form.
    return m_copiesPrivees ? m_copie : versWindows(m_copie);
}

QString NotesServeur::avecRaison(const QString& erreur)
{
    return erreur.isEmpty() ? QString() : QStringLiteral(" : ") + erreur;
}

QByteArray NotesServeur::separation(const QByteArray& fichier)
{
    // Existing bytes "a\r\nb" get "\r\n" before the record, while empty bytes, or bytes that end
    // in a break, get nothing.
    return fichier.isEmpty() || fichier.endsWith('\n') || fichier.endsWith('\r') ? QByteArray()
                                                                                 : QByteArrayLiteral("\r\n");
}

void NotesServeur::message(const QString& texte, const QString& titre, int icone)
{
    Dialogues::courant().message(m_fenetre, texte, titre, Dialogues::Icone(icone));
}

void NotesServeur::lacherConnexion()
{
    // This runs inside resultat, which is called from the connection's own termine signal;
    // deleteLater lets that emission finish before the object goes.
    if (m_ftp)
        m_ftp.release()->deleteLater();
    m_connecte = false;
}

void NotesServeur::commande(Etape etape, int numero)
{
    // Every request passes through here with the number its call returned, and resultat only takes
    // the answer that carries that number.
    m_etape = etape;
    m_attendu = numero;
}

void NotesServeur::connecterPuis(const std::function<void()>& suite)
{
    m_suite = suite;
    // With a live connection the next step runs at once. Otherwise a new EchangesServeur is made
    // from the account as it is now, and resultat runs m_suite once the Connexion step succeeds.
    if (m_ftp && m_connecte) {
        m_suite();
        return;
    }
    const EchangesServeur::Compte compte = m_compte();
    m_serveur = compte.hote;
    m_ftp = std::make_unique<EchangesServeur>(compte, m_programme);
    connect(m_ftp.get(), &EchangesServeur::termine, this, &NotesServeur::resultat);
    commande(Etape::Connexion, m_ftp->connecter());
}

bool NotesServeur::envoyer(const QString& code, const QString& enregistrement,
                           std::function<void(const QString&)> etape, std::function<void(bool)> fin)
{
    if (occupe())
        return false;
    m_action = Action::Envoi;
    m_code = code;
    m_contenu = enregistrement;
    m_etapeTexte = std::move(etape);
    m_finEnvoi = std::move(fin);
    nouvelleCopie(code);
    connecterPuis([this] {
        m_etapeTexte(QStringLiteral("Récupération sur serveur"));
        // The fetched file lands in the copy just named, and its answer comes back as the
        // Reception step.
        commande(Etape::Reception, m_ftp->recevoir(ServeurVuzaz::cheminNotes(m_code), m_copie));
    });
    return true;
}

bool NotesServeur::effacer(const QString& code, const QDate& jour, std::function<void(const QString&)> montrer,
                           std::function<void()> fin)
{
    return remplacer(code, ligneEffacement(jour), std::move(montrer), std::move(fin));
}

bool NotesServeur::remplacer(const QString& code, const QString& texte, std::function<void(const QString&)> montrer,
                             std::function<void()> fin)
{
    if (occupe())
        return false;
    m_action = Action::Effacement;
    m_code = code;
    m_contenu = texte;
    m_montrer = std::move(montrer);
    m_fin = std::move(fin);
    nouvelleCopie(code);
    connecterPuis([this] {
        QString erreur;
        if (m_copie.isEmpty() || !FichierTexte::ecrireLignes(m_copie, lignesDuTexte(m_contenu), &erreur)) {
            // Nothing sent: an empty or partial copy would replace the notes.
            message(QStringLiteral("Echec a l'écriture des notes dans ") + nomCopie()
                        + avecRaison(RaisonFichier::enFrancais(erreur)),
                    m_programme, int(Dialogues::Icone::Critique));
            terminer(false);
            return;
        }
        expedier();
    });
    return true;
}

bool NotesServeur::voir(const QString& site, const QString& code, std::function<void(const QString&)> montrer,
                        std::function<void(bool)> fin)
{
    // joint starts true and turns false only when no lines came back and m_echecWeb holds a
    // network error; a missing file, or one that could not be read, shows "Pas de notes prises"
    // and keeps it true.
    auto joint = std::make_shared<bool>(true);
    return lireWeb(
        site, code,
        [this, joint, montrer = std::move(montrer)](const std::optional<QStringList>& lignes) {
            if (!lignes) {
                *joint = m_echecWeb.isEmpty();
                if (*joint)
                    message(QStringLiteral("Pas de notes prises"), m_programme, int(Dialogues::Icone::Information));
                else
                    message(QStringLiteral("Les notes n'ont pas pu être lues : ") + ErreurReseau::phraseDe(m_echecWeb), m_programme,
                            int(Dialogues::Icone::Critique));
                return;
            }
            montrer(texteAffiche(*lignes));
            if (m_tronque)
                message(messageTropLong(), m_programme, int(Dialogues::Icone::Information));
        },
        [joint, fin = std::move(fin)] {
            if (fin)
                fin(*joint);
        },
        tailleMaxVoir);
}

bool NotesServeur::lire(const QString& site, const QString& code,
                        std::function<void(const std::optional<QStringList>&)> lu, std::function<void()> fin)
{
    // A limit of 0 reads the whole file, with no truncation.
    return lireWeb(site, code, std::move(lu), std::move(fin), 0);
}

bool NotesServeur::lireWeb(const QString& site, const QString& code,
                           std::function<void(const std::optional<QStringList>&)> lu, std::function<void()> fin,
                           qint64 limite)
{
    if (occupe())
        return false;
    m_action = Action::Lecture;
    m_code = code;
    m_lu = std::move(lu);
    m_fin = std::move(fin);
    m_limite = limite;
    m_tronque = false;
    m_echecWeb.clear();
    nouvelleCopie(code);
    QFile::remove(m_copie);
    // The web connection is made once and kept across reads, while the FTP one is dropped after
    // each failure.
    if (!m_web) {
        m_web = std::make_unique<EchangesServeur>(m_programme);
        connect(m_web.get(), &EchangesServeur::termine, this, &NotesServeur::resultat);
    }
    Telechargement::Options options = optionsWeb();
    if (limite > 0) {
        // One byte past the limit tells a longer file.
        options.tailleMax = limite + 1;
        options.garderDebut = true;
    }
    commande(Etape::Web, m_web->telecharger(ServeurVuzaz::adresseNotes(site, code), options, m_copie));
    return true;
}

void NotesServeur::ajouterEnregistrement()
{
    m_etapeTexte(QStringLiteral("Notes récupérées sur serveur"));
    // The record goes at the end of the working copy, which takes its new
    // content whole or not at all; nothing goes up unless it is whole.
    const QString chemin = m_copie;
    QByteArray contenu;
    bool lu = true;
    QString erreur;
    // An absent copy starts the record from no content, as when the server had no file and the
    // user chose to make one.
    if (QFile::exists(chemin)) {
        FichierOrdinaire::Refus refus = FichierOrdinaire::Refus::Aucun;
        const std::optional<QByteArray> ancien = FichierOrdinaire::lire(chemin, FichierTexte::octetsMax, &refus);
        lu = ancien.has_value();
        if (lu)
            contenu = *ancien;
        // The reason alone: the message names the working copy itself.
        else if (refus == FichierOrdinaire::Refus::PasUnFichier)
            erreur = QStringLiteral("ce n'est pas un fichier ordinaire");
        else if (refus == FichierOrdinaire::Refus::TropGrand)
            erreur = QStringLiteral("fichier trop grand");
        else
            erreur = QStringLiteral("lecture impossible");
    }
    // A copy that cannot be read ends the action before anything is written, so a record is never
    // uploaded without the notes that came before it.
    if (!lu
        || !FichierTexte::remplacerOctets(chemin, contenu + separation(contenu) + encoderComme(contenu, m_contenu),
                                          &erreur)) {
        message(QStringLiteral("Echec a l'écriture des notes dans ") + nomCopie()
                    + avecRaison(RaisonFichier::enFrancais(erreur))
                    + QStringLiteral("\nLa note n'a pas été envoyée, les notes du serveur restent telles quelles."),
                m_programme, int(Dialogues::Icone::Critique));
        terminer(false);
        return;
    }
    expedier();
}

void NotesServeur::expedier()
{
    // The copy is uploaded to the code's notes path, and its answer comes back as the Expedition
    // step.
    commande(Etape::Expedition, m_ftp->envoyer(m_copie, ServeurVuzaz::cheminNotes(m_code)));
}

void NotesServeur::resultat(const EchangesServeur::Resultat& r)
{
    // Any answer with another request number, or one that comes after the action has ended, is
    // ignored; resetting m_attendu makes a repeated answer ignored too.
    if (r.numero != m_attendu || !occupe())
        return;
    m_attendu = 0;
    switch (m_etape) {
    case Etape::Connexion:
        if (!r.reussi) {
            lacherConnexion();
            if (m_action == Action::Envoi) {
                message(QStringLiteral("Echec a la connexion") + avecRaison(ErreurReseau::phraseDe(r.erreur)), m_programme,
                        int(Dialogues::Icone::Critique));
                terminer(false);
            } else {
                // Erasing, the only other action that connects by FTP, reports a failed connection
                // more plainly, without the reason.
                message(QStringLiteral("Echec a la connexion"), QString(), int(Dialogues::Icone::Aucune));
                terminer(false);
            }
            return;
        }
        m_connecte = true;
        m_suite();
        return;
    case Etape::Reception:
        if (r.reussi) {
            ajouterEnregistrement();
            return;
        }
        // Only a server that has no such file is offered to make one: a
        // fetch that failed here (a full disk) must not replace its notes.
        m_raison = r.erreur;
        // m_raison keeps the fetch error, so the message can still give it if the listing shows
        // the file is there.
        commande(Etape::Presence, m_ftp->lister(dossierNotes(m_code)));
        return;
    case Etape::Presence: {
        const QString nom = ServeurVuzaz::cheminNotes(m_code).section(u'/', -1);
        // A failed listing counts as the file being present, so only a listing that succeeds
        // without the name leads to the offer to make a file; names are compared without regard to
        // case, and folders never match.
        const bool present = !r.reussi || std::any_of(r.entrees.cbegin(), r.entrees.cend(), [&nom](const EntreeFTP& e) {
            return !e.dossier && e.nom.compare(nom, Qt::CaseInsensitive) == 0;
        });
        if (present) {
            // The next action connects afresh, with the settings as they are then.
            lacherConnexion();
            message(QStringLiteral("Echec a la récupération du fichier sur ") + m_serveur + QStringLiteral(" : ")
                        + ErreurReseau::phraseDe(m_raison.isEmpty() ? r.erreur : m_raison)
                        + QStringLiteral("\nLa note n'a pas été envoyée, les notes du serveur restent telles quelles."),
                    m_programme, int(Dialogues::Icone::Critique));
            terminer(false);
            return;
        }
        // Any answer but Oui drops the connection and ends the action, with nothing written or
        // sent.
        if (Dialogues::courant().message(m_fenetre,
                                         QStringLiteral("Echec a la récupération du fichier sur ") + m_serveur
                                             + QStringLiteral(", voulez vous en créer un ?"),
                                         m_programme, Dialogues::Icone::Information, Dialogues::Boutons::OuiNon)
            != Dialogues::Reponse::Oui) {
            lacherConnexion();
            terminer(false);
            return;
        }
        ajouterEnregistrement();
        return;
    }
    case Etape::Expedition:
        if (m_action == Action::Envoi) {
            // A note that did not go up stays in its box, to be sent again,
            // on a new connection.
            if (!r.reussi) {
                lacherConnexion();
                message(QStringLiteral("Echec a l'expédition sur ") + m_serveur + QStringLiteral(" : ") + ErreurReseau::phraseDe(r.erreur)
                            + QStringLiteral("\nLa note n'a pas été envoyée, elle reste dans sa boîte."),
                        m_programme, int(Dialogues::Icone::Critique));
            }
            terminer(r.reussi);
        } else {
            // Erasing ends with terminer(true) even when the upload fails; the new content is
            // shown only when it went up.
            if (r.reussi) {
                m_montrer(m_contenu);
            } else {
                lacherConnexion();
                message(QStringLiteral("Echec a l'expédition"), QString(), int(Dialogues::Icone::Aucune));
            }
            terminer(true);
        }
        return;
    case Etape::Web: {
        // Without a working copy, the worker's own private file holds it.
        const QString recu = m_copie.isEmpty() ? r.fichier : m_copie;
        std::optional<QStringList> lignes;
        if (r.reussi) {
            QFile f(recu);
            if (f.open(QIODevice::ReadOnly)) {
                QByteArray octets = f.readAll();
                if (f.error() == QFileDevice::NoError) {
                    if (m_limite > 0 && octets.size() > m_limite) {
                        // Whole lines within the limit, nothing beyond it.
                        octets.truncate(m_limite);
                        // The cut falls after the last CR or LF within the limit. With a limit of
                        // 10 and "abcd\r\nefghijk", the first ten bytes "abcd\r\nefgh" are cut
                        // back to "abcd\r\n"; with no break, nothing is kept.
                        const qsizetype fin = std::max(octets.lastIndexOf('\n'), octets.lastIndexOf('\r'));
                        octets.truncate(fin < 0 ? 0 : fin + 1);
                        m_tronque = true;
                    }
                    lignes = decoder(octets);
                }
            }
        }
        // A missing file is no failure: m_echecWeb stays empty and voir reports that no notes were
        // taken.
        if (!r.reussi && !r.absent)
            m_echecWeb = r.erreur;
        if (m_copie.isEmpty() && !r.fichier.isEmpty())
            QFile::remove(r.fichier);
        // Moving m_lu out leaves no callback stored once the read is done.
        auto lu = std::move(m_lu);
        if (lu)
            lu(lignes);
        terminer(true);
        return;
    }
    }
}

void NotesServeur::terminer(bool reussi)
{
    const Action action = m_action;
    // The action is cleared before any end callback runs, and each callback is moved out so that
    // it is called only once.
    m_action = Action::Aucune;
    // The copy used for erasing, and every private copy, is removed; the working copy of a send or
    // a read stays on disk.
    if (action == Action::Effacement || m_copiesPrivees)
        QFile::remove(m_copie);
    if (action == Action::Envoi) {
        auto fin = std::move(m_finEnvoi);
        if (fin)
            fin(reussi);
        return;
    }
    auto fin = std::move(m_fin);
    if (fin)
        fin();
}
