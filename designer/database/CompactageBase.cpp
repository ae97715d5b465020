#include "CompactageBase.h"
#include "BaseTexte.h"
#include "ControleDonnees.h"
#include "EntretienBase.h"
#include "EntretienTables.h"
#include "TravauxOrphelins.h"

#include <QThread>
#include <utility>

CompactageBase::CompactageBase(ControleDonnees& data1, QObject* parent)
    : QObject(parent)
    , m_data1(data1)
{
}

CompactageBase::~CompactageBase()
{
    // The compaction goes on alone, into its own result: it writes beside
    // the base and replaces it whole, or leaves it as it was.
    TravauxOrphelins::adopter(std::exchange(m_fil, nullptr));
}

bool CompactageBase::demarrer(const QString& chemin)
{
    if (m_fil)
        return false;
    m_nomBase = m_data1.nomBase();
    m_data1.fermer();
    auto erreur = std::make_shared<ErreurBase>();
    m_erreur = erreur;
    const QString natif = BaseTexte::natif(chemin);
    m_fil = QThread::create([erreur, chemin, natif] {
        *erreur = natif.isEmpty() ? ErreurBase(CodeBase::FichierAbsent,
                                               QStringLiteral("Base de donnée introuvable : %1").arg(chemin))
                                  : EntretienBase::Compacte(natif);
    });
    m_fil->setObjectName(QStringLiteral("CompactageBase"));
    // Heard on this object's thread while it lives.
    connect(m_fil, &QThread::finished, this, &CompactageBase::fin);
    m_fil->start();
    return true;
}

void CompactageBase::fin()
{
    m_fil->deleteLater();
    m_fil = nullptr;
    m_data1.setNomBase(m_nomBase);
    const bool rouverte = m_data1.baseUtilisable();
    const ErreurBase erreur = *std::exchange(m_erreur, nullptr);
    Q_EMIT termine(erreur, rouverte);
}
