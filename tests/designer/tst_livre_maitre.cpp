// The teacher's book driven as an author would: the preview of an entry
// (picture, name, instructor text), the pages printed into PDF files and
// read back with poppler's tools, the folder's files as the other list, and
// a base left exactly as it was.
#include "AttenteSignal.h"
#include "ChargementVue.h"
#include "ChargeurImage.h"
#include "ContexteConcepteur.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "DecodageRetenu.h"
#include "FabriqueBaseTexte.h"
#include "FichiersHostiles.h"
#include "FichiersTest.h"
#include "ImagesDEssai.h"
#include "LDM.h"
#include "LivreDuMaitre.h"
#include "LignesLisibles.h"
#include "ListeFichiers.h"
#include "MotsPdf.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

using namespace FichiersTest;

namespace {
QString texteDuPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The preview's picture once its decode (off the window's thread) ended.
QLabel* imageMontree(LDM& f)
{
    auto* chargement = f.findChild<ChargementVue*>();
    QSignalSpy fin(chargement, &ChargementVue::chargee);
    if (chargement->enCours())
        AttenteSignal::jusquA(fin);
    return FichiersTest::controle<QLabel>(&f, "Image1");
}

// A word as pdftotext -bbox writes it, read as text: its XML entities
// replaced and its ligatures ("ﬁ", "ﬂ") spelt out.
QString motLu(const QString& mot)
{
    QString t = mot;
    t.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    return t.normalized(QString::NormalizationForm_KC);
}

bool portrait(const QString& pdf)
{
    QProcess info;
    info.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000))
        return false;
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"))
                       .match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() && m.captured(1).toDouble() < m.captured(2).toDouble();
}
}

class TstLivreMaitre : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> pdf;
    ContexteConcepteur contexte;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    QStringList fichiersPdf() const { return QDir(pdf->path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    static void cliquer(QListWidget* liste, int ligne, Qt::KeyboardModifiers touches = Qt::ControlModifier)
    {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, touches, liste->visualItemRect(liste->item(ligne)).center());
    }

private Q_SLOTS:
    // On the printed page the picture stands centred over the rule below
    // it, whatever the page's margins.
    void imageCentreeSurLaRegle_data()
    {
        QTest::addColumn<QRectF>("zone");
        QTest::newRow("page entière") << QRectF(0, 0, 1000, 1000);
        QTest::newRow("marges") << QRectF(37, 20, 520, 800);
    }
    void imageCentreeSurLaRegle()
    {
        QFETCH(QRectF, zone);
        QImage feuille(1100, 1000, QImage::Format_RGB32);
        feuille.fill(Qt::white);
        QImage vue(40, 30, QImage::Format_RGB32);
        vue.fill(Qt::red);
        {
            QPainter peintre(&feuille);
            LivreDuMaitre::dessinerPages(peintre, zone, vue, QString(), QStringLiteral("V1"), QString(), {});
        }
        // The extent across of the pixels of one colour on a row.
        const auto etendue = [&feuille](int y, QRgb couleur) {
            int debut = -1, fin = -1;
            for (int x = 0; x < feuille.width(); ++x)
                if (feuille.pixel(x, y) == couleur) {
                    if (debut < 0)
                        debut = x;
                    fin = x;
                }
            return std::pair{debut, fin};
        };
        const auto [imageDebut, imageFin] = etendue(int(zone.top() + zone.height() * 0.2), qRgb(255, 0, 0));
        const auto [regleDebut, regleFin] = etendue(int(zone.top() + zone.height() * 0.45), qRgb(0, 0, 0));
        QVERIFY(imageDebut >= 0 && regleDebut >= 0);
        QVERIFY2(std::abs((imageDebut + imageFin) - (regleDebut + regleFin)) <= 3,
                 qPrintable(QStringLiteral("image %1..%2, règle %3..%4")
                                .arg(imageDebut).arg(imageFin).arg(regleDebut).arg(regleFin)));
    }

    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        pdf = std::make_unique<QTemporaryDir>();
        qputenv("TAVELINX_PRINT_DIR", QFile::encodeName(pdf->path()));
        ImagesDEssai::ecrire(natifC("Cours/21/v2101"), QSize(160, 120), Qt::red, Qt::blue);
        ImagesDEssai::ecrire(natifC("Cours/21/v2102"), QSize(120, 160), Qt::green, Qt::blue);
        ecrireOctets(natifC("Cours/21/notice.txt"), "pas une image");
        QVERIFY(FabriqueBaseTexte::creer(
            natifC("Cours/TextSQD.mdb"),
            {{"21",
              {{"V2101", FabriqueBaseTexte::rtf("Ouvrir le capot\\par Contrôler l'huile")},
               {"notice.txt", FabriqueBaseTexte::rtf("Lire la notice")}}}}));
        contexte = ContexteConcepteur{};
        contexte.dossierVues = QStringLiteral("C:\\Cours\\21");
        contexte.entrees = QStringList{"v2101", "v2102", "Messieurs - Dames..."};
        contexte.db = QStringLiteral("C:\\Cours\\TextSQD.mdb");
    }
    void cleanup()
    {
        qunsetenv("TAVELINX_PRINT_DIR");
        QCOMPARE(dialogues().bilan(), QString());
    }

    // At opening the course's entries are the active list, the first one
    // previewed with its name in capitals and its text.
    void ouverture()
    {
        LDM f(contexte);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QCOMPARE(f.windowTitle(), "Livre du maitre");
        auto* list1 = controle<QListWidget>(&f, "List1");
        auto* file1 = controle<ListeFichiers>(&f, "File1");
        QVERIFY(list1->isEnabled());
        QVERIFY(!file1->isEnabled());
        QCOMPARE(list1->count(), 3);
        QCOMPARE(controle<QLabel>(&f, "Label1")->text(), "V2101");
        QCOMPARE(controle<QTextEdit>(&f, "Text1")->toPlainText(), "Ouvrir le capot\nContrôler l'huile");
        QVERIFY(!imageMontree(f)->pixmap().isNull());
        // An entry without a row: no text, its own picture.
        cliquer(list1, 1, Qt::NoModifier);
        QCOMPARE(controle<QLabel>(&f, "Label1")->text(), "V2102");
        QCOMPARE(controle<QTextEdit>(&f, "Text1")->toPlainText(), QString());
        QVERIFY(!imageMontree(f)->pixmap().isNull());
        // A message entry has no picture: the former view's is not left on show.
        cliquer(list1, 2, Qt::NoModifier);
        QCOMPARE(controle<QLabel>(&f, "Label1")->text(), "MESSIEURS - DAMES...");
        QVERIFY(imageMontree(f)->pixmap().isNull());
        QVERIFY(imageMontree(f)->text().isEmpty());
    }

    // A view that is no ordinary file, or far too big, is refused unread
    // off the window's thread: the window answers, the picture stays empty
    // and names the entry.
    void vueQuiNEstPasUnFichier_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("texte");
        using FichiersHostiles::Genre;
        QTest::newRow("tube nommé") << int(Genre::Tube) << "« v2102 » n'est pas un fichier ordinaire.";
        QTest::newRow("lien vers /dev/zero") << int(Genre::Zero) << "« v2102 » n'est pas un fichier ordinaire.";
        QTest::newRow("trop grand") << int(Genre::TropGrand) << "« v2102 » est trop grand (plus de 128 Mo).";
    }
    void vueQuiNEstPasUnFichier()
    {
        QFETCH(int, genre);
        QFETCH(QString, texte);
        QVERIFY(FichiersHostiles::fabriquer(FichiersHostiles::Genre(genre), natifC("Cours/21/v2102"),
                                            ChargeurImage::octetsMax() + 1, lireOctets(natifC("Cours/21/v2101"))));
        LDM f(contexte);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QVERIFY(!imageMontree(f)->pixmap().isNull());
        FichiersHostiles::Debloqueur garde(natifC("Cours/21/v2102"), std::chrono::seconds(20));
        cliquer(controle<QListWidget>(&f, "List1"), 1, Qt::NoModifier);
        QCOMPARE(controle<QLabel>(&f, "Label1")->text(), "V2102");
        QLabel* image = imageMontree(f);
        QVERIFY2(!garde.arreter(), "le livre attendait un écrivain sur le tube");
        QVERIFY(image->pixmap().isNull());
        QCOMPARE(image->text(), texte);
        // The next entry's picture takes its place.
        cliquer(controle<QListWidget>(&f, "List1"), 0, Qt::NoModifier);
        QVERIFY(!imageMontree(f)->pixmap().isNull());
        QVERIFY(imageMontree(f)->text().isEmpty());
    }

    // The selected entries print in list order, one portrait page each,
    // whatever the order they were chosen in; the selection is gone after.
    void impressionDesEntrees()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QByteArray base = lireOctets(natifC("Cours/TextSQD.mdb"));
        LDM f(contexte);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        auto* list1 = controle<QListWidget>(&f, "List1");
        list1->clearSelection();
        cliquer(list1, 2);
        cliquer(list1, 0);
        QSignalSpy fin(&f, &LDM::impressionFinie);
        QTest::mouseClick(controle<QPushButton>(&f, "Command3"), Qt::LeftButton);
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.size(), 1);
        const QStringList pages = fichiersPdf();
        QCOMPARE(pages.size(), 2);
        const QString premiere = texteDuPdf(pdf->filePath(pages[0]));
        QVERIFY2(premiere.contains("Ouvrir le capot") && premiere.contains("Contrôler l'huile")
                     && premiere.contains("V2101"),
                 qPrintable(premiere));
        QVERIFY(premiere.indexOf("Ouvrir le capot") < premiere.indexOf("V2101"));
        const QString seconde = texteDuPdf(pdf->filePath(pages[1]));
        // The name starts at 84 % of the width, whole in smaller type.
        QVERIFY2(seconde.contains("MESSIEURS") && seconde.contains("DAMES...") && !seconde.contains("capot"),
                 qPrintable(seconde));
        for (const QString& p : pages)
            QVERIFY(portrait(pdf->filePath(p)));
        QVERIFY(list1->selectedItems().isEmpty());
        QVERIFY(controle<QPushButton>(&f, "Command3")->isVisible());
        QVERIFY(controle<QPushButton>(&f, "Command2")->isVisible());
        QCOMPARE(controle<QLabel>(&f, "Label1")->text(), "MESSIEURS - DAMES...");
        QCOMPARE(lireOctets(natifC("Cours/TextSQD.mdb")), base);
    }

    // A page prints its own entry's text, even when the author previews
    // another entry while the page waits for its picture.
    void texteDeLaPageQuiAttend()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        LDM f(contexte);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        auto* list1 = controle<QListWidget>(&f, "List1");
        list1->clearSelection();
        cliquer(list1, 0);
        imageMontree(f);
        QSignalSpy fin(&f, &LDM::impressionFinie);
        {
            DecodageRetenu retenu(QStringLiteral("v2101"));
            QTest::mouseClick(controle<QPushButton>(&f, "Command3"), Qt::LeftButton);
            QVERIFY(retenu.attendreRetenue());
            cliquer(list1, 1, Qt::NoModifier);
            QCOMPARE(controle<QLabel>(&f, "Label1")->text(), "V2102");
            QCOMPARE(controle<QTextEdit>(&f, "Text1")->toPlainText(), QString());
            retenu.liberer();
        }
        AttenteSignal::jusquA(fin);
        const QStringList pages = fichiersPdf();
        QCOMPARE(pages.size(), 1);
        const QString page = texteDuPdf(pdf->filePath(pages[0]));
        QVERIFY2(page.contains("Ouvrir le capot") && page.contains("Contrôler l'huile") && page.contains("V2101"),
                 qPrintable(page));
    }

    // "Vues disponibles": every file of the folder, a file that is no
    // picture printed with its name and text; nothing chosen prints nothing.
    void vuesDisponibles()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        LDM f(contexte);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QTest::mouseClick(controle<QPushButton>(&f, "Option1"), Qt::LeftButton);
        auto* file1 = controle<ListeFichiers>(&f, "File1");
        QVERIFY(file1->isEnabled());
        QVERIFY(!controle<QListWidget>(&f, "List1")->isEnabled());
        QCOMPARE(file1->count(), 3);
        file1->clearSelection();
        QTest::mouseClick(controle<QPushButton>(&f, "Command3"), Qt::LeftButton);
        QVERIFY(fichiersPdf().isEmpty());
        const int notice = int(file1->row(file1->findItems("notice.txt", Qt::MatchExactly).value(0)));
        QVERIFY(notice >= 0);
        cliquer(file1, notice);
        QSignalSpy fin(&f, &LDM::impressionFinie);
        QTest::mouseClick(controle<QPushButton>(&f, "Command3"), Qt::LeftButton);
        AttenteSignal::jusquA(fin);
        QCOMPARE(fichiersPdf().size(), 1);
        const QString page = texteDuPdf(pdf->filePath(fichiersPdf().at(0)));
        QVERIFY2(page.contains("NOTICE.TXT") && page.contains("Lire la notice"), qPrintable(page));
        QTest::mouseClick(controle<QPushButton>(&f, "Option2"), Qt::LeftButton);
        QCOMPARE(controle<QLabel>(&f, "Label1")->text(), "V2101");
    }

    // A name too wide for its place is shown and printed whole, in smaller
    // type: on screen in the name box, on paper before the page's edge.
    void nomsEntiers_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::newRow("fichier") << "consignes.txt";
        QTest::newRow("message") << "Messieurs - Dames, pause de midi";
    }
    void nomsEntiers()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QString, entree);
        ecrireOctets(natifC("Cours/21/consignes.txt"), "à lire");
        contexte.entrees = QStringList{"v2101", entree};
        LDM f(contexte);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* list1 = controle<QListWidget>(&f, "List1");
        list1->clearSelection();
        cliquer(list1, 1, Qt::NoModifier);
        auto* nom = controle<QLabel>(&f, "Label1");
        const QString attendu = entree.toUpper();
        QCOMPARE(nom->text(), attendu);
        const int place = nom->contentsRect().width();
        QVERIFY2(
            QFontMetrics(nom->font()).horizontalAdvance(attendu) <= place,
            qPrintable(QStringLiteral("%1 > %2").arg(QFontMetrics(nom->font()).horizontalAdvance(attendu)).arg(place)));
        QSignalSpy fin(&f, &LDM::impressionFinie);
        QTest::mouseClick(controle<QPushButton>(&f, "Command3"), Qt::LeftButton);
        AttenteSignal::jusquA(fin);
        QCOMPARE(fichiersPdf().size(), 1);
        QProcess p;
        p.start(QStandardPaths::findExecutable("pdftotext"), {pdf->filePath(fichiersPdf().at(0)), "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString page = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        QVERIFY2(page.contains(attendu), qPrintable(page));
    }

    // A long instructor text reaches the paper whole: each line wrapped at
    // the printable width, words whole (a word wider than a line alone is
    // broken, none of it lost), above the name, and on following pages of
    // the same job when the first page has no room left, each page bearing
    // the name.
    void texteLongEntier_data()
    {
        QTest::addColumn<QString>("corps");   // the text as the rich text box stores it
        QTest::addColumn<QString>("attendu"); // its words, in order
        QTest::addColumn<bool>("motsEntiers");
        QTest::addColumn<int>("pagesMin");
        const QString consigne = QStringLiteral(
            "Avant toute intervention sur le train principal, placer l'avion sur vérins, contrôler la pression "
            "de l'accumulateur, purger le circuit hydraulique et poser les flammes de sécurité. Vérifier l'état "
            "des axes et des bagues, relever le jeu des compas, puis déposer les goupilles de sécurité des écrous "
            "de roue dans l'ordre prescrit par la carte de travail, et les ranger dans le bac prévu. ");
        const QString avertissement = QStringLiteral("Ne jamais travailler sous un avion non calé");
        QTest::newRow("un paragraphe") << consigne + "\\b " + avertissement + "\\b0" << consigne + avertissement << true
                                       << 1;
        const QString mot = QStringLiteral("Hydraulique").repeated(40);
        QTest::newRow("mot plus long que la ligne") << "Voir " + mot + " ici"
                                                    << "Voir " + mot + " ici" << false << 1;
        QStringList etapes;
        for (int i = 1; i <= 90; ++i)
            etapes << QStringLiteral("Étape %1 : serrer l'écrou %1 au couple prescrit puis freiner au fil.").arg(i);
        QTest::newRow("plusieurs pages") << etapes.join("\\par ") << etapes.join(' ') << true << 2;
    }
    void texteLongEntier()
    {
        if (!MotsPdf::disponible())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QString, corps);
        QFETCH(QString, attendu);
        QFETCH(bool, motsEntiers);
        QFETCH(int, pagesMin);
        QVERIFY(FabriqueBaseTexte::creer(natifC("Cours/TextSQD.mdb"),
                                         {{"21", {{"V2101", FabriqueBaseTexte::rtf(corps)}}}}));
        LDM f(contexte);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QCOMPARE(controle<QTextEdit>(&f, "Text1")->toPlainText().simplified(), attendu);
        auto* list1 = controle<QListWidget>(&f, "List1");
        list1->clearSelection();
        cliquer(list1, 0);
        QSignalSpy fin(&f, &LDM::impressionFinie);
        QTest::mouseClick(controle<QPushButton>(&f, "Command3"), Qt::LeftButton);
        AttenteSignal::jusquA(fin);
        QCOMPARE(fichiersPdf().size(), 1);
        const QList<MotsPdf::Page> pages = MotsPdf::lire(pdf->filePath(fichiersPdf().at(0)));
        QVERIFY2(pages.size() >= pagesMin, qPrintable(QString::number(pages.size())));
        QStringList mots;
        for (int p = 0; p < pages.size(); ++p) {
            const MotsPdf::Page& page = pages[p];
            double hautDuNom = page.taille.height();
            int nom = 0;
            for (const MotsPdf::Mot& m : page.mots)
                if (m.texte == "V2101") {
                    hautDuNom = std::min(hautDuNom, m.boite.top());
                    ++nom;
                }
            QVERIFY2(nom == 1, qPrintable(QStringLiteral("page %1 : %2 noms").arg(p + 1).arg(nom)));
            // The printable area: 10 mm inside the paper each way.
            const double gauche = MotsPdf::points(10) - 0.5;
            const double droite = page.taille.width() - MotsPdf::points(10) + 0.5;
            for (const MotsPdf::Mot& m : page.mots) {
                if (m.texte == "V2101")
                    continue;
                QVERIFY2(m.boite.left() >= gauche && m.boite.right() <= droite && m.boite.bottom() <= hautDuNom + 0.5,
                         qPrintable(QStringLiteral("page %1 : « %2 » en (%3, %4)-(%5, %6), nom à %7")
                                        .arg(p + 1)
                                        .arg(m.texte)
                                        .arg(m.boite.left())
                                        .arg(m.boite.top())
                                        .arg(m.boite.right())
                                        .arg(m.boite.bottom())
                                        .arg(hautDuNom)));
                mots << motLu(m.texte);
            }
        }
        if (motsEntiers)
            QCOMPARE(mots.join(' '), attendu);
        else
            QCOMPARE(mots.join(QString()), QString(attendu).remove(' '));
    }

    // The names of both lists are read whole, on several lines when they
    // must, and neither list scrolls sideways.
    void listesEntieres_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::newRow("Vues Séléctionnées") << "List1";
        QTest::newRow("Vues disponibles") << "File1";
    }
    void listesEntieres()
    {
        QFETCH(QString, liste);
        const QString longue = QStringLiteral("SCHEMA-HYDRAULIQUE-GENERAL-TRAIN");
        ImagesDEssai::ecrire(natifC("Cours/21/" + longue), QSize(40, 30), Qt::red, Qt::blue);
        ecrireOctets(natifC("Cours/21/Consignes de sécurité avant la dépose du train principal.txt"), "à lire");
        contexte.entrees = QStringList{"v2101", longue, "MESSAGEPAUSE CAFÉ DANS DIX MINUTES, RETOUR EN SALLE 4"};
        LDM f(contexte);
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (liste == "File1")
            QTest::mouseClick(controle<QPushButton>(&f, "Option1"), Qt::LeftButton);
        auto* l = controle<QListWidget>(&f, liste);
        QVERIFY(l->isEnabled());
        QVERIFY(!l->findItems(longue, Qt::MatchFixedString).isEmpty());
        QTRY_COMPARE(lignesCoupees(l), QString());
    }
};

TAVELINX_TEST_MAIN(TstLivreMaitre)
#include "tst_livre_maitre.moc"
