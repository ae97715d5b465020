/*
 * Carries out the site toolbar's commands on the server through the window's exchange worker and
 * the site listing. BTs_Click checks the view and whether the window is busy, marks it busy, then
 * dispatches. Each command reads the selected folder or the highlighted file from the site trees
 * and may ask for a name or a Yes. It then sends one asynchronous request, and in its completion
 * writes the log line and refreshes the listing of the folder concerned. The completions built by
 * siReussi, the viewing and the selection download hold the window's task, so the window stays
 * busy until that last step.
 */
#include "CommandesSite.h"
#include "ArbresSite.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "DossierTemp.h"
#include "EchangesExplorateur.h"
#include "ImagesActives.h"
#include "Lanceur.h"
#include "ListeDossiers.h"
#include "ListeFTP.h"
#include "ListeFichiers.h"
#include "Sablier.h"
#include "TransfertFichier.h"
#include "TypeProgramme.h"
#include "ListageSite.h"
#include "ControlesExplorateur.h"
#include "FenetreOccupee.h"
#include "HoteExplorateur.h"
#include "ModelesExplorateur.h"
#include "VuesFichiers.h"
#include "TransfertsJournalises.h"
#include "GlissementsExplorateur.h"
#include "SuiviTransfertDossier.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTreeWidget>

namespace {
// The server folder of a file's key: the key without the name at its end.
QString dossierDe(const QString& cle)
{
    // Keeps the trailing slash: "/a/b/f.txt" gives "/a/b/"; a key with no "/" gives an empty
    // string, since lastIndexOf returns -1 and left(0) is empty.
    return cle.left(cle.lastIndexOf(u'/') + 1);
}

// The parent of a server folder's path ("/a/b/" -> "/a/"), empty for the root.
QString parentDe(const QString& dossier)
{
    // Empty and "/" have no parent. Otherwise the search starts at the second-to-last character to
    // skip the trailing slash: "/a/b/" finds the "/" at index 2 and keeps "/a/", and "/a/" finds
    // index 0 and keeps "/".
    if (dossier.size() < 2)
        return QString();
    return dossier.left(dossier.lastIndexOf(u'/', -2) + 1);
}
}

CommandesSite::CommandesSite(HoteExplorateur& hote, const ControlesExplorateur& controles,
                             const ModelesExplorateur& modeles)
    : f(hote)
    , c(controles)
    , m(modeles)
{
}

void CommandesSite::erreur(const QString& raison)
{
    const QString ligne = QStringLiteral("Une erreur s'est produite");
    // The reason, when there is one, follows after " : " on the same red ("Ro") line.
    f.journal(raison.isEmpty() ? ligne : ligne + QStringLiteral(" : ") + raison, QStringLiteral("Ro"));
}

std::function<void(const EchangesServeur::Resultat&)> CommandesSite::siReussi(std::function<void()> reussite)
{
    // The window's task is held by the callback though never read, so it lasts until the server's
    // answer has been handled.
    return [this, tache = f.fenetre().tache(), reussite = std::move(reussite)](const EchangesServeur::Resultat& r) {
        if (r.reussi)
            reussite();
        else
            erreur(r.erreur);
    };
}

void CommandesSite::BTs_Click(int index)
{
    // The view is derived from List1 and List3; a click while the window is busy, or on an image
    // that ImagesActives does not let act in this view, does nothing.
    const ImagesActives::Vue vue = ImagesActives::vue(c.List1, c.List3);
    if (f.fenetre().occupe() || !ImagesActives::agit(ImagesActives::Barre::Site, index, vue))
        return;
    const bool comparaison = vue == ImagesActives::Vue::Comparaison;
    // Marks the window busy for the synchronous part of the command; requests that finish later
    // hold their own task.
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
        voir(comparaison);
        break;
    // Indexes 7 to 9 and any other value fall to default and do nothing.
    case 10: telechargerSelection(); break;
    default:
        break;
    }
}

void CommandesSite::remonter()
{
    // With no selected node an error line is written; at the root, whose node has no parent,
    // nothing happens.
    const QTreeWidgetItem* n = m.arbres->noeudSelectionne();
    if (!n) {
        erreur();
        return;
    }
    // The root has no parent.
    if (const QTreeWidgetItem* parent = n->parent())
        m.listage->charger(ArbresSite::cle(parent));
}

void CommandesSite::creerDossier()
{
    // No selected server folder means no request and no message.
    const QString dossier = m.arbres->cleSelectionnee();
    if (dossier.isEmpty())
        return;
    const std::optional<QString> nom = Dialogues::courant().saisie(
        &f.fenetre(), QStringLiteral("Nom du nouveau répertoire:"), QStringLiteral("Création"));
    // Cancel, an empty name or a close asked during the question all stop before any request.
    if (!nom || nom->isEmpty() || f.fenetre().fermetureDemandee())
        return;
    // The new folder's path is the selected key followed by the name; on success the log line is
    // written and that folder's listing refreshed.
    m.echanges->creerDossier(dossier + *nom, siReussi([this, dossier, nom = *nom] {
                                 f.journal(QStringLiteral("Création du répertoire ") + nom, QStringLiteral("Am"));
                                 m.listage->actualiser(dossier);
                             }));
}

void CommandesSite::renommer()
{
    const QTreeWidgetItem* n = m.arbres->fichierSurligne();
    if (!n)
        return;
    // The key is the file's full server path; the rename keeps the file in its folder by joining
    // that folder with the new name.
    const QString cle = ArbresSite::cle(n);
    const QString ancien = n->text(0);
    const QString dossier = dossierDe(cle);
    const std::optional<QString> nouveau = Dialogues::courant().saisie(
        &f.fenetre(), QStringLiteral("Nouveau nom du fichier:"), QStringLiteral("Renommer"), ancien);
    if (!nouveau || nouveau->isEmpty() || f.fenetre().fermetureDemandee())
        return;
    m.echanges->renommer(cle, dossier + *nouveau, siReussi([this, ancien, dossier, nouveau = *nouveau] {
                             f.journal(ancien + QStringLiteral(" renommé en ") + nouveau, QStringLiteral("Am"));
                             m.listage->actualiser(dossier);
                         }));
}

bool CommandesSite::confirmerSuppression(const QString& nom)
{
    // Any answer other than Oui returns false.
    return Dialogues::courant().message(
               &f.fenetre(), QStringLiteral("Etes-vous sûr de vouloir supprimer ") + nom + QStringLiteral(" ?"),
               QStringLiteral("Suppression"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon)
           == Dialogues::Reponse::Oui;
}

std::optional<CommandesSite::Fichier> CommandesSite::fichierVise(bool comparaison) const
{
    // In the comparison view the file is List2's current item, not the tree's, and its path joins
    // the selected folder, given a "/" when it lacks one, and the name: folder "/a" and item
    // "f.txt" give "/a/f.txt".
    if (comparaison) {
        const QListWidgetItem* element = c.List2->currentItem();
        QString dossier = m.arbres->cleSelectionnee();
        if (!element || dossier.isEmpty())
            return std::nullopt;
        if (!dossier.endsWith(u'/'))
            dossier += u'/';
        return Fichier{element->text(), dossier + element->text()};
    }
    // Elsewhere the highlighted tree item gives both the shown name and its key.
    const QTreeWidgetItem* n = m.arbres->fichierSurligne();
    if (!n)
        return std::nullopt;
    return Fichier{n->text(0), ArbresSite::cle(n)};
}

void CommandesSite::supprimerFichier(bool comparaison)
{
    const std::optional<Fichier> fichier = fichierVise(comparaison);
    // Stops on no file, a refusal, or a close asked during the question.
    if (!fichier || !confirmerSuppression(fichier->nom) || f.fenetre().fermetureDemandee())
        return;
    m.echanges->supprimerFichier(fichier->chemin, siReussi([this, fichier = *fichier, comparaison] {
                                     f.journal(QStringLiteral("Suppression du fichier ") + fichier.nom,
                                               QStringLiteral("Am"));
                                     // The comparison is rebuilt only after the file's folder has
                                     // been listed again, so it compares with the new listing.
                                     m.listage->actualiser(dossierDe(fichier.chemin), [this, comparaison] {
                                         if (comparaison)
                                             m.vues->refaitComparaison();
                                     });
                                 }));
}

void CommandesSite::supprimerDossier()
{
    const QTreeWidgetItem* n = m.arbres->noeudSelectionne();
    // A key must start and end with "/" and have at least three characters: "/a/" passes, while
    // "/" and "//" are refused without a message.
    const QString dossier = ArbresSite::cle(n);
    // The server's root is never deleted, nor anything that is not a
    // folder below it.
    if (!n || dossier.size() < 3 || !dossier.startsWith(u'/') || !dossier.endsWith(u'/'))
        return;
    const QString nom = n->text(0);
    if (!confirmerSuppression(nom) || f.fenetre().fermetureDemandee())
        return;
    m.echanges->supprimerDossier(dossier, siReussi([this, dossier, nom] {
                                     f.journal(QStringLiteral("Suppression du répertoire ") + nom,
                                               QStringLiteral("Am"));
                                     // The parent is refreshed, since the deleted folder itself no
                                     // longer exists.
                                     m.listage->actualiser(parentDe(dossier));
                                 }));
}

bool CommandesSite::CreeRepTemp()
{
    // Three outcomes: an error (red line, false), a folder made now (green line, true), or one
    // already there (no line, true).
    const DossierTemp::Creation c = DossierTemp::creer();
    if (!c.erreur.isEmpty())
        f.journal(c.erreur, QStringLiteral("Ro"));
    else if (c.cree)
        f.journal(QStringLiteral("Création d'un répertoire temporaire qui sera effacé ensuite"), QStringLiteral("Ve"));
    return c.erreur.isEmpty();
}

void CommandesSite::voir(bool comparaison)
{
    // A refused folder (a link, another user's) is never written through.
    if (!CreeRepTemp())
        return;
    const std::optional<Fichier> fichier = fichierVise(comparaison);
    if (!fichier)
        return;
    const QString nom = fichier->nom;
    f.journal(QStringLiteral("Chargement en répertoire temporaire de ") + nom, QStringLiteral("Ve"));
    // A name that would lead out of the viewing folder is never written.
    const QString local = ListeFTP::cheminLocal(DossierTemp::natif(), nom);
    const QString montre = QDir::toNativeSeparators(local.isEmpty() ? DossierTemp::natif() + u'/' + nom : local);
    // Runs once the fetch has ended, told whether the file was received.
    auto ouvrir = [this, nom, local, montre](bool recu) {
        if (!recu) {
            f.journal(QStringLiteral("Impossible d'ouvrir le fichier") + montre, QStringLiteral("Ro"));
            return;
        }
        // What came from the server is shown, never run.
        if (TypeProgramme::lanceUnProgramme(local)) {
            f.journal(QStringLiteral("Ouverture refusée : ") + nom +
                          QStringLiteral(" lancerait un programme. Le fichier reste dans ") +
                          QDir::toNativeSeparators(DossierTemp::natif()),
                      QStringLiteral("Ro"));
            return;
        }
        f.journal(QStringLiteral("Ouverture du fichier..."), QStringLiteral("Ve"));
        if (!Lanceur::courant().ouvrirDocument(local))
            f.journal(QStringLiteral("Impossible d'ouvrir le fichier") + montre, QStringLiteral("Ro"));
    };
    // With no acceptable local path nothing is fetched and the failure line is written at once.
    if (local.isEmpty()) {
        ouvrir(false);
        return;
    }
    // The hourglass is shared with the completion, which releases it before anything is opened,
    // whatever the result.
    auto sablier = std::make_shared<Sablier>();
    m.echanges->recevoir(fichier->chemin, local,
                         [tache = f.fenetre().tache(), sablier, ouvrir](const EchangesServeur::Resultat& r) {
                             sablier->liberer();
                             ouvrir(r.reussi);
                         });
}

void CommandesSite::telechargerSelection()
{
    const QString dossier = m.arbres->cleSelectionnee();
    // Without a selected server folder an error line is written and nothing is fetched.
    if (dossier.isEmpty()) {
        erreur();
        return;
    }
    // The names selected now, fetched one after the other.
    struct Choisi {
        // Row and item are kept to find the same entry later; the name is copied because the item
        // may be gone when its download ends.
        int ligne;
        const QListWidgetItem* element;
        QString nom;
    };
    QList<Choisi> choisis;
    for (int i = 0; i < c.List2->count(); ++i)
        if (QListWidgetItem* element = c.List2->item(i); element->isSelected())
            choisis.append({i, element, element->text()});
    // Shared by every step of the chain: the task and the hourglass last until the chain ends, and
    // suivant is the index of the next name to fetch.
    struct Etat {
        FenetreOccupee::Tache tache;
        Sablier sablier;
        QList<Choisi> choisis;
        qsizetype suivant = 0;
    };
    auto etat = std::make_shared<Etat>();
    etat->tache = f.fenetre().tache();
    etat->choisis = choisis;
    // The step refers to itself only weakly, so the function does not own itself; the strong
    // reference lives in the pending download's callback, which keeps the chain alive while a
    // download runs and lets it go after the last one.
    auto suivant = std::make_shared<std::function<void()>>();
    *suivant = [this, dossier, etat, faible = std::weak_ptr(suivant)] {
        // The chain ends once every name has been tried or a close is asked: the hourglass is
        // released, the folder listed again and the comparison rebuilt. With nothing selected this
        // happens on the first call.
        if (etat->suivant >= etat->choisis.size() || f.fenetre().fermetureDemandee()) {
            etat->sablier.liberer();
            m.listage->actualiser(dossier, [this, etat] { m.vues->refaitComparaison(); });
            return;
        }
        // The index advances before the request, so a failed download is passed over and the next
        // one still starts.
        const Choisi choisi = etat->choisis.at(etat->suivant++);
        // The server path is the selected folder plus the name; the local target is the bare name.
        m.transferts->telecharger(dossier + choisi.nom, choisi.nom, [this, choisi, suite = faible.lock()](bool recu) {
            // Deselected when it came (the list may have changed meanwhile).
            if (recu && choisi.ligne < c.List2->count() && c.List2->item(choisi.ligne) == choisi.element)
                c.List2->item(choisi.ligne)->setSelected(false);
            // A failed download also calls the next step; only a received file is deselected.
            if (suite)
                (*suite)();
        });
    };
    (*suivant)();
}

void CommandesSite::TelechargeDossier(const QString& base)
{
    // The progress frame is prepared with the window's width even when no folder is selected and
    // nothing follows.
    m.suiviDossier->preparer(f.fenetre().width());
    const QTreeWidgetItem* n = m.arbres->noeudSelectionne();
    if (!n)
        return;
    const QString nomSite = n->text(0);
    const QString dossierSite = ArbresSite::cle(n);
    // A name that could lead out of the local folder is never made there.
    if (!ListeFTP::nomAcceptable(nomSite)) {
        f.journal(QStringLiteral("Nom de répertoire refusé : ") + nomSite, QStringLiteral("Ro"));
        return;
    }
    // The question shows the server folder's name and the name of base; No, or a close asked
    // meanwhile, stops before anything is made.
    if (!SuiviTransfertDossier::confirmer(&f.fenetre(), nomSite, CheminWindows::nom(base))
        || f.fenetre().fermetureDemandee())
        return;

    m.suiviDossier->montrer();
    // Two forms of the same local folder: dossierLocal in Windows form for the local pane and the
    // log, natif for the file system; an empty natif counts as a folder that could not be made.
    const QString dossierLocal = CheminWindows::joindre(base, nomSite);
    const QString natif = TransfertFichier::cheminLocal(base, nomSite);
    // An existing folder is used as it is; only a missing one is made.
    if (!natif.isEmpty() && QFileInfo(natif).isDir())
        f.journal(QStringLiteral("Répertoire ") + nomSite + QStringLiteral(" déjà existant"), QStringLiteral("Am"));
    else if (!natif.isEmpty() && QDir().mkdir(natif))
        f.journal(QStringLiteral("Création du répertoire ") + nomSite, QStringLiteral("Am"));
    else
        f.journal(QStringLiteral("Impossible de créer le répertoire ") + dossierLocal, QStringLiteral("Ro"));

    // The local pane shows the new folder, the site pane the server folder.
    if (c.dirLocal->setChemin(dossierLocal))
        f.changeDossier();
    // The file list is read only once the server folder has been listed again.
    m.listage->actualiser(dossierSite, [this, nomSite, dossierLocal] {
        // The files as listed now: what the author clicks meanwhile changes
        // neither where they come from nor where they go.
        QStringList noms, cles;
        for (int i = 0; i < c.trvSiteFil->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* fichier = c.trvSiteFil->topLevelItem(i);
            noms << fichier->text(0);
            cles << ArbresSite::cle(fichier);
        }
        // The count is fixed here; the frame runs that many indexes, index i fetching noms[i] from
        // cles[i].
        const int total = int(noms.size());
        f.journal(QStringLiteral("Début du chargement des ") + QString::number(total) + QStringLiteral(" fichiers."),
                  QStringLiteral("Ve"));
        m.suiviDossier->executer(
            total,
            [this, noms, cles, dossierLocal](int i, TransfertDossier::Fin fin) {
                // Each file goes into dossierLocal under its server name; fin gets the received
                // size, or none for a failure or a cancellation.
                TransfertFichier::telecharger(
                    *m.echanges, cles.at(i), dossierLocal, noms.at(i),
                    [this, nom = noms.at(i), dossierLocal, fin](bool recu) {
                        if (!recu) {
                            // A file stopped by "Annuler" is not a failure.
                            if (!m.suiviDossier->annule() && !f.fenetre().fermetureDemandee())
                                f.journal(QStringLiteral("Téléchargement échoué de ") + nom, QStringLiteral("Ro"));
                            fin(std::nullopt);
                            return;
                        }
                        // The size is read back from the local file, then the local pane is
                        // refreshed to show it.
                        const qint64 taille = QFileInfo(TransfertFichier::cheminLocal(dossierLocal, nom)).size();
                        f.rafraichirLocal();
                        fin(taille);
                    });
            },
            [this, total, nomSite](TransfertDossier::Issue issue) {
                // The final line's text and colour come from the issue, the count and the folder
                // name; the frame is hidden after it.
                const TransfertDossier::Ligne ligne = TransfertDossier::ligneFinale(issue, total, nomSite);
                f.EcritJournal(ligne.texte, ligne.code);
                m.suiviDossier->cacher();
            },
            f.fenetre());
    });
}
