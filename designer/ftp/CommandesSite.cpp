#include "CommandesSite.h"
#include "ArbresSite.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "DossierTemp.h"
#include "EchangesExplorateur.h"
#include "Lanceur.h"
#include "ListeDossiers.h"
#include "ListeFTP.h"
#include "ListeFichiers.h"
#include "Sablier.h"
#include "TransfertFichier.h"
#include "TypeProgramme.h"
#include "ftp1.h"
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

void CommandesSite::erreur(const QString& raison)
{
    const QString ligne = QStringLiteral("Une erreur s'est produite");
    f.journal(raison.isEmpty() ? ligne : ligne + QStringLiteral(" : ") + raison, QStringLiteral("Ro"));
}

std::function<void(const EchangesServeur::Resultat&)> CommandesSite::siReussi(std::function<void()> reussite)
{
    return [this, tache = f.tache(), reussite = std::move(reussite)](const EchangesServeur::Resultat& r) {
        if (r.reussi)
            reussite();
        else
            erreur(r.erreur);
    };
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
    const std::optional<QString> nom =
        Dialogues::courant().saisie(&f, QStringLiteral("Nom du nouveau répertoire:"), QStringLiteral("Création"));
    if (!nom || nom->isEmpty() || f.fermetureDemandee())
        return;
    f.m_echanges->creerDossier(dossier + *nom, siReussi([this, dossier, nom = *nom] {
                                   f.journal(QStringLiteral("Création du répertoire ") + nom, QStringLiteral("Am"));
                                   f.ChargeSite(dossier);
                               }));
}

void CommandesSite::renommer()
{
    const QTreeWidgetItem* n = f.fichierSurligne();
    if (!n)
        return;
    const QString cle = ArbresSite::cle(n);
    const QString ancien = n->text(0);
    const QString dossier = dossierDe(cle);
    const std::optional<QString> nouveau = Dialogues::courant().saisie(
        &f, QStringLiteral("Nouveau nom du fichier:"), QStringLiteral("Renommer"), ancien);
    if (!nouveau || nouveau->isEmpty() || f.fermetureDemandee())
        return;
    f.m_echanges->renommer(cle, dossier + *nouveau, siReussi([this, ancien, dossier, nouveau = *nouveau] {
                               f.journal(ancien + QStringLiteral(" renommé en ") + nouveau, QStringLiteral("Am"));
                               f.ChargeSite(dossier);
                           }));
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
    const std::optional<Fichier> fichier = fichierVise(comparaison);
    if (!fichier || !confirmerSuppression(fichier->nom) || f.fermetureDemandee())
        return;
    f.m_echanges->supprimerFichier(fichier->chemin, siReussi([this, fichier = *fichier, comparaison] {
                                       f.journal(QStringLiteral("Suppression du fichier ") + fichier.nom,
                                                 QStringLiteral("Am"));
                                       f.ChargeSite(dossierDe(fichier.chemin), [this, comparaison] {
                                           if (comparaison)
                                               f.refaitComparaison();
                                       });
                                   }));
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
    if (!confirmerSuppression(nom) || f.fermetureDemandee())
        return;
    f.m_echanges->supprimerDossier(dossier, siReussi([this, dossier, nom] {
                                       f.journal(QStringLiteral("Suppression du répertoire ") + nom,
                                                 QStringLiteral("Am"));
                                       f.ChargeSite(parentDe(dossier));
                                   }));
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
    CreeRepTemp();
    const std::optional<Fichier> fichier = fichierVise(comparaison);
    if (!fichier)
        return;
    const QString nom = fichier->nom;
    f.journal(QStringLiteral("Chargement en répertoire temporaire de ") + nom, QStringLiteral("Ve"));
    // A name that would lead out of the viewing folder is never written.
    const QString local = ListeFTP::cheminLocal(DossierTemp::natif(), nom);
    const QString montre = QDir::toNativeSeparators(local.isEmpty() ? DossierTemp::natif() + u'/' + nom : local);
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
    if (local.isEmpty()) {
        ouvrir(false);
        return;
    }
    auto sablier = std::make_shared<Sablier>();
    f.m_echanges->recevoir(fichier->chemin, local,
                           [tache = f.tache(), sablier, ouvrir](const EchangesServeur::Resultat& r) {
                               sablier->liberer();
                               ouvrir(r.reussi);
                           });
}

void CommandesSite::telechargerSelection()
{
    const QString dossier = f.dossierSite();
    if (dossier.isEmpty()) {
        erreur();
        return;
    }
    // The names selected now, fetched one after the other.
    struct Choisi {
        int ligne;
        const QListWidgetItem* element;
        QString nom;
    };
    QList<Choisi> choisis;
    for (int i = 0; i < f.m_List2->count(); ++i)
        if (QListWidgetItem* element = f.m_List2->item(i); element->isSelected())
            choisis.append({i, element, element->text()});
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
    *suivant = [this, dossier, etat, faible = std::weak_ptr(suivant)] {
        if (etat->suivant >= etat->choisis.size() || f.fermetureDemandee()) {
            etat->sablier.liberer();
            f.ChargeSite(dossier, [this, etat] { f.refaitComparaison(); });
            return;
        }
        const Choisi c = etat->choisis.at(etat->suivant++);
        f.m_transferts->telecharger(dossier + c.nom, c.nom, [this, c, suite = faible.lock()](bool recu) {
            // Deselected when it came (the list may have changed meanwhile).
            if (recu && c.ligne < f.m_List2->count() && f.m_List2->item(c.ligne) == c.element)
                f.m_List2->item(c.ligne)->setSelected(false);
            if (suite)
                (*suite)();
        });
    };
    (*suivant)();
}

void CommandesSite::TelechargeDossier(const QString& base)
{
    f.m_suiviDossier->preparer(f.width());
    const QTreeWidgetItem* n = f.dossierChoisi();
    if (!n)
        return;
    const QString nomSite = n->text(0);
    const QString dossierSite = ArbresSite::cle(n);
    // A name that could lead out of the local folder is never made there.
    if (!ListeFTP::nomAcceptable(nomSite)) {
        f.journal(QStringLiteral("Nom de répertoire refusé : ") + nomSite, QStringLiteral("Ro"));
        return;
    }
    if (!SuiviTransfertDossier::confirmer(&f, nomSite, CheminWindows::nom(base)) || f.fermetureDemandee())
        return;

    f.m_suiviDossier->montrer();
    const QString dossierLocal = CheminWindows::joindre(base, nomSite);
    const QString natif = TransfertFichier::cheminLocal(base, nomSite);
    if (!natif.isEmpty() && QFileInfo(natif).isDir())
        f.journal(QStringLiteral("Répertoire ") + nomSite + QStringLiteral(" déjà existant"), QStringLiteral("Am"));
    else if (!natif.isEmpty() && QDir().mkdir(natif))
        f.journal(QStringLiteral("Création du répertoire ") + nomSite, QStringLiteral("Am"));
    else
        f.journal(QStringLiteral("Impossible de créer le répertoire ") + dossierLocal, QStringLiteral("Ro"));

    // The local pane shows the new folder, the site pane the server folder.
    if (f.m_dirLocal->setChemin(dossierLocal))
        f.changeDossier();
    f.ChargeSite(dossierSite, [this, nomSite, dossierLocal] {
        // The files as listed now: what the author clicks meanwhile changes
        // neither where they come from nor where they go.
        QStringList noms, cles;
        for (int i = 0; i < f.m_trvSiteFil->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* fichier = f.m_trvSiteFil->topLevelItem(i);
            noms << fichier->text(0);
            cles << ArbresSite::cle(fichier);
        }
        const int total = int(noms.size());
        f.journal(QStringLiteral("Début du chargement des ") + QString::number(total) + QStringLiteral(" fichiers."),
                  QStringLiteral("Ve"));
        f.boucleTransfert(
            total,
            [this, noms, cles, dossierLocal](int i, TransfertDossier::Fin fin) {
                TransfertFichier::telecharger(
                    *f.m_echanges, cles.at(i), dossierLocal, noms.at(i), [this, nom = noms.at(i), dossierLocal, fin](bool recu) {
                        if (!recu) {
                            // A file stopped by "Annuler" is not a failure.
                            if (!f.m_suiviDossier->annule() && !f.fermetureDemandee())
                                f.journal(QStringLiteral("Téléchargement échoué de ") + nom, QStringLiteral("Ro"));
                            fin(std::nullopt);
                            return;
                        }
                        const qint64 taille = QFileInfo(TransfertFichier::cheminLocal(dossierLocal, nom)).size();
                        f.rafraichirLocal();
                        fin(taille);
                    });
            },
            [this, total, nomSite](TransfertDossier::Issue issue) {
                const TransfertDossier::Ligne ligne = TransfertDossier::ligneFinale(issue, total, nomSite);
                f.EcritJournal(ligne.texte, ligne.code);
                f.m_suiviDossier->cacher();
            });
    });
}
