// The first day on the sample classroom: each program's help command opens
// its own help page from the program folder, the pictures those pages show
// are the ones the programs' windows give, and the player's instruction
// panel shows the sample's texts.
#include "CapturesFenetres.h"
#include "ClasseExemple.h"
#include "DemarrageProgramme.h"
#include "DialoguesScriptes.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichierAide.h"
#include "Instructeur.h"
#include "LanceurEnregistreur.h"
#include "MonLatte.h"
#include "Organisate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TstAideExemple : public QObject {
    Q_OBJECT
private:
    static DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    static LanceurEnregistreur& lanceur() { return LanceurEnregistreur::installe(); }

    static std::unique_ptr<MonLatte> lecteur()
    {
        MonLatte::definirFinProgramme([] {});
        auto m = std::make_unique<MonLatte>(QStringList{ClasseExemple::cours()});
        m->Form_Load();
        return m;
    }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        lanceur().reinitialiser();
        Ecran::fixer(QSize(1024, 768));
        QString journal;
        QTextStream flux(&journal);
        QVERIFY2(ClasseExemple::installer(TAVELINX_BIN_DIR, flux), qPrintable(journal));
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // Each help command opens its program's own page, an HTML file of the
    // program folder, and shows no box.
    void aideDeChaqueProgramme_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::newRow("concepteur") << "Duzovodoridu";
        QTest::newRow("lecteur") << "Vuzaz";
        QTest::newRow("console") << "Instructeur";
    }
    void aideDeChaqueProgramme()
    {
        QFETCH(QString, programme);
        if (programme == "Duzovodoridu") {
            Organisate f;
            QVERIFY(f.demarrer(ClasseExemple::cours()));
            auto* aide = f.findChild<QPushButton*>("ComAide");
            QVERIFY(aide);
            aide->click();
        } else if (programme == "Vuzaz") {
            const auto m = lecteur();
            QTest::keyClick(m->windowHandle(), Qt::Key_F1);
            QPushButton* complet = nullptr;
            for (QPushButton* b : m->findChildren<QPushButton*>("Command2"))
                if (b->text() == "Aide Complet")
                    complet = b;
            QVERIFY(complet);
            QVERIFY(complet->isVisible());
            QTest::mouseClick(complet, Qt::LeftButton);
        } else {
            Instructeur f;
            f.Form_Load();
            QVERIFY(!f.termine());
            auto* aide = f.findChild<QAction*>("MAIDE");
            QVERIFY(aide);
            aide->trigger();
        }
        VERIFIER_DIALOGUES();
        const QString page = QDir(DossierProgramme::natif()).filePath(programme + ".htm");
        QCOMPARE(lanceur().documents, QStringList{page});
        QVERIFY(FichierAide::estHtml(page));
    }

    // A page names captions as the user reads them: the accelerator marker
    // "&" of a caption is never printed.
    void sansMarqueDeRaccourci_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& page : ClasseExemple::pagesAide())
            if (page.endsWith(".htm"))
                QTest::newRow(qPrintable(page)) << page;
    }
    void sansMarqueDeRaccourci()
    {
        QFETCH(QString, page);
        QFile f(QDir(DossierProgramme::natif()).filePath(page));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(f.readAll());
        const QRegularExpression marque(QStringLiteral("&amp;\\w"));
        const QRegularExpressionMatch trouve = marque.match(texte);
        QVERIFY2(!trouve.hasMatch(), qPrintable(texte.mid(qMax(0, trouve.capturedStart() - 30), 60)));
    }

    // The designer's page names each upkeep tool by the caption of its button
    // in the window, with the words of the button's tooltip.
    void outilsNommesParLeurBouton_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::newRow("chemin des vues") << "Command14";
        QTest::newRow("renumérotation") << "Command23";
    }
    void outilsNommesParLeurBouton()
    {
        QFETCH(QString, bouton);
        Organisate f;
        QVERIFY(f.demarrer(ClasseExemple::cours()));
        const auto* b = f.findChild<QPushButton*>(bouton);
        QVERIFY(b);
        QFile page(QDir(DossierProgramme::natif()).filePath("Duzovodoridu.htm"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(page.readAll());
        const int ou = texte.indexOf("<b>" + b->text() + "</b> (bulle « ");
        QVERIFY2(ou >= 0, qPrintable(b->text()));
        const QString bulle = b->toolTip().section(u'.', 0, 0);
        QVERIFY2(texte.mid(ou, 200).contains(bulle.left(40)), qPrintable(bulle));
    }

    // The pictures show the windows as the programs draw them, in their own
    // font, whatever font the process that takes them has.
    void imageDansLaPoliceDesProgrammes()
    {
        const QFont avant = QApplication::font();
        QApplication::setFont(DemarrageProgramme::police());
        const QImage reference = CapturesFenetres::prendre(CapturesFenetres::noms().at(0));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        const QImage image = CapturesFenetres::prendre(CapturesFenetres::noms().at(0));
        const QFont apres = QApplication::font();
        QApplication::setFont(avant);
        QVERIFY(!reference.isNull());
        QCOMPARE(apres.family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(image == reference);
    }

    // Every picture a help page shows is one that the programs' windows
    // give, and each of them is grabbed from its window, drawn.
    void imagesMontrees()
    {
        QSet<QString> montrees;
        const QRegularExpression image(QStringLiteral("<img\\s[^>]*src=\"aide/([^\"]+)\""));
        for (const QString& page : ClasseExemple::pagesAide()) {
            if (!page.endsWith(".htm"))
                continue;
            QFile f(QDir(DossierProgramme::natif()).filePath(page));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString texte = QString::fromUtf8(f.readAll());
            for (auto it = image.globalMatch(texte); it.hasNext();)
                montrees.insert(it.next().captured(1));
        }
        const QStringList noms = CapturesFenetres::noms();
        QCOMPARE(montrees, QSet<QString>(noms.begin(), noms.end()));
    }
    void imagePrise_data()
    {
        QTest::addColumn<QString>("nom");
        for (const QString& nom : CapturesFenetres::noms())
            QTest::newRow(qPrintable(nom)) << nom;
    }
    void imagePrise()
    {
        QFETCH(QString, nom);
        const QImage image = CapturesFenetres::prendre(nom);
        QVERIFY(!image.isNull());
        QVERIFY2(image.width() >= 400 && image.height() >= 300,
                 qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
        QSet<QRgb> couleurs;
        for (int y = 0; y < image.height(); y += 5)
            for (int x = 0; x < image.width(); x += 5)
                couleurs.insert(image.pixel(x, y));
        QVERIFY2(couleurs.size() > 8, qPrintable(QString::number(couleurs.size())));
        // The boxes and the launcher of the test are back.
        QCOMPARE(&Dialogues::courant(), static_cast<Dialogues*>(&dialogues()));
        QCOMPARE(&Lanceur::courant(), static_cast<Lanceur*>(&lanceur()));
    }

    // The player's instruction panel (key I) shows the text of the first
    // view of the sample course, from the sample's text base.
    void panneauDuTexte()
    {
        const auto m = lecteur();
        QTest::keyClick(m->windowHandle(), Qt::Key_I);
        auto* texte = m->findChild<QTextEdit*>("TextInst");
        QVERIFY(texte);
        QVERIFY(texte->isVisible());
        const ClasseExemple::Vue premiere = ClasseExemple::vues().first();
        QTRY_VERIFY2(texte->toPlainText().startsWith(premiere.titre), qPrintable(texte->toPlainText()));
        QVERIFY(texte->toPlainText().contains(premiere.texte.left(40)));
        // No base to choose: the panel's "Base de donnée" button stays hidden.
        for (QToolButton* b : m->findChildren<QToolButton*>("Command1"))
            QVERIFY(b->text() != "Base de donnée" || !b->isVisible());
    }
};

TAVELINX_TEST_MAIN(TstAideExemple)
#include "tst_aide_exemple.moc"
