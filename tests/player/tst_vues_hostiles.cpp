// A course in front of a class: a crafted view or an entry that looks like
// markup costs at most one empty view, never the player.
#include "CoursDEssai.h"
#include "EcrivainWmf.h"
#include "ImagesDEssai.h"

#include <QLabel>

using namespace CoursDEssai;
using namespace ImagesDEssai;

namespace {
// Maps a view name to its path in the course's views folder Tavelinx/21 of the test's private
// tree, where the entries written by ecrireCoursDe are looked up.
QString vue(const QString& nom)
{
    return natifC("Tavelinx/21/" + nom);
}

// A metafile that draws a red page after records meant to break the
// renderer (`hostiles`).
QByteArray metafichier(const std::function<void(EcrivainWmf&)>& hostiles)
{
    EcrivainWmf w;
    w.enregistrement(0x020C, {100, 100});
    // The hostile records come before the red fill, so a red view at {20, 350} proves the renderer
    // got through them and kept drawing.
    hostiles(w);
    w.enregistrement(0x020B, {0, 0});
    w.enregistrement(0x020C, {100, 100});
    w.brosse(255, 0, 0);
    w.enregistrement(0x012D, {0});
    // The rectangle overshoots the 100 by 100 frame by 10 on every side, so the whole page is red
    // whatever edge handling applies.
    w.rectangle(-10, -10, 110, 110);
    return w.octets(true, QRect(0, 0, 100, 100), 96);
}
}

class TstVuesHostiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparer();
        // With WEB at 0 the player contacts no site for a view, so each case depends only on the
        // local files.
        reglage("Configuration", "WEB", "0");
        ecrire(vue("V0101"), QSize(400, 300), Qt::blue, Qt::blue);
        ecrire(vue("V0103"), QSize(400, 300), Qt::green, Qt::green);
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void metafichiersHostiles_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("échelle INT_MIN / -1") << metafichier([](EcrivainWmf& w) {
            w.enregistrement(0x020C, {256, 256});
            w.enregistrement(0x0410, {1, 256, 1, 256});
            w.enregistrement(0x0410, {-1, -32768, -1, -32768});
        });
        QTest::newRow("bitmap de hauteur INT_MIN") << metafichier([](EcrivainWmf& w) {
            w.enregistrement(0x0F43, {0x0020, 0x00CC, 0, 0, 0, 0, 0, 100, 100, 0, 0},
                             EcrivainWmf::enteteDib(2, qint32(0x80000000), 24, 0) + QByteArray(64, '\0'));
        });
        QTest::newRow("pile de sauvegardes sans fin") << metafichier([](EcrivainWmf& w) {
            w.brosse(255, 0, 0);
            w.enregistrement(0x012D, {0});
            w.rectangle(-10, -10, 110, 110);
            w.repeter(100000, 0x001E, {});
        });
    }
    // The crafted view V0102 sits between blue V0101 and green V0103: red on it, then green after
    // it, shows the player survived decoding it and still moves on.
    void metafichiersHostiles()
    {
        QFETCH(QByteArray, contenu);
        FichiersTest::ecrireOctets(vue("V0102"), contenu);
        ecrireCoursDe({"V0101", "V0102", "V0103"});
        // On the entry before it, the player decodes it ahead.
        const auto m = demarrerA(0);
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::blue));
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0102");
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::red));
        m->AllerA(2);
        attendreImages(m);
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::green));
        // fins() at 0 means the crafted view never ended the player.
        QCOMPARE(fins(), 0);
    }

    void entreesEnBalises_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::newRow("image sans fin") << "<img src=\"/dev/zero\">";
        QTest::newRow("gras") << "<b>V0101</b>";
    }
    void entreesEnBalises()
    {
        QFETCH(QString, entree);
        ecrireCoursDe({"V0101", entree, "V0103"});
        const auto m = demarrerA(0);
        m->AllerA(1);
        attendreImages(m);
        // The window is shown and exposed so that grab() below really paints every label with the
        // markup-like entry in place.
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        // Plain text keeps an entry such as an img tag as literal characters, so no label tries to
        // load or lay out markup.
        for (QLabel* l : m->findChildren<QLabel*>())
            QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
        QVERIFY(!m->grab().isNull());
        m->AllerA(2);
        attendreImages(m);
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::green));
    }
};

TAVELINX_TEST_MAIN(TstVuesHostiles)
#include "tst_vues_hostiles.moc"
