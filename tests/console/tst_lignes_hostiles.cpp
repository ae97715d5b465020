// Lines of the remote-control file that look like markup, and a next view
// that is a crafted metafile: the console shows the lines as they are,
// draws what it can of the picture, and goes on following the course.
#include "ConsoleDEssai.h"
#include "EcrivainWmf.h"
#include "Horloge.h"

#include <QLabel>
#include <QLineEdit>

using namespace ConsoleDEssai;

class TstLignesHostiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        classeSuivie();
    }
    void cleanup()
    {
        Horloge::fixer(QDateTime());
        VERIFIER_DIALOGUES();
    }

    void lignesEnBalises_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("suivante");
        QTest::newRow("image sans fin") << "<img src=\"/dev/zero\">" << "V102";
        QTest::newRow("gras") << "<b>V101</b>" << "<i>V102</i>";
        QTest::newRow("lien") << "<a href=\"file:///etc/passwd\">V101</a>" << "<img src=\"/dev/zero\">";
    }
    void lignesEnBalises()
    {
        QFETCH(QString, entree);
        QFETCH(QString, suivante);
        const auto f = demarrerSansSuivi();
        position("21", entree, 25, suivante, 7);
        tic(*f);

        QCOMPARE(controles(*f).LabNumPage->text(), entree);
        QCOMPARE(controles(*f).Frame2->LabInf[2]->text(), entree);
        QCOMPARE(controles(*f).Frame2->LabInf[4]->text(), suivante);
        QCOMPARE(controles(*f).Frame2->Label8->text(), " / " + entree);
        for (QLabel* l : f->findChildren<QLabel*>())
            QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
        // Painted as text: nothing named by a line is ever read.
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(!f->grab().isNull());

        // The course goes on.
        vueLocale(3);
        position("21", "V102", 25, "V103", 8);
        tic(*f);
        QCOMPARE(controles(*f).LabNumPage->text(), "V102");
    }

    void prochaineVueEnMetafichierHostile()
    {
        // The next view's picture: a metafile whose window scale divides
        // INT_MIN by -1, then draws a red page.
        EcrivainWmf w;
        w.enregistrement(0x020C, {256, 256});
        w.enregistrement(0x0410, {1, 256, 1, 256});
        w.enregistrement(0x0410, {-1, -32768, -1, -32768});
        w.enregistrement(0x020C, {100, 100});
        w.brosse(255, 0, 0);
        w.enregistrement(0x012D, {0});
        w.rectangle(-10, -10, 110, 110);
        FichiersTest::ecrireOctets(natifC("Tavelinx/21/V102"), w.octets(true, QRect(0, 0, 100, 100), 96));
        const auto f = demarrerSansSuivi();
        position("21", "V101", 25, "V102", 7);
        tic(*f);
        QCOMPARE(controles(*f).Text2->text(), "V102");
        const auto couleur = [&f] {
            const QPixmap p = controles(*f).Image3->pixmap();
            return p.isNull() ? QColor() : p.toImage().pixelColor(p.width() / 2, p.height() / 2);
        };
        QTRY_VERIFY(ImagesDEssai::proche(couleur(), Qt::red, 2));
    }
};

TAVELINX_TEST_MAIN(TstLignesHostiles)
#include "tst_lignes_hostiles.moc"
