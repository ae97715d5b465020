#include "NotesServeur.h"
#include "CarteLecteurs.h"
#include <QWidget>
#include "Cp1252.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"
#include "ServeurVuzaz.h"
#include "TemporairePrive.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <QStringDecoder>

namespace {
const QString crlf = QStringLiteral("\r\n");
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
    const QString entete = page.isEmpty()
                               ? date + u' ' + heure
                               : date + QStringLiteral(" à ") + heure + QStringLiteral("... Ata ") + ata
                                     + QStringLiteral(" Page ") + page;
    // The note keeps its line breaks, each written CR LF whatever the box
    // gave (LF, CR or both).
    QStringList lignes{entete};
    lignes += FichierTexte::decouperLignes(note);
    lignes << QString() << QString();
    return lignes.join(crlf) + crlf;
}

QString NotesServeur::ligneEffacement(const QDate& jour)
{
    return QStringLiteral("Fichier effacé le ") + LocaleSysteme::dateMotif(jour, QStringLiteral("dd/mm/yy"));
}

QString NotesServeur::texteAffiche(const QStringList& lignes)
{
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
    QFile f(natif);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    const QByteArray bom = "\xEF\xBB\xBF";
    bool utf8 = octets.startsWith(bom);
    if (utf8) {
        octets.remove(0, bom.size());
    } else if (std::any_of(octets.cbegin(), octets.cend(), [](char c) { return uchar(c) >= 0x80; })) {
        // Windows-1252 text with accents is almost never valid UTF-8.
        QStringDecoder essai(QStringConverter::Utf8);
        const QString texte = essai(octets);
        utf8 = !essai.hasError() && !texte.contains(QChar::ReplacementCharacter);
    }
    return FichierTexte::decouperLignes(utf8 ? QString::fromUtf8(octets) : Cp1252::decoder(octets));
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
    static Telechargement::Options options;
    return options;
}

QString NotesServeur::nouvelleCopie(const QString& code)
{
    if (m_copiesPrivees && !m_copie.isEmpty())
        QFile::remove(m_copie);
    m_copie = m_copiesPrivees ? TemporairePrive::nouveauFichier(m_programme, QStringLiteral("notes") + code)
                              : copieDeTravail(code);
    return m_copie;
}

void NotesServeur::message(const QString& texte, const QString& titre, int icone)
{
    Dialogues::courant().message(m_fenetre, texte, titre, Dialogues::Icone(icone));
}

void NotesServeur::lacherConnexion()
{
    if (m_ftp)
        m_ftp.release()->deleteLater();
    m_connecte = false;
}

void NotesServeur::commande(Etape etape, int numero)
{
    m_etape = etape;
    m_attendu = numero;
}

void NotesServeur::connecterPuis(const std::function<void()>& suite)
{
    m_suite = suite;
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
        if (m_copie.isEmpty() || !FichierTexte::ecrireLignes(m_copie, lignesDuTexte(m_contenu))) {
            // Nothing sent: an empty or partial copy would replace the notes.
            message(QStringLiteral("Echec a l'écriture des notes dans ")
                        + (m_copiesPrivees ? m_copie : versWindows(m_copie)),
                    m_programme, int(Dialogues::Icone::Critique));
            terminer(false);
            return;
        }
        expedier();
    });
    return true;
}

bool NotesServeur::voir(const QString& site, const QString& code, std::function<void(const QString&)> montrer,
                        std::function<void()> fin)
{
    return lire(
        site, code,
        [this, montrer = std::move(montrer)](const std::optional<QStringList>& lignes) {
            if (lignes)
                montrer(texteAffiche(*lignes));
            else
                message(QStringLiteral("Pas de notes prises"), m_programme, int(Dialogues::Icone::Information));
        },
        std::move(fin));
}

bool NotesServeur::lire(const QString& site, const QString& code,
                        std::function<void(const std::optional<QStringList>&)> lu, std::function<void()> fin)
{
    if (occupe())
        return false;
    m_action = Action::Lecture;
    m_code = code;
    m_lu = std::move(lu);
    m_fin = std::move(fin);
    nouvelleCopie(code);
    QFile::remove(m_copie);
    if (!m_web) {
        m_web = std::make_unique<EchangesServeur>(m_programme);
        connect(m_web.get(), &EchangesServeur::termine, this, &NotesServeur::resultat);
    }
    commande(Etape::Web, m_web->telecharger(ServeurVuzaz::adresseNotes(site, code), optionsWeb(), m_copie));
    return true;
}

void NotesServeur::expedier()
{
    commande(Etape::Expedition, m_ftp->envoyer(m_copie, ServeurVuzaz::cheminNotes(m_code)));
}

void NotesServeur::resultat(const EchangesServeur::Resultat& r)
{
    if (r.numero != m_attendu || !occupe())
        return;
    m_attendu = 0;
    switch (m_etape) {
    case Etape::Connexion:
        if (!r.reussi) {
            lacherConnexion();
            if (m_action == Action::Envoi) {
                message(QStringLiteral("Echec a la connexion"), m_programme, int(Dialogues::Icone::Critique));
                terminer(false);
            } else {
                message(QStringLiteral("Echec a la connexion"), QString(), int(Dialogues::Icone::Aucune));
                terminer(false);
            }
            return;
        }
        m_connecte = true;
        m_suite();
        return;
    case Etape::Reception: {
        if (!r.reussi
            && Dialogues::courant().message(m_fenetre,
                                            QStringLiteral("Echec a la récupération du fichier sur ") + m_serveur
                                                + QStringLiteral(", voulez vous en créer un ?"),
                                            m_programme, Dialogues::Icone::Information, Dialogues::Boutons::OuiNon)
                   != Dialogues::Reponse::Oui) {
            lacherConnexion();
            terminer(false);
            return;
        }
        m_etapeTexte(QStringLiteral("Notes récupérées sur serveur"));
        // The record goes at the end of the working copy, which takes its
        // new content whole or not at all.
        const QString chemin = m_copie;
        QByteArray contenu;
        QFile ancien(chemin);
        bool lu = !ancien.exists() || (ancien.open(QIODevice::ReadOnly) && (contenu = ancien.readAll(), true));
        ancien.close();
        QSaveFile nouveau(chemin);
        if (!lu || !nouveau.open(QIODevice::WriteOnly)
            || nouveau.write(contenu + Cp1252::encoder(m_contenu)) < 0 || !nouveau.commit()) {
            message(QStringLiteral("Echec a l'écriture des notes dans ") + versWindows(chemin), m_programme,
                    int(Dialogues::Icone::Critique));
            terminer(false);
            return;
        }
        expedier();
        return;
    }
    case Etape::Expedition:
        if (m_action == Action::Envoi) {
            if (!r.reussi)
                message(QStringLiteral("Echec a l'expédition sur ") + m_serveur, m_programme,
                        int(Dialogues::Icone::Critique));
            terminer(true);
        } else {
            if (r.reussi)
                m_montrer(m_contenu);
            else
                message(QStringLiteral("Echec a l'expédition"), QString(), int(Dialogues::Icone::Aucune));
            terminer(true);
        }
        return;
    case Etape::Web: {
        // Without a working copy, the worker's own private file holds it.
        const QString recu = m_copie.isEmpty() ? r.fichier : m_copie;
        const std::optional<QStringList> lignes = r.reussi ? lireFichier(recu) : std::nullopt;
        if (m_copie.isEmpty() && !r.fichier.isEmpty())
            QFile::remove(r.fichier);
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
    m_action = Action::Aucune;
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
