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
#include "ftp1.h"
#include "TransfertsJournalises.h"
#include "GlissementsExplorateur.h"
#include "SuiviTransfertDossier.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

TransfertsGlisses::TransfertsGlisses(ftp1& fenetre)
    : f(fenetre)
{
}

void TransfertsGlisses::deposer(QWidget* source, QWidget* cible, bool dossierGlisse, const QPoint& global)
{
    using D = ReglesGlisser::Depot;
    const D depot = ReglesGlisser::depot(f.m_glissements->controle(source), f.m_glissements->controle(cible));
    if (depot == D::Rien || f.occupe())
        return;
    // What lands on a server folder goes into it: it is the selected one from then on.
    if (cible == f.m_trvSiteDir && (depot == D::EnvoieFichier || depot == D::EnvoieDossier))
        choisirDossierSiteSous(global);
    const bool dossierChoisi = !f.dossierSite().isEmpty();
    const ftp1::Occupation occupation(&f);
    switch (depot) {
    case D::TelechargeFichier:
        if (f.fichierSurligne())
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
        if (dossierGlisse)
            f.m_commandesSite->TelechargeDossier(dossierLocalSous(global));
        break;
    case D::Rien:
        break;
    }
}

QString TransfertsGlisses::dossierLocalSous(const QPoint& global) const
{
    const QPoint ici = f.m_dirLocal->viewport()->mapFromGlobal(global);
    const QString sous = f.m_dirLocal->cheminDeLigne(f.m_dirLocal->indexAt(ici).row());
    return sous.isEmpty() ? f.m_dirLocal->chemin() : sous;
}

void TransfertsGlisses::choisirDossierSiteSous(const QPoint& global)
{
    const QPoint ici = f.m_trvSiteDir->viewport()->mapFromGlobal(global);
    if (const QTreeWidgetItem* n = f.m_trvSiteDir->itemAt(ici))
        f.m_arbres->selectionner(ArbresSite::cle(n));
}

void TransfertsGlisses::telechargeFichier()
{
    const QTreeWidgetItem* n = f.fichierSurligne();
    const QString nom = n->text(0);
    f.journal(QStringLiteral("Début du téléchargement de ") + nom, QStringLiteral("Ve"));
    f.m_transferts->telecharger(ArbresSite::cle(n), nom, [tache = f.tache()](bool) {});
}

void TransfertsGlisses::envoieFichier(QWidget* source)
{
    QString nom;
    if (source == f.m_filLocal)
        nom = f.m_filLocal->fichier();
    else if (const QListWidgetItem* element = f.m_List3->currentItem())
        nom = element->text();
    if (nom.isEmpty())
        return;
    const QString dossier = f.dossierSite();
    // The file as the local list shows it now.
    const QString local = f.m_filLocal->chemin();
    // The server folder as it is now: a file of that name there is replaced
    // only after the author's Yes. A folder that cannot be listed hides no
    // such file; the upload then tells what the server says.
    f.m_echanges->lister(dossier, [this, local, nom, dossier,
                                   tache = f.tache()](const EchangesExplorateur::Resultat& r) {
        if (f.fermetureDemandee())
            return;
        if (r.reussi && RemplacementSite::present(r.entrees, nom)
            && (!RemplacementSite::confirmer(&f, nom) || f.fermetureDemandee()))
            return;
        f.journal(QStringLiteral("Téléchargement vers site de ") + nom, QStringLiteral("Ve"));
        f.m_transferts->envoyerDe(local, nom, dossier, [this, dossier, tache](bool parti) {
            if (parti)
                f.ChargeSite(dossier);
        });
    });
}

void TransfertsGlisses::comparaison(bool envoi)
{
    const QListWidgetItem* element = (envoi ? f.m_List1 : f.m_List2)->currentItem();
    if (!element)
        return;
    const QString nom = element->text();
    const QString dossier = f.dossierSite();
    const QString debut =
        envoi ? QStringLiteral("Téléchargement vers site de ") : QStringLiteral("Début du téléchargement de ");
    f.journal(debut + nom, QStringLiteral("Ve"));
    if (envoi) {
        f.m_transferts->envoyer(nom, dossier, [this, dossier, tache = f.tache()](bool parti) {
            // A failed upload leaves the comparison view as it was.
            if (parti)
                f.ChargeSite(dossier, [this] { f.refaitComparaison(); });
        });
    } else {
        f.m_transferts->telecharger(dossier + nom, nom, [this, tache = f.tache()](bool) { f.refaitComparaison(); });
    }
}

void TransfertsGlisses::EnvoieDossier()
{
    f.m_suiviDossier->preparer(f.width());
    // The dragged folder is opened first: the local panes show it whatever
    // the answer.
    const QString chemin = f.dossierLocalSurligne();
    if (f.m_dirLocal->setChemin(chemin))
        f.changeDossier();
    const QString nom = CheminWindows::nom(chemin);
    const QTreeWidgetItem* choisi = f.dossierChoisi();
    if (!choisi)
        return;
    // A whole drive has no folder name to make on the server.
    if (nom.isEmpty()) {
        f.journal(QStringLiteral("Un lecteur entier ne peut pas être copié sur le site"), QStringLiteral("Ro"));
        return;
    }
    const QString parent = ArbresSite::cle(choisi);
    if (!SuiviTransfertDossier::confirmer(&f, nom, choisi->text(0)) || f.fermetureDemandee())
        return;

    f.m_suiviDossier->montrer();
    const QString dossier = parent + nom + u'/';
    // The files as the local list shows them now, sent where the server
    // folder is now: what the author clicks meanwhile changes neither.
    const QString local = f.m_filLocal->chemin();
    QStringList noms;
    for (int i = 0; i < f.m_filLocal->count(); ++i)
        noms << f.m_filLocal->item(i)->text();
    auto envoyer = [this, nom, dossier, local, noms] {
        f.ChargeSite(dossier, [this, nom, dossier, local, noms] {
            f.journal(QStringLiteral("Téléchargement vers site du dossier ") + nom, QStringLiteral("Ve"));
            const int total = int(noms.size());
            f.boucleTransfert(
                total,
                [this, noms, dossier, local](int i, TransfertDossier::Fin fin) {
                    const QString fichier = noms.at(i);
                    TransfertFichier::envoyer(*f.m_echanges, local, fichier, dossier + fichier,
                                              [this, local, fichier, fin](bool parti) {
                                                  if (parti) {
                                                      fin(QFileInfo(TransfertFichier::cheminLocal(local, fichier)).size());
                                                      return;
                                                  }
                                                  // A file stopped by "Annuler" is not a failure.
                                                  if (!f.m_suiviDossier->annule() && !f.fermetureDemandee())
                                                      f.journal(QStringLiteral("''Upload'' échoué de ") + fichier,
                                                                QStringLiteral("Ro"));
                                                  fin(std::nullopt);
                                              });
                },
                [this, dossier, nom, total](TransfertDossier::Issue issue) {
                    f.ChargeSite(dossier, [this, issue, total, nom] {
                        f.m_suiviDossier->cacher();
                        const TransfertDossier::Ligne fin = TransfertDossier::ligneFinale(issue, total, nom);
                        f.EcritJournal(fin.texte, fin.code);
                    });
                });
        });
    };
    // The folder made on the server, or found there already.
    EchangesExplorateur& echanges = *f.m_echanges;
    echanges.creerDossier(parent + nom, [this, nom, dossier, envoyer, tache = f.tache()](const auto& cree) {
        if (cree.reussi) {
            f.journal(QStringLiteral("Création du répertoire ") + nom, QStringLiteral("Am"));
            envoyer();
            return;
        }
        f.m_echanges->lister(dossier, [this, nom, envoyer, tache](const auto& present) {
            if (present.reussi)
                f.journal(QStringLiteral("Répertoire ") + nom + QStringLiteral(" déjà présent."), QStringLiteral("Am"));
            else
                f.journal(QStringLiteral("Impossible de créer le répertoire ") + nom + QStringLiteral(" sur le site"),
                          QStringLiteral("Ro"));
            envoyer();
        });
    });
}

void TransfertsGlisses::appuiFichierLocal()
{
    const QString nom = f.m_filLocal->fichier();
    if (nom.isEmpty())
        return;
    f.m_glissements->commencer(f.m_filLocal);
    const QFileInfo fichier(TransfertFichier::cheminLocal(f.m_filLocal->chemin(), nom));
    // Gone since the list was read: nothing to tell but that.
    if (!fichier.isFile()) {
        f.m_LTTT->clear();
        f.EcritJournal(nom + QStringLiteral(" (en local): fichier introuvable"), QStringLiteral("Ro"));
        return;
    }
    const QString texte = TexteTailleLocal(fichier.size());
    f.m_LTTT->setText(texte);
    f.EcritJournal(nom + QStringLiteral(" (en local): ") + texte, QStringLiteral("Pi"));
}
