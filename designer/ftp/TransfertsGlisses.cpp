/*
 * Carries out the drops of the FTP explorer and the upload of a local folder. deposer maps the
 * source and target controls to a Depot through ReglesGlisser, refuses the drop while the window
 * is busy, and dispatches it to one private step per kind. Each step reads what it needs from the
 * panes at once, then hands the transfer to TransfertsJournalises, TransfertFichier or
 * SuiviTransfertDossier, whose callbacks refresh the server listing or the comparison view.
 * Callbacks capture the window's tache() and this, so the object must outlive every pending
 * transfer.
 */
#include "TransfertsGlisses.h"
#include "ArbresSite.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CommandesSite.h"
#include "Dialogues.h"
#include "EchangesExplorateur.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ReglesGlisser.h"
#include "RemplacementSite.h"
#include "TailleFichierLocal.h"
#include "TransfertFichier.h"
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
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

// Only references are kept, so the host, controls and models must outlive this object.
TransfertsGlisses::TransfertsGlisses(HoteExplorateur& hote, const ControlesExplorateur& controles,
                                     const ModelesExplorateur& modeles)
    : f(hote)
    , c(controles)
    , m(modeles)
{
}

void TransfertsGlisses::deposer(QWidget* source, QWidget* cible, bool dossierGlisse, const QPoint& global)
{
    using D = ReglesGlisser::Depot;
    // The Depot depends only on which explorer controls the drag left and reached.
    const D depot = ReglesGlisser::depot(m.glissements->controle(source), m.glissements->controle(cible));
    if (depot == D::Rien || f.fenetre().occupe())
        return;
    // What lands on a server folder goes into it: it is the selected one from then on.
    if (cible == c.trvSiteDir && (depot == D::EnvoieFichier || depot == D::EnvoieDossier))
        choisirDossierSiteSous(global);
    // Read only after the folder under the pointer was selected, so a drop on a folder counts as a
    // chosen folder even with no earlier selection.
    const bool dossierChoisi = !m.arbres->cleSelectionnee().isEmpty();
    // Held until deposer returns; the tache() copies captured below live on until their callbacks
    // run.
    const FenetreOccupee::Occupation occupation(&f.fenetre());
    switch (depot) {
    case D::TelechargeFichier:
        // telechargeFichier dereferences the highlighted node without a check, so this test is its
        // guard.
        if (m.arbres->fichierSurligne())
            telechargeFichier();
        break;
    case D::EnvoieFichier:
        if (dossierChoisi)
            envoieFichier(source);
        break;
    case D::EnvoieDossier:
        if (dossierChoisi)
            EnvoieDossier();
        break;
    case D::TelechargeComparaison:
    case D::EnvoieComparaison:
        if (dossierChoisi)
            comparaison(depot == D::EnvoieComparaison);
        break;
    case D::TelechargeDossier:
        // Only a drag that began on the server folder tree names a server folder to fetch.
        if (dossierGlisse)
            m.commandesSite->TelechargeDossier(dossierLocalSous(global));
        break;
    case D::Rien:
        break;
    }
}

QString TransfertsGlisses::dossierLocalSous(const QPoint& global) const
{
    // Away from any entry, indexAt gives an invalid index (row -1); an empty path from
    // cheminDeLigne then falls back to the list's own folder.
    const QPoint ici = c.dirLocal->viewport()->mapFromGlobal(global);
    const QString sous = c.dirLocal->cheminDeLigne(c.dirLocal->indexAt(ici).row());
    return sous.isEmpty() ? c.dirLocal->chemin() : sous;
}

void TransfertsGlisses::choisirDossierSiteSous(const QPoint& global)
{
    const QPoint ici = c.trvSiteDir->viewport()->mapFromGlobal(global);
    // itemAt is null over empty space, and the current selection then stays.
    if (const QTreeWidgetItem* n = c.trvSiteDir->itemAt(ici))
        m.arbres->selectionner(ArbresSite::cle(n));
}

void TransfertsGlisses::telechargeFichier()
{
    const QTreeWidgetItem* n = m.arbres->fichierSurligne();
    // Column 0 holds the file name, and the node's key serves as its server path.
    const QString nom = n->text(0);
    f.journal(QStringLiteral("Début du téléchargement de ") + nom, QStringLiteral("Ve"));
    // The callback ignores the result; it only keeps the captured tache alive until the download
    // ends.
    m.transferts->telecharger(ArbresSite::cle(n), nom, [tache = f.fenetre().tache()](bool) {});
}

void TransfertsGlisses::envoieFichier(QWidget* source)
{
    // When the drag comes from the local file list, its chosen file is used; from any other
    // source, the current row of List3 is used.
    QString nom;
    if (source == c.filLocal)
        nom = c.filLocal->fichier();
    else if (const QListWidgetItem* element = c.List3->currentItem())
        nom = element->text();
    // Without a name, nothing is sent and nothing is logged.
    if (nom.isEmpty())
        return;
    const QString dossier = m.arbres->cleSelectionnee();
    // The file as the local list shows it now.
    const QString local = c.filLocal->chemin();
    // The server folder as it is now: a file of that name there is replaced
    // only after the author's Yes. A folder that cannot be listed hides no
    // such file; the upload then tells what the server says.
    m.echanges->lister(
        dossier, [this, local, nom, dossier, tache = f.fenetre().tache()](const EchangesExplorateur::Resultat& r) {
            // A close asked while the listing ran ends the drop here.
            if (f.fenetre().fermetureDemandee())
                return;
            // The question is asked only when the listing succeeded and shows the name. A No, or a
            // close asked while the question was open, stops before anything is logged.
            if (r.reussi && RemplacementSite::present(r.entrees, nom)
                && (!RemplacementSite::confirmer(&f.fenetre(), nom) || f.fenetre().fermetureDemandee()))
                return;
            f.journal(QStringLiteral("Téléchargement vers site de ") + nom, QStringLiteral("Ve"));
            // The server folder's listing is read again only when the file went.
            m.transferts->envoyerDe(local, nom, dossier, [this, dossier, tache](bool parti) {
                if (parti)
                    m.listage->actualiser(dossier);
            });
        });
}

void TransfertsGlisses::comparaison(bool envoi)
{
    // An upload takes its name from List1, a download from List2.
    const QListWidgetItem* element = (envoi ? c.List1 : c.List2)->currentItem();
    if (!element)
        return;
    const QString nom = element->text();
    const QString dossier = m.arbres->cleSelectionnee();
    const QString debut =
        envoi ? QStringLiteral("Téléchargement vers site de ") : QStringLiteral("Début du téléchargement de ");
    f.journal(debut + nom, QStringLiteral("Ve"));
    if (envoi) {
        // On success the listing is read again before refaitComparaison, so the rebuilt view sees
        // the new file.
        m.transferts->envoyer(nom, dossier, [this, dossier, tache = f.fenetre().tache()](bool parti) {
            // A failed upload leaves the comparison view as it was.
            if (parti)
                m.listage->actualiser(dossier, [this] { m.vues->refaitComparaison(); });
        });
    } else {
        // Key and name are joined with no separator, as EnvoieDossier joins them, so the key
        // carries its closing slash. The view is rebuilt whatever the result.
        m.transferts->telecharger(dossier + nom, nom,
                                  [this, tache = f.fenetre().tache()](bool) { m.vues->refaitComparaison(); });
    }
}

void TransfertsGlisses::EnvoieDossier()
{
    // The stop flag and the frame are cleared before anything else, so a cancel from an earlier
    // run cannot stop this one.
    m.suiviDossier->preparer(f.fenetre().width());
    // The dragged folder is opened first: the local panes show it whatever
    // the answer.
    const QString chemin = f.dossierLocalSurligne();
    // setChemin reports whether the folder changed; only then are the other local panes brought
    // along.
    if (c.dirLocal->setChemin(chemin))
        f.changeDossier();
    const QString nom = CheminWindows::nom(chemin);
    const QTreeWidgetItem* choisi = m.arbres->noeudSelectionne();
    // Without a selected server folder, the drop ends after the local panes have moved.
    if (!choisi)
        return;
    // A whole drive has no folder name to make on the server.
    if (nom.isEmpty()) {
        f.journal(QStringLiteral("Un lecteur entier ne peut pas être copié sur le site"), QStringLiteral("Ro"));
        return;
    }
    const QString parent = ArbresSite::cle(choisi);
    // A No, or a close asked while the question was open, ends here with the frame prepared but
    // never shown.
    if (!SuiviTransfertDossier::confirmer(&f.fenetre(), nom, choisi->text(0)) || f.fenetre().fermetureDemandee())
        return;

    m.suiviDossier->montrer();
    // The target is the parent key, then the name, then a slash: with parent "/cours/" and nom
    // "photos", the files go under "/cours/photos/".
    const QString dossier = parent + nom + u'/';
    // The files as the local list shows them now, sent where the server
    // folder is now: what the author clicks meanwhile changes neither.
    const QString local = c.filLocal->chemin();
    // The names are copied now; the loop's indexes refer to this list, so later changes to the
    // pane cannot shift them.
    QStringList noms;
    for (int i = 0; i < c.filLocal->count(); ++i)
        noms << c.filLocal->item(i)->text();
    auto envoyer = [this, nom, dossier, local, noms] {
        // The new folder's listing is read first, and only then does the loop start.
        m.listage->actualiser(dossier, [this, nom, dossier, local, noms] {
            f.journal(QStringLiteral("Téléchargement vers site du dossier ") + nom, QStringLiteral("Ve"));
            const int total = int(noms.size());
            m.suiviDossier->executer(
                total,
                [this, noms, dossier, local](int i, TransfertDossier::Fin fin) {
                    // i runs from 0 to total - 1 over the copied names.
                    const QString fichier = noms.at(i);
                    TransfertFichier::envoyer(*m.echanges, local, fichier, dossier + fichier,
                                              [this, local, fichier, fin](bool parti) {
                                                  if (parti) {
                                                      // The byte count given to the loop is the local
                                                      // file's size as read now; a file gone meanwhile
                                                      // counts as 0 bytes.
                                                      fin(QFileInfo(TransfertFichier::cheminLocal(local, fichier)).size());
                                                      return;
                                                  }
                                                  // A file stopped by "Annuler" is not a failure.
                                                  if (!m.suiviDossier->annule() && !f.fenetre().fermetureDemandee())
                                                      f.journal(QStringLiteral("''Upload'' échoué de ") + fichier,
                                                                QStringLiteral("Ro"));
                                                  // In both failure cases the loop gets no size; it
                                                  // then chooses between Annule and an error by asking
                                                  // its stop test.
                                                  fin(std::nullopt);
                                              });
                },
                [this, dossier, nom, total](TransfertDossier::Issue issue) {
                    // The listing is read again before the frame hides, so the tree matches the
                    // final line; total is the number of names, shown only on Reussi.
                    m.listage->actualiser(dossier, [this, issue, total, nom] {
                        m.suiviDossier->cacher();
                        const TransfertDossier::Ligne fin = TransfertDossier::ligneFinale(issue, total, nom);
                        f.EcritJournal(fin.texte, fin.code);
                    });
                },
                f.fenetre());
        });
    };
    // The folder made on the server, or found there already.
    EchangesExplorateur& echanges = *m.echanges;
    // A failed creation does not stop the upload: the folder may already exist, and a listing of
    // it decides which line to log.
    echanges.creerDossier(parent + nom, [this, nom, dossier, envoyer, tache = f.fenetre().tache()](const auto& cree) {
        if (cree.reussi) {
            f.journal(QStringLiteral("Création du répertoire ") + nom, QStringLiteral("Am"));
            envoyer();
            return;
        }
        m.echanges->lister(dossier, [this, nom, envoyer, tache](const auto& present) {
            if (present.reussi)
                f.journal(QStringLiteral("Répertoire ") + nom + QStringLiteral(" déjà présent."), QStringLiteral("Am"));
            else
                f.journal(QStringLiteral("Impossible de créer le répertoire ") + nom + QStringLiteral(" sur le site"),
                          QStringLiteral("Ro"));
            // envoyer runs after either line, so the loop starts whatever the listing said.
            envoyer();
        });
    });
}

void TransfertsGlisses::appuiFichierLocal()
{
    const QString nom = c.filLocal->fichier();
    if (nom.isEmpty())
        return;
    // The drag begins before the size check, even when the file turns out to be gone.
    m.glissements->commencer(c.filLocal);
    const QFileInfo fichier(TransfertFichier::cheminLocal(c.filLocal->chemin(), nom));
    // Gone since the list was read: nothing to tell but that.
    if (!fichier.isFile()) {
        c.LTTT->clear();
        f.EcritJournal(nom + QStringLiteral(" (en local): fichier introuvable"), QStringLiteral("Ro"));
        return;
    }
    const QString texte = TexteTailleLocal(fichier.size());
    c.LTTT->setText(texte);
    f.EcritJournal(nom + QStringLiteral(" (en local): ") + texte, QStringLiteral("Pi"));
}
