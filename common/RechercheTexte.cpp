#include "RechercheTexte.h"

#include <QThread>

RechercheTexte::RechercheTexte(int attenteMs, QObject* parent)
    : QObject(parent)
    , m_attenteMs(attenteMs)
{
    for (Ouvrier& o : m_ouvriers) {
        o.fil = new QThread(this);
        o.fil->setObjectName(QStringLiteral("RechercheTexte"));
        // Read-only, as the window's own control: the console never writes
        // a text. The connection is made by the first read, on the worker.
        o.donnees = new ControleDonnees(BaseTexte::Acces::LectureSeule, m_attenteMs);
        o.donnees->moveToThread(o.fil);
        o.fil->start();
    }
}

RechercheTexte::~RechercheTexte()
{
    annuler();
    for (Ouvrier& o : m_ouvriers) {
        // The connection is closed on the thread that opened it.
        ControleDonnees* donnees = o.donnees;
        QMetaObject::invokeMethod(donnees, [donnees] { donnees->fermer(); }, Qt::BlockingQueuedConnection);
        o.fil->quit();
        o.fil->wait();
        delete donnees;
    }
}

void RechercheTexte::setAvantLecture(std::function<void(const RequeteTexte&)> avant)
{
    m_avantLecture = avant ? std::make_shared<const std::function<void(const RequeteTexte&)>>(std::move(avant))
                           : nullptr;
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
    // The connections are closed on the threads that opened them, and waited
    // for: a close only queued would leave the base held, its lock file
    // taken, until the worker comes to it, and a replacement started right
    // after would find the base "in use" by this very program.
    for (Ouvrier& o : m_ouvriers) {
        ControleDonnees* donnees = o.donnees;
        QMetaObject::invokeMethod(donnees, [donnees] { donnees->fermer(); }, Qt::BlockingQueuedConnection);
    }
}

void RechercheTexte::envoyer(int index, const Demande& demande)
{
    Ouvrier& o = m_ouvriers[index];
    o.occupe = true;
    ControleDonnees* donnees = o.donnees;
    const auto avant = m_avantLecture;
    QMetaObject::invokeMethod(
        donnees,
        [this, index, donnees, demande, avant] {
            if (avant)
                (*avant)(demande.requete);
            if (donnees->nomBase() != demande.nomBase)
                donnees->setNomBase(demande.nomBase);
            donnees->setSource(SourceEnregistrements::deTexte(demande.requete));
            const bool reussie = donnees->rafraichir();
            const ControleDonnees::Lecture lecture = donnees->lecture(reussie);
            QMetaObject::invokeMethod(
                this, [this, index, numero = demande.numero, lecture] { repondue(index, numero, lecture); },
                Qt::QueuedConnection);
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
