/*
 * Runs the course test as a step job of TacheFond. tester clears the counts and starts one step
 * per course line. Each step displays its line through the host, classifies it and checks its
 * file, adding the results to the shared Bilan. When the job ends uncancelled, finir turns that
 * Bilan into the report box. termine is emitted on every end, cancelled or not.
 */
#include "TesteDeroule.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "EntreeDeroule.h"
#include "LigneCommande.h"
#include "MotifFichier.h"
#include "TacheFond.h"

#include <QFileInfo>

namespace {
// This line break separates the report's header, its faulty lines and each count row.
const QString crlf = QStringLiteral("\r\n");

// The native file a Windows path names on a mapped drive; empty for a
// relative or native path, a name with wildcards or an unmapped drive.
QString fichierNatif(const QString& chemin)
{
    // A path without a drive letter, or with wildcards, is refused before any mapping is tried.
    if (!CheminWindows::aUnLecteur(chemin) || MotifFichier::aDesJokers(chemin))
        return QString();
    return versNatif(chemin);
}

// A line whose display is not expected to show a picture: its failures are
// not the line's fault.
bool sansImage(const QString& ligne)
{
    constexpr Qt::CaseSensitivity exacte = Qt::CaseSensitive;
    // Every kind test uses exact case, and any line containing a dot also counts as one without a
    // picture.
    return EntreeDeroule::estProgramme(ligne) || EntreeDeroule::estExercice(ligne, exacte)
        || EntreeDeroule::estFilm(ligne, exacte) || EntreeDeroule::estMessage(ligne, exacte)
        || EntreeDeroule::estRenvoi(ligne, exacte) || ligne.contains(u'.');
}
}

TesteDeroule::TesteDeroule(HoteTestDeroule& hote, QObject* parent)
    : QObject(parent)
    , m_hote(hote)
    , m_tache(new TacheFond(this))
{
    // Every end of the job, whether cancelled or not, goes through finir.
    connect(m_tache, &TacheFond::terminee, this, &TesteDeroule::finir);
}

bool TesteDeroule::enCours() const
{
    return m_tache->enCours();
}

void TesteDeroule::annuler()
{
    m_tache->annuler();
}

bool TesteDeroule::FichierPresent(const QString& chemin)
{
    const QString natif = fichierNatif(chemin);
    if (natif.isEmpty())
        return false;
    const QFileInfo info(natif);
    // An empty file counts as absent.
    return info.isFile() && info.size() > 0;
}

bool TesteDeroule::VerifieFichier(const QString& chemin, const QString& ligne)
{
    const QString natif = fichierNatif(chemin);
    const QFileInfo info(natif);
    // Only a missing or unresolvable file is recorded. An empty file answers false without a
    // record, so its line is neither counted nor listed.
    if (natif.isEmpty() || !info.isFile()) {
        enregistre(ligne);
        return false;
    }
    return info.size() > 0;
}

void TesteDeroule::enregistre(const QString& ligne)
{
    m_bilan.Xtx += QStringLiteral(" / ") + ligne;
    ++m_bilan.ErrTrouvee;
}

void TesteDeroule::compteAffichage(const QString& ligne, const HoteTestDeroule::Echecs& echecs)
{
    bool faute = echecs.image;
    // Aucun and TableAbsente add nothing. PasDeLigne is counted in ErrBD but does not make the
    // line faulty. Any other code marks the line faulty, like a failed picture.
    switch (echecs.texte.code) {
    case CodeBase::Aucun:
    case CodeBase::TableAbsente: break;
    case CodeBase::PasDeLigne: ++m_bilan.ErrBD; break;
    default: faute = true; break;
    }
    // One display records its line once, however many of its steps failed.
    if (faute && !sansImage(ligne))
        enregistre(ligne);
}

bool TesteDeroule::tester()
{
    // A second start while a walk runs is refused with a beep, and the previous counts stay
    // untouched.
    if (enCours()) {
        Dialogues::courant().bip();
        return false;
    }
    // The counts are cleared before the course size is checked, so an empty course also leaves
    // zeroed counts.
    m_bilan = Bilan();
    const int nombre = m_hote.nombreLignes();
    if (nombre <= 0) {
        Dialogues::courant().message(m_hote.fenetre(), QStringLiteral("Merci de séléctionner un cours, ça m'aidera !!!"),
                                     QStringLiteral("Pour tester un déroulé il faut en sélectionner un..."),
                                     Dialogues::Icone::Question, Dialogues::Boutons::Ok);
        return false;
    }
    // The step answers true whatever the line's outcome.
    return m_tache->demarrerParEtapes(nombre, [this](int i) {
        testerLigne(i);
        return true;
    });
}

void TesteDeroule::finir(bool annule)
{
    if (!annule) {
        // Drops the first record's leading space and slash. For example, " / A / B" becomes " A /
        // B".
        if (m_bilan.Xtx.size() > 2)
            m_bilan.Xtx = m_bilan.Xtx.mid(2);
        const Rapport r = rapport(m_bilan);
        Dialogues::courant().message(m_hote.fenetre(), r.texte, QStringLiteral("Résultat"), r.icone,
                                     Dialogues::Boutons::Ok);
    }
    // Emitted after the report box has returned, so listeners learn of the end only once the box
    // is closed.
    Q_EMIT termine(annule);
}

void TesteDeroule::testerLigne(int index)
{
    // The course may have changed since the walk began: a line it no longer
    // holds is passed over.
    if (index >= m_hote.nombreLignes())
        return;
    const QString L = m_hote.ligne(index);
    // The line is displayed before its kind is examined, and the displayed text T is read
    // afterwards. The checks below look at T, while the kind comes from the written line L.
    const HoteTestDeroule::Echecs echecs = m_hote.afficher(index);
    const QString T = m_hote.texteLigne();
    compteAffichage(L, echecs);
    const QString dossierVues = m_hote.dossierVues();
    Bilan& b = m_bilan;
    switch (EntreeDeroule::genreEcrit(L)) {
    case GenreEntree::EntreeExercice:
    case GenreEntree::EntreeMessage: ++b.exercices; break;
    case GenreEntree::EntreeRenvoi:
        // A missing or empty next course, or none named, is recorded once.
        if (FichierPresent(CheminWindows::joindre(m_hote.dossierCours(), EntreeDeroule::coursSuivant(T))))
            ++b.renvois;
        else
            enregistre(L);
        break;
    case GenreEntree::EntreeFilm:
        if (VerifieFichier(EntreeDeroule::fichierFilm(T), L))
            ++b.films;
        break;
    case GenreEntree::EntreeDocument:
        // A document is found either as written or inside the views folder. A line ending in
        // ".exe" then counts as a program, any other as divers.
        if (FichierPresent(T) || FichierPresent(CheminWindows::joindre(dossierVues, T))) {
            if (L.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
                ++b.programmes;
            else
                ++b.divers;
        } else if (LigneCommande::lancerSurLecteurs(T)) {
            // Found nowhere: started, to see whether it starts.
            ++b.divers;
        } else {
            enregistre(L);
        }
        break;
    case GenreEntree::EntreeProgramme:
        // A program is counted even when it fails to start, and in that case it is also recorded
        // as faulty.
        ++b.programmes;
        if (!LigneCommande::lancerSurLecteurs(T))
            enregistre(L);
        break;
    case GenreEntree::EntreePhoto:
        // A missing photo is the display's to record.
        ++b.photos;
        break;
    case GenreEntree::EntreeVue:
        // A missing view is the display's to record, and counted nowhere.
        if (FichierPresent(CheminWindows::joindre(dossierVues, T)))
            ++b.vues;
        break;
    }
}

// Built from the counts alone, without a window. The icon stays Critique unless no fault was
// recorded.
TesteDeroule::Rapport TesteDeroule::rapport(const Bilan& b)
{
    Rapport r;
    r.icone = Dialogues::Icone::Critique;
    if (b.ErrTrouvee == 0) {
        r.texte = QStringLiteral("Pas d'erreur constatée !!!");
        r.icone = Dialogues::Icone::Information;
    } else if (b.ErrTrouvee == 1) {
        r.texte = QStringLiteral(" Une erreur trouvée à la ligne:  ") + crlf + b.Xtx;
    } else {
        r.texte = QString::number(b.ErrTrouvee) + QStringLiteral(" erreurs trouvées. Aux lignes :") + crlf + b.Xtx;
    }
    // The missing-row count is placed after the error text, and the whole block then starts with a
    // bare carriage return.
    if (b.ErrBD > 0)
        r.texte = u'\r' + r.texte + QStringLiteral("\r\r") + QString::number(b.ErrBD)
            + QStringLiteral(" Entrée(s) absente(s) dans la base de données");
    r.texte += crlf;
    // The count rows come in this fixed order. total() sums exactly these seven counts, never
    // ErrTrouvee or ErrBD.
    const std::pair<int, const char16_t*> lignes[] = {
        {b.programmes, u" Programme(s)"}, {b.exercices, u" Exercice(s) ou message(s)"},
        {b.renvois, u" Renvoi(s)"},       {b.photos, u" Photo(s)"},
        {b.films, u" Films(s)"},          {b.vues, u" Vue(s)"},
        {b.divers, u" Divers"},
    };
    for (const auto& [nombre, libelle] : lignes)
        r.texte += crlf + QString::number(nombre) + QString::fromUtf16(libelle);
    r.texte += crlf;
    // The total line is indented by 51 spaces.
    r.texte += crlf + QString(51, u' ') + QString::number(b.total()) + QStringLiteral(" Lignes au total !   ");
    return r;
}
