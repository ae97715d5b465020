#include "RenumerotationVues.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Deroule.h"
#include "FichierCours.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

namespace {
// The renames done so far, to be undone in reverse order on failure.
class Journal {
public:
    struct Deplacement {
        QString de, vers;
    };

    bool renommer(const QString& de, const QString& vers, QString* erreur)
    {
        QFile f(de);
        // QFile never renames onto an existing file.
        if (QFileInfo::exists(vers) || !f.rename(vers)) {
            *erreur = QStringLiteral("%1 : %2").arg(CheminWindows::nom(de), f.error() != QFile::NoError
                                                                                ? f.errorString()
                                                                                : QStringLiteral("le fichier existe"));
            return false;
        }
        m_fait.append({de, vers});
        return true;
    }
    void annuler()
    {
        for (qsizetype i = m_fait.size(); i > 0; --i)
            QFile::rename(m_fait[i - 1].vers, m_fait[i - 1].de);
        m_fait.clear();
        m_aEffacer.clear();
    }
    void mettreDeCote(const QString& fichier) { m_aEffacer << fichier; }
    void valider()
    {
        for (const QString& f : std::as_const(m_aEffacer))
            QFile::remove(f);
        m_fait.clear();
        m_aEffacer.clear();
    }

private:
    QList<Deplacement> m_fait;
    QStringList m_aEffacer;
};

QString natifDans(const QString& dossier, const QString& nom)
{
    return CheminWindows::nomDansLeDossier(nom) ? versNatif(CheminWindows::joindre(dossier, nom)) : QString();
}

bool memeFichier(const QString& a, const QString& b)
{
    return a == b || (QFileInfo::exists(a) && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath());
}

bool renommerVues(const PlanRenumerotation& plan, const QString& dossier, Journal& journal, QString* erreur)
{
    const QString natifDossier = versNatif(dossier);
    for (const PlanRenumerotation::Etape& e : plan.etapes) {
        const QString ancien = natifDans(dossier, e.ancienNom);
        const QString nouveau = natifDans(dossier, e.nouveauNom);
        if (ancien.isEmpty() || nouveau.isEmpty()) {
            *erreur = QStringLiteral("Nom de vue refusé : %1").arg(e.nouveauNom);
            return false;
        }
        if (!QFileInfo(ancien).isFile() || memeFichier(ancien, nouveau))
            continue;
        if (QFileInfo::exists(nouveau)) {
            if (!e.ecrase) {
                *erreur = QStringLiteral("%1 existe").arg(e.nouveauNom);
                return false;
            }
            // The file replaced is set aside under a hidden name until the end.
            const QString aside =
                QDir(natifDossier).filePath(QStringLiteral(".renum-") + QUuid::createUuid().toString(QUuid::Id128));
            if (!QFileInfo(nouveau).isFile() || !journal.renommer(nouveau, aside, erreur)) {
                if (erreur->isEmpty() || QFileInfo(nouveau).isDir())
                    *erreur = QStringLiteral("%1 : ce n'est pas un fichier").arg(e.nouveauNom);
                return false;
            }
            journal.mettreDeCote(aside);
        }
        if (!journal.renommer(ancien, nouveau, erreur))
            return false;
    }
    return true;
}

std::optional<QByteArray> lireOctets(const QString& natif)
{
    QFile f(natif);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void remettre(const QString& natif, const QByteArray& octets)
{
    QSaveFile f(natif);
    if (f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size())
        f.commit();
}
}

RenumerotationVues::Bilan RenumerotationVues::executer(const PlanRenumerotation& plan, const QString& dossier,
                                                       const QString& ata, BaseTexte* base, const Cours& cours)
{
    Bilan bilan;
    // The course file: checked and its old content kept before anything moves.
    const bool ecrireCours = !cours.fichier.isEmpty() && !cours.chemin.isEmpty() && !cours.entrees.isEmpty();
    const QString natifCours = ecrireCours ? versNatif(cours.fichier) : QString();
    std::optional<QByteArray> ancienCours;
    if (ecrireCours) {
        if (FichierCours::modifiable(natifCours))
            ancienCours = lireOctets(natifCours);
        if (!ancienCours) {
            bilan.erreur = QStringLiteral("Fichier en lecture seule ou illisible : %1").arg(cours.fichier);
            return bilan;
        }
    }

    Journal journal;
    bool etapesFaites = false;
    auto tout = [&] {
        if (!renommerVues(plan, dossier, journal, &bilan.erreur)) {
            journal.annuler();
            return false;
        }
        if (ecrireCours
            && !FichierCours::reecrire(natifCours, Deroule::lignes(cours.chemin, cours.entrees), &bilan.erreur)) {
            journal.annuler();
            return false;
        }
        etapesFaites = true;
        return true;
    };

    QList<BaseTexte::Recle> recles;
    for (const PlanRenumerotation::Etape& e : plan.etapes)
        recles.append({e.ancienneCle, e.nouveauNom, e.ecrase});
    const bool avecBase = base && base->ouverte() && BaseTexte::nomDeTableAta(ata) && !recles.isEmpty();
    if (!avecBase) {
        bilan.fait = tout();
    } else {
        const std::optional<int> n = base->RecleLignes(ata, recles, tout);
        if (n) {
            bilan.fait = true;
            bilan.lignes = *n;
        } else {
            if (bilan.erreur.isEmpty())
                bilan.erreur = base->erreur().message;
            // The base refused to end its transaction after the files moved:
            // they go back, and so does the course file.
            if (etapesFaites) {
                journal.annuler();
                if (ecrireCours)
                    remettre(natifCours, *ancienCours);
            }
        }
    }
    if (bilan.fait)
        journal.valider();
    return bilan;
}
