// The manual mode taking a course file, without a window: the course's ATA
// code and the step of the entry followed until then become the position,
// a course with too many entries leaves the position alone, and the step
// shows at once only when a course is loaded and an entry was followed.
#include "DerouleManuel.h"
#include "EnvironnementTest.h"
#include "ModeManuel.h"

#include <QApplication>

class TstModeManuelModele : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void adopter_data()
    {
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<QString>("ataCours");
        QTest::addColumn<bool>("trop");
        QTest::addColumn<QString>("vue");
        QTest::addColumn<bool>("adopte");
        QTest::addColumn<QString>("ata");
        QTest::addColumn<QString>("etape");
        QTest::addColumn<bool>("aussitot");
        const QStringList trois = {"V0101", "V0102", "V0103"};
        QTest::newRow("followed entry, any case") << trois << "32" << false << "v0102" << true << "32"
                                                  << "1" << true;
        QTest::newRow("followed entry not in the course") << trois << "32" << false << "V0999" << true << "32"
                                                          << "0" << true;
        QTest::newRow("no entry followed") << trois << "32" << false << "  " << true << "32"
                                           << "7" << false;
        QTest::newRow("no code in the course") << trois << "" << false << "V0103" << true << "21"
                                               << "2" << true;
        QTest::newRow("empty course") << QStringList() << "32" << false << "V0101" << true << "32"
                                      << "0" << false;
        QTest::newRow("too many entries") << trois << "" << true << "V0102" << false << "21"
                                          << "7" << true;
    }
    void adopter()
    {
        QFETCH(QStringList, entrees);
        QFETCH(QString, ataCours);
        QFETCH(bool, trop);
        QFETCH(QString, vue);
        QFETCH(bool, adopte);
        QFETCH(QString, ata);
        QFETCH(QString, etape);
        QFETCH(bool, aussitot);
        DerouleManuel d;
        d.entrees = entrees;
        d.ata = ataCours;
        d.tropDeVues = trop;
        PositionCours p;
        p.ata = QStringLiteral("21");
        p.vue = vue;
        p.etape = QStringLiteral("7");
        ModeManuel mode;
        QCOMPARE(mode.montrerAussitot(p), false);

        QCOMPARE(mode.adopter(d, p), adopte);
        QCOMPARE(p.ata, ata);
        QCOMPARE(p.etape, etape);
        QCOMPARE(p.vue, vue);
        // The entries read are kept even when the course is refused.
        QCOMPARE(mode.nombre(), entrees.size());
        QCOMPARE(mode.montrerAussitot(p), aussitot);
        mode.oublier();
        QCOMPARE(mode.montrerAussitot(p), false);
    }
};

TAVELINX_TEST_MAIN(TstModeManuelModele)
#include "tst_mode_manuel_modele.moc"
