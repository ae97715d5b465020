// The console and the designer started by the superuser when the system
// gives no runtime folder of its own (another user made the one the system
// would fall back to in the shared temporary folder) and another user has
// planted, in that temporary folder, a named pipe at the single-copy
// lock's name, or a dead copy's lock beside a named pipe at the name of
// the lock that breaks it: each start still shows its window, on a private
// X server (EcranX).
#include "EcranX.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "Programme.h"
#include "UtilisateurOrdinaire.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
bool aLAutre(const QString& chemin)
{
    return ::lchown(QFile::encodeName(chemin).constData(), UtilisateurOrdinaire::uid, UtilisateurOrdinaire::gid) == 0;
}

bool tube(const QString& chemin)
{
    return ::mkfifo(QFile::encodeName(chemin).constData(), 0666) == 0 && aLAutre(chemin);
}

// The lock a copy of `programme` that died without removing it left at
// `chemin`: as Qt writes it, naming a process that does not run.
void verrouMort(const QString& chemin)
{
    QByteArray octets;
    {
        QLockFile vivant(chemin);
        QVERIFY(vivant.tryLock(0));
        octets = lireOctets(chemin);
    }
    QVERIFY(!QFile::exists(chemin));
    const qsizetype finPid = octets.indexOf('\n');
    QVERIFY(finPid > 0);
    // Above the largest process number the system hands out.
    ecrireOctets(chemin, "4194304" + octets.mid(finPid));
    QVERIFY(aLAutre(chemin));
}
}

class TstVerrouInstance : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EcranX> m_x;

private Q_SLOTS:
    void initTestCase()
    {
        QString erreur;
        m_x = EcranX::demarrer(&erreur);
        QVERIFY2(m_x, qPrintable(erreur));
    }

    void pieges_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<bool>("mort");
        QTest::newRow("console, tube au nom du verrou") << "Instructeur" << false;
        QTest::newRow("console, verrou mort et tube à côté") << "Instructeur" << true;
        QTest::newRow("concepteur, tube au nom du verrou") << "Duzovodoridu" << false;
        QTest::newRow("concepteur, verrou mort et tube à côté") << "Duzovodoridu" << true;
    }
    void pieges()
    {
        if (!UtilisateurOrdinaire::disponible())
            QSKIP("another user's folders need the superuser: only it can give files to another user");
        QFETCH(QString, programme);
        QFETCH(bool, mort);
        EnvironnementTest::nouveau();

        // The shared temporary folder, where the other user made the
        // runtime folder the system falls back to, and planted its traps.
        const UtilisateurOrdinaire::Dossier autre;
        QVERIFY(autre.pret());
        const passwd* moi = ::getpwuid(::geteuid());
        QVERIFY(moi);
        const QString execution = autre.chemin(QStringLiteral("runtime-") + QString::fromLocal8Bit(moi->pw_name));
        QVERIFY(QDir().mkpath(execution));
        QVERIFY(aLAutre(execution));
        QVERIFY(::chmod(QFile::encodeName(execution).constData(), 0700) == 0);
        const QString verrou = autre.chemin(programme + ".lock");
        if (mort) {
            verrouMort(verrou);
            QVERIFY(tube(verrou + ".rmlock"));
        } else {
            QVERIFY(tube(verrou));
        }

        QProcessEnvironment ajouts;
        ajouts.insert("XDG_RUNTIME_DIR", execution);
        ajouts.insert("TMPDIR", autre.chemin());
        Programme p(*m_x, 0, programme, {}, ajouts);
        QVERIFY(p.demarre());
        // Held at the lock, the program would wait for ever.
        QVERIFY2(QTest::qWaitFor([&] { return !p.enMarche() || !m_x->fenetres(p.pid()).isEmpty(); }, 5000),
                 qPrintable(programme + " ne montre pas sa fenêtre"));
        QVERIFY(p.arreter());
    }
};

TAVELINX_TEST_MAIN(TstVerrouInstance)
#include "tst_verrou_instance.moc"
