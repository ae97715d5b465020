// The designer and the player start without libcurl and the libraries it
// brings (TLS, Kerberos, LDAP...): it is opened at the first exchange with a
// server. No program starts with Qt Multimedia and its sound libraries: the
// film and sound players are a module opened at the first film or sound.
// Each program is started in this test's private tree, where none talks to
// a server at start, on a private X server (EcranX), and what it has mapped
// is read once its window shows. (The
// console compares its text base with the server's copy as it starts, so it
// opens libcurl then.)
#include "EcranX.h"
#include "EnvironnementTest.h"
#include "Programme.h"

#include <QApplication>
#include <QFile>
#include <memory>

class TstChargementDiffere : public QObject {
    Q_OBJECT
    std::unique_ptr<EcranX> m_x;

private Q_SLOTS:
    void initTestCase()
    {
        QString erreur;
        m_x = EcranX::demarrer(&erreur);
        QVERIFY2(m_x, qPrintable(erreur));
    }

    void pasChargeeAuDemarrage_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("bibliotheque");
        QTest::newRow("concepteur, libcurl") << "Duzovodoridu" << QByteArray("libcurl");
        QTest::newRow("lecteur, libcurl") << "Vuzaz" << QByteArray("libcurl");
        for (const auto& [programme, nom] : {std::pair{"concepteur", "Duzovodoridu"}, std::pair{"lecteur", "Vuzaz"},
                                             std::pair{"console", "Instructeur"}})
            QTest::newRow(qPrintable(QString::fromLatin1(programme) + ", Qt Multimedia"))
                << QString::fromLatin1(nom) << QByteArray("libQt6Multimedia");
    }
    void pasChargeeAuDemarrage()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, bibliotheque);
        Programme p(*m_x, 0, nom);
        QVERIFY(p.demarre());
        // Started and its window on screen.
        VERIFIER_ATTENTE(p.attendreFenetre(*m_x, 240000));
        QFile cartes(QStringLiteral("/proc/%1/maps").arg(p.pid()));
        QVERIFY(cartes.open(QIODevice::ReadOnly));
        const QByteArray contenu = cartes.readAll();
        QVERIFY2(p.arreter(), qPrintable(nom + " s'est arrêté"));
        QVERIFY(contenu.contains("libQt6Core"));
        QVERIFY2(!contenu.contains(bibliotheque),
                 qPrintable(nom + " a chargé " + QString::fromLatin1(bibliotheque) + " au démarrage"));
    }
};

TAVELINX_TEST_MAIN(TstChargementDiffere)
#include "tst_chargement_differe.moc"
