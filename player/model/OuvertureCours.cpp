#include "OuvertureCours.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CommandeVuzaz.h"
#include "DernierCours.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "FichierReprise.h"
#include "Horloge.h"
#include "LimitesCours.h"
#include "LocaleSysteme.h"
#include "ReglagesRegistre.h"
#include "ReglesReprise.h"

#include <QFileInfo>

namespace {
const QString MessageTropDeVues = QStringLiteral("Il y a trop de vues dans ce cours, le maxi c'est 350...");
}

OuvertureCours::OuvertureCours(NavigationCours& cours, QWidget* parent)
    : m_cours(cours)
    , m_parent(parent)
{
}

OuvertureCours::Choix OuvertureCours::choisir(bool changement, const QString& propose,
                                              const NavigationCours::Cours& avant)
{
    m_retenirLigneCommande = false;
    if (!changement && !m_ligneCommande.isEmpty()) {
        m_cours.definirFichier(m_ligneCommande);
        m_retenirLigneCommande = true;
        return {true, true};
    }
    m_cours.vider();

    bool defaut = false;
    if (!changement) {
        const QDate jour = LocaleSysteme::lireDateCourte(DernierCours::date());
        if (!jour.isValid()) {
            defaut = true;
        } else if (ReglesReprise::dernierCoursRecent(jour, Horloge::aujourdhui())) {
            m_cours.definirFichier(DernierCours::chemin());
            if (CheminWindows::aUnLecteur(m_cours.fichier())) {
                const QString natif = versNatif(m_cours.fichier());
                const QFileInfo info(natif);
                if (natif.isEmpty() || !info.isFile())
                    defaut = true;
                else if (info.size() != 0)
                    return {true, false};
            }
        }
    }

    // The open dialog; after a failure it is the second chance, and a
    // dialog that gives no usable course then counts as a cancel.
    for (int essai = defaut ? 1 : 0; essai < 2; ++essai) {
        bool echec = false;
        const QString choisi = choisirDansDialogue(propose, &echec);
        if (!choisi.isEmpty()) {
            QString dossier = CheminWindows::dossier(choisi);
            if (!dossier.endsWith(u'\\'))
                dossier += u'\\';
            ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), QStringLiteral("Chemin"),
                                                     QStringLiteral("Chemin"), dossier);
            DernierCours::retenirChemin(choisi);
            m_cours.definirFichier(choisi);
            return {true, false};
        }
        if (!echec)
            break;
    }

    // Nothing chosen: the entries come back (the course file named may have changed).
    m_cours.retablir({m_cours.fichier(), m_cours.chemin(), avant.entrees, avant.etap});
    return {false, false};
}

QString OuvertureCours::choisirDansDialogue(const QString& propose, bool* defaut)
{
    // The folder of the last course chosen here; before any, the folder of
    // the course open (given on the command line or handed over), else C:.
    QString depart = ReglagesRegistre::courant().LitReglage(DossierProgramme::nomApplication(),
                                                            QStringLiteral("Chemin"), QStringLiteral("Chemin"));
    if (depart.isEmpty())
        depart = CheminWindows::aUnLecteur(m_cours.fichier()) ? CheminWindows::dossier(m_cours.fichier())
                                                              : QStringLiteral("C:\\");
    QString dossier = versNatif(depart);
    if (!propose.isEmpty()) {
        const QString fichier = CheminWindows::aUnLecteur(propose) ? versNatif(propose) : dossier + u'/' + propose;
        if (!fichier.isEmpty())
            dossier = fichier;
    }
    const QString natif = Dialogues::courant().ouvrirFichier(m_parent, QStringLiteral("Choisissez un ATA"), dossier,
                                                            QStringLiteral("Déroulé de cours (*.SQD)|*.SQD"));
    if (natif.isEmpty())
        return QString();
    const QString choisi = versWindows(natif);
    if (choisi.isEmpty()) {
        Dialogues::courant().message(
            m_parent,
            QStringLiteral("Le déroulé de cours « %1 » ne se trouve sur aucun des lecteurs de Vuzaz : "
                           "il ne peut pas être ouvert.").arg(natif),
            QString(), Dialogues::Icone::Exclamation);
        *defaut = true;
    }
    return choisi;
}

bool OuvertureCours::charger(const NavigationCours::Cours& avant)
{
    const QString fichier = CommandeVuzaz::sansGuillemets(m_cours.fichier());
    m_cours.vider();
    m_cours.definirFichier(fichier);
    bool illisible = false;
    if (m_cours.charger(fichier, &illisible) > LimitesCours::AvertissementLecteur)
        Dialogues::courant().message(m_parent, MessageTropDeVues, QString(), Dialogues::Icone::Critique);
    if (m_cours.entrees().isEmpty()) {
        // A missing or empty file gives nothing without a word; something
        // that stands at the name but cannot be read (a pipe, a device, a
        // file refused) is told.
        const QFileInfo info(versNatif(fichier));
        if (illisible && info.exists())
            Dialogues::courant().message(m_parent,
                                         QStringLiteral("Le déroulé de cours « %1 » ne peut pas être ouvert : %2.")
                                             .arg(fichier, info.isFile()
                                                               ? QStringLiteral("il ne peut pas être lu")
                                                               : QStringLiteral("ce n'est pas un fichier ordinaire")),
                                         QString(), Dialogues::Icone::Exclamation);
        m_cours.retablir(avant); // nothing read: the course that was open stays, whole
        return false;
    }
    m_cours.definirEtap(0);
    // The command line's course is the one followed from now on, as when the
    // designer hands a course over: the console's manual mode starts in its
    // folder.
    if (m_retenirLigneCommande)
        DernierCours::remettre(m_cours.fichier(), Horloge::aujourdhui(), DossierProgramme::nomApplication());
    m_retenirLigneCommande = false;
    return true;
}

std::optional<int> OuvertureCours::reprendre()
{
    if (!m_ligneCommande.isEmpty()) {
        m_cours.definirEtap(0);
        return std::nullopt;
    }
    const std::optional<int> index =
        ReglesReprise::indexDeReprise(FichierReprise::lire(m_cours.chemin()), m_cours.vues(), Horloge::aujourdhui());
    if (index)
        m_cours.definirEtap(*index);
    return index;
}
