#include "EntretienBase.h"
#include "AppelsFichiers.h"
#include "AttributsFichier.h"
#include "FichierTravail.h"
#include "RaisonSysteme.h"
#include "FichierBaseTexte.h"
#include "VerrouBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <sys/stat.h>

namespace {

QString messageNonRemplacee(const QString& chemin, const QString& raison)
{
    return QStringLiteral("La base de donnée %1 n'a pas pu être remplacée (%2) ; elle reste telle qu'elle était.")
        .arg(chemin, raison);
}

// Puts `temporaire` (a whole file of the same folder) in the place of `natif`:
// flushed to the disk first, then renamed, then the folder flushed.
ErreurBase installer(const QString& temporaire, const QString& natif, const QString& chemin)
{
    AppelsFichiers& appels = AppelsFichiers::courant();
    int code = AttributsFichier::reporter(temporaire, natif);
    if (code == 0)
        code = appels.synchroniser(temporaire);
    if (code == 0)
        code = appels.renommer(temporaire, natif);
    if (code != 0) {
        QFile::remove(temporaire);
        return {CodeBase::Autre, messageNonRemplacee(chemin, RaisonSysteme::depuisErrno(code))};
    }
    appels.synchroniser(QFileInfo(natif).absolutePath());
    return {};
}

// Puts `fichier` (a whole file, anywhere, already flushed to the disk) in
// the place of `natif`: by a rename when both lie on one file system, else
// through a copy made beside `natif` first. `fichier` is gone afterwards,
// whatever happened.
ErreurBase deplacer(const QString& fichier, const QString& natif, const QString& chemin)
{
    AppelsFichiers& appels = AppelsFichiers::courant();
    int code = AttributsFichier::reporter(fichier, natif);
    if (code == 0)
        code = appels.renommer(fichier, natif);
    if (code == 0) {
        appels.synchroniser(QFileInfo(natif).absolutePath());
        return {};
    }
    if (code != EXDEV) {
        QFile::remove(fichier);
        return {CodeBase::Autre, messageNonRemplacee(chemin, RaisonSysteme::depuisErrno(code))};
    }
    QString aCote;
    QString raison;
    {
        const QFileInfo cible(natif);
        QTemporaryFile f(cible.absolutePath() + QStringLiteral("/.") + cible.fileName() + QStringLiteral(".XXXXXX"));
        f.setAutoRemove(false);
        if (f.open())
            aCote = f.fileName();
        else
            raison = RaisonSysteme::depuisErrno(errno);
    }
    if (!aCote.isEmpty()) {
        int copie = appels.copierContenu(fichier, aCote);
        struct stat etat {};
        if (copie == 0 && ::stat(QFile::encodeName(fichier).constData(), &etat) == 0
            && ::chmod(QFile::encodeName(aCote).constData(), etat.st_mode & 07777) != 0)
            copie = errno;
        if (copie != 0)
            raison = RaisonSysteme::depuisErrno(copie);
        // The copy beside the base is checked whole before it replaces it.
        else if (const ErreurBase e = BaseTexte::examiner(aCote))
            raison = QStringLiteral("copie abîmée : %1").arg(e.message);
    }
    QFile::remove(fichier);
    if (!raison.isEmpty()) {
        if (!aCote.isEmpty())
            QFile::remove(aCote);
        return {CodeBase::Autre, messageNonRemplacee(chemin, raison)};
    }
    return installer(aCote, natif, chemin);
}

// What a compaction or a replacement that did not end may have left beside
// a base: the hidden copy made when the compacted copy came from another
// file system (".TextABC.mdb.XXXXXX"), a replacement's copy, and the copy
// that earlier versions left. Native paths.
QStringList restesBase(const QString& baseNatif)
{
    QStringList restes;
    const QFileInfo base(baseNatif);
    if (baseNatif.isEmpty() || base.fileName().isEmpty())
        return restes;
    const QDir dossier = base.absoluteDir();
    const QString cache = u'.' + base.fileName() + u'.';
    for (const QString& nom : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (nom.startsWith(cache) && nom.size() == cache.size() + 6)
            restes << dossier.filePath(nom);
    for (const QString& suffixe : {QStringLiteral(".remplacement"), QStringLiteral(".compactage")})
        if (QFileInfo(dossier.filePath(base.fileName() + suffixe)).isFile())
            restes << dossier.filePath(base.fileName() + suffixe);
    return restes;
}

// Removes them; the caller holds the base's exclusive lock.
QStringList enleverRestesTenus(const QString& baseNatif)
{
    QStringList enleves;
    for (const QString& f : restesBase(baseNatif))
        if (QFile::remove(f))
            enleves << f;
    return enleves;
}
}

std::optional<EntretienBase::Import> EntretienBase::ImporteLignes(BaseTexte& base, const QString& nom,
                                                                  const QList<LigneTexte>& source, ModeImport mode,
                                                                  const SuiteImport& suite)
{
    if (!base.exiger(true) || !base.verifierNom(nom, false))
        return std::nullopt;
    for (const LigneTexte& l : source)
        if (l.rpage.size() > BaseTexte::tailleMaxEntree) {
            base.echec(CodeBase::ChampTropPetit,
                       QStringLiteral("L'entrée « %1 » dépasse %2 caractères : la table %3 n'est pas importée.")
                           .arg(l.rpage)
                           .arg(BaseTexte::tailleMaxEntree)
                           .arg(nom));
            return std::nullopt;
        }
    Import fait;
    const QString impossible = QStringLiteral("Importation de la table %1 impossible").arg(nom);
    const auto ajouter = [&](const LigneTexte& l, const std::optional<QString>& texte) {
        if (!base.ajouterLigneSql(nom, l.rpage, texte, impossible))
            return false;
        ++fait.ajoutees;
        return true;
    };
    const bool ok = base.transaction([&] {
        bool existe = false;
        if (!base.tableExisteSql(nom, &existe))
            return false;
        if (mode == ModeImport::Copie) {
            if (existe)
                return base.echec(CodeBase::TableExistante, QStringLiteral("La table %1 existe déjà.").arg(nom));
            if (!base.creerTableSql(nom))
                return false;
            fait.tableCreee = true;
        } else if (!existe) {
            return base.echecTableAbsente(nom);
        }
        constexpr qsizetype bloc = 500;
        for (qsizetype i = 0; i < source.size(); ++i) {
            if (suite && i % bloc == 0 && !suite(i, source.size()))
                return base.echec(CodeBase::Autre, QStringLiteral("Importation de la table %1 arrêtée.").arg(nom));
            const LigneTexte& l = source[i];
            // An empty text is kept as one blank, as the designer stores it.
            std::optional<QString> texte = l.texte;
            if (texte && texte->isEmpty())
                texte = QStringLiteral(" ");
            if (mode == ModeImport::Copie) {
                if (!ajouter(l, texte))
                    return false;
                continue;
            }
            const auto trouvee = base.ligneDe({nom, l.rpage});
            if (!trouvee)
                return false;
            if (!*trouvee) {
                if (!ajouter(l, texte))
                    return false;
                continue;
            }
            const std::optional<QString>& ici = (*trouvee)->texte;
            if (!texte || texte->size() <= 1 || !ici || ici->size() > 1)
                continue;
            if (!base.reecrireLigneSql(nom, (*trouvee)->id, l.rpage, *texte, impossible))
                return false;
            ++fait.completees;
        }
        if (suite && !suite(source.size(), source.size()))
            return base.echec(CodeBase::Autre, QStringLiteral("Importation de la table %1 arrêtée.").arg(nom));
        return true;
    });
    if (!ok)
        return std::nullopt;
    return fait;
}

ErreurBase EntretienBase::Compacte(const QString& chemin, const QString& programme)
{
    const QString cheminNatif = BaseTexte::natif(chemin);
    if (ErreurBase e = FichierBaseTexte::examinerEnTete(cheminNatif, chemin))
        return e;
    if (!QFileInfo(cheminNatif).isWritable() || FichierBaseTexte::enLectureSeule(cheminNatif))
        return FichierBaseTexte::refusLectureSeule(chemin, QStringLiteral("compactée"));
    VerrouBase verrou;
    switch (verrou.prendre(cheminNatif, VerrouBase::Genre::Exclusif)) {
    case VerrouBase::Resultat::Pris:
        break;
    case VerrouBase::Resultat::Occupe:
        return FichierBaseTexte::refusOccupee(chemin);
    case VerrouBase::Resultat::Impossible:
        return {CodeBase::LectureSeule,
                QStringLiteral("Le dossier de la base de donnée %1 ne peut pas être modifié.").arg(chemin)};
    }
    // What a compaction or a replacement that did not end left beside the
    // base, now that no program holds it; and the copies of dead runs.
    enleverRestesTenus(cheminNatif);
    FichierTravail::nettoyer(programme, QStringLiteral("compactage-"));
    // An empty file of our own, held while this run lives, which VACUUM INTO fills.
    FichierTravail travail(programme, QStringLiteral("compactage-"));
    const QString copie = travail.chemin();
    if (copie.isEmpty())
        return {CodeBase::Autre, QStringLiteral("Compactage impossible pour %1 : %2.").arg(chemin, travail.erreur())};
    if (ErreurBase e = FichierBaseTexte::copieCompacte(cheminNatif, chemin, copie))
        return e;
    // What is checked is what lies on the disk.
    if (const int code = AppelsFichiers::courant().synchroniser(copie))
        return {CodeBase::Autre,
                QStringLiteral("Compactage impossible pour %1 : %2.").arg(chemin, RaisonSysteme::depuisErrno(code))};
    if (ErreurBase e = BaseTexte::examiner(copie))
        return {CodeBase::Autre, QStringLiteral("Compactage non complètement terminé : %1").arg(e.message)};
    QFile::setPermissions(copie, QFileInfo(cheminNatif).permissions());
    travail.abandonner();
    return deplacer(copie, cheminNatif, chemin);
}

QStringList EntretienBase::enleverRestes(const QString& baseNatif)
{
    // Only when no program holds the base: a live compaction or replacement
    // holds it exclusively, and its copy is then its own.
    if (restesBase(baseNatif).isEmpty())
        return {};
    VerrouBase verrou;
    if (verrou.prendre(baseNatif, VerrouBase::Genre::Exclusif) != VerrouBase::Resultat::Pris)
        return {};
    return enleverRestesTenus(baseNatif);
}

ErreurBase EntretienBase::RemplaceBase(const QString& cible, const QString& nouvelle)
{
    if (ErreurBase e = BaseTexte::examiner(nouvelle))
        return e;
    const QString cibleNatif = BaseTexte::natif(cible);
    if (cibleNatif.isEmpty())
        return {CodeBase::FichierAbsent, QStringLiteral("Chemin de base de donnée impossible : %1").arg(cible)};
    if (QFileInfo(cibleNatif).isFile() && FichierBaseTexte::enLectureSeule(cibleNatif))
        return FichierBaseTexte::refusLectureSeule(cible, QStringLiteral("remplacée"));
    VerrouBase verrou;
    if (verrou.prendre(cibleNatif, VerrouBase::Genre::Exclusif) != VerrouBase::Resultat::Pris)
        return FichierBaseTexte::refusOccupee(cible);
    const QString copie = cibleNatif + QStringLiteral(".remplacement");
    QFile::remove(copie);
    if (!QFile::copy(BaseTexte::natif(nouvelle), copie)) {
        QFile::remove(copie);
        return {CodeBase::Autre, QStringLiteral("Copie impossible de %1 vers %2.").arg(nouvelle, cible)};
    }
    return installer(copie, cibleNatif, cible);
}
