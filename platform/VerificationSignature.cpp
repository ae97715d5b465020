/*
 * Runs gpgv in a child process on a file, its signature and a keyring, and turns the exit and the
 * status lines into one result emitted through termine. verifier() makes the process and a
 * temporary home folder; the finished handler, the failed-start handler or a queued call reach
 * finir(), which drops both and emits. The destructor kills a running process and lets it delete
 * itself once it ends.
 */
#include "VerificationSignature.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

VerificationSignature::VerificationSignature(QObject* parent)
    : QObject(parent)
{
}

VerificationSignature::~VerificationSignature()
{
    if (m_processus) {
        // Killed and not waited for: the event loop reaps it, then it goes.
        QProcess* processus = m_processus;
        // Disconnected first, so that no handler calls finir() on an object being destroyed.
        processus->disconnect(this);
        if (processus->state() == QProcess::NotRunning) {
            delete processus;
            return;
        }
        connect(processus, &QProcess::finished, processus, &QObject::deleteLater);
        processus->kill();
    }
}

int& VerificationSignature::delaiMs()
{
    static int delai = 60000;
    return delai;
}

QString& VerificationSignature::programme()
{
    static QString nom = QStringLiteral("gpgv");
    return nom;
}

bool VerificationSignature::enCours() const
{
    return m_processus != nullptr;
}

void VerificationSignature::finir(Resultat resultat)
{
    if (m_processus) {
        m_processus->disconnect(this);
        m_processus->deleteLater();
        m_processus = nullptr;
    }
    m_maison.reset();
    Q_EMIT termine(resultat);
}

void VerificationSignature::verifier(const QString& fichier, const QString& signature, const QString& trousseau)
{
    // A call while a check runs is ignored, and no termine comes for it.
    if (m_processus)
        return;
    m_maison = std::make_unique<QTemporaryDir>();
    const bool present = QFileInfo(fichier).isFile() && QFileInfo(signature).isFile() && QFileInfo(trousseau).isFile();
    if (!present || !m_maison->isValid()) {
        // Queued, so that termine still arrives later from the event loop and never from inside
        // verifier().
        QMetaObject::invokeMethod(
            this, [this] { finir(Resultat::Impossible); }, Qt::QueuedConnection);
        return;
    }
    m_processus = new QProcess;
    m_processus->setProcessChannelMode(QProcess::SeparateChannels);
    m_processus->setStandardErrorFile(QProcess::nullDevice());
    connect(m_processus, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erreur) {
        // Other errors, such as a crash or the timeout's kill, are handled when finished reports a
        // crash exit.
        if (erreur == QProcess::FailedToStart)
            finir(Resultat::Impossible);
    });
    connect(m_processus, &QProcess::finished, this, [this](int code, QProcess::ExitStatus etat) {
        const QByteArray statut = m_processus->readAllStandardOutput();
        if (etat != QProcess::NormalExit) {
            finir(Resultat::Impossible);
            return;
        }
        // All four tests must hold: exit code 0 alone is not enough, and a BADSIG or ERRSIG line
        // anywhere overrides a good signature.
        const bool valide = code == 0 && statut.contains("[GNUPG:] VALIDSIG ") && statut.contains("[GNUPG:] GOODSIG ")
                            && !statut.contains("[GNUPG:] BADSIG ") && !statut.contains("[GNUPG:] ERRSIG ");
        finir(valide ? Resultat::Valide : Resultat::Invalide);
    });
    QProcess* processus = m_processus;
    // The timer's context is the process, so it is dropped along with it; its kill makes finished
    // report a crash, which gives Impossible.
    QTimer::singleShot(delaiMs(), processus, [processus] { processus->kill(); });
    // "--" ends the options: no file name can pass for one.
    m_processus->start(programme(), {QStringLiteral("--homedir"), m_maison->path(), QStringLiteral("--status-fd"),
                                     QStringLiteral("1"), QStringLiteral("--keyring"),
                                     QFileInfo(trousseau).absoluteFilePath(), QStringLiteral("--"),
                                     QFileInfo(signature).absoluteFilePath(), QFileInfo(fichier).absoluteFilePath()});
}
