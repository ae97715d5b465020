#include "NotesServeur.h"
#include "CarteLecteurs.h"
#include <QWidget>
#include "Cp1252.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"
#include "ServeurVuzaz.h"

#include <QFile>
#include <QSaveFile>

namespace {
const QString instructeur = QStringLiteral("Instructeur");
const QString crlf = QStringLiteral("\r\n");
}

NotesServeur::NotesServeur(std::function<EchangesServeur::Compte()> compte, QWidget* fenetre)
    : QObject(nullptr), m_compte(std::move(compte)), m_fenetre(fenetre)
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
    m_ftp = std::make_unique<EchangesServeur>(compte, instructeur);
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
    connecterPuis([this] {
        m_etapeTexte(QStringLiteral("Récupération sur serveur"));
        commande(Etape::Reception, m_ftp->recevoir(ServeurVuzaz::cheminNotes(m_code), copieDeTravail(m_code)));
    });
    return true;
}

bool NotesServeur::effacer(const QString& code, const QDate& jour, std::function<void(const QString&)> montrer,
                           std::function<void()> fin)
{
    if (occupe())
        return false;
    m_action = Action::Effacement;
    m_code = code;
    m_contenu = ligneEffacement(jour);
    m_montrer = std::move(montrer);
    m_fin = std::move(fin);
    connecterPuis([this] {
        FichierTexte::ecrireLignes(copieDeTravail(m_code), {m_contenu});
        expedier();
    });
    return true;
}

bool NotesServeur::voir(const QString& site, const QString& code, std::function<void(const QString&)> montrer,
                        std::function<void()> fin)
{
    if (occupe())
        return false;
    m_action = Action::Lecture;
    m_code = code;
    m_montrer = std::move(montrer);
    m_fin = std::move(fin);
    QFile::remove(copieDeTravail(code));
    if (!m_web) {
        m_web = std::make_unique<EchangesServeur>(instructeur);
        connect(m_web.get(), &EchangesServeur::termine, this, &NotesServeur::resultat);
    }
    commande(Etape::Web, m_web->telecharger(ServeurVuzaz::adresseNotes(site, code), {}, copieDeTravail(code)));
    return true;
}

void NotesServeur::expedier()
{
    commande(Etape::Expedition,
             m_ftp->envoyer(copieDeTravail(m_code), ServeurVuzaz::cheminNotes(m_code)));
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
                message(QStringLiteral("Echec a la connexion"), instructeur, int(Dialogues::Icone::Critique));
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
                                            instructeur, Dialogues::Icone::Information, Dialogues::Boutons::OuiNon)
                   != Dialogues::Reponse::Oui) {
            lacherConnexion();
            terminer(false);
            return;
        }
        m_etapeTexte(QStringLiteral("Notes récupérées sur serveur"));
        // The record goes at the end of the working copy, which takes its
        // new content whole or not at all.
        const QString chemin = copieDeTravail(m_code);
        QByteArray contenu;
        QFile ancien(chemin);
        bool lu = !ancien.exists() || (ancien.open(QIODevice::ReadOnly) && (contenu = ancien.readAll(), true));
        ancien.close();
        QSaveFile nouveau(chemin);
        if (!lu || !nouveau.open(QIODevice::WriteOnly)
            || nouveau.write(contenu + Cp1252::encoder(m_contenu)) < 0 || !nouveau.commit()) {
            message(QStringLiteral("Echec a l'écriture des notes dans ") + versWindows(chemin),
                    instructeur, int(Dialogues::Icone::Critique));
            terminer(false);
            return;
        }
        expedier();
        return;
    }
    case Etape::Expedition:
        if (m_action == Action::Envoi) {
            if (!r.reussi)
                message(QStringLiteral("Echec a l'expédition sur ") + m_serveur, instructeur,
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
        const std::optional<QStringList> lignes =
            r.reussi ? FichierTexte::lireLignes(copieDeTravail(m_code)) : std::nullopt;
        if (lignes)
            m_montrer(texteAffiche(*lignes));
        else
            message(QStringLiteral("Pas de notes prises"), instructeur, int(Dialogues::Icone::Information));
        terminer(true);
        return;
    }
    }
}

void NotesServeur::terminer(bool reussi)
{
    const Action action = m_action;
    m_action = Action::Aucune;
    if (action == Action::Envoi) {
        auto fin = std::move(m_finEnvoi);
        if (fin)
            fin(reussi);
        return;
    }
    if (action == Action::Effacement)
        QFile::remove(copieDeTravail(m_code));
    auto fin = std::move(m_fin);
    if (fin)
        fin();
}
