#include "JournalRenumerotation.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "FichierTexte.h"
#include "RemplacementFichier.h"
#include "TemporairePrive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace {
const QString kProgramme = QStringLiteral("Duzovodoridu");
const QString kPrefixeLien = QStringLiteral("renumerotation-");
const QString kSuffixeLien = QStringLiteral(".lien");
const QString kNomJournal = QStringLiteral(".renumerotation.journal");
// A refused journal's new name: never looked for again.
const QString kPrefixeRefuse = QStringLiteral(".renumerotation.refuse-");
// Far above the journal of the longest course (its content twice, and two
// paths for each of its views).
constexpr qint64 kTailleMax = 16 * 1024 * 1024;

QString lienDe(const QString& fichierJournal)
{
    const QString dossier = TemporairePrive::dossier(kProgramme);
    if (dossier.isEmpty())
        return QString();
    const QByteArray empreinte =
        QCryptographicHash::hash(QFile::encodeName(fichierJournal), QCryptographicHash::Sha1).toHex().left(16);
    return dossier + u'/' + kPrefixeLien + QString::fromLatin1(empreinte) + kSuffixeLien;
}

bool ecrireEntier(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    const RemplacementFichier::Resultat r = RemplacementFichier::remplacerOctets(chemin, octets);
    if (!r && erreur)
        *erreur = QStringLiteral("%1 : %2").arg(chemin, r.erreur);
    return bool(r);
}

QString nomEtat(JournalRenumerotation::Etat e)
{
    switch (e) {
    case JournalRenumerotation::Etat::Prevu: return QStringLiteral("prevu");
    case JournalRenumerotation::Etat::Validation: return QStringLiteral("validation");
    case JournalRenumerotation::Etat::Valide: break;
    }
    return QStringLiteral("valide");
}

QByteArray lireTout(const QString& chemin, bool* lu)
{
    QFile f(chemin);
    *lu = f.open(QIODevice::ReadOnly);
    return *lu ? f.readAll() : QByteArray();
}

// The name of `chemin` when it lies directly in `dossier` (both native,
// as the journal writes them), else an empty string.
QString nomDans(const QString& dossier, const QString& chemin)
{
    const QString prefixe = dossier.endsWith(u'/') ? dossier : dossier + u'/';
    if (!chemin.startsWith(prefixe))
        return QString();
    const QString nom = chemin.mid(prefixe.size());
    return CheminWindows::nomDansLeDossier(nom) ? nom : QString();
}

// A set-aside name the renumbering gives a replaced view.
bool nomMisDeCote(const QString& nom)
{
    static const QRegularExpression motif(QStringLiteral("^\\.renum-[0-9a-f]{32}$"));
    return motif.match(nom).hasMatch();
}

// Why a path the journal names is not one its own plan could have touched:
// a name directly in the views folder, a view's name (not hidden) or, when
// `misDeCote`, the renumbering's own set-aside name; an existing link that
// leads out of the folder is refused too. Empty when it is fine.
QString refusVue(const QString& dossier, const QString& chemin, bool misDeCote)
{
    const QString nom = nomDans(dossier, chemin);
    if (nom.isEmpty())
        return QStringLiteral("son journal nomme un fichier hors du dossier des vues : %1").arg(chemin);
    if (misDeCote ? !nomMisDeCote(nom) : (nom.startsWith(u'.') && !nomMisDeCote(nom)))
        return misDeCote ? QStringLiteral("son journal voudrait effacer un fichier qui n'est pas l'un des siens : %1")
                               .arg(chemin)
                         : QStringLiteral("son journal nomme un fichier qui n'est pas une vue : %1").arg(chemin);
    const QFileInfo f(chemin);
    if (f.isSymLink()) {
        const QString cible = f.canonicalFilePath();
        if (cible.isEmpty() || QFileInfo(cible).absolutePath() != QFileInfo(dossier).canonicalFilePath())
            return QStringLiteral("son journal nomme un lien vers l'extérieur du dossier : %1").arg(chemin);
    }
    return QString();
}
}

bool JournalRenumerotation::coursAdmis(const QString& natif)
{
    if (natif.isEmpty() || !QFileInfo(natif).isAbsolute() || QDir::cleanPath(natif) != natif
        || !natif.endsWith(QStringLiteral(".sqd"), Qt::CaseInsensitive))
        return false;
    const QFileInfo f(natif);
    // Not a link: its content would be another file's.
    if (f.isSymLink() || (f.exists() && !f.isFile()))
        return false;
    const QString racine =
        QFileInfo(versNatif(QStringLiteral("C:\\") + DossierProgramme::nomApplication())).canonicalFilePath();
    const QString dossier = f.dir().canonicalPath();
    return !racine.isEmpty() && !dossier.isEmpty() && (dossier == racine || dossier.startsWith(racine + u'/'));
}

QString JournalRenumerotation::refus() const
{
    for (const Deplacement& d : deplacements) {
        // A move's source is a view or a set-aside file being put back; its
        // destination a view or a set-aside name.
        for (const QString& chemin : {d.de, d.vers})
            if (const QString r = refusVue(dossier, chemin, false); !r.isEmpty())
                return r;
    }
    for (const QString& chemin : aEffacer)
        if (const QString r = refusVue(dossier, chemin, true); !r.isEmpty())
            return r;
    if (!cours.isEmpty() && !coursAdmis(cours))
        return QStringLiteral("son journal nomme un fichier de déroulé refusé : %1").arg(cours);
    if (!base.isEmpty() && !BaseTexte::nomDeTableAta(table))
        return QStringLiteral("son journal nomme une table refusée : %1").arg(table);
    return QString();
}

QString JournalRenumerotation::fichier(const QString& dossierNatif)
{
    return QDir(dossierNatif).filePath(kNomJournal);
}

bool JournalRenumerotation::ecrire(QString* erreur) const
{
    QJsonObject o;
    o[QStringLiteral("etat")] = nomEtat(etat);
    o[QStringLiteral("dossier")] = dossier;
    o[QStringLiteral("base")] = base;
    o[QStringLiteral("table")] = table;
    o[QStringLiteral("cours")] = cours;
    o[QStringLiteral("coursAvant")] = QString::fromLatin1(coursAvant.toBase64());
    o[QStringLiteral("coursApres")] = QString::fromLatin1(coursApres.toBase64());
    QJsonArray moves;
    for (const Deplacement& d : deplacements)
        moves.append(QJsonArray{d.de, d.vers});
    o[QStringLiteral("deplacements")] = moves;
    o[QStringLiteral("aEffacer")] = QJsonArray::fromStringList(aEffacer);
    if (temoin)
        o[QStringLiteral("temoin")] = QJsonObject{{QStringLiteral("ligne"), QString::number(temoin->ligne)},
                                                  {QStringLiteral("ancienne"), temoin->ancienne},
                                                  {QStringLiteral("nouvelle"), temoin->nouvelle}};
    const QString journal = fichier(dossier);
    // The link first: a journal is never there without the way to it.
    const QString lien = lienDe(journal);
    if (lien.isEmpty() || !ecrireEntier(lien, journal.toUtf8(), erreur))
        return false;
    return ecrireEntier(journal, QJsonDocument(o).toJson(QJsonDocument::Compact), erreur);
}

std::optional<JournalRenumerotation> JournalRenumerotation::lire(const QString& fichierJournal, QString* refus)
{
    const auto refuser = [refus](const QString& pourquoi) {
        if (refus)
            *refus = pourquoi;
        return std::nullopt;
    };
    if (refus)
        refus->clear();
    const qint64 taille = QFileInfo(fichierJournal).size();
    if (taille > kTailleMax)
        return refuser(QStringLiteral("son journal est trop gros (%1 octets)").arg(taille));
    bool lu = false;
    const QByteArray octets = lireTout(fichierJournal, &lu);
    if (!lu)
        return std::nullopt;
    if (octets.size() > kTailleMax)
        return refuser(QStringLiteral("son journal est trop gros (%1 octets)").arg(octets.size()));
    const auto endommage = [&] { return refuser(QStringLiteral("son journal est endommagé")); };
    const QJsonDocument doc = QJsonDocument::fromJson(octets);
    if (!doc.isObject())
        return endommage();
    const QJsonObject o = doc.object();
    JournalRenumerotation j;
    const QString etat = o.value(QStringLiteral("etat")).toString();
    if (etat == QStringLiteral("prevu"))
        j.etat = Etat::Prevu;
    else if (etat == QStringLiteral("validation"))
        j.etat = Etat::Validation;
    else if (etat == QStringLiteral("valide"))
        j.etat = Etat::Valide;
    else
        return endommage();
    j.dossier = o.value(QStringLiteral("dossier")).toString();
    j.base = o.value(QStringLiteral("base")).toString();
    j.table = o.value(QStringLiteral("table")).toString();
    j.cours = o.value(QStringLiteral("cours")).toString();
    j.coursAvant = QByteArray::fromBase64(o.value(QStringLiteral("coursAvant")).toString().toLatin1());
    j.coursApres = QByteArray::fromBase64(o.value(QStringLiteral("coursApres")).toString().toLatin1());
    for (const QJsonValue& v : o.value(QStringLiteral("deplacements")).toArray()) {
        const QJsonArray d = v.toArray();
        if (d.size() != 2 || d[0].toString().isEmpty() || d[1].toString().isEmpty())
            return endommage();
        j.deplacements.append({d[0].toString(), d[1].toString()});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("aEffacer")).toArray())
        j.aEffacer << v.toString();
    if (o.contains(QStringLiteral("temoin"))) {
        const QJsonObject t = o.value(QStringLiteral("temoin")).toObject();
        bool ok = false;
        j.temoin = Temoin{t.value(QStringLiteral("ligne")).toString().toLongLong(&ok),
                          t.value(QStringLiteral("ancienne")).toString(),
                          t.value(QStringLiteral("nouvelle")).toString()};
        if (!ok)
            return endommage();
    }
    if (j.dossier.isEmpty() || fichier(j.dossier) != fichierJournal)
        return refuser(QStringLiteral("son journal a été écrit pour un autre dossier (%1)").arg(j.dossier));
    if (const QString r = j.refus(); !r.isEmpty())
        return refuser(r);
    return j;
}

void JournalRenumerotation::supprimer() const
{
    const QString journal = fichier(dossier);
    QFile::remove(journal);
    const QString lien = lienDe(journal);
    if (!lien.isEmpty())
        QFile::remove(lien);
}

bool JournalRenumerotation::annuler(QString* erreur) const
{
    bool ok = true;
    for (qsizetype i = deplacements.size(); i > 0; --i) {
        const Deplacement& d = deplacements[i - 1];
        // A move that did not run has nothing to undo.
        if (!QFileInfo::exists(d.vers) || QFileInfo::exists(d.de))
            continue;
        QFile f(d.vers);
        if (!f.rename(d.de)) {
            ok = false;
            if (erreur)
                *erreur = QStringLiteral("%1 : %2").arg(d.vers, f.errorString());
        }
    }
    if (!cours.isEmpty() && !coursAvant.isEmpty()) {
        bool lu = false;
        const QByteArray present = lireTout(cours, &lu);
        if ((!lu || present != coursAvant) && !FichierTexte::remplacerOctets(cours, coursAvant, erreur))
            ok = false;
    }
    return ok;
}

void JournalRenumerotation::terminer() const
{
    for (const QString& f : aEffacer)
        QFile::remove(f);
}

QList<JournalRenumerotation::Reprise> JournalRenumerotation::reprendre(const QString& dossierVues)
{
    QStringList journaux;
    const QString prive = TemporairePrive::dossier(kProgramme);
    if (!prive.isEmpty())
        for (const QString& nom :
             QDir(prive).entryList({kPrefixeLien + u'*' + kSuffixeLien}, QDir::Files | QDir::Hidden)) {
            const QString lien = QDir(prive).filePath(nom);
            bool lu = false;
            const QString journal = QString::fromUtf8(lireTout(lien, &lu));
            if (lu && QFileInfo::exists(journal))
                journaux << journal;
            else if (lu)
                QFile::remove(lien); // the renumbering ended after writing its link
        }
    if (!dossierVues.isEmpty() && QFileInfo::exists(fichier(dossierVues)))
        journaux << fichier(dossierVues);
    journaux.removeDuplicates();

    QList<Reprise> reprises;
    for (const QString& journal : std::as_const(journaux)) {
        Reprise r;
        r.dossier = QFileInfo(journal).absolutePath();
        QString refus;
        const std::optional<JournalRenumerotation> j = lire(journal, &refus);
        if (!j && !refus.isEmpty()) {
            r.issue = Issue::Refusee;
            r.erreur = refus;
            r.misDeCote = mettreDeCote(journal);
            reprises << r;
            continue;
        }
        if (!j) {
            r.erreur = QStringLiteral("journal illisible : %1").arg(journal);
            reprises << r;
            continue;
        }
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
            if (!cle || (*cle != j->temoin->nouvelle && *cle != j->temoin->ancienne)) {
                r.erreur = base.erreur().message.isEmpty()
                               ? QStringLiteral("la base %1 ne permet pas de savoir où elle en était").arg(j->base)
                               : base.erreur().message;
                reprises << r;
                continue;
            }
            terminer = *cle == j->temoin->nouvelle;
        }
        if (terminer) {
            j->terminer();
            r.issue = Issue::Terminee;
        } else if (j->annuler(&r.erreur)) {
            r.issue = Issue::Annulee;
        } else {
            reprises << r;
            continue;
        }
        j->supprimer();
        reprises << r;
    }
    return reprises;
}

QString JournalRenumerotation::mettreDeCote(const QString& fichierJournal)
{
    // Only a journal's own name is renamed: a link of the private folder
    // could name any file.
    QString nouveau;
    const QFileInfo f(fichierJournal);
    if (f.fileName() == kNomJournal) {
        const QString nom = kPrefixeRefuse + QUuid::createUuid().toString(QUuid::Id128).left(12);
        if (QFile::rename(fichierJournal, f.dir().filePath(nom)))
            nouveau = nom;
    }
    const QString lien = lienDe(fichierJournal);
    if (!lien.isEmpty())
        QFile::remove(lien);
    return nouveau;
}

QString JournalRenumerotation::message(const Reprise& reprise)
{
    // The folder as the author knows it, in Windows form when a drive maps it.
    const QString windows = versWindows(reprise.dossier);
    const QString dossier = windows.isEmpty() ? reprise.dossier : windows;
    switch (reprise.issue) {
    case Issue::Terminee:
        return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 a été terminée : les vues, "
                              "leurs textes et le déroulé portent les nouveaux noms.")
            .arg(dossier);
    case Issue::Annulee:
        return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 a été annulée : les vues, "
                              "leurs textes et le déroulé ont repris leurs anciens noms.")
            .arg(dossier);
    case Issue::Refusee:
        return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 a été refusée : %2. Rien n'a "
                              "été changé. %3")
            .arg(dossier, reprise.erreur,
                 reprise.misDeCote.isEmpty()
                     ? QStringLiteral("Son journal n'a pas pu être mis de côté.")
                     : QStringLiteral("Son journal a été mis de côté sous le nom %1 ; il ne sera plus suivi.")
                           .arg(reprise.misDeCote));
    case Issue::Impossible: break;
    }
    return QStringLiteral("Une réorganisation de vues interrompue dans le dossier %1 n'a pas pu être reprise (%2). "
                          "Rien n'a été changé ; elle sera reprise au prochain démarrage.")
        .arg(dossier, reprise.erreur);
}

void JournalRenumerotation::reprendreEtDire(QWidget* fenetre, const QString& dossierVues)
{
    for (const Reprise& r : reprendre(dossierVues))
        Dialogues::courant().message(fenetre, message(r), QStringLiteral("Réorganisation de déroulés"),
                                     r.issue == Issue::Impossible || r.issue == Issue::Refusee
                                         ? Dialogues::Icone::Exclamation
                                         : Dialogues::Icone::Information);
}
