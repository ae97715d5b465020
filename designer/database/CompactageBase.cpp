#include "CompactageBase.h"
#include "BaseTexte.h"
#include "ControleDonnees.h"
#include "EntretienBase.h"
#include "EntretienTables.h"

#include <QThread>

CompactageBase::CompactageBase(ControleDonnees& data1, QObject* parent)
    : QObject(parent)
    , m_data1(data1)
{
}

CompactageBase::~CompactageBase()
{
    if (m_fil) {
        // The file is being replaced: let that end before going.
        m_fil->wait();
        delete m_fil;
    }
}

bool CompactageBase::demarrer(const QString& chemin)
{
    if (m_fil)
        return false;
    m_nomBase = m_data1.nomBase();
    m_data1.fermer();
    m_erreur = {};
    const QString natif = BaseTexte::natif(chemin);
    m_fil = QThread::create([this, chemin, natif] {
        m_erreur = natif.isEmpty() ? ErreurBase(CodeBase::FichierAbsent,
                                                QStringLiteral("Base de donnée introuvable : %1").arg(chemin))
                                   : EntretienBase::Compacte(natif);
    });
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
    Q_EMIT termine(m_erreur, rouverte);
}
