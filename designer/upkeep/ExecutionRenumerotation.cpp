#include "ExecutionRenumerotation.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Cp1252.h"
#include "Deroule.h"
#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "FichierCours.h"
#include "FichierTexte.h"

#include <QCryptographicHash>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <algorithm>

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
// set aside under a hidden name. Each move keeps the identity its file has
// before the run, found in the opened folder `vues` and followed from name
// to name. False (and why) for a step that cannot run.
bool deplacements(const PlanRenumerotation& plan, const QString& dossier, const DossierOuvert* vues,
                  JournalRenumerotation& journal, QString* erreur)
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
    // Lower-case name -> the identity of the file that bears it now.
    QHash<QString, DossierOuvert::Identite> identites;
    if (vues)
        for (auto i = noms.cbegin(); i != noms.cend(); ++i)
            if (fichiers.contains(i.key()))
                if (const auto identite = vues->identite(i.value()))
                    identites.insert(i.key(), *identite);
    const auto identiteDe = [&](const QString& cle) {
        const auto i = identites.constFind(cle);
        return i == identites.cend() ? std::nullopt : std::optional<DossierOuvert::Identite>(*i);
    };
    const auto retirer = [&](const QString& cle) {
        noms.remove(cle);
        fichiers.remove(cle);
        identites.remove(cle);
    };
    const auto ajouter = [&](const QString& nom, const std::optional<DossierOuvert::Identite>& identite) {
        noms.insert(nom.toLower(), nom);
        fichiers.insert(nom.toLower());
        if (identite)
            identites.insert(nom.toLower(), *identite);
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
            journal.deplacements.append({d.filePath(noms.value(nouveau)), d.filePath(aside), identiteDe(nouveau)});
            journal.aEffacer << d.filePath(aside);
            retirer(nouveau);
        }
        const QString de = noms.value(ancien);
        const std::optional<DossierOuvert::Identite> identite = identiteDe(ancien);
        journal.deplacements.append({d.filePath(de), d.filePath(e.nouveauNom), identite});
        retirer(ancien);
        ajouter(e.nouveauNom, identite);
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

ExecutionRenumerotation::ExecutionRenumerotation(const PlanRenumerotation& plan, const QString& dossier,
                                                 const QString& ata, BaseTexte* base,
                                                 const RenumerotationVues::Cours& cours)
    : m_plan(plan)
    , m_dossier(dossier)
    , m_ata(ata)
    , m_base(base)
    , m_cours(cours)
{
}

ExecutionRenumerotation::~ExecutionRenumerotation() = default;

QList<QPair<QString, QString>> ExecutionRenumerotation::renommages() const
{
    QList<QPair<QString, QString>> r;
    for (const JournalRenumerotation::Deplacement& d : m_journal.deplacements)
        r.append({QFileInfo(d.de).fileName(), QFileInfo(d.vers).fileName()});
    return r;
}

namespace {
bool arret(RenumerotationVues::Point p, int n)
{
    bool arreter = false;
    RenumerotationVues::PassageArret::passer(p, n, arreter);
    return arreter;
}
}

bool ExecutionRenumerotation::preparer()
{
    m_journal.dossier = versNatif(m_dossier);
    if (!m_journal.dossier.isEmpty()) {
        m_vues = std::make_unique<DossierOuvert>(m_journal.dossier);
        if (!m_vues->ouvert()) {
            m_bilan.erreur = QStringLiteral("Dossier indisponible : %1 (%2)").arg(m_dossier, m_vues->erreur());
            return false;
        }
        // The folder is the run's alone, from here to its end (or undo).
        QString pourquoi;
        if (!m_vues->verrouiller(&m_bilan.dossierOccupe, &pourquoi)) {
            m_bilan.erreur = m_bilan.dossierOccupe
                                 ? JournalRenumerotation::messageEnCours(m_journal.dossier)
                                 : QStringLiteral("Dossier indisponible : %1 (%2)").arg(m_dossier, pourquoi);
            return false;
        }
    }
    if (!m_journal.dossier.isEmpty()
        && (QFileInfo::exists(JournalRenumerotation::fichier(m_journal.dossier))
            || QFileInfo::exists(JournalRenumerotation::fichierDansLesVues(m_journal.dossier)))) {
        m_bilan.erreur = QStringLiteral("Une réorganisation interrompue attend d'être reprise dans %1").arg(m_dossier);
        return false;
    }
    // The course file: checked and its old content kept before anything moves.
    m_ecrireCours = !m_cours.fichier.isEmpty() && !m_cours.chemin.isEmpty() && !m_cours.entrees.isEmpty();
    if (m_ecrireCours) {
        m_journal.cours = versNatif(m_cours.fichier);
        // Only a course file that its journal may name: a run cut short
        // must be recoverable.
        if (!JournalRenumerotation::coursAdmis(m_journal.cours)) {
            m_bilan.erreur = QStringLiteral("Fichier de déroulé refusé : %1 (seuls les fichiers .SQD du dossier C:\\%2 "
                                            "sont réorganisés)")
                                 .arg(m_cours.fichier, DossierProgramme::nomApplication());
            return false;
        }
        std::optional<QByteArray> ancien;
        if (FichierCours::modifiable(m_journal.cours))
            ancien = lireOctets(m_journal.cours);
        if (!ancien) {
            m_bilan.erreur = QStringLiteral("Fichier en lecture seule ou illisible : %1").arg(m_cours.fichier);
            return false;
        }
        m_coursAvant = *ancien;
        // What the rewrite renames, line by line: the entries as they were
        // listed before the plan against the same entries after it.
        QStringList avant = m_cours.entrees;
        for (const PlanRenumerotation::Etape& e : m_plan.etapes)
            if (e.index >= 0 && e.index < avant.size())
                avant[e.index] = e.ancienNom;
        const QStringList lignesAvant = Deroule::lignes(m_cours.chemin, avant);
        const QStringList lignesApres = Deroule::lignes(m_cours.chemin, m_cours.entrees);
        for (qsizetype k = 1; k < lignesApres.size() && k < lignesAvant.size(); ++k)
            if (lignesAvant[k] != lignesApres[k])
                m_journal.renommagesCours.append({k, lignesAvant[k], lignesApres[k]});
        m_journal.empreinteCours = QCryptographicHash::hash(octetsDe(lignesApres), QCryptographicHash::Sha256);
    }
    if (!deplacements(m_plan, m_dossier, m_vues.get(), m_journal, &m_bilan.erreur))
        return false;
    for (const PlanRenumerotation::Etape& e : m_plan.etapes)
        m_recles.append({e.ancienneCle, e.nouveauNom, e.ecrase});
    m_avecBase = m_base && m_base->ouverte() && BaseTexte::nomDeTableAta(m_ata) && !m_recles.isEmpty();
    if (m_avecBase) {
        m_journal.base = m_base->cheminNatif();
        m_journal.table = m_ata;
        if (const auto lignes = m_base->lignes(m_ata))
            for (const LigneTexte& l : *lignes)
                m_clesAvant.insert(l.id, l.rpage);
    }
    // Nothing moves before the whole plan is on the disk.
    return m_journal.ecrire(&m_bilan.erreur);
}

bool ExecutionRenumerotation::etape(int i)
{
    if (m_finie)
        return false;
    const int deplacements = int(m_journal.deplacements.size());
    if (i < deplacements) {
        if (arret(RenumerotationVues::Point::Renommage, i))
            return interruption();
        const JournalRenumerotation::Deplacement& d = m_journal.deplacements[i];
        // Never onto an existing name, and only in the folder opened at the start.
        if (!m_vues || !m_vues->renommer(QFileInfo(d.de).fileName(), QFileInfo(d.vers).fileName(), &m_bilan.erreur))
            return echec();
        m_deplacementsFaits = i + 1;
        return true;
    }
    if (i == deplacements) {
        if (arret(RenumerotationVues::Point::Cours, 0))
            return interruption();
        if (!m_ecrireCours)
            return true;
        // Never over what another program saved since the run read it.
        if (lireOctets(m_journal.cours) != m_coursAvant) {
            m_bilan.erreur = QStringLiteral("Le déroulé %1 a été modifié par un autre programme pendant la "
                                            "réorganisation")
                                 .arg(m_cours.fichier);
            return echec();
        }
        if (!FichierCours::reecrire(m_journal.cours, Deroule::lignes(m_cours.chemin, m_cours.entrees), &m_bilan.erreur))
            return echec();
        // What the run wrote, as the disk holds it: the undo compares with it.
        m_coursEcrit = QCryptographicHash::hash(lireOctets(m_journal.cours).value_or(QByteArray()),
                                                QCryptographicHash::Sha256);
        return true;
    }
    return valider();
}

bool ExecutionRenumerotation::valider()
{
    bool interrompu = false;
    // Written with the rows re-keyed in the still open transaction: its
    // commit decides whether a crash from here on completes or undoes.
    auto avantValidation = [&] {
        m_journal.etat = JournalRenumerotation::Etat::Validation;
        if (m_avecBase)
            m_journal.temoin = temoin(m_clesAvant, *m_base, m_ata);
        if (!m_journal.ecrire(&m_bilan.erreur))
            return false;
        if (arret(RenumerotationVues::Point::Validation, 0)) {
            interrompu = true;
            return false;
        }
        return true;
    };
    bool fait = false;
    if (!m_avecBase) {
        fait = avantValidation();
    } else {
        const std::optional<int> n = m_base->RecleLignes(m_ata, m_recles, avantValidation);
        if (n) {
            fait = true;
            m_bilan.lignes = *n;
        } else if (m_bilan.erreur.isEmpty() && !interrompu) {
            m_bilan.erreur = m_base->erreur().message;
        }
    }
    if (interrompu)
        return interruption();
    if (!fait)
        return echec();
    m_bilan.fait = true;
    m_finie = true;
    m_journal.etat = JournalRenumerotation::Etat::Valide;
    m_journal.ecrire();
    if (arret(RenumerotationVues::Point::Valide, 0))
        return true;
    if (m_vues)
        m_journal.terminer(*m_vues);
    m_journal.supprimer();
    return true;
}

bool ExecutionRenumerotation::interruption()
{
    // As a crash would leave it: the journal tells the next start.
    m_finie = true;
    m_bilan.fait = false;
    m_bilan.erreur = QStringLiteral("interrompu");
    return false;
}

bool ExecutionRenumerotation::echec()
{
    // Everything done so far goes back, the course file included (also
    // when the base refused to commit after the files moved).
    QString erreur;
    annuler(&erreur);
    if (m_bilan.erreur.isEmpty())
        m_bilan.erreur = erreur;
    return false;
}

bool ExecutionRenumerotation::annuler(QString* erreur)
{
    if (m_bilan.fait)
        return false;
    m_finie = true;
    m_laisses.clear();
    m_coursGarde = false;
    // The course file: still as the run wrote it, as before the run, or
    // saved by another program meanwhile.
    const std::optional<QByteArray> present = m_ecrireCours ? lireOctets(m_journal.cours) : std::nullopt;
    const bool commeEcrit = present && !m_coursEcrit.isEmpty()
                            && QCryptographicHash::hash(*present, QCryptographicHash::Sha256) == m_coursEcrit;
    const bool commeAvant = present && *present == m_coursAvant;
    m_coursGarde = m_ecrireCours && !commeEcrit && !commeAvant;
    QSet<QString> gardes;
    if (m_coursGarde && !m_coursEcrit.isEmpty() && present)
        gardes = nommeesApres(*present);
    if (m_vues) {
        JournalRenumerotation faits = m_journal;
        faits.deplacements = m_journal.deplacements.mid(0, m_deplacementsFaits);
        if (!faits.defaireDeplacements(*m_vues, erreur, &m_laisses, true, gardes))
            return false;
    }
    if (commeEcrit || commeAvant) {
        // The views that stay under their new names keep them in the
        // course; the other entries get back their old names.
        QSet<QString> restees;
        for (const JournalRenumerotation::Laisse& l : std::as_const(m_laisses))
            if (l.raison != JournalRenumerotation::Raison::Supprimee)
                restees.insert(QFileInfo(l.deplacement.vers).fileName().toLower());
        std::optional<QByteArray> remis;
        if (!restees.isEmpty()) {
            QStringList lignes = Deroule::lignes(m_cours.chemin, m_cours.entrees);
            for (const JournalRenumerotation::RenommageCours& r : std::as_const(m_journal.renommagesCours))
                if (r.ligne < lignes.size() && lignes[r.ligne] == r.nouveau && !restees.contains(r.nouveau.toLower()))
                    lignes[r.ligne] = r.ancien;
            remis = octetsDe(lignes);
        } else if (commeEcrit) {
            remis = m_coursAvant;
        }
        if (remis && remis != present && !FichierTexte::remplacerOctets(m_journal.cours, *remis, erreur))
            return false;
    }
    m_journal.supprimer();
    return true;
}

QSet<QString> ExecutionRenumerotation::nommeesApres(const QByteArray& cours) const
{
    // The entries it names, in lower case.
    QSet<QString> nommees;
    for (const QByteArray& l : cours.split('\n').mid(1))
        nommees.insert(Cp1252::decoder(l.endsWith('\r') ? l.chopped(1) : l).toLower());
    // It follows the new names when it names one that no view bore before.
    QSet<QString> anciens, nouveaux;
    for (qsizetype i = 0; i < m_deplacementsFaits; ++i) {
        anciens.insert(QFileInfo(m_journal.deplacements[i].de).fileName().toLower());
        nouveaux.insert(QFileInfo(m_journal.deplacements[i].vers).fileName().toLower());
    }
    const QSet<QString> seulementNouveaux = QSet<QString>(nouveaux).subtract(anciens);
    if (!nommees.intersects(seulementNouveaux))
        return {};
    return nommees.intersect(nouveaux);
}

QString ExecutionRenumerotation::laisses() const
{
    QStringList phrases;
    for (const JournalRenumerotation::Laisse& l : m_laisses)
        phrases << JournalRenumerotation::phrase(l);
    if (m_coursGarde)
        phrases << QStringLiteral("le déroulé %1, modifié par un autre programme pendant la réorganisation, est resté "
                                  "tel quel")
                       .arg(m_cours.fichier);
    if (phrases.isEmpty())
        return QString();
    QString suite;
    const bool vuesRestees = std::any_of(m_laisses.cbegin(), m_laisses.cend(), [](const auto& l) {
        return l.raison != JournalRenumerotation::Raison::Supprimee;
    });
    if (vuesRestees)
        suite = m_coursGarde
                    ? QStringLiteral(" Les textes de ces vues restent sous leur ancien nom : renommez-les à la "
                                     "main pour qu'ils les retrouvent.")
                    : QStringLiteral(" Le déroulé les nomme sous le nom qu'elles portent ; leurs textes restent "
                                     "sous leur ancien nom : renommez-les à la main pour qu'ils les "
                                     "retrouvent.");
    return QStringLiteral("Elle a été annulée, sauf pour ceci : %1.%2 Le reste a repris son état d'avant.")
        .arg(phrases.join(QStringLiteral(" ; ")), suite);
}
