#include "CommandesLocales.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "Lanceur.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "Sablier.h"
#include "TypeProgramme.h"
#include "ftp1.h"
#include "TransfertsJournalises.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

CommandesLocales::CommandesLocales(ftp1& fenetre)
    : f(fenetre)
{
}

void CommandesLocales::erreur()
{
    f.journal(QStringLiteral("Une erreur s'est produite"), QStringLiteral("Ro"));
}

void CommandesLocales::BTL_Click(int index)
{
    if (f.occupe())
        return;
    const bool comparaison = !f.m_List1->isHidden();
    const bool tri = !comparaison && !f.m_List3->isHidden();
    if (comparaison && index != 4 && index != 6 && index != 10)
        return;
    if (tri && index != 6 && index != 10)
        return;
    const ftp1::Occupation occupation(&f);
    switch (index) {
    case 1:
        remonter();
        break;
    case 2:
        creerDossier();
        break;
    case 3:
        renommer();
        break;
    case 4:
        supprimerFichier(comparaison);
        break;
    case 5:
        supprimerDossier();
        break;
    case 6:
        ouvrir(comparaison, tri);
        break;
    case 10:
        if (comparaison || tri)
            envoyerSelection(comparaison);
        break;
    default:
        break;
    }
}

std::optional<QString> CommandesLocales::cheminDe(const QString& nom)
{
    const QString dossier = versNatif(f.m_filLocal->chemin());
    const QString chemin = CheminWindows::nomDansLeDossier(nom) ? CheminWindows::dansLeDossier(dossier, nom) : QString();
    if (chemin.isEmpty()) {
        f.journal(QStringLiteral("Nom refusé : ") + nom + QStringLiteral(" (un nom sans \\, / ni ..)"),
                  QStringLiteral("Ro"));
        return std::nullopt;
    }
    return chemin;
}

std::optional<QString> CommandesLocales::saisie(const QString& question, const QString& titre, const QString& defaut)
{
    const std::optional<QString> nom = Dialogues::courant().saisie(&f, question, titre, defaut);
    if (!nom || nom->isEmpty() || f.fermetureDemandee())
        return std::nullopt;
    return nom;
}

bool CommandesLocales::confirmerSuppression(const QString& nom)
{
    return Dialogues::courant().message(&f, QStringLiteral("Etes-vous sûr de vouloir supprimer ") + nom +
                                                QStringLiteral(" ?"),
                                        QStringLiteral("Suppression"), Dialogues::Icone::Question,
                                        Dialogues::Boutons::OuiNon) == Dialogues::Reponse::Oui;
}

void CommandesLocales::remonter()
{
    const int ligne = f.m_dirLocal->currentRow() < 0 ? f.m_dirLocal->count() : f.m_dirLocal->currentRow();
    const QString dessus = f.m_dirLocal->cheminDeLigne(ligne - 1);
    if (dessus.isEmpty())
        return;
    if (f.m_dirLocal->setChemin(dessus))
        f.changeDossier();
    else
        erreur();
}

void CommandesLocales::creerDossier()
{
    const std::optional<QString> nom = saisie(QStringLiteral("Nom du nouveau répertoire:"), QStringLiteral("Création"));
    if (!nom)
        return;
    const std::optional<QString> chemin = cheminDe(*nom);
    if (!chemin)
        return;
    if (QFileInfo::exists(*chemin) || !QDir().mkdir(*chemin)) {
        erreur();
        return;
    }
    f.journal(QStringLiteral("Création du répertoire ") + *nom, QStringLiteral("Am"));
    f.m_dirLocal->rafraichir();
}

void CommandesLocales::renommer()
{
    const QString ancien = f.m_filLocal->fichier();
    if (ancien.isEmpty())
        return;
    const std::optional<QString> nouveau =
        saisie(QStringLiteral("Nouveau nom du fichier:"), QStringLiteral("Renommer"), ancien);
    if (!nouveau)
        return;
    const std::optional<QString> de = cheminDe(ancien);
    const std::optional<QString> vers = cheminDe(*nouveau);
    if (!de || !vers)
        return;
    // An existing file of the new name is never replaced.
    if (QFileInfo::exists(*vers) || !QFile::rename(*de, *vers)) {
        erreur();
        return;
    }
    f.journal(ancien + QStringLiteral(" renommé en ") + *nouveau, QStringLiteral("Am"));
    f.rafraichirLocal();
}

void CommandesLocales::supprimerFichier(bool comparaison)
{
    QString nom;
    if (comparaison) {
        if (const QListWidgetItem* element = f.m_List1->currentItem())
            nom = element->text();
    } else {
        nom = f.m_filLocal->fichier();
    }
    if (nom.isEmpty() || !confirmerSuppression(nom) || f.fermetureDemandee())
        return;
    const std::optional<QString> chemin = cheminDe(nom);
    if (!chemin)
        return;
    if (!QFile::remove(*chemin)) {
        erreur();
        return;
    }
    f.journal(QStringLiteral("Suppression du fichier ") + nom, QStringLiteral("Am"));
    f.rafraichirLocal();
    if (comparaison)
        f.refaitComparaison();
}

void CommandesLocales::supprimerDossier()
{
    const QString dossier = f.dossierLocalSurligne();
    // A drive's root is never removed.
    if (dossier.size() <= 3)
        return;
    if (!confirmerSuppression(dossier) || f.fermetureDemandee())
        return;
    const QString natif = versNatif(dossier);
    // Only an empty folder goes; a folder with files stays whole.
    if (natif.isEmpty() || !QDir().rmdir(natif)) {
        erreur();
        return;
    }
    f.journal(QStringLiteral("Suppression du répertoire ") + dossier, QStringLiteral("Am"));
    // The current folder removed: its parent shows.
    if (dossier.compare(f.m_dirLocal->chemin(), Qt::CaseInsensitive) == 0 &&
        f.m_dirLocal->setChemin(CheminWindows::dossier(dossier))) {
        f.changeDossier();
        return;
    }
    f.m_dirLocal->rafraichir();
    f.rafraichirLocal();
}

void CommandesLocales::ouvrir(bool comparaison, bool tri)
{
    QString nom;
    if (comparaison || tri) {
        if (const QListWidgetItem* element = (comparaison ? f.m_List1 : f.m_List3)->currentItem())
            nom = element->text();
    } else {
        nom = f.m_filLocal->fichier();
    }
    if (nom.isEmpty())
        return;
    const std::optional<QString> chemin = cheminDe(nom);
    if (!chemin)
        return;
    // A local file is shown, never run.
    if (TypeProgramme::lanceUnProgramme(*chemin)) {
        f.journal(QStringLiteral("Ouverture refusée : ") + nom + QStringLiteral(" lancerait un programme."),
                  QStringLiteral("Ro"));
        return;
    }
    if (!Lanceur::courant().ouvrirDocument(*chemin))
        f.journal(QStringLiteral("Impossible d'ouvrir le fichier ") + QDir::toNativeSeparators(*chemin),
                  QStringLiteral("Ro"));
}

void CommandesLocales::envoyerSelection(bool comparaison)
{
    QListWidget* liste = comparaison ? f.m_List1 : f.m_List3;
    QString dossier = f.dossierSite();
    if (!dossier.isEmpty() && !dossier.endsWith(u'/'))
        dossier += u'/';
    struct Choisi {
        int ligne;
        const QListWidgetItem* element;
        QString nom;
    };
    QList<Choisi> choisis;
    for (int i = 0; i < liste->count(); ++i)
        if (QListWidgetItem* element = liste->item(i); element->isSelected())
            choisis.append({i, element, element->text()});
    if (choisis.isEmpty())
        return;
    if (dossier.isEmpty()) {
        erreur();
        return;
    }
    struct Etat {
        FenetreOccupee::Tache tache;
        Sablier sablier;
        QList<Choisi> choisis;
        qsizetype suivant = 0;
    };
    auto etat = std::make_shared<Etat>();
    etat->tache = f.tache();
    etat->choisis = choisis;
    auto suivant = std::make_shared<std::function<void()>>();
    *suivant = [this, dossier, etat, comparaison, liste, faible = std::weak_ptr(suivant)] {
        if (etat->suivant >= etat->choisis.size() || f.fermetureDemandee()) {
            etat->sablier.liberer();
            f.ChargeSite(dossier, [this, comparaison] {
                if (comparaison)
                    f.refaitComparaison();
            });
            return;
        }
        const Choisi c = etat->choisis.at(etat->suivant++);
        f.m_transferts->envoyer(c.nom, dossier, [liste, c, suite = faible.lock()](bool parti) {
            // Deselected when it went (the list may have changed meanwhile).
            if (parti && c.ligne < liste->count() && liste->item(c.ligne) == c.element)
                liste->item(c.ligne)->setSelected(false);
            if (suite)
                (*suite)();
        });
    };
    (*suivant)();
}
