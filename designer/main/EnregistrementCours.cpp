/*
 * Saves the course and changes its views folder from the main window. sauve() shows frame2 with
 * the course file's name; its confirm button runs EcritDeroule and its abandon button drops the
 * unsaved mark. EcritDeroule compares the disk with what was read before calling
 * EditeurDeroule::enregistrer, refusing or asking when the file changed meanwhile. montreMarque
 * mirrors the mark on the save and unblock buttons and on the file list's colour. cliqueChemin and
 * confirmeChemin change the views folder, checked first through the `file2` list.
 */
#include "EnregistrementCours.h"
#include "ColonnesCours.h"
#include "Deroule.h"
#include "Dialogues.h"
#include "EchecEcriture.h"
#include "EditeurDeroule.h"
#include "FichierOrdinaire.h"
#include "EntreeDeroule.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "ListeFichiers.h"
#include "SiMontre.h"
#include "LocaleSysteme.h"
#include "ZoneVue.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The pattern file2 gets when no views folder can be shown.
const QString motifAucuneVue = QStringLiteral("AZA.AZA");
}

EnregistrementCours::EnregistrementCours(const Controles& controles, EditeurDeroule& editeur, QObject* parent)
    : QObject(parent)
    , m_c(controles)
    , m_editeur(editeur)
{
    connect(m_c.enr, &QPushButton::clicked, this, &EnregistrementCours::sauve);
    // The frames' buttons act only while their frame shows.
    const auto relie = [this](QPushButton* bouton, void (EnregistrementCours::*action)()) {
        connect(bouton, &QPushButton::clicked, this, SiMontre::garde(bouton, [this, action] { (this->*action)(); }));
    };
    relie(m_c.zone->conf, &EnregistrementCours::confirme);
    relie(m_c.zone->abandon, &EnregistrementCours::abandonne);
    relie(m_c.cours->deblok, &EnregistrementCours::deverrouille);
    relie(m_c.zone->command7, &EnregistrementCours::confirmeChemin);
    connect(m_c.zone->command6, &QPushButton::clicked, m_c.zone->frame4,
            SiMontre::garde(m_c.zone->command6, [frame4 = m_c.zone->frame4] { frame4->hide(); }));
    // The buttons and list colour follow every change of the mark.
    connect(&m_editeur, &EditeurDeroule::marqueChangee, this, &EnregistrementCours::montreMarque);
}

void EnregistrementCours::afficheChemin(const QString& chemin)
{
    m_c.zone->labChem->setText(LocaleSysteme::majuscules(chemin));
    QPalette p = m_c.zone->labChem->palette();
    // Blue when the path starts with C in either case, red otherwise.
    p.setColor(QPalette::WindowText,
               chemin.startsWith(u'C', Qt::CaseInsensitive) ? QColor(0, 0, 255) : QColor(255, 0, 0));
    m_c.zone->labChem->setPalette(p);
}

bool EnregistrementCours::pointeVues(const QString& chemin)
{
    // When setChemin refuses the folder, the list gets the no-view pattern and false is returned.
    if (!chemin.isEmpty() && m_c.cours->file2->setChemin(chemin)) {
        m_c.cours->file2->setMotif(QStringLiteral("*"));
        return true;
    }
    m_c.cours->file2->setMotif(motifAucuneVue);
    return false;
}

void EnregistrementCours::EcritDeroule()
{
    const QString fichier = m_c.zone->chem->text().trimmed();
    // Only a save to the course's own file, compared case-insensitively, checks the disk; another
    // name counts as Inchange.
    const EditeurDeroule::SurDisque surDisque = fichier.compare(m_editeur.fichierSQD(), Qt::CaseInsensitive) == 0
                                                    ? m_editeur.surDisque()
                                                    : EditeurDeroule::SurDisque::Inchange;
    // The course file's name now holds a named pipe, a device or a folder:
    // nothing is written there.
    if (surDisque == EditeurDeroule::SurDisque::PasUnFichier) {
        Dialogues::courant().message(m_c.fenetre,
                                     FichierOrdinaire::texte(FichierOrdinaire::Refus::PasUnFichier, fichier, 0)
                                         + QStringLiteral(" Le cours n'est pas enregistré."),
                                     QStringLiteral("Opération non effectuée"), Dialogues::Icone::Critique);
        return;
    }
    // Another window rewrote the course file since it was read: the author's
    // list replaces it only on the author's word, and never when it names
    // views that were there and are no more (the tool renamed or removed
    // them); a view the author named before making it is no such view.
    const bool change = surDisque == EditeurDeroule::SurDisque::Change;
    if (change) {
        // Vanished views block the save outright, before any question is asked.
        if (const QStringList absentes = m_editeur.vuesDisparues(); !absentes.isEmpty()) {
            Dialogues::courant().message(
                m_c.fenetre,
                QStringLiteral("Le fichier « %1 » a été modifié par un autre outil depuis que vous l'avez ouvert, et "
                               "votre liste nomme des vues qui n'existent plus dans le dossier des vues : %2. Il n'a "
                               "pas été remplacé.")
                    .arg(fichier, absentes.join(QStringLiteral(", "))),
                QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
            return;
        }
    }
    // Non is the default answer, and anything but Oui cancels.
    if (change
        && Dialogues::courant().message(
               m_c.fenetre,
               QStringLiteral("Le fichier « %1 » a été modifié par un autre outil depuis que vous l'avez ouvert. "
                              "Le remplacer par votre liste ?")
                   .arg(fichier),
               QStringLiteral("Attention"), Dialogues::Icone::Exclamation, Dialogues::Boutons::OuiNon,
               Dialogues::Reponse::Non)
               != Dialogues::Reponse::Oui)
        return;
    QString erreur;
    const Deroule::Ecriture resultat = m_editeur.enregistrer(fichier, &erreur);
    if (resultat == Deroule::Ecriture::Echec) {
        // Which file or folder refused it, and why, for the author to act on.
        const QString natif = versNatif(fichier);
        Dialogues::courant().message(m_c.fenetre,
                                     QStringLiteral("Fichier indisponible\n")
                                         + (natif.isEmpty() ? erreur : EchecEcriture::phrase(natif, fichier, erreur)),
                                     QStringLiteral("Opération non effectuée"), Dialogues::Icone::Critique);
        return;
    }
    // The course-file list is refreshed only after a complete write.
    if (resultat == Deroule::Ecriture::Ecrit)
        m_c.cours->file1->rafraichir();
}

void EnregistrementCours::sauve()
{
    // With nothing unsaved the save just beeps.
    if (!m_editeur.modif()) {
        Dialogues::courant().bip();
        return;
    }
    // The course file's name is offered in an editable field; EcritDeroule trims whatever is
    // there.
    m_c.zone->chem->setText(m_editeur.fichierSQD());
    m_c.zone->frame2->show();
    m_c.zone->frame2->raise();
    m_c.zone->conf->setFocus();
}

void EnregistrementCours::confirme()
{
    EcritDeroule();
    // The frame closes whatever the write's outcome.
    m_c.zone->frame2->hide();
}

void EnregistrementCours::abandonne()
{
    m_c.zone->frame2->hide();
    // The entries stay as edited; only the mark is lowered.
    m_editeur.abandonner();
}

void EnregistrementCours::deverrouille()
{
    const QString texte = QStringLiteral(
        "Attention, si vous cliquez sur un Fichier SQD, il se chargera et vos modifications "
        "disparaitront...\r\n  -  Cliquez sur ''NON'' pour aller enregistrer votre fichier SQD! \r\n"
        "  -  Cliquez sur ''OUI'' pour débloquer la liste de sélection de fichiers et oublier vos "
        "dernières modifs.");
    if (Dialogues::courant().message(m_c.fenetre, texte, QStringLiteral("Êtes vous SUR ???"), Dialogues::Icone::Aucune,
                                     Dialogues::Boutons::OuiNon)
        == Dialogues::Reponse::Oui)
        m_editeur.baisserMarque();
}

void EnregistrementCours::montreMarque(bool modif)
{
    m_c.enr->setEnabled(modif);
    m_c.cours->deblok->setEnabled(modif);
    m_c.cours->file1->setCouleurTexte(modif ? QColor(255, 0, 0) : QColor(Qt::black));
}

void EnregistrementCours::cliqueChemin()
{
    // With no folder shown, a click does nothing.
    if (m_c.zone->labChem->text().isEmpty())
        return;
    m_c.zone->text5->setText(m_editeur.chemin());
    m_c.zone->frame4->show();
    m_c.zone->frame4->raise();
}

void EnregistrementCours::confirmeChemin()
{
    const QString nouveau = m_c.zone->text5->text();
    const auto defaut = [this] {
        Dialogues::courant().message(m_c.fenetre,
                                     QStringLiteral("Défaut dans fichier SQD (Ce chemin de vue n'est pas croyable)"),
                                     QString(), Dialogues::Icone::Aucune);
    };
    m_c.zone->frame4->hide();
    // A folder that cannot be listed is refused: the course keeps its own.
    if (nouveau.isEmpty() || !m_c.cours->file2->setChemin(nouveau)) {
        defaut();
        return;
    }
    m_c.cours->file2->setMotif(QStringLiteral("*"));
    // The label takes the path as typed, without afficheChemin's capitals and colour.
    m_c.zone->labChem->setText(nouveau);
    // False means the re-read failed; the new folder stays set and the same message is shown.
    if (!m_editeur.changerChemin(nouveau))
        defaut();
}
