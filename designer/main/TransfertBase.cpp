/*
 * Holds the rules of the text base upload. The server-side name is computed once in the
 * constructor. The server's copy goes to a private QTemporaryDir that the object owns and that is
 * removed along with it. Stamps of the copy and of a local base are read as moments and compared,
 * an unreadable one counting as earliest.
 */
#include "TransfertBase.h"
#include "BaseTexte.h"
#include "ControleDonnees.h"
#include "ServeurVuzaz.h"
#include "TamponMAJ.h"
#include "TemporairePrive.h"

#include <QFileInfo>

namespace {
// The stamp text of a base, read into a moment.
std::optional<QDateTime> moment(const std::optional<QString>& tampon)
{
    // An absent stamp text, or one LitTamponMAJ cannot read, gives no moment.
    return tampon ? LitTamponMAJ(*tampon) : std::nullopt;
}
}

TransfertBase::TransfertBase(const QString& appNom, const QString& db)
    : m_db(db)
    , m_nomServeur(ServeurVuzaz::cheminBase(appNom, db))
{
    // A folder of its own: the copy, its lock file and a partial transfer
    // all go with it.
    const QString prive = TemporairePrive::dossier(QStringLiteral("Duzovodoridu"));
    // Without a private folder m_dossier stays null, copie() is empty and copieRecue() is false.
    if (prive.isEmpty())
        return;
    m_dossier = std::make_unique<QTemporaryDir>(prive + QStringLiteral("/BaseTMP-XXXXXX"));
    if (!m_dossier->isValid())
        m_dossier.reset();
}

TransfertBase::~TransfertBase() = default;

QString TransfertBase::copie() const
{
    return m_dossier ? m_dossier->filePath(QStringLiteral("BaseTMP.mdb")) : QString();
}

bool TransfertBase::copieRecue() const
{
    return m_dossier && QFileInfo(copie()).isFile();
}

std::optional<QDateTime> TransfertBase::tamponCopie() const
{
    if (!copieRecue())
        return std::nullopt;
    BaseTexte base;
    // Opened read-only: the copy is only inspected, never written.
    if (!base.ouvrir(copie(), BaseTexte::Acces::LectureSeule))
        return std::nullopt;
    return moment(base.LitMAJ());
}

std::optional<QDateTime> TransfertBase::tamponDe(ControleDonnees& data)
{
    const std::optional<QDateTime> t = moment(data.LitMAJ());
    // The control is closed once its stamp is read, whatever the result.
    data.fermer();
    return t;
}

bool TransfertBase::serveurEnRetard(const std::optional<QDateTime>& serveur, const std::optional<QDateTime>& local)
{
    // No local stamp never makes the server late; a local stamp with no server stamp does, e.g.
    // (none, set) gives true.
    if (!local)
        return false;
    return !serveur || *serveur < *local;
}
