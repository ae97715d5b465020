#include "ImportTables.h"
#include "ListeTables.h"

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

ErreurBase ImportTables::ouvrirSource(const QString& chemin)
{
    m_source.setNomBase(QString());
    // The whole file is checked (a damaged base is refused), not only its
    // tables' shape.
    if (ErreurBase e = BaseTexte::examiner(chemin))
        return e;
    m_source.setNomBase(chemin);
    if (!m_source.baseUtilisable()) {
        const ErreurBase e = m_source.erreur();
        m_source.setNomBase(QString());
        return e;
    }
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
        if (!ListeTables::reservee(nom))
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
    const bool presente = !nomDansDestination(destination, nom).isEmpty();
    if (estMaj(nom))
        return presente ? Genre::MajPresente : Genre::MajAbsente;
    return presente ? Genre::Fusion : Genre::Copie;
}

std::optional<BaseTexte::Import> ImportTables::importer(ControleDonnees& destination, const QString& nom,
                                                        ErreurBase* erreur)
{
    const auto echec = [&](const ErreurBase& e) -> std::optional<BaseTexte::Import> {
        if (erreur)
            *erreur = e;
        return std::nullopt;
    };
    const Genre g = genre(destination, nom);
    if (g != Genre::Copie && g != Genre::Fusion)
        return echec({CodeBase::NomDeTableInvalide, QStringLiteral("La table %1 ne peut pas être importée.").arg(nom)});
    const auto lignes = m_source.base().lignes(nom);
    if (!lignes)
        return echec(m_source.base().erreur());
    const QString cible = g == Genre::Fusion ? nomDansDestination(destination, nom) : nom;
    const auto fait = destination.base().ImporteLignes(
        cible, *lignes, g == Genre::Fusion ? BaseTexte::ModeImport::Fusion : BaseTexte::ModeImport::Copie);
    if (!fait)
        return echec(destination.base().erreur());
    return fait;
}
