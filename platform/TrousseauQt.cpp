#include "TrousseauQt.h"
#include "SondeBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {
// The names under which a keyring that QtKeychain speaks to answers.
const QStringList servicesTrousseau{
    QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
    QStringLiteral("org.kde.kwalletd5"), QStringLiteral("org.kde.kwalletd")};

// The bus's list of names (or of names it can start), empty when it does
// not answer within TrousseauQt::attenteAppelBusMs (the bus answers at once).
QStringList nomsDuBus(QDBusConnection& bus, const char* methode)
{
    const QDBusMessage appel = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QString::fromLatin1(methode));
    const QDBusMessage reponse = bus.call(appel, QDBus::Block, TrousseauQt::attenteAppelBusMs);
    if (reponse.type() != QDBusMessage::ReplyMessage || reponse.arguments().isEmpty())
        return {};
    return reponse.arguments().constFirst().toStringList();
}

// An object living on the keyring's own thread, whose event loop runs every
// keyring job of the process: the keyring library queues its jobs on the
// thread that made the first one and runs them one at a time, so all of
// them go through this one thread. It ends with the program.
QObject* contexteDuTrousseau()
{
    struct Fil {
        QThread* fil = new QThread;
        QObject* contexte = new QObject;
        Fil()
        {
            fil->setObjectName(QStringLiteral("trousseau"));
            contexte->moveToThread(fil);
            fil->start();
        }
        ~Fil()
        {
            fil->quit();
            // A thread that does not end in time is left to the program's end.
            if (fil->wait(QDeadlineTimer(2000)))
                delete fil;
        }
    };
    static Fil fil;
    return fil.contexte;
}
}

TrousseauQt::TrousseauQt(int delaiMs)
    : m_delaiMs(delaiMs)
{
}

namespace {
// Whether a keyring service is running, or can be started, on the bus at
// `adresse` (one entry, whose daemon answered). Runs on the keyring's
// thread, on a private connection closed after it.
bool serviceSurLeBus(const QString& adresse, const QString& nom)
{
    bool trouve = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(adresse, nom);
        if (bus.isConnected()) {
            const QStringList actifs = nomsDuBus(bus, "ListNames");
            const QStringList demarrables = nomsDuBus(bus, "ListActivatableNames");
            for (const QString& s : servicesTrousseau)
                trouve = trouve || actifs.contains(s) || demarrables.contains(s);
        }
    }
    QDBusConnection::disconnectFromBus(nom);
    return trouve;
}
}

bool TrousseauQt::disponible()
{
    if (m_etat != Etat::Inconnu)
        return m_etat == Etat::Oui;
    m_etat = Etat::Non;
    if (!QCoreApplication::instance())
        return false;
    const QString adresses = SondeBus::adressesDeSession();
    if (adresses.isEmpty())
        return false;
    // The whole check runs on the keyring's thread; this one waits for it
    // at most attenteDisponibiliteMs. Its first step, bounded, keeps the
    // D-Bus library away from a daemon that does not answer; a bus that
    // then goes silent leaves the keyring's thread, never this one, waiting.
    struct Issue {
        QMutex verrou;
        QWaitCondition finie;
        bool terminee = false;
        bool trouve = false;
    };
    auto issue = std::make_shared<Issue>();
    const QString nom = QStringLiteral("tavelinx-trousseau-%1").arg(quintptr(this));
    QMetaObject::invokeMethod(
        contexteDuTrousseau(),
        [adresses, nom, issue] {
            const QString adresse = SondeBus::adresseQuiRepond(adresses, attenteSondeMs);
            const bool trouve = !adresse.isEmpty() && serviceSurLeBus(adresse, nom);
            const QMutexLocker garde(&issue->verrou);
            issue->terminee = true;
            issue->trouve = trouve;
            issue->finie.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker garde(&issue->verrou);
    const QDeadlineTimer limite(attenteDisponibiliteMs);
    while (!issue->terminee)
        if (!issue->finie.wait(&issue->verrou, limite))
            break;
    if (issue->terminee && issue->trouve)
        m_etat = Etat::Oui;
    return m_etat == Etat::Oui;
}

Trousseau::Reponse TrousseauQt::executer(const std::function<QKeychain::Job*()>& creer, QString* texte)
{
    // What the job's thread hands back, under the lock.
    struct Issue {
        QMutex verrou;
        QWaitCondition finie;
        bool terminee = false;
        QKeychain::Error erreur = QKeychain::NoError;
        QString texte;
    };
    auto issue = std::make_shared<Issue>();
    // The job is made, started and ended on the keyring's thread; this
    // thread only waits for its end, at most m_delaiMs.
    QMetaObject::invokeMethod(
        contexteDuTrousseau(),
        [creer, issue] {
            QKeychain::Job* travail = creer();
            travail->setAutoDelete(true);
            travail->setInsecureFallback(false);
            QObject::connect(travail, &QKeychain::Job::finished, travail, [issue](QKeychain::Job* j) {
                const QMutexLocker garde(&issue->verrou);
                issue->terminee = true;
                issue->erreur = j->error();
                if (auto* lecture = qobject_cast<QKeychain::ReadPasswordJob*>(j))
                    issue->texte = lecture->textData();
                issue->finie.wakeAll();
            });
            travail->start();
        },
        Qt::QueuedConnection);
    QMutexLocker garde(&issue->verrou);
    const QDeadlineTimer limite(m_delaiMs);
    while (!issue->terminee)
        if (!issue->finie.wait(&issue->verrou, limite))
            break;
    if (!issue->terminee) {
        // The job stays queued and deletes itself if it ever ends.
        m_etat = Etat::Non;
        return Reponse::Indisponible;
    }
    switch (issue->erreur) {
    case QKeychain::NoError:
        if (texte)
            *texte = issue->texte;
        issue->texte.fill(u'\0');
        return Reponse::Ok;
    case QKeychain::EntryNotFound:
        return Reponse::Absent;
    case QKeychain::AccessDeniedByUser:
        return Reponse::Indisponible;
    default:
        // No backend, or one that fails: not relied on for the rest of the run.
        m_etat = Etat::Non;
        return Reponse::Indisponible;
    }
}

Trousseau::Reponse TrousseauQt::lire(const QString& service, const QString& compte, QString* motDePasse)
{
    if (!disponible())
        return Reponse::Indisponible;
    return executer(
        [service, compte] {
            auto* travail = new QKeychain::ReadPasswordJob(service);
            travail->setKey(compte);
            return travail;
        },
        motDePasse);
}

Trousseau::Reponse TrousseauQt::ecrire(const QString& service, const QString& compte, const QString& motDePasse)
{
    if (!disponible())
        return Reponse::Indisponible;
    return executer(
        [service, compte, motDePasse] {
            auto* travail = new QKeychain::WritePasswordJob(service);
            travail->setKey(compte);
            travail->setTextData(motDePasse);
            return travail;
        },
        nullptr);
}

Trousseau::Reponse TrousseauQt::effacer(const QString& service, const QString& compte)
{
    if (!disponible())
        return Reponse::Indisponible;
    return executer(
        [service, compte] {
            auto* travail = new QKeychain::DeletePasswordJob(service);
            travail->setKey(compte);
            return travail;
        },
        nullptr);
}
