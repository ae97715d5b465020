#include "RechercheTexte.h"
#include "BaseTexte.h"
#include "LecteursBase.h"
#include "LienProprietaire.h"
#include "TravauxOrphelins.h"

#include <QScopeGuard>
#include <QThread>

namespace {
// On a worker, after its data control may have opened or closed the base:
// LecteursBase told of the change, `lue` the base (the native path it was
// opened by) told of now.
void suivre(ControleDonnees& donnees, QString& lue)
{
    const QString ouverte = donnees.ouverte() ? donnees.base().cheminNatif() : QString();
    if (ouverte == lue)
        return;
    if (!lue.isEmpty())
        LecteursBase::fermee(lue);
    lue = ouverte;
    if (!lue.isEmpty())
        LecteursBase::ouverte(lue);
}
}

RechercheTexte::RechercheTexte(int attenteMs, QObject* parent)
    : QObject(parent)
    , m_attenteMs(attenteMs)
    , m_lien(LienProprietaire::vers(this))
{
    for (Ouvrier& o : m_ouvriers) {
        o.fil = new QThread(this);
        o.fil->setObjectName(QStringLiteral("RechercheTexte"));
        // Read-only, as the window's own control: the console never writes
        // a text. The connection is made by the first read, on the worker.
        o.donnees = new ControleDonnees(BaseTexte::Acces::LectureSeule, m_attenteMs);
        o.donnees->moveToThread(o.fil);
        o.lue = std::make_shared<QString>();
        o.fil->start();
    }
}

RechercheTexte::~RechercheTexte()
{
    annuler();
    m_lien->couper();
    for (Ouvrier& o : m_ouvriers) {
        // After the read under way, if any: the connection is closed and
        // removed on the thread that opened it, and the worker ends; it is
        // not waited for.
        ControleDonnees* donnees = o.donnees;
        QMetaObject::invokeMethod(
            donnees,
            [donnees, lue = o.lue] {
                donnees->fermer();
                suivre(*donnees, *lue);
                donnees->deleteLater();
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
        TravauxOrphelins::adopter(o.fil);
    }
}

quint64 RechercheTexte::demander(const QString& nomBase, const RequeteTexte& requete)
{
    const Demande demande{++m_derniere, nomBase, requete};
    m_enAttente.reset();
    for (int i = 0; i < int(m_ouvriers.size()); ++i) {
        if (!m_ouvriers[i].occupe) {
            envoyer(i, demande);
            return demande.numero;
        }
    }
    m_enAttente = demande;
    return demande.numero;
}

void RechercheTexte::annuler()
{
    m_enAttente.reset();
    m_faite = m_derniere;
}

void RechercheTexte::fermer()
{
    annuler();
    // The connections are closed on the threads that opened them, each after
    // the read in hand, never waited for here: a read may sit in the base's
    // wait while another program holds it. A request made since comes after
    // the close on its worker, and opens the base again.
    for (Ouvrier& o : m_ouvriers) {
        ControleDonnees* donnees = o.donnees;
        QMetaObject::invokeMethod(
            donnees,
            [donnees, lue = o.lue] {
                donnees->fermer();
                suivre(*donnees, *lue);
            },
            Qt::QueuedConnection);
    }
}

void RechercheTexte::envoyer(int index, const Demande& demande)
{
    Ouvrier& o = m_ouvriers[index];
    o.occupe = true;
    ControleDonnees* donnees = o.donnees;
    const PassageLecture::Appel avant = PassageLecture::appel();
    // The read uses only what it was given and the worker's own data
    // control; its answer comes back through the link, while this object lives.
    QMetaObject::invokeMethod(
        donnees,
        [lien = m_lien, moi = this, index, donnees, lue = o.lue, demande, avant] {
            // The base counts as read from the start of the read, before its
            // connection is opened (the first read opens it).
            const QString lueNatif = BaseTexte::natif(demande.nomBase);
            if (!lueNatif.isEmpty())
                LecteursBase::ouverte(lueNatif);
            const auto finLecture = qScopeGuard([&lueNatif] {
                if (!lueNatif.isEmpty())
                    LecteursBase::fermee(lueNatif);
            });
            if (avant)
                avant(demande.requete);
            if (donnees->nomBase() != demande.nomBase) {
                donnees->setNomBase(demande.nomBase);
                suivre(*donnees, *lue);
            }
            donnees->setSource(SourceEnregistrements::deTexte(demande.requete));
            const bool reussie = donnees->rafraichir();
            suivre(*donnees, *lue);
            const ControleDonnees::Lecture lecture = donnees->lecture(reussie);
            lien->poster(
                [moi, index, numero = demande.numero, lecture] { moi->repondue(index, numero, lecture); });
        },
        Qt::QueuedConnection);
}

void RechercheTexte::repondue(int index, quint64 numero, const ControleDonnees::Lecture& lecture)
{
    m_ouvriers[index].occupe = false;
    if (m_enAttente) {
        const Demande suivante = *m_enAttente;
        m_enAttente.reset();
        envoyer(index, suivante);
    }
    if (numero != m_derniere || m_faite == m_derniere) {
        ++m_ecartees;
        return;
    }
    m_faite = numero;
    Q_EMIT lue(numero, lecture);
}
