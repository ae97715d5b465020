/*
 * Keeps the on-disk record of a views renumbering and replays it after a run that was cut short. A
 * journal is compact JSON written to the program's state folder under a name derived from a
 * SHA-256 of the views folder, so one folder maps to one journal name. lire accepts a journal only
 * when that name matches the folder it records and refus finds every path, course line and table
 * within what a plan could touch. reprendre scans those journals and locks each views folder. It
 * then either finishes the run by erasing set-aside files, or undoes it through annuler, which
 * computes the course's restored content, reverses the moves newest first, and only then writes
 * the course. What an undo could not put back is worded by phrase and message, and moves blocked
 * only by a taken name are kept in a smaller journal for the next start.
 */
#include "JournalRenumerotation.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Cp1252.h"
#include "Dialogues.h"
#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "EtatPrive.h"
#include "FichierOrdinaire.h"
#include "FichierTexte.h"
#include "RemplacementFichier.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace {
const QString kProgramme = QStringLiteral("Duzovodoridu");
// Journal names are kPrefixe, 32 hex digits and kSuffixe; reprendre lists the state folder with
// exactly that pattern.
const QString kPrefixe = QStringLiteral("renumerotation-");
const QString kSuffixe = QStringLiteral(".journal");
// The name a journal would have inside the views folder itself: preparer refuses to start while
// one is there, and reprendre sets it aside without ever following it.
const QString kNomDansLesVues = QStringLiteral(".renumerotation.journal");
// A refused journal's new name: never looked for again.
const QString kPrefixeRefuse = QStringLiteral(".renumerotation.refuse-");
// Far above the journal of the longest course (two paths for each of its
// views, and its renamed entries).
constexpr qint64 kTailleMax = 16 * 1024 * 1024;

// The whole journal goes through RemplacementFichier in one call; on failure the message is
// prefixed with the path and the result converts to false.
bool ecrireEntier(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    const RemplacementFichier::Resultat r = RemplacementFichier::remplacerOctets(chemin, octets);
    if (!r && erreur)
        *erreur = QStringLiteral("%1 : %2").arg(chemin, r.erreur);
    return bool(r);
}

// No default case, so each Etat must appear; Valide breaks out to the final return. lire maps
// these three strings back, and any other string is damage.
QString nomEtat(JournalRenumerotation::Etat e)
{
    switch (e) {
    case JournalRenumerotation::Etat::Prevu: return QStringLiteral("prevu");
    case JournalRenumerotation::Etat::Validation: return QStringLiteral("validation");
    case JournalRenumerotation::Etat::Valide: break;
    }
    return QStringLiteral("valide");
}

// The name of `chemin` when it lies directly in `dossier` (both native,
// as the journal writes them), else an empty string.
QString nomDans(const QString& dossier, const QString& chemin)
{
    // A slash is added only when missing, so /v and /v/ both turn /v/A3 into A3, while /vues2/A3
    // does not start with /vues/ and gives nothing.
    const QString prefixe = dossier.endsWith(u'/') ? dossier : dossier + u'/';
    if (!chemin.startsWith(prefixe))
        return QString();
    const QString nom = chemin.mid(prefixe.size());
    return CheminWindows::nomDansLeDossier(nom) ? nom : QString();
}

// Four colon-separated numbers, in the very order identiteDe parses them back.
QString texteIdentite(const DossierOuvert::Identite& i)
{
    return QStringLiteral("%1:%2:%3:%4").arg(i.peripherique).arg(i.inode).arg(i.taille).arg(i.modificationNs);
}

std::optional<DossierOuvert::Identite> identiteDe(const QString& texte)
{
    // Exactly four fields, each a valid number, or nothing: "1:2:3" or "1:x:3:4" give nullopt,
    // which lire treats as a damaged journal.
    const QStringList champs = texte.split(u':');
    if (champs.size() != 4)
        return std::nullopt;
    bool ok[4] = {};
    DossierOuvert::Identite i{champs[0].toULongLong(&ok[0]), champs[1].toULongLong(&ok[1]),
                              champs[2].toLongLong(&ok[2]), champs[3].toLongLong(&ok[3])};
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return std::nullopt;
    return i;
}

// A set-aside name the renumbering gives a replaced view.
bool nomMisDeCote(const QString& nom)
{
    // A dot, renum- and 32 lower-case hex digits, the form QUuid::Id128 gives when deplacements
    // sets a replaced view aside.
    static const QRegularExpression motif(QStringLiteral("^\\.renum-[0-9a-f]{32}$"));
    return motif.match(nom).hasMatch();
}

// Why a path the journal names is not one its own plan could have touched:
// a name directly in the views folder, a view's name (not hidden) or, when
// `misDeCote`, the renumbering's own set-aside name; an existing link that
// leads out of the folder is refused too. Empty when it is fine.
QString refusVue(const QString& dossier, const QString& chemin, bool misDeCote)
{
    // A path not directly in the folder (a subfolder, another folder, anything outside) is refused
    // first.
    const QString nom = nomDans(dossier, chemin);
    if (nom.isEmpty())
        return QStringLiteral("son journal nomme un fichier hors du dossier des vues : %1").arg(chemin);
    // With misDeCote only a set-aside name passes; otherwise a hidden name passes only when it is
    // a set-aside one, since moves send replaced views there and bring them back. So
    // .renumerotation.journal is refused as a move end, and A3 as something to erase.
    if (misDeCote ? !nomMisDeCote(nom) : (nom.startsWith(u'.') && !nomMisDeCote(nom)))
        return misDeCote ? QStringLiteral("son journal voudrait effacer un fichier qui n'est pas l'un des siens : %1")
                               .arg(chemin)
                         : QStringLiteral("son journal nomme un fichier qui n'est pas une vue : %1").arg(chemin);
    const QFileInfo f(chemin);
    // A link is judged by where it leads: its canonical target must lie directly in the folder's
    // canonical path; a dangling link gives an empty target and is refused.
    if (f.isSymLink()) {
        const QString cible = f.canonicalFilePath();
        if (cible.isEmpty() || QFileInfo(cible).absolutePath() != QFileInfo(dossier).canonicalFilePath())
            return QStringLiteral("son journal nomme un lien vers l'extérieur du dossier : %1").arg(chemin);
    }
    return QString();
}
}

bool JournalRenumerotation::dansLaRacine(const QString& dossierReel)
{
    // The application folder on C:, as versNatif maps it, made canonical; empty when it cannot be
    // resolved, which then refuses every folder.
    const QString racine =
        QFileInfo(versNatif(QStringLiteral("C:\\") + DossierProgramme::nomApplication())).canonicalFilePath();
    // The added slash keeps a sibling such as the root's name followed by 2 from passing as a
    // subfolder.
    return !racine.isEmpty() && !dossierReel.isEmpty()
           && (dossierReel == racine || dossierReel.startsWith(racine + u'/'));
}

bool JournalRenumerotation::coursAdmis(const QString& natif)
{
    // Refused: empty, relative, not already clean (so /a/../b or a doubled slash fails), or not
    // ending in .sqd in any case.
    if (natif.isEmpty() || !QFileInfo(natif).isAbsolute() || QDir::cleanPath(natif) != natif
        || !natif.endsWith(QStringLiteral(".sqd"), Qt::CaseInsensitive))
        return false;
    const QFileInfo f(natif);
    // Not a link: its content would be another file's.
    if (f.isSymLink() || (f.exists() && !f.isFile()))
        return false;
    // Judged by its folder's canonical path, so a folder link that leads out of the root is
    // refused too.
    return dansLaRacine(f.dir().canonicalPath());
}

QString JournalRenumerotation::refus() const
{
    // Each check must pass for lire to return the journal; the first failure's reason is returned,
    // an empty string when none fails.
    for (const Deplacement& d : deplacements) {
        // A move's source is a view or a set-aside file being put back; its
        // destination a view or a set-aside name.
        for (const QString& chemin : {d.de, d.vers})
            if (const QString r = refusVue(dossier, chemin, false); !r.isEmpty())
                return r;
    }
    // Paths to erase must be set-aside names, since terminer erases them with no further check.
    for (const QString& chemin : aEffacer)
        if (const QString r = refusVue(dossier, chemin, true); !r.isEmpty())
            return r;
    if (!cours.isEmpty() && !coursAdmis(cours))
        return QStringLiteral("son journal nomme un fichier de déroulé refusé : %1").arg(cours);
    // Course lines mean something only with a course file, and an empty old or new name is refused
    // as well.
    for (const RenommageCours& r : renommagesCours)
        // Line 1 is the views folder, never renamed.
        if (cours.isEmpty() || r.ligne < 1 || r.ancien.isEmpty() || r.nouveau.isEmpty())
            return QStringLiteral("son journal nomme une ligne de déroulé refusée");
    // The table is checked only when the journal names a base, the one reprendre opens to read the
    // witness row.
    if (!base.isEmpty() && !BaseTexte::nomDeTableAta(table))
        return QStringLiteral("son journal nomme une table refusée : %1").arg(table);
    return QString();
}

QString JournalRenumerotation::fichier(const QString& dossierNatif, QString* erreur)
{
    // No state folder (its reason in erreur) or no views folder gives no path; ecrire then fails
    // and supprimer removes nothing.
    const QString etat = EtatPrive::dossier(kProgramme, erreur);
    if (etat.isEmpty() || dossierNatif.isEmpty())
        return QString();
    // The key is the first 32 hex digits of the SHA-256 of the cleaned path, so /v and /v/ share
    // one journal while each distinct folder gets its own name.
    const QByteArray empreinte = QCryptographicHash::hash(QFile::encodeName(QDir::cleanPath(dossierNatif)),
                                                          QCryptographicHash::Sha256)
                                     .toHex()
                                     .left(32);
    return etat + u'/' + kPrefixe + QString::fromLatin1(empreinte) + kSuffixe;
}

QString JournalRenumerotation::fichierDansLesVues(const QString& dossierNatif)
{
    // ecrire never writes here; preparer and reprendre only look for a file of this name.
    return QDir(dossierNatif).filePath(kNomDansLesVues);
}

bool JournalRenumerotation::ecrire(QString* erreur) const
{
    QJsonObject o;
    o[QStringLiteral("etat")] = nomEtat(etat);
    o[QStringLiteral("dossier")] = dossier;
    o[QStringLiteral("base")] = base;
    o[QStringLiteral("table")] = table;
    o[QStringLiteral("cours")] = cours;
    o[QStringLiteral("empreinteCours")] = QString::fromLatin1(empreinteCours.toHex());
    QJsonArray renommages;
    // Line numbers go as strings, which lire parses back with toLongLong and refuses when not
    // numeric.
    for (const RenommageCours& r : renommagesCours)
        renommages.append(QJsonArray{QString::number(r.ligne), r.ancien, r.nouveau});
    o[QStringLiteral("renommagesCours")] = renommages;
    QJsonArray moves;
    // The identity is a third element only when known; lire accepts two or three elements and
    // parses the third with identiteDe.
    for (const Deplacement& d : deplacements)
        moves.append(d.identite ? QJsonArray{d.de, d.vers, texteIdentite(*d.identite)} : QJsonArray{d.de, d.vers});
    o[QStringLiteral("deplacements")] = moves;
    o[QStringLiteral("aEffacer")] = QJsonArray::fromStringList(aEffacer);
    // The witness is set only when valider writes the Validation state, before the base commits.
    if (temoin)
        o[QStringLiteral("temoin")] = QJsonObject{{QStringLiteral("ligne"), QString::number(temoin->ligne)},
                                                  {QStringLiteral("ancienne"), temoin->ancienne},
                                                  {QStringLiteral("nouvelle"), temoin->nouvelle}};
    QString refus;
    // The path is derived from dossier each time, so every state change of a run replaces the same
    // file rather than adding one.
    const QString journal = fichier(dossier, &refus);
    if (journal.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("le dossier d'état du programme ne peut pas être utilisé : %1").arg(refus);
        return false;
    }
    // Written compact, in one call to ecrireEntier; its failure message reaches erreur.
    return ecrireEntier(journal, QJsonDocument(o).toJson(QJsonDocument::Compact), erreur);
}

std::optional<JournalRenumerotation> JournalRenumerotation::lire(const QString& fichierJournal, QString* refus,
                                                                 QString* dossierLu)
{
    const auto refuser = [refus](const QString& pourquoi) {
        if (refus)
            *refus = pourquoi;
        return std::nullopt;
    };
    // Out-parameters start empty, so a caller can tell an unreadable file (no reason) from a
    // refused one (a reason).
    if (refus)
        refus->clear();
    if (dossierLu)
        dossierLu->clear();
    // The journal's own name, never what a link there names (a device that
    // never ends, another user's file).
    const QFileInfo nom(fichierJournal);
    if (nom.isSymLink())
        return refuser(QStringLiteral("son journal est un lien vers %1, qui n'est pas suivi").arg(nom.symLinkTarget()));
    // Reading is bounded by kTailleMax and refuses anything but a regular file; any other failure
    // returns nullopt with no reason, which reprendre reports as unreadable.
    FichierOrdinaire::Refus pourquoi = FichierOrdinaire::Refus::Aucun;
    const std::optional<QByteArray> lu = FichierOrdinaire::lire(fichierJournal, kTailleMax, &pourquoi);
    if (pourquoi == FichierOrdinaire::Refus::TropGrand)
        return refuser(QStringLiteral("son journal est trop gros (plus de %1 octets)").arg(kTailleMax));
    if (pourquoi == FichierOrdinaire::Refus::PasUnFichier)
        return refuser(QStringLiteral("son journal n'est pas un fichier ordinaire"));
    if (!lu)
        return std::nullopt;
    const QByteArray& octets = *lu;
    const auto endommage = [&] { return refuser(QStringLiteral("son journal est endommagé")); };
    const QJsonDocument doc = QJsonDocument::fromJson(octets);
    // Anything but a JSON object counts as damaged.
    if (!doc.isObject())
        return endommage();
    const QJsonObject o = doc.object();
    JournalRenumerotation j;
    j.dossier = o.value(QStringLiteral("dossier")).toString();
    // The folder it names is its own only when its name is keyed by it.
    if (dossierLu && !j.dossier.isEmpty() && fichier(j.dossier) == fichierJournal)
        *dossierLu = j.dossier;
    const QString etat = o.value(QStringLiteral("etat")).toString();
    // An unknown state is damage, never a guess between finishing and undoing.
    if (etat == QStringLiteral("prevu"))
        j.etat = Etat::Prevu;
    else if (etat == QStringLiteral("validation"))
        j.etat = Etat::Validation;
    else if (etat == QStringLiteral("valide"))
        j.etat = Etat::Valide;
    else
        return endommage();
    j.base = o.value(QStringLiteral("base")).toString();
    j.table = o.value(QStringLiteral("table")).toString();
    j.cours = o.value(QStringLiteral("cours")).toString();
    j.empreinteCours = QByteArray::fromHex(o.value(QStringLiteral("empreinteCours")).toString().toLatin1());
    for (const QJsonValue& v : o.value(QStringLiteral("renommagesCours")).toArray()) {
        const QJsonArray r = v.toArray();
        bool ok = false;
        // Each rename must be three elements with a numeric line; a shorter array leaves ok false
        // and is refused.
        const qsizetype ligne = r.size() == 3 ? r[0].toString().toLongLong(&ok) : -1;
        if (!ok)
            return endommage();
        j.renommagesCours.append({ligne, r[1].toString(), r[2].toString()});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("deplacements")).toArray()) {
        const QJsonArray d = v.toArray();
        // A move needs two non-empty paths; a third element must parse as an identity.
        if (d.size() < 2 || d.size() > 3 || d[0].toString().isEmpty() || d[1].toString().isEmpty())
            return endommage();
        std::optional<DossierOuvert::Identite> identite;
        if (d.size() == 3 && !(identite = identiteDe(d[2].toString())))
            return endommage();
        j.deplacements.append({d[0].toString(), d[1].toString(), identite});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("aEffacer")).toArray())
        j.aEffacer << v.toString();
    // The witness is optional; when present, its row id must be a number.
    if (o.contains(QStringLiteral("temoin"))) {
        const QJsonObject t = o.value(QStringLiteral("temoin")).toObject();
        bool ok = false;
        j.temoin = Temoin{t.value(QStringLiteral("ligne")).toString().toLongLong(&ok),
                          t.value(QStringLiteral("ancienne")).toString(),
                          t.value(QStringLiteral("nouvelle")).toString()};
        if (!ok)
            return endommage();
    }
    // Checked once everything is parsed: a journal whose recorded folder does not hash to this
    // file's own name belongs to another folder.
    if (j.dossier.isEmpty() || fichier(j.dossier) != fichierJournal)
        return refuser(QStringLiteral("son journal a été écrit pour un autre dossier (%1)").arg(j.dossier));
    // Last, every path, course line and table must pass refus.
    if (const QString r = j.refus(); !r.isEmpty())
        return refuser(r);
    return j;
}

void JournalRenumerotation::supprimer() const
{
    // Only the state-folder file keyed by dossier is removed; with no path nothing happens.
    const QString journal = fichier(dossier);
    if (!journal.isEmpty())
        QFile::remove(journal);
}

bool JournalRenumerotation::defaireDeplacements(const DossierOuvert& vues, QString* erreur, QList<Laisse>* laisses,
                                                bool tousFaits, const QSet<QString>& gardes) const
{
    bool ok = true;
    const auto laisser = [laisses](const Deplacement& d, Raison raison) {
        if (laisses)
            laisses->append({d, raison});
    };
    // Newest first: for a plan that sets target aside and then moves old onto target, old comes
    // back first, freeing target's name for the set-aside file.
    for (qsizetype i = deplacements.size(); i > 0; --i) {
        const Deplacement& d = deplacements[i - 1];
        const QString de = QFileInfo(d.de).fileName();
        const QString vers = QFileInfo(d.vers).fileName();
        // A move that did not run has nothing to undo; one that ran lost
        // its file since.
        if (vues.genre(vers) == DossierOuvert::Genre::Absent) {
            // With tousFaits every listed move ran, so a missing target was deleted since and is
            // reported; otherwise the move may simply not have run and is passed over silently.
            if (tousFaits)
                laisser(d, Raison::Supprimee);
            continue;
        }
        // A file that is not the one the move took is another's work, and
        // a file never replaces another: both are left where they are.
        if (d.identite && vues.identite(vers) != d.identite) {
            // A recorded identity that no longer matches means the file was changed or replaced; a
            // move with no recorded identity skips this test.
            laisser(d, Raison::Change);
            continue;
        }
        // gardes holds the lower-case new names a course saved by another program uses; those
        // views stay so that it still finds them.
        if (gardes.contains(vers.toLower())) {
            laisser(d, Raison::Nommee);
            continue;
        }
        // Never renamed onto a name now in use: the move stays and is reported as NomPris.
        if (vues.genre(de) != DossierOuvert::Genre::Absent) {
            laisser(d, Raison::NomPris);
            continue;
        }
        // A failed rename turns ok false but the loop goes on, so the other moves are still
        // undone.
        if (!vues.renommer(vers, de, erreur))
            ok = false;
    }
    return ok;
}

void JournalRenumerotation::terminer(const DossierOuvert& vues) const
{
    // Run once the renumbering holds: only the set-aside files are erased, by name, in the opened
    // folder.
    for (const QString& f : aEffacer)
        vues.effacer(QFileInfo(f).fileName());
}

JournalRenumerotation::Issue JournalRenumerotation::annuler(const DossierOuvert& vues,
                                                            const DossierOuvert* dossierCours, QString* erreur,
                                                            QList<Laisse>* laisses) const
{
    // The course first: whatever stops here leaves everything as it was.
    std::optional<QByteArray> nouveau;
    // dossierCours is null when the journal names no course or the run finishes; then only the
    // moves are undone.
    if (dossierCours) {
        const QString nom = QFileInfo(cours).fileName();
        const std::optional<QByteArray> present = dossierCours->lire(nom, erreur);
        if (!present)
            return Issue::Impossible;
        QList<QByteArray> lignes = present->split('\n');
        for (QByteArray& l : lignes)
            if (l.endsWith('\r'))
                l.chop(1);
        // Only the course whose views folder is the journal's own.
        const QString vuesDuCours = lignes.isEmpty() ? QString() : versNatif(Cp1252::decoder(lignes.first()));
        // Compared as cleaned native paths: a course whose first line maps to /w, for a journal
        // kept for /v, is refused rather than edited.
        if (vuesDuCours.isEmpty() || QDir::cleanPath(vuesDuCours) != QDir::cleanPath(dossier)) {
            if (erreur)
                *erreur =
                    QStringLiteral("son journal nomme un fichier de déroulé d'un autre dossier de vues : %1").arg(cours);
            return Issue::Refusee;
        }
        // Still as the run wrote it: its entries are renamed back in place.
        if (!empreinteCours.isEmpty()
            && QCryptographicHash::hash(*present, QCryptographicHash::Sha256) == empreinteCours) {
            // Only lines still holding the new name get the old one back; a line out of range or
            // already different stays. A course whose digest differs is not rewritten at all.
            for (const RenommageCours& r : renommagesCours)
                if (r.ligne < lignes.size() && lignes[r.ligne] == Cp1252::encoder(r.nouveau))
                    lignes[r.ligne] = Cp1252::encoder(r.ancien);
            nouveau = lignes.join("\r\n");
        }
    }
    // Moves are undone before the course is written, so a failure here leaves the course as it
    // was.
    if (!defaireDeplacements(vues, erreur, laisses))
        return Issue::Impossible;
    // The course is replaced only when its restored content was computed above.
    if (nouveau && !dossierCours->remplacer(QFileInfo(cours).fileName(), *nouveau, erreur))
        return Issue::Impossible;
    return Issue::Annulee;
}

QList<JournalRenumerotation::Reprise> JournalRenumerotation::reprendre(const QString& dossierVues)
{
    // One Reprise per journal found, plus one for a journal inside the views folder; every journal
    // of the state folder is handled, not only that of dossierVues.
    QList<Reprise> reprises;
    // A journal inside a views folder came with the folder: never followed.
    if (!dossierVues.isEmpty() && QFileInfo(fichierDansLesVues(dossierVues)).isFile()) {
        Reprise r;
        r.dossier = dossierVues;
        r.issue = Issue::Refusee;
        r.erreur = QStringLiteral("son journal se trouve dans le dossier des vues, d'où aucun journal n'est suivi");
        r.misDeCote = mettreDeCote(fichierDansLesVues(dossierVues));
        reprises << r;
    }

    QStringList journaux;
    const QString etat = EtatPrive::dossier(kProgramme);
    // Only the journal pattern is listed, so a journal renamed by mettreDeCote no longer matches
    // and is never read again.
    if (!etat.isEmpty())
        for (const QString& nom : QDir(etat).entryList({kPrefixe + u'*' + kSuffixe}, QDir::Files | QDir::System | QDir::Hidden))
            journaux << QDir(etat).filePath(nom);
    const QString leSien = fichier(dossierVues);

    for (const QString& journal : std::as_const(journaux)) {
        Reprise r;
        QString refus, dossierLu;
        // dossierLu is filled only when the journal's name matches the folder it records, so a
        // mismatched journal names no folder in its message.
        std::optional<JournalRenumerotation> j = lire(journal, &refus, &dossierLu);
        // The folder it was written for; unknown when it cannot be read.
        r.dossier = journal == leSien ? dossierVues : dossierLu;
        const auto refuser = [&](const QString& pourquoi) {
            r.issue = Issue::Refusee;
            r.erreur = pourquoi;
            r.misDeCote = mettreDeCote(journal);
            reprises << r;
        };
        // A refusal with a reason sets the journal aside; an unreadable one is only reported, and
        // tried again at the next start.
        if (!j && !refus.isEmpty()) {
            refuser(refus);
            continue;
        }
        if (!j) {
            // With no folder known, the journal's own path stands in the message.
            r.dossier = r.dossier.isEmpty() ? journal : r.dossier;
            r.erreur = QStringLiteral("journal illisible : %1").arg(journal);
            reprises << r;
            continue;
        }
        // The folders are opened once and checked; the work goes through
        // those openings only.
        const DossierOuvert vues(j->dossier);
        if (!vues.ouvert()) {
            r.erreur = vues.erreur();
            reprises << r;
            continue;
        }
        // The opened folder must be the one the path leads to now; a change between opening and
        // checking stops this journal, untouched.
        if (vues.cheminReel() != QFileInfo(j->dossier).canonicalFilePath()) {
            r.erreur = QStringLiteral("le dossier %1 a changé pendant la reprise").arg(j->dossier);
            reprises << r;
            continue;
        }
        // Another renumbering of the folder (this journal's own, still
        // running in another program, or another user's) is left alone.
        bool occupe = false;
        if (!vues.verrouiller(&occupe, &r.erreur)) {
            if (occupe)
                r.issue = Issue::Occupee;
            reprises << r;
            continue;
        }
        // Read again under the lock: the run that held it may have ended.
        j = lire(journal, &refus, &dossierLu);
        // Gone under the lock: the run that held it ended and removed it, so there is nothing to
        // report.
        if (!j && refus.isEmpty())
            continue;
        if (!j) {
            refuser(refus);
            continue;
        }

        // Valide, or Validation with no witness row to ask about, is carried forward to its end.
        bool terminer = j->etat == Etat::Valide || (j->etat == Etat::Validation && !j->temoin);
        if (j->etat == Etat::Validation && j->temoin) {
            // The base says whether its transaction was committed.
            BaseTexte base;
            std::optional<QString> cle;
            if (base.ouvrir(j->base))
                if (const auto lignes = base.lignes(j->table))
                    for (const LigneTexte& l : *lignes)
                        if (l.id == j->temoin->ligne)
                            cle = l.rpage;
            // The witness row must hold its old or its new key; anything else, or no row at all,
            // means the base cannot tell, and nothing is changed.
            if (!cle || (*cle != j->temoin->nouvelle && *cle != j->temoin->ancienne)) {
                r.erreur = base.erreur().message.isEmpty()
                               ? QStringLiteral("la base %1 ne permet pas de savoir où elle en était").arg(j->base)
                               : base.erreur().message;
                reprises << r;
                continue;
            }
            // Example: witness row 7 going from A3 to A4 that now reads A4 was committed, so the
            // run is finished; reading A3, it was not, so the run is undone.
            terminer = *cle == j->temoin->nouvelle;
        }

        std::optional<DossierOuvert> dossierCours;
        if (!terminer && !j->cours.isEmpty()) {
            // The course folder is opened only for an undo; finishing never touches the course.
            dossierCours.emplace(QFileInfo(j->cours).absolutePath());
            if (!dossierCours->ouvert()) {
                r.erreur = dossierCours->erreur();
                reprises << r;
                continue;
            }
            // The course folder's real path is checked after opening, so a link that leads out of
            // the root is refused.
            if (!dansLaRacine(dossierCours->cheminReel())) {
                refuser(QStringLiteral("son journal nomme un fichier de déroulé refusé : %1").arg(j->cours));
                continue;
            }
        }
        PassageVerification::passer();

        if (terminer) {
            j->terminer(vues);
            r.issue = Issue::Terminee;
        } else {
            // A Refusee from annuler (a course of another views folder) sets the journal aside;
            // Impossible keeps it for the next start.
            r.issue = j->annuler(vues, dossierCours ? &*dossierCours : nullptr, &r.erreur, &r.laisses);
            if (r.issue == Issue::Refusee) {
                refuser(r.erreur);
                continue;
            }
            if (r.issue != Issue::Annulee) {
                reprises << r;
                continue;
            }
            r.erreur.clear();
            // Views stayed behind: garderLaisses keeps a smaller journal or removes it, so this
            // one is not removed below.
            if (!r.laisses.isEmpty()) {
                r.journalGarde = j->garderLaisses(r.laisses);
                reprises << r;
                continue;
            }
        }
        j->supprimer();
        reprises << r;
    }
    return reprises;
}

bool JournalRenumerotation::garderLaisses(const QList<Laisse>& laisses) const
{
    // Only NomPris moves are kept, the ones a later start can retry once the name is free;
    // changed, deleted or named views are not. Prepending turns the undo's newest-first order back
    // into the run's order.
    JournalRenumerotation reste;
    reste.dossier = dossier;
    // Listed in the order of the undo: the journal keeps the order of the run.
    for (const Laisse& l : laisses)
        if (l.raison == Raison::NomPris)
            reste.deplacements.prepend(l.deplacement);
    // Nothing to retry: the journal goes, and false tells the caller none is kept.
    if (reste.deplacements.isEmpty()) {
        supprimer();
        return false;
    }
    // Unwritten, the whole journal stays: undoing it again moves only these.
    reste.ecrire();
    return true;
}

QString JournalRenumerotation::mettreDeCote(const QString& fichierJournal)
{
    // Renamed in its own folder to a name never looked for again.
    const QFileInfo f(fichierJournal);
    // Twelve hex digits of a fresh UUID after the refused prefix; an empty result means the rename
    // failed and the journal stays where it was.
    const QString nom = kPrefixeRefuse + QUuid::createUuid().toString(QUuid::Id128).left(12);
    return QFile::rename(fichierJournal, f.dir().filePath(nom)) ? nom : QString();
}

namespace {
// An undo that left views under their new names: each one named, with
// where it stays and why, and what the author does about it.
QString messageLaisses(const QString& dossier, const JournalRenumerotation::Reprise& reprise)
{
    QStringList vues;
    for (const JournalRenumerotation::Laisse& l : reprise.laisses)
        vues << JournalRenumerotation::phrase(l);
    QStringList suite;
    // The manual-rename advice appears only when some view stayed for a reason other than a taken
    // name.
    if (std::any_of(reprise.laisses.cbegin(), reprise.laisses.cend(),
                    [](const auto& l) { return l.raison != JournalRenumerotation::Raison::NomPris; }))
        suite << QStringLiteral("Renommez à la main celles qui ont changé pour que leurs textes et le déroulé les "
                                "retrouvent.");
    // journalGarde: the smaller journal remains, and while it exists preparer refuses any run in
    // this folder.
    if (reprise.journalGarde)
        suite << QStringLiteral("Celles dont l'ancien nom est pris le reprendront au prochain démarrage, une fois ce "
                                "nom libéré ; d'ici là, aucune autre réorganisation n'est possible dans ce dossier.");
    return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 a été annulée, sauf pour ces "
                          "vues : %2. Les autres vues, leurs textes et le déroulé ont repris leurs anciens noms. %3")
        .arg(dossier, vues.join(QStringLiteral(" ; ")), suite.join(u' '));
}
}

QString JournalRenumerotation::phrase(const Laisse& laisse)
{
    // Both names are the file names of the move's two paths; NomPris is the final return, so every
    // reason yields a sentence.
    const QString ancien = QFileInfo(laisse.deplacement.de).fileName();
    const QString nouveau = QFileInfo(laisse.deplacement.vers).fileName();
    switch (laisse.raison) {
    case Raison::Change:
        return QStringLiteral("%1 est restée sous le nom %2 (le fichier a changé depuis la réorganisation)")
            .arg(ancien, nouveau);
    case Raison::Supprimee:
        return QStringLiteral("%1, renommée %2, a été supprimée depuis la réorganisation").arg(ancien, nouveau);
    case Raison::Nommee:
        return QStringLiteral("%1 est restée sous le nom %2 (le déroulé, enregistré depuis par un autre programme, "
                              "la nomme ainsi)")
            .arg(ancien, nouveau);
    case Raison::NomPris: break;
    }
    return QStringLiteral("%1 est restée sous le nom %2 (le nom %1 est pris par un autre fichier)").arg(ancien, nouveau);
}

QString JournalRenumerotation::message(const Reprise& reprise)
{
    // The folder as the author knows it, in Windows form when a drive maps it.
    const QString windows = versWindows(reprise.dossier);
    const QString dossier = windows.isEmpty() ? reprise.dossier : windows;
    // aCote is used only in the messages for refused journals.
    const QString aCote = reprise.misDeCote.isEmpty()
                              ? QStringLiteral("Son journal n'a pas pu être mis de côté.")
                              : QStringLiteral("Son journal a été mis de côté sous le nom %1 ; il ne sera plus suivi.")
                                    .arg(reprise.misDeCote);
    switch (reprise.issue) {
    // The native folder is passed on, since messageEnCours does its own mapping to the Windows
    // form.
    case Issue::Occupee: return messageEnCours(reprise.dossier) + QStringLiteral(" : rien n'y a été changé.");
    case Issue::Terminee:
        return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 a été terminée : les vues, "
                              "leurs textes et le déroulé portent les nouveaux noms.")
            .arg(dossier);
    case Issue::Annulee:
        if (!reprise.laisses.isEmpty())
            return messageLaisses(dossier, reprise);
        return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 a été annulée : les vues, "
                              "leurs textes et le déroulé ont repris leurs anciens noms.")
            .arg(dossier);
    case Issue::Refusee:
        // A refused journal that names no usable folder gets a message without one.
        if (reprise.dossier.isEmpty())
            return QStringLiteral("Une réorganisation de vues interrompue a été refusée : %1. Rien n'a été changé. %2")
                .arg(reprise.erreur, aCote);
        return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 a été refusée : %2. Rien n'a "
                              "été changé. %3")
            .arg(dossier, reprise.erreur, aCote);
    case Issue::Impossible: break;
    }
    // Impossible, and any value outside the switch, reaches this message: the journal stays for
    // the next start.
    return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 n'a pas pu être reprise (%2). "
                          "Rien n'a été changé ; elle sera reprise au prochain démarrage.")
        .arg(dossier, reprise.erreur);
}

QString JournalRenumerotation::messageEnCours(const QString& dossierNatif)
{
    // Also used by preparer when another run holds the folder's lock.
    const QString windows = versWindows(dossierNatif);
    return QStringLiteral("Une réorganisation de vues est en cours dans le dossier %1 (dans un autre programme ou "
                          "par un autre utilisateur)")
        .arg(windows.isEmpty() ? dossierNatif : windows);
}

void JournalRenumerotation::reprendreEtDire(QWidget* fenetre, const QString& dossierVues)
{
    // Each result gets its own message box; failures, refusals and undos that left views behind
    // get the exclamation icon.
    for (const Reprise& r : reprendre(dossierVues))
        Dialogues::courant().message(fenetre, message(r), QStringLiteral("Réorganisation de déroulés"),
                                     r.issue == Issue::Impossible || r.issue == Issue::Refusee || !r.laisses.isEmpty()
                                         ? Dialogues::Icone::Exclamation
                                         : Dialogues::Icone::Information);
}
