// The course preview grid and the picture printing driven as an author
// would: which entries the cells show in a few arrangements, missing views,
// files that are no pictures and pictures too big to decode, the full view,
// and the pages printed into PDF files, read back with poppler's tools.
#include "AttenteSignal.h"
#include "ChargementVue.h"
#include "ChargeurImage.h"
#include "DecodageRetenu.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichiersHostiles.h"
#include "FichiersTest.h"
#include "GrilleApercu.h"
#include "ImagesDEssai.h"
#include "ImpAperC.h"
#include "ImpressionDeroule.h"
#include "Imprimante.h"
#include "LDM.h"
#include "PlancheContact.h"
#include "ReglagesRegistre.h"
#include "LignesLisibles.h"
#include "ListeFichiers.h"
#include "MotsPdf.h"
#include "VisioMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace FichiersTest;

namespace {
// A course file on C: naming `entrees`, views in C:\Cours\V.
QString cours(const QStringList& entrees)
{
    QByteArray texte = "C:\\Cours\\V\r\n";
    for (const QString& e : entrees)
        texte += e.toLatin1() + "\r\n";
    ecrireOctets(natifC("Cours/T.SQD"), texte);
    return QStringLiteral("C:\\Cours\\T.SQD");
}

QStringList vues(int n)
{
    QStringList liste;
    for (int i = 1; i <= n; ++i)
        liste.append(QStringLiteral("V%1").arg(i, 4, 10, QChar(u'0')));
    return liste;
}

// The views V0001 to V<n> written in C:\Cours\V as small pictures; their names.
QStringList vuesEcrites(int n)
{
    const QStringList liste = vues(n);
    for (const QString& v : liste)
        ImagesDEssai::ecrire(natifC("Cours/V/" + v), QSize(64, 48), Qt::red, Qt::blue);
    return liste;
}

// The page sizes of a PDF file, in points, as pdfinfo reads them.
QSizeF taillePage(const QString& pdf)
{
    QProcess info;
    info.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000))
        return QSizeF();
    const QString texte = QString::fromUtf8(info.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(texte);
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+([0-9]+)")).match(texte);
    if (!m.hasMatch() || !pages.hasMatch() || pages.captured(1) != "1")
        return QSizeF();
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// A printed page rendered by pdftoppm at 50 dots an inch.
QImage rendu(const QString& pdf)
{
    QTemporaryDir dossier;
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftoppm"),
            {"-png", "-r", "50", "-singlefile", pdf, dossier.filePath("page")});
    if (!p.waitForFinished(30000))
        return QImage();
    return QImage(dossier.filePath("page.png"));
}

// The colour of a portrait page at (x, y) in thousandths of its printable
// area, as the print jobs lay it out.
QColor couleurPage(const QImage& page, double x, double y)
{
    QPrinter modele(QPrinter::HighResolution);
    modele.setOutputFormat(QPrinter::PdfFormat);
    modele.setPageOrientation(QPageLayout::Portrait);
    const QRectF papier = modele.paperRect(QPrinter::Point);
    const QRectF zone = modele.pageRect(QPrinter::Point);
    const double px = (zone.left() + x * zone.width() / 1000.0) / papier.width();
    const double py = (zone.top() + y * zone.height() / 1000.0) / papier.height();
    return page.pixelColor(int(px * page.width()), int(py * page.height()));
}

// The preview's full-screen view once its decode (off the window's thread)
// ended.
QLabel* vueMontree(VisioMain* v)
{
    auto* chargement = v->findChild<ChargementVue*>();
    QSignalSpy fin(chargement, &ChargementVue::chargee);
    if (chargement->enCours())
        AttenteSignal::jusquA(fin);
    return FichiersTest::controle<QLabel>(v, "Image1");
}

// What a place of the contact sheets shows.
enum class Montre { Rien, Attente, Substitut, Image };
Montre montre(const QLabel* l)
{
    const QImage i = l->pixmap().toImage();
    if (i.isNull())
        return Montre::Rien;
    const QColor centre = i.pixelColor(i.width() / 2, i.height() / 2);
    if (centre == QColor(248, 248, 248))
        return Montre::Attente;
    if (centre == QColor(160, 160, 160) && i.pixelColor(i.width() / 2, i.height() / 5) == QColor(240, 240, 240))
        return Montre::Substitut;
    // Pictures of the tests: red on the left half, blue on the right.
    if (ImagesDEssai::proche(i.pixelColor(i.width() / 4, i.height() / 2), Qt::red)
        && ImagesDEssai::proche(i.pixelColor(3 * i.width() / 4, i.height() / 2), Qt::blue))
        return Montre::Image;
    return Montre::Rien;
}
}

class TstImpressionVues : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> pdf;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    QStringList fichiersPdf() const { return QDir(pdf->path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    static void remplie(VisioMain* v)
    {
        QSignalSpy fin(v, &VisioMain::grilleRemplie);
        if (v->remplissageEnCours()) {
            // The arrow with hourglass for the whole fill, and no longer.
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
            AttenteSignal::jusquA(fin);
        }
        QVERIFY(!QApplication::overrideCursor());
    }
    static QStringList bulles(VisioMain* v)
    {
        QStringList b;
        for (int k = 0; k < GrilleApercu::CellulesMax; ++k)
            b.append(controle<QLabel>(v, QStringLiteral("Ico(%1)").arg(k))->toolTip());
        while (!b.isEmpty() && b.last().isEmpty())
            b.removeLast();
        return b;
    }
    static bool montreImage(VisioMain* v, int k)
    {
        const QLabel* l = controle<QLabel>(v, QStringLiteral("Ico(%1)").arg(k));
        return !l->pixmap().isNull();
    }
    static void affichee(ImpAperC* f)
    {
        QSignalSpy fin(f, &ImpAperC::plancheAffichee);
        if (f->chargementEnCours())
            AttenteSignal::jusquA(fin);
    }
    static QList<Montre> places(ImpAperC* f)
    {
        QList<Montre> m;
        for (int k = 1; k <= 6; ++k)
            m.append(montre(controle<QLabel>(f, QStringLiteral("Image%1").arg(k))));
        return m;
    }
    static void presser(QListWidget* liste, int ligne)
    {
        liste->scrollToItem(liste->item(ligne));
        QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
        QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
    }

    // Clicks a printing window's print button and waits for the run to end
    // (the pages print from the event loop).
    static void imprime(QWidget* f, const QString& bouton)
    {
        QSignalSpy fin(f->findChild<CadreImpression*>(), &CadreImpression::terminee);
        QTest::mouseClick(controle<QPushButton>(f, bouton), Qt::LeftButton);
        AttenteSignal::jusquA(fin);
    }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        Ecran::fixer(QSize(1024, 768));
        pdf = std::make_unique<QTemporaryDir>();
        qputenv("TAVELINX_PRINT_DIR", QFile::encodeName(pdf->path()));
    }
    void cleanup()
    {
        Ecran::liberer();
        qunsetenv("TAVELINX_PRINT_DIR");
        QCOMPARE(dialogues().bilan(), QString());
    }

    // ---- The grid ---------------------------------------------------------

    void regles_data()
    {
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("entrees");
        QTest::addColumn<int>("cellules");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("derniere");
        QTest::newRow("aucune sélection") << -1 << 100 << 42 << 0 << 41;
        QTest::newRow("fin du cours") << 79 << 100 << 42 << 79 << 99;
        QTest::newRow("cours vide") << -1 << 0 << 42 << 0 << -1;
        QTest::newRow("une case") << 5 << 10 << 1 << 5 << 5;
        QTest::newRow("600 entrées") << 590 << 600 << 42 << 590 << 599;
    }
    void regles()
    {
        QFETCH(int, selection);
        QFETCH(int, entrees);
        QFETCH(int, cellules);
        const GrilleApercu::Remplissage r = GrilleApercu::remplissage(selection, entrees, cellules);
        QTEST(r.premiere, "premiere");
        QTEST(r.derniere, "derniere");
    }

    void dispositions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("colonnes");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QString>("bulle");
        QTest::newRow("6 X 7") << 9 << 6 << 7 << "42 Vues";
        QTest::newRow("3 X 2") << 6 << 2 << 3 << "6 Vues";
        QTest::newRow("2 X 1") << 11 << 1 << 2 << "2 Vues";
        QTest::newRow("5 X 5") << 0 << 5 << 5 << "25 Vues";
    }
    // Each arrangement: the cells run down the columns, touch each other,
    // and fill the screen beside the strip; a press on the list fills them.
    void dispositions()
    {
        QFETCH(int, option);
        QFETCH(int, colonnes);
        QFETCH(int, lignes);
        vuesEcrites(50);
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(vues(50));
        contexte.dossierCours = "C:\\Cours";
        auto* v = new VisioMain(contexte);
        QPointer<VisioMain> garde(v);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        remplie(v);
        QCOMPARE(controle<QLabel>(v, "Label1")->text(), "50 Vues dans ce cours.");
        QCOMPARE(bulles(v), vues(42));
        auto* o = controle<QRadioButton>(v, QStringLiteral("Option1(%1)").arg(option));
        QTEST(o->toolTip(), "bulle");
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2));
        QCOMPARE(v->Nbcol, colonnes);
        QCOMPARE(v->Nblig, lignes);
        // Emptied until the list is pressed; tooltips are kept.
        QVERIFY(!montreImage(v, 0));
        auto* liste = controle<QListWidget>(v, "List1");
        presser(liste, 3);
        remplie(v);
        const int n = colonnes * lignes;
        QCOMPARE(bulles(v).mid(0, n), vues(50).mid(3, n));
        QCOMPARE(liste->currentRow(), 3 + n - 1);
        for (int k = 0; k < n; ++k)
            QVERIFY2(montreImage(v, k), qPrintable(QString::number(k)));
        const QRect c0 = controle<QLabel>(v, "Ico(0)")->geometry();
        if (lignes > 1)
            QCOMPARE(controle<QLabel>(v, "Ico(1)")->geometry().top(), c0.bottom() + 1);
        if (colonnes > 1)
            QCOMPARE(controle<QLabel>(v, QStringLiteral("Ico(%1)").arg(lignes))->geometry().left(), c0.right() + 1);
        const QRect dernier = controle<QLabel>(v, QStringLiteral("Ico(%1)").arg(n - 1))->geometry();
        QVERIFY(qAbs(dernier.right() + 1 - v->width()) <= 1);
        QVERIFY(qAbs(dernier.bottom() + 1 - v->height()) <= 1);
        if (n < GrilleApercu::CellulesMax)
            QVERIFY(!controle<QLabel>(v, QStringLiteral("Ico(%1)").arg(n))->isVisible());
        QTest::mouseClick(controle<QPushButton>(v, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(!garde);
    }

    // The course's entries show whole in the strip's list: a message or an
    // exercise of a dozen capitals is read, not cut after six, a longer one
    // on several lines; file names of
    // wide letters take a smaller type (not under 6 points), a long course's
    // scroll bar included; every entry tells itself whole in its tooltip.
    void nomsEntiersDansLaListe_data()
    {
        QTest::addColumn<QStringList>("entrees");
        QTest::newRow("capitales") << QStringList{"MESSAGEPAUSE", "SPCBTREGLAGE", "V0001"};
        QTest::newRow("lettres larges") << QStringList{"V0001", "WWWWWWWWWWWW", "MMMMMMMM.JPG"};
        QStringList longue = vues(80);
        longue.insert(40, "WWWWWWWWWWWW");
        longue.append("MESSAGEPAUSE CAFÉ DANS DIX MINUTES");
        QTest::newRow("cours long") << longue;
        QTest::newRow("message") << QStringList{"V0001", "MESSAGEPAUSE DE DIX MINUTES", "V0002"};
        QTest::newRow("exercice") << QStringList{"SPCBTREPÉRER LES VANNES DU CIRCUIT CARBURANT", "V0001"};
        QTest::newRow("programme") << QStringList{"V0001", "C:\\OUTILS\\SIMULATEURDEPANNE.EXE /CIRCUIT=CARBURANT"};
        QStringList autre = vues(60);
        autre.insert(30, "MESSAGEPAUSE CAFÉ DANS DIX MINUTES, RETOUR EN SALLE 4");
        QTest::newRow("cours long, message au milieu") << autre;
    }
    void nomsEntiersDansLaListe()
    {
        QFETCH(QStringList, entrees);
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(entrees);
        auto* v = new VisioMain(contexte);
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<VisioMain> garde(v);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        remplie(v);
        auto* liste = controle<QListWidget>(v, "List1");
        QCOMPARE(liste->count(), entrees.size());
        QVERIFY(liste->font().pointSizeF() >= 6.0);
        // The text of an item lies inside the item's margins, in the part of
        // the list that shows.
        const int marge = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
        for (int i = 0; i < liste->count(); ++i) {
            const QString nom = liste->item(i)->text();
            QCOMPARE(liste->item(i)->toolTip(), nom);
            if (nom.size() > 12)
                continue;
            const QRect place = liste->visualItemRect(liste->item(i));
            const int texte = liste->fontMetrics().horizontalAdvance(nom);
            const int droite = std::min(place.right() + 1, liste->viewport()->width()) - marge;
            QVERIFY2(place.left() + marge + texte <= droite,
                     qPrintable(QStringLiteral("%1 : %2 px dans %3 px").arg(nom).arg(texte).arg(droite - marge)));
        }
        // Messages, exercises and programs too, the longest included: a
        // smaller type, then the line on several lines, and no horizontal
        // scroll bar.
        const QString coupees = lignesCoupees(liste);
        QVERIFY2(coupees.isEmpty(), qPrintable(coupees));
    }

    // Entries that name no picture keep their cell, with the entry as
    // tooltip: a missing view, a program, a message, a text file, a picture
    // too big to decode, a photo while photos are off, an exercise, a
    // document. A message, an exercise and a document say their kind and
    // name in their cell; a document that is a picture shows it.
    void cellulesVides()
    {
        ImagesDEssai::ecrire(natifC("Cours/V/V0001"), QSize(64, 48), Qt::red, Qt::blue);
        ecrireOctets(natifC("Cours/V/TEXTE"), "pas une image");
        ecrireOctets(natifC("Cours/V/ENORME"), ImagesDEssai::pngDemesure(20000, 20000));
        ImagesDEssai::ecrire(natifC("Cours/V/P0001"), QSize(40, 80), Qt::green, Qt::green);
        ecrireOctets(natifC("Cours/V/notice.txt"), "à lire");
        ImagesDEssai::ecrire(natifC("Cours/V/schema.png"), QSize(64, 48), Qt::red, Qt::blue, "PNG");
        const QStringList entrees{"V0001",  "ABSENTE", "C:\\PROG.EXE",         "MESSAGEPAUSE", "TEXTE",
                                  "ENORME", "P0001",   "SPCBT Reglage du jeu", "notice.txt",   "schema.png"};
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(entrees);
        auto* v = new VisioMain(contexte);
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<VisioMain> garde(v);
        v->show();
        remplie(v);
        QCOMPARE(bulles(v), entrees);
        const QList<bool> attendu{true, false, false, false, false, false, true, false, false, true};
        for (int k = 0; k < entrees.size(); ++k)
            QCOMPARE(montreImage(v, k), attendu[k]);
        QStringList legendes;
        for (int k = 0; k < entrees.size(); ++k)
            legendes << controle<QLabel>(v, QStringLiteral("Ico(%1)").arg(k))->text();
        QCOMPARE(legendes, (QStringList{"", "", "", "Message\nMESSAGEPAUSE", "", "", "",
                                        "Exercice\nSPCBT Reglage du jeu", "Document\nnotice.txt", ""}));
        // Photos off: the photo's cell stays empty at the next fill.
        QTest::mouseClick(controle<QCheckBox>(v, "Check1"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!v->Photo);
        presser(controle<QListWidget>(v, "List1"), 0);
        remplie(v);
        QVERIFY(montreImage(v, 0));
        QVERIFY(!montreImage(v, 6));
        // Its cell still opens the photo full screen, on black.
        QTest::mouseClick(controle<QLabel>(v, "Ico(6)"), Qt::LeftButton);
        QWidget* vue = controle<QWidget>(v, "Picture1");
        QVERIFY(vue->isVisible());
        auto* image = vueMontree(v);
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(vue->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(image->height() <= v->height() && image->width() < image->height());
        QTest::mouseClick(image, Qt::LeftButton);
        QVERIFY(!vue->isVisible());
        // The huge picture opens on white without a picture, and closes.
        QTest::mouseClick(controle<QLabel>(v, "Ico(5)"), Qt::LeftButton);
        QVERIFY(vue->isVisible());
        QVERIFY(vueMontree(v)->pixmap().isNull());
        QTest::mouseClick(vue, Qt::LeftButton);
        QVERIFY(!vue->isVisible());
    }

    // A course file that is missing or holds nothing: the message at load,
    // and the other one after a click in the course-file list.
    void coursIllisible_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("present");
        QTest::newRow("absent") << "ABSENT.SQD" << false;
        QTest::newRow("0 octet") << "VIDE.SQD" << true;
    }
    void coursIllisible()
    {
        QFETCH(QString, fichier);
        QFETCH(bool, present);
        if (present)
            ecrireOctets(natifC("Cours/" + fichier), QByteArray());
        ContexteConcepteur contexte;
        contexte.fichierSQD = "C:\\Cours\\" + fichier;
        contexte.dossierCours = "C:\\Cours";
        dialogues().attendreMessage("defaut dans fichier SQD");
        auto* v = new VisioMain(contexte);
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<VisioMain> garde(v);
        QCOMPARE(dialogues().bilan(), QString());
        QCOMPARE(controle<QListWidget>(v, "List1")->count(), 0);
        QCOMPARE(controle<QLabel>(v, "Label1")->text(), QString());
        if (!present)
            return;
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        auto* fichiers = controle<ListeFichiers>(v, "File1");
        const QList<QListWidgetItem*> trouves = fichiers->findItems(fichier, Qt::MatchFixedString);
        QCOMPARE(trouves.size(), 1);
        dialogues().attendreMessage("défaut dans fichier SQD");
        QTest::mouseClick(fichiers->viewport(), Qt::LeftButton, {}, fichiers->visualItemRect(trouves[0]).center());
        QCOMPARE(dialogues().bilan(), QString());
        QCOMPARE(controle<QLabel>(v, "Label1")->text(), QString());
    }

    // ---- Contact sheets ---------------------------------------------------

    void planches_data()
    {
        QTest::addColumn<int>("entrees");
        QTest::addColumn<int>("pages");
        QTest::newRow("vide") << 0 << 1;
        QTest::newRow("5") << 5 << 1;
        QTest::newRow("6") << 6 << 2;
        QTest::newRow("13") << 13 << 3;
    }
    // Every sheet, the empty last one included, prints as a job of its own
    // with its captions and its footer; the preview's "Impression" opens the
    // sheets modal.
    void planches()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(int, entrees);
        QFETCH(int, pages);
        QStringList liste = vues(entrees);
        if (entrees > 0)
            liste[0] = "V" + QString(34, u'X'); // 35 characters: the last 30 are shown
        for (const QString& v : liste)
            ImagesDEssai::ecrire(natifC("Cours/V/" + v), QSize(64, 48), Qt::red, Qt::blue);
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(liste);
        contexte.fichierCours = "T.SQD";
        auto* v = new VisioMain(contexte);
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<VisioMain> garde(v);
        v->show();
        remplie(v);
        bool vue = false;
        QTimer::singleShot(0, this, [&] {
            auto* planches = v->findChild<ImpAperC*>();
            vue = planches != nullptr && planches->isVisible() && planches->isModal();
            if (planches)
                QTest::mouseClick(controle<QPushButton>(planches, "Command1"), Qt::LeftButton);
        });
        auto* impression = controle<QPushButton>(v, "Command2");
        QVERIFY(impression->isVisible() && impression->isEnabled());
        impression->click();
        QVERIFY(vue);
        ImpAperC f(v, "AUTRE.SQD");
        QCOMPARE(controle<QLabel>(&f, "Label1")->text(), QString::number(pages) + " pages");
        // The preview's file list has none selected: the designer's file names the sheets.
        QCOMPARE(controle<QLabel>(&f, "Label2")->text(), "AUTRE  : Page 1");
        if (entrees > 0)
            QCOMPARE(controle<QLabel>(&f, "LabIm(0)")->text(), QString(30, u'X'));
        QVERIFY(controle<QRadioButton>(&f, QStringLiteral("Page(%1)").arg(pages - 1)));
        imprime(&f, "Command3");
        const QStringList pdfs = fichiersPdf();
        QCOMPARE(pdfs.size(), pages);
        QCOMPARE(f.P, pages);
        for (int i = 0; i < pages; ++i) {
            const QSizeF t = taillePage(pdf->filePath(pdfs[i]));
            QVERIFY(!t.isEmpty() && t.width() < t.height());
            QProcess p;
            p.start(QStandardPaths::findExecutable("pdftotext"), {pdf->filePath(pdfs[i]), "-"});
            QVERIFY(p.waitForFinished(30000));
            const QString texte = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(texte.contains(QRegularExpression(QStringLiteral("AUTRE\\s+: Page %1\\b").arg(i + 1))),
                     qPrintable(texte));
            for (const QString& e : PlancheContact::entreesDePage(liste, i))
                if (!e.isEmpty())
                    QVERIFY2(texte.contains(PlancheContact::legende(e)), qPrintable(texte));
        }
    }

    // The sheets' footer names the course file selected in the designer's
    // list, else the course open in the designer (one opened from the
    // command line has none selected).
    void piedDesPlanches_data()
    {
        QTest::addColumn<QString>("fichierCours");
        QTest::addColumn<QString>("pied");
        QTest::newRow("choisi dans la liste") << "AUTRE.SQD"
                                              << "AUTRE  : Page 1";
        QTest::newRow("ouvert par la ligne de commande") << ""
                                                         << "T  : Page 1";
    }
    void piedDesPlanches()
    {
        QFETCH(QString, fichierCours);
        QFETCH(QString, pied);
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(vues(2));
        contexte.fichierCours = fichierCours;
        auto* v = new VisioMain(contexte);
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<VisioMain> garde(v);
        v->show();
        QString montre;
        QTimer::singleShot(0, this, [&] {
            if (auto* planches = v->findChild<ImpAperC*>()) {
                montre = controle<QLabel>(planches, "Label2")->text();
                QTest::mouseClick(controle<QPushButton>(planches, "Command1"), Qt::LeftButton);
            }
        });
        QTest::mouseClick(controle<QPushButton>(v, "Command2"), Qt::LeftButton);
        QCOMPARE(montre, pied);
    }

    // The sheet shows a light frame in each place until its picture is
    // decoded away from the window's thread, then the picture; a crossed
    // frame where the entry names no readable picture (missing, no
    // picture, too big to decode, a program); nothing past the course's
    // end. The printed sheet shows the same.
    void planchesDecodees()
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        for (const char* v : {"V0001", "V0002", "V0003"})
            ImagesDEssai::ecrire(natifC(QStringLiteral("Cours/V/") + v), QSize(64, 48), Qt::red, Qt::blue);
        ecrireOctets(natifC("Cours/V/TEXTE"), "pas une image");
        ecrireOctets(natifC("Cours/V/ENORME"), ImagesDEssai::pngDemesure(20000, 20000));
        const QStringList liste{"V0001", "ABSENTE", "TEXTE", "ENORME", "C:\\PROG.EXE", "V0002", "V0003"};
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(liste);
        auto* v = new VisioMain(contexte);
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<VisioMain> garde(v);
        v->show();
        remplie(v);
        ImpAperC f(v, "T.SQD");
        f.show();
        using M = Montre;
        // Nothing is decoded on the window's thread: before its events run,
        // every place that waits for a file shows the light frame.
        QCOMPARE(places(&f), (QList<M>{M::Attente, M::Attente, M::Attente, M::Attente, M::Substitut, M::Attente}));
        affichee(&f);
        QCOMPARE(places(&f), (QList<M>{M::Image, M::Substitut, M::Substitut, M::Substitut, M::Substitut, M::Image}));
        QTest::mouseClick(controle<QRadioButton>(&f, "Page(1)"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.P, 2);
        affichee(&f);
        QCOMPARE(places(&f), (QList<M>{M::Image, M::Rien, M::Rien, M::Rien, M::Rien, M::Rien}));
        QTest::mouseClick(controle<QRadioButton>(&f, "Page(0)"), Qt::LeftButton, {}, QPoint(5, 5));
        // Printed at once, before the sheet is decoded on screen.
        QSignalSpy fin(&f, &ImpAperC::impressionFinie);
        imprime(&f, "Command2");
        QCOMPARE(fin.size(), 1);
        QCOMPARE(fichiersPdf().size(), 1);
        const QImage page = rendu(pdf->filePath(fichiersPdf().at(0)));
        QVERIFY(!page.isNull());
        // Place 1 (0, 0, 495 x 250): the picture, red then blue.
        QVERIFY(ImagesDEssai::proche(couleurPage(page, 120, 125), Qt::red));
        QVERIFY(ImagesDEssai::proche(couleurPage(page, 370, 125), Qt::blue));
        // Places 2 to 5: the placeholder's light ground, off its diagonals.
        const QList<QPointF> substituts{{750, 40}, {250, 390}, {750, 390}, {250, 740}};
        for (const QPointF& point : substituts) {
            const QColor c = couleurPage(page, point.x(), point.y());
            QVERIFY2(ImagesDEssai::proche(c, QColor(240, 240, 240), 8), qPrintable(c.name()));
        }
        QVERIFY(ImagesDEssai::proche(couleurPage(page, 620, 825), Qt::red));
        // The second sheet: its five empty places print nothing.
        QTest::mouseClick(controle<QRadioButton>(&f, "Page(1)"), Qt::LeftButton, {}, QPoint(5, 5));
        imprime(&f, "Command2");
        QCOMPARE(fichiersPdf().size(), 2);
        const QImage seconde = rendu(pdf->filePath(fichiersPdf().at(1)));
        QVERIFY(ImagesDEssai::proche(couleurPage(seconde, 120, 125), Qt::red));
        for (const QPointF& point : substituts)
            QCOMPARE(couleurPage(seconde, point.x(), point.y()), QColor(Qt::white));
    }

    // Every printed line and picture stays inside the page's printable
    // area, whatever the job draws: 10 mm of paper on each side by default,
    // which any office printer prints within, or the margin set in
    // Plateforme/Impression/Marges. The paper's border gets no ink, and the
    // words start at the margin, not before.
    void dansLaZoneImprimable_data()
    {
        QTest::addColumn<QString>("travail");
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<double>("marge");
        for (const char* travail : {"image en hauteur", "image en largeur", "planche", "déroulé", "livre du maître"}) {
            QTest::addRow("%s, par défaut", travail) << QString::fromUtf8(travail) << QString() << 10.0;
            QTest::addRow("%s, 15 mm", travail) << QString::fromUtf8(travail) << "15" << 15.0;
            QTest::addRow("%s, réglage illisible", travail) << QString::fromUtf8(travail) << "large" << 10.0;
        }
    }
    void dansLaZoneImprimable()
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || !MotsPdf::disponible())
            QSKIP("pdftoppm and pdftotext (poppler-utils) are not installed");
        QFETCH(QString, travail);
        QFETCH(QString, reglage);
        QFETCH(double, marge);
        if (!reglage.isEmpty())
            ReglagesRegistre::courant().EcritReglage("Plateforme", "Impression", "Marges", reglage);
        if (travail.startsWith("image")) {
            const QSize taille = travail.endsWith("hauteur") ? QSize(300, 400) : QSize(400, 300);
            ImagesDEssai::ecrire(natifC("Cours/V/VUE"), taille, Qt::red, Qt::blue);
            Imprimante f("C:\\Cours\\V");
            f.setAttribute(Qt::WA_DeleteOnClose, false);
            f.show();
            auto* liste = controle<ListeFichiers>(&f, "File1");
            QCOMPARE(liste->count(), 1);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              liste->visualItemRect(liste->item(0)).center());
            QSignalSpy fin(&f, &Imprimante::impressionFinie);
            QTest::mouseClick(controle<QPushButton>(&f, "Command3"), Qt::LeftButton);
            AttenteSignal::jusquA(fin);
            QCOMPARE(fin.size(), 1);
        } else if (travail == "planche") {
            const QStringList liste = vuesEcrites(6);
            ContexteConcepteur contexte;
            contexte.fichierSQD = cours(liste);
            auto* v = new VisioMain(contexte);
            v->setAttribute(Qt::WA_DeleteOnClose, false);
            std::unique_ptr<VisioMain> garde(v);
            ImpAperC f(v, "T.SQD");
            QSignalSpy fin(&f, &ImpAperC::impressionFinie);
            QTest::mouseClick(controle<QPushButton>(&f, "Command2"), Qt::LeftButton);
            AttenteSignal::jusquA(fin);
            QCOMPARE(fin.size(), 1);
        } else if (travail == "livre du maître") {
            ImagesDEssai::ecrire(natifC("Cours/V/V0001"), QSize(64, 48), Qt::red, Qt::blue);
            ContexteConcepteur contexte;
            contexte.dossierVues = QStringLiteral("C:\\Cours\\V");
            contexte.entrees = QStringList{"V0001"};
            LDM f(contexte);
            f.setAttribute(Qt::WA_DeleteOnClose, false);
            f.show();
            auto* liste = controle<QListWidget>(&f, "List1");
            liste->item(0)->setSelected(true);
            QSignalSpy fin(&f, &LDM::impressionFinie);
            QTest::mouseClick(controle<QPushButton>(&f, "Command3"), Qt::LeftButton);
            AttenteSignal::jusquA(fin);
        } else {
            const QList<ImpressionDeroule::Ligne> lignes{
                {"Un titre", 16, true}, {QString(400, u'W'), 11, false}, {QString(300, u'M'), 14, true}};
            QCOMPARE(ImpressionDeroule::imprimer(lignes, "Deroule"), Impression::Resultat::Imprime);
        }
        QCOMPARE(fichiersPdf().size(), 1);
        const QString fichier = pdf->filePath(fichiersPdf().at(0));
        // The words, where the job has some, start at the margin.
        const QList<MotsPdf::Page> mots = MotsPdf::lire(fichier);
        QCOMPARE(mots.size(), 1);
        const QRectF texte = mots.first().encombrement();
        if (!travail.startsWith("image")) {
            QVERIFY(!texte.isNull());
            const double bordTexte = MotsPdf::points(marge) - 0.5;
            QVERIFY2(texte.left() >= bordTexte && texte.top() >= bordTexte,
                     qPrintable(QStringLiteral("mots dès (%1, %2) pt, marge %3 pt")
                                    .arg(texte.left())
                                    .arg(texte.top())
                                    .arg(bordTexte)));
        }
        const QImage page = rendu(fichier).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        // The margin at 50 dots an inch, less a dot for the rounding: that
        // border stays white.
        const int bord = int(marge * 50 / 25.4) - 1;
        int encre = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const bool blanc = qGray(page.pixel(x, y)) >= 250;
                const bool auBord = x < bord || y < bord || x >= page.width() - bord || y >= page.height() - bord;
                if (auBord && !blanc)
                    QFAIL(qPrintable(QStringLiteral("encre au bord du papier en (%1, %2) sur %3 x %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(page.width())
                                         .arg(page.height())));
                if (!blanc)
                    ++encre;
            }
        QVERIFY(encre > 0);
    }

    // The print run's frame, alike in the three printing windows: the
    // window's buttons withdrawn and the progress shown during a run, the
    // stop button ending it before the next page, everything back after.
    void cadreDImpression_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("imprimer");
        QTest::addColumn<QStringList>("retires");
        QTest::addColumn<bool>("masques");
        QTest::addColumn<bool>("stopAuRepos");
        QTest::newRow("Imprimante") << "Imprimante"
                                    << "Command3" << QStringList{"Command3", "Command2"} << false << false;
        QTest::newRow("LDM") << "LDM"
                             << "Command3" << QStringList{"Command3", "Command2"} << true << false;
        QTest::newRow("ImpAperC") << "ImpAperC"
                                  << "Command3" << QStringList{"Command2", "Command3"} << false << true;
    }
    void cadreDImpression()
    {
        QFETCH(QString, fenetre);
        QFETCH(QString, imprimer);
        QFETCH(QStringList, retires);
        QFETCH(bool, masques);
        QFETCH(bool, stopAuRepos);
        const QStringList liste = vuesEcrites(20);
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(liste);
        contexte.dossierVues = "C:\\Cours\\V";
        contexte.entrees = liste;
        std::unique_ptr<VisioMain> apercu;
        std::unique_ptr<QWidget> f;
        if (fenetre == "Imprimante")
            f = std::make_unique<Imprimante>(contexte.dossierVues);
        else if (fenetre == "LDM")
            f = std::make_unique<LDM>(contexte);
        else {
            apercu = std::make_unique<VisioMain>(contexte);
            apercu->setAttribute(Qt::WA_DeleteOnClose, false);
            remplie(apercu.get());
            f = std::make_unique<ImpAperC>(apercu.get(), "T.SQD");
        }
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        if (auto* l = f->findChild<QListWidget*>(fenetre == "LDM" ? "List1" : "File1"))
            l->selectAll();
        auto* stop = controle<QPushButton>(f.get(), "Command4");
        auto* progression = controle<QProgressBar>(f.get(), "Progression");
        QCOMPARE(stop->text(), "&Stoppe l'impression");
        QCOMPARE(stop->isVisible(), stopAuRepos);
        QVERIFY(!progression->isVisible());
        bool vu = false;
        connect(progression, &QProgressBar::valueChanged, this, [&](int n) {
            if (n != 1)
                return;
            vu = progression->isVisible() && stop->isVisible() && progression->maximum() >= 3;
            for (const QString& b : retires) {
                auto* bouton = controle<QPushButton>(f.get(), b);
                vu = vu && (masques ? !bouton->isVisible() : bouton->isVisible() && !bouton->isEnabled());
            }
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        imprime(f.get(), imprimer);
        QVERIFY(vu);
        QCOMPARE(fichiersPdf().size(), 1);
        QVERIFY(!progression->isVisible());
        QCOMPARE(stop->isVisible(), stopAuRepos);
        for (const QString& b : retires) {
            auto* bouton = controle<QPushButton>(f.get(), b);
            QVERIFY(bouton->isVisible() && bouton->isEnabled());
        }
        f.reset();
    }

    // Closing a window during a run stops it; the window closes once the
    // page under way is done.
    void fermeturePendantLImpression()
    {
        const QStringList liste = vuesEcrites(30);
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(liste);
        auto* v = new VisioMain(contexte);
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<VisioMain> garde(v);
        remplie(v);
        ImpAperC f(v, "T.SQD");
        f.show();
        connect(controle<QProgressBar>(&f, "Progression"), &QProgressBar::valueChanged, this, [&](int n) {
            if (n == 2)
                QTest::mouseClick(controle<QPushButton>(&f, "Command1"), Qt::LeftButton);
        });
        imprime(&f, "Command3");
        QCOMPARE(fichiersPdf().size(), 2);
        QTRY_VERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    // Without a printer each window says so once, and gives its buttons back.
    void sansImprimante_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("Imprimante") << "Imprimante";
        QTest::newRow("LDM") << "LDM";
        QTest::newRow("ImpAperC toutes") << "ImpAperC";
        QTest::newRow("ImpAperC une page") << "ImpAperC1";
    }
    void sansImprimante()
    {
        QFETCH(QString, fenetre);
        qunsetenv("TAVELINX_PRINT_DIR");
        if (!QPrinterInfo::availablePrinterNames().isEmpty() || !Impression::dossierPdf().isEmpty())
            QSKIP("this machine has a printer");
        const QStringList liste = vuesEcrites(8);
        ContexteConcepteur contexte;
        contexte.fichierSQD = cours(liste);
        contexte.dossierVues = "C:\\Cours\\V";
        contexte.entrees = liste;
        std::unique_ptr<VisioMain> apercu;
        std::unique_ptr<QWidget> f;
        QString imprimer = "Command3";
        if (fenetre == "Imprimante")
            f = std::make_unique<Imprimante>(contexte.dossierVues);
        else if (fenetre == "LDM")
            f = std::make_unique<LDM>(contexte);
        else {
            apercu = std::make_unique<VisioMain>(contexte);
            apercu->setAttribute(Qt::WA_DeleteOnClose, false);
            remplie(apercu.get());
            f = std::make_unique<ImpAperC>(apercu.get(), "T.SQD");
            if (fenetre == "ImpAperC1")
                imprimer = "Command2";
        }
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        if (auto* l = f->findChild<QListWidget*>(fenetre == "LDM" ? "List1" : "File1"))
            l->selectAll();
        dialogues().attendreMessage("Pas d'imprimante disponible");
        imprime(f.get(), imprimer);
        QCOMPARE(dialogues().bilan(), QString());
        QVERIFY(controle<QPushButton>(f.get(), imprimer)->isVisible());
        QVERIFY(controle<QPushButton>(f.get(), imprimer)->isEnabled());
        QVERIFY(!controle<QProgressBar>(f.get(), "Progression")->isVisible());
        f.reset();
    }

    // Each page's picture is decoded off the window's thread: while a page
    // waits for its picture the window answers and the run goes no further.
    // A view refused unread (listed, then replaced by a named pipe, a link
    // to /dev/zero or a file far too big) prints an empty frame that names
    // it, and the run goes on; a stop while a page waits ends the run there.
    void pagesDecodeesHorsDeLaFenetre_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("genre"); // -1: the view is a picture, and the run is stopped
        QTest::addColumn<QString>("texte");
        using FichiersHostiles::Genre;
        for (const char* fenetre : {"Imprimante", "LDM"}) {
            QTest::addRow("%s, tube nommé", fenetre)
                << fenetre << int(Genre::Tube) << "« V0002 » n'est pas un fichier ordinaire.";
            QTest::addRow("%s, lien vers /dev/zero", fenetre)
                << fenetre << int(Genre::Zero) << "« V0002 » n'est pas un fichier ordinaire.";
            QTest::addRow("%s, trop grand", fenetre)
                << fenetre << int(Genre::TropGrand) << "« V0002 » est trop grand (plus de 128 Mo).";
            QTest::addRow("%s, arrêt pendant un décodage", fenetre) << fenetre << -1 << QString();
        }
    }
    void pagesDecodeesHorsDeLaFenetre()
    {
        if (!MotsPdf::disponible())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QString, fenetre);
        QFETCH(int, genre);
        QFETCH(QString, texte);
        const QStringList liste = vuesEcrites(3);
        ContexteConcepteur contexte;
        contexte.dossierVues = "C:\\Cours\\V";
        contexte.entrees = liste;
        std::unique_ptr<QWidget> f;
        if (fenetre == "Imprimante")
            f = std::make_unique<Imprimante>(contexte.dossierVues);
        else
            f = std::make_unique<LDM>(contexte);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        attendreVues(f.get());
        auto* l = f->findChild<QListWidget*>(fenetre == "LDM" ? "List1" : "File1");
        QCOMPARE(l->count(), 3);
        if (genre >= 0)
            QVERIFY(FichiersHostiles::fabriquer(FichiersHostiles::Genre(genre), natifC("Cours/V/V0002"),
                                                ChargeurImage::octetsMax() + 1, lireOctets(natifC("Cours/V/V0001"))));
        l->selectAll();
        FichiersHostiles::Debloqueur garde(natifC("Cours/V/V0002"), std::chrono::seconds(20));
        DecodageRetenu retenu(QStringLiteral("V0002"));
        QSignalSpy fin(f->findChild<CadreImpression*>(), &CadreImpression::terminee);
        QTest::mouseClick(controle<QPushButton>(f.get(), "Command3"), Qt::LeftButton);
        retenu.attendreRetenue();
        QTRY_COMPARE(fichiersPdf().size(), 1);
        bool tire = false;
        QTimer::singleShot(0, f.get(), [&tire] { tire = true; });
        QTRY_VERIFY(tire);
        QCOMPARE(fichiersPdf().size(), 1);
        QVERIFY(fin.isEmpty());
        if (genre < 0) {
            // The run ends while the picture is still held, its page unprinted.
            QTest::mouseClick(controle<QPushButton>(f.get(), "Command4"), Qt::LeftButton);
            AttenteSignal::jusquA(fin);
            retenu.liberer();
            QCOMPARE(fichiersPdf().size(), 1);
            QVERIFY(controle<QPushButton>(f.get(), "Command3")->isEnabled());
            QVERIFY(controle<QPushButton>(f.get(), "Command3")->isVisible());
            return;
        }
        retenu.liberer();
        AttenteSignal::jusquA(fin);
        QVERIFY2(!garde.arreter(), "l'impression attendait un écrivain sur le tube");
        QCOMPARE(fichiersPdf().size(), 3);
        const QList<MotsPdf::Page> pages = MotsPdf::lire(pdf->filePath(fichiersPdf().at(1)));
        QCOMPARE(pages.size(), 1);
        QStringList mots;
        for (const MotsPdf::Mot& m : pages.first().mots)
            mots.append(m.texte);
        // Compatibility form: the type's ligatures read as their letters.
        const QString lu = mots.join(u' ').replace("&apos;", "'").normalized(QString::NormalizationForm_KC);
        QVERIFY2(lu.contains(texte), qPrintable(lu));
    }

    // ---- Picture printing -------------------------------------------------

    void pagesParImage()
    {
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        ImagesDEssai::ecrire(natifC("Cours/V/A_LARGE"), QSize(120, 60), Qt::red, Qt::blue);
        ImagesDEssai::ecrire(natifC("Cours/V/B_HAUTE"), QSize(60, 120), Qt::red, Qt::blue);
        ImagesDEssai::ecrire(natifC("Cours/V/C_CARRE"), QSize(80, 80), Qt::red, Qt::blue);
        ecrireOctets(natifC("Cours/V/D_TEXTE"), "pas une image");
        ecrireOctets(natifC("Cours/V/E_ENORME"), ImagesDEssai::pngDemesure(20000, 20000));
        ImagesDEssai::ecrire(natifC("Cours/V/F_LARGE"), QSize(90, 30), Qt::red, Qt::blue, "PNG");
        auto* f = new Imprimante("C:\\Cours\\V");
        QPointer<Imprimante> garde(f);
        f->show();
        auto* liste = controle<ListeFichiers>(f, "File1");
        QCOMPARE(liste->count(), 6);
        // Chosen from the last to the first: they print in list order.
        for (int i = 5; i >= 0; --i)
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              liste->visualItemRect(liste->item(i)).center());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          liste->visualItemRect(liste->item(1)).center());
        QCOMPARE(liste->selectedItems().size(), 5);
        QSignalSpy fin(f, &Imprimante::impressionFinie);
        imprime(f, "Command3");
        QCOMPARE(fin.size(), 1);
        const QStringList pages = fichiersPdf();
        QCOMPARE(pages.size(), 3);
        const QList<bool> paysage{true, false, true};
        for (int i = 0; i < pages.size(); ++i) {
            const QSizeF t = taillePage(pdf->filePath(pages[i]));
            QVERIFY2(!t.isEmpty(), qPrintable(pages[i]));
            QCOMPARE(t.width() > t.height(), paysage[i]);
        }
        QVERIFY2(liste->selectedItems().isEmpty(),
                 qPrintable(liste->selectedItems().value(0) ? liste->selectedItems().value(0)->text() : QString()));
        QTest::mouseClick(controle<QPushButton>(f, "Command2"), Qt::LeftButton);
        QTRY_VERIFY(!garde);
    }

    void rienDeChoisi()
    {
        ImagesDEssai::ecrire(natifC("Cours/V/A"), QSize(120, 60), Qt::red, Qt::blue);
        Imprimante f("C:\\Cours\\V");
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        imprime(&f, "Command3");
        QVERIFY(fichiersPdf().isEmpty());
    }

    // 102 files chosen: the first 101 in list order print, one page each.
    void tableDeCentUn()
    {
        for (int i = 0; i < 102; ++i)
            ImagesDEssai::ecrire(natifC(QStringLiteral("Cours/V/V%1").arg(i, 4, 10, QChar(u'0'))), QSize(8, 4), Qt::red,
                                 Qt::blue, "PNG");
        Imprimante f("C:\\Cours\\V");
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        auto* liste = controle<ListeFichiers>(&f, "File1");
        liste->selectAll();
        imprime(&f, "Command3");
        QCOMPARE(fichiersPdf().size(), CadreImpression::PagesMax);
        // The last file, past the table, was never previewed nor printed.
        QCOMPARE(liste->currentRow(), CadreImpression::PagesMax - 1);
    }

    // Long file names are read whole in the file list, on several lines
    // when they must, and the list never scrolls sideways; a click on a
    // name of several lines chooses that name.
    void nomsEntiersDesFichiers()
    {
        const QString longue = QStringLiteral("SCHEMA-HYDRAULIQUE-GENERAL-TRAIN");
        ImagesDEssai::ecrire(natifC("Cours/V/" + longue), QSize(120, 60), Qt::red, Qt::blue);
        ImagesDEssai::ecrire(natifC("Cours/V/V0001"), QSize(120, 60), Qt::red, Qt::blue);
        ImagesDEssai::ecrire(natifC("Cours/V/Schéma du circuit de freinage, vue de détail du train gauche.bmp"),
                             QSize(120, 60), Qt::red, Qt::blue);
        Imprimante f("C:\\Cours\\V");
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* liste = controle<ListeFichiers>(&f, "File1");
        QCOMPARE(liste->count(), 3);
        QTRY_COMPARE(lignesCoupees(liste), QString());
        const QList<QListWidgetItem*> items = liste->findItems(longue, Qt::MatchFixedString);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->toolTip(), longue);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          liste->visualItemRect(items.first()).center());
        QCOMPARE(liste->selectedItems(), items);
    }
};

TAVELINX_TEST_MAIN(TstImpressionVues)
#include "tst_impression_vues.moc"
