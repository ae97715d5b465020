#include "ImportTables.h"
#include "AppelsFichiers.h"
#include "ListeTables.h"
#include "RaisonSysteme.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {
const QString kMaj = QStringLiteral("MAJ");

// The header of a write-ahead log (its checkpoint number and salts change
// each time its writer starts it again); empty when there is no log.
QByteArray enTeteJournal(const QString& natif)
{
    QFile f(natif);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray entete = f.read(32);
    return entete.size() == 32 ? entete : QByteArray();
}

// Brings a private copy back to one file: the committed changes of its log,
// if it has one, written into it, and the rollback journal set, so that
// reading it later makes no -wal or -shm file. A file SQLite cannot open is
// left as it is, for the check that follows to refuse.
bool ramenerAUnFichier(const QString& copie)
{
    const QString nom = QStringLiteral("import-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        base.setDatabaseName(copie);
        if (base.open()) {
            QSqlQuery q(base);
            ok = q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) && q.next()
                 && q.value(0).toString().compare(QStringLiteral("delete"), Qt::CaseInsensitive) == 0;
        }
        base.close();
    }
    QSqlDatabase::removeDatabase(nom);
    return ok;
}

// Copies the source base as SQLite sees it into `copie`: its main file
// and, when it keeps a write-ahead log, the changes committed there and not
// yet written back. The two are copied while the log keeps the same header,
// so that they belong together (a writer that starts its log again in the
// middle makes the copy start again); nothing is written beside the source.
ErreurBase copierInstantane(const QString& natif, const QString& copie, const QString& chemin)
{
    AppelsFichiers& appels = AppelsFichiers::courant();
    const QString journal = natif + QStringLiteral("-wal");
    const QString journalCopie = copie + QStringLiteral("-wal");
    for (int essai = 0; essai < 5; ++essai) {
        QFile::remove(journalCopie);
        const QByteArray avant = enTeteJournal(journal);
        int code = appels.copierContenu(natif, copie);
        if (code == 0 && !avant.isEmpty())
            code = appels.copierContenu(journal, journalCopie);
        if (code != 0) {
            QFile::remove(journalCopie);
            return {CodeBase::Autre,
                    QStringLiteral("Lecture impossible de %1 : %2.").arg(chemin, RaisonSysteme::depuisErrno(code))};
        }
        if (enTeteJournal(journal) != avant || enTeteJournal(journalCopie) != avant)
            continue;
        if (!ramenerAUnFichier(copie) && !avant.isEmpty()) {
            // Its log could not be read: a part of the base would be missing.
            QFile::remove(journalCopie);
            return {CodeBase::Autre,
                    QStringLiteral("Lecture impossible de %1 : les dernières modifications de la base (fichier "
                                   "-wal) ne peuvent pas être lues.")
                        .arg(chemin)};
        }
        return {};
    }
    QFile::remove(journalCopie);
    return {CodeBase::BaseOccupee,
            QStringLiteral("La base de donnée %1 est en cours d'écriture par un autre programme : réessayez quand il "
                           "aura terminé.")
                .arg(chemin)};
}

// False for a file that does not start as every SQLite base does (its
// first 16 bytes); a file that cannot be opened is left to the copy, which
// tells why.
bool enTeteSQLite(const QString& natif)
{
    QFile f(natif);
    return !f.open(QIODevice::ReadOnly) || f.read(16) == QByteArray("SQLite format 3\0", 16);
}

bool estMaj(const QString& nom)
{
    return nom.compare(kMaj, Qt::CaseInsensitive) == 0;
}
}

ImportTables::ImportTables()
    : m_source(BaseTexte::Acces::LectureSeule, 2000)
{
}

ImportTables::~ImportTables()
{
    fermerSource();
}

void ImportTables::fermerSource()
{
    m_source.setNomBase(QString());
    if (m_copie)
        for (const QString& suffixe : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(m_copie->chemin() + suffixe);
    m_copie.reset();
    m_verrou.rendre();
    m_cheminSource.clear();
}

ErreurBase ImportTables::ouvrirSource(const QString& chemin)
{
    fermerSource();
    const QString natif = BaseTexte::natif(chemin);
    if (natif.isEmpty() || !QFileInfo(natif).isFile())
        return {CodeBase::FichierAbsent, QStringLiteral("Base de donnée introuvable : %1").arg(chemin)};
    // A file that is no base is told before anything of it is copied.
    if (!enTeteSQLite(natif))
        return {CodeBase::PasUneBase,
                QStringLiteral("Ce fichier n'est pas une base de donnée valide : %1").arg(chemin)};
    // A folder without room for the lock file (read-only) leaves the source unlocked.
    if (m_verrou.prendre(natif, VerrouBase::Genre::Partage, 2000) == VerrouBase::Resultat::Occupe)
        return {CodeBase::BaseOccupee,
                QStringLiteral("La base de donnée %1 est en cours de remplacement.").arg(chemin)};
    FichierTravail::nettoyer(QStringLiteral("Duzovodoridu"), QStringLiteral("import-"));
    auto copie = std::make_unique<FichierTravail>(QStringLiteral("Duzovodoridu"), QStringLiteral("import-"));
    if (copie->chemin().isEmpty()) {
        m_verrou.rendre();
        return {CodeBase::Autre, QStringLiteral("Importation impossible depuis %1 : %2.").arg(chemin, copie->erreur())};
    }
    if (ErreurBase e = copierInstantane(natif, copie->chemin(), chemin)) {
        m_verrou.rendre();
        return e;
    }
    // The whole copy is checked (a damaged base is refused), not only its
    // tables' shape.
    if (ErreurBase e = BaseTexte::examiner(copie->chemin())) {
        m_verrou.rendre();
        return e;
    }
    m_copie = std::move(copie);
    m_source.setNomBase(m_copie->chemin());
    if (!m_source.baseUtilisable()) {
        const ErreurBase e = m_source.erreur();
        fermerSource();
        return e;
    }
    m_cheminSource = chemin;
    return {};
}

QStringList ImportTables::tablesSource()
{
    QStringList noms;
    if (!m_source.baseUtilisable())
        return noms;
    const auto tables = m_source.base().tables();
    if (!tables)
        return noms;
    for (const QString& nom : *tables)
        if (!ListeTables::reservee(nom) && !estMaj(nom))
            noms << nom;
    return noms;
}

std::optional<qint64> ImportTables::compteSource(const QString& nom)
{
    if (!m_source.baseUtilisable())
        return std::nullopt;
    return m_source.base().nombreDeLignes(nom);
}

QString ImportTables::nomDansDestination(ControleDonnees& destination, const QString& nom)
{
    if (!destination.baseUtilisable())
        return QString();
    const auto tables = destination.base().tables();
    if (!tables)
        return QString();
    for (const QString& t : *tables)
        if (t.compare(nom, Qt::CaseInsensitive) == 0)
            return t;
    return QString();
}

ImportTables::Genre ImportTables::genre(ControleDonnees& destination, const QString& nom)
{
    if (!m_source.baseUtilisable())
        return Genre::PasDeSource;
    if (!tablesSource().contains(nom))
        return Genre::Inconnue;
    return nomDansDestination(destination, nom).isEmpty() ? Genre::Copie : Genre::Fusion;
}

std::optional<ImportTables::Travail> ImportTables::preparer(ControleDonnees& destination, const QString& nom,
                                                            ErreurBase* erreur)
{
    const Genre g = genre(destination, nom);
    if (g != Genre::Copie && g != Genre::Fusion) {
        if (erreur)
            *erreur = {CodeBase::NomDeTableInvalide, QStringLiteral("La table %1 ne peut pas être importée.").arg(nom)};
        return std::nullopt;
    }
    return Travail{destination.nomBase(), m_copie->chemin(), nom,
                   g == Genre::Fusion ? nomDansDestination(destination, nom) : nom, g};
}

std::optional<ImportTables::Bilan> ImportTables::executer(const Travail& travail,
                                                          const EntretienBase::SuiteImport& suite, ErreurBase* erreur)
{
    const auto echec = [&](const ErreurBase& e) -> std::optional<Bilan> {
        if (erreur)
            *erreur = e;
        return std::nullopt;
    };
    BaseTexte source;
    if (!source.ouvrir(travail.source, BaseTexte::Acces::LectureSeule))
        return echec(source.erreur());
    const auto lues = source.lignes(travail.nom);
    if (!lues)
        return echec(source.erreur());
    Bilan bilan;
    QList<LigneTexte> lignes;
    for (const LigneTexte& l : *lues) {
        if (l.texte && l.texte->size() > BaseTexte::tailleMaxTexte)
            bilan.tropLongs << l.rpage;
        else
            lignes << l;
    }
    BaseTexte destination;
    if (!destination.ouvrir(travail.destination))
        return echec(destination.erreur());
    const auto fait = EntretienBase::ImporteLignes(
        destination, travail.cible, lignes,
        travail.genre == Genre::Fusion ? EntretienBase::ModeImport::Fusion : EntretienBase::ModeImport::Copie, suite);
    if (!fait)
        return echec(destination.erreur());
    bilan.fait = *fait;
    bilan.cible = travail.cible;
    return bilan;
}

std::optional<ImportTables::Bilan> ImportTables::importer(ControleDonnees& destination, const QString& nom,
                                                          ErreurBase* erreur)
{
    const auto travail = preparer(destination, nom, erreur);
    if (!travail)
        return std::nullopt;
    return executer(*travail, {}, erreur);
}
