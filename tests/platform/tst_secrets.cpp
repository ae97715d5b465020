// Passwords: kept in the keyring when one answers, else in the settings
// store; moved out of the store into the keyring; and the system keyring
// never makes the program wait when there is none or when it hangs.
#include "AccessibiliteMuette.h"
#include "BusMuet.h"
#include "EnvironnementTest.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "SondeBus.h"
#include "TrousseauMemoire.h"
#include "TrousseauQt.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

namespace {
const QString app = QStringLiteral("Tavelinx");
const QString section = QStringLiteral("FichierEleve");

ReglagesRegistre& reglages()
{
    return ReglagesRegistre::courant();
}

// The setting as it stands in the store: no value when absent.
std::optional<QString> enClair(const QString& cle)
{
    const auto paires = reglages().ListeReglages(app, section);
    if (paires) {
        for (const auto& p : *paires) {
            if (p.first.compare(cle, Qt::CaseInsensitive) == 0)
                return p.second;
        }
    }
    return std::nullopt;
}
}

class TstSecrets : public QObject {
    Q_OBJECT
private:
    TrousseauMemoire& trousseau() { return TrousseauMemoire::installe(); }
    QTemporaryDir m_bus;
    QProcess m_demon;
    QByteArray m_adresseDemon;
    QProcess m_faux;
    QProcess m_repondant;

    // A bus of our own, for the whole process (QtDBus binds its session
    // bus at the first use): empty, or why not (`absent` when there is no
    // dbus-daemon).
    QString demarrerBus()
    {
        if (m_demon.state() == QProcess::Running) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_adresseDemon);
            return {};
        }
        const QString demon = QStandardPaths::findExecutable("dbus-daemon");
        if (demon.isEmpty())
            return absent;
        const QString config = m_bus.filePath("bus.conf");
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return f.errorString();
        f.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                               "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                    .arg(m_bus.path())
                    .toUtf8());
        f.close();
        m_demon.start(demon, {"--config-file=" + config, "--nofork", "--print-address=1"});
        if (!m_demon.waitForStarted(5000))
            return "dbus-daemon ne démarre pas";
        while (!m_demon.canReadLine())
            if (!m_demon.waitForReadyRead(5000))
                return "dbus-daemon ne donne pas son adresse";
        m_adresseDemon = m_demon.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_adresseDemon);
        return {};
    }
    const QString absent = QStringLiteral("absent");

    // Starts a keyring service written in Python on our bus; false when
    // python3-dbus is missing.
    static bool demarrerService(QProcess& p, const QString& script)
    {
        p.start("/usr/bin/python3", {"-c", script});
        if (!p.waitForStarted(5000))
            return false;
        while (!p.canReadLine())
            if (!p.waitForReadyRead(10000))
                return false;
        return p.readLine().startsWith("PRET");
    }

    // A KWallet service that answers, keeping the passwords in memory.
    static QString scriptRepondant()
    {
        return QStringLiteral("import dbus, dbus.service\n"
                              "from dbus.mainloop.glib import DBusGMainLoop\n"
                              "from gi.repository import GLib\n"
                              "DBusGMainLoop(set_as_default=True)\n"
                              "bus = dbus.SessionBus()\n"
                              "nom = dbus.service.BusName('org.kde.kwalletd5', bus)\n"
                              "I = 'org.kde.KWallet'\n"
                              "class Portefeuille(dbus.service.Object):\n"
                              "    def __init__(self):\n"
                              "        dbus.service.Object.__init__(self, bus, '/modules/kwalletd5')\n"
                              "        self.gardes = {}\n"
                              "    @dbus.service.method(I, in_signature='', out_signature='s')\n"
                              "    def networkWallet(self): return 'kdewallet'\n"
                              "    @dbus.service.method(I, in_signature='sxs', out_signature='i')\n"
                              "    def open(self, w, wid, a): return 7\n"
                              "    @dbus.service.method(I, in_signature='isss', out_signature='i')\n"
                              "    def entryType(self, h, d, k, a): return 1 if (d, k) in self.gardes else 0\n"
                              "    @dbus.service.method(I, in_signature='isss', out_signature='s')\n"
                              "    def readPassword(self, h, d, k, a): return self.gardes.get((d, k), '')\n"
                              "    @dbus.service.method(I, in_signature='issss', out_signature='i')\n"
                              "    def writePassword(self, h, d, k, v, a):\n"
                              "        self.gardes[(d, k)] = v\n"
                              "        return 0\n"
                              "    @dbus.service.method(I, in_signature='isss', out_signature='i')\n"
                              "    def removeEntry(self, h, d, k, a):\n"
                              "        self.gardes.pop((d, k), None)\n"
                              "        return 0\n"
                              "p = Portefeuille()\n"
                              "print('PRET', flush=True)\n"
                              "GLib.MainLoop().run()\n");
    }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        trousseau().reinitialiser();
    }
    void cleanupTestCase()
    {
        m_repondant.kill();
        m_repondant.waitForFinished(2000);
        m_faux.kill();
        m_faux.waitForFinished(2000);
        m_demon.kill();
        m_demon.waitForFinished(2000);
    }

    void sansTrousseauLeMagasin()
    {
        QVERIFY(!Secrets::lit(app, section, "SvrPW"));
        QVERIFY(Secrets::ecrit(app, section, "SvrPW", "s3cret"));
        QCOMPARE(enClair("SvrPW"), "s3cret");
        QCOMPARE(Secrets::lit(app, section, "svrpw"), "s3cret");
        // The store's file is its owner's alone.
        const QFile::Permissions droits = QFile::permissions(reglages().fichier());
        QVERIFY(droits & QFile::ReadOwner);
        QVERIFY(!(droits & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
        QVERIFY(Secrets::efface(app, section, "SvrPW"));
        QVERIFY(!Secrets::lit(app, section, "SvrPW"));
        QVERIFY(!enClair("SvrPW"));
    }

    void avecTrousseauRienEnClair()
    {
        trousseau().reponds = true;
        QVERIFY(Secrets::ecrit(app, section, "SvrPW", "s3cret"));
        QVERIFY(!enClair("SvrPW"));
        const QString service = QStringLiteral("Tavelinx/tavelinx/fichiereleve");
        QCOMPARE(Secrets::service("TAVELINX", "FichierEleve"), service);
        QCOMPARE(trousseau().motsDePasse.value({service, "svrpw"}), "s3cret");
        // Names compare as the store compares them.
        QCOMPARE(Secrets::lit("tavelinx", "FICHIERELEVE", "SvrPw"), "s3cret");
        QVERIFY(Secrets::ecrit(app, section, "SvrPW", "autre"));
        QCOMPARE(trousseau().motsDePasse.size(), 1);
        QCOMPARE(Secrets::lit(app, section, "SvrPW"), "autre");
        QVERIFY(Secrets::efface(app, section, "SvrPW"));
        QVERIFY(trousseau().motsDePasse.isEmpty());
        QVERIFY(!Secrets::lit(app, section, "SvrPW"));
    }

    void migrationVersLeTrousseau()
    {
        // A clear value written by an older program or without a keyring.
        QVERIFY(reglages().EcritReglage(app, section, "SvrPW", "ancien"));
        trousseau().reponds = true;
        QCOMPARE(Secrets::lit(app, section, "SvrPW"), "ancien");
        QVERIFY(!enClair("SvrPW"));
        QCOMPARE(trousseau().motsDePasse.value({Secrets::service(app, section), "svrpw"}), "ancien");
        QCOMPARE(Secrets::lit(app, section, "SvrPW"), "ancien");
        // A clear value written since then is the newer one.
        QVERIFY(reglages().EcritReglage(app, section, "SvrPW", "plus récent"));
        QCOMPARE(Secrets::lit(app, section, "SvrPW"), "plus récent");
        QVERIFY(!enClair("SvrPW"));
        QCOMPARE(trousseau().motsDePasse.value({Secrets::service(app, section), "svrpw"}), "plus récent");
        // The keyring gone again: the store answers, the keyring's copy is not lost.
        trousseau().reponds = false;
        QVERIFY(!Secrets::lit(app, section, "SvrPW"));
        trousseau().reponds = true;
        QCOMPARE(Secrets::lit(app, section, "SvrPW"), "plus récent");
    }

    void motDePasseVide()
    {
        trousseau().reponds = true;
        QVERIFY(Secrets::ecrit(app, section, "SvrPW", "s3cret"));
        QVERIFY(Secrets::ecrit(app, section, "SvrPW", ""));
        QCOMPARE(enClair("SvrPW"), QString(""));
        QVERIFY(trousseau().motsDePasse.isEmpty());
        QCOMPARE(Secrets::lit(app, section, "SvrPW"), QString(""));
    }

    // The system keyring without any session bus: unavailable, and no call
    // waits for it (its time-out is longer than the test's life).
    void trousseauSansBus()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavelinx-bus");
        TrousseauQt systeme(std::numeric_limits<int>::max());
        QVERIFY(!systeme.disponible());
        QString lu;
        QCOMPARE(systeme.lire("s", "c", &lu), Trousseau::Reponse::Indisponible);
        QCOMPARE(systeme.ecrire("s", "c", "x"), Trousseau::Reponse::Indisponible);
    }

    // A session bus whose daemon accepts connections and never answers (a
    // stuck one): the keyring is unavailable, found out without handing
    // the bus to the D-Bus library, and no call waits for it (its time-out
    // is longer than the test's life).
    void trousseauSurUnBusMuet()
    {
        const BusMuet bus;
        QVERIFY(!bus.adresse().isEmpty());
        const QByteArray avant = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto remettre = qScopeGuard([avant] {
            if (avant.isEmpty())
                qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            else
                qputenv("DBUS_SESSION_BUS_ADDRESS", avant);
        });
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.adresse().toUtf8());
        TrousseauQt systeme(std::numeric_limits<int>::max());
        QVERIFY(!systeme.disponible());
        QString lu = "rien";
        QCOMPARE(systeme.lire("s", "c", &lu), Trousseau::Reponse::Indisponible);
        QCOMPARE(lu, "rien");
        QCOMPARE(systeme.ecrire("s", "c", "x"), Trousseau::Reponse::Indisponible);
        // Through the password layer: the store serves.
        QVERIFY(reglages().EcritReglage(app, section, "SvrPW", "en clair"));
        TrousseauMemoire& memoire = trousseau();
        TrousseauQt autre(std::numeric_limits<int>::max());
        Trousseau::installer(&autre);
        const auto valeur = Secrets::lit(app, section, "SvrPW");
        Trousseau::installer(&memoire);
        QCOMPARE(valeur, "en clair");
    }

    // At a program's start, a session bus that does not answer is put out
    // of reach of the whole process (its address one that no D-Bus library
    // opens): a daemon that never says a word, one that accepts the
    // authentication and then holds every call, one that answers the first
    // call (its Hello: the keyring's probe finds it) and then no other, the
    // accessibility bus's address that a first window asks for included, a
    // daemon that answers but whose accessibility service (org.a11y.Bus's
    // owner) is stuck, a socket that is not there. A daemon that answers is
    // kept, and so is one that rejects the probe's mechanism (it lives: the
    // D-Bus library tries another); a bus of another transport, which the
    // probe does not speak, is left alone. The probe keeps to its bound:
    // the test waits for it a few seconds, far less than the D-Bus
    // library's own wait.
    void busMuetEcarteAuDemarrage_data()
    {
        QTest::addColumn<QString>("demon"); // "": none; else the fixture's mode, "vrai" or "accessibilite"
        QTest::addColumn<bool>("repond");
        QTest::addColumn<bool>("ecarte");
        QTest::addColumn<QString>("adresse"); // empty: the daemon's own
        QTest::newRow("démon muet") << "muet" << false << true << "";
        QTest::newRow("démon qui salue puis se tait") << "salue" << false << true << "";
        QTest::newRow("démon qui répond au bonjour puis se tait") << "accueille" << true << true << "";
        QTest::newRow("démon qui refuse le mécanisme") << "rejette" << true << false << "";
        QTest::newRow("démon qui répond") << "vrai" << true << false << "";
        QTest::newRow("démon qui répond, accessibilité muette") << "accessibilite" << true << true << "";
        QTest::newRow("socket absent") << "" << false << true << "unix:path=/nonexistent/tavelinx-bus";
        QTest::newRow("autre transport") << "" << false << false << "tcp:host=127.0.0.1,port=1";
    }
    void busMuetEcarteAuDemarrage()
    {
        QFETCH(QString, demon);
        QFETCH(bool, repond);
        QFETCH(bool, ecarte);
        QFETCH(QString, adresse);
        const QByteArray avant = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto remettre = qScopeGuard([avant] {
            if (avant.isEmpty())
                qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            else
                qputenv("DBUS_SESSION_BUS_ADDRESS", avant);
        });
        std::optional<BusMuet> bus;
        std::optional<AccessibiliteMuette> accessibilite;
        if (demon == "vrai" || demon == "accessibilite") {
            const QString pourquoi = demarrerBus();
            if (pourquoi == absent)
                QSKIP("dbus-daemon absent");
            QVERIFY2(pourquoi.isEmpty(), qPrintable(pourquoi));
            adresse = QString::fromUtf8(m_adresseDemon);
            if (demon == "accessibilite") {
                accessibilite.emplace(adresse);
                QVERIFY(accessibilite->pret());
            }
        } else if (!demon.isEmpty()) {
            bus.emplace(demon == "muet"        ? BusMuet::Mode::Muet
                        : demon == "salue"     ? BusMuet::Mode::SalueSeulement
                        : demon == "accueille" ? BusMuet::Mode::AccueilleSeulement
                                               : BusMuet::Mode::Rejette);
            adresse = bus->adresse();
            QVERIFY(!adresse.isEmpty());
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", adresse.toUtf8());
        // On a thread of its own, so that a probe past its bound fails the
        // test instead of holding it; the fixture's end lets it go.
        struct Issue {
            std::atomic<bool> finie = false;
            std::atomic<bool> ecartee = false;
            QString trouvee;
        };
        const auto issue = std::make_shared<Issue>();
        std::thread([issue, adresse] {
            issue->trouvee = SondeBus::adresseQuiRepond(adresse, 250);
            issue->ecartee = SondeBus::ecarterBusMuet(250);
            issue->finie = true;
        }).detach();
        QTRY_VERIFY_WITH_TIMEOUT(issue->finie, 5000);
        QCOMPARE(issue->trouvee, repond ? adresse : QString());
        QCOMPARE(issue->ecartee, ecarte);
        if (ecarte)
            QVERIFY(SondeBus::adressesDeSession() != adresse);
        else
            QCOMPARE(SondeBus::adressesDeSession(), adresse);
        if (demon == "vrai")
            return;
        TrousseauQt systeme(std::numeric_limits<int>::max());
        QVERIFY(!systeme.disponible());
    }

    // A keyring that answers (a KWallet service of our own, kept in
    // memory): its jobs end, on the keyring's own thread, while the calling
    // thread runs nothing of the program's: a timer due before each call
    // fires only after it.
    void trousseauQuiRepond()
    {
        const QString pourquoi = demarrerBus();
        if (pourquoi == absent)
            QSKIP("dbus-daemon absent");
        QVERIFY2(pourquoi.isEmpty(), qPrintable(pourquoi));
        const bool demarre = demarrerService(m_repondant, scriptRepondant());
        if (!demarre)
            QSKIP("python3-dbus absent");
        // As on a KDE desktop, so that QtKeychain talks to it.
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("KDE_SESSION_VERSION", "5");

        TrousseauQt systeme(20000);
        QVERIFY(systeme.disponible());
        const QString service = Secrets::service(app, section);
        int tires = 0;
        int pendant = 0;
        bool dedans = false;
        const auto appel = [&](const auto& faire) {
            QTimer::singleShot(0, this, [&] {
                ++tires;
                if (dedans)
                    ++pendant;
            });
            dedans = true;
            const Trousseau::Reponse r = faire();
            dedans = false;
            return r;
        };
        QCOMPARE(appel([&] { return systeme.ecrire(service, "svrpw", "s3cret"); }), Trousseau::Reponse::Ok);
        QString lu;
        QCOMPARE(appel([&] { return systeme.lire(service, "svrpw", &lu); }), Trousseau::Reponse::Ok);
        QCOMPARE(lu, "s3cret");
        QCOMPARE(appel([&] { return systeme.effacer(service, "svrpw"); }), Trousseau::Reponse::Ok);
        lu = "rien";
        QCOMPARE(appel([&] { return systeme.lire(service, "svrpw", &lu); }), Trousseau::Reponse::Absent);
        QCOMPARE(lu, "rien");
        QTRY_COMPARE(tires, 4);
        QCOMPARE(pendant, 0);
        QVERIFY(systeme.disponible());

        m_repondant.kill();
        QVERIFY(m_repondant.waitForFinished(5000));
    }

    // The same bus, with no keyring on it, then with a keyring that never
    // answers.
    void trousseauSurUnBusPrive()
    {
        const QString pourquoi = demarrerBus();
        if (pourquoi == absent)
            QSKIP("dbus-daemon absent");
        QVERIFY2(pourquoi.isEmpty(), qPrintable(pourquoi));

        // No keyring on the bus: unavailable, and no call waits for one
        // (its time-out is longer than the test's life).
        TrousseauQt sansService(std::numeric_limits<int>::max());
        QVERIFY(!sansService.disponible());
        QString rien;
        QCOMPARE(sansService.lire("s", "c", &rien), Trousseau::Reponse::Indisponible);

        // A keyring service that takes its name and then says nothing.
        m_faux.start("/usr/bin/python3",
                     {"-c", "import dbus, time\n"
                            "bus = dbus.SessionBus()\n"
                            "bus.request_name('org.kde.kwalletd5')\n"
                            "print('PRET', flush=True)\n"
                            "time.sleep(120)\n"});
        QVERIFY(m_faux.waitForStarted(5000));
        if (!m_faux.waitForReadyRead(10000) || !m_faux.readLine().startsWith("PRET"))
            QSKIP("python3-dbus absent");

        // As on a KDE desktop, so that QtKeychain talks to it.
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("KDE_SESSION_VERSION", "5");
        TrousseauQt muet(800);
        QVERIFY(muet.disponible());
        // The call comes back, past the time-out, without an answer.
        QString lu = "rien";
        QCOMPARE(muet.lire(Secrets::service(app, section), "svrpw", &lu), Trousseau::Reponse::Indisponible);
        QCOMPARE(lu, "rien");
        // Never waited on twice: once the silent keyring gives way to one
        // that answers, the object still asks nothing of it.
        m_faux.kill();
        QVERIFY(m_faux.waitForFinished(5000));
        QVERIFY(demarrerService(m_repondant, scriptRepondant()));
        QVERIFY(!muet.disponible());
        QCOMPARE(muet.ecrire("s", "c", "x"), Trousseau::Reponse::Indisponible);
        QCOMPARE(muet.lire("s", "c", &lu), Trousseau::Reponse::Indisponible);
        // The keyring answers whoever asks it.
        TrousseauQt repondant(20000);
        QVERIFY(repondant.disponible());
        QCOMPARE(repondant.lire("s", "c", &lu), Trousseau::Reponse::Absent);

        // Through the password layer: the store serves.
        QVERIFY(reglages().EcritReglage(app, section, "SvrPW", "en clair"));
        TrousseauMemoire& memoire = trousseau();
        Trousseau::installer(&muet);
        const auto valeur = Secrets::lit(app, section, "SvrPW");
        Trousseau::installer(&memoire);
        QCOMPARE(valeur, "en clair");
    }
};

TAVELINX_TEST_MAIN(TstSecrets)
#include "tst_secrets.moc"
