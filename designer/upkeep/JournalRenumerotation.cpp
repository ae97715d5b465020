#include "JournalRenumerotation.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "TemporairePrive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QString kProgramme = QStringLiteral("Duzovodoridu");
const QString kPrefixeLien = QStringLiteral("renumerotation-");
const QString kSuffixeLien = QStringLiteral(".lien");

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
    QSaveFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(octets) == octets.size() && f.commit())
        return true;
    if (erreur)
        *erreur = QStringLiteral("%1 : %2").arg(chemin, f.errorString());
    f.cancelWriting();
    return false;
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
}

QString JournalRenumerotation::fichier(const QString& dossierNatif)
{
    return QDir(dossierNatif).filePath(QStringLiteral(".renumerotation.journal"));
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

std::optional<JournalRenumerotation> JournalRenumerotation::lire(const QString& fichierJournal)
{
    bool lu = false;
    const QByteArray octets = lireTout(fichierJournal, &lu);
    if (!lu)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(octets);
    if (!doc.isObject())
        return std::nullopt;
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
        return std::nullopt;
    j.dossier = o.value(QStringLiteral("dossier")).toString();
    j.base = o.value(QStringLiteral("base")).toString();
    j.table = o.value(QStringLiteral("table")).toString();
    j.cours = o.value(QStringLiteral("cours")).toString();
    j.coursAvant = QByteArray::fromBase64(o.value(QStringLiteral("coursAvant")).toString().toLatin1());
    j.coursApres = QByteArray::fromBase64(o.value(QStringLiteral("coursApres")).toString().toLatin1());
    for (const QJsonValue& v : o.value(QStringLiteral("deplacements")).toArray()) {
        const QJsonArray d = v.toArray();
        if (d.size() != 2 || d[0].toString().isEmpty() || d[1].toString().isEmpty())
            return std::nullopt;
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
            return std::nullopt;
    }
    if (j.dossier.isEmpty() || fichier(j.dossier) != fichierJournal)
        return std::nullopt;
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
        if ((!lu || present != coursAvant) && !ecrireEntier(cours, coursAvant, erreur))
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
        const std::optional<JournalRenumerotation> j = lire(journal);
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
                                     r.issue == Issue::Impossible ? Dialogues::Icone::Exclamation
                                                                  : Dialogues::Icone::Information);
}
