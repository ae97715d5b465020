/*
 * Keeps the course being edited: its entries, selection, views folder, unsaved-work mark and a
 * print of its course file (m_lu). ouvrir() reads the file through Deroule::lire, bounded by
 * VuesOuvrables, and notes which files the views folder held. inserer, retirer and renommer raise
 * the mark through fixerMarque, which signals only a real change. enregistrer() writes through
 * Deroule::ecrire and takes a new print only after a write to the file the course came from.
 * surDisque() compares a fresh print with m_lu, and vuesDisparues() checks the noted views against
 * the folder as it is now.
 */
#include "EditeurDeroule.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "EntreeDeroule.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Two Windows paths of one file (drive letters and names compared as the
// drive mapping resolves them).
bool memeFichier(const QString& a, const QString& b)
{
    // An empty `a` matches only an empty `b`, through the plain comparison; otherwise two
    // spellings match when versNatif maps both to one native path.
    return a.compare(b, Qt::CaseInsensitive) == 0 || (!a.isEmpty() && versNatif(a) == versNatif(b));
}

// An entry that names a file of the views folder.
bool nommeUneVue(const QString& entree)
{
    // Blank entries and entries not written as views are skipped, and so is any name
    // nomDansLeDossier rejects as not lying within the folder.
    return !entree.trimmed().isEmpty() && EntreeDeroule::genreEcrit(entree) == GenreEntree::EntreeVue
           && CheminWindows::nomDansLeDossier(entree);
}

// The entry's view is a file of the folder now.
bool vuePresente(const QString& dossier, const QString& entree)
{
    const QString natif = versNatif(CheminWindows::joindre(dossier, entree));
    // An empty native path, a missing name or a folder all give false.
    return !natif.isEmpty() && QFileInfo(natif).isFile();
}
}

EditeurDeroule::EditeurDeroule(QObject* parent)
    : QObject(parent)
{
}

QString EditeurDeroule::ligneSelectionnee() const
{
    // QStringList::value gives an empty string for an index out of range.
    return m_selection >= 0 ? m_entrees.value(m_selection) : QString();
}

QString EditeurDeroule::ligneSuivante() const
{
    // With 3 entries and entry 2 selected, value(3) is past the end and gives an empty string.
    return m_selection >= 0 ? m_entrees.value(m_selection + 1) : QString();
}

bool EditeurDeroule::selectionner(int index)
{
    // Any index outside the list becomes -1. With 3 entries, selectionner(5) while nothing is
    // selected changes nothing, so it returns false and emits no signal.
    const int nouvelle = index >= 0 && index < m_entrees.size() ? index : -1;
    if (nouvelle == m_selection)
        return false;
    m_selection = nouvelle;
    Q_EMIT deroulementChange();
    return true;
}

Deroule::Lecture EditeurDeroule::ouvrir(const QString& fichierSQD)
{
    m_fichierSQD = fichierSQD;
    // The print is taken before the read, so a rewrite landing between the two shows as Change at
    // the next check instead of being missed.
    m_lu = EmpreinteFichier::de(fichierSQD);
    Deroule::Lecture lecture = Deroule::lire(fichierSQD, VuesOuvrables);
    // A refused file leaves the course empty rather than partly read.
    if (lecture.entreesEnTrop) {
        lecture.deroule = Deroule();
        lecture.defaut = true;
        lecture.erreur = QStringLiteral("Ce cours compte plus de %1 vues : le concepteur ne peut pas l'ouvrir. "
                                        "Découpez-le en plusieurs cours.")
                             .arg(VuesOuvrables);
    }
    // Opening any file whole clears the refusal, so enregistrer may again write over the file
    // refused earlier.
    m_refuse = lecture.entreesEnTrop ? fichierSQD : QString();
    m_chemin = lecture.deroule.chemin;
    m_entrees = lecture.deroule.entrees;
    m_selection = -1;
    // The known views are noted after m_chemin is set, since they are listed from that folder.
    noterVuesDuDossier();
    Q_EMIT deroulementChange();
    return lecture;
}

bool EditeurDeroule::inserer(const QString& ligne)
{
    // Selection 2 puts the line at index 3 and selects it; with no selection it goes to index 0.
    const int place = m_selection >= 0 ? m_selection + 1 : 0;
    m_entrees.insert(place, ligne);
    m_selection = place;
    noterVue(ligne);
    fixerMarque(true);
    Q_EMIT deroulementChange();
    // The line stays inserted even past LimiteVues; the caller only learns of the overflow.
    return m_entrees.size() > LimiteVues;
}

void EditeurDeroule::retirer()
{
    if (m_selection >= 0) {
        m_entrees.removeAt(m_selection);
        m_selection = -1;
    }
    fixerMarque(true);
    Q_EMIT deroulementChange();
}

void EditeurDeroule::renommer(const QString& ligne)
{
    fixerMarque(true);
    if (m_selection < 0)
        return;
    m_entrees[m_selection] = ligne;
    noterVue(ligne);
    Q_EMIT deroulementChange();
}

Deroule::Ecriture EditeurDeroule::enregistrer(const QString& fichier, QString* erreur)
{
    // The course refused at opening was never read: writing what is held
    // over it would lose every entry it has.
    if (!m_entrees.isEmpty() && !m_refuse.isEmpty() && memeFichier(fichier, m_refuse)) {
        if (erreur)
            *erreur = QStringLiteral("Ce cours compte plus de %1 vues : le concepteur ne peut pas l'enregistrer sans "
                                     "perdre celles qu'il n'a pas ouvertes. Il n'a pas été modifié.")
                          .arg(VuesOuvrables);
        return Deroule::Ecriture::Echec;
    }
    // Only Ecrit clears the mark; any other result leaves it raised.
    const Deroule::Ecriture resultat = Deroule::ecrire(fichier, m_chemin, m_entrees, erreur);
    if (resultat == Deroule::Ecriture::Ecrit)
        fixerMarque(false);
    // Writing to another file does not rebind the course: m_lu keeps the print of the file it came
    // from.
    if (resultat == Deroule::Ecriture::Ecrit && memeFichier(fichier, m_fichierSQD)) {
        m_lu = EmpreinteFichier::de(m_fichierSQD);
        noterVuesDuDossier();
    }
    return resultat;
}

void EditeurDeroule::abandonner()
{
    fixerMarque(false);
}

bool EditeurDeroule::changerChemin(const QString& nouveau)
{
    // Read before fixerMarque(true), which raises the mark unconditionally.
    const bool modifieAvant = m_modif;
    fixerMarque(true);
    m_chemin = nouveau;
    noterVuesDuDossier();
    bool lu = true;
    // Entries are read again only when nothing unsaved could be lost. On a failed read they stay
    // as they were, and the new folder is kept either way.
    if (!modifieAvant) {
        m_lu = EmpreinteFichier::de(m_fichierSQD);
        const Deroule::Lecture lecture = Deroule::lire(m_fichierSQD, VuesOuvrables);
        lu = !lecture.illisible && !lecture.entreesEnTrop;
        if (lu) {
            m_entrees = lecture.deroule.entrees;
            m_selection = -1;
        }
    }
    Q_EMIT deroulementChange();
    return lu;
}

void EditeurDeroule::suivreVues(const std::function<QString(const QString&)>& suivre)
{
    bool change = false;
    for (QString& e : m_entrees) {
        // Empty entries are not passed to `suivre`. A renamed entry is noted as known when its new
        // file exists.
        const QString nouveau = e.isEmpty() ? e : suivre(e);
        if (nouveau != e) {
            e = nouveau;
            noterVue(e);
            change = true;
        }
    }
    if (change)
        Q_EMIT deroulementChange();
}

bool EditeurDeroule::fichierChange() const
{
    return surDisque() != SurDisque::Inchange;
}

EditeurDeroule::SurDisque EditeurDeroule::surDisque() const
{
    if (m_fichierSQD.isEmpty())
        return SurDisque::Inchange;
    // Passing m_lu lets de() skip reading when the size differs, and reuse the digest when size
    // and date match.
    const EmpreinteFichier present = EmpreinteFichier::de(m_fichierSQD, &m_lu);
    // Checked before memeContenu, so a pipe or a folder is reported as such and not merely as
    // Change.
    if (present.pasUnFichier())
        return SurDisque::PasUnFichier;
    return present.memeContenu(m_lu) ? SurDisque::Inchange : SurDisque::Change;
}

QStringList EditeurDeroule::vuesDisparues() const
{
    QStringList disparues;
    if (m_chemin.isEmpty())
        return disparues;
    for (const QString& e : m_entrees)
        if (nommeUneVue(e) && m_vuesConnues.contains(e.toCaseFolded()) && !vuePresente(m_chemin, e))
            disparues << e;
    // An entry repeated in the list is reported once.
    disparues.removeDuplicates();
    return disparues;
}

void EditeurDeroule::noterVuesDuDossier()
{
    m_vuesConnues.clear();
    const QString natif = m_chemin.isEmpty() ? QString() : versNatif(m_chemin);
    if (natif.isEmpty())
        return;
    // Hidden and system files count as well; names are case-folded so that lookups ignore case.
    const QStringList noms = QDir(natif).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : noms)
        m_vuesConnues.insert(nom.toCaseFolded());
}

void EditeurDeroule::noterVue(const QString& entree)
{
    if (!m_chemin.isEmpty() && nommeUneVue(entree) && vuePresente(m_chemin, entree))
        m_vuesConnues.insert(entree.toCaseFolded());
}

void EditeurDeroule::leverMarque()
{
    fixerMarque(true);
}

void EditeurDeroule::baisserMarque()
{
    fixerMarque(false);
}

void EditeurDeroule::fixerMarque(bool modif)
{
    // An unchanged mark emits nothing, so the signal's listeners run only when the state actually
    // flips.
    if (m_modif == modif)
        return;
    m_modif = modif;
    Q_EMIT marqueChangee(modif);
}
