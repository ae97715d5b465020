// The ORMO window driven as an author would: views exported by the outside
// slide program copied as lettered, numbered WMF views (names and bytes),
// the page going up by 2, a page skip, the folders kept in the settings,
// the previews, and the bad cases: a letter that would leave the folder, a
// full disk, a source folder holding names with ".." and 10 000 files; then
// the main window's button and its return.
#include "CopieOrmo.h"
#include "DecodageRetenu.h"
#include "DialoguesScriptes.h"
#include "EcrivainWmf.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FichiersTest.h"
#include "ImagesDEssai.h"
#include "LimiteTailleFichier.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "OrmoWMF.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");

// A small metafile: a red rectangle.
QByteArray wmfRouge()
{
    EcrivainWmf w;
    w.brosse(255, 0, 0);
    w.enregistrement(0x012D, {0}); // select the brush
    w.rectangle(0, 0, 100, 80);
    return w.octets(true, QRect(0, 0, 100, 80), 96);
}
}

class TstOrmo : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> principale;
    QPointer<OrmoWMF> o;
    int rafraichissements = 0;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    template <typename T = QWidget> T* c(const QString& nom) { return controle<T>(o, nom); }
    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }
    void taper(const QString& boite, const QString& texte)
    {
        c<QLineEdit>(boite)->clear();
        QTest::keyClicks(c<QLineEdit>(boite), texte);
    }
    QString page() { return c<QLineEdit>("Text1")->text(); }

    void ouvrir(const QString& source, const QString& destination)
    {
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "Chemin1", source);
        r.EcritReglage(app, "Chemin", "Chemin2", destination);
        principale = std::make_unique<QWidget>();
        principale->hide();
        o = new OrmoWMF(principale.get(), [this] { ++rafraichissements; });
        o->charger();
        QVERIFY(QTest::qWaitForWindowExposed(o));
    }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        rafraichissements = 0;
        ecrireOctets(natifC("ormo/export/diapo1.wmf"), wmfRouge());
        ecrireOctets(natifC("ormo/export/diapo2.png"), ImagesDEssai::octets(QSize(64, 48), Qt::green, Qt::blue, "PNG"));
        QDir().mkpath(natifC("Tavelinx/21"));
    }
    void cleanup()
    {
        delete o;
        principale.reset();
    }

    // Letter ab, page 7: two copies write AB7.WMF then AB9.WMF with the
    // source's bytes, the page shows 11; page 08 gives AB08.WMF, then 10.
    void copiesNumerotees_data()
    {
        QTest::addColumn<QString>("lettre");
        QTest::addColumn<QString>("pageTapee");
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QString>("pageApres");
        QTest::newRow("page 7, deux copies") << "ab"
                                             << "7" << QStringList{"AB7.WMF", "AB9.WMF"} << "11";
        QTest::newRow("page 08") << "ab"
                                 << "08" << QStringList{"AB08.WMF"} << "10";
        QTest::newRow("page vide") << "ab"
                                   << "" << QStringList{"AB.WMF"} << "2";
        QTest::newRow("lettre vide") << ""
                                     << "12" << QStringList{"12.WMF"} << "14";
    }
    void copiesNumerotees()
    {
        QFETCH(QString, lettre);
        QFETCH(QString, pageTapee);
        QFETCH(QStringList, noms);
        QFETCH(QString, pageApres);
        ouvrir("C:\\ormo\\export", "C:\\Tavelinx\\21");
        QCOMPARE(c<QLineEdit>("Text1")->text(), QString());
        QCOMPARE(c<QLineEdit>("Text2")->text(), QString());
        taper("Text2", lettre);
        taper("Text1", pageTapee);
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "diapo1.wmf"));
        attendreVues(o);
        QVERIFY(!c<QLabel>("Image1")->pixmap().isNull());
        for (int i = 0; i < noms.size(); ++i)
            clic("Command2");
        attendreVues(o);
        QCOMPARE(entrees(natifC("Tavelinx/21")), noms);
        for (const QString& nom : noms)
            QCOMPARE(lireOctets(natifC("Tavelinx/21/" + nom)), wmfRouge());
        QCOMPARE(page(), pageApres);
        // The destination pane lists and previews the copy.
        QCOMPARE(c<ListeFichiers>("File2")->count(), noms.size());
        QVERIFY(ImagesDEssai::proche(ImagesDEssai::couleur(c<QLabel>("Image2"), QPoint(10, 10)), Qt::red));
        // The source file stays chosen.
        QCOMPARE(c<ListeFichiers>("File1")->fichier(), "diapo1.wmf");
        VERIFIER_DIALOGUES();
    }

    // A copy over an existing name replaces it without asking; any source
    // format still gets the .WMF name.
    void remplacementSansQuestion()
    {
        ecrireOctets(natifC("Tavelinx/21/A12.WMF"), "ancienne vue");
        ouvrir("C:\\ormo\\export", "C:\\Tavelinx\\21");
        taper("Text2", "a");
        taper("Text1", "12");
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "diapo2.png"));
        clic("Command2");
        QCOMPARE(lireOctets(natifC("Tavelinx/21/A12.WMF")), lireOctets(natifC("ormo/export/diapo2.png")));
        QCOMPARE(page(), "14");
        VERIFIER_DIALOGUES();
    }

    // The failures say why, copy nothing, and leave the page as it was.
    void copiesRefusees_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("extrait");
        QTest::newRow("lettre qui remonte") << "remonte"
                                            << "ne peut pas être un nom de vue";
        QTest::newRow("aucune vue choisie") << "sans source"
                                            << "Choisissez d'abord la vue à copier";
        QTest::newRow("disque plein") << "plein"
                                      << "Le disque est plein : A12.WMF n'a pas été copiée";
        QTest::newRow("destination disparue") << "disparue"
                                              << "A12.WMF n'a pas pu être copiée";
    }
    void copiesRefusees()
    {
        QFETCH(QString, cas);
        QFETCH(QString, extrait);
        const QByteArray gros(300000, 'w');
        ecrireOctets(natifC("ormo/export/grosse.wmf"), gros);
        ecrireOctets(natifC("Tavelinx/21/A12.WMF"), "ancienne vue");
        ouvrir("C:\\ormo\\export", "C:\\Tavelinx\\21");
        taper("Text2", cas == "remonte" ? "..\\..\\a" : "a");
        taper("Text1", "12");
        if (cas != "sans source")
            QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "grosse.wmf"));
        if (cas == "disparue")
            QDir(natifC("Tavelinx/21")).removeRecursively();
        dialogues().attendreMessage(extrait);
        {
            std::optional<LimiteTailleFichier> limite;
            if (cas == "plein")
                limite.emplace(100000);
            clic("Command2");
        }
        QCOMPARE(page(), "12");
        if (cas != "disparue")
            QCOMPARE(entrees(natifC("Tavelinx/21")), QStringList{"A12.WMF"});
        if (cas != "disparue")
            QCOMPARE(lireOctets(natifC("Tavelinx/21/A12.WMF")), QByteArray("ancienne vue"));
        QCOMPARE(entrees(natifC("Tavelinx")), cas == "disparue" ? QStringList{} : QStringList{"21"});
        QVERIFY(entrees(natifC("ormo")) == QStringList{"export"});
        VERIFIER_DIALOGUES();
    }

    // A double click on the page skips two pages without copying; a new
    // export shows after the skip, and the file at the same index is chosen again.
    void sautDePage()
    {
        ouvrir("C:\\ormo\\export", "C:\\Tavelinx\\21");
        // The window has the keyboard, so that where the focus goes shows.
        o->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o));
        taper("Text1", "12");
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "diapo2.png"));
        ecrireOctets(natifC("ormo/export/diapo0.wmf"), wmfRouge());
        QTest::mouseDClick(c<QLineEdit>("Text1"), Qt::LeftButton);
        QCOMPARE(page(), "14");
        QCOMPARE(entrees(natifC("Tavelinx/21")), QStringList{});
        QCOMPARE(c<ListeFichiers>("File1")->count(), 3);
        // Index 1 is now diapo1.wmf.
        QCOMPARE(c<ListeFichiers>("File1")->fichier(), "diapo1.wmf");
        // The copy button takes the keyboard, from the page box that was
        // double-clicked.
        QCOMPARE(QApplication::focusWidget(), c<QPushButton>("Command2"));
        // A click on the window's background re-reads the lists too.
        ecrireOctets(natifC("ormo/export/diapo3.wmf"), wmfRouge());
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(c<ListeFichiers>("File1")->count(), 4);
        VERIFIER_DIALOGUES();
    }

    // The source pane's picture is decoded off the window's thread; a file
    // refused unread (listed, then replaced by a named pipe, a link to
    // /dev/zero or a file far too big) is named in the empty picture.
    void apercuHorsDeLaFenetre_data() { lignesVuesRefusees("diapo3.wmf"); }
    void apercuHorsDeLaFenetre()
    {
        QFETCH(int, genre);
        QFETCH(QString, refus);
        ecrireOctets(natifC("ormo/export/diapo3.wmf"), wmfRouge());
        ouvrir("C:\\ormo\\export", "C:\\Tavelinx\\21");
        QVERIFY(FichiersHostiles::fabriquer(FichiersHostiles::Genre(genre), natifC("ormo/export/diapo3.wmf"),
                                            ChargeurImage::octetsMax() + 1, wmfRouge()));
        FichiersHostiles::Debloqueur garde(natifC("ormo/export/diapo3.wmf"), std::chrono::seconds(20));
        verifierVueHorsDeLaFenetre(
            o, c<QLabel>("Image1"), [this](const QString& nom) { cliquerElement(c<ListeFichiers>("File1"), nom); },
            "diapo3.wmf", "diapo2.png", refus);
        QVERIFY2(!garde.arreter(), "ORMO attendait un écrivain sur le tube");
        VERIFIER_DIALOGUES();
    }

    // An export folder with odd names and 10 000 files: every file listed,
    // a name holding ".." copied as any other, nothing written elsewhere.
    void dossierDExportCharge()
    {
        ecrireOctets(natifC("ormo/export/vue..1"), wmfRouge());
        for (int i = 0; i < 10000; ++i)
            ecrireOctets(natifC(QString("ormo/export/x%1").arg(i, 5, 10, QChar('0'))), QByteArray::number(i));
        ouvrir("C:\\ormo\\export", "C:\\Tavelinx\\21");
        QCOMPARE(c<ListeFichiers>("File1")->count(), 10003);
        taper("Text2", "v");
        taper("Text1", "1");
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "vue..1"));
        clic("Command2");
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "x09999"));
        attendreVues(o);
        QVERIFY(c<QLabel>("Image1")->pixmap().isNull());
        clic("Command2");
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"V1.WMF", "V3.WMF"}));
        QCOMPARE(lireOctets(natifC("Tavelinx/21/V1.WMF")), wmfRouge());
        QCOMPARE(lireOctets(natifC("Tavelinx/21/V3.WMF")), QByteArray("9999"));
        QCOMPARE(entrees(natifC("Tavelinx")), QStringList{"21"});
        VERIFIER_DIALOGUES();
    }

    // The folders are kept at each change, opening included; "Retour" shows
    // the main window and has it re-read its views.
    void dossiersEtRetour()
    {
        QDir().mkpath(natifD("ailleurs"));
        ReglagesRegistre::courant().EffaceReglages(app, "Chemin", "Chemin1");
        ouvrir(QString(), "C:\\absent");
        auto& r = ReglagesRegistre::courant();
        // Without a usable setting the lists show the programs' own folder or C:.
        QVERIFY(!r.LitReglage(app, "Chemin", "Chemin1").isEmpty());
        QCOMPARE(r.LitReglage(app, "Chemin", "Chemin2"), c<ListeDossiers>("Dir2")->chemin());
        QVERIFY(c<ListeDossiers>("Dir2")->setChemin("D:\\ailleurs"));
        Q_EMIT c<ListeDossiers>("Dir2")->cheminChange("D:\\ailleurs");
        QCOMPARE(r.LitReglage(app, "Chemin", "Chemin2"), "D:\\ailleurs");
        QVERIFY(c<ListeDossiers>("Dir1")->setChemin("C:\\ormo\\export"));
        Q_EMIT c<ListeDossiers>("Dir1")->cheminChange("C:\\ormo\\export");
        QCOMPARE(r.LitReglage(app, "Chemin", "Chemin1"), "C:\\ormo\\export");
        QCOMPARE(c<ListeFichiers>("File1")->count(), 2);
        QVERIFY(!principale->isVisible());
        clic("Command1");
        QTRY_VERIFY(o.isNull());
        QVERIFY(principale->isVisible());
        QCOMPARE(rafraichissements, 1);
        VERIFIER_DIALOGUES();
    }

    // The main window's button: hides it, opens the window with the
    // button's picture, and "Retour" brings the main window back with the
    // copies in its list of views.
    void boutonDeLaFenetrePrincipale()
    {
        const AffichageConcepteur affichage;
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "TextVisible", "Non");
        r.EcritReglage(app, "Chemin", "Chemin1", "C:\\ormo\\export");
        r.EcritReglage(app, "Chemin", "Chemin2", "C:\\Tavelinx\\21");
        ecrireOctets(natifC("Tavelinx/21/0101"), wmfRouge());
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\n0101\r\n");
        {
            Organisate f;
            QVERIFY(f.demarrer("C:\\Tavelinx\\21 Moteur.SQD"));
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            auto* ormo = f.findChild<QPushButton*>("Ormo");
            QVERIFY(ormo);
            QVERIFY(ormo->isEnabled());
            QCOMPARE(ormo->text(), "ORMO");
            QCOMPARE(ormo->toolTip(), "Permet de récupérer les vues affichées par le logiciel ORMO.");
            auto* file2 = f.findChild<ListeFichiers*>("File2");
            QCOMPARE(file2->count(), 1);
            clicCadrePlus(&f, "Ormo");
            o = fenetreOuverte<OrmoWMF>();
            QVERIFY(o);
            QVERIFY(!f.isVisible());
            QCOMPARE(o->windowTitle(), "ORMO Récuperator !!!");
            QCOMPARE(o->windowIcon().cacheKey(), ormo->icon().cacheKey());
            taper("Text2", "a");
            taper("Text1", "12");
            QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "diapo1.wmf"));
            clic("Command2");
            clic("Command1");
            QTRY_VERIFY(o.isNull());
            QVERIFY(f.isVisible());
            QCOMPARE(file2->count(), 2);
            QVERIFY(!file2->findItems("A12.WMF", Qt::MatchExactly).isEmpty());
        }
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstOrmo)
#include "tst_ormo.moc"
