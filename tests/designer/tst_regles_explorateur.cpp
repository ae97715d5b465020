// The FTP explorer's rules without its window: the stored "Connexion Auto"
// option as read back, which pane control a widget under the pointer
// belongs to during a drag, with the drag pictures held by the images, and
// which toolbar images act in each view of the files.
#include "ConnexionsSite.h"
#include "EnvironnementTest.h"
#include "GlissementsExplorateur.h"
#include "ImagesActives.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

// Each `_data` slot fills a table of rows. The test slot with the same name, minus `_data`, runs
// once per row and reads its columns back with QFETCH.
class TstReglesExplorateur : public QObject {
    Q_OBJECT
private slots:
    void optionConnexionAuto_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<bool>("active");
        QTest::newRow("True") << "True" << true;
        // The rows expect only a reading of "False", with its case and surrounding spaces ignored,
        // or a text that reads as the number zero, to switch the option off. Empty text, other
        // words and any non-zero number all leave it on.
        QTest::newRow("False") << "False" << false;
        QTest::newRow("false spaced") << "  false " << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("zero decimal") << "0.0" << false;
        QTest::newRow("one") << "1" << true;
        QTest::newRow("minus one") << "-1" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("other text") << "Non" << true;
    }
    void optionConnexionAuto()
    {
        QFETCH(QString, stocke);
        QFETCH(bool, active);
        QCOMPARE(ConnexionsSite::optionLue(stocke), active);
    }

    void imagesActives_data()
    {
        QTest::addColumn<bool>("site");
        QTest::addColumn<int>("vue");
        QTest::addColumn<QList<int>>("actives");
        using V = ImagesActives::Vue;
        // Only the site bar's sort view differs from the local one. There, all six images of the
        // normal view stay active, where the local bar keeps only 6 and 10.
        QTest::newRow("locale, normale") << false << int(V::Normale) << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("locale, comparaison") << false << int(V::Comparaison) << QList<int>{4, 6, 10};
        QTest::newRow("locale, tri") << false << int(V::Tri) << QList<int>{6, 10};
        QTest::newRow("site, normale") << true << int(V::Normale) << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("site, comparaison") << true << int(V::Comparaison) << QList<int>{4, 6, 10};
        QTest::newRow("site, tri") << true << int(V::Tri) << QList<int>{1, 2, 3, 4, 5, 6};
    }
    void imagesActives()
    {
        QFETCH(bool, site);
        QFETCH(int, vue);
        QFETCH(QList<int>, actives);
        QList<int> vues;
        // Images 1 to 6 and 10 are the only ones probed, in rising order, so the collected list
        // can be compared to the expected one as it stands.
        for (int i : {1, 2, 3, 4, 5, 6, 10})
            if (ImagesActives::agit(site ? ImagesActives::Barre::Site : ImagesActives::Barre::Locale, i,
                                    ImagesActives::Vue(vue)))
                vues << i;
        QCOMPARE(vues, actives);
    }
    // The view shown: the comparison list over the sorted one.
    void vueMontree_data()
    {
        QTest::addColumn<bool>("comparaison");
        QTest::addColumn<bool>("tri");
        QTest::addColumn<int>("vue");
        using V = ImagesActives::Vue;
        QTest::newRow("aucune") << false << false << int(V::Normale);
        QTest::newRow("comparaison") << true << false << int(V::Comparaison);
        QTest::newRow("tri") << false << true << int(V::Tri);
        // With both lists visible, the comparison list wins.
        QTest::newRow("les deux") << true << true << int(V::Comparaison);
    }
    void vueMontree()
    {
        QFETCH(bool, comparaison);
        QFETCH(bool, tri);
        QFETCH(int, vue);
        // `fenetre` is never shown, so `setVisible` only sets each list's own flag. The expected
        // view follows that flag, not what would be on screen.
        QWidget fenetre;
        QListWidget list1(&fenetre), list3(&fenetre);
        list1.setVisible(comparaison);
        list3.setVisible(tri);
        QCOMPARE(int(ImagesActives::vue(&list1, &list3)), vue);
    }

    void controleSousLePointeur_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("controle");
        using C = ReglesGlisser::Controle;
        // The position in this array is the position of the view handed to GlissementsExplorateur
        // below. So index 3 is the fourth view, expected to be C::List2.
        const C ordre[] = {C::dirLocal, C::filLocal, C::List1, C::List2, C::List3, C::trvSiteDir, C::trvSiteFil};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << int(ordre[i]);
    }
    void controleSousLePointeur()
    {
        QFETCH(int, index);
        QFETCH(int, controle);
        QWidget fenetre;
        QList<QAbstractItemView*> vues;
        for (int i = 0; i < 7; ++i)
            vues << (i < 5 ? static_cast<QAbstractItemView*>(new QListWidget(&fenetre)) : new QTreeWidget(&fenetre));
        auto* autre = new QLabel(&fenetre);
        // All 11 image slots hold the same label, so `autre` is a widget the explorer knows, yet
        // it is no pane control.
        QWidget* images[11] = {};
        for (QWidget*& image : images)
            image = autre;
        GlissementsExplorateur g(&fenetre, {vues[0], vues[1], vues[2], vues[3], vues[4], vues[5], vues[6]}, images,
                                 [](QWidget*, QWidget*, bool, const QPoint&) {});
        QAbstractItemView* vue = vues[index];
        // The pointer is over the list's viewport, a child of the list.
        QCOMPARE(g.controleDe(vue->viewport()), vue);
        QCOMPARE(int(g.controle(vue)), controle);
        // Neither an image nor the window that holds the views maps to a control.
        QCOMPARE(g.controleDe(autre), nullptr);
        QCOMPARE(g.controleDe(&fenetre), nullptr);
        // `controle` recognises only the view itself. Its viewport gives Aucun, which is why
        // `controleDe` is needed first to climb from the widget under the pointer to its view.
        QCOMPARE(int(g.controle(vue->viewport())), int(ReglesGlisser::Controle::Aucun));
    }

    void imagesDuGlisser_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("image");
        // Valid indices run from 0 to 10, matching the 11 image slots. Indices outside that range
        // give a null picture.
        QTest::newRow("before the first") << -1 << false;
        QTest::newRow("holder") << 0 << true;
        QTest::newRow("button") << 1 << false;
        QTest::newRow("last holder") << 10 << true;
        QTest::newRow("after the last") << 11 << false;
    }
    void imagesDuGlisser()
    {
        QFETCH(int, index);
        QFETCH(bool, image);
        QWidget fenetre;
        QPixmap dessin(16, 16);
        dessin.fill(Qt::red);
        auto* porte = new QLabel(&fenetre);
        porte->setPixmap(dessin);
        auto* bouton = new QWidget(&fenetre);
        QWidget* images[11] = {};
        for (int i = 0; i < 11; ++i)
            images[i] = i == 0 || i == 10 ? porte : bouton;
        // No views are passed, since `image` depends only on the image slots.
        GlissementsExplorateur g(&fenetre, {}, images, [](QWidget*, QWidget*, bool, const QPoint&) {});
        QCOMPARE(!g.image(index).isNull(), image);
    }
};

TAVELINX_TEST_MAIN(TstReglesExplorateur)
#include "tst_regles_explorateur.moc"
