#include "ComparaisonDossiers.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CheminsSurv.h"
#include "FichiersDossier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString ComparaisonDossiers::fichierReprise = QStringLiteral("Last.txt");

bool ComparaisonDossiers::comparables(const QString& source, const QString& destination, bool cheminsDifferents,
                                      bool listesVides)
{
    if (source.isEmpty() || destination.isEmpty())
        return false;
    if (CheminsSurv::nomLecteur(source) == CheminsSurv::nomLecteur(destination))
        return false;
    if (listesVides || CheminsSurv::estRacine(source))
        return false;
    return cheminsDifferents || CheminsSurv::memeSuite(source, destination);
}

bool ComparaisonDossiers::plusRecente(const QDateTime& source, const QDateTime& destination)
{
    return plusRecente(source.toSecsSinceEpoch(), destination.toSecsSinceEpoch());
}

bool ComparaisonDossiers::plusRecente(qint64 source, qint64 destination)
{
    return (source - destination) * 1000 > margeMs;
}

namespace {

// One folder of a drive read once: each name found as the drive layer
// finds it (the exact name when it exists, else the first entry in name
// order equal without regard to case), dated by one stat() each, to the
// second since the epoch: no time zone is looked at. Each file is looked up
// from the folder's own handle, so its path is not walked again, and the
// folder is listed straight from the system, unsorted, a name at a time.
class DossierLu {
public:
    explicit DossierLu(const QString& natif)
        : m_natif(QFile::encodeName(natif))
        // A handle for lookups only: a folder that may be entered but not
        // listed is still looked into, as stat() on each path would.
        , m_dossier(::open(m_natif.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~DossierLu()
    {
        if (m_dossier >= 0)
            ::close(m_dossier);
    }
    DossierLu(const DossierLu&) = delete;
    DossierLu& operator=(const DossierLu&) = delete;

    // The date of `nom`, none when no such file exists.
    std::optional<qint64> date(const QString& nom)
    {
        if (const auto d = dater(nom))
            return d;
        if (!m_lu)
            lire();
        const auto i = m_plies.constFind(FichiersDossier::sansCasse(nom, true));
        if (i == m_plies.cend() || *i == nom)
            return std::nullopt;
        return dater(*i);
    }

private:
    std::optional<qint64> dater(const QString& nom) const
    {
        if (m_dossier < 0)
            return std::nullopt;
        // A name in plain ASCII is its own bytes: copied, not encoded.
        char court[256];
        QByteArray encode;
        const char* octets = court;
        const qsizetype n = nom.size();
        const QChar* c = nom.constData();
        qsizetype i = 0;
        if (n < qsizetype(sizeof court))
            for (; i < n && c[i].unicode() < 0x80; ++i)
                court[i] = char(c[i].unicode());
        if (i == n && n < qsizetype(sizeof court)) {
            court[n] = 0;
        } else {
            encode = QFile::encodeName(nom);
            octets = encode.constData();
        }
        struct stat s {};
        if (::fstatat(m_dossier, octets, &s, 0) != 0)
            return std::nullopt;
        return qint64(s.st_mtim.tv_sec);
    }
    void lire()
    {
        // Every entry but "." and "..", unsorted and without a stat each:
        // the first in name order is kept for each folded name, as a sorted
        // listing would give it.
        m_lu = true;
        DIR* d = ::opendir(m_natif.constData());
        if (!d)
            return;
        while (const dirent* e = ::readdir(d)) {
            if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
                continue;
            QString n;
            if (!FichiersDossier::nomLu(e->d_name, n))
                continue;
            const QString cle = FichiersDossier::sansCasse(n, true);
            const auto i = m_plies.find(cle);
            if (i == m_plies.end())
                m_plies.insert(cle, n);
            else if (n < *i)
                *i = n;
        }
        ::closedir(d);
    }

    QByteArray m_natif;
    int m_dossier = -1;
    bool m_lu = false;
    QHash<QString, QString> m_plies;
};

bool nomSimple(const QString& nom)
{
    return !nom.isEmpty() && nom != u'.' && nom != QStringLiteral("..") && !nom.contains(u'\\') && !nom.contains(u'/')
           && !nom.contains(QChar(0));
}

}

ComparaisonDossiers::Resultat ComparaisonDossiers::comparer(const QString& source, const QString& destination,
                                                            const QStringList& listes, const CarteLecteurs& carte)
{
    Resultat r;
    const QString natifSource = CheminWindows::aUnLecteur(source) ? carte.versNatif(source) : QString();
    const QString natifCible = CheminWindows::aUnLecteur(destination) ? carte.versNatif(destination) : QString();
    // A name that cannot stand in a Windows folder (one holding "\") can
    // neither be looked at nor copied there: it is told, not compared.
    QStringList fichiers;
    fichiers.reserve(listes.size());
    for (const QString& nom : listes) {
        if (nomSimple(nom))
            fichiers << nom;
        else if (!nom.isEmpty())
            r.nonCopiables << nom;
    }
    if (!natifSource.isEmpty())
        r.nonCopiables << FichiersDossier::illisibles(natifSource);
    // Both folders on mapped drives: each folder read at most once and each
    // file dated by one call.
    if (!natifSource.isEmpty() && !natifCible.isEmpty()) {
        DossierLu de(natifSource);
        DossierLu vers(natifCible);
        for (const QString& nom : std::as_const(fichiers)) {
            if (nom == fichierReprise)
                continue;
            const std::optional<qint64> dateSource = de.date(nom);
            if (!dateSource)
                continue;
            const std::optional<qint64> dateCible = vers.date(nom);
            if (!dateCible) {
                ++r.absents;
                r.noms << nom;
            } else if (plusRecente(*dateSource, *dateCible)) {
                r.noms << nom;
            }
        }
        return r;
    }
    const QList<QFileInfo> sources = carte.infosNatives(source, fichiers);
    const QList<QFileInfo> cibles = carte.infosNatives(destination, fichiers);
    for (int i = 0; i < fichiers.size(); ++i) {
        const QString& nom = fichiers[i];
        if (nom == fichierReprise)
            continue;
        const QFileInfo& infoSource = sources[i];
        if (infoSource.filePath().isEmpty() || !infoSource.exists())
            continue;
        const QFileInfo& infoCible = cibles[i];
        if (infoCible.filePath().isEmpty())
            continue;
        if (!infoCible.exists()) {
            ++r.absents;
            r.noms << nom;
            continue;
        }
        if (plusRecente(infoSource.lastModified(), infoCible.lastModified()))
            r.noms << nom;
    }
    return r;
}
