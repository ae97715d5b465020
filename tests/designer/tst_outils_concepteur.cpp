// The designer's course printing and its rarely used commands driven as an
// author would: the listing printed into a PDF file and read back with
// poppler's tools (lines, order, sizes, indents, fonts), the hours asked,
// the frame of rarely used buttons and the tool windows it opens, the About
// frame, the help file, the course file sent to the trash and the
// full-screen photo.
#include "CadreAPropos.h"
#include "CarteLecteurs.h"
#include "DialoguesScriptes.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "GrandeImage.h"
#include "ImpressionDeroule.h"
#include "LanceurEnregistreur.h"
#include "ListeFichiers.h"
#include "LocaleSysteme.h"
#include "Organisate.h"
#include "RangeesBoutons.h"
#include "Registre.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

using namespace FichiersTest;

namespace {
// Application name under which every setting in these tests is read and written; init stores the
// courses folder and the text visibility under it, in the "Chemin" section.
const QString app = QStringLiteral("Duzovodoridu");

// Writes a solid dark cyan picture of the given size in the given format. The format is passed
// explicitly, so the file name needs no extension; this is how init gives the extensionless view
// files PNG, JPEG and BMP contents.
void image(const QString& natif, QSize taille, const char* format = "PNG")
{
    QImage i(taille, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    QVERIFY(i.save(natif, format));
}

// Runs a command-line tool found on the PATH and returns what it printed to standard output,
// decoded as UTF-8. If the tool cannot be found, cannot start, or runs longer than 30 seconds, the
// result is an empty string, so later text checks fail instead of hanging.
QString sortie(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(programme), arguments);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One word of a PDF page as `pdftotext -bbox` places it.
struct Mot {
    QString texte;
    // x and y are the word's left and top edges in PDF points, measured from the page's top-left
    // corner as pdftotext writes them, so a larger y lies further down the page. hauteur is yMax
    // minus yMin, and the tests compare it to tell font sizes apart.
    double x = 0, y = 0, hauteur = 0;
};
// Reads every word of every page, in pdftotext's output order. For example, xMin="72" yMin="100"
// yMax="112" gives x 72, y 100 and hauteur 12. Only the &apos; entity is turned back into an
// apostrophe; any other entity stays as written.
QList<Mot> mots(const QString& pdf)
{
    QList<Mot> liste;
    const QString html = sortie(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Built once and reused across calls. It expects the four attributes in pdftotext's order and
    // leaves xMax uncaptured, because only the left edge, the top edge and the height are used.
    static const QRegularExpression mot(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = mot.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        liste.append({m.captured(4).replace(QStringLiteral("&apos;"), QStringLiteral("'")), m.captured(1).toDouble(),
                      m.captured(2).toDouble(), m.captured(3).toDouble() - m.captured(2).toDouble()});
    }
    return liste;
}
// Returns the first word whose text matches exactly, or null if none does. The pointer points into
// `liste`, so the list must outlive it, as the test's local `m` does.
const Mot* trouve(const QList<Mot>& liste, const QString& texte)
{
    for (const Mot& m : liste)
        if (m.texte == texte)
            return &m;
    return nullptr;
}
}

class TstOutilsConcepteur : public QObject {
    Q_OBJECT

    std::unique_ptr<Organisate> f;
    // A new temporary folder for each test, named to the program through TAVELINX_PRINT_DIR in
    // init, so fichiersPdf only ever sees the PDFs printed by the current test.
    std::unique_ptr<QTemporaryDir> pdf;

    // The scripted dialogues shared by the tests. Each test registers the messages it expects,
    // with their answers, before the click that raises them; VERIFIER_DIALOGUES and the check in
    // cleanup then look at what was shown.
    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    // The recording launcher. The aide test sets whether a launch succeeds and whether the viewer
    // gives up, then reads the documents it was asked to open.
    LanceurEnregistreur& lanceur() { return LanceurEnregistreur::installe(); }
    template <typename T = QWidget>
    T* c(const QString& nom) { return controle<T>(f.get(), nom); }
    void clic(const QString& nom) { QTest::mouseClick(c<QPushButton>(nom), Qt::LeftButton); }
    // Lists only the .pdf files in the print folder, sorted by name, so a test can check that
    // exactly one listing was printed, or none.
    QStringList fichiersPdf() const
    {
        return QDir(pdf->path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    // Replaces any previous main window with a new one, which destroys the old one first. An empty
    // command line opens no course; supprimerLeCours passes a course path instead.
    void demarrer(const QString& ligneCommande = QString())
    {
        f = std::make_unique<Organisate>();
        QVERIFY(f->demarrer(ligneCommande));
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    // Clicking a course in the file list must fill List1 with its entries; an empty List1 means
    // the course was not loaded.
    void ouvrir(const QString& cours)
    {
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), cours));
        QVERIFY(c<QListWidget>("List1")->count() > 0);
    }
    // Shows the frame of rarely used buttons, as the author does first.
    void montrePlus()
    {
        // Command22 toggles the strip (see cadrePlus), so it is clicked only when the strip is
        // hidden; clicking it unconditionally would hide a strip that is already shown.
        if (c<QWidget>("Plus")->isHidden())
            clic("Command22");
        QVERIFY(c<QWidget>("Plus")->isVisible());
    }

    // "Imprim Déroulé" on the sample course, `reponse` typed as the hours
    // allotted: the printed listing's text in `texte`.
    void imprimerDeroule(const std::optional<QString>& reponse, QString* texte)
    {
        // The dialogues come in this order: the print question, answered Yes, then the hours
        // prompt. A `reponse` of nullopt plays a cancelled prompt, as the "annulée" row of
        // mauvaisesReponses uses it. The text is read back with -layout, so the indents survive as
        // spaces.
        demarrer();
        ouvrir("21 Moteur.SQD");
        montrePlus();
        dialogues().attendreMessage("Voulez vous imprimer", Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Temp alloué", reponse);
        clic("Command13");
        VERIFIER_DIALOGUES();
        QCOMPARE(fichiersPdf().size(), 1);
        *texte = sortie("pdftotext", {"-layout", pdf->filePath(fichiersPdf().first()), "-"});
    }

private Q_SLOTS:
    // Every test starts from a fresh environment on a 1280 by 1024 screen; the photo placements
    // below depend on that size. The course file's first line is the views folder and is followed
    // by four entries: a view, a photo, a message and a long photo name. The é is written as a
    // single byte.
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        lanceur().reinitialiser();
        Ecran::fixer(QSize(1280, 1024));
        pdf = std::make_unique<QTemporaryDir>();
        qputenv("TAVELINX_PRINT_DIR", QFile::encodeName(pdf->path()));
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        r.EcritReglage(app, "Chemin", "TextVisible", "Non");
        QDir().mkpath(natifC("Tavelinx/21"));
        image(natifC("Tavelinx/21/12"), QSize(40, 30));
        image(natifC("Tavelinx/21/P3"), QSize(30, 60), "JPEG");
        image(natifC("Tavelinx/21/P0101"), QSize(200, 50), "BMP");
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"),
                     "C:\\Tavelinx\\21\r\n12\r\nP3\r\nMESSAGE Pause caf\xE9\r\nPhotoLongue\r\n");
    }
    // The main window goes first; then any tool window or full-screen photo still showing is
    // closed. The final check requires every scripted dialogue to have been used.
    void cleanup()
    {
        f.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        Ecran::liberer();
        qunsetenv("TAVELINX_PRINT_DIR");
        QCOMPARE(dialogues().bilan(), QString());
    }

    // ---- The listing ------------------------------------------------------

    void heures_data()
    {
        // The rows spell out the rules of lisHeures. A comma counts as the decimal point, and
        // blanks are dropped. Reading stops at the first character that cannot continue a number,
        // so " 3 , 5 h" gives 3.5 and "3,5,2" stops at its second separator. An exponent is read
        // ("1,5e1" gives 15). An overflow ("1e999"), letters and empty input all give 0.
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<double>("heures");
        QTest::newRow("point") << "4.5" << 4.5;
        QTest::newRow("virgule") << "3,5" << 3.5;
        QTest::newRow("virgule et blancs") << " 3 , 5 h" << 3.5;
        QTest::newRow("virgule en tête") << ",5" << 0.5;
        QTest::newRow("virgule finale") << "4," << 4.0;
        QTest::newRow("deux virgules") << "3,5,2" << 3.5;
        QTest::newRow("point puis virgule") << "3.5,2" << 3.5;
        QTest::newRow("virgule et exposant") << "1,5e1" << 15.0;
        QTest::newRow("virgule négative") << "-2,25" << -2.25;
        QTest::newRow("blancs") << " 4 . 5 h" << 4.5;
        QTest::newRow("lettres") << "abc" << 0.0;
        QTest::newRow("vide") << "" << 0.0;
        QTest::newRow("négatif") << "-3" << -3.0;
        QTest::newRow("exposant") << "1e9" << 1e9;
        QTest::newRow("exposant incomplet") << "2e" << 2.0;
        QTest::newRow("trop grand") << "1e999" << 0.0;
        QTest::newRow("demi") << ".5" << 0.5;
    }
    void heures()
    {
        QFETCH(QString, reponse);
        QTEST(ImpressionDeroule::lisHeures(reponse), "heures");
    }

    // What each kind of entry becomes. A view is indented by 32 spaces at 12 points. A name
    // starting with a capital P is a photo: it is indented by 24 spaces and prefixed with "Photo",
    // at 12 points for "P3" but 8 points for "P0101X". A message is indented by 8 spaces at 8
    // points. A lower-case p and an empty line are both handled as views.
    void lignes_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("taille");
        QTest::newRow("vue") << "12" << QString(32, u' ') + "12" << 12;
        QTest::newRow("photo") << "P3" << QString(24, u' ') + "Photo P3" << 12;
        QTest::newRow("photo longue") << "P0101X" << QString(24, u' ') + "Photo P0101X" << 8;
        QTest::newRow("message") << "MESSAGE Pause café" << QString(8, u' ') + "MESSAGE Pause café" << 8;
        QTest::newRow("p minuscule") << "p12" << QString(32, u' ') + "p12" << 12;
        QTest::newRow("vide") << "" << QString(32, u' ') << 12;
    }
    void lignes()
    {
        QFETCH(QString, ligne);
        // The view count and the hours are passed separately from the lines. One entry gives nine
        // lines: the title at index 0 (the .SQD suffix dropped, 17 points, bold), the folder line
        // at index 3, the entry at index 5 and the two timing lines at the end. The last of those
        // is checked to share the entry's size.
        const auto l = ImpressionDeroule::listing("21 Moteur.SQD", "C:\\Tavelinx\\21", {ligne}, 1, 1);
        QCOMPARE(l.size(), 9);
        QCOMPARE(l[0], (ImpressionDeroule::Ligne{QString(16, u' ') + "21 Moteur", 17, true}));
        // The folder is followed by 8 spaces and the label, at 11 points, not bold. listing()
        // keeps the folder's case; the printed PDF in imprimerUnDeroule shows it in capitals.
        QCOMPARE(l[3], (ImpressionDeroule::Ligne{"C:\\Tavelinx\\21        = Chemin des vues...", 11, false}));
        QTEST(l[5].texte, "texte");
        QTEST(l[5].taille, "taille");
        QCOMPARE(l[8].taille, l[5].taille);
    }

    // Views per hour are printed as a whole number: 60 over 4.5 gives 13, and 30 over 2 gives 15.
    // Zero or negative hours give "?", and 30 over 1e9 gives 0. The hours are written with a
    // decimal comma and without a trailing ",0": 4.5 becomes "4,5" and 1e9 becomes "1000000000".
    void timing_data()
    {
        QTest::addColumn<int>("vues");
        QTest::addColumn<double>("heures");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("parHeure");
        QTest::newRow("4,5 heures") << 60 << 4.5 << "60 Vues pour ce cours de 4,5 heures." << "Ca fait 13 Vues à l'heure.";
        QTest::newRow("heures entières") << 30 << 2.0 << "30 Vues pour ce cours de 2 heures." << "Ca fait 15 Vues à l'heure.";
        QTest::newRow("sans heures") << 30 << 0.0 << "30 Vues pour ce cours de 0 heures." << "Ca fait ? Vues à l'heure.";
        QTest::newRow("négatif") << 30 << -3.0 << "30 Vues pour ce cours de -3 heures." << "Ca fait ? Vues à l'heure.";
        QTest::newRow("énorme") << 30 << 1e9 << "30 Vues pour ce cours de 1000000000 heures."
                                << "Ca fait 0 Vues à l'heure.";
    }
    void timing()
    {
        QFETCH(int, vues);
        QFETCH(double, heures);
        const auto l = ImpressionDeroule::listing("T.SQD", "C:\\T", {"12"}, vues, heures);
        // Both timing lines are indented by exactly 8 spaces, so the indent is checked and then
        // cut off before the texts are compared.
        QVERIFY(l.at(l.size() - 2).texte.startsWith(QString(8, u' ')));
        QTEST(l.at(l.size() - 2).texte.mid(8), "total");
        QTEST(l.last().texte.mid(8), "parHeure");
        QVERIFY(l.last().texte.startsWith(QString(8, u' ')));
    }

    // ---- Printing from the window -----------------------------------------

    void imprimerUnDeroule()
    {
        // The full path from the window to the PDF. The title of the first dialogue belongs to the
        // print question and that of the second to the hours prompt. All four entries, the MESSAGE
        // line included, count as views, so 4 views over 2 hours gives 2 per hour. PhotoLongue
        // starts with a capital P and is therefore printed as "Photo PhotoLongue".
        demarrer();
        ouvrir("21 Moteur.SQD");
        montrePlus();
        QCOMPARE(c<QPushButton>("Command13")->toolTip(), "Imprimer le déroulé de ce cours");
        QVERIFY(c<QPushButton>("Command13")->isEnabled());
        dialogues().attendreMessage("Voulez vous imprimer ce déroulé de cours ???", Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Temp alloué pour ce cours?", QStringLiteral("2"));
        clic("Command13");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.at(0).titre, "Impression");
        QCOMPARE(dialogues().vues.at(1).titre, "Organisation");
        QCOMPARE(fichiersPdf().size(), 1);
        const QString fichier = pdf->filePath(fichiersPdf().first());

        // The lines in their order.
        QStringList texte;
        // -layout pads the lines with runs of spaces; simplifying them and dropping the blank ones
        // leaves only the printed lines, in order.
        for (const QString& l : sortie("pdftotext", {"-layout", fichier, "-"}).split(u'\n'))
            if (!l.trimmed().isEmpty())
                texte.append(l.simplified());
        QCOMPARE(texte, (QStringList{"21 Moteur", "C:\\TAVELINX\\21 = Chemin des vues...", "12", "Photo P3",
                                     "MESSAGE Pause café", "Photo PhotoLongue", "4 Vues pour ce cours de 2 heures.",
                                     "Ca fait 2 Vues à l'heure."}));

        // Sizes and indents: the view and the photo at 12 points, the long
        // lines at 8, the title at 17; views further in than photos, photos
        // further in than the long lines.
        const QList<Mot> m = mots(fichier);
        const Mot* titre = trouve(m, "Moteur");
        const Mot* vue = trouve(m, "12");
        const Mot* photo = trouve(m, "P3");
        const Mot* message = trouve(m, "MESSAGE");
        const Mot* longue = trouve(m, "PhotoLongue");
        const Mot* chemin = trouve(m, "C:\\TAVELINX\\21");
        QVERIFY(titre && vue && photo && message && longue && chemin);
        // With 17 and 12 points, the title is about 1.4 times the height of a view, and a view is
        // 1.5 times the height of an 8-point message. Heights within half a point count as the
        // same size.
        QVERIFY(titre->hauteur > vue->hauteur * 1.2);
        QVERIFY(std::abs(vue->hauteur - photo->hauteur) < 0.5);
        QVERIFY(vue->hauteur > message->hauteur * 1.3);
        QVERIFY(std::abs(message->hauteur - longue->hauteur) < 0.5);
        // The indents were written as spaces (32, 24, 8, then none for the folder line), so the
        // left edges must come in that order. "Photo" finds the first one, in front of P3.
        QVERIFY(vue->x > trouve(m, "Photo")->x);
        QVERIFY(trouve(m, "Photo")->x > message->x);
        QVERIFY(message->x > chemin->x);
        // pdftotext's y grows down the page, so increasing y checks that the title, folder, view,
        // photo and message are printed top to bottom.
        QVERIFY(titre->y < chemin->y && chemin->y < vue->y && vue->y < photo->y && photo->y < message->y);

        // One family: bold for the title, regular for the rest.
        const QStringList polices = sortie("pdffonts", {fichier}).split(u'\n').mid(2);
        // pdffonts prints two header lines, which mid(2) skips. Each row's first column is the
        // font name; any subset prefix ending in "+" is cut off, so the two fonts of one family
        // remain, one of them bold.
        QStringList noms;
        for (const QString& l : polices)
            if (!l.trimmed().isEmpty())
                noms.append(l.section(u' ', 0, 0).section(u'+', -1));
        QCOMPARE(noms.size(), 2);
        QVERIFY2(noms.filter("Bold").size() == 1, qPrintable(noms.join(", ")));
    }

    // 150 views cannot fit on one page, so the listing must break onto a second one; 150 views
    // over 4.5 hours gives 33 per hour. Only lines made of nothing but digits are collected, which
    // excludes the title, the folder line and the timing lines. Their count and their ends are
    // then checked.
    void longDerouleSurPlusieursPages()
    {
        QByteArray texte = "C:\\Tavelinx\\21\r\n";
        for (int i = 1; i <= 150; ++i)
            texte += QByteArray::number(i) + "\r\n";
        ecrireOctets(natifC("Tavelinx/21 Long.SQD"), texte);
        demarrer();
        ouvrir("21 Long.SQD");
        montrePlus();
        dialogues().attendreMessage("Voulez vous imprimer", Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Temp alloué", QStringLiteral("4.5"));
        clic("Command13");
        VERIFIER_DIALOGUES();
        QCOMPARE(fichiersPdf().size(), 1);
        const QString fichier = pdf->filePath(fichiersPdf().first());
        const QString info = sortie("pdfinfo", {fichier});
        // pdfinfo reports the page count on a line starting with "Pages:".
        const auto pages = QRegularExpression("Pages:\\s+([0-9]+)").match(info);
        QVERIFY(pages.hasMatch());
        QVERIFY(pages.captured(1).toInt() >= 2);
        const QString tout = sortie("pdftotext", {"-layout", fichier, "-"});
        QVERIFY(tout.contains("150 Vues pour ce cours de 4,5 heures."));
        QVERIFY(tout.contains("Ca fait 33 Vues à l'heure."));
        // Every line printed once, in order.
        QStringList nombres;
        for (const QString& l : tout.split(u'\n'))
            if (QRegularExpression("^\\s*[0-9]+\\s*$").match(l).hasMatch())
                nombres.append(l.trimmed());
        QCOMPARE(nombres.size(), 150);
        QCOMPARE(nombres.first(), "1");
        QCOMPARE(nombres.last(), "150");
    }

    // A cancelled prompt, letters, an empty answer and a negative answer all end in "?". A huge
    // answer prints 0 views per hour instead.
    void mauvaisesReponses_data()
    {
        QTest::addColumn<std::optional<QString>>("reponse");
        QTest::addColumn<QString>("parHeure");
        QTest::newRow("lettres") << std::optional<QString>("abc") << "Ca fait ? Vues";
        QTest::newRow("vide") << std::optional<QString>("") << "Ca fait ? Vues";
        QTest::newRow("annulée") << std::optional<QString>() << "Ca fait ? Vues";
        QTest::newRow("négative") << std::optional<QString>("-3") << "Ca fait ? Vues";
        QTest::newRow("énorme") << std::optional<QString>("1e9") << "Ca fait 0 Vues";
    }
    void mauvaisesReponses()
    {
        QFETCH(std::optional<QString>, reponse);
        QFETCH(QString, parHeure);
        QString texte;
        imprimerDeroule(reponse, &texte);
        // A failed check inside imprimerDeroule only returns from that helper, so the test stops
        // here before reading a text that was never filled in.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(texte.contains(parHeure));
    }

    // Hours typed with a decimal comma, as the timing lists write them, or
    // with a dot: the listing prints the same hours and views per hour.
    void heuresDecimales_data()
    {
        QTest::addColumn<QString>("reponse");
        QTest::newRow("virgule") << "3,5";
        QTest::newRow("point") << "3.5";
        QTest::newRow("virgule et blancs") << " 3 , 5 ";
    }
    // 4 views over 3.5 hours gives 1 per hour, and the hours print as "3,5" whichever separator
    // was typed. The text is simplified because -layout can stretch the spaces between words.
    void heuresDecimales()
    {
        QFETCH(QString, reponse);
        QString texte;
        imprimerDeroule(reponse, &texte);
        if (QTest::currentTestFailed())
            return;
        texte = texte.simplified();
        QVERIFY2(texte.contains("4 Vues pour ce cours de 3,5 heures.") && texte.contains("Ca fait 1 Vues à l'heure."),
                 qPrintable(texte));
    }

    // Answering No to the question ends the command: only that one dialogue is seen, no hours are
    // asked and no PDF is written.
    void nonNImprimeRien()
    {
        demarrer();
        ouvrir("21 Moteur.SQD");
        montrePlus();
        dialogues().attendreMessage("Voulez vous imprimer", Dialogues::Reponse::Non);
        clic("Command13");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QVERIFY(fichiersPdf().isEmpty());
    }

    // The course file is deleted after it was opened, so the print must read it again from disk.
    // The failure is reported only after both questions were answered, and nothing is printed.
    void coursDisparu()
    {
        demarrer();
        ouvrir("21 Moteur.SQD");
        montrePlus();
        QVERIFY(QFile::remove(natifC("Tavelinx/21 Moteur.SQD")));
        dialogues().attendreMessage("Voulez vous imprimer", Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Temp alloué", QStringLiteral("2"));
        dialogues().attendreMessage("ne peut pas être lu");
        clic("Command13");
        VERIFIER_DIALOGUES();
        QVERIFY(fichiersPdf().isEmpty());
    }

    // Without TAVELINX_PRINT_DIR the real printers are used. The test can only show the no-printer
    // message on a machine that has none, and it checks that the last dialogue has an empty title.
    void sansImprimante()
    {
        qunsetenv("TAVELINX_PRINT_DIR");
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this machine has a printer");
        demarrer();
        ouvrir("21 Moteur.SQD");
        montrePlus();
        dialogues().attendreMessage("Voulez vous imprimer", Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Temp alloué", QStringLiteral("2"));
        dialogues().attendreMessage("Pas d'imprimante disponible");
        clic("Command13");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, QString());
    }

    // The print folder names a regular file, not a folder; the author gets the same message as
    // when there is no printer.
    void dossierPdfImpossible()
    {
        ecrireOctets(pdf->filePath("fichier"), "pas un dossier");
        qputenv("TAVELINX_PRINT_DIR", QFile::encodeName(pdf->filePath("fichier")));
        demarrer();
        ouvrir("21 Moteur.SQD");
        montrePlus();
        dialogues().attendreMessage("Voulez vous imprimer", Dialogues::Reponse::Oui);
        dialogues().attendreSaisie("Temp alloué", QStringLiteral("2"));
        dialogues().attendreMessage("Pas d'imprimante disponible");
        clic("Command13");
        VERIFIER_DIALOGUES();
    }

    // ---- Rarely used buttons and the tool windows -------------------------

    void cadrePlus()
    {
        // The strip starts hidden. Each click of Command22 toggles the strip, the tooltip and the
        // icon, and after showing the strip the keyboard goes to the "dummy" control. No course is
        // opened here, so the print buttons must stay disabled.
        demarrer();
        QVERIFY(c<QWidget>("Plus")->isHidden());
        QCOMPARE(c<QPushButton>("Command22")->toolTip(), "Affiche les boutons rarement utilisés");
        const qint64 cache = c<QPushButton>("Command22")->icon().cacheKey();
        clic("Command22");
        QVERIFY(c<QWidget>("Plus")->isVisible());
        QCOMPARE(c<QPushButton>("Command22")->toolTip(), "Cache ces boutons");
        QVERIFY(c<QPushButton>("Command22")->icon().cacheKey() != cache);
        QCOMPARE(QApplication::focusWidget(), c<QWidget>("dummy"));
        clic("Command22");
        QVERIFY(c<QWidget>("Plus")->isHidden());
        QCOMPARE(c<QPushButton>("Command22")->toolTip(), "Affiche les boutons rarement utilisés");
        // Without a course the printing buttons wait.
        for (const char* b : {"Command13", "Command16", "CLivreduMaitre"})
            QVERIFY2(!c<QPushButton>(b)->isEnabled(), b);
    }

    // The strip breaks into rows within a width, its columns as wide as
    // their widest button.
    void rangeesDeBoutons_data()
    {
        // colonnes gets the widths, a 6-pixel gap and the width limit, and gives the most columns
        // that fit, laid out row after row. The eight widths add up to 820, so 820 plus 7 gaps
        // fits exactly and one pixel less drops to 7 columns. With four columns, column i holds
        // buttons i and i+4: 110, 100, 120 and 130. If no count fits, or there are no buttons, the
        // result is 1.
        QTest::addColumn<QList<int>>("largeurs");
        QTest::addColumn<int>("largeurMax");
        QTest::addColumn<int>("colonnes");
        const QList<int> huit{80, 90, 100, 90, 110, 100, 120, 130};
        QTest::newRow("tout sur une ligne") << huit << 2000 << 8;
        QTest::newRow("juste assez pour huit") << huit << 820 + 7 * 6 << 8;
        QTest::newRow("un pixel de moins") << huit << 820 + 7 * 6 - 1 << 7;
        // Four columns: 110, 100, 120, 130 wide, three gaps.
        QTest::newRow("deux rangées") << huit << 460 + 3 * 6 << 4;
        QTest::newRow("un bouton trop large") << QList<int>{80, 900, 80} << 500 << 1;
        QTest::newRow("aucun bouton") << QList<int>{} << 500 << 1;
    }
    void rangeesDeBoutons()
    {
        QFETCH(QList<int>, largeurs);
        QFETCH(int, largeurMax);
        QFETCH(int, colonnes);
        QCOMPARE(RangeesBoutons::colonnes(largeurs, 6, largeurMax), colonnes);
    }

    // With the strip open, the path boxes of the save frame and of the
    // views folder frame take the author's clicks and keys, and every button
    // of the strip stays in view, under nothing.
    void cadrePlusLaisseLesChemins_data()
    {
        // Frame2 opens once an entry is removed and "Enr" is clicked; Frame4 opens on a click on
        // Label7.
        QTest::addColumn<QString>("cadre");
        QTest::addColumn<QString>("boite");
        QTest::newRow("Enregistrement") << "Frame2"
                                        << "Chem";
        QTest::newRow("Source des vues du cours") << "Frame4"
                                                  << "Text5";
    }
    void cadrePlusLaisseLesChemins()
    {
        QFETCH(QString, cadre);
        QFETCH(QString, boite);
        demarrer();
        ouvrir("21 Moteur.SQD");
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        montrePlus();
        if (cadre == "Frame2") {
            QVERIFY(cliquerElement(c<QListWidget>("List1"), "12"));
            clic("Supp");
            clic("Enr");
        } else {
            QTest::mouseClick(c<QWidget>("Label7"), Qt::LeftButton);
        }
        QVERIFY(c<QWidget>(cadre)->isVisible());
        QVERIFY(c<QWidget>("Plus")->isVisible());
        auto* b = c<QLineEdit>(boite);
        // A widget's rectangle in the main window's coordinates, so that widgets under different
        // parents can be compared for overlap.
        const auto dansFenetre = [this](const QWidget* w) { return QRect(w->mapTo(f.get(), QPoint()), w->size()); };
        QVERIFY(!dansFenetre(c<QWidget>("Plus")).intersects(dansFenetre(c<QWidget>(cadre))));
        // A click at the box's centre, through the window, lands on the box.
        const QPoint centre = dansFenetre(b).center();
        QCOMPARE(f->childAt(centre), b);
        // The click goes through the window, not straight to the widget, so it lands on whatever
        // widget is on top at that point; this is what proves the strip does not cover the box.
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(QApplication::focusWidget(), b);
        const QString avant = b->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), "\\X");
        QCOMPARE(b->text(), avant + "\\X");
        // Every button of the strip shows whole in the window, under nothing.
        const QList<QPushButton*> boutons = c<QWidget>("Plus")->findChildren<QPushButton*>();
        QCOMPARE(boutons.size(), 8);
        for (QPushButton* p : boutons) {
            QVERIFY2(p->isVisible(), qPrintable(p->objectName()));
            QVERIFY2(f->rect().contains(dansFenetre(p)), qPrintable(p->objectName()));
            QVERIFY2(dansFenetre(c<QWidget>("Plus")).contains(dansFenetre(p)), qPrintable(p->objectName()));
            QCOMPARE(f->childAt(dansFenetre(p).center()), p);
        }
        // Clicked through the window, a button of the strip answers.
        dialogues().attendreMessage("Voulez vous imprimer", Dialogues::Reponse::Non);
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, dansFenetre(c<QWidget>("Command13")).center());
        VERIFIER_DIALOGUES();
    }

    // An empty retour means the tool window is closed from its frame; otherwise the named button
    // inside it is clicked. The tool window is found by its title.
    void lanceurs_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("retour");
        QTest::newRow("ORMO") << "Ormo" << "ORMO Récuperator !!!" << "";
        QTest::newRow("aperçu") << "Command15" << "Apercu" << "Command1";
        QTest::newRow("impression des vues") << "Command16" << "Impression" << "";
        QTest::newRow("livre du maître") << "CLivreduMaitre" << "Livre du maitre" << "Command2";
        QTest::newRow("mise à jour") << "Maj" << "Mise à Jour" << "";
    }
    void lanceurs()
    {
        QFETCH(QString, bouton);
        QFETCH(QString, titre);
        QFETCH(QString, retour);
        demarrer();
        ouvrir("21 Moteur.SQD");
        montrePlus();
        clic(bouton);
        QWidget* outil = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == titre)
                outil = w;
        QVERIFY2(outil, qPrintable(titre));
        QVERIFY(!f->isVisible());
        // Closing may delete the tool window, so it is watched through a QPointer; it must then be
        // either gone or hidden.
        QPointer<QWidget> garde(outil);
        if (retour.isEmpty())
            outil->close();
        else
            QTest::mouseClick(outil->findChild<QPushButton*>(retour), Qt::LeftButton);
        QTRY_VERIFY(f->isVisible());
        QTRY_VERIFY(!garde || !garde->isVisible());
    }

    // The teacher's book opens from the frame with the course's entries,
    // the button's picture as its icon; "&Retour" brings the main window back.
    void livreDuMaitreOuvert()
    {
        // The teacher's book is found by its object name, "LDM". Sharing the button's picture is
        // checked through the icon's cache key.
        demarrer();
        ouvrir("21 Moteur.SQD");
        montrePlus();
        QCOMPARE(c<QPushButton>("CLivreduMaitre")->toolTip(), "Impression du livre du maître");
        clic("CLivreduMaitre");
        QWidget* ldm = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "LDM")
                ldm = w;
        QVERIFY(ldm);
        QVERIFY(!f->isVisible());
        QCOMPARE(ldm->windowIcon().cacheKey(), c<QPushButton>("CLivreduMaitre")->icon().cacheKey());
        QVERIFY(ldm->findChild<QListWidget*>("List1")->count() > 0);
        QTest::mouseClick(ldm->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QTRY_VERIFY(f->isVisible());
    }

    // The player's resume file lies among the views: no list of views of
    // the designer shows it, the main window's, the teacher's book's
    // "Vues disponibles" and "Imprim Vues" alike.
    void repriseHorsDesListesDeVues_data()
    {
        // The resume file sits in the views folder. Each list must still show only the three
        // pictures, sorted. For the tool windows, Option1 is clicked if it exists before their
        // File1 list is read.
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("Vues Disponibles") << ""
                                          << "";
        QTest::newRow("Livre du maître, Vues disponibles") << "CLivreduMaitre"
                                                           << "LDM";
        QTest::newRow("Imprim Vues") << "Command16"
                                     << "Imprimante";
    }
    void repriseHorsDesListesDeVues()
    {
        QFETCH(QString, bouton);
        QFETCH(QString, fenetre);
        ecrireOctets(natifC("Tavelinx/21/Last.txt"), "01/12/2026\r\n 2 \r\n");
        demarrer();
        ouvrir("21 Moteur.SQD");
        const ListeFichiers* liste = c<ListeFichiers>("File2");
        if (!bouton.isEmpty()) {
            montrePlus();
            clic(bouton);
            QWidget* outil = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == fenetre)
                    outil = w;
            QVERIFY(outil);
            if (auto* option1 = outil->findChild<QPushButton*>("Option1"))
                QTest::mouseClick(option1, Qt::LeftButton);
            liste = outil->findChild<ListeFichiers*>("File1");
            QVERIFY(liste && liste->isEnabled());
        }
        // Both sides become QDir objects, so the folder compares as the same one whatever
        // separators the list's path uses.
        QCOMPARE(QDir(versNatif(liste->chemin())), QDir(natifC("Tavelinx/21")));
        QCOMPARE(textes(liste), (QStringList{"12", "P0101", "P3"}));
    }

    // ---- About, help and the trash ----------------------------------------

    void versionAffichee()
    {
        // versionProgramme must always have the form of three dot-separated numbers.
        QCOMPARE(CadreAPropos::texteVersion(3, 0, 5), "Version 3.0.5");
        QVERIFY(QRegularExpression("^Version [0-9]+\\.[0-9]+\\.[0-9]+$")
                    .match(CadreAPropos::versionProgramme())
                    .hasMatch());
    }

    // A dummy executable with a fixed modification time is placed in the program folder; LabAP(3)
    // must show that time as day, French month name and year. The About frame replaces the picture
    // while it is open, and closes on the button or on a click on a label. Label16 opens the
    // settings editor as a child of the main window, with the frame closed.
    void aPropos()
    {
        const QString exe = QDir(DossierProgramme::natif()).filePath("Duzovodoridu.exe");
        QDir().mkpath(DossierProgramme::natif());
        ecrireOctets(exe, "#!/bin/sh\n");
        {
            QFile fichier(exe);
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            QVERIFY(fichier.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), QFileDevice::FileModificationTime));
        }
        demarrer();
        QLabel* vue = c<QLabel>("Vue");
        QVERIFY(c<QWidget>("APRopo")->isHidden());
        QCOMPARE(c<QPushButton>("Ap")->toolTip(), "Informations sur la version et l'auteur du logiciel.");
        clic("Ap");
        QVERIFY(c<QWidget>("APRopo")->isVisible());
        QVERIFY(vue->isHidden());
        QCOMPARE(c<QGroupBox>("APRopo")->title(), "A Propos de l'Duzovodoridu de cours... ");
        QCOMPARE(c<QLabel>("LabelVersion")->text(), CadreAPropos::versionProgramme());
        QCOMPARE(c<QLabel>("LabAP(3)")->text(), "05 mars 2024");
        QCOMPARE(c<QLabel>("LabAP(1)")->text(),
                 "Pour toute information s'adresser à l'auteur du programme: Meryc VELIN");
        clic("Ap");
        QVERIFY(c<QWidget>("APRopo")->isHidden());
        QVERIFY(vue->isVisible());
        // A click on a label closes it too.
        clic("Ap");
        QTest::mouseClick(c<QLabel>("LabAP(1)"), Qt::LeftButton);
        QVERIFY(c<QWidget>("APRopo")->isHidden());
        QVERIFY(vue->isVisible());
        // "Configuration avancée": the settings editor over the visible window.
        sAppNomPourTest();
        clic("Ap");
        QTest::mouseClick(c<QLabel>("Label16"), Qt::LeftButton);
        Registre* registre = f->findChild<Registre*>();
        QVERIFY(registre);
        QTRY_VERIFY(registre->isVisible());
        QVERIFY(f->isVisible());
        QVERIFY(c<QWidget>("APRopo")->isHidden());
        QVERIFY(vue->isVisible());
        registre->close();
    }

    // Only .htm and .html files are candidates. The one named after the program is preferred in
    // any case, and otherwise the first by name wins ("a.html" before "b.htm"). A file whose
    // contents do not look like HTML, an empty file and an unreadable one are treated as if there
    // were no help file. When the launch fails, the author sees the file's path; when the viewer
    // gives up, the file was handed over but the message still appears.
    void aide_data()
    {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QByteArray>("contenu"); // of every file; "-" = a file whose reading fails
        QTest::addColumn<bool>("reussite");
        QTest::addColumn<bool>("ouvreurRefuse");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ouvert");
        const QByteArray html = "<!DOCTYPE html>\n<html lang=\"fr\"><body>Aide</body></html>\n";
        const QString inexistant = "Le fichier d'aide est inexistant.";
        QTest::newRow("aucun") << QStringList{"Lisez.txt"} << html << true << false << inexistant << "";
        QTest::newRow("aide Windows seule")
            << QStringList{"Duzovodoridu.chm"} << QByteArray("ITSF\x03\0\0\0") << true << false << inexistant << "";
        QTest::newRow("deux : le premier") << QStringList{"b.htm", "a.html"} << html << true << false << ""
                                           << "a.html";
        QTest::newRow("la sienne d'abord")
            << QStringList{"Aide.htm", "Duzovodoridu.HTM", "Instructeur.htm"} << html << true << false << ""
            << "Duzovodoridu.HTM";
        QTest::newRow("pas du HTML") << QStringList{"Duzovodoridu.htm"} << QByteArray("ITSF\x03\0\0\0<html>") << true
                                     << false << inexistant << "";
        QTest::newRow("vide") << QStringList{"Duzovodoridu.htm"} << QByteArray() << true << false << inexistant << "";
        QTest::newRow("illisible") << QStringList{"Duzovodoridu.htm"} << QByteArray("-") << true << false << inexistant
                                   << "";
        QTest::newRow("refusé") << QStringList{"a.htm"} << html << false << false
                                << "Impossible de lancer l'aide !\n\nAucun visionneur n'a pu ouvrir le fichier "
                                   "d'aide C:\\Tavelinx\\Vuzaz\\Programmes\\a.htm."
                                << "";
        QTest::newRow("le visionneur abandonne")
            << QStringList{"Duzovodoridu.htm"} << html << true << true
            << "Aucun visionneur n'a pu ouvrir le fichier d'aide C:\\Tavelinx\\Vuzaz\\Programmes\\Duzovodoridu.htm."
            << "Duzovodoridu.htm";
    }
    void aide()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, reussite);
        QFETCH(bool, ouvreurRefuse);
        QFETCH(QString, message);
        QFETCH(QString, ouvert);
        QDir().mkpath(DossierProgramme::natif());
        for (const QString& nom : fichiers) {
            const QString chemin = QDir(DossierProgramme::natif()).filePath(nom);
            if (contenu == "-")
                QVERIFY(QFile::link("/proc/self/mem", chemin)); // opens, but reading it fails
            else
                ecrireOctets(chemin, contenu);
        }
        lanceur().reussite = reussite;
        lanceur().ouvreurRefuse = ouvreurRefuse;
        demarrer();
        QCOMPARE(c<QPushButton>("ComAide")->toolTip(), "Ouverture du fichier d'aide.");
        if (!message.isEmpty())
            dialogues().attendreMessage(message);
        clic("ComAide");
        if (!message.isEmpty())
            QTRY_COMPARE(dialogues().vues.size(), 1);
        VERIFIER_DIALOGUES();
        // When nothing opened, the tooltip is unchanged and, if the launcher works, no document
        // was handed to it. When the help file opened, the launcher got its full path and the
        // tooltip becomes its name.
        if (ouvert.isEmpty()) {
            QCOMPARE(c<QPushButton>("ComAide")->toolTip(), "Ouverture du fichier d'aide.");
            if (reussite)
                QCOMPARE(lanceur().documents, QStringList());
        } else {
            QCOMPARE(lanceur().documents, QStringList{QDir(DossierProgramme::natif()).filePath(ouvert)});
            QCOMPARE(c<QPushButton>("ComAide")->toolTip(), ouvert);
        }
        // The missing-help message carries the title "Fichier introuvable".
        if (message == "Le fichier d'aide est inexistant.")
            QCOMPARE(dialogues().vues.last().titre, "Fichier introuvable");
    }

    void supprimerLeCours()
    {
        // A course opened from the command line has no file selected in
        // the list: nothing happens.
        demarrer("C:\\Tavelinx\\21 Moteur.SQD");
        QCOMPARE(c<QPushButton>("Command1")->text(), "< Supprimer");
        QCOMPARE(c<QPushButton>("Command1")->toolTip(), "Envoi du fichier SQD à la corbeille.");
        clic("Command1");
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.isEmpty());
        QVERIFY(QFile::exists(natifC("Tavelinx/21 Moteur.SQD")));
        // The first window goes before a second one is started without a command line.
        f.reset();

        demarrer();
        ouvrir("21 Moteur.SQD");
        // The question names the course. No keeps the file and its entry in the list; Yes moves it
        // to the trash and drops it from the file list, while the four loaded entries stay in
        // List1.
        dialogues().attendreMessage("21 Moteur.SQD", Dialogues::Reponse::Non);
        clic("Command1");
        QVERIFY(QFile::exists(natifC("Tavelinx/21 Moteur.SQD")));
        QVERIFY(textes(c<ListeFichiers>("File1")).contains("21 Moteur.SQD"));
        dialogues().attendreMessage("21 Moteur.SQD", Dialogues::Reponse::Oui);
        clic("Command1");
        VERIFIER_DIALOGUES();
        QVERIFY(!QFile::exists(natifC("Tavelinx/21 Moteur.SQD")));
        QVERIFY(!textes(c<ListeFichiers>("File1")).contains("21 Moteur.SQD"));
        // The course stays in the list, as it was.
        QCOMPARE(c<QListWidget>("List1")->count(), 4);
        // The trash folder under the user's data folder, where removed files are moved.
        const QString corbeille = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
        QVERIFY(QFile::exists(corbeille + "/21 Moteur.SQD"));
    }

    // ---- The full-screen photo --------------------------------------------

    void placement_data()
    {
        // The picture is scaled to the full screen height, keeping its proportions, and centred
        // across the width. 300 by 600 becomes 512 by 1024 at x (1280 - 512) / 2 = 384; 2000 by
        // 500 becomes 4096 by 1024 at x (1280 - 4096) / 2 = -1408, cut at both sides. A picture
        // with no height gives an empty rectangle.
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QRect>("place");
        QTest::newRow("portrait") << QSize(300, 600) << QSize(1280, 1024) << QRect(384, 0, 512, 1024);
        QTest::newRow("paysage") << QSize(2000, 500) << QSize(1280, 1024) << QRect(-1408, 0, 4096, 1024);
        QTest::newRow("aux proportions") << QSize(640, 512) << QSize(1280, 1024) << QRect(0, 0, 1280, 1024);
        QTest::newRow("vide") << QSize(0, 0) << QSize(1280, 1024) << QRect();
        QTest::newRow("sans hauteur") << QSize(10, 0) << QSize(1280, 1024) << QRect();
    }
    void placement()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, ecran);
        QTEST(GrandeImage::placement(image, ecran), "place");
    }

    // Row 1 of List1 is P3, as listed in the course. -1 means P0101 is chosen from the views list
    // and shown through Command9; its 4 to 1 proportions give the same place as the "paysage" row.
    void photoPleinEcran_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QRect>("place");
        // P3 is 30 by 60: full height, centred, black bands at both sides.
        QTest::newRow("portrait") << 1 << "Command8" << QRect(384, 0, 512, 1024);
        // P0101 is 200 by 50: cut at both sides.
        QTest::newRow("panorama") << -1 << "Command9" << QRect(-1408, 0, 4096, 1024);
    }
    void photoPleinEcran()
    {
        QFETCH(int, ligne);
        QFETCH(QString, bouton);
        QFETCH(QRect, place);
        demarrer();
        ouvrir("21 Moteur.SQD");
        // A row number picks an entry from the course's list; -1 picks P0101 from the views list.
        if (ligne >= 0)
            QVERIFY(cliquerElement(c<QListWidget>("List1"), c<QListWidget>("List1")->item(ligne)->text()));
        else
            QVERIFY(cliquerElement(c<ListeFichiers>("File2"), "P0101"));
        QPushButton* b = c<QPushButton>(bouton);
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        // The photo button hides itself once clicked.
        QVERIFY(b->isHidden());
        GrandeImage* g = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* i = qobject_cast<GrandeImage*>(w))
                g = i;
        QVERIFY(g);
        QPointer<GrandeImage> garde(g);
        QVERIFY(QTest::qWaitForWindowExposed(g));
        QLabel* itemP = g->findChild<QLabel*>("ItemP");
        // ItemP shows only once the picture has loaded, so its geometry is read after it becomes
        // visible.
        QTRY_VERIFY(itemP->isVisible());
        QCOMPARE(itemP->geometry(), place);
        QVERIFY(g->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(g->palette().color(QPalette::Window), QColor(Qt::black));
        // The photo opens in a frameless black window while the main window stays visible, and no
        // wait cursor is left behind. A click on the photo closes its window and deletes it.
        QVERIFY(f->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QTest::mouseClick(g, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!garde);
    }

    // P3 holds text, not a picture. The wait cursor must still go away, and the picture label
    // stays hidden.
    void photoIllisible()
    {
        ecrireOctets(natifC("Tavelinx/21/P3"), "pas une image");
        demarrer();
        ouvrir("21 Moteur.SQD");
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "P3"));
        clic("Command8");
        GrandeImage* g = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* i = qobject_cast<GrandeImage*>(w))
                g = i;
        QVERIFY(g);
        // The hourglass goes once the picture was tried.
        QTRY_VERIFY(!QApplication::overrideCursor());
        QVERIFY(g->findChild<QLabel*>("ItemP")->isHidden());
        g->close();
    }

private:
    static void sAppNomPourTest();
};

#include "LitAppNom.h"
// Sets the name returned by sAppNom to "Tavelinx"; aPropos calls this before opening the settings
// editor.
void TstOutilsConcepteur::sAppNomPourTest()
{
    sAppNom() = QStringLiteral("Tavelinx");
}

TAVELINX_TEST_MAIN(TstOutilsConcepteur)
#include "tst_outils_concepteur.moc"
