#include "CommandesSite.h"
#include "ArbresSite.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "DossierTemp.h"
#include "EtatFTP.h"
#include "Lanceur.h"
#include "ListeDossiers.h"
#include "ListeFTP.h"
#include "ListeFichiers.h"
#include "Sablier.h"
#include "TransfertFichier.h"
#include "TypeProgramme.h"
#include "clsFTP.h"
#include "ftp1.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTreeWidget>

namespace {
clsFTP* client()
{
    return EtatFTP::programme().oFTP.get();
}

// The server folder of a file's key: the key without the name at its end.
QString dossierDe(const QString& cle)
{
    return cle.left(cle.lastIndexOf(u'/') + 1);
}

// The parent of a server folder's path ("/a/b/" -> "/a/"), empty for the root.
QString parentDe(const QString& dossier)
{
    if (dossier.size() < 2)
        return QString();
    return dossier.left(dossier.lastIndexOf(u'/', -2) + 1);
}
}

CommandesSite::CommandesSite(ftp1& fenetre)
    : f(fenetre)
{
}

void CommandesSite::erreur()
{
    f.journal(QStringLiteral("Une erreur s'est produite"), QStringLiteral("Ro"));
}

bool CommandesSite::serveur(const std::function<bool(clsFTP&)>& operation)
{
    clsFTP* ftp = client();
    if (ftp && operation(*ftp))
        return true;
    erreur();
    return false;
}

void CommandesSite::BTs_Click(int index)
{
    if (f.occupe())
        return;
    const bool comparaison = !f.m_List1->isHidden();
    if (comparaison && index != 4 && index != 6 && index != 10)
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
        voir(comparaison);
        break;
    case 10:
        if (comparaison)
            telechargerSelection();
        break;
    default:
        break;
    }
}

void CommandesSite::remonter()
{
    const QTreeWidgetItem* n = f.dossierChoisi();
    if (!n) {
        erreur();
        return;
    }
    // The root has no parent.
    if (const QTreeWidgetItem* parent = n->parent())
        f.ChargeSite(ArbresSite::cle(parent));
}

void CommandesSite::creerDossier()
{
    const QString dossier = f.dossierSite();
    if (dossier.isEmpty())
        return;
    const QPointer<ftp1> moi(&f);
    const std::optional<QString> nom =
        Dialogues::courant().saisie(&f, QStringLiteral("Nom du nouveau répertoire:"), QStringLiteral("Création"));
    if (!moi || !nom || nom->isEmpty())
        return;
    if (!serveur([&](clsFTP& ftp) { return ftp.CreeRepertoire(dossier + *nom); }))
        return;
    if (f.journal(QStringLiteral("Création du répertoire ") + *nom, QStringLiteral("Am")))
        f.ChargeSite(dossier);
}

void CommandesSite::renommer()
{
    const QTreeWidgetItem* n = f.fichierSurligne();
    if (!n)
        return;
    const QString cle = ArbresSite::cle(n);
    const QString ancien = n->text(0);
    const QString dossier = dossierDe(cle);
    const QPointer<ftp1> moi(&f);
    const std::optional<QString> nouveau = Dialogues::courant().saisie(
        &f, QStringLiteral("Nouveau nom du fichier:"), QStringLiteral("Renommer"), ancien);
    if (!moi || !nouveau || nouveau->isEmpty())
        return;
    if (!serveur([&](clsFTP& ftp) { return ftp.RenommeFichier(cle, dossier + *nouveau); }))
        return;
    if (f.journal(ancien + QStringLiteral(" renommé en ") + *nouveau, QStringLiteral("Am")))
        f.ChargeSite(dossier);
}

bool CommandesSite::confirmerSuppression(const QString& nom)
{
    return Dialogues::courant().message(&f, QStringLiteral("Etes-vous sûr de vouloir supprimer ") + nom +
                                                QStringLiteral(" ?"),
                                        QStringLiteral("Suppression"), Dialogues::Icone::Question,
                                        Dialogues::Boutons::OuiNon) == Dialogues::Reponse::Oui;
}

std::optional<CommandesSite::Fichier> CommandesSite::fichierVise(bool comparaison) const
{
    if (comparaison) {
        const QListWidgetItem* element = f.m_List2->currentItem();
        QString dossier = f.dossierSite();
        if (!element || dossier.isEmpty())
            return std::nullopt;
        if (!dossier.endsWith(u'/'))
            dossier += u'/';
        return Fichier{element->text(), dossier + element->text()};
    }
    const QTreeWidgetItem* n = f.fichierSurligne();
    if (!n)
        return std::nullopt;
    return Fichier{n->text(0), ArbresSite::cle(n)};
}

void CommandesSite::supprimerFichier(bool comparaison)
{
    const QPointer<ftp1> moi(&f);
    const std::optional<Fichier> fichier = fichierVise(comparaison);
    if (!fichier || !confirmerSuppression(fichier->nom) || !moi)
        return;
    if (!serveur([&](clsFTP& ftp) { return ftp.EffaceFichier(fichier->chemin); }))
        return;
    if (!f.journal(QStringLiteral("Suppresion du fichier ") + fichier->nom, QStringLiteral("Am")))
        return;
    f.ChargeSite(dossierDe(fichier->chemin));
    if (comparaison && moi) {
        f.refaitComparaison();
    }
}

void CommandesSite::supprimerDossier()
{
    const QTreeWidgetItem* n = f.dossierChoisi();
    const QString dossier = ArbresSite::cle(n);
    // The server's root is never deleted, nor anything that is not a
    // folder below it.
    if (!n || dossier.size() < 3 || !dossier.startsWith(u'/') || !dossier.endsWith(u'/'))
        return;
    const QString nom = n->text(0);
    const QPointer<ftp1> moi(&f);
    if (!confirmerSuppression(nom) || !moi)
        return;
    if (!serveur([&](clsFTP& ftp) { return ftp.EffaceRepertoire(dossier); }))
        return;
    if (f.journal(QStringLiteral("Suppresion du répertoire ") + nom, QStringLiteral("Am")))
        f.ChargeSite(parentDe(dossier));
}

void CommandesSite::CreeRepTemp()
{
    const DossierTemp::Creation c = DossierTemp::creer();
    if (!c.erreur.isEmpty())
        f.journal(c.erreur, QStringLiteral("Ro"));
    else if (c.cree)
        f.journal(QStringLiteral("Création d'un répertoire temporaire qui sera effacé ensuite"), QStringLiteral("Ve"));
}

void CommandesSite::voir(bool comparaison)
{
    const QPointer<ftp1> moi(&f);
    CreeRepTemp();
    if (!moi)
        return;
    const std::optional<Fichier> fichier = fichierVise(comparaison);
    if (!fichier)
        return;
    const QString& nom = fichier->nom;
    const QString& chemin = fichier->chemin;
    if (!f.journal(QStringLiteral("Chargement en répertoire temporaire de ") + nom, QStringLiteral("Ve")))
        return;
    // A name that would lead out of the viewing folder is never written.
    const QString local = ListeFTP::cheminLocal(DossierTemp::natif(), nom);
    bool recu = false;
    if (clsFTP* ftp = client(); ftp && !local.isEmpty()) {
        const Sablier sablier;
        recu = ftp->DownloadFichier(chemin, local);
    }
    const QString montre = QDir::toNativeSeparators(local.isEmpty() ? DossierTemp::natif() + u'/' + nom : local);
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
    if (!f.journal(QStringLiteral("Ouverture du fichier..."), QStringLiteral("Ve")))
        return;
    if (!Lanceur::courant().ouvrirDocument(local))
        f.journal(QStringLiteral("Impossible d'ouvrir le fichier") + montre, QStringLiteral("Ro"));
}

void CommandesSite::telechargerSelection()
{
    const QPointer<ftp1> moi(&f);
    const QString dossier = f.dossierSite();
    if (dossier.isEmpty()) {
        erreur();
        return;
    }
    const Sablier sablier;
    for (int i = 0; i < f.m_List2->count(); ++i) {
        QListWidgetItem* element = f.m_List2->item(i);
        if (!element->isSelected())
            continue;
        const QString nom = element->text();
        if (!f.attendre())
            return;
        const bool recu = f.telechargeVersLocal(dossier + nom, nom);
        if (!moi)
            return;
        // Deselected when it came (the list may have changed meanwhile).
        if (recu && i < f.m_List2->count() && f.m_List2->item(i) == element)
            element->setSelected(false);
        if (!f.attendre())
            return;
    }
    f.ChargeSite(dossier);
    if (!moi)
        return;
    f.refaitComparaison();
}

void CommandesSite::TelechargeDossier()
{
    const QPointer<ftp1> moi(&f);
    f.preparerTransfertDossier();
    const QTreeWidgetItem* n = f.dossierChoisi();
    if (!n)
        return;
    const QString nomSite = n->text(0);
    const QString dossierSite = ArbresSite::cle(n);
    const QString base = f.dossierLocalSurligne();
    // A name that could lead out of the local folder is never made there.
    if (!ListeFTP::nomAcceptable(nomSite)) {
        f.journal(QStringLiteral("Nom de répertoire refusé : ") + nomSite, QStringLiteral("Ro"));
        return;
    }
    if (!f.confirmeCopie(nomSite, CheminWindows::nom(base)) || !moi)
        return;

    f.montreProgression();
    const QString dossierLocal = CheminWindows::joindre(base, nomSite);
    const QString natif = TransfertFichier::cheminLocal(base, nomSite);
    bool journalVivant;
    if (!natif.isEmpty() && QFileInfo(natif).isDir())
        journalVivant = f.journal(QStringLiteral("Répertoire ") + nomSite + QStringLiteral(" déjà existant"),
                                  QStringLiteral("Am"));
    else if (!natif.isEmpty() && QDir().mkdir(natif))
        journalVivant = f.journal(QStringLiteral("Création du répertoire ") + nomSite, QStringLiteral("Am"));
    else
        journalVivant = f.journal(QStringLiteral("Impossible de créer le répertoire ") + dossierLocal,
                                  QStringLiteral("Ro"));
    if (!journalVivant)
        return;

    // The local pane shows the new folder, the site pane the server folder.
    if (f.m_dirLocal->setChemin(dossierLocal))
        f.changeDossier();
    f.ChargeSite(dossierSite);
    if (!moi)
        return;

    // The files as listed now: what the author clicks meanwhile changes
    // neither where they come from nor where they go.
    QStringList noms, cles;
    for (int i = 0; i < f.m_trvSiteFil->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* fichier = f.m_trvSiteFil->topLevelItem(i);
        noms << fichier->text(0);
        cles << ArbresSite::cle(fichier);
    }
    const int total = int(noms.size());
    if (!f.journal(QStringLiteral("Début du chargement des ") + QString::number(total) + QStringLiteral(" fichiers."),
                   QStringLiteral("Ve")))
        return;
    const TransfertDossier::Issue issue = f.boucleTransfert(total, [&](int i) -> std::optional<qint64> {
        if (!TransfertFichier::telecharger(cles.at(i), dossierLocal, noms.at(i))) {
            // A file stopped by "Annuler" is not a failure.
            if (moi && !f.CnDl && !f.fermetureDemandee())
                f.journal(QStringLiteral("Téléchargement échoué de ") + noms.at(i), QStringLiteral("Ro"));
            return std::nullopt;
        }
        const qint64 taille = QFileInfo(TransfertFichier::cheminLocal(dossierLocal, noms.at(i))).size();
        if (moi)
            f.rafraichirLocal();
        return taille;
    });
    if (!moi)
        return;
    const TransfertDossier::Ligne fin = TransfertDossier::ligneFinale(issue, total, nomSite);
    f.EcritJournal(fin.texte, fin.code);
    if (moi)
        f.cacheProgression();
}
