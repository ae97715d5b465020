// The console's command keys in the instructor text and the next-entry
// boxes, the font buttons, the double click on the progress bar and the
// click on the small next-view frame: each key of the table and what the
// trainer sees after it; what a key types into the text does not stay.
#include "BarreEtapes.h"
#include "CommandesConsole.h"
#include "ConsoleDEssai.h"
#include "FabriqueBaseTexte.h"
#include "Horloge.h"
#include "SuiviTimingConsole.h"
#include "ToucheVirtuelle.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace ConsoleDEssai;

Q_DECLARE_METATYPE(CommandesConsole::Commande)
Q_DECLARE_METATYPE(std::optional<CommandesConsole::Commande>)

namespace {
// The size of the instructor text's first character, points.
double tailleTexte(const Instructeur& f)
{
    const QTextBlock b = controles(f).Text1->document()->begin();
    return b.begin().atEnd() ? 0.0 : b.begin().fragment().charFormat().fontPointSize();
}
}

class TstCommandesConsole : public QObject {
    Q_OBJECT

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    // A console on view V101 of chapter 21 (11 entries, the next V102).
    static std::unique_ptr<Instructeur> console()
    {
        auto f = demarrerSansSuivi();
        position("21", "V101", 11, "V102", 0);
        tic(*f);
        return f;
    }

private Q_SLOTS:
    void init()
    {
        classe();
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", "http://127.0.0.1:1/");
        stocker();
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    static void stocker() { ReglagesRegistre::courant().EcritReglage("Instructeur", "Config", "21", "5"); }

    // The table: codes in, commands out; letters are one code whatever
    // the shift keys.
    void table_data()
    {
        using C = CommandesConsole::Commande;
        QTest::addColumn<int>("code");
        QTest::addColumn<std::optional<C>>("commande");
        QTest::newRow("V") << 86 << std::optional(C::Cadres);
        QTest::newRow("N") << 78 << std::optional(C::Note);
        QTest::newRow("T") << 84 << std::optional(C::Timing);
        QTest::newRow("moins du pavé") << 109 << std::optional(C::PoliceMoins);
        QTest::newRow("plus du pavé") << 107 << std::optional(C::PolicePlus);
        QTest::newRow("flèche droite") << 39 << std::optional(C::Suivante);
        QTest::newRow("flèche gauche") << 37 << std::optional(C::Precedente);
        QTest::newRow("M") << 77 << std::optional(C::Manuel);
        QTest::newRow("E") << 69 << std::optional(C::Diagnostic);
        QTest::newRow("moins du clavier") << VK::OEM_MINUS << std::optional<C>();
        QTest::newRow("plus du clavier") << VK::OEM_PLUS << std::optional<C>();
        QTest::newRow("flèche haute") << VK::UP << std::optional<C>();
        QTest::newRow("A") << 65 << std::optional<C>();
        QTest::newRow("aucune") << 0 << std::optional<C>();
    }
    void table()
    {
        QFETCH(int, code);
        QFETCH(std::optional<CommandesConsole::Commande>, commande);
        QCOMPARE(CommandesConsole::commande(code), commande);
    }

    // Every key pressed on the real window, in the text or a next-entry
    // box, the small frame shown first: what it did, and the frame after.
    void touches_data()
    {
        QTest::addColumn<int>("cle");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("effet");
        QTest::addColumn<bool>("grandCadre"); // Frame3 shown, Frame4 hidden after the key (V aside)
        const int pave = int(Qt::KeypadModifier), maj = int(Qt::ShiftModifier);
        QTest::newRow("V") << int(Qt::Key_V) << 0 << "Text1"
                           << "cadres" << false;
        QTest::newRow("V dans Text2") << int(Qt::Key_V) << 0 << "Text2"
                                      << "cadres" << false;
        QTest::newRow("N") << int(Qt::Key_N) << 0 << "Text1"
                           << "note" << true;
        QTest::newRow("T") << int(Qt::Key_T) << 0 << "Text1"
                           << "timing" << false;
        QTest::newRow("T majuscule dans Text3") << int(Qt::Key_T) << maj << "Text3"
                                                << "timing" << false;
        QTest::newRow("moins du pavé") << int(Qt::Key_Minus) << pave << "Text1"
                                       << "pas 1" << false;
        QTest::newRow("plus du pavé") << int(Qt::Key_Plus) << pave << "Text2"
                                      << "pas 11" << false;
        QTest::newRow("moins du clavier") << int(Qt::Key_Minus) << 0 << "Text1"
                                          << "rien" << false;
        QTest::newRow("flèche droite hors mode manuel") << int(Qt::Key_Right) << 0 << "Text1"
                                                        << "rien" << false;
        QTest::newRow("flèche gauche hors mode manuel") << int(Qt::Key_Left) << 0 << "Text1"
                                                        << "rien" << false;
        QTest::newRow("M") << int(Qt::Key_M) << 0 << "Text1"
                           << "manuel" << false;
        QTest::newRow("E") << int(Qt::Key_E) << 0 << "Text1"
                           << "diagnostic" << false;
        QTest::newRow("E majuscule dans Text2") << int(Qt::Key_E) << maj << "Text2"
                                                << "diagnostic" << false;
        QTest::newRow("autre lettre") << int(Qt::Key_A) << 0 << "Text1"
                                      << "rien" << false;
    }
    void touches()
    {
        QFETCH(int, cle);
        QFETCH(int, modificateurs);
        QFETCH(QString, boite);
        QFETCH(QString, effet);
        QFETCH(bool, grandCadre);
        const auto f = console();
        QCOMPARE(f->panneau()->taillePolice(), 6);
        f->Image3_Click();
        QVERIFY(!controles(*f).Frame4->isHidden() && controles(*f).Frame3->isHidden());
        controles(*f).Text2->setText("X");
        controles(*f).Text3->setText("X");
        const QString texte = controles(*f).Text1->toPlainText();
        const QString etape = f->suivi()->position().etape;
        if (effet == u"manuel")
            dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        QWidget* cible = boite == u"Text1"   ? static_cast<QWidget*>(controles(*f).Text1)
                         : boite == u"Text2" ? static_cast<QWidget*>(controles(*f).Text2)
                                             : controles(*f).Text3;
        QTest::keyClick(cible, Qt::Key(cle), Qt::KeyboardModifiers(modificateurs));
        QVERIFY(attendreTexte(*f));
        VERIFIER_DIALOGUES();

        if (effet == u"cadres") {
            // V switches the two frames, and they stay so: again, the
            // small frame.
            QVERIFY(!controles(*f).Frame3->isHidden() && controles(*f).Frame4->isHidden());
            QTest::keyClick(cible, Qt::Key(cle));
            QVERIFY(controles(*f).Frame3->isHidden() && !controles(*f).Frame4->isHidden());
        } else {
            QCOMPARE(!controles(*f).Frame3->isHidden() && controles(*f).Frame4->isHidden(), grandCadre);
        }
        // The boxes are filled again from the next entry (the key typed
        // into one of them comes after).
        QVERIFY(controles(*f).Text2->text().startsWith(u"V102"));
        QVERIFY(controles(*f).Text3->text().startsWith(u"V102"));

        QCOMPARE(controles(*f).Frame3->title() == u"Prendre une note", effet == u"note");
        QCOMPARE(!controles(*f).Text4->isHidden(), effet == u"note");
        QCOMPARE(f->timing()->config() != nullptr, effet == u"timing");
        QCOMPARE(f->suivi()->manuel(), effet == u"manuel");
        QCOMPARE(!controles(*f).Frame2->isHidden(), effet == u"diagnostic");
        const int pas = effet.startsWith(u"pas ") ? effet.mid(4).toInt() : 6;
        QCOMPARE(f->panneau()->taillePolice(), pas);
        QCOMPARE(f->suivi()->position().etape, etape);
        if (effet == u"note") {
            // The pad has the key's focus; the text was emptied for it.
            QVERIFY(controles(*f).Text1->toPlainText().isEmpty());
        } else {
            // The letter typed into the text does not stay.
            QCOMPARE(controles(*f).Text1->toPlainText(), texte);
        }
        if (effet == u"diagnostic") {
            QTest::keyClick(cible, Qt::Key_E);
            QVERIFY(controles(*f).Frame2->isHidden());
        }
    }

    // The note typed into the pad is drawn dark on white, not in the
    // frame's white caption colour.
    void noteLisible()
    {
        const auto f = console();
        QTest::keyClick(controles(*f).Text1, Qt::Key_N);
        QVERIFY(!controles(*f).Text4->isHidden());
        const int vide = pixelsDeCouleur(controles(*f).Text4->viewport(), Qt::black);
        QTest::keyClicks(controles(*f).Text4, "Moteur gauche");
        QCOMPARE(controles(*f).Text4->toPlainText(), QStringLiteral("Moteur gauche"));
        QVERIFY(pixelsDeCouleur(controles(*f).Text4->viewport(), Qt::black) > vide + 20);
    }

    // The arrows step through the course in manual mode; every step comes
    // back to the large frame.
    void flechesEnModeManuel()
    {
        const auto f = console();
        QByteArray octets = "C:\\Tavelinx\\21\r\n";
        for (int i = 1; i <= 4; ++i)
            octets += "V10" + QByteArray::number(i) + "\r\n";
        const QString cours = natifC("Tavelinx/21 Moteur.SQD");
        ecrireOctets(cours, octets);
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, cours);
        QTest::keyClick(controles(*f).Text1, Qt::Key_M);
        QVERIFY(f->suivi()->manuel());
        const int depart = f->suivi()->position().etape.trimmed().toInt();
        QTest::keyClick(controles(*f).Text1, Qt::Key_Right);
        QVERIFY(attendreTexte(*f));
        QCOMPARE(f->suivi()->position().etape.trimmed().toInt(), depart + 1);
        f->Image3_Click();
        QTest::keyClick(controles(*f).Text1, Qt::Key_Left);
        QVERIFY(attendreTexte(*f));
        QCOMPARE(f->suivi()->position().etape.trimmed().toInt(), depart);
        QVERIFY(!controles(*f).Frame3->isHidden() && controles(*f).Frame4->isHidden());
    }

    // The font buttons: a click moves the step by 5, a double click by 10
    // after the click of its first press; the text is loaded and fitted
    // again at once; the step stays within what the panel accepts, and a
    // step whose text the panel refuses goes back, with a beep.
    void boutonsPolice_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<bool>("doubleClic");
        QTest::addColumn<int>("arrivee");
        QTest::addColumn<int>("bips");
        QTest::newRow("clic plus") << 6 << 0 << false << 11 << 0;
        QTest::newRow("clic moins") << 6 << 1 << false << 1 << 0;
        QTest::newRow("double clic plus") << 6 << 0 << true << 21 << 0;
        QTest::newRow("double clic moins") << 6 << 1 << true << -5 << 0;
        QTest::newRow("borne basse") << -5 << 1 << false << -5 << 1;
        QTest::newRow("près de la borne basse") << -3 << 1 << false << -5 << 0;
        QTest::newRow("pas enregistré aberrant") << 30000 << 1 << false << 1632 << 1;
    }
    void boutonsPolice()
    {
        QFETCH(int, depart);
        QFETCH(int, bouton);
        QFETCH(bool, doubleClic);
        QFETCH(int, arrivee);
        QFETCH(int, bips);
        ReglagesInstructeur_pas(depart);
        const auto f = console();
        QCOMPARE(f->panneau()->taillePolice(), depart);
        const double avant = tailleTexte(*f);
        if (doubleClic) {
            // As a double click comes: press, release (a click), press
            // (the double click), release.
            QTest::mouseClick(controles(*f).PM[bouton], Qt::LeftButton);
            QTest::mouseDClick(controles(*f).PM[bouton], Qt::LeftButton);
            QTest::mouseRelease(controles(*f).PM[bouton], Qt::LeftButton);
        } else
            QTest::mouseClick(controles(*f).PM[bouton], Qt::LeftButton);
        QCOMPARE(f->panneau()->taillePolice(), arrivee);
        QCOMPARE(dialogues().bips, bips);
        if (bips == 0 && avant > 0)
            QCOMPARE(tailleTexte(*f), avant + (arrivee - depart));
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));

        // The step is kept by "&Quitter".
        controles(*f).Mquitter->trigger();
        QCOMPARE(litReglage("Police", "Taille"), QString::number(arrivee));
    }

    // A text whose sizes the panel would refuse with a larger step: the
    // step goes back and the text stays on screen, made as small as the
    // panel needs to show it whole.
    void tailleRefusee()
    {
        preparerTexte("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs3260 Grand\\par}");
        const auto f = console();
        QVERIFY(!controles(*f).Text1->isHidden());
        const double avant = tailleTexte(*f);
        QVERIFY(f->panneau()->resserrement() > 0);
        QCOMPARE(avant + f->panneau()->resserrement(), 1630.0 + 6);
        QCOMPARE(controles(*f).Text1->verticalScrollBar()->maximum(), 0);
        QTest::mouseClick(controles(*f).PM[0], Qt::LeftButton);
        QCOMPARE(f->panneau()->taillePolice(), 6);
        QCOMPARE(dialogues().bips, 1);
        QVERIFY(!controles(*f).Text1->isHidden());
        QCOMPARE(tailleTexte(*f), avant);
        // Smaller goes from the size shown, as far as the least step.
        QTest::keyClick(controles(*f).Text1, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(f->panneau()->taillePolice(), PanneauTexte::PasMin);
        QCOMPARE(tailleTexte(*f) + f->panneau()->resserrement(), 1630.0 + PanneauTexte::PasMin);
        QVERIFY(!controles(*f).Text1->isHidden());
    }

    // Keypad + grows the text only while the whole text stays in the part
    // of the panel above the frames: the step that would bring a scroll bar
    // or a line under "Prochaine vue" shows the text no larger than fits,
    // and once it fills the panel the next one is refused with a beep.
    void tailleDansLePanneau()
    {
        QString rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
        for (int i = 1; i <= 6; ++i)
            rtf += QStringLiteral("Ligne %1 du texte de la vue\\par ").arg(i);
        preparerTexte(rtf + "}");
        const auto f = console();
        QVERIFY(!controles(*f).Text1->isHidden());
        const int bas = std::min(controles(*f).Frame3->y(), controles(*f).Frame1->y());
        int appuis = 0;
        while (dialogues().bips == 0 && appuis < 400) {
            const int pas = f->panneau()->taillePolice();
            QTest::keyClick(controles(*f).Text1, Qt::Key_Plus, Qt::KeypadModifier);
            ++appuis;
            if (dialogues().bips == 0) {
                QCOMPARE(f->panneau()->taillePolice(), pas + 5);
                QVERIFY(!controles(*f).Text1->isHidden());
                QCOMPARE(controles(*f).Text1->verticalScrollBar()->maximum(), 0);
                const int hauteur = int(controles(*f).Text1->document()->size().height())
                                    + 2 * controles(*f).Text1->frameWidth();
                QVERIFY2(controles(*f).Text1->y() + hauteur <= bas, qPrintable(QString::number(pas + 5)));
            } else {
                QCOMPARE(f->panneau()->taillePolice(), pas);
            }
        }
        QCOMPARE(dialogues().bips, 1);
        QVERIFY(appuis > 2);
        QVERIFY(!controles(*f).Text1->isHidden());
        {
            // Refused only once the text fills the panel: a point larger,
            // beside the scroll bar it must not bring, would not fit.
            QTextEdit* panneau = controles(*f).Text1;
            std::unique_ptr<QTextDocument> plus(panneau->document()->clone());
            QTextCursor c(plus.get());
            c.select(QTextCursor::Document);
            QTextCharFormat t;
            t.setFontPointSize(tailleTexte(*f) + 1);
            c.mergeCharFormat(t);
            plus->setTextWidth(panneau->viewport()->width() - panneau->verticalScrollBar()->sizeHint().width());
            QVERIFY(panneau->y() + plus->size().height() + 2 * panneau->frameWidth() > bas);
        }
        // Smaller is always taken, from the size shown.
        const int pas = f->panneau()->taillePolice() - f->panneau()->resserrement();
        QTest::keyClick(controles(*f).Text1, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(f->panneau()->taillePolice(), pas - 5);
        QCOMPARE(f->panneau()->resserrement(), 0);
    }

    // A double click on the progress bar switches the "AE" mark; while it
    // shows, a failure of the tick opens the diagnostics panel.
    void doubleClicBarre()
    {
        const auto f = console();
        QVERIFY(controles(*f).LabErr->isHidden());
        QTest::mouseDClick(controles(*f).Picture1, Qt::LeftButton);
        QVERIFY(!controles(*f).LabErr->isHidden());
        QVERIFY(controles(*f).Frame2->isHidden());
        QFile::remove(natifTeleInst());
        tic(*f);
        QVERIFY(!controles(*f).Frame2->isHidden());
        controles(*f).Frame2->Command3->click();
        QVERIFY(controles(*f).Frame2->isHidden());
        QTest::mouseDClick(controles(*f).Picture1, Qt::LeftButton);
        QVERIFY(controles(*f).LabErr->isHidden());
        tic(*f);
        QVERIFY(controles(*f).Frame2->isHidden());
    }

    // The name in the small frame, clicked: back to the large frame.
    void clicText3()
    {
        const auto f = console();
        QTest::mouseClick(controles(*f).Image3, Qt::LeftButton);
        QVERIFY(controles(*f).Frame3->isHidden() && !controles(*f).Frame4->isHidden());
        QTest::mouseClick(controles(*f).Text3, Qt::LeftButton);
        QVERIFY(!controles(*f).Frame3->isHidden() && controles(*f).Frame4->isHidden());
    }

    // What is typed into the instructor text goes at the key's release:
    // the view's text, or the notes shown in its place, come back whole.
    void frappeDansLeTexte()
    {
        const auto f = console();
        const QString texte = controles(*f).Text1->toPlainText();
        const double taille = tailleTexte(*f);
        controles(*f).Text1->setFocus();
        controles(*f).Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(controles(*f).Text1, "zq");
        QTest::keyClick(controles(*f).Text1, Qt::Key_Backspace);
        QTest::keyClick(controles(*f).Text1, Qt::Key_Home);
        QTest::keyClick(controles(*f).Text1, Qt::Key_Delete);
        QCOMPARE(controles(*f).Text1->toPlainText(), texte);
        QCOMPARE(tailleTexte(*f), taille);
        // A key held down: the release puts the text back.
        QTest::keyPress(controles(*f).Text1, Qt::Key_Z);
        QTest::keyPress(controles(*f).Text1, Qt::Key_Z);
        QVERIFY(controles(*f).Text1->toPlainText() != texte);
        QTest::keyRelease(controles(*f).Text1, Qt::Key_Z);
        QCOMPARE(controles(*f).Text1->toPlainText(), texte);

        controles(*f).Text1->setPlainText("Notes du cours");
        QTest::keyClicks(controles(*f).Text1, "abc");
        QCOMPARE(controles(*f).Text1->toPlainText(), "Notes du cours");
        // The next view's text loads as usual afterwards.
        position("21", "V103", 11, "V104", 2);
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
    }

private:
    static void ReglagesInstructeur_pas(int pas) { reglage("Police", "Taille", QString::number(pas)); }
    // Chapter 21's V101 with the given RTF text.
    static void preparerTexte(const QString& rtf)
    {
        QFile::remove(natifProgrammes("TextSQD.mdb"));
        QVERIFY(FabriqueBaseTexte::creer(natifProgrammes("TextSQD.mdb"), {{"21", {{"V101", rtf}}}},
                                         "14/12/2026 à 08:15:00"));
    }
};

TAVELINX_TEST_MAIN(TstCommandesConsole)
#include "tst_commandes_console.moc"
