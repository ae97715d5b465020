#include "RenumerotationVues.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Cp1252.h"
#include "Deroule.h"
#include "FichierCours.h"
#include "JournalRenumerotation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

namespace {
std::optional<QByteArray> lireOctets(const QString& natif)
{
    QFile f(natif);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QByteArray octetsDe(const QStringList& lignes)
{
    QByteArray o;
    for (const QString& l : lignes)
        o += Cp1252::encoder(l) + "\r\n";
    return o;
}

// The moves of the plan, worked out on the views folder as each earlier
// move leaves it: a name is found there without regard to case, as the
// drive layer finds it, and a target the author chose to replace is first
// set aside under a hidden name. False (and why) for a step that cannot run.
bool deplacements(const PlanRenumerotation& plan, const QString& dossier, JournalRenumerotation& journal,
                  QString* erreur)
{
    const QString natif = versNatif(dossier);
    if (natif.isEmpty()) {
        *erreur = QStringLiteral("Dossier introuvable : %1").arg(dossier);
        return false;
    }
    const QDir d(natif);
    // Lower-case name -> the name in the folder; and which of them are files.
    QHash<QString, QString> noms;
    QSet<QString> fichiers;
    for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name | QDir::IgnoreCase)) {
        const QString cle = f.fileName().toLower();
        if (noms.contains(cle))
            continue;
        noms.insert(cle, f.fileName());
        if (f.isFile())
            fichiers.insert(cle);
    }
    const auto retirer = [&](const QString& cle) {
        noms.remove(cle);
        fichiers.remove(cle);
    };
    const auto ajouter = [&](const QString& nom) {
        noms.insert(nom.toLower(), nom);
        fichiers.insert(nom.toLower());
    };
    for (const PlanRenumerotation::Etape& e : plan.etapes) {
        if (!CheminWindows::nomDansLeDossier(e.ancienNom) || !CheminWindows::nomDansLeDossier(e.nouveauNom)) {
            *erreur = QStringLiteral("Nom de vue refusé : %1").arg(e.nouveauNom);
            return false;
        }
        const QString ancien = e.ancienNom.toLower();
        const QString nouveau = e.nouveauNom.toLower();
        // A view missing from the folder, or a name that differs in case
        // only (the same file for the drive layer), moves nothing.
        if (!fichiers.contains(ancien) || ancien == nouveau)
            continue;
        if (noms.contains(nouveau)) {
            if (!e.ecrase) {
                *erreur = QStringLiteral("%1 existe").arg(e.nouveauNom);
                return false;
            }
            if (!fichiers.contains(nouveau)) {
                *erreur = QStringLiteral("%1 : ce n'est pas un fichier").arg(e.nouveauNom);
                return false;
            }
            const QString aside = QStringLiteral(".renum-") + QUuid::createUuid().toString(QUuid::Id128);
            journal.deplacements.append({d.filePath(noms.value(nouveau)), d.filePath(aside)});
            journal.aEffacer << d.filePath(aside);
            retirer(nouveau);
        }
        const QString de = noms.value(ancien);
        journal.deplacements.append({d.filePath(de), d.filePath(e.nouveauNom)});
        retirer(ancien);
        ajouter(e.nouveauNom);
    }
    return true;
}

// One row whose key the still open transaction changed: the witness of
// its commit.
std::optional<JournalRenumerotation::Temoin> temoin(const QHash<qint64, QString>& avant, BaseTexte& base,
                                                    const QString& table)
{
    const auto apres = base.lignes(table);
    if (!apres)
        return std::nullopt;
    for (const LigneTexte& l : *apres) {
        const auto i = avant.constFind(l.id);
        if (i != avant.cend() && *i != l.rpage)
            return JournalRenumerotation::Temoin{l.id, *i, l.rpage};
    }
    return std::nullopt;
}
}

std::function<bool(RenumerotationVues::Point, int)>& RenumerotationVues::arretEssai()
{
    static std::function<bool(Point, int)> arret;
    return arret;
}

RenumerotationVues::Bilan RenumerotationVues::executer(const PlanRenumerotation& plan, const QString& dossier,
                                                       const QString& ata, BaseTexte* base, const Cours& cours)
{
    Bilan bilan;
    const auto arret = [](Point p, int n) { return arretEssai() && arretEssai()(p, n); };
    JournalRenumerotation journal;
    journal.dossier = versNatif(dossier);
    if (!journal.dossier.isEmpty() && QFileInfo::exists(JournalRenumerotation::fichier(journal.dossier))) {
        bilan.erreur = QStringLiteral("Une réorganisation interrompue attend d'être reprise dans %1").arg(dossier);
        return bilan;
    }

    // The course file: checked and its old content kept before anything moves.
    const bool ecrireCours = !cours.fichier.isEmpty() && !cours.chemin.isEmpty() && !cours.entrees.isEmpty();
    if (ecrireCours) {
        journal.cours = versNatif(cours.fichier);
        std::optional<QByteArray> ancien;
        if (FichierCours::modifiable(journal.cours))
            ancien = lireOctets(journal.cours);
        if (!ancien) {
            bilan.erreur = QStringLiteral("Fichier en lecture seule ou illisible : %1").arg(cours.fichier);
            return bilan;
        }
        journal.coursAvant = *ancien;
        journal.coursApres = octetsDe(Deroule::lignes(cours.chemin, cours.entrees));
    }
    if (!deplacements(plan, dossier, journal, &bilan.erreur))
        return bilan;

    QList<BaseTexte::Recle> recles;
    for (const PlanRenumerotation::Etape& e : plan.etapes)
        recles.append({e.ancienneCle, e.nouveauNom, e.ecrase});
    const bool avecBase = base && base->ouverte() && BaseTexte::nomDeTableAta(ata) && !recles.isEmpty();
    QHash<qint64, QString> clesAvant;
    if (avecBase) {
        journal.base = base->cheminNatif();
        journal.table = ata;
        if (const auto lignes = base->lignes(ata))
            for (const LigneTexte& l : *lignes)
                clesAvant.insert(l.id, l.rpage);
    }
    // Nothing moves before the whole plan is on the disk.
    if (!journal.ecrire(&bilan.erreur))
        return bilan;

    bool interrompu = false;
    auto tout = [&] {
        for (qsizetype i = 0; i < journal.deplacements.size(); ++i) {
            if (arret(Point::Renommage, int(i))) {
                interrompu = true;
                return false;
            }
            const JournalRenumerotation::Deplacement& d = journal.deplacements[i];
            QFile f(d.de);
            // QFile never renames onto an existing file.
            if (QFileInfo::exists(d.vers) || !f.rename(d.vers)) {
                bilan.erreur = QStringLiteral("%1 : %2").arg(
                    QFileInfo(d.de).fileName(),
                    f.error() != QFile::NoError ? f.errorString() : QStringLiteral("le fichier existe"));
                return false;
            }
        }
        if (arret(Point::Cours, 0)) {
            interrompu = true;
            return false;
        }
        if (ecrireCours
            && !FichierCours::reecrire(journal.cours, Deroule::lignes(cours.chemin, cours.entrees), &bilan.erreur))
            return false;
        journal.etat = JournalRenumerotation::Etat::Validation;
        if (avecBase)
            journal.temoin = temoin(clesAvant, *base, ata);
        if (!journal.ecrire(&bilan.erreur))
            return false;
        if (arret(Point::Validation, 0)) {
            interrompu = true;
            return false;
        }
        return true;
    };

    if (!avecBase) {
        bilan.fait = tout();
    } else {
        const std::optional<int> n = base->RecleLignes(ata, recles, tout);
        if (n) {
            bilan.fait = true;
            bilan.lignes = *n;
        } else if (bilan.erreur.isEmpty()) {
            bilan.erreur = base->erreur().message;
        }
    }
    if (interrompu) {
        // As a crash would leave it: the journal tells the next start.
        bilan.fait = false;
        bilan.erreur = QStringLiteral("interrompu");
        return bilan;
    }
    if (!bilan.fait) {
        // Everything done so far goes back, the course file included (also
        // when the base refused to commit after the files moved).
        QString erreur;
        if (journal.annuler(&erreur))
            journal.supprimer();
        else if (bilan.erreur.isEmpty())
            bilan.erreur = erreur;
        return bilan;
    }
    journal.etat = JournalRenumerotation::Etat::Valide;
    journal.ecrire();
    if (arret(Point::Valide, 0))
        return bilan;
    journal.terminer();
    journal.supprimer();
    return bilan;
}
