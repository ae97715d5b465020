#include "FichierTravail.h"
#include "TemporairePrive.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QUuid>

namespace {
const QString kSuffixe = QStringLiteral(".verrou");
// The length of the unique part of a run's file name.
constexpr qsizetype kLongueurNom = 12;

std::unique_ptr<QLockFile> verrou(const QString& fichier)
{
    auto v = std::make_unique<QLockFile>(fichier + kSuffixe);
    // Only a dead holder makes a lock stale, never its age: a compaction
    // may run for long.
    v->setStaleLockTime(0);
    return v;
}
}

FichierTravail::FichierTravail(const QString& programme, const QString& prefixe)
{
    QString raison;
    const QString dossier = TemporairePrive::dossier(programme, &raison);
    if (dossier.isEmpty()) {
        m_erreur = raison.isEmpty()
                       ? QStringLiteral("pas de dossier temporaire")
                       : QStringLiteral("le dossier temporaire du programme ne peut pas être utilisé : %1").arg(raison);
        return;
    }
    for (int essai = 0; essai < 8 && m_chemin.isEmpty(); ++essai) {
        const QString fichier = dossier + u'/' + prefixe
                                + QUuid::createUuid().toString(QUuid::Id128).left(kLongueurNom);
        std::unique_ptr<QLockFile> v = verrou(fichier);
        if (!v->tryLock(0)) {
            if (v->error() != QLockFile::LockFailedError) {
                m_erreur = QStringLiteral("le fichier de verrou %1 ne peut pas être créé").arg(fichier + kSuffixe);
                return;
            }
            continue;
        }
        QFile f(fichier);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_erreur = f.errorString();
            continue;
        }
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_verrou = std::move(v);
        m_chemin = fichier;
        m_erreur.clear();
    }
    if (m_chemin.isEmpty() && m_erreur.isEmpty())
        m_erreur = QStringLiteral("aucun nom libre");
}

FichierTravail::~FichierTravail()
{
    if (!m_chemin.isEmpty())
        QFile::remove(m_chemin);
    if (m_verrou)
        m_verrou->unlock();
}

QStringList FichierTravail::nettoyer(const QString& programme, const QString& prefixe)
{
    QStringList enleves;
    const QString dossier = TemporairePrive::dossier(programme);
    if (dossier.isEmpty() || prefixe.isEmpty())
        return enleves;
    const QDir d(dossier);
    // Each run's names: its file, its lock and what an engine put beside the
    // file ("-journal", "-wal", "-shm"), grouped under the file's name.
    QMap<QString, QStringList> runs;
    for (const QString& nom : d.entryList({prefixe + u'*'}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (nom.size() < prefixe.size() + kLongueurNom)
            continue;
        runs[nom.left(prefixe.size() + kLongueurNom)] << nom;
    }
    for (auto run = runs.cbegin(); run != runs.cend(); ++run) {
        const QString fichier = d.filePath(run.key());
        std::unique_ptr<QLockFile> v = verrou(fichier);
        // Held by a live run, or a lock that cannot be judged: left alone.
        if (!v->tryLock(0))
            continue;
        for (const QString& nom : run.value())
            if (!nom.endsWith(kSuffixe) && QFile::remove(d.filePath(nom)))
                enleves << d.filePath(nom);
        v->unlock();
    }
    return enleves;
}
