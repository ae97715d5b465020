// The preview grid, its cell actions and enlarged view, and the clock
// window: driven offscreen through a host of the test's own (and once
// through the player's window), checking what the trainer sees: the cells'
// names and pictures, the list's highlight, the boxes, the programs
// started, the enlarged picture's place, the hands and labels of the clock.
#include "AiguillesHorloge.h"
#include "Apercu.h"
#include "CadrageVueAgrandie.h"
#include "CoursDEssai.h"
#include "FormHeure.h"
#include "GestesDEssai.h"
#include "HoteFenetres.h"
#include "ImagesDEssai.h"
#include "LanceurEnregistreur.h"
#include "LignesLisibles.h"
#include "ListeFichiers.h"
#include "NavigationCours.h"
#include "ReglesApercu.h"
#include "ServeurMuet.h"
#include "VueAgrandie.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace CoursDEssai;
using namespace GestesDEssai;
using namespace Qt::Literals::StringLiterals;

namespace {
// The player's window as the preview and the clock see it.
class HoteDEssai : public HoteFenetres {
public:
    // The widget handed out as the player's window; tests check that it is visible again once a
    // window under test closes.
    QWidget principale;
    // Each call from the window under test appends one word, so tests can compare the exact order:
    // "arrêt" on opening, then "relance" and "clavier" on closing.
    QStringList journal;
    QWidget* fenetre() override { return &principale; }
    void arreterMenage() override { journal << u"arrêt"_s; }
    void relancerMenage() override { journal << u"relance"_s; }
    void rendreClavier() override { journal << u"clavier"_s; }
};

// The folder named on the course file's first line; Chemin and the cell tooltips are compared
// against it.
const QString dossierVues = u"C:\\Tavelinx\\21"_s;

QString natifVue(const QString& nom)
{
    // Turns a view name into its path inside the course folder through natifC, so the files
    // written match the entries listed.
    return natifC(u"Tavelinx/21/"_s + nom);
}

// A small view whose left half tells its number.
void ecrireVue(const QString& nom, int numero, const QSize& taille = QSize(64, 48))
{
    // The hue steps by 29 degrees per number, modulo 360, so neighbouring views differ: view 3
    // gets hue 87. grilleAutourDeLEntree reads this colour back from a cell's left edge to tell
    // which view the cell holds.
    ImagesDEssai::ecrire(natifVue(nom), taille, QColor::fromHsv((numero * 29) % 360, 255, 255), Qt::white);
}

// A course of `nombre` views V0101... (each with its picture), opened at
// `etap` in a navigation of the test's own.
struct Cours {
    NavigationCours navigation;
    QStringList entrees;
};
// Writes the course file listing the entries under dossierVues, then gives the same list to the
// navigation and moves it to etap. The windows under test read the course position from this
// navigation only.
void preparerCours(Cours& c, const QStringList& entrees, int etap)
{
    ecrireCoursDe(entrees, dossierVues);
    c.entrees = entrees;
    c.navigation.definirCours(coursW, dossierVues, entrees);
    c.navigation.definirEtap(etap);
}
// Entry names come from entreeNumero, so index 17 is the entry the tests expect as "V0118". With
// avecImages false, only the names exist and the cells stay without pictures.
QStringList vues(int nombre, bool avecImages = true)
{
    QStringList l;
    for (int i = 0; i < nombre; ++i) {
        l << entreeNumero(i);
        if (avecImages)
            ecrireVue(l.last(), i);
    }
    return l;
}

// Gives the tooltips of the twelve cells in order. An empty cell gives a null string, which is
// what the tests pad with.
QStringList bulles(const Apercu& a)
{
    QStringList l;
    for (const QLabel* ico : a.Ico)
        l << ico->toolTip();
    return l;
}
// True for each cell that holds a pixmap at the moment of the call.
QList<bool> images(const Apercu& a)
{
    QList<bool> l;
    for (const QLabel* ico : a.Ico)
        l << !ico->pixmap().isNull();
    return l;
}
// The fill may already be over when this is called; then only the absence of the override cursor
// is checked. Otherwise the busy cursor must be set during the fill and gone after grilleRemplie,
// which is awaited for up to 20 seconds.
void attendreGrille(Apercu& a)
{
    if (a.remplissageEnCours()) {
        // The arrow with hourglass for the whole fill, and no longer.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QSignalSpy fin(&a, &Apercu::grilleRemplie);
        QVERIFY(fin.wait(20000));
    }
    QVERIFY(!QGuiApplication::overrideCursor());
}
// Gives the indices of the selected rows in row order, so the list's highlight can be compared
// with the cells shown.
QList<int> selection(const QListWidget* l)
{
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            r << i;
    return r;
}
void presserLigne(QListWidget* liste, int ligne)
{
    // Clicks the centre of the row's on-screen rectangle inside the viewport, as a trainer's press
    // would; that press starts a new fill.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
}
}

class TstApercu : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts from a fresh environment, a 1200 x 900 pixel screen and an emptied
        // launcher record, so the geometry figures and the counts of programs started hold per
        // test.
        preparer();
        Ecran::fixer(QSize(1200, 900));
        LanceurEnregistreur::installe().reinitialiser();
    }
    // Checks the scripted dialogues after every test.
    void cleanup() { VERIFIER_DIALOGUES(); }

    // ---- The grid ----

    void grilleAutourDeLEntree_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("etap");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("montrees");
        // Columns: course length, current entry, first entry shown and number of cells filled.
        // Once the current entry is 11 or more, the twelve cells end on it: entry 20 gives a first
        // entry of 20 - 11 = 9, and the last entry 39 gives 28. Below 11 the grid starts at 0, and
        // short courses fill only as many cells as they have entries.
        QTest::newRow("5 entrées, la 4e") << 5 << 3 << 0 << 5;
        QTest::newRow("début : entrée 11") << 40 << 11 << 0 << 12;
        QTest::newRow("entrée 12") << 40 << 12 << 1 << 12;
        QTest::newRow("milieu : entrée 20 de 40") << 40 << 20 << 9 << 12;
        QTest::newRow("fin : la dernière") << 40 << 39 << 28 << 12;
        QTest::newRow("une seule entrée") << 1 << 0 << 0 << 1;
    }
    void grilleAutourDeLEntree()
    {
        QFETCH(int, nombre);
        QFETCH(int, etap);
        QFETCH(int, premiere);
        QFETCH(int, montrees);
        Cours c;
        preparerCours(c, vues(nombre), etap);
        HoteDEssai hote;
        // Apercu shows itself on construction and asks the host to stop its housekeeping, hence
        // the single "arrêt" before anything else.
        auto* a = new Apercu(hote, c.navigation);
        QVERIFY(a->isVisible());
        QVERIFY(a->chargee());
        QCOMPARE(hote.journal, QStringList{u"arrêt"_s});
        QCOMPARE(a->Chemin, dossierVues);
        QCOMPARE(textes(a->List1), c.entrees);
        // The names are in the cells at once; the pictures follow.
        QStringList attendues = c.entrees.mid(premiere, montrees);
        while (attendues.size() < 12)
            attendues << QString();
        QCOMPARE(bulles(*a), attendues);
        attendreGrille(*a);
        // After the fill, only the first montrees cells have a picture.
        for (int k = 0; k < 12; ++k)
            QCOMPARE(!a->Ico[k]->pixmap().isNull(), k < montrees);
        // The entries shown are highlighted, the last one current.
        QList<int> surlignees;
        for (int i = premiere; i < premiere + montrees; ++i)
            surlignees << i;
        QCOMPARE(selection(a->List1), surlignees);
        QCOMPARE(a->List1->currentRow(), premiere + montrees - 1);
        // The current entry is the last cell shown; its picture is its own.
        const QColor attendue = QColor::fromHsv((etap * 29) % 360, 255, 255);
        // The current entry sits in cell etap - premiere; entry 20 with a first entry of 9 is cell
        // 11. Its left-edge colour must be the hue that ecrireVue gave that number.
        const QImage vignette = a->Ico[etap - premiere]->pixmap().toImage();
        QVERIFY(ImagesDEssai::proche(vignette.pixelColor(2, vignette.height() / 2), attendue));
        QCOMPARE(c.navigation.etap(), etap); // the player's position never moves
        // Retour unloads the preview, hands control back in the order relance then clavier, and
        // shows the host window again.
        a->Command1->click();
        QVERIFY(!a->chargee());
        QCOMPARE(hote.journal, (QStringList{u"arrêt"_s, u"relance"_s, u"clavier"_s}));
        QVERIFY(hote.principale.isVisible());
    }

    void pressionSurLaListe()
    {
        Cours c;
        preparerCours(c, vues(20), 0);
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        // From the third item before the end: three cells, the rest empty.
        QSignalSpy fin(a.data(), &Apercu::grilleRemplie);
        // Row 17 of 20 leaves three entries to show, rows 17 to 19. So the fill ends with V0120 in
        // the third cell, leaves the fourth empty and puts the list's current row on the last
        // entry shown.
        presserLigne(a->List1, 17);
        QVERIFY(fin.wait(20000));
        QCOMPARE(bulles(*a).mid(0, 4), (QStringList{u"V0118"_s, u"V0119"_s, u"V0120"_s, QString()}));
        QCOMPARE(images(*a).count(true), 3);
        QCOMPARE(a->List1->currentRow(), 19);
        a->close();
    }

    void cellules_data()
    {
        QTest::addColumn<QSizeF>("ecran");
        QTest::addColumn<int>("cellule");
        QTest::addColumn<QRectF>("attendue");
        // Width less 1000 = 3 x 9000, height less 100 = 4 x 3000.
        const QSizeF e(28000, 12100);
        QTest::newRow("cellule 0") << e << 0 << QRectF(1000, 100, 9000, 3000);
        QTest::newRow("cellule 3, bas de la 1re colonne") << e << 3 << QRectF(1000, 9100, 9000, 3000);
        QTest::newRow("cellule 4, haut de la 2e") << e << 4 << QRectF(10000, 100, 9000, 3000);
        QTest::newRow("cellule 5") << e << 5 << QRectF(10000, 3100, 9000, 3000);
        QTest::newRow("cellule 11") << e << 11 << QRectF(19000, 9100, 9000, 3000);
        // A height of 2.5 twips over: the rows step by the even neighbour.
        QTest::newRow("pas arrondi au pair") << QSizeF(4000, 110) << 2 << QRectF(1000, 104, 1000, 2.5);
        // The width (2000 - 1000) / 3 is a third of 1000 twips and the height (500 - 100) / 4 is
        // 100. Cell 9 is column 2, row 1, so its left is 1000 + 2000 / 3 and its top 100 + 100;
        // the edges are compared to 1e-6 rather than exactly.
        QTest::newRow("tiers fractionnaire") << QSizeF(2000, 500) << 9 << QRectF(1000 + 2000.0 / 3, 200, 1000.0 / 3, 100);
    }
    void cellules()
    {
        QFETCH(QSizeF, ecran);
        QFETCH(int, cellule);
        QFETCH(QRectF, attendue);
        const QRectF r = ReglesApercu::cellule(cellule, ecran);
        // Compares each edge within a tolerance and prints the rectangle found when the check
        // fails.
        QVERIFY2(std::abs(r.left() - attendue.left()) < 1e-6 && std::abs(r.top() - attendue.top()) < 1e-6
                     && std::abs(r.width() - attendue.width()) < 1e-6
                     && std::abs(r.height() - attendue.height()) < 1e-6,
                 qPrintable(u"%1,%2 %3x%4"_s.arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
    }

    void disposition()
    {
        // 1200 x 900 pixels: 18000 x 13500 twips, cells of 17000 / 3 by 3350.
        Cours c;
        preparerCours(c, vues(3), 0);
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        QCOMPARE(a->geometry(), QRect(0, 0, 1200, 900));
        QCOMPARE(a->List1->geometry(), QRect(4, 7, 62, 830));
        // At fifteen twips to the pixel, cell 0 starts at 1000 / 15 ≈ 66.7, giving 67 px, and 100
        // / 15 ≈ 6.7, giving 7. Cell 5 starts at 1000 + 17000 / 3 ≈ 6667 twips, giving 444 px, and
        // 100 + 3350 = 3450 twips, giving 230 px. Cell 11 reaches the screen's last pixel.
        QCOMPARE(a->Ico[0]->geometry().topLeft(), QPoint(67, 7));
        QCOMPARE(a->Ico[5]->geometry().topLeft(), QPoint(444, 230));
        QCOMPARE(a->Ico[11]->geometry().bottomRight(), QPoint(1200 - 1, 900 - 1));
        QVERIFY(a->Check1->geometry().top() >= a->List1->geometry().bottom());
        // The boxes and "Retour" one under the other, all on the screen.
        QVERIFY(a->Check2->geometry().top() >= a->Check1->geometry().bottom());
        QVERIFY(a->Command1->geometry().top() > a->Check2->geometry().bottom());
        QVERIFY(a->Command1->geometry().bottom() < 900);
        attendreGrille(*a);
        a->close();
    }

    void reglagePhotos_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<bool>("actives");
        // The setting is read as "True" in any case and counts as on when it is absent; any other
        // text, "-1" or an empty value turns it off.
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("True") << u"True"_s << true;
        QTest::newRow("vRaI") << u"vRaI"_s << true;
        QTest::newRow("TRUE") << u"TRUE"_s << true;
        QTest::newRow("Faux") << u"Faux"_s << false;
        QTest::newRow("-1") << u"-1"_s << false;
        QTest::newRow("vide") << u""_s << false;
    }
    void reglagePhotos()
    {
        QFETCH(QString, valeur);
        QFETCH(bool, actives);
        // A null value leaves the setting unwritten, so the default is tested.
        if (!valeur.isNull())
            reglage(u"Positions"_s, u"PhotoApercu"_s, valeur);
        Cours c;
        preparerCours(c, QStringList{u"P0101"_s, u"p0102"_s, u"V0103"_s}, 0);
        for (int i = 0; i < 3; ++i)
            ecrireVue(c.entrees[i], i);
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        QCOMPARE(a->Check1->isChecked(), actives);
        // Photo follows the box: -1 when on, 0 when off.
        QCOMPARE(a->Photo, actives ? -1 : 0);
        attendreGrille(*a);
        // Off: the capital P of the course list has no picture, the small p has.
        QCOMPARE(images(*a).mid(0, 3), (QList<bool>{actives, true, true}));
        QCOMPARE(bulles(*a).mid(0, 3), c.entrees);
        a->close();
    }

    void caseDesPhotos()
    {
        Cours c;
        preparerCours(c, QStringList{u"P0101"_s, u"V0102"_s}, 0);
        ecrireVue(u"P0101"_s, 0);
        ecrireVue(u"V0102"_s, 1);
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        QVERIFY(!a->Ico[0]->pixmap().isNull());
        a->Check1->click();
        // Ticking the box writes the setting at once, as the text "False" or "True", and updates
        // Photo.
        QCOMPARE(litReglage(u"Positions"_s, u"PhotoApercu"_s), u"False"_s);
        QCOMPARE(a->Photo, 0);
        QVERIFY(!a->Ico[0]->pixmap().isNull()); // the grid waits for the next fill
        QSignalSpy fin(a.data(), &Apercu::grilleRemplie);
        presserLigne(a->List1, 0);
        QVERIFY(fin.wait(20000));
        // The press on row 0 refills the grid from P0101, now without a picture, followed by
        // V0102, which has one.
        QCOMPARE(images(*a).mid(0, 2), (QList<bool>{false, true}));
        a->Check1->click();
        QCOMPARE(litReglage(u"Positions"_s, u"PhotoApercu"_s), u"True"_s);
        a->close();
    }

    void mauvaisesVues()
    {
        // An unreachable course web site: nothing is fetched for a missing view.
        ServeurMuet site;
        // site.url becomes the course site and WEB is set to 1; ServeurMuet counts the connections
        // it receives, and that count must stay at zero.
        reglage(u"Configuration"_s, u"Site"_s, site.url());
        reglage(u"Configuration"_s, u"WEB"_s, u"1"_s);
        // Twelve entries with the current one at 11 fill the whole grid from 0. Only the three
        // views written as real pictures get one. The other cells stay without a picture but keep
        // their tooltip: a missing file, text, the pngDemesure and jpegDemesure data, a parent
        // path, a program, a message, a leading colon and an empty file.
        const QStringList entrees{u"V0101"_s,     u"ABSENTE"_s,  u"TEXTE"_s,          u"ENORME"_s,
                                  u"JPEGGEANT"_s, u"..\\V0101"_s, u"C:\\OUTILS\\X.EXE"_s, u"MESSAGE Bonjour"_s,
                                  u"V0109"_s,     u":V0101"_s,   u"VIDE"_s,           u"V0112"_s};
        Cours c;
        preparerCours(c, entrees, 11);
        ecrireVue(u"V0101"_s, 0);
        ecrireVue(u"V0109"_s, 8);
        ecrireVue(u"V0112"_s, 11);
        ecrireOctets(natifVue(u"TEXTE"_s), "Ceci n'est pas une image.\r\n");
        ecrireOctets(natifVue(u"ENORME"_s), ImagesDEssai::pngDemesure(20000, 20000));
        ecrireOctets(natifVue(u"JPEGGEANT"_s), ImagesDEssai::jpegDemesure(65000, 65000));
        ecrireOctets(natifVue(u"VIDE"_s), QByteArray());
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        QVERIFY(a->isVisible());
        QCOMPARE(bulles(*a), entrees);
        attendreGrille(*a);
        QCOMPARE(images(*a),
                 (QList<bool>{true, false, false, false, false, false, false, false, true, false, false, true}));
        QCOMPARE(site.connexions(), 0);
        a->close();
    }

    void nomsEtLegendes()
    {
        // Cells with no picture say what they hold; the list shows every
        // file name whole, in the column beside the grid.
        const QStringList entrees{u"V0101"_s, u"MESSAGEPAUSE CAFÉ DANS DIX MINUTES"_s,
                                  u"SPCBTREPÉRER LES VANNES"_s, u"NOTICE.TXT"_s, u"P0101"_s, u"WWWWWWWWWWWW"_s};
        Cours c;
        preparerCours(c, entrees, 0);
        ecrireVue(u"V0101"_s, 0);
        ecrireVue(u"P0101"_s, 1);
        ecrireVue(u"WWWWWWWWWWWW"_s, 2);
        ecrireOctets(natifVue(u"NOTICE.TXT"_s), "Consignes.\r\n");
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        // A cell without a picture shows a kind word and, on a second line, the entry: Message for
        // MESSAGE entries, Exercice for SPCBT entries, Document for a file that is no picture. The
        // pictured cell has no text.
        QCOMPARE(a->Ico[1]->text(), u"Message\nMESSAGEPAUSE CAFÉ DANS DIX MINUTES"_s);
        QCOMPARE(a->Ico[2]->text(), u"Exercice\nSPCBTREPÉRER LES VANNES"_s);
        QCOMPARE(a->Ico[3]->text(), u"Document\nNOTICE.TXT"_s);
        QCOMPARE(images(*a).mid(0, 6), (QList<bool>{true, false, false, false, true, true}));
        QVERIFY(a->Ico[0]->text().isEmpty());
        QVERIFY(a->Ico[3]->isVisible());
        // Every name of a file shows whole in the list's visible width, the
        // widest included (on several lines when it must).
        for (int i = 0; i < a->List1->count(); ++i)
            QCOMPARE(a->List1->item(i)->toolTip(), a->List1->item(i)->text());
        const QString coupees = lignesCoupees(a->List1);
        QVERIFY2(coupees.isEmpty(), qPrintable(coupees));
        // The list lies wholly to the left of the first cell.
        QVERIFY(a->List1->geometry().right() < a->Ico[0]->geometry().left());
        a->close();
    }

    // Every line of the grid's lists is read whole, the longest included:
    // the course's messages and exercises in its list, a long document's
    // name among the files of the folder ("Totale"); no horizontal scroll
    // bar.
    void lignesEntieres_data()
    {
        // Each row gives the entries and whether to check the folder list File1, after ticking
        // Check2, instead of the course list.
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<bool>("totale");
        QTest::newRow("message") << QStringList{u"V0101"_s, u"MESSAGEPAUSE DE DIX MINUTES"_s} << false;
        QTest::newRow("exercice") << QStringList{u"SPCBTREPÉRER LES VANNES DU CIRCUIT CARBURANT"_s, u"V0101"_s}
                                  << false;
        QTest::newRow("Totale, document") << QStringList{u"V0101"_s, u"NOTICE DE MONTAGE DU FILTRE.TXT"_s} << true;
    }
    void lignesEntieres()
    {
        QFETCH(QStringList, entrees);
        QFETCH(bool, totale);
        Cours c;
        preparerCours(c, entrees, 0);
        ecrireVue(u"V0101"_s, 0);
        // The document is written in every row but is a course entry only in the last one, where
        // File1, listing the folder, must show it.
        ecrireOctets(natifVue(u"NOTICE DE MONTAGE DU FILTRE.TXT"_s), "Consignes.\r\n");
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        QListWidget* liste = a->List1;
        if (totale) {
            a->Check2->click();
            liste = a->File1;
        }
        QVERIFY(liste->isVisible());
        for (const QString& e : entrees)
            QVERIFY2(!liste->findItems(e, Qt::MatchExactly).isEmpty(), qPrintable(e));
        // The lines must fit without the font shrinking below 6 points.
        QVERIFY(liste->font().pointSizeF() >= 6.0);
        const QString coupees = lignesCoupees(liste);
        QVERIFY2(coupees.isEmpty(), qPrintable(coupees));
        a->close();
    }

    void ouvertureEnDefaut_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("etap");
        // A missing file, a file with only the folder line, and a current entry of 4 when only two
        // entries are listed all count as a faulty course file.
        QTest::newRow("fichier absent") << QByteArray() << 0;
        QTest::newRow("ligne 1 seule") << QByteArray("C:\\Tavelinx\\21\r\n") << 0;
        QTest::newRow("entrée courante au-delà") << QByteArray("C:\\Tavelinx\\21\r\nV0101\r\nV0102\r\n") << 4;
    }
    void ouvertureEnDefaut()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, etap);
        Cours c;
        preparerCours(c, vues(6), etap);
        // preparerCours wrote a valid course file; it is removed or overwritten before the preview
        // reads it.
        if (contenu.isEmpty())
            QFile::remove(natifC(u"Tavelinx/21 Moteur.SQD"_s));
        else
            ecrireOctets(natifC(u"Tavelinx/21 Moteur.SQD"_s), contenu);
        // The scripted dialogue expects this exact text, and the box shown must have no title and
        // no icon.
        DialoguesScriptes::installes().attendreMessage(u"défaut dans fichier SQD"_s);
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        const DialoguesScriptes::Boite& b = DialoguesScriptes::installes().vues.last();
        QCOMPARE(b.texte, u"défaut dans fichier SQD"_s);
        QVERIFY(b.titre.isEmpty());
        QCOMPARE(b.icone, Dialogues::Icone::Aucune);
        // Unloaded at once: the timer runs again and a new opening is possible.
        QVERIFY(!a->isVisible());
        QVERIFY(!a->chargee());
        QCOMPARE(hote.journal, (QStringList{u"arrêt"_s, u"relance"_s, u"clavier"_s}));
        // The window is deleted after unloading; QTRY_VERIFY polls until the QPointer is null.
        QTRY_VERIFY(a.isNull());
    }

    void listeDuDossier()
    {
        Cours c;
        preparerCours(c, QStringList{u"V0103"_s}, 0);
        // The folder holds four views, a dot file and Last.txt. Only the four views are listed,
        // sorted regardless of case, so p0002 falls between B0001 and V0103.
        for (const QString& n : {u"V0103"_s, u"B0001"_s, u"p0002"_s, u"A0001"_s})
            ecrireVue(n, 1);
        ecrireOctets(natifVue(u".cache"_s), "x");
        // The player's own resume file lies among the views: it is none.
        ecrireOctets(natifVue(u"Last.txt"_s), "01/12/2026\r\n 0 \r\n");
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        a->Check2->click();
        QVERIFY(a->File1->isVisible());
        QVERIFY(!a->List1->isVisible());
        QCOMPARE(textes(a->File1), (QStringList{u"A0001"_s, u"B0001"_s, u"p0002"_s, u"V0103"_s}));
        QCOMPARE(bulles(*a).first(), u"V0103"_s); // not redrawn
        // A press with no file selected empties the grid.
        a->File1->clearSelection();
        QSignalSpy fin(a.data(), &Apercu::grilleRemplie);
        // The selection is cleared first, and the click lands near the bottom of the viewport, so
        // no file is chosen and the fill gives twelve null tooltips.
        QTest::mouseClick(a->File1->viewport(), Qt::LeftButton, {}, QPoint(5, a->File1->viewport()->height() - 3));
        QVERIFY(fin.wait(20000));
        QCOMPARE(bulles(*a), QStringList(12));
        // From the second file, photos off: a small p in the folder is a photo.
        a->Check1->click();
        // Row 1 of four leaves three files from B0001. p0002 loses its picture while B0001 and
        // V0103 keep theirs, and the current row moves to 1 + 3 - 1 = 3.
        presserLigne(a->File1, 1);
        QVERIFY(fin.wait(20000));
        QCOMPARE(bulles(*a).mid(0, 4), (QStringList{u"B0001"_s, u"p0002"_s, u"V0103"_s, QString()}));
        QCOMPARE(images(*a).mid(0, 3), (QList<bool>{true, false, true}));
        QCOMPARE(a->File1->currentRow(), 3);
        // Unticking Check2 swaps back to the course list.
        a->Check2->click();
        QVERIFY(!a->File1->isVisible());
        QVERIFY(a->List1->isVisible());
        a->close();
    }

    // ---- Cell actions ----

    void actionsDesCellules_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("programme");
        // Columns: the second entry, the expected box title and text, and the program expected to
        // start, which is empty when a box is expected instead.
        QTest::newRow("programme") << u"C:\\OUTILS\\CALC.EXE /X"_s << QString() << QString() << u"OUTILS/CALC.EXE"_s;
        QTest::newRow("exercice") << u"SPCBT Démontez la roue"_s << u"Veuillez effectuer l'exercice suivant:"_s
                                  << u" Démontez la roue"_s << QString();
        QTest::newRow("message en minuscules") << u"message Bonjour"_s << u"Messieurs - Dames..."_s << u" Bonjour"_s
                                               << QString();
        // 250 x after MESSAGE give a box text of only 200 x, with no leading space, since no space
        // follows the word.
        QTest::newRow("message long") << u"MESSAGE"_s + QString(250, u'x') << u"Messieurs - Dames..."_s
                                      << QString(200, u'x') << QString();
    }
    void actionsDesCellules()
    {
        QFETCH(QString, entree);
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFETCH(QString, programme);
        // Creates the file at the path the program entry names, so the launch has a file to start.
        QDir().mkpath(natifC(u"OUTILS"_s));
        ecrireOctets(natifC(u"OUTILS/CALC.EXE"_s), "#!/bin/sh\n");
        Cours c;
        preparerCours(c, QStringList{u"V0101"_s, entree}, 1);
        ecrireVue(u"V0101"_s, 0);
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        if (!titre.isEmpty())
            DialoguesScriptes::installes().attendreMessage(titre);
        // A click on cell 1 acts on its entry instead of enlarging it.
        QTest::mouseClick(a->Ico[1], Qt::LeftButton);
        LanceurEnregistreur& l = LanceurEnregistreur::installe();
        if (programme.isEmpty()) {
            QVERIFY(l.demarrages.isEmpty());
            const DialoguesScriptes::Boite& b = DialoguesScriptes::installes().vues.last();
            QCOMPARE(b.titre, titre);
            QCOMPARE(b.texte, texte);
            QCOMPARE(b.icone, Dialogues::Icone::Aucune);
            QCOMPARE(b.boutons, Dialogues::Boutons::Ok);
        } else {
            QCOMPARE(l.demarrages.size(), 1);
            // The entry's drive path is mapped through natifC, and the text after the program
            // becomes its single argument, /X.
            QCOMPARE(l.demarrages[0].programme, natifC(programme));
            QCOMPARE(l.demarrages[0].arguments, QStringList{u"/X"_s});
        }
        // No enlarged view; the grid stays; the label keeps the cell.
        QVERIFY(!a->Picture1->isVisible());
        // The enlarged view's label still receives the entry in capitals, and the view keeps the
        // cell number, although it stays hidden.
        QCOMPARE(a->Picture1->Label1->text(), entree.toUpper());
        QCOMPARE(a->Picture1->cellule(), 1);
        QVERIFY(a->isVisible());
        a->close();
    }

    void celluleSansEntree()
    {
        Cours c;
        preparerCours(c, vues(2), 0);
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        // The spy is made before the click because the signal may fire during the click; the check
        // accepts a signal already counted or waits for one.
        QSignalSpy montree(a->Picture1, &VueAgrandie::imageAffichee);
        // Cell 7 has no entry in a two-entry course: the enlarged view opens on white, with no
        // picture and no label, and nothing is started.
        QTest::mouseClick(a->Ico[7], Qt::LeftButton);
        QVERIFY(montree.count() == 1 || montree.wait(20000));
        QVERIFY(a->Picture1->isVisible());
        QVERIFY(!a->Picture1->Image1->isVisible());
        QCOMPARE(a->Picture1->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(a->Picture1->Label1->text().isEmpty());
        QVERIFY(LanceurEnregistreur::installe().demarrages.isEmpty());
        a->close();
    }

    // ---- The enlarged view ----

    void cadrage_data()
    {
        QTest::addColumn<QSizeF>("naturelle");
        QTest::addColumn<QRectF>("attendu");
        // The screen measures 18000 x 13500 twips, the 1200 x 900 pixels at 15 twips per pixel.
        const QSizeF e(18000, 13500);
        // Twice as wide and one and a half times as high: a third.
        QTest::newRow("trop grande") << QSizeF(36000, 20250) << QRectF(3000, 3375, 12000, 6750);
        // 6000 x 8000 comes out at three quarters, 4500 x 6000, centred at (18000 - 4500) / 2 =
        // 6750 and (13500 - 6000) / 2 = 3750. 6000 x 4500 keeps its size and is only centred.
        QTest::newRow("haute et petite") << QSizeF(6000, 8000) << QRectF(6750, 3750, 4500, 6000);
        QTest::newRow("large et petite") << QSizeF(6000, 4500) << QRectF(6000, 4500, 6000, 4500);
        // Higher than the screen only, and taller than wide: both ratios.
        QTest::newRow("très haute") << QSizeF(9000, 27000) << QRectF(8250, 4500, 1500, 4500);
        // An empty natural size gives an empty frame.
        QTest::newRow("vide") << QSizeF() << QRectF();
    }
    void cadrage()
    {
        QFETCH(QSizeF, naturelle);
        QFETCH(QRectF, attendu);
        CadrageVueAgrandie c(QSizeF(18000, 13500));
        c.ajuster(naturelle);
        QCOMPARE(c.cadre(), attendu);
    }

    void zoomEtDeplacements()
    {
        CadrageVueAgrandie c(QSizeF(18000, 13500));
        // Each agrandir multiplies the frame by 1.1 and centres it again: 1000 x 800 becomes 1100
        // x 880, then 1210 x 968. reduire divides by 1.1, back to 1100 x 880.
        c.ajuster(QSizeF(1000, 800));
        c.agrandir();
        c.agrandir();
        QCOMPARE(c.cadre().size(), QSizeF(1210, 968));
        QCOMPARE(c.cadre().topLeft(), QPointF((18000 - 1210) / 2.0, (13500 - 968) / 2.0));
        c.reduire();
        QCOMPARE(c.cadre().size(), QSizeF(1100, 880));
        // Each move shifts the top-left by the twips given, x positive to the right and y positive
        // down, and the moves add up: 1000 to the left and 2000 down.
        c.deplacer(-1000, 0);
        c.deplacer(0, 1000);
        c.deplacer(0, 1000);
        QCOMPARE(c.cadre().topLeft(), QPointF((18000 - 1100) / 2.0 - 1000, (13500 - 880) / 2.0 + 2000));
        c.agrandir(); // centred again: the move is lost
        QCOMPARE(c.cadre().center(), QPointF(9000, 6750));
    }

    void vueAgrandie_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QRect>("attendu");
        QTest::addColumn<bool>("noir");
        // Screen 1200 x 900 pixels.
        QTest::newRow("vue trop grande") << u"V0101"_s << QSize(2400, 1350) << QRect(200, 225, 800, 450) << false;
        QTest::newRow("photo haute") << u"P0101"_s << QSize(600, 800) << QRect(375, 150, 450, 600) << true;
        QTest::newRow("vue large") << u"V0101"_s << QSize(400, 300) << QRect(400, 300, 400, 300) << false;
        QTest::newRow("photo en minuscule") << u"p0101"_s << QSize(400, 300) << QRect(400, 300, 400, 300) << true;
    }
    void vueAgrandie()
    {
        QFETCH(QString, entree);
        QFETCH(QSize, pixels);
        QFETCH(QRect, attendu);
        QFETCH(bool, noir);
        // With the setting off, P0101 has no picture in its grid cell, yet the enlarged view still
        // reads and shows the file, on black for either case of p.
        reglage(u"Positions"_s, u"PhotoApercu"_s, u"Faux"_s);
        Cours c;
        preparerCours(c, QStringList{entree}, 0);
        ImagesDEssai::ecrire(natifVue(entree), pixels, Qt::red, Qt::blue);
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        VueAgrandie* v = a->Picture1;
        QSignalSpy montree(v, &VueAgrandie::imageAffichee);
        QTest::mouseClick(a->Ico[0], Qt::LeftButton);
        QVERIFY(v->isVisible());
        QVERIFY(montree.wait(20000));
        QVERIFY(v->Image1->isVisible());
        QCOMPARE(v->Image1->geometry(), attendu);
        QCOMPARE(v->palette().color(QPalette::Window), noir ? QColor(Qt::black) : QColor(Qt::white));
        QCOMPARE(v->Label1->text(), entree.toUpper());
        // The name stays readable on the black ground.
        const QImage etiquette = v->Label1->grab().toImage();
        QVERIFY(etiquette.pixelColor(etiquette.width() / 2, 3) != QColor(Qt::black));
        // The frame ends one pixel in from the right edge and three pixels up from the bottom.
        QCOMPARE(v->Frame1->geometry().bottomRight(), QPoint(1200 - 1 - 1, 900 - 1 - 3));
        // Offscreen there may be no focus window, so Merci must have the focus only when a focus
        // window exists.
        QVERIFY(v->Command9->hasFocus() || !QApplication::focusWindow());
        // The picture stretched to its frame: red on the left, blue on the right.
        const QImage vu = v->Image1->grab().toImage();
        QVERIFY(ImagesDEssai::proche(vu.pixelColor(3, vu.height() / 2), Qt::red));
        QVERIFY(ImagesDEssai::proche(vu.pixelColor(vu.width() - 3, vu.height() / 2), Qt::blue));

        // "+" twice, "--" once: a tenth larger, centred.
        v->Command2->click();
        v->Command2->click();
        v->Command3->click();
        // Two "+" and one "-" leave a single step of 1.1, so the width in twips is attendu times
        // 15 times 1.1, while rounding may move the centre by at most 2 px.
        const QSizeF attenduTwips = QSizeF(attendu.size()) * 15 * 1.1;
        QVERIFY(std::abs(v->cadrage().cadre().width() - attenduTwips.width()) < 1e-6);
        QVERIFY((v->Image1->geometry().center() - attendu.center()).manhattanLength() <= 2);
        // "<" and "v": 1000 twips left, 1000 down (66.7 pixels).
        const QPoint avant = v->Image1->pos();
        // Command4 moves the picture left and Command7 moves it down, 1000 twips each: 1000 / 15 ≈
        // 66.7, rounded to 67 px, with one pixel allowed either way.
        v->Command4->click();
        v->Command7->click();
        QVERIFY(std::abs(v->Image1->x() - (avant.x() - 67)) <= 1);
        QVERIFY(std::abs(v->Image1->y() - (avant.y() + 67)) <= 1);
        // Two Command5 and one Command6 undo the moves and go one step further: a net 1000 twips
        // to the right and nothing down.
        v->Command5->click();
        v->Command5->click();
        v->Command6->click();
        QVERIFY(std::abs(v->Image1->x() - (avant.x() + 67)) <= 1);
        QVERIFY(std::abs(v->Image1->y() - avant.y()) <= 1);
        // "R": read, fitted and centred again.
        v->Command8->click();
        // Rereading emits imageAffichee again, so the spy waits for it before the geometry is
        // checked.
        QVERIFY(montree.wait(20000));
        QCOMPARE(v->Image1->geometry(), attendu);
        // A click on the picture: back to the grid, unchanged.
        QTest::mouseClick(v->Image1, Qt::LeftButton);
        QVERIFY(!v->isVisible());
        QVERIFY(a->isVisible());
        QCOMPARE(a->Ico[0]->toolTip(), entree);
        // "Merci" from the enlarged view closes the preview.
        QTest::mouseClick(a->Ico[0], Qt::LeftButton);
        QVERIFY(montree.wait(20000));
        v->Command9->click();
        QVERIFY(!a->chargee());
        QVERIFY(hote.principale.isVisible());
        // Opening and closing the enlarged view did not make the host restart; only the final
        // Merci did, once.
        QCOMPARE(hote.journal.count(u"relance"_s), 1);
    }

    void vueAgrandieSansImage()
    {
        Cours c;
        // DOC.PDF exists but is no picture, and PNOIRE has no file at all. Both open a view
        // without an image, white for the document and black for the P name, each labelled with
        // its entry.
        preparerCours(c, QStringList{u"DOC.PDF"_s, u"PNOIRE"_s}, 0);
        ecrireOctets(natifVue(u"DOC.PDF"_s), "%PDF-1.4\n");
        HoteDEssai hote;
        QPointer<Apercu> a = new Apercu(hote, c.navigation);
        attendreGrille(*a);
        QSignalSpy montree(a->Picture1, &VueAgrandie::imageAffichee);
        for (int k : {0, 1}) {
            QTest::mouseClick(a->Ico[k], Qt::LeftButton);
            QVERIFY(montree.wait(20000));
            QVERIFY(a->Picture1->isVisible());
            QVERIFY(!a->Picture1->Image1->isVisible());
            QCOMPARE(a->Picture1->palette().color(QPalette::Window), k ? QColor(Qt::black) : QColor(Qt::white));
            QCOMPARE(a->Picture1->Label1->text(), c.entrees[k]);
            // A click on the ground closes the view.
            QTest::mouseClick(a->Picture1, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(!a->Picture1->isVisible());
        }
        a->close();
    }

    // ---- Through the player's window ----

    void ouvertParLaPage()
    {
        // A course of 30 entries, each with its picture, and the player started at entry 20 with
        // its Timer1 running.
        ecrireCours(u"Tavelinx/21 Moteur.SQD"_s, dossierVues, 30);
        for (int i = 0; i < 30; ++i)
            ecrireVue(entreeNumero(i), i);
        const auto m = demarrerA(20);
        controle<QTimer>(m, "Timer1")->start();
        m->AfficheMenu(true);
        // Clicking the Page label in the menu opens the preview and stops Timer1; the cells then
        // run from entry 9 to entry 20, as in grilleAutourDeLEntree.
        clic(*m, controle<QLabel>(m, "Page"));
        QVERIFY(m->autresFenetres().fenetre<Apercu>() && m->autresFenetres().fenetre<Apercu>()->isVisible());
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        const QPointer<Apercu> a = m->autresFenetres().fenetre<Apercu>();
        QCOMPARE(a->Ico[11]->toolTip(), entreeNumero(20));
        QCOMPARE(a->Ico[0]->toolTip(), entreeNumero(9));
        clic(*m, controle<QLabel>(m, "Page")); // already open: nothing more
        QCOMPARE(m->autresFenetres().fenetre<Apercu>(), a);
        attendreGrille(*a);
        a->Command1->click();
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        // Retour restarts Timer1, and the player is still at entry 20.
        QCOMPARE(m->navigation().etap(), 20);
    }

    // ---- The clock ----

    void aiguilles_data()
    {
        QTest::addColumn<QTime>("heure");
        QTest::addColumn<QPointF>("finHeure");
        QTest::addColumn<QPointF>("finMinute");
        // Offsets from the centre are in twips, with y downward; the hour hand is 1000 long and
        // the minute hand 1500. At 09:30 the hour hand is at (9 + 30 / 60) x 30 = 285 degrees from
        // twelve, giving 1000 sin 285 ≈ -965.926 and -1000 cos 285 ≈ -258.819. The minute hand, at
        // 180 degrees, points straight down.
        QTest::newRow("09:30") << QTime(9, 30) << QPointF(-965.926, -258.819) << QPointF(0, 1500);
        QTest::newRow("15:00") << QTime(15, 0) << QPointF(1000, 0) << QPointF(0, -1500);
        QTest::newRow("00:00") << QTime(0, 0) << QPointF(0, -1000) << QPointF(0, -1500);
        QTest::newRow("12:00") << QTime(12, 0) << QPointF(0, -1000) << QPointF(0, -1500);
        // Seconds are dropped, so 09:30:59 draws as 09:30. 09:31 moves the minute hand to 186
        // degrees, 1500 sin 186 ≈ -156.793, and the hour hand to 285.5 degrees.
        QTest::newRow("09:30:59") << QTime(9, 30, 59) << QPointF(-965.926, -258.819) << QPointF(0, 1500);
        QTest::newRow("09:31:00") << QTime(9, 31) << QPointF(-963.630, -267.238) << QPointF(-156.793, 1491.783);
    }
    void aiguilles()
    {
        QFETCH(QTime, heure);
        QFETCH(QPointF, finHeure);
        QFETCH(QPointF, finMinute);
        const QPointF centre(3127.5, 3052.5);
        const QLineF h = AiguillesHorloge::heure(heure, centre), m = AiguillesHorloge::minute(heure, centre);
        QCOMPARE(h.p1(), centre);
        // Points are compared to within 0.01 twip.
        const auto pres = [](const QPointF& a, const QPointF& b) {
            return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
        };
        QVERIFY2(pres(h.p2() - centre, finHeure), qPrintable(u"%1 %2"_s.arg(h.p2().x() - centre.x()).arg(h.p2().y() - centre.y())));
        QVERIFY2(pres(m.p2() - centre, finMinute), qPrintable(u"%1 %2"_s.arg(m.p2().x() - centre.x()).arg(m.p2().y() - centre.y())));
    }

    void horloge()
    {
        // The fixed clock time feeds the digital label, the day label and the hands.
        Horloge::fixer(QDateTime(QDate(2026, 3, 10), QTime(23, 59, 58)));
        HoteDEssai hote;
        QPointer<FormHeure> h = new FormHeure(hote);
        QVERIFY(h->isVisible());
        QCOMPARE(hote.journal, QStringList{u"arrêt"_s});
        // The window is 417 x 407 pixels, centred on the 1200 x 900 screen.
        QCOMPARE(h->size(), QSize(417, 407));
        QCOMPARE(h->pos(), QPoint((1200 - 417) / 2, (900 - 407) / 2));
        QCOMPARE(h->digit->text(), u"23:59:58"_s);
        QCOMPARE(h->LJour->text(), u"MARDI 10 MARS"_s);
        // The expected end of the minute hand at 59 minutes is computed with the single-precision
        // constant 6.2831855f for a full turn, widened to double.
        QCOMPARE(h->LM.p2(), QPointF(3127.5 + 1500 * std::sin(59 * double(6.2831855f) / 60), 3052.5 - 1500 * std::cos(59 * double(6.2831855f) / 60)));
        // Three ticks, past midnight: the date stays the opening's.
        h->Timer1->stop();
        Horloge::fixer(QDateTime(QDate(2026, 3, 11), QTime(0, 0, 0)));
        // With Timer1 stopped, the tick below is the only one. Invoking timeout directly runs it
        // synchronously: the time and the hour hand show midnight, and tics counts 1.
        QVERIFY(QMetaObject::invokeMethod(h->Timer1, "timeout", Qt::DirectConnection));
        QCOMPARE(h->digit->text(), u"00:00:00"_s);
        QCOMPARE(h->LJour->text(), u"MARDI 10 MARS"_s);
        QCOMPARE(h->LH.p2(), QPointF(3127.5, 3052.5 - 1000));
        QVERIFY(h->chargee());
        QCOMPARE(h->tics(), 1);
        h->Timer1->start();
        // Once restarted, the timer closes the window within 5 seconds, and the host is told to
        // restart and to take the keyboard back; by then the pointer may already be null.
        QTRY_VERIFY_WITH_TIMEOUT(h.isNull() || !h->chargee(), 5000);
        QCOMPARE(hote.journal, (QStringList{u"arrêt"_s, u"relance"_s, u"clavier"_s}));

        // A click closes it; the next opening stays its three ticks again.
        hote.journal.clear();
        QPointer<FormHeure> h2 = new FormHeure(hote);
        // A new window starts its tick count from zero.
        QCOMPARE(h2->tics(), 0);
        // A click anywhere on the window unloads it at once, with the same three calls to the
        // host.
        QTest::mouseClick(h2.data(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!h2->chargee());
        QCOMPARE(hote.journal, (QStringList{u"arrêt"_s, u"relance"_s, u"clavier"_s}));
    }
};

TAVELINX_TEST_MAIN(TstApercu)
#include "tst_apercu.moc"
