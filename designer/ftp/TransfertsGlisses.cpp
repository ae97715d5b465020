#include "TransfertsGlisses.h"
#include "ArbresSite.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CommandesSite.h"
#include "Dialogues.h"
#include "EtatFTP.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ReglesGlisser.h"
#include "TailleFichierLocal.h"
#include "TransfertFichier.h"
#include "clsFTP.h"
#include "ftp1.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

TransfertsGlisses::TransfertsGlisses(ftp1& fenetre)
    : f(fenetre)
{
}

void TransfertsGlisses::deposer(QWidget* source, QWidget* cible, bool dossierGlisse)
{
    using D = ReglesGlisser::Depot;
    const D depot = ReglesGlisser::depot(f.controle(source), f.controle(cible));
    if (depot == D::Rien || f.occupe())
        return;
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
            f.m_commandesSite->TelechargeDossier();
        break;
    case D::Rien:
        break;
    }
}

void TransfertsGlisses::telechargeFichier()
{
    const QTreeWidgetItem* n = f.fichierSurligne();
    const QString nom = n->text(0);
    const QString cle = ArbresSite::cle(n);
    if (f.journal(QStringLiteral("Début du téléchargement de ") + nom, QStringLiteral("Ve")))
        f.telechargeVersLocal(cle, nom);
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
    const QPointer<ftp1> moi(&f);
    if (f.journal(QStringLiteral("Téléchargement vers site de ") + nom, QStringLiteral("Ve")) &&
        f.envoieVersSite(nom, dossier) && moi)
        f.ChargeSite(dossier);
}

void TransfertsGlisses::comparaison(bool envoi)
{
    const QListWidgetItem* element = (envoi ? f.m_List1 : f.m_List2)->currentItem();
    if (!element)
        return;
    const QString nom = element->text();
    const QString dossier = f.dossierSite();
    const QPointer<ftp1> moi(&f);
    const QString debut =
        envoi ? QStringLiteral("Téléchargement vers site de ") : QStringLiteral("Début du téléchargement de ");
    if (!f.journal(debut + nom, QStringLiteral("Ve")))
        return;
    if (envoi) {
        // A failed upload leaves the comparison view as it was.
        if (!f.envoieVersSite(nom, dossier) || !moi)
            return;
        f.ChargeSite(dossier);
    } else {
        f.telechargeVersLocal(dossier + nom, nom);
    }
    if (!moi)
        return;
    f.refaitComparaison();
}

void TransfertsGlisses::EnvoieDossier()
{
    const QPointer<ftp1> moi(&f);
    f.preparerTransfertDossier();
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
    if (!f.confirmeCopie(nom, choisi->text(0)) || !moi)
        return;

    f.montreProgression();
    const QString dossier = parent + nom + u'/';
    clsFTP* ftp = EtatFTP::programme().oFTP.get();
    bool vivant;
    if (ftp && ftp->CreeRepertoire(parent + nom))
        vivant = f.journal(QStringLiteral("Création du répertoire ") + nom, QStringLiteral("Am"));
    else if (ftp && ftp->AttribueRepertoireCourant(dossier))
        vivant = f.journal(QStringLiteral("Répertoire ") + nom + QStringLiteral(" déjà présent."), QStringLiteral("Am"));
    else
        vivant = f.journal(QStringLiteral("Impossible de créer le répertoire ") + nom + QStringLiteral(" sur le site"),
                           QStringLiteral("Ro"));
    if (!vivant)
        return;
    f.ChargeSite(dossier);
    if (!moi || !f.journal(QStringLiteral("Téléchargement vers site du dossier ") + nom, QStringLiteral("Ve")))
        return;

    // The files as the local list shows them now, sent where the server
    // folder is now: what the author clicks meanwhile changes neither.
    const QString local = f.m_filLocal->chemin();
    QStringList noms;
    for (int i = 0; i < f.m_filLocal->count(); ++i)
        noms << f.m_filLocal->item(i)->text();
    const int total = int(noms.size());
    const TransfertDossier::Issue issue = f.boucleTransfert(total, [&](int i) -> std::optional<qint64> {
        const QString& fichier = noms.at(i);
        if (TransfertFichier::envoyer(local, fichier, dossier + fichier))
            return QFileInfo(TransfertFichier::cheminLocal(local, fichier)).size();
        // A file stopped by "Annuler" is not a failure.
        if (moi && !f.CnDl && !f.fermetureDemandee())
            f.journal(QStringLiteral("''Upload'' échoué de ") + fichier, QStringLiteral("Ro"));
        return std::nullopt;
    });
    if (!moi)
        return;
    f.ChargeSite(dossier);
    if (!moi)
        return;
    f.cacheProgression();
    const TransfertDossier::Ligne fin = TransfertDossier::ligneFinale(issue, total, nom);
    f.EcritJournal(fin.texte, fin.code);
}

void TransfertsGlisses::appuiFichierLocal()
{
    const QString nom = f.m_filLocal->fichier();
    if (nom.isEmpty())
        return;
    f.debutGlisser(f.m_filLocal);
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
