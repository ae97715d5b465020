// The instruction-text panel of key I and the keyboard reminder of F1, on
// the real player: texts read from a text database fixture (an entry holding
// a quote, a view without a row, a text of one blank, an entry that would
// be a pattern), the database chosen with "Base de donnée", a base missing,
// damaged or held by another program, the reminder's texts and buttons,
// the help file and the printing of the reminder.
#include "AideClavier.h"
#include "BaseTexte.h"
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "FabriqueBaseTexte.h"
#include "GestesDEssai.h"
#include "LanceurEnregistreur.h"
#include "LecteurFilm.h"
#include "MotsPdf.h"
#include "TexteInstructeur.h"
#include "Twips.h"
#include "VerrouExclusif.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QPrinterInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace CoursDEssai;
using namespace GestesDEssai;

namespace {
// The course's six views in order. The base below has rows only for V0101, l'avion, V0104 and
// V0105, so moving through the course covers several cases: a row found despite a different case,
// a view with no row (V0103), an underscore that must match literally (V010_), a blank text and
// formatted RTF.
const QStringList lignes{"V0101", "L'AVION", "V0103", "V010_", "V0104", "V0105"};
// The database path as the player's settings hold it. baseNatif names the file where the test
// writes it, and textesDeLaBase relies on both naming one file.
const QString baseW = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\TextABC.mdb");
QString baseNatif()
{
    return natifC("Tavelinx/Vuzaz/Programmes/TextABC.mdb");
}

// Builds the fixture at the given path, creating its folder first, with one table "21" holding
// four entries. baseEnDefaut points the views at folder 22 to get "table absente" while the file
// itself is sound.
void creerBase(const QString& natif)
{
    using FabriqueBaseTexte::rtf;
    QDir().mkpath(QFileInfo(natif).absolutePath());
    QVERIFY(FabriqueBaseTexte::creer(natif,
                                     {{"21",
                                       {{"V0101", rtf("Texte un")},
                                        {"l'avion", rtf("Texte de l\\'92avion")},
                                        {"V0104", rtf(" ")},
                                        {"V0105", rtf("{\\b Bonjour} \\'e0 tous")}}}},
                                     QStringLiteral("10/03/2026 à 08:00:00")));
}

QColor couleurDuTexte(const QTextEdit* t)
{
    QTextCursor c(t->document());
    // A cursor's charFormat is the format of the character before it, so this step past position 0
    // is needed. At 0 it would give the block's format instead of the first letter's.
    c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat().foreground().color();
}

// Waits until the panel has shown the answer to its last read.
void attendreTexte(MonLatte& m)
{
    // QTRY_VERIFY keeps processing events until the read ends or its timeout passes. The checks
    // that follow therefore see the panel's final text, not a state in the middle of a read.
    QTRY_VERIFY(!m.texteInstructeur().enCours());
}

// The left edge in the parent's coordinates, compared with Twips::versPixels of the expected
// margin or of -10000 for a parked panel.
int gauche(const QTextEdit* t)
{
    return t->x();
}
}

class TstTexteAide : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Each test starts from a freshly prepared setup, with WEB at 0, the recorded sounds and
        // launches cleared, and the six-view course written before any player starts.
        preparer();
        reglage("Configuration", "WEB", "0");
        SonsEnregistres::installe().reinitialiser();
        LanceurEnregistreur::installe().reinitialiser();
        ecrireCoursDe(lignes);
        // Set before demarrerA, so every player in every test uses the same BaseTexte default of
        // 300.
        BaseTexte::attenteParDefaut() = 300;
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // ---- Instruction texts ----

    void panneauEtBouton()
    {
        const auto m = demarrerA(0);
        // The panel's top in twips is 11520 - 2895 - 20 = 8605, so its bottom lies 20 twips above
        // 11520.
        const int haut = 11520 - 2895 - 20;
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->geometry(), Twips::versPixels(30, haut, 6255, 2895));
        // The button lies inside the panel. Its left is 30 + 6255 / 2 = 3157 with integer
        // division, its top is 8605 + 960 = 9565 and its bottom is 10525, above the panel's bottom
        // at 11500.
        QCOMPARE(controle<QAbstractButton>(m, "Command1")->geometry(),
                 Twips::versPixels(30 + 6255 / 2, haut + 960, 1605, 960));
        QCOMPARE(controle<QAbstractButton>(m, "Command1")->text(), "Base de donnée");
    }

    // With no database path in the settings, the panel keeps its loading text and offers the
    // button for choosing a base.
    void sansBaseLeBoutonSeMontre()
    {
        const auto m = demarrerA(0);
        touche(*m, 'I');
        attendreTexte(*m);
        QVERIFY(controle<QTextEdit>(m, "TextInst")->isVisible());
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Chargement...");
        QVERIFY(controle<QAbstractButton>(m, "Command1")->isVisible());
        // Opening the panel leaves keyboard focus on Text2, so player keys still act while it is
        // open.
        QCOMPARE(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"));
        // A move while the panel is open: still nothing to read.
        touche(*m, VK::SPACE);
        attendreTexte(*m);
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Chargement...");
        QCOMPARE(m->navigation().etap(), 1);
    }

    void textesDeLaBase()
    {
        creerBase(baseNatif());
        reglage("Chemin", "BD", baseW);
        const auto m = demarrerA(0);
        touche(*m, 'I');
        attendreTexte(*m);
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Texte un");
        // Once a base answers, the button hides.
        QVERIFY(!controle<QAbstractButton>(m, "Command1")->isVisible());
        QCOMPARE(gauche(controle<QTextEdit>(m, "TextInst")), Twips::versPixels(30));

        // Each move reads the text of the view it reaches.
        const QList<std::tuple<QString, int, QColor>> suite{
            {QStringLiteral("Texte de l’avion"), 30, QColor()}, // the entry holds a quote
            {QStringLiteral("Chargement..."), 30, QColor(255, 0, 0)},    // no row
            {QStringLiteral("Chargement..."), 30, QColor(255, 0, 0)},    // "V010_" is no pattern
            {QStringLiteral(" "), -10000, QColor()},                      // one blank: parked off screen
            {QStringLiteral("Bonjour à tous"), 30, QColor()},
        };
        // Row i is reached by space number i + 1, hence step i + 1. A row with an invalid QColor
        // skips the colour check. Example: row 1 is V0103, which has no row, shown in red at x 30.
        for (int i = 0; i < suite.size(); ++i) {
            const auto& [texte, x, couleur] = suite[i];
            touche(*m, VK::SPACE);
            attendreTexte(*m);
            QCOMPARE(m->navigation().etap(), i + 1);
            QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), texte);
            QCOMPARE(gauche(controle<QTextEdit>(m, "TextInst")), Twips::versPixels(x));
            QVERIFY(controle<QTextEdit>(m, "TextInst")->isVisible());
            if (couleur.isValid())
                QCOMPARE(couleurDuTexte(controle<QTextEdit>(m, "TextInst")), couleur);
        }
        // After the loop the panel shows V0105, whose first character is in the bold group.
        QTextCursor gras(controle<QTextEdit>(m, "TextInst")->document());
        gras.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(gras.charFormat().fontWeight(), int(QFont::Bold));
        // Back two views: the text follows.
        touche(*m, VK::SUBTRACT);
        attendreTexte(*m);
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Chargement...");
        // Home reads the first view's text again.
        touche(*m, VK::HOME);
        attendreTexte(*m);
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Texte un");
        // I closes the panel.
        touche(*m, 'I');
        // Checked without waiting, so the close must take effect within the key press itself.
        QVERIFY(!controle<QTextEdit>(m, "TextInst")->isVisible());
        QVERIFY(!controle<QAbstractButton>(m, "Command1")->isVisible());
    }

    // Each row names a fault to stage, the folder holding the course's views, and the tail the
    // error text must end with. Only "table absente" uses folder 22, which the fixture's single
    // table "21" does not serve.
    void baseEnDefaut_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("dossierVues");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("table absente") << "table" << "C:\\Tavelinx\\22" << "Ata: 22; Vue:  V0101";
        QTest::newRow("fichier absent") << "absent" << "C:\\Tavelinx\\21" << "Ata: 21; Vue:  V0101";
        QTest::newRow("fichier abîmé") << "abime" << "C:\\Tavelinx\\21" << "Ata: 21; Vue:  V0101";
        QTest::newRow("base tenue par un autre") << "verrou" << "C:\\Tavelinx\\21" << "Ata: 21; Vue:  V0101";
    }
    void baseEnDefaut()
    {
        QFETCH(QString, cas);
        QFETCH(QString, dossierVues);
        QFETCH(QString, attendu);
        // Rewrites the course so its views sit in dossierVues. The number after "Ata:" in the
        // expected text follows that folder.
        ecrireCoursDe(lignes, dossierVues);
        if (cas == u"abime") {
            QDir().mkpath(QFileInfo(baseNatif()).absolutePath());
            // The file begins like an SQLite database but holds only filler, so opening it must
            // fail. The length 34 keeps the embedded null byte, where reading up to the first null
            // would stop at 15 characters.
            ecrireOctets(baseNatif(), QByteArray("SQLite format 3\0 mais rien de plus", 34) + QByteArray(600, 'x'));
        } else if (cas != u"absent") {
            creerBase(baseNatif());
        }
        // Held in a unique_ptr, so the lock lasts until the test returns and covers the player's
        // read. pris confirms the lock was actually obtained.
        std::unique_ptr<VerrouExclusif> verrou;
        if (cas == u"verrou") {
            verrou = std::make_unique<VerrouExclusif>(baseNatif());
            QVERIFY(verrou->pris);
        }
        reglage("Chemin", "BD", baseW);
        const auto m = demarrerA(0);
        // The expected message is armed before key I, because the read that raises it starts on
        // that key.
        DialoguesScriptes::installes().attendreMessage(attendu);
        touche(*m, 'I');
        attendreTexte(*m);
        VERIFIER_DIALOGUES();
        // The last box shown is the error. Its text has the fixed opening, then the cause, then ".
        // " and the Ata and view tail.
        const DialoguesScriptes::Boite& b = DialoguesScriptes::installes().vues.last();
        QCOMPARE(b.titre, "Erreur insoluble");
        QCOMPARE(b.icone, Dialogues::Icone::Aucune);
        QVERIFY2(b.texte.startsWith("Cela ne fonctionne pas car..."), qPrintable(b.texte));
        QVERIFY2(b.texte.endsWith(". " + attendu), qPrintable(b.texte));
        // After the error the panel keeps the loading text, with no partial content.
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Chargement...");
        // The player goes on; a move reports nothing.
        touche(*m, VK::SPACE);
        attendreTexte(*m);
        QCOMPARE(m->navigation().etap(), 1);
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Chargement...");
        QCOMPARE(fins(), 0);
    }

    // No base is set here. The player starts at step 1, L'AVION, so the base finally chosen shows
    // "Texte de l’avion".
    void choixDeLaBase()
    {
        creerBase(baseNatif());
        const QString autre = natifC("Tavelinx/pas une base.mdb");
        // A file with the .mdb extension holding one line of text, which the player must refuse.
        ecrireOctets(autre, "Pas une base de donnée\r\n");
        const auto m = demarrerA(1);
        touche(*m, 'I');
        attendreTexte(*m);
        QVERIFY(controle<QAbstractButton>(m, "Command1")->isVisible());

        // A file that is no text database: nothing is kept.
        auto& d = DialoguesScriptes::installes();
        // The scripted open-file answer is queued before the click that asks for it.
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, autre);
        QTest::mouseClick(controle<QAbstractButton>(m, "Command1"), Qt::LeftButton);
        attendreTexte(*m);
        // The dialog's title and default pattern are checked. The refused file must leave the
        // setting empty and the button shown.
        QCOMPARE(d.vues.last().titre, "Séléctionner la base de données correspondant au cours");
        QCOMPARE(d.vues.last().defaut, "C:\\*.mdb");
        QCOMPARE(litReglage("Chemin", "BD"), QString());
        QVERIFY(controle<QAbstractButton>(m, "Command1")->isVisible());

        // Cancelled: nothing either.
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        QTest::mouseClick(controle<QAbstractButton>(m, "Command1"), Qt::LeftButton);
        QCOMPARE(litReglage("Chemin", "BD"), QString());

        // The text database: kept in the settings, its text shown.
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, baseNatif());
        QTest::mouseClick(controle<QAbstractButton>(m, "Command1"), Qt::LeftButton);
        // The chosen native path must be stored in its Windows form, baseW. QTRY_COMPARE waits in
        // case the setting is written after the click returns.
        QTRY_COMPARE(litReglage("Chemin", "BD"), baseW);
        attendreTexte(*m);
        QVERIFY(!controle<QAbstractButton>(m, "Command1")->isVisible());
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Texte de l’avion");
        VERIFIER_DIALOGUES();
    }

    // The left button shows or hides "Base de donnée"; the right one does
    // nothing: no menu opens (one would take the keys from the player).
    void clicDansLePanneau()
    {
        const auto m = demarrerA(0);
        touche(*m, 'I');
        attendreTexte(*m);
        auto* panneau = m->findChild<QTextEdit*>("TextInst");
        auto* bouton = m->findChild<QToolButton*>("Command1");
        QVERIFY(panneau && bouton);
        // The button is hidden by hand first, so the left click's effect of showing it can be
        // seen.
        bouton->hide();
        QWidget* zone = panneau->viewport();
        QTest::mouseClick(zone, Qt::LeftButton);
        QVERIFY(bouton->isVisible());
        // A right click as the window system gives it: the press, then the
        // request for a menu.
        const QPoint ici = zone->rect().center();
        QTest::mouseClick(zone, Qt::RightButton, Qt::NoModifier, ici);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, ici, zone->mapToGlobal(ici));
        QApplication::sendEvent(zone, &menu);
        // Any popup the right click opened is closed before the check, so a failing run leaves no
        // menu holding the keys.
        const QPointer<QWidget> surgi = QApplication::activePopupWidget();
        if (surgi)
            surgi->close();
        QVERIFY2(!surgi, "un menu s'est ouvert");
        // The right click left the button as it was. The next left click hides it, so left clicks
        // toggle it.
        QVERIFY(bouton->isVisible());
        QTest::mouseClick(zone, Qt::LeftButton);
        QVERIFY(!bouton->isVisible());
    }

    // ---- Keyboard reminder ----

    void rappelDesTouches_data()
    {
        // Each row is one line the reminder must contain, matched by its end.
        QTest::addColumn<QString>("ligne");
        QTest::newRow("titre") << "Rappel des raccourcis clavier du logiciel Diapolaris.";
        QTest::newRow("N") << "   - Bouton ''Nouveau'' pour changer de cours (Idem touche ''N'' ).";
        QTest::newRow("Plus") << ".... Pour avancer d'une vue (même effet que click du bouton Droit ou flèche droite "
                                 "ou barre espace)";
        QTest::newRow("2") << "   - La touche ''2'' vous permettra de sélectionner une deuxième vue que vous pourrez "
                              "appeler régulièrement à l'aide de la touche « 2 ».";
        QTest::newRow("P") << "   - La touche ''P'' vous sélectionnera une page, si cette page est dans le cours, on y "
                              "sautera, si elle est dans un cours de niveau supérieur, on la verra en restant au même "
                              "niveau dans le cours que l'on suit.";
        QTest::newRow("deuxième écran") << "Si vous n'avez pas de deuxième écran:";
        QTest::newRow("I") << "   - La touche ''I'' vous montrera le texte instructeur associé à la vue. (cliquer dans "
                              "ce texte pour sélectionner une base de donnée).";
        QTest::newRow("T, la dernière") << "   - La touche ''T'' vous permettra d'accéder au module de suivi timing.";
    }
    void rappelDesTouches()
    {
        QFETCH(QString, ligne);
        QTextDocument d;
        // rediger fills a standalone document, so the reminder text is checked without any player
        // window.
        AideClavier::rediger(&d);
        // The reminder must have 29 paragraphs, one block each.
        QCOMPARE(d.blockCount(), 29);
        QStringList lignesRappel;
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            lignesRappel << b.text().remove(QChar::ObjectReplacementCharacter);
        QVERIFY2(std::any_of(lignesRappel.begin(), lignesRappel.end(),
                             [&](const QString& l) { return l.endsWith(ligne); }),
                 qPrintable(ligne));
        QCOMPARE(lignesRappel.last(), QStringLiteral("   - La touche ''T'' vous permettra d'accéder au module de suivi timing."));
        // The title block is centred. Only the horizontal bits of the alignment are compared.
        QCOMPARE(d.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    void aideEnPleinEcran()
    {
        const auto m = demarrerA(0);
        AideClavier& a = m->aideClavier();
        // The film is shown first so the test can see F1 hide it.
        controle<LecteurFilm>(m, "Film")->show();
        touche(*m, VK::F1);
        QVERIFY(a.Text1->isVisible());
        QVERIFY(!controle<LecteurFilm>(m, "Film")->isVisible());
        // From its left margin to the screen's right edge.
        QCOMPARE(a.Text1->geometry(), QRect(Twips::versPixels(30), 0, 1024 - Twips::versPixels(30), 768));
        // The buttons' top in twips is 11520 - 555 - 500 = 10465.
        const int haut = 11520 - 555 - 500;
        // imp = 15360 - 2 × 1980 - 200 = 11200, IMPAIDE's left. RETAide follows at 13180 and ends
        // at 15160. Command2 ends where IMPAIDE starts, beginning at 11200 - 2370 = 8830.
        const int imp = 15360 - 2 * 1980 - 200;
        QCOMPARE(a.IMPAIDE->geometry(), Twips::versPixels(imp, haut, 1980, 555));
        QCOMPARE(a.RETAide->geometry(), Twips::versPixels(imp + 1980, haut, 1980, 555));
        QCOMPARE(a.Command2->geometry(), Twips::versPixels(imp - 2370, haut, 2370, 555));
        for (QPushButton* b : {a.Command2, a.IMPAIDE, a.RETAide})
            QVERIFY(b->isVisible());
        QCOMPARE(a.Command2->text(), "Aide Complet");
        QCOMPARE(a.IMPAIDE->text(), "Imprimer");
        QCOMPARE(a.RETAide->text(), "Retour");
        QVERIFY(a.Text1->toPlainText().startsWith("Rappel des raccourcis clavier du logiciel Diapolaris."));
        // Focus stays on Text2 under the reminder, which is why the space below still moves the
        // course.
        QCOMPARE(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"));
        // The keys still move the course under the reminder.
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 1);
        touche(*m, VK::F1);
        // F1 again hides the reminder and all three of its buttons.
        QVERIFY(!a.Text1->isVisible());
        for (QPushButton* b : {a.Command2, a.IMPAIDE, a.RETAide})
            QVERIFY(!b->isVisible());
        // The strip's Help button opens it too; "Retour" closes it.
        m->AfficheMenu(true);
        clic(*m, controle<QLabel>(m, "Help"));
        QVERIFY(a.Text1->isVisible());
        QTest::mouseClick(a.RETAide, Qt::LeftButton);
        QVERIFY(!a.Text1->isVisible());
        QVERIFY(!a.IMPAIDE->isVisible());
        // Closing with Retour does not bring the film back.
        QVERIFY(!controle<LecteurFilm>(m, "Film")->isVisible());
        QCOMPARE(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"));
    }

    void aideComplete_data()
    {
        // The columns are: help files written into the program folder, the bytes each file holds,
        // whether the recording launcher reports success, the file expected to be opened (empty
        // for none) and the expected message (empty for none).
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("reussite");
        QTest::addColumn<QString>("ouvert");
        QTest::addColumn<QString>("message");
        // Rows using this content expect the file to be taken as help despite what precedes the
        // doctype.
        const QByteArray html = "\xEF\xBB\xBF  <!doctype html><HTML><body>Aide</body></HTML>";
        QTest::newRow("aucun") << QStringList() << html << true << QString() << "Le fichier d'aide est inexistant.";
        // A .chm file alone is not taken: there is no launch, and the "inexistant" message
        // appears.
        QTest::newRow("aide Windows seule") << QStringList{"Vuzaz.chm"} << QByteArray("ITSF") << true << QString()
                                            << "Le fichier d'aide est inexistant.";
        // Of two pages, a.htm, the first by name, is launched although it is written second.
        QTest::newRow("deux : le premier") << QStringList{"b.htm", "a.htm"} << html << true << "a.htm" << QString();
        // Vuzaz.html is taken although Duzovodoridu.htm and Instructeur.htm sort before it.
        QTest::newRow("la sienne d'abord") << QStringList{"Duzovodoridu.htm", "Vuzaz.html", "Instructeur.htm"} << html
                                           << true << "Vuzaz.html" << QString();
        // A .htm file holding plain text is refused like a missing one.
        QTest::newRow("pas du HTML") << QStringList{"Vuzaz.htm"} << QByteArray("Aide du lecteur") << true << QString()
                                     << "Le fichier d'aide est inexistant.";
        // The launcher reports failure, so the file is launched and the message then names it in
        // Windows form.
        QTest::newRow("ne s'ouvre pas") << QStringList{"Vuzaz.htm"} << html << false << "Vuzaz.htm"
                                        << "Impossible de lancer l'aide !\n\nAucun visionneur n'a pu ouvrir le "
                                           "fichier d'aide C:\\Tavelinx\\Vuzaz\\Programmes\\Vuzaz.htm.";
    }
    void aideComplete()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, reussite);
        QFETCH(QString, ouvert);
        QFETCH(QString, message);
        const QString dossier = DossierProgramme::natif();
        QDir().mkpath(dossier);
        for (const QString& f : fichiers)
            ecrireOctets(dossier + "/" + f, contenu);
        // reussite sets what the recording launcher answers when asked to open a document.
        LanceurEnregistreur::installe().reussite = reussite;
        const auto m = demarrerA(0);
        touche(*m, VK::F1);
        // The message is armed before the click, and only when one is expected.
        if (!message.isEmpty())
            DialoguesScriptes::installes().attendreMessage(message);
        QTest::mouseClick(m->aideClavier().Command2, Qt::LeftButton);
        VERIFIER_DIALOGUES();
        // The launcher records each path it is given. The expected path is the full one in the
        // program folder.
        if (ouvert.isEmpty())
            QVERIFY(LanceurEnregistreur::installe().documents.isEmpty());
        else
            QCOMPARE(LanceurEnregistreur::installe().documents, QStringList{QDir(dossier).filePath(ouvert)});
        // Whatever the case, the reminder stays open and focus stays on Text2.
        QVERIFY(m->aideClavier().Text1->isVisible());
        QCOMPARE(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"));
    }

    void impressionDuRappel()
    {
        QTemporaryDir pdf;
        // The print folder is set before the player starts. With it set, the reminder's print is
        // expected as one PDF file there.
        qputenv("TAVELINX_PRINT_DIR", QFile::encodeName(pdf.path()));
        const auto m = demarrerA(0);
        touche(*m, VK::F1);
        QTest::mouseClick(m->aideClavier().IMPAIDE, Qt::LeftButton);
        // Blocks until the print ends, so the folder holds the finished file before it is listed.
        m->aideClavier().impression().waitForFinished();
        // Unset at once, so later tests print without it.
        qunsetenv("TAVELINX_PRINT_DIR");
        const QStringList faits = QDir(pdf.path()).entryList(QDir::Files);
        QCOMPARE(faits.size(), 1);
        QFile f(QDir(pdf.path()).filePath(faits.first()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenu = f.readAll();
        // The file must start with the PDF signature. The page count below subtracts the "/Type
        // /Pages" matches, because each of them also contains "/Type /Page".
        QVERIFY(contenu.startsWith("%PDF"));
        // Two pages, landscape: the lines, then the screen's image.
        QCOMPARE(contenu.count("/Type /Page") - contenu.count("/Type /Pages"), 2);
        // The first MediaBox gives width, then height. A width above the height means landscape.
        const QRegularExpressionMatch boite =
            QRegularExpression("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]").match(QString::fromLatin1(contenu));
        QVERIFY(boite.hasMatch());
        QVERIFY(boite.captured(1).toDouble() > boite.captured(2).toDouble());
        // Printing leaves the reminder open.
        QVERIFY(m->aideClavier().Text1->isVisible());
    }

    // On paper the lines start 10 mm from the paper's edge (what any office
    // printer prints), and a line longer than the page goes on over the
    // next lines instead of running off it.
    void rappelDansLaPage()
    {
        // MotsPdf reads word positions back through pdftotext. Without that tool the test is
        // skipped rather than failed.
        if (!MotsPdf::disponible())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir pdf;
        qputenv("TAVELINX_PRINT_DIR", QFile::encodeName(pdf.path()));
        const auto m = demarrerA(0);
        touche(*m, VK::F1);
        // "Longue" followed by mot1 to mot80, far wider than one printed line. Only the 80 mot
        // words are counted later.
        QString longue = QStringLiteral("Longue");
        for (int i = 1; i <= 80; ++i)
            longue += QStringLiteral(" mot%1").arg(i);
        QTextCursor fin(m->aideClavier().Text1->document());
        fin.movePosition(QTextCursor::End);
        // Appended as a new last block of the shown document before printing, so the print
        // includes it.
        fin.insertBlock();
        fin.insertText(longue);
        QTest::mouseClick(m->aideClavier().IMPAIDE, Qt::LeftButton);
        m->aideClavier().impression().waitForFinished();
        qunsetenv("TAVELINX_PRINT_DIR");
        const QStringList faits = QDir(pdf.path()).entryList(QDir::Files);
        QCOMPARE(faits.size(), 1);
        const QList<MotsPdf::Page> pages = MotsPdf::lire(QDir(pdf.path()).filePath(faits.first()));
        QVERIFY(!pages.isEmpty());
        const MotsPdf::Page& page = pages.first();
        // 10 mm in points, less half a point of tolerance. The left, top and right edges of the
        // words must all stay inside it.
        const double marge = MotsPdf::points(10) - 0.5;
        const QRectF texte = page.encombrement();
        QVERIFY2(texte.left() >= marge && texte.top() >= marge && texte.right() <= page.taille.width() - marge,
                 qPrintable(QStringLiteral("mots de (%1, %2) à %3 pt sur %4 pt")
                                .arg(texte.left())
                                .arg(texte.top())
                                .arg(texte.right())
                                .arg(page.taille.width())));
        // Every word of the long line printed, on more than one line.
        QSet<double> hauteurs;
        int mots = 0;
        for (const MotsPdf::Mot& mot : page.mots)
            if (QRegularExpression(QStringLiteral("^mot[0-9]+$")).match(mot.texte).hasMatch()) {
                ++mots;
                hauteurs.insert(mot.boite.top());
            }
        // All 80 words must have been printed.
        QCOMPARE(mots, 80);
        QVERIFY2(hauteurs.size() > 1, "the long line was not wrapped");
    }

    // No printer: a message says so, and the reminder stays.
    void impressionSansImprimante()
    {
        // Unset so the print goes to real printers. If any printer is installed, the no-printer
        // path cannot be reached and the test is skipped.
        qunsetenv("TAVELINX_PRINT_DIR");
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("cette machine a une imprimante");
        const auto m = demarrerA(0);
        touche(*m, VK::F1);
        auto* imprimer = m->findChild<QPushButton*>("IMPAIDE");
        QVERIFY(imprimer && imprimer->isVisible());
        DialoguesScriptes& d = DialoguesScriptes::installes();
        // Armed before the click that raises it.
        d.attendreMessage("Pas d'imprimante disponible");
        QTest::mouseClick(imprimer, Qt::LeftButton);
        VERIFIER_DIALOGUES();
        // The no-printer box has an empty title.
        QCOMPARE(d.vues.last().titre, QString());
        QVERIFY(m->findChild<QTextEdit*>("Text1")->isVisible());
        // The reminder stays shown, and focus stays on Text2.
        QCOMPARE(QApplication::focusWidget(), m->findChild<QWidget*>("Text2"));
    }
};

TAVELINX_TEST_MAIN(TstTexteAide)
#include "tst_texte_aide.moc"
