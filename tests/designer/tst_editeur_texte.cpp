// The view-text editor of the designer driven as an author would: the
// toolbar's formatting images and palette, the format memory and F4, the
// Insert key, the background that follows the stored text, the cleaning
// pass, and texts or bases that cannot take a save. Each save is checked in
// the base and read back through the RTF reader the console and the player
// use.
#include "AttenteSignal.h"
#include "BarreTexte.h"
#include "FabriqueBaseTexte.h"
#include "EcrivainRtf.h"
#include "EditeurTexte.h"
#include "EssaiEditeur.h"
#include "LecteurRtf.h"
#include "ListeFichiers.h"
#include "MiseEnForme.h"
#include "NettoyageBase.h"
#include "Twips.h"
#include "VerrouExclusif.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {
const QColor blanc(0xFF, 0xFF, 0xFF);
const QColor rougePale(0xFF, 0xE6, 0xE6);

// The format of character `position` of a stored text, as the console and
// the player read it.
QTextCharFormat formatLu(const QString& rtf, int position)
{
    QTextDocument document;
    LecteurRtf::charger(&document, rtf);
    QTextCursor c(&document);
    c.setPosition(position + 1);
    return c.charFormat();
}

// A stored text reads back and is written again to the same bytes.
bool relitALIdentique(const QString& rtf)
{
    QTextDocument document;
    const LecteurRtf::Bilan bilan = LecteurRtf::charger(&document, rtf);
    return bilan.complet && EcrivainRtf::ecrire(document) == rtf;
}

QString proprietes(const QTextCharFormat& f)
{
    QStringList p;
    if (f.fontWeight() >= QFont::Bold)
        p << "gras";
    if (f.fontItalic())
        p << "italique";
    if (f.fontUnderline())
        p << "souligné";
    if (f.fontStrikeOut())
        p << "barré";
    p << QString::number(f.fontPointSize());
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        p << f.foreground().color().name();
    return p.join(' ');
}
}

class TstEditeurTexte : public EssaiEditeur {
    Q_OBJECT

    // Starts a cleaning pass and waits for its end (it runs a text per turn
    // of the event loop).
    void lanceNettoyage()
    {
        QSignalSpy fin(f->findChild<NettoyageBase*>(), &NettoyageBase::termine);
        appuie(MiseEnForme::Nettoyage);
        AttenteSignal::jusquA(fin);
    }

private Q_SLOTS:
    void initTestCase()
    {
        ModeAffichage::installer(&affichage);
        BaseTexte::attenteParDefaut() = 300;
    }
    void cleanupTestCase() { ModeAffichage::installer(nullptr); }
    void init() { preparer(); }
    void cleanup() { nettoyer(); }

    void barreEtPalette()
    {
        demarrer();
        // No entry chosen yet: the editor shows, its toolbar does not.
        QVERIFY(textA()->isVisible());
        QVERIFY(!c<BarreTexte>("Frame3")->isVisible());
        choisir("V0101");
        QVERIFY(c<BarreTexte>("Frame3")->isVisible());
        QCOMPARE(c<QLabel>("RTB(0)")->toolTip(), "Gras");
        QCOMPARE(c<QLabel>("RTB(5)")->toolTip(), "Nettoyage base de donnée.");
        QCOMPARE(c<QLabel>("RTB(6)")->toolTip(), "Mémoire de mise en forme. (Rappel avec F4)");
        QCOMPARE(c<QLabel>("RTB(7)")->toolTip(), "Barré");
        QCOMPARE(c<QLabel>("LabINS")->toolTip(), "Clavier en mode insertion");
        QVERIFY(!c<QLabel>("LabINS")->isVisible());
        // Left to right: 0, 1, 4, 7, 2, 3, 6, then 5 at the right.
        QList<int> xs;
        for (int i : {0, 1, 4, 7, 2, 3, 6, 5})
            xs << c<QLabel>(QStringLiteral("RTB(%1)").arg(i))->x();
        QList<int> tries = xs;
        std::sort(tries.begin(), tries.end());
        QCOMPARE(xs, tries);
        // Sixteen swatches in one row, 14 orange instead of yellow.
        for (int i = 0; i < 16; ++i) {
            QLabel* s = c<QLabel>(QStringLiteral("RTC(%1)").arg(i));
            QVERIFY(s->isVisible());
            QCOMPARE(s->geometry(), Twips::versPixels(15 + 180 * i, 480, 180, 195));
            QCOMPARE(s->palette().color(QPalette::Window), MiseEnForme::couleurPalette(i));
        }
        QCOMPARE(MiseEnForme::couleurPalette(14), QColor(0xFF, 0x80, 0x00));
        QCOMPARE(MiseEnForme::couleurPalette(1), QColor(0x00, 0x00, 0x80));
        // Hiding the editor hides the toolbar and both buttons; shown again on
        // the chosen entry, they come back.
        QTest::mouseClick(c<QPushButton>("CTexte"), Qt::LeftButton);
        QVERIFY(!c<BarreTexte>("Frame3")->isVisible());
        QVERIFY(!c<QPushButton>("Command18")->isVisible());
        QTest::mouseClick(c<QPushButton>("CTexte"), Qt::LeftButton);
        QVERIFY(c<BarreTexte>("Frame3")->isVisible());
        QVERIFY(c<QPushButton>("Command18")->isVisible());
        VERIFIER_DIALOGUES();
    }

    // The image under the pointer is framed, no other; off the images, none.
    void survol()
    {
        demarrerSur("V0101");
        const auto cadres = [this] {
            QStringList encadres;
            for (int i = 0; i < 8; ++i)
                if (c<QLabel>(QStringLiteral("RTB(%1)").arg(i))->frameShape() != QFrame::NoFrame)
                    encadres << QString::number(i);
            return encadres.join(',');
        };
        const auto survole = [this](const QString& nom) {
            QWidget* w = c<QWidget>(nom);
            const QPointF centre = QRectF(w->rect()).center();
            QMouseEvent mouvement(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(w, &mouvement);
        };
        survole("RTB(1)");
        QCOMPARE(cadres(), "1");
        survole("RTB(7)");
        QCOMPARE(cadres(), "7");
        survole("RTC(3)");
        QCOMPARE(cadres(), "");
        survole("RTB(0)");
        survole("Frame3");
        QCOMPARE(cadres(), "");
        // The mark shows over the image while it is pressed.
        QTest::mousePress(c<QLabel>("RTB(4)"), Qt::LeftButton);
        QVERIFY(c<QLabel>("Maske")->isVisible());
        QCOMPARE(c<QLabel>("Maske")->geometry().center().x(), c<QLabel>("RTB(4)")->geometry().center().x());
        QTest::mouseRelease(c<QLabel>("RTB(4)"), Qt::LeftButton);
        QVERIFY(!c<QLabel>("Maske")->isVisible());
    }

    // Each image changes the selection ("Vanne", characters 0 to 5) and saves
    // at once; the stored text reads back with that format.
    void imagesDeLaBarre_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("attendu"); // the first character as read back
        QTest::addColumn<QString>("motRtf");  // in the stored text
        QTest::newRow("gras") << 0 << "gras 10"
                              << "\\b";
        QTest::newRow("italique") << 1 << "italique 10"
                                  << "\\i";
        QTest::newRow("plus grand") << 2 << "13"
                                    << "\\fs26";
        QTest::newRow("plus petit") << 3 << "7"
                                    << "\\fs14";
        QTest::newRow("souligné") << 4 << "souligné 10"
                                  << "\\ul";
        QTest::newRow("barré") << 7 << "barré 10"
                               << "\\strike";
    }
    void imagesDeLaBarre()
    {
        QFETCH(int, image);
        QFETCH(QString, attendu);
        QFETCH(QString, motRtf);
        demarrerSur("V0101");
        QCOMPARE(fond(), blanc);
        Horloge::fixer(moment.addSecs(60));
        selectionne(0, 5);
        appuie(image);
        VERIFIER_DIALOGUES();
        const QString stocke = texteStocke("V0101");
        QCOMPARE(stocke, EcrivainRtf::ecrire(*textA()->document()));
        QVERIFY2(stocke.contains(motRtf + " Vanne") || stocke.contains(motRtf + "\\"), qPrintable(stocke));
        QCOMPARE(proprietes(formatLu(stocke, 0)), attendu);
        QCOMPARE(proprietes(formatLu(stocke, 6)), "10");
        QVERIFY(relitALIdentique(stocke));
        QCOMPARE(tampons(), QStringList{"14/12/2026 à 08:16:00"});
        QCOMPARE(c<QLabel>("LabMAJ")->text(), "14/12/2026 à 08:16:00");
        QCOMPARE(fond(), blanc);
        QCOMPARE(QApplication::focusWidget(), textA());
        QVERIFY(!c<QLabel>("Maske")->isVisible());
        // The same image again takes the selection back where it was (the
        // sizes by +3 then -3 the other way round are not symmetric).
        if (image != 2 && image != 3) {
            appuie(image);
            QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 0)), "10");
        }
    }

    // A selection whose characters differ takes the opposite of its first.
    void selectionMelangee()
    {
        demarrerSur("V0101");
        selectionne(0, 1);
        appuie(MiseEnForme::Gras);
        selectionne(0, 5);
        appuie(MiseEnForme::Gras);
        QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 0)), "10");
        QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 4)), "10");
    }

    void taillesRefusees_data()
    {
        QTest::addColumn<int>("demiPoints");
        QTest::addColumn<QString>("apres"); // size read back after "Plus petit"
        QTest::newRow("4,5 points: 1 point") << 9 << "1";
        QTest::newRow("3 points: refusé") << 6 << "3";
        QTest::newRow("1638 points: refusé plus grand") << 3276 << "1635";
    }
    void taillesRefusees()
    {
        QFETCH(int, demiPoints);
        QFETCH(QString, apres);
        preparer({{"V0101", QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs%1 Vanne\\par}")
                                .arg(demiPoints)}});
        demarrerSur("V0101");
        selectionne(0, 5);
        Horloge::fixer(moment.addSecs(60));
        appuie(MiseEnForme::PlusPetit);
        QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 0)), apres);
        // Refused or not, the save ran.
        QCOMPARE(tampons(), QStringList{"14/12/2026 à 08:16:00"});
        if (demiPoints == 3276) {
            appuie(MiseEnForme::PlusGrand);
            appuie(MiseEnForme::PlusGrand);
            QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 0)), "1638");
        }
        VERIFIER_DIALOGUES();
    }

    void couleurs_data()
    {
        QTest::addColumn<int>("swatch");
        QTest::addColumn<QString>("couleur");
        QTest::addColumn<QString>("table");
        QTest::newRow("0 noir") << 0 << "#000000"
                                << "\\red0\\green0\\blue0;";
        QTest::newRow("12 rouge") << 12 << "#ff0000"
                                  << "\\red255\\green0\\blue0;";
        QTest::newRow("14 orange") << 14 << "#ff8000"
                                   << "\\red255\\green128\\blue0;";
        QTest::newRow("9 bleu") << 9 << "#0000ff"
                                << "\\red0\\green0\\blue255;";
    }
    void couleurs()
    {
        QFETCH(int, swatch);
        QFETCH(QString, couleur);
        QFETCH(QString, table);
        demarrerSur("V0101");
        selectionne(6, 16);
        clicCouleur(swatch);
        VERIFIER_DIALOGUES();
        const QString stocke = texteStocke("V0101");
        QVERIFY2(stocke.contains("{\\colortbl ;" + table + "}"), qPrintable(stocke));
        QCOMPARE(proprietes(formatLu(stocke, 6)), "10 " + couleur);
        QCOMPARE(proprietes(formatLu(stocke, 0)), "10");
        QVERIFY(relitALIdentique(stocke));
        QCOMPARE(fond(), blanc);
        QCOMPARE(QApplication::focusWidget(), textA());
    }

    // A colour chosen with nothing selected goes to what is typed next; the
    // typing is out of step until a save (Insert) stores it.
    void laCouleurSuitLaFrappe()
    {
        demarrerSur("V0101");
        QTextCursor fin = textA()->textCursor();
        fin.movePosition(QTextCursor::End);
        textA()->setTextCursor(fin);
        textA()->setFocus();
        clicCouleur(12);
        QCOMPARE(fond(), blanc);
        QTest::keyClicks(textA(), " ok");
        QCOMPARE(textA()->toPlainText(), "Vanne principale ok");
        QTRY_COMPARE(fond(), rougePale);
        QVERIFY(!texteStocke("V0101").contains(" ok"));
        QTest::keyClick(textA(), Qt::Key_Insert);
        QVERIFY(c<QLabel>("LabINS")->isVisible());
        QVERIFY(textA()->overwriteMode());
        const QString stocke = texteStocke("V0101");
        QCOMPARE(proprietes(formatLu(stocke, 17)), "10 #ff0000");
        QCOMPARE(proprietes(formatLu(stocke, 15)), "10");
        QVERIFY(relitALIdentique(stocke));
        QCOMPARE(fond(), blanc);
        QTest::keyClick(textA(), Qt::Key_Insert);
        QVERIFY(!c<QLabel>("LabINS")->isVisible());
        QVERIFY(!textA()->overwriteMode());
        VERIFIER_DIALOGUES();
    }

    void memoireEtF4()
    {
        demarrerSur("V0101");
        // F4 before any format is remembered: a beep and no save.
        Horloge::fixer(moment.addSecs(60));
        selectionne(6, 16);
        QTest::keyClick(textA(), Qt::Key_F4);
        QCOMPARE(dialogues().bips, 1);
        QCOMPARE(tampons(), QStringList{ancienTampon});
        // Remembering with nothing selected: a beep.
        selectionne(3, 3);
        appuie(MiseEnForme::Memoire);
        QCOMPARE(dialogues().bips, 2);
        QVERIFY(!c<BarreTexte>("Frame3")->memoireMarquee());
        // "Vanne" bold, bigger and orange, then remembered: no save of its own.
        selectionne(0, 5);
        appuie(MiseEnForme::Gras);
        appuie(MiseEnForme::PlusGrand);
        clicCouleur(14);
        const QPixmap avant = c<QLabel>("RTB(6)")->pixmap();
        Horloge::fixer(moment.addSecs(120));
        appuie(MiseEnForme::Memoire);
        QCOMPARE(tampons(), QStringList{"14/12/2026 à 08:16:00"});
        QVERIFY(f->texte().MemActif());
        QVERIFY(c<BarreTexte>("Frame3")->memoireMarquee());
        QVERIFY(c<QLabel>("RTB(6)")->pixmap().toImage() != avant.toImage());
        // F4 on "principale" gives it the six values and saves.
        selectionne(6, 16);
        QTest::keyClick(textA(), Qt::Key_F4);
        const QString stocke = texteStocke("V0101");
        QCOMPARE(proprietes(formatLu(stocke, 6)), "gras 13 #ff8000");
        QCOMPARE(proprietes(formatLu(stocke, 0)), "gras 13 #ff8000");
        QCOMPARE(tampons(), QStringList{"14/12/2026 à 08:17:00"});
        QCOMPARE(dialogues().bips, 2);
        // The memory outlives a change of entry.
        choisir("V0102");
        QVERIFY(f->texte().MemActif());
        VERIFIER_DIALOGUES();
    }

    // The background says whether the editor's text is the stored one,
    // once typing pauses.
    void fondSuitLeTexte()
    {
        demarrerSur("V0101");
        QCOMPARE(fond(), blanc);
        QTextCursor fin = textA()->textCursor();
        fin.movePosition(QTextCursor::End);
        textA()->setTextCursor(fin);
        QTest::keyClick(textA(), Qt::Key_X);
        QTRY_COMPARE(fond(), rougePale);
        QTest::keyClick(textA(), Qt::Key_Backspace);
        QTRY_COMPARE(fond(), blanc);
        // After a save the data control is on the stamp row: any change is out of step.
        QTest::mouseClick(c<QPushButton>("Command18"), Qt::LeftButton);
        QCOMPARE(fond(), blanc);
        textA()->setTextCursor(fin);
        QTest::keyClick(textA(), Qt::Key_X);
        QTest::keyClick(textA(), Qt::Key_Backspace);
        QTRY_COMPARE(fond(), rougePale);
        // A view without a row is out of step until added.
        choisir("V0102");
        QCOMPARE(fond(), rougePale);
        QTest::mouseClick(c<QPushButton>("Command19"), Qt::LeftButton);
        QCOMPARE(fond(), blanc);
        VERIFIER_DIALOGUES();
    }

    // What is compared is the length of the stored form (RTF), not of the
    // text: a letter for a letter keeps it, an accented one lengthens it.
    void fondApresUnePause_data()
    {
        QTest::addColumn<int>("debut"); // the characters replaced, [debut, fin)
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<bool>("blancAttendu");
        QTest::newRow("une lettre de plus") << 16 << 16 << "s" << false;
        QTest::newRow("une lettre pour une autre") << 0 << 1 << "W" << true;
        QTest::newRow("un mot pour un autre de même longueur") << 0 << 5 << "Robin" << true;
        QTest::newRow("une lettre accentuée pour une autre") << 1 << 2 << "é" << false;
        QTest::newRow("un mot effacé") << 5 << 16 << "" << false;
    }
    void fondApresUnePause()
    {
        QFETCH(int, debut);
        QFETCH(int, fin);
        QFETCH(QString, frappe);
        QFETCH(bool, blancAttendu);
        demarrerSur("V0101");
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        QCOMPARE(fond(), blanc);
        selectionne(debut, fin);
        if (debut != fin)
            QTest::keyClick(textA(), Qt::Key_Delete);
        // Each character as a key carrying its text (accented ones included).
        for (const QChar signe : frappe) {
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(signe));
            QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(signe));
            QApplication::sendEvent(textA(), &appui);
            QApplication::sendEvent(textA(), &relache);
        }
        QCOMPARE(textA()->toPlainText().size(), 16 - (fin - debut) + frappe.size());
        QTRY_COMPARE(fond(), blancAttendu ? blanc : rougePale);
    }

    // A burst of keys writes the stored form once, when it pauses, not at
    // every key: the cost of a key does not grow with the text.
    void uneSeuleComparaisonParPause()
    {
        QTextEdit edition;
        BarreTexte barre;
        EditeurTexte editeur(&edition, &barre);
        int comparaisons = 0;
        editeur.setLongueurStockee([&comparaisons]() -> std::optional<qsizetype> {
            ++comparaisons;
            return 0;
        });
        edition.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edition));
        editeur.charger(FabriqueBaseTexte::rtf(QString(20000, u'a')));
        comparaisons = 0;
        QTest::keyClicks(&edition, QStringLiteral("quarante touches tapees a la suite, vite"));
        QCOMPARE(comparaisons, 0);
        QTRY_COMPARE(comparaisons, 1);
        QCOMPARE(edition.palette().color(QPalette::Base), rougePale);
    }

    // Keyboard selection is not undone by the Shift key's release outside
    // the large picture.
    void selectionAuClavier()
    {
        demarrerSur("V0101");
        textA()->setFocus();
        QTest::keyClick(textA(), Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(textA(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(textA()->textCursor().selectedText(), "Vanne");
        appuie(MiseEnForme::Souligne);
        QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 0)), "souligné 10");
        QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 5)), "10");
    }

    // ---- Texts and bases that cannot take a save ----------------------------

    void baseTenueParUnAutreProgramme()
    {
        demarrerSur("V0101");
        const QString avant = texteStocke("V0101");
        VerrouExclusif verrou(base());
        QVERIFY(verrou.pris);
        selectionne(0, 5);
        dialogues().attendreMessage("Donnée non enregistrée");
        appuie(MiseEnForme::Gras);
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.first().texte.contains("utilisée par un autre programme"));
        QCOMPARE(fond(), rougePale);
        QCOMPARE(proprietes(textA()->textCursor().charFormat()), "gras 10");
        verrou.liberer();
        QCOMPARE(texteStocke("V0101"), avant);
        QCOMPARE(tampons(), QStringList{ancienTampon});
        // Released, the next action saves what the author did meanwhile.
        selectionne(6, 16);
        appuie(MiseEnForme::Italique);
        VERIFIER_DIALOGUES();
        QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 0)), "gras 10");
        QCOMPARE(proprietes(formatLu(texteStocke("V0101"), 6)), "italique 10");
    }

    void texteTropLong()
    {
        demarrerSur("V0101");
        const QString avant = texteStocke("V0101");
        QTextCursor fin = textA()->textCursor();
        fin.movePosition(QTextCursor::End);
        const QString ligne = QString(63, u'a') + u'\n';
        fin.insertText(ligne.repeated(16 * 1024));
        dialogues().attendreMessage("est trop long");
        QTest::keyClick(textA(), Qt::Key_Insert);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "Donnée non enregistrée");
        QVERIFY(dialogues().vues.first().texte.startsWith("Le texte de la vue « V0101 » est trop long ("));
        QCOMPARE(texteStocke("V0101"), avant);
        QCOMPARE(tampons(), QStringList{ancienTampon});
        QCOMPARE(textA()->toPlainText().size(), 16 + 1024 * 1024);
        QCOMPARE(fond(), rougePale);
    }

    // A stored text of 1 MB is not shown, and no save can replace it.
    void texteStockeTropLong()
    {
        const QString enorme = FabriqueBaseTexte::rtf(QString(1024 * 1024, u'a'));
        preparer({{"V0101", enorme}});
        demarrer();
        dialogues().attendreMessage("est trop long pour être affiché");
        choisir("V0101");
        VERIFIER_DIALOGUES();
        QVERIFY(textA()->toPlainText().isEmpty());
        QVERIFY(!c<QPushButton>("Command18")->isVisible());
        QVERIFY(!c<QPushButton>("Command19")->isVisible());
        selectionne(0, 0);
        QTest::keyClick(textA(), Qt::Key_Insert);
        appuie(MiseEnForme::Gras);
        VERIFIER_DIALOGUES();
        QCOMPARE(texteStocke("V0101"), enorme);
        QCOMPARE(tampons(), QStringList{ancienTampon});
    }

    void texteEndommageGardeSonTexte()
    {
        const QString abime = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 Vanne \\b princi";
        preparer({{"V0101", abime}});
        demarrer();
        dialogues().attendreMessage("est endommagé");
        choisir("V0101");
        QCOMPARE(fond(), rougePale);
        selectionne(0, 5);
        dialogues().attendreMessage("l'enregistrer le remplacera", Dialogues::Reponse::Non);
        appuie(MiseEnForme::Italique);
        VERIFIER_DIALOGUES();
        QCOMPARE(texteStocke("V0101"), abime);
        QCOMPARE(proprietes(textA()->textCursor().charFormat()), "italique 10");
        QCOMPARE(textA()->toPlainText(), "Vanne princi");
    }

    // A colour the table lacks reads as the automatic colour, without a
    // message; nothing is written until the author saves.
    void tableDesCouleursIncomplete()
    {
        const QString texte = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                              "\\pard\\f0\\fs20\\cf1 Vanne \\cf5 principale\\par}";
        preparer({{"V0101", texte}});
        demarrerSur("V0101");
        VERIFIER_DIALOGUES();
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        QTextCursor c(textA()->document());
        c.setPosition(1);
        QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::red));
        c.setPosition(8);
        QVERIFY(!c.charFormat().hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(texteStocke("V0101"), texte);
        QCOMPARE(tampons(), QStringList{ancienTampon});
        selectionne(0, 5);
        appuie(MiseEnForme::Gras);
        const QString stocke = texteStocke("V0101");
        QVERIFY(relitALIdentique(stocke));
        QCOMPARE(proprietes(formatLu(stocke, 0)), "gras 10 #ff0000");
    }

    // ---- The cleaning pass ---------------------------------------------------

    void nettoyage()
    {
        const QString abime = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 Vanne \\b cou";
        // A text as another writer left it: read the same, written otherwise.
        const QString ailleurs = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\generator Msftedit;}"
                                 "\\pard\\f0\\fs20 Vanne principale\\par}";
        preparer({{"V0101", ailleurs}, {"V0103", abime}});
        demarrerSur("V0101");
        const QString avant = texteStocke("V0101");
        QVERIFY(!relitALIdentique(avant));
        QSignalSpy traites(f->findChild<NettoyageBase*>(), &NettoyageBase::texteTraite);
        dialogues().attendreMessage("1 texte(s) réécrit(s), 1 ajouté(s).");
        lanceNettoyage();
        VERIFIER_DIALOGUES();
        const DialoguesScriptes::Boite& rapport = dialogues().vues.first();
        QCOMPARE(rapport.titre, "Nettoyage base de donnée.");
        QVERIFY2(rapport.texte.contains("V0103 : texte endommagé"), qPrintable(rapport.texte));
        QCOMPARE(rapport.icone, Dialogues::Icone::Exclamation);
        QCOMPARE(traites.size(), 3);
        // The readable text is written as the editor writes it, the missing
        // row added, the damaged text left as it was.
        QTextDocument relu;
        LecteurRtf::charger(&relu, avant);
        QCOMPARE(texteStocke("V0101"), EcrivainRtf::ecrire(relu));
        QVERIFY(relitALIdentique(texteStocke("V0102")));
        QCOMPARE(texteStocke("V0103"), abime);
        QCOMPARE(tampons(), QStringList{tampon});
        // The entry on show is loaded again, now in step with its row.
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        QCOMPARE(fond(), blanc);
        QCOMPARE(c<QPushButton>("Command18")->isVisible(), true);
    }

    // A second pass asked for from inside the first is refused.
    void nettoyageUneFoisALaFois()
    {
        demarrerSur("V0101");
        auto* nettoyage = f->findChild<NettoyageBase*>();
        QSignalSpy traites(nettoyage, &NettoyageBase::texteTraite);
        QSignalSpy fin(nettoyage, &NettoyageBase::termine);
        dialogues().attendreMessage("1 texte(s) réécrit(s), 2 ajouté(s).");
        appuie(MiseEnForme::Nettoyage);
        // Asked again after its first text, while it runs.
        AttenteSignal::jusquA(traites);
        QVERIFY(nettoyage->enCours());
        appuie(MiseEnForme::Nettoyage);
        AttenteSignal::jusquA(fin);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(dialogues().bips, 1);
        QCOMPARE(traites.size(), 3);
        QCOMPARE(FabriqueBaseTexte::requete(base(), "SELECT Rpage FROM \"21\" ORDER BY rowid"),
                 (QStringList{"V0101", "V0102", "V0103"}));
    }

    // The first add of a pass on a chapter without table creates it.
    void nettoyageSansTable()
    {
        FichiersTest::ecrireOctets(FichiersTest::natifC("Tavelinx/22 Train.SQD"),
                                   "C:\\Tavelinx\\22\r\nV2201\r\nV2202\r\n");
        QDir().mkpath(FichiersTest::natifC("Tavelinx/22"));
        demarrer();
        QVERIFY(FichiersTest::cliquerElement(c<ListeFichiers>("File1"), "22 Train.SQD"));
        choisir("V2201");
        dialogues().attendreMessage("0 texte(s) réécrit(s), 2 ajouté(s).");
        lanceNettoyage();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().icone, Dialogues::Icone::Information);
        QCOMPARE(FabriqueBaseTexte::requete(base(), "SELECT Rpage FROM \"22\" ORDER BY rowid"),
                 (QStringList{"V2201", "V2202"}));
        QCOMPARE(c<QPushButton>("Command18")->isVisible(), true);
    }
};

TAVELINX_TEST_MAIN(TstEditeurTexte)
#include "tst_editeur_texte.moc"
