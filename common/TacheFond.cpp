#include "TacheFond.h"
#include "LienProprietaire.h"
#include "TravauxOrphelins.h"

#include <QMetaObject>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>

// What the worker and the owner share for one run: the control and the
// latest progress waiting to be delivered.
struct TacheFond::Partage {
    Controle controle;
    // The way to the runner while it lives.
    std::shared_ptr<LienProprietaire> lien;
    QMutex verrou;
    bool enAttente = false;
    bool aLivrer = false;
    qint64 faites = 0;
    qint64 total = 0;
    QVariant etat;
};

void TacheFond::Controle::progression(qint64 faites, qint64 total, const QVariant& etat)
{
    if (m_rapporter)
        m_rapporter(faites, total, etat);
}

TacheFond::TacheFond(QObject* parent)
    : QObject(parent)
{
}

TacheFond::~TacheFond()
{
    if (!m_fil)
        return;
    // Nothing more reaches this object; the worker ends on its own.
    m_partage->lien->couper();
    m_partage->controle.m_annulee = true;
    TravauxOrphelins::adopter(std::exchange(m_fil, nullptr));
}

bool TacheFond::demarrer(Travail travail)
{
    if (enCours() || !travail)
        return false;
    auto partage = std::make_shared<Partage>();
    partage->lien = LienProprietaire::vers(this);
    m_partage = partage;
    // The worker may outlive this object: it reaches it only through the
    // link, whose calls run on this object's thread while it lives.
    std::weak_ptr<Partage> faible = partage;
    partage->controle.m_rapporter = [faible, moi = this](qint64 faites, qint64 total, const QVariant& etat) {
        const std::shared_ptr<Partage> p = faible.lock();
        if (!p)
            return;
        QMutexLocker verrou(&p->verrou);
        p->faites = faites;
        p->total = total;
        p->etat = etat;
        p->aLivrer = true;
        if (p->enAttente)
            return;
        p->enAttente = true;
        p->lien->poster([moi] { moi->livrer(); });
    };
    m_fil = QThread::create([partage, travail = std::move(travail)] { travail(partage->controle); });
    m_fil->setObjectName(QStringLiteral("TacheFond"));
    connect(m_fil, &QThread::finished, this, &TacheFond::finir, Qt::QueuedConnection);
    QTimer::singleShot(0, this, [this] {
        if (m_fil)
            m_fil->start();
    });
    return true;
}

void TacheFond::annuler()
{
    if (m_partage)
        m_partage->controle.m_annulee = true;
    if (m_etape)
        m_etapesAnnulees = true;
}

bool TacheFond::demarrerParEtapes(int total, std::function<bool(int)> etape)
{
    if (enCours() || !etape)
        return false;
    m_etape = std::move(etape);
    m_faites = 0;
    m_total = std::max(total, 0);
    m_etapesAnnulees = false;
    QTimer::singleShot(0, this, &TacheFond::etapeSuivante);
    return true;
}

void TacheFond::etapeSuivante()
{
    if (!m_etape)
        return;
    bool encore = !m_etapesAnnulees && m_faites < m_total;
    if (encore) {
        encore = m_etape(m_faites);
        ++m_faites;
        Q_EMIT progression(m_faites, m_total, QVariant());
    }
    if (encore && !m_etapesAnnulees && m_faites < m_total) {
        QTimer::singleShot(0, this, &TacheFond::etapeSuivante);
        return;
    }
    const bool annulee = m_etapesAnnulees;
    m_etape = nullptr;
    m_etapesAnnulees = false;
    Q_EMIT terminee(annulee);
}

void TacheFond::livrer()
{
    const std::shared_ptr<Partage> p = m_partage;
    if (!p)
        return;
    qint64 faites = 0, total = 0;
    QVariant etat;
    {
        QMutexLocker verrou(&p->verrou);
        p->enAttente = false;
        if (!p->aLivrer)
            return;
        p->aLivrer = false;
        faites = p->faites;
        total = p->total;
        etat = p->etat;
    }
    Q_EMIT progression(faites, total, etat);
}

void TacheFond::finir()
{
    if (!m_fil)
        return;
    m_fil->wait();
    delete m_fil;
    m_fil = nullptr;
    // The last values the work gave come before the end.
    livrer();
    const bool annulee = m_partage->controle.annulee();
    m_partage.reset();
    Q_EMIT terminee(annulee);
}
