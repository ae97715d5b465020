// The three layouts of the designer's main window around the view-text
// editor, in twips: the normal one, the large picture (a press on the
// picture, Shift+arrows moving the editor) and the large text with its
// analog clock.
#include "DispositionEditeur.h"
#include "BoutonVertical.h"
#include "EssaiEditeur.h"
#include "Pendule.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

namespace {
// A control's place in the window, in twips; the picture `Vue` is placed in its frame `Fvue`.
QRect enTwips(const QWidget* w)
{
    // Widgets inside the picture frame Fvue are measured in Fvue's coordinates, all others are
    // mapped through their parent into the window's coordinates. A parent is needed, so w must not
    // be a top-level widget. Each value is then converted to twips; at 15 twips a pixel, a widget
    // at x = 817 pixels gives 12255.
    const QWidget* parent = w->parentWidget();
    const QRect g = parent->objectName() == QStringLiteral("Fvue")
                        ? w->geometry()
                        : QRect(parent->mapTo(w->window(), w->geometry().topLeft()), w->size());
    return QRect(Twips::depuisPixels(g.x()), Twips::depuisPixels(g.y()), Twips::depuisPixels(g.width()),
                 Twips::depuisPixels(g.height()));
}
// Positions compare within one pixel (15 twips).
bool proche(const QRect& a, const QRect& b)
{
    // Each of the four values must differ by less than 15: a gap of 14 twips passes, 15 fails, and
    // one failing value fails the whole rectangle.
    return std::abs(a.x() - b.x()) < 15 && std::abs(a.y() - b.y()) < 15 && std::abs(a.width() - b.width()) < 15
           && std::abs(a.height() - b.height()) < 15;
}
// On failure the message gives the widget's name and its measured x, y, width and height in twips.
// w is evaluated several times, so only a plain expression should be passed.
#define COMPARER_TWIPS(w, attendu)                                                                                     \
    QVERIFY2(proche(enTwips(w), attendu), qPrintable(QStringLiteral("%1: %2,%3 %4x%5")                                 \
                                                         .arg(w->objectName())                                         \
                                                         .arg(enTwips(w).x())                                          \
                                                         .arg(enTwips(w).y())                                          \
                                                         .arg(enTwips(w).width())                                      \
                                                         .arg(enTwips(w).height())))
}

class TstDispositionEditeur : public EssaiEditeur {
    Q_OBJECT

    DispositionEditeur& disposition() { return f->disposition(); }
    QAbstractButton* check2() { return c<QAbstractButton>("Check2"); }
    Pendule* pendule() { return c<Pendule>("FraPendule"); }
    // Only a press is sent, no release; grandeVue shows that the layout switches on that press
    // alone.
    void pressePhoto(Qt::MouseButton bouton = Qt::LeftButton) { QTest::mousePress(c<QLabel>("Vue"), bouton); }

    // The two save buttons' width in twips: their design's 255 twips, or
    // more, so that their captions show whole.
    int largeurSauvegarde()
    {
        // Returns -1 when the measured width is under 240 twips (255 less one pixel), so the
        // COMPARER_TWIPS checks that use it fail. A width of 250 or 300 is returned as it is.
        const int largeur = enTwips(c<QWidget>("Command18")).width();
        return largeur >= 255 - 15 ? largeur : -1;
    }
    void verifierNormale()
    {
        QVERIFY(!disposition().BigVue());
        // Their captions, written down the column, show whole.
        for (const char* nom : {"Command18", "Command19"}) {
            auto* b = c<QPushButton>(nom);
            // The caption is drawn down the button, so both its width and height must fit inside
            // the button.
            const QSize legende = BoutonVertical::tailleLegende(b->fontMetrics(), b->text());
            QVERIFY2(b->width() >= legende.width() && b->height() >= legende.height(), nom);
        }
        COMPARER_TWIPS(textA(), QRect(12255, 5970, 2715, 4725));
        // The bar sits just above the editor: 5970 - 735 = 5235, and it is 2955 wide.
        COMPARER_TWIPS(c<QWidget>("Frame3"), QRect(12255, 5970 - 735, 2955, 735));
        // The two save buttons stack to the editor's right, 20 twips past its edge (12255 + 2715 +
        // 20 = 14990), each half of 4725 high (2362, integer division). The second starts at 5970
        // + 2362 = 8332.
        COMPARER_TWIPS(c<QWidget>("Command18"), QRect(14990, 5970, largeurSauvegarde(), 2362));
        COMPARER_TWIPS(c<QWidget>("Command19"), QRect(14990, 5970 + 2362, largeurSauvegarde(), 2362));
        COMPARER_TWIPS(c<QWidget>("Fvue"), QRect(75, 5250, 8490, 5760));
        // Vue is measured inside Fvue, so (30, 120) is its offset within the frame, not within the
        // window.
        COMPARER_TWIPS(c<QWidget>("Vue"), QRect(30, 120, 8385, 5580));
        QVERIFY(!c<QWidget>("Picture1")->isVisible());
        QVERIFY(c<QWidget>("Frame1")->isVisible());
        QVERIFY(!pendule()->isVisible());
    }

private Q_SLOTS:
    // The display mode is installed once for every test and removed after the last one.
    void initTestCase() { ModeAffichage::installer(&affichage); }
    void cleanupTestCase() { ModeAffichage::installer(nullptr); }
    void init() { preparer(); }
    void cleanup() { nettoyer(); }

    void placement_data()
    {
        QTest::addColumn<QPoint>("coin");
        QTest::addColumn<bool>("grand");
        QTest::addColumn<QRect>("editeur");
        QTest::addColumn<QRect>("barre");
        QTest::addColumn<QRect>("command19");
        // The lists' frame as designed; it is passed to place in every row below.
        const QRect frame1(90, 1050, 8490, 4200);
        // Normal row: the bar is 735 above the editor, and Command19 starts at 12255 + 2715 + 20 =
        // 14990, 2362 below the editor's top. The "grande vue" row only moves the corner 50 twips
        // left, which shifts every x by the same 50 twips.
        QTest::newRow("normal") << QPoint(12255, 5970) << false << QRect(12255, 5970, 2715, 4725)
                                << QRect(12255, 5235, 2955, 735) << QRect(14990, 8332, 255, 2362);
        QTest::newRow("grande vue") << QPoint(12205, 5970) << false << QRect(12205, 5970, 2715, 4725)
                                    << QRect(12205, 5235, 2955, 735) << QRect(14940, 8332, 255, 2362);
        // Large text: the editor fills frame1 less the 255-twip button column (8490 - 255 = 8235).
        // The bar sits 15 twips inside its bottom-right corner: x = 90 + 8490 - 2955 - 255 - 15 =
        // 5355, y = 1050 + 4200 - 735 - 15 = 4500. Command19 is at 90 + 8235 + 20 = 8345, with
        // half the height, 4200 / 2 = 2100.
        QTest::newRow("grand texte") << frame1.topLeft() << true << QRect(90, 1050, 8235, 4200)
                                     << QRect(90 + 8490 - 2955 - 255 - 15, 1050 + 4200 - 735 - 15, 2955, 735)
                                     << QRect(8345, 3150, 255, 2100);
    }
    void cadreGrandTexte_data()
    {
        QTest::addColumn<QRect>("frame1");
        QTest::addColumn<int>("droite"); // the course list's left edge
        QTest::addColumn<QRect>("cadre");
        // A frame narrowed to 3200 twips is widened back to the designed 8490; its larger height
        // of 4900 is kept.
        QTest::newRow("lists narrowed by the layout") << QRect(90, 60, 3200, 4900) << 9000 << QRect(90, 60, 8490, 4900);
        // A frame shorter than designed (3000) grows to the designed 4200, keeping its place.
        QTest::newRow("lists low") << QRect(90, 1050, 8490, 3000) << 9000 << QRect(90, 1050, 8490, 4200);
        QTest::newRow("as designed") << QRect(90, 1050, 8490, 4200) << 9000 << QRect(90, 1050, 8490, 4200);
        // A frame already larger than designed is kept as it is.
        QTest::newRow("larger than designed") << QRect(0, 0, 9000, 5000) << 9500 << QRect(0, 0, 9000, 5000);
        // The course list starts before the designed width ends: the
        // editor and its buttons stop 60 twips short of it.
        QTest::newRow("course list close") << QRect(105, 60, 3200, 4900) << 8100 << QRect(105, 60, 7915, 4900);
        // The list's edge at 2000 is left of the frame's own right edge (105 + 3200 = 3305): the
        // frame is kept at its size and never shrunk. In the row above, the width comes out as
        // 8100 - 80 - 105 = 7915.
        QTest::newRow("course list over the lists") << QRect(105, 60, 3200, 4900) << 2000 << QRect(105, 60, 3200, 4900);
    }
    void cadreGrandTexte()
    {
        QFETCH(QRect, frame1);
        QFETCH(int, droite);
        QFETCH(QRect, cadre);
        // cadreGrandTexte is called directly, with no window, on the row's frame and list edge.
        QCOMPARE(DispositionEditeur::cadreGrandTexte(frame1, droite), cadre);
    }
    void placement()
    {
        QFETCH(QPoint, coin);
        QFETCH(bool, grand);
        QFETCH(QRect, editeur);
        QFETCH(QRect, barre);
        QFETCH(QRect, command19);
        // The bar size 2955 by 735 and the button width 255 are the same in every row.
        const auto p = DispositionEditeur::place(coin.x(), coin.y(), grand, QRect(90, 1050, 8490, 4200),
                                                 QSize(2955, 735), 255);
        QCOMPARE(p.editeur, editeur);
        QCOMPARE(p.barre, barre);
        // Command18 is derived from the row: the same x as Command19, the editor's top and half
        // its height. In the normal row that is 4725 / 2 = 2362.
        QCOMPARE(p.command18, QRect(command19.x(), editeur.y(), 255, editeur.height() / 2));
        QCOMPARE(p.command19, command19);
    }

    void dispositionNormaleAuDemarrage()
    {
        demarrerSur("V0101");
        verifierNormale();
        // The window opens at its designed size of 15270 by 11145 twips, converted to pixels.
        QCOMPARE(f->size(), Twips::versPixels(QSize(15270, 11145)));
    }

    void grandeVue()
    {
        demarrerSur("V0101");
        pressePhoto();
        QVERIFY(disposition().BigVue());
        // The screen is 1280 by 1024 pixels: 19200 by 15360 twips.
        COMPARER_TWIPS(c<QWidget>("Fvue"), QRect(0, 0, 19200, 15360 - 900));
        COMPARER_TWIPS(c<QWidget>("Vue"), QRect(0, 0, 15270, 11145 - 900));
        // The editor is placed from the window's bottom-right corner: 15270 - 2715 - 350 = 12205
        // and 11145 - 4725 - 450 = 5970. This is the corner of placement's "grande vue" row, which
        // the bar follows at 12205.
        COMPARER_TWIPS(textA(), QRect(15270 - 2715 - 350, 11145 - 4725 - 450, 2715, 4725));
        COMPARER_TWIPS(c<QWidget>("Frame3"), QRect(12205, 5970 - 735, 2955, 735));
        QVERIFY(c<QWidget>("Picture1")->isVisible());
        QCOMPARE(c<QWidget>("Frame3")->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(c<QLabel>("Vue")->isVisible());
        QVERIFY(c<QLabel>("Vue")->hasScaledContents());
        // A double click switches twice (its first press too): no change.
        QTest::mouseDClick(c<QLabel>("Vue"), Qt::LeftButton);
        QVERIFY(disposition().BigVue());
        pressePhoto();
        verifierNormale();
        // Back in the normal layout, the bar takes the window's button color again; it is white
        // only in the large layouts.
        QCOMPARE(c<QWidget>("Frame3")->palette().color(QPalette::Window), f->palette().color(QPalette::Button));
    }

    void deplacementsAuClavier_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<QPoint>("ecart");
        // The steps are a third of the screen fixed below: 15360 / 3 = 5120 twips across and 11520
        // / 3 = 3840 down. Ctrl+Pause acts as Shift+Up, and Right alone or with Ctrl must not move
        // the editor.
        QTest::newRow("Maj+Droite") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPoint(5120, 0);
        QTest::newRow("Maj+Gauche") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << QPoint(-5120, 0);
        QTest::newRow("Maj+Haut") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QPoint(0, -3840);
        QTest::newRow("Maj+Bas") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QPoint(0, 3840);
        QTest::newRow("Ctrl+Pause comme Maj+Haut")
            << int(Qt::Key_Pause) << int(Qt::ControlModifier) << QPoint(0, -3840);
        QTest::newRow("Droite seule") << int(Qt::Key_Right) << 0 << QPoint(0, 0);
        QTest::newRow("Ctrl+Droite") << int(Qt::Key_Right) << int(Qt::ControlModifier) << QPoint(0, 0);
    }
    void deplacementsAuClavier()
    {
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(QPoint, ecart);
        // The screen is fixed before the window starts, so every row measures against 15360 by
        // 11520 twips.
        Ecran::fixer(QSize(1024, 768)); // 15360 by 11520 twips
        demarrerSur("V0101");
        pressePhoto();
        const QRect avant = enTwips(textA());
        // The caret is put at 3 before the key, so the checks below can tell a move from a
        // selection.
        selectionne(3, 3);
        QTest::keyClick(textA(), Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        COMPARER_TWIPS(textA(), avant.translated(ecart));
        // The bar follows the editor, staying 735 twips above its new top.
        COMPARER_TWIPS(c<QWidget>("Frame3"),
                       QRect(avant.translated(ecart).x(), avant.translated(ecart).y() - 735, 2955, 735));
        if (modificateurs == int(Qt::ShiftModifier)) {
            // The caret stays where it was, without a selection.
            QCOMPARE(textA()->textCursor().position(), 3);
            QVERIFY(!textA()->textCursor().hasSelection());
        }
        // The key must neither insert nor remove text.
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        // Nothing stops the editor from leaving the window.
        if (touche == Qt::Key_Right && modificateurs == int(Qt::ShiftModifier)) {
            // A second Shift+Right moves again, to 2 × 5120 = 10240 from the start, with no
            // clamping at the window's edge.
            QTest::keyClick(textA(), Qt::Key_Right, Qt::ShiftModifier);
            COMPARER_TWIPS(textA(), avant.translated(10240, 0));
        }
    }

    // Outside the large picture, Shift+arrows select and never move the editor.
    void pasDeDeplacementEnNormal()
    {
        demarrerSur("V0101");
        selectionne(3, 3);
        QTest::keyClick(textA(), Qt::Key_Left, Qt::ShiftModifier);
        verifierNormale();
        // From position 3 in "Vanne principale", Shift+Left selects the character at index 2, "n",
        // which shows the key selected instead of moving the editor.
        QCOMPARE(textA()->textCursor().selectedText(), "n");
    }

    void grandTexte()
    {
        demarrerSur("V0101");
        // The lists' frame at its place, as large as it was designed (the
        // window's own layout narrows the lists), but stopping short of
        // the course list.
        const QRect reel = enTwips(c<QWidget>("Frame1"));
        const int gaucheListe = enTwips(c<QWidget>("List1")).x();
        // The expected frame is at least the real frame's size, at most 8490 wide, and stops 80
        // twips before List1's left edge, the rule the cadreGrandTexte rows show. Its height is at
        // least the designed 4200.
        const QRect frame1(reel.topLeft(), QSize(std::max(reel.width(), std::min(8490, gaucheListe - 80 - reel.x())),
                                                 std::max(reel.height(), 4200)));
        // The clock is fixed so that the hands can later be checked against a known time.
        Horloge::fixer(QDateTime(QDate(2026, 12, 14), QTime(9, 0, 15)));
        QTest::mouseClick(check2(), Qt::LeftButton);
        QVERIFY(check2()->isChecked());
        QVERIFY(!c<QWidget>("Frame1")->isVisible());
        // The measured button width, or -1 when too narrow, which then fails every placement check
        // below.
        const int boutons = largeurSauvegarde();
        COMPARER_TWIPS(textA(), QRect(frame1.x(), frame1.y(), frame1.width() - boutons, frame1.height()));
        // The bar sits 15 twips inside the editor's bottom-right corner, as in placement's "grand
        // texte" row.
        COMPARER_TWIPS(c<QWidget>("Frame3"), QRect(frame1.x() + frame1.width() - 2955 - boutons - 15,
                                                   frame1.y() + frame1.height() - 735 - 15, 2955, 735));
        // Command18 starts 20 twips past the editor's right edge and takes half the frame's
        // height.
        COMPARER_TWIPS(c<QWidget>("Command18"),
                       QRect(frame1.x() + frame1.width() - boutons + 20, frame1.y(), boutons, frame1.height() / 2));
        QCOMPARE(c<QWidget>("Frame3")->palette().color(QPalette::Window), QColor(Qt::white));
        // Really larger than the normal editor, and whole in the window.
        QVERIFY(textA()->width() >= 2 * Twips::versPixels(2715));
        const QWidget* list1 = c<QWidget>("List1");
        // List1's rectangle in window coordinates, so that each control below can be tested
        // against it for overlap.
        const QRect liste(list1->mapTo(f.get(), QPoint()), list1->size());
        for (const char* nom : {"TextA", "Frame3", "Command18", "Command19"}) {
            const QWidget* w = c<QWidget>(nom);
            QVERIFY2(f->rect().contains(QRect(w->mapTo(f.get(), QPoint()), w->size())), nom);
            // The course list stays in full view.
            QVERIFY2(!liste.intersects(QRect(w->mapTo(f.get(), QPoint()), w->size())), nom);
        }
        // The clock shows and runs; its hands follow the time.
        QVERIFY(pendule()->isVisible());
        QVERIFY(pendule()->enMarche());
        // The clock's frame is 3000 twips square; the hands are drawn around its centre (1500,
        // 1500).
        COMPARER_TWIPS(pendule(), QRect(12225, 7170, 3000, 3000));
        Horloge::fixer(QDateTime(QDate(2026, 12, 14), QTime(15, 30, 0)));
        // At 15:30 the minute hand points straight down, 900 below the centre. QTRY waits for the
        // running clock to redraw after the time changes.
        QTRY_VERIFY(QLineF(pendule()->dessinees().minutes.p2(), QPointF(1500, 2400)).length() < 0.1);
        // The editor keeps the focus across both switches of layout.
        QCOMPARE(QApplication::focusWidget(), textA());
        // Unticked: the normal layout again.
        QTest::mouseClick(check2(), Qt::LeftButton);
        verifierNormale();
        // Leaving the large text also stops the clock, not only hides it.
        QVERIFY(!pendule()->enMarche());
        QCOMPARE(QApplication::focusWidget(), textA());
    }

    // In the large text, "Listes" leaves the picture and the line box on
    // the line the list and the editor stay on, the text typed kept; no
    // piece of the insertion strip shows beside the editor, until the
    // normal layout comes back.
    void listesEnGrandTexte()
    {
        demarrerSur("V0102");
        QTest::mouseClick(check2(), Qt::LeftButton);
        QVERIFY(check2()->isChecked());
        // The widgets of the insertion strip that must stay out of sight in the large text.
        const QStringList bande{"Inser", "Prev(0)", "Prev(1)", "Prev(2)", "Label14", "Label1", "Line2", "Label2"};
        const auto bandeCachee = [&] {
            const QRect editeur(textA()->mapTo(f.get(), QPoint()), textA()->size());
            for (const QString& nom : bande) {
                const QWidget* w = c<QWidget>(nom);
                // The first offending name is returned, so a failing QCOMPARE names the widget; an
                // empty string means the whole strip is hidden.
                if (w->isVisible())
                    return nom;
                // Nothing of it lies under the editor either.
                if (editeur.intersects(QRect(w->mapTo(f.get(), QPoint()), w->size())) && w->isVisibleTo(f.get()))
                    return nom;
            }
            return QString();
        };
        QCOMPARE(bandeCachee(), QString());
        choisir("V0101");
        QCOMPARE(bandeCachee(), QString());
        // V0101's picture is red in the fixture, so this shows the new line's picture was loaded.
        QCOMPARE(imageVue().pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        textA()->moveCursor(QTextCursor::End);
        QTest::keyClicks(textA(), " ouverte");
        // After Command2, the checks below show that the list, the line box, Prev(0) and Label1
        // still name V0101, and that the typed text is kept.
        QTest::mouseClick(c<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(list1()->currentItem()->text(), "V0101");
        QCOMPARE(c<QLineEdit>("Text1")->text(), "V0101");
        QCOMPARE(c<QLabel>("Prev(0)")->text(), "V0101");
        QCOMPARE(c<QLabel>("Label1")->text(), "1");
        QCOMPARE(textA()->toPlainText(), "Vanne principale ouverte");
        const QImage image = imageVue();
        QVERIFY(!image.isNull());
        // The picture is kept at its file size of 40 by 30, not scaled.
        QCOMPARE(image.size(), QSize(40, 30));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(!c<QLabel>("Vue")->pixmap().isNull());
        QCOMPARE(bandeCachee(), QString());
        // The normal layout shows the strip again.
        QTest::mouseClick(check2(), Qt::LeftButton);
        verifierNormale();
        // Each member of the strip must show again, and the file list File2 with it.
        for (const QString& nom : bande)
            QVERIFY2(c<QWidget>(nom)->isVisible(), qPrintable(nom));
        QVERIFY(c<QWidget>("File2")->isVisible());
    }

    // In the large text, the buttons of the course-file lists hidden under
    // the editor do nothing when pressed all the same (by an assistive
    // tool): "Nouveau" asks for no chapter, "< Supprimer" sends no course
    // to the trash.
    void boutonsCachesParLeGrandTexte_data()
    {
        QTest::addColumn<QString>("bouton");
        // The rows give object names: "Cré" is the "Nouveau" button, "Command1" is "< Supprimer".
        QTest::newRow("Nouveau") << "Cré";
        QTest::newRow("< Supprimer") << "Command1";
    }
    void boutonsCachesParLeGrandTexte()
    {
        QFETCH(QString, bouton);
        demarrerSur("V0101");
        QTest::mouseClick(check2(), Qt::LeftButton);
        QVERIFY(check2()->isChecked());
        auto* b = c<QPushButton>(bouton);
        // Hidden but still enabled, so only the accessibility action can press it.
        QVERIFY(!b->isVisible());
        QVERIFY(b->isEnabled());
        QSignalSpy clics(b, &QPushButton::clicked);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(b);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // clicked is emitted once, so the checks that follow show the press had no effect, not
        // that it never arrived.
        QTRY_COMPARE(clics.count(), 1);
        VERIFIER_DIALOGUES();
        // No dialog was shown, the course file still exists and stays selected with its 3 lines,
        // and the window stays open.
        QVERIFY(dialogues().vues.isEmpty());
        QVERIFY(QFile::exists(FichiersTest::natifC("Tavelinx/21 Moteur.SQD")));
        QCOMPARE(c<ListeFichiers>("File1")->fichier(), "21 Moteur.SQD");
        QCOMPARE(list1()->count(), 3);
        QVERIFY(f->isVisible());
    }

    // The face clicked: the clock goes, the layout stays.
    void clicSurLaPendule()
    {
        demarrerSur("V0101");
        QTest::mouseClick(check2(), Qt::LeftButton);
        // A click on Image5 stops and hides the clock, but the check box stays ticked and the
        // lists stay hidden.
        QTest::mouseClick(c<QLabel>("Image5"), Qt::LeftButton);
        QVERIFY(!pendule()->isVisible());
        QVERIFY(!pendule()->enMarche());
        QVERIFY(check2()->isChecked());
        QVERIFY(!c<QWidget>("Frame1")->isVisible());
    }

    void grandTexteRefuseSurLaGrandeVue()
    {
        demarrerSur("V0101");
        pressePhoto();
        // With the large picture shown, ticking the large text is refused: the box stays unticked
        // and nothing changes.
        QTest::mouseClick(check2(), Qt::LeftButton);
        QVERIFY(!check2()->isChecked());
        QVERIFY(!pendule()->isVisible());
        QVERIFY(disposition().BigVue());
        QVERIFY(c<QWidget>("Frame1")->isVisible());
    }

    // A press on the picture in the large text leaves it, then shows the large picture.
    void dUnGrandALAutre()
    {
        demarrerSur("V0101");
        QTest::mouseClick(check2(), Qt::LeftButton);
        pressePhoto();
        QVERIFY(disposition().BigVue());
        QVERIFY(!check2()->isChecked());
        QVERIFY(!pendule()->isVisible());
        QVERIFY(c<QWidget>("Frame1")->isVisible());
        // The editor stands at the large picture's place, (12205, 5970), not the large text's.
        COMPARER_TWIPS(textA(), QRect(12205, 5970, 2715, 4725));
    }

    // Any other button reads the picture again, the layout unchanged.
    void clicDroitRelitLImage()
    {
        demarrerSur("V0101");
        QCOMPARE(imageVue().pixelColor(1, 1), QColor(Qt::red));
        QImage bleue(40, 30, QImage::Format_RGB32);
        bleue.fill(Qt::blue);
        // V0101 is replaced by a blue picture, and a new file V0199 is added to the folder; a
        // right press must pick up both.
        QVERIFY(bleue.save(FichiersTest::natifC("Tavelinx/21/V0101"), "BMP"));
        FichiersTest::ecrireOctets(FichiersTest::natifC("Tavelinx/21/V0199"), "nouvelle");
        pressePhoto(Qt::RightButton);
        QCOMPARE(imageVue().pixelColor(1, 1), QColor(Qt::blue));
        QVERIFY(!c<ListeFichiers>("File2")->findItems("V0199", Qt::MatchExactly).isEmpty());
        verifierNormale();
    }

    void aiguilles_data()
    {
        QTest::addColumn<QTime>("heure");
        QTest::addColumn<QPointF>("heures");
        QTest::addColumn<QPointF>("minutes");
        QTest::addColumn<QPointF>("secondes");
        // Hands are 600 (hours), 900 (minutes) and 1000 (seconds) long. At 15:30 the hour hand is
        // 105° past twelve: 600 × sin 105° = 579.6 across and 600 × -cos 105° = 155.3 down. The
        // second hand at 0 s points up, to (1500, 500).
        QTest::newRow("15:30:00") << QTime(15, 30, 0) << QPointF(1500 + 579.6, 1500 + 155.3) << QPointF(1500, 2400)
                                  << QPointF(1500, 500);
        // At 9:00:15 the hour hand points left, to (900, 1500), and the second hand right at 15 s.
        // The minute hand is expected exactly upright, so it does not advance with the seconds
        // within the 0.1 tolerance.
        QTest::newRow("09:00:15") << QTime(9, 0, 15) << QPointF(900, 1500) << QPointF(1500, 600) << QPointF(2500, 1500);
    }
    void aiguilles()
    {
        QFETCH(QTime, heure);
        QFETCH(QPointF, heures);
        QFETCH(QPointF, minutes);
        QFETCH(QPointF, secondes);
        const auto proche = [](const QPointF& a, const QPointF& b) {
            return std::abs(a.x() - b.x()) < 0.1 && std::abs(a.y() - b.y()) < 0.1;
        };
        // Drawn by the clock of the window at that time.
        preparer();
        // The time is fixed before demarrer, so the first hands drawn are those for that time.
        Horloge::fixer(QDateTime(QDate(2026, 12, 14), heure));
        demarrer();
        const Pendule::Aiguilles a = pendule()->dessinees();
        QCOMPARE(a.heures.p1(), QPointF(1500, 1500));
        QVERIFY2(proche(a.heures.p2(), heures),
                 qPrintable(QStringLiteral("%1 %2").arg(a.heures.p2().x()).arg(a.heures.p2().y())));
        QVERIFY(proche(a.minutes.p2(), minutes));
        QVERIFY(proche(a.secondes.p2(), secondes));
        // The static aiguilles, given the same time and centre, yields the same second hand the
        // window drew.
        QCOMPARE(Pendule::aiguilles(heure, QPointF(1500, 1500)).secondes.p2(), a.secondes.p2());
    }
};

TAVELINX_TEST_MAIN(TstDispositionEditeur)
#include "tst_disposition_editeur.moc"
