/*
 * Runs the commands of the explorer's local toolbar: going up a folder, creating, renaming and
 * removing files and folders, opening a file, and sending selected files to the server. BTL_Click
 * returns at once when the window is busy or the image does nothing in the current view; otherwise
 * it holds the window busy and dispatches on the image index. Every typed or picked name becomes a
 * path in the current local folder through cheminDe, which journals and refuses any name the
 * folder check rejects. Failures are journalled in "Ro", successes in "Am". Sending chains
 * asynchronous transfers one file at a time, then relists the server folder.
 */
#include "CommandesLocales.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "ImagesActives.h"
#include "Lanceur.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "Sablier.h"
#include "TypeProgramme.h"
#include "ListageSite.h"
#include "ControlesExplorateur.h"
#include "FenetreOccupee.h"
#include "HoteExplorateur.h"
#include "ModelesExplorateur.h"
#include "ArbresSite.h"
#include "VuesFichiers.h"
#include "TransfertsJournalises.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

CommandesLocales::CommandesLocales(HoteExplorateur& hote, const ControlesExplorateur& controles,
                                   const ModelesExplorateur& modeles)
    : f(hote)
    , c(controles)
    , m(modeles)
{
}

void CommandesLocales::erreur()
{
    f.journal(QStringLiteral("Une erreur s'est produite"), QStringLiteral("Ro"));
}

void CommandesLocales::BTL_Click(int index)
{
    // The view decides whether an index acts, and which list the file commands read.
    const ImagesActives::Vue vue = ImagesActives::vue(c.List1, c.List3);
    if (f.fenetre().occupe() || !ImagesActives::agit(ImagesActives::Barre::Locale, index, vue))
        return;
    const bool comparaison = vue == ImagesActives::Vue::Comparaison;
    const bool tri = vue == ImagesActives::Vue::Tri;
    // Held until BTL_Click returns, through the command and its dialogs.
    const FenetreOccupee::Occupation occupation(&f.fenetre());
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
    // Other indexes do nothing.
    case 10: envoyerSelection(comparaison); break;
    default:
        break;
    }
}

std::optional<QString> CommandesLocales::cheminDe(const QString& nom)
{
    const QString dossier = versNatif(c.filLocal->chemin());
    // The name is checked before it is joined, so an empty path means a refused name.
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
    const std::optional<QString> nom = Dialogues::courant().saisie(&f.fenetre(), question, titre, defaut);
    // A cancel, an empty answer or a close asked for during the dialog all give none, and the
    // caller stops.
    if (!nom || nom->isEmpty() || f.fenetre().fermetureDemandee())
        return std::nullopt;
    return nom;
}

bool CommandesLocales::confirmerSuppression(const QString& nom)
{
    return Dialogues::courant().message(
               &f.fenetre(), QStringLiteral("Etes-vous sûr de vouloir supprimer ") + nom + QStringLiteral(" ?"),
               QStringLiteral("Suppression"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon)
           == Dialogues::Reponse::Oui;
}

void CommandesLocales::remonter()
{
    // With no current row the count is used, so ligne - 1 is the last row; the row above is the
    // enclosing folder, empty when there is none.
    const int ligne = c.dirLocal->currentRow() < 0 ? c.dirLocal->count() : c.dirLocal->currentRow();
    const QString dessus = c.dirLocal->cheminDeLigne(ligne - 1);
    if (dessus.isEmpty())
        return;
    if (c.dirLocal->setChemin(dessus))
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
    // An existing path counts as a failure, so an existing folder is never taken as created.
    if (QFileInfo::exists(*chemin) || !QDir().mkdir(*chemin)) {
        erreur();
        return;
    }
    f.journal(QStringLiteral("Création du répertoire ") + *nom, QStringLiteral("Am"));
    c.dirLocal->rafraichir();
}

void CommandesLocales::renommer()
{
    const QString ancien = c.filLocal->fichier();
    if (ancien.isEmpty())
        return;
    const std::optional<QString> nouveau =
        saisie(QStringLiteral("Nouveau nom du fichier:"), QStringLiteral("Renommer"), ancien);
    if (!nouveau)
        return;
    const std::optional<QString> de = cheminDe(ancien);
    // Both names are checked; either refusal stops with its journal line.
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
        if (const QListWidgetItem* element = c.List1->currentItem())
            nom = element->text();
    } else {
        nom = c.filLocal->fichier();
    }
    // A close asked for while the question was open also stops.
    if (nom.isEmpty() || !confirmerSuppression(nom) || f.fenetre().fermetureDemandee())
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
        m.vues->refaitComparaison();
}

void CommandesLocales::supprimerDossier()
{
    const QString dossier = f.dossierLocalSurligne();
    // A drive's root is never removed.
    if (dossier.size() <= 3)
        return;
    if (!confirmerSuppression(dossier) || f.fenetre().fermetureDemandee())
        return;
    const QString natif = versNatif(dossier);
    // Only an empty folder goes; a folder with files stays whole.
    if (natif.isEmpty() || !QDir().rmdir(natif)) {
        erreur();
        return;
    }
    f.journal(QStringLiteral("Suppression du répertoire ") + dossier, QStringLiteral("Am"));
    // The current folder removed: its parent shows.
    if (dossier.compare(c.dirLocal->chemin(), Qt::CaseInsensitive) == 0
        && c.dirLocal->setChemin(CheminWindows::dossier(dossier))) {
        f.changeDossier();
        return;
    }
    c.dirLocal->rafraichir();
    f.rafraichirLocal();
}

void CommandesLocales::ouvrir(bool comparaison, bool tri)
{
    QString nom;
    if (comparaison || tri) {
        if (const QListWidgetItem* element = (comparaison ? c.List1 : c.List3)->currentItem())
            nom = element->text();
    } else {
        nom = c.filLocal->fichier();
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
    QListWidget* liste = comparaison ? c.List1 : c.List3;
    QString dossier = m.arbres->cleSelectionnee();
    // The selected server folder's key is given the "/" that folder keys end with.
    if (!dossier.isEmpty() && !dossier.endsWith(u'/'))
        dossier += u'/';
    struct Choisi {
        int ligne;
        const QListWidgetItem* element;
        QString nom;
    };
    QList<Choisi> choisis;
    // The row, the item and its text are kept so the item can be matched again after its transfer.
    for (int i = 0; i < liste->count(); ++i)
        if (QListWidgetItem* element = liste->item(i); element->isSelected())
            choisis.append({i, element, element->text()});
    if (choisis.isEmpty())
        return;
    // An empty selection does nothing; a selection with no server folder is an error.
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
    // Shared, so the state outlives this call and each step of the chain reads and advances it.
    auto etat = std::make_shared<Etat>();
    etat->tache = f.fenetre().tache();
    etat->choisis = choisis;
    auto suivant = std::make_shared<std::function<void()>>();
    *suivant = [this, dossier, etat, comparaison, liste, faible = std::weak_ptr(suivant)] {
        // All sent, or a close asked for: the hourglass is released and the server folder
        // relisted, the comparison redone after the listing when it was shown.
        if (etat->suivant >= etat->choisis.size() || f.fenetre().fermetureDemandee()) {
            etat->sablier.liberer();
            m.listage->actualiser(dossier, [this, comparaison] {
                if (comparaison)
                    m.vues->refaitComparaison();
            });
            return;
        }
        // The index is advanced before sending, so the next step takes the next file.
        const Choisi choisi = etat->choisis.at(etat->suivant++);
        m.transferts->envoyer(choisi.nom, dossier, [liste, choisi, suite = faible.lock()](bool parti) {
            // Deselected when it went (the list may have changed meanwhile).
            if (parti && choisi.ligne < liste->count() && liste->item(choisi.ligne) == choisi.element)
                liste->item(choisi.ligne)->setSelected(false);
            // The next file starts only once this transfer has reported.
            if (suite)
                (*suite)();
        });
    };
    (*suivant)();
}
