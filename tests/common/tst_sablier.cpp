// The pointer imposed over the program: several owners at once, ended in
// any order, each one's pointer shown while it is the newest, the normal
// pointer back once the last one is gone.
#include "EnvironnementTest.h"
#include "Sablier.h"

#include <QGuiApplication>
#include <QtTest>
#include <map>
#include <optional>

class TstSablier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QVERIFY(!QGuiApplication::overrideCursor()); }

    // Steps: "+a:W" a starts with the hourglass (W), the arrow with
    // hourglass (B) or the cross (C); "-a" a ends; "~a:C" a changes its
    // pointer. After each step, the pointer shown ("" for the normal one).
    void ordre_data()
    {
        QTest::addColumn<QStringList>("etapes");
        QTest::addColumn<QStringList>("montres");
        QTest::newRow("un seul") << QStringList{"+a:W", "-a"} << QStringList{"W", ""};
        QTest::newRow("fin dans l'ordre inverse")
            << QStringList{"+a:W", "+b:B", "-b", "-a"} << QStringList{"W", "B", "W", ""};
        QTest::newRow("le plus ancien finit d'abord")
            << QStringList{"+a:W", "+b:B", "-a", "-b"} << QStringList{"W", "B", "B", ""};
        QTest::newRow("celui du milieu finit d'abord")
            << QStringList{"+a:W", "+b:B", "+c:C", "-b", "-c", "-a"} << QStringList{"W", "B", "C", "C", "W", ""};
        QTest::newRow("le plus récent change") << QStringList{"+a:W", "+b:B", "~b:C", "-b", "-a"}
                                               << QStringList{"W", "B", "C", "W", ""};
        QTest::newRow("un plus ancien change, montré quand il redevient le plus récent")
            << QStringList{"+a:W", "+b:B", "~a:C", "-b", "-a"} << QStringList{"W", "B", "B", "C", ""};
        QTest::newRow("libéré deux fois") << QStringList{"+a:W", "+b:B", "-b", "-b", "-a"}
                                          << QStringList{"W", "B", "W", "W", ""};
    }
    void ordre()
    {
        QFETCH(QStringList, etapes);
        QFETCH(QStringList, montres);
        const std::map<QString, Qt::CursorShape> formes{
            {"W", Qt::WaitCursor}, {"B", Qt::BusyCursor}, {"C", Qt::CrossCursor}};
        std::map<QString, std::optional<Sablier>> sabliers;
        for (qsizetype i = 0; i < etapes.size(); ++i) {
            const QString& e = etapes[i];
            const QString nom = e.mid(1, 1);
            if (e.startsWith(u'+'))
                sabliers[nom].emplace(formes.at(e.mid(3)));
            else if (e.startsWith(u'~'))
                sabliers[nom]->changer(formes.at(e.mid(3)));
            else
                sabliers[nom]->liberer();
            const QCursor* p = QGuiApplication::overrideCursor();
            if (montres[i].isEmpty()) {
                QVERIFY2(!p, qPrintable(e));
            } else {
                QVERIFY2(p, qPrintable(e));
                QCOMPARE(p->shape(), formes.at(montres[i]));
            }
        }
    }
};

TAVELINX_TEST_MAIN(TstSablier)
#include "tst_sablier.moc"
