#include "ImportTables.h"
#include "ListeTables.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString kMaj = QStringLiteral("MAJ");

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
    QFile source(natif);
    if (natif.isEmpty() || !QFileInfo(natif).isFile())
        return {CodeBase::FichierAbsent, QStringLiteral("Base de donnée introuvable : %1").arg(chemin)};
    // A folder without room for the lock file (read-only) leaves the source unlocked.
    if (m_verrou.prendre(natif, VerrouBase::Genre::Partage, 2000) == VerrouBase::Resultat::Occupe)
        return {CodeBase::BaseOccupee,
                QStringLiteral("La base de donnée %1 est en cours de remplacement.").arg(chemin)};
    FichierTravail::nettoyer(QStringLiteral("Duzovodoridu"), QStringLiteral("import-"));
    auto copie = std::make_unique<FichierTravail>(QStringLiteral("Duzovodoridu"), QStringLiteral("import-"));
    if (copie->chemin().isEmpty()) {
        m_verrou.rendre();
        return {CodeBase::Autre, QStringLiteral("Lecture impossible de %1 : %2.").arg(chemin, copie->erreur())};
    }
    {
        QFile cible(copie->chemin());
        bool ok = source.open(QIODevice::ReadOnly) && cible.open(QIODevice::WriteOnly | QIODevice::Truncate);
        while (ok && !source.atEnd()) {
            const QByteArray bloc = source.read(1 << 20);
            ok = !bloc.isEmpty() && cible.write(bloc) == bloc.size();
        }
        // A base kept in write-ahead-log mode: the copy, which has no log,
        // is marked for the rollback journal (the format numbers at bytes
        // 18 and 19), so that reading it makes no -wal or -shm file.
        if (ok && cible.size() >= 100) {
            ok = cible.seek(18);
            ok = ok && cible.write("\x01\x01", 2) == 2;
        }
        ok = ok && cible.flush();
        if (!ok) {
            const QString raison = source.error() != QFileDevice::NoError ? source.errorString() : cible.errorString();
            m_verrou.rendre();
            return {CodeBase::Autre, QStringLiteral("Lecture impossible de %1 : %2.").arg(chemin, raison)};
        }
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

std::optional<ImportTables::Bilan> ImportTables::importer(ControleDonnees& destination, const QString& nom,
                                                          ErreurBase* erreur)
{
    const auto echec = [&](const ErreurBase& e) -> std::optional<Bilan> {
        if (erreur)
            *erreur = e;
        return std::nullopt;
    };
    const Genre g = genre(destination, nom);
    if (g != Genre::Copie && g != Genre::Fusion)
        return echec({CodeBase::NomDeTableInvalide, QStringLiteral("La table %1 ne peut pas être importée.").arg(nom)});
    const auto lues = m_source.base().lignes(nom);
    if (!lues)
        return echec(m_source.base().erreur());
    Bilan bilan;
    QList<LigneTexte> lignes;
    for (const LigneTexte& l : *lues) {
        if (l.texte && l.texte->size() > BaseTexte::tailleMaxTexte)
            bilan.tropLongs << l.rpage;
        else
            lignes << l;
    }
    const QString cible = g == Genre::Fusion ? nomDansDestination(destination, nom) : nom;
    const auto fait = destination.base().ImporteLignes(
        cible, lignes, g == Genre::Fusion ? BaseTexte::ModeImport::Fusion : BaseTexte::ModeImport::Copie);
    if (!fait)
        return echec(destination.base().erreur());
    bilan.fait = *fait;
    bilan.cible = cible;
    return bilan;
}
