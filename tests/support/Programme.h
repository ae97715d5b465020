#pragma once
#include "EcranX.h"

#include <QDir>
#include <QProcess>
#include <QtTest>
#include <cstdio>

// A program of the classroom (TAVELINX_BIN_DIR/<nom>, or <nom> when it is an
// absolute path) shown on one screen of an EcranX, started with `arguments`
// and the variables of `ajouts` over its environment. The test ends it as
// the trainer does (a key, a menu) and waits for its end: when the object
// goes, the current test fails if the program still runs (it is then
// killed), ended by a signal or with a status other than 0, or wrote a
// sanitizer's report (an error, a leak) on its error output. That output
// is passed on to the test's own as it comes.
class Programme {
public:
    Programme(const EcranX& x, int ecran, const QString& nom, const QStringList& arguments = {},
              const QProcessEnvironment& ajouts = {})
        : m_nom(nom)
    {
        QProcessEnvironment environnement = x.environnement(ecran);
        environnement.insert(ajouts);
        m_processus.setProcessEnvironment(environnement);
        QObject::connect(&m_processus, &QProcess::readyReadStandardError, [this] { lireErreurs(); });
        m_processus.start(QDir(QStringLiteral(TAVELINX_BIN_DIR)).filePath(nom), arguments);
    }
    ~Programme()
    {
        if (m_tue)
            return;
        const bool enMarche = m_processus.state() != QProcess::NotRunning;
        if (enMarche) {
            m_processus.kill();
            m_processus.waitForFinished(5000);
        }
        const QString raison = enMarche ? m_nom + QStringLiteral(" tourne encore à la fin de l'essai") : bilan();
        if (!raison.isEmpty() && !QTest::currentTestFailed())
            QTest::qFail(qPrintable(raison), __FILE__, __LINE__);
    }
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    bool demarre() { return m_processus.waitForStarted(30000); }
    qint64 pid() const { return m_processus.processId(); }
    bool finit(int ms) { return m_processus.waitForFinished(ms); }
    // Ends the program at once and takes its end as expected: for a caller
    // that measures a program and does not test how it ends (a benchmark).
    void tuer()
    {
        m_tue = true;
        m_processus.kill();
        m_processus.waitForFinished(5000);
    }

    // Why the program, once ended, failed: empty when it ended with status
    // 0 and no sanitizer's report.
    QString bilan()
    {
        if (m_processus.state() != QProcess::NotRunning)
            return m_nom + QStringLiteral(" tourne encore");
        lireErreurs();
        QStringList raisons;
        if (m_processus.exitStatus() != QProcess::NormalExit)
            raisons << QStringLiteral("arrêté par un signal");
        else if (m_processus.exitCode() != 0)
            raisons << QStringLiteral("fini avec le code %1").arg(m_processus.exitCode());
        for (const char* rapport : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                    ": runtime error: ", "SUMMARY: UndefinedBehaviorSanitizer"})
            if (m_erreurs.contains(rapport))
                raisons << QStringLiteral("rapport « %1 »").arg(QString::fromLatin1(rapport).trimmed());
        return raisons.isEmpty() ? QString() : m_nom + QStringLiteral(" : ") + raisons.join(QStringLiteral(", "));
    }

private:
    void lireErreurs()
    {
        const QByteArray lu = m_processus.readAllStandardError();
        if (lu.isEmpty())
            return;
        m_erreurs += lu;
        std::fwrite(lu.constData(), 1, size_t(lu.size()), stderr);
        std::fflush(stderr);
    }

    QString m_nom;
    QProcess m_processus;
    QByteArray m_erreurs;
    bool m_tue = false;
};
