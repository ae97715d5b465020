// The trainer leaves the real player, full screen on a real X server, the
// way a lesson ends: "Q" opens "Configuration, Sortie...", Enter keeps the
// page and leaves. The player shows its leaving screen and is gone with it:
// nothing it started (a read, a download, a thread) holds the process
// seconds longer.
#include "EssaiClasse.h"
#include "ServeurMuet.h"

using namespace ClasseDEssai;

class TstSortieLecteur : public EssaiClasse {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { demarrerEcranX(); }
    void init() { preparerClasse(); }

    // The view on screen is being fetched from a web site that does not
    // answer when the trainer leaves: the fetch is abandoned at once.
    void quitterPendantUnTelechargement()
    {
        ServeurMuet muet;
        QVERIFY(muet.port() != 0);
        QVERIFY(ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "Site",
                                                         QStringLiteral("http://127.0.0.1:%1/846/").arg(muet.port())));
        QVERIFY(QFile::remove(FichiersTest::natifC("Tavelinx/21/" + nomVue(1))));
        const QString dialogue = QStringLiteral("Configuration, Sortie...");
        Programme lecteur(*m_x, 0, QStringLiteral("Vuzaz"), {QStringLiteral("C:\\Tavelinx\\21 Moteur.SQD")});
        QVERIFY(lecteur.demarre());
        VERIFIER_ATTENTE(lecteur.attendreFenetre(*m_x, 60000));
        QTRY_VERIFY_WITH_TIMEOUT(muet.connexions() > 0, 60000);
        QVERIFY(m_x->touche(lecteur.pid(), QStringLiteral("q")));
        QTRY_VERIFY_WITH_TIMEOUT(m_x->titres(lecteur.pid()).contains(dialogue), 60000);
        QVERIFY(m_x->touche(lecteur.pid(), QStringLiteral("Return"), dialogue));
        // The leaving screen lasts ten ticks of 100 ms and the process ends
        // with it. A fetch still running would hold the process until the
        // fetch gave up by itself, at 10 s without a byte from the silent
        // site: the process is waited for a little less than that.
        QVERIFY2(lecteur.finit(8000), "le lecteur attend encore la vue demandée au site muet");
    }
};

TAVELINX_TEST_MAIN(TstSortieLecteur)
#include "tst_sortie_lecteur.moc"
