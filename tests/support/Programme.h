#pragma once
#include "EcranX.h"
#include "FinAvecEssai.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <functional>

// A program of the classroom (TAVELINX_BIN_DIR/<nom>, or <nom> when it is an
// absolute path) started with `arguments` in `environnement` (or shown on
// one screen of an EcranX, with the variables of `ajouts` over this
// process's environment). The test ends it as the trainer does (a key, a
// menu) and waits for its end: when the object goes, the current test fails
// if the program still runs (it is then killed), ended by a signal or with
// a status other than 0, or wrote a sanitizer's report (an error, a leak)
// on its error output. A test that only looks at a program while it runs
// stops it with arreter(): it then fails on a report written until then.
// That output is passed on to the test's own as it comes. The program ends
// with the test's process, however that ends (FinAvecEssai).
class Programme {
public:
    Programme(const QProcessEnvironment& environnement, const QString& nom, const QStringList& arguments = {},
              const QString& dossierTravail = {})
        : m_nom(QFileInfo(nom).fileName())
    {
        m_processus.setProcessEnvironment(environnement);
        if (!dossierTravail.isEmpty())
            m_processus.setWorkingDirectory(dossierTravail);
        FinAvecEssai::lier(m_processus);
        QObject::connect(&m_processus, &QProcess::readyReadStandardError, [this] { lireErreurs(); });
        m_processus.start(QDir(QStringLiteral(TAVELINX_BIN_DIR)).filePath(nom), arguments);
    }
    Programme(const EcranX& x, int ecran, const QString& nom, const QStringList& arguments = {},
              const QProcessEnvironment& ajouts = {})
        : Programme(avecAjouts(x.environnement(ecran), ajouts), nom, arguments)
    {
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
    bool enMarche() const { return m_processus.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_processus.processId(); }
    bool finit(int ms) { return m_processus.waitForFinished(ms); }
    // Waits, the test's events going on, until `condition` holds, at most
    // `ms` ms: empty then. A program that ends first is not waited for: the
    // answer says at once how it ended and what it wrote (its error output,
    // then its standard output); else that `quoi` did not come in time.
    // VERIFIER_ATTENTE fails the test with that answer.
    QString attendre(const std::function<bool()>& condition, int ms, const QString& quoi)
    {
        const bool fini = QTest::qWaitFor([&] { return !enMarche() || condition(); }, ms);
        Q_UNUSED(fini); // what ended the wait is told below
        if (condition())
            return QString();
        if (enMarche())
            return m_nom + QStringLiteral(" : %1 pas venu(e) en %2 s").arg(quoi).arg(ms / 1000);
        lireErreurs();
        const QString fin = m_processus.exitStatus() != QProcess::NormalExit
                                ? QStringLiteral("arrêté par un signal")
                                : QStringLiteral("fini avec le code %1").arg(m_processus.exitCode());
        const QByteArray sortie = m_processus.readAllStandardOutput();
        return m_nom + QStringLiteral(" a fini avant %1 (%2). Il a écrit :\n").arg(quoi, fin)
               + QString::fromLocal8Bit(m_erreurs + sortie);
    }
    // The same until the program shows a window on `x`.
    QString attendreFenetre(const EcranX& x, int ms)
    {
        return attendre([&] { return enMarche() && !x.fenetres(pid()).isEmpty(); }, ms, QStringLiteral("sa fenêtre"));
    }
    // Ends the program at once, for a test that looked at it running: its
    // end by the signal is expected, a sanitizer's report written until
    // then is not (see bilan()). False when it had already ended, by itself:
    // its end then counts as it came.
    bool arreter()
    {
        const bool enMarche = m_processus.state() != QProcess::NotRunning;
        m_arrete = enMarche;
        m_processus.kill();
        m_processus.waitForFinished(-1);
        return enMarche;
    }
    // The test has checked bilan() itself: the object's end checks nothing
    // more.
    void bilanVerifie() { m_tue = true; }
    // Ends the program at once and takes its end as expected: for a caller
    // that measures a program and does not test how it ends (a benchmark).
    void tuer()
    {
        m_tue = true;
        m_processus.kill();
        m_processus.waitForFinished(5000);
    }

    // Why the program, once ended, failed: empty when it ended with status
    // 0 (or was stopped by arreter()) and wrote no sanitizer's report.
    QString bilan()
    {
        if (m_processus.state() != QProcess::NotRunning)
            return m_nom + QStringLiteral(" tourne encore");
        lireErreurs();
        QStringList raisons;
        if (!m_arrete && m_processus.exitStatus() != QProcess::NormalExit)
            raisons << QStringLiteral("arrêté par un signal");
        else if (!m_arrete && m_processus.exitCode() != 0)
            raisons << QStringLiteral("fini avec le code %1").arg(m_processus.exitCode());
        for (const char* rapport : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                    ": runtime error: ", "SUMMARY: UndefinedBehaviorSanitizer"})
            if (m_erreurs.contains(rapport))
                raisons << QStringLiteral("rapport « %1 »").arg(QString::fromLatin1(rapport).trimmed());
        return raisons.isEmpty() ? QString() : m_nom + QStringLiteral(" : ") + raisons.join(QStringLiteral(", "));
    }

private:
    static QProcessEnvironment avecAjouts(QProcessEnvironment environnement, const QProcessEnvironment& ajouts)
    {
        environnement.insert(ajouts);
        return environnement;
    }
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
    bool m_arrete = false; // stopped by the test: the signal is expected
};

// Fails the current test at once with the answer of a Programme's wait
// (attendre, attendreFenetre) that did not end as asked.
#define VERIFIER_ATTENTE(attente)                                                                                      \
    do {                                                                                                               \
        const QString raison_ = (attente);                                                                             \
        QVERIFY2(raison_.isEmpty(), qPrintable(raison_));                                                              \
    } while (false)
