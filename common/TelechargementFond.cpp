#include "TelechargementFond.h"
#include "TemporairePrive.h"

#include <QFile>
#include <QFutureWatcher>
#include <QtConcurrent>
#include <atomic>

// One transfer, shared by the worker and the owner: whichever of the two
// learns last that the file is of no use deletes it.
struct TelechargementFond::Transfert {
    QString fichier;
    std::atomic<bool> abandon{false};
    // 0 running; 1 ended by the worker; 2 left by the owner.
    std::atomic<int> fin{0};
};

TelechargementFond::TelechargementFond(const QString& programme, QObject* parent)
    : QObject(parent)
    , m_programme(programme)
{
}

TelechargementFond::~TelechargementFond()
{
    abandonner();
}

void TelechargementFond::abandonner()
{
    if (!m_courant)
        return;
    m_courant->abandon = true;
    int attendu = 0;
    if (!m_courant->fin.compare_exchange_strong(attendu, 2))
        QFile::remove(m_courant->fichier); // the worker had ended: its file is ours to drop
    m_courant.reset();
    m_adresse.clear();
}

void TelechargementFond::demarrer(const QString& adresse, const Telechargement::Options& options)
{
    abandonner();
    auto transfert = std::make_shared<Transfert>();
    transfert->fichier = TemporairePrive::nouveauFichier(m_programme, QStringLiteral("telechargement-"));
    m_courant = transfert;
    m_adresse = adresse;
    if (transfert->fichier.isEmpty()) {
        // Nowhere to put it: the fetch fails at once, as seen from the caller.
        QMetaObject::invokeMethod(
            this,
            [this, transfert, adresse] {
                if (m_courant != transfert)
                    return;
                m_courant.reset();
                m_adresse.clear();
                Q_EMIT termine(adresse, QString());
            },
            Qt::QueuedConnection);
        return;
    }

    Telechargement::Options o = options;
    o.abandon = &transfert->abandon;
    auto* veille = new QFutureWatcher<bool>(this);
    connect(veille, &QFutureWatcher<bool>::finished, this, [this, veille, transfert, adresse] {
        veille->deleteLater();
        if (m_courant != transfert)
            return; // abandoned: the file is gone already
        const bool reussi = veille->result();
        m_courant.reset();
        m_adresse.clear();
        if (!reussi)
            QFile::remove(transfert->fichier);
        Q_EMIT termine(adresse, reussi ? transfert->fichier : QString());
    });
    veille->setFuture(QtConcurrent::run([transfert, adresse, o] {
        const bool reussi = TelechargerNatif(adresse, transfert->fichier, o);
        int attendu = 0;
        if (!transfert->fin.compare_exchange_strong(attendu, 1)) {
            QFile::remove(transfert->fichier); // the owner has gone
            return false;
        }
        return reussi;
    }));
}
