// The control strip: its full and reduced layouts at their own places, the
// hover pictures and borders, the strip's own tooltip and where it stands,
// the move mode with the keyboard, and the positions kept in the settings
// across a restart.
#include "BandeauLecteur.h"
#include "CoursDEssai.h"
#include "DispositionBandeau.h"
#include "DossierProgramme.h"
#include "GestesDEssai.h"
#include "ImagesBandeau.h"
#include "ImagesDEssai.h"
#include "Quitter.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>

using namespace CoursDEssai;
using namespace GestesDEssai;

namespace {
// The test screen, 1024 x 768 pixels, in twips.
constexpr int W = 15360, H = 11520;
constexpr int defautGaucheComplet = W - 6270 - 150, defautGaucheReduit = W - 3780, defautHaut = H - 855;

QImage image(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

QColor fond(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// The picture buttons: each one's control and picture index.
QList<const DispositionBandeau::Controle*> boutonsImage()
{
    QList<const DispositionBandeau::Controle*> liste;
    for (const DispositionBandeau::Controle& c : DispositionBandeau::controles())
        if (c.image >= 0)
            liste << &c;
    return liste;
}
}

class TstBandeau : public QObject {
    Q_OBJECT
private:
    // Where F stands, in pixels.
    static QPoint placeF(const MonLatte& m) { return controle<QFrame>(m, "F")->pos(); }
    static QPoint pixels(int x, int y) { return Twips::versPixels(QPoint(x, y)); }

    // The tooltip's expected geometry for a help shown at `x` in the strip.
    static QRect bulleAttendue(MonLatte& m, int x)
    {
        const int largeur = Twips::depuisPixels(controle<QLabel>(m, "LTTT")->width()) + 100;
        const QPoint coin = DispositionBandeau::placeBulle(m.bandeau().position(), x, largeur,
                                                           !controle<QLabel>(m, "Help")->isHidden());
        return Twips::versPixels(coin.x(), coin.y(), largeur, 300);
    }

private Q_SLOTS:
    void init()
    {
        preparerMoteur(10);
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void placeDeLaBulle_data()
    {
        QTest::addColumn<QPoint>("f");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<bool>("complet");
        QTest::addColumn<QPoint>("coin");
        // Centred on x in the full layout, ending at x in the reduced one,
        // always 15 twips above the strip.
        QTest::newRow("complet") << QPoint(8940, 10665) << 4215 << 2000 << true << QPoint(12155, 10350);
        QTest::newRow("réduit") << QPoint(11580, 10665) << 3135 << 2000 << false << QPoint(12715, 10350);
        QTest::newRow("largeur impaire") << QPoint(0, 1000) << 100 << 301 << true << QPoint(-50, 685);
    }
    void placeDeLaBulle()
    {
        QFETCH(QPoint, f);
        QFETCH(int, x);
        QFETCH(int, largeur);
        QFETCH(bool, complet);
        QFETCH(QPoint, coin);
        QCOMPARE(DispositionBandeau::placeBulle(f, x, largeur, complet), coin);
    }

    // The page label keeps every name whole: a name longer than the four
    // characters its box holds is written smaller, a short one keeps the
    // box's own font.
    void pageEntiere_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("policeDuCadre");
        QTest::newRow("vue") << "0102" << "0102" << true;
        QTest::newRow("photo") << "P0101" << "P0101" << false;
        QTest::newRow("nom long") << "MOTEUR01.JPG" << "MOTEUR01" << false;
    }
    void pageEntiere()
    {
        QFETCH(QString, entree);
        QFETCH(QString, page);
        QFETCH(bool, policeDuCadre);
        ecrireCoursDe({"0101", entree});
        ImagesDEssai::ecrire(natifC("Tavelinx/21/0101"), QSize(64, 48), Qt::red, Qt::red, "JPG");
        ImagesDEssai::ecrire(natifC("Tavelinx/21/" + entree), QSize(64, 48), Qt::blue, Qt::blue, "JPG");
        const auto m = demarrerA(0);
        const QFont cadre = controle<QLabel>(m, "Page")->font();
        GestesDEssai::touche(*m, VK::RIGHT);
        QCOMPARE(m->navigation().etap(), 1);
        const QLabel* l = controle<QLabel>(m, "Page");
        QCOMPARE(l->text(), page);
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(page) <= l->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 pt").arg(l->font().pointSizeF())));
        QCOMPARE(l->font() == cadre, policeDuCadre);
        QVERIFY(l->font().bold());
    }

    void imagesDesBoutons()
    {
        // Twenty pictures, each at its button's size, all different.
        const auto m = demarrerA(0);
        QList<QImage> toutes;
        for (const DispositionBandeau::Controle* c : boutonsImage()) {
            const QSize taille = m->bandeau().bouton(c->cible)->size();
            QCOMPARE(m->bandeau().ImaCl(c->image).size(), taille);
            QCOMPARE(m->bandeau().ImaSO(c->image).size(), taille);
            toutes << image(m->bandeau().ImaCl(c->image)) << image(m->bandeau().ImaSO(c->image));
        }
        QCOMPARE(toutes.size(), 20);
        for (int i = 0; i < toutes.size(); ++i)
            for (int j = i + 1; j < toutes.size(); ++j)
                QVERIFY2(toutes[i] != toutes[j], qPrintable(QStringLiteral("%1 = %2").arg(i).arg(j)));
        QVERIFY(ImagesBandeau::image(10, false, {10, 10}).isNull());
    }

    void dispositionsAuDemarrage()
    {
        // No position stored: the full strip 150 twips from the right edge,
        // at the bottom; the reduced one 3780 twips from the right edge.
        const auto m = demarrerA(0);
        QCOMPARE(m->bandeau().FLeftAgr, defautGaucheComplet);
        QCOMPARE(m->bandeau().FTopAgr, defautHaut);
        QCOMPARE(m->bandeau().FLeftRed, defautGaucheReduit);
        QCOMPARE(m->bandeau().FTopRed, defautHaut);
        QVERIFY(controle<QLabel>(m, "Help")->isVisible());
        QVERIFY(!controle<QLabel>(m, "Montre")->isVisible());
        QCOMPARE(placeF(*m), pixels(defautGaucheComplet, defautHaut));
        QCOMPARE(controle<QFrame>(m, "F")->size(), Twips::versPixels(QSize(6270, 855)));
        QVERIFY(!controle<QFrame>(m, "FraTTT")->isVisible());
        // The buttons have no picture until the first reset.
        QVERIFY(m->bandeau().bouton(CibleSouris::Dern)->pixmap().isNull());
        m->Timer1_Timer();
        QCOMPARE(image(m->bandeau().bouton(CibleSouris::Dern)->pixmap()), image(m->bandeau().ImaCl(3)));
    }

    void dispositionComplete_data()
    {
        QTest::addColumn<bool>("complet");
        QTest::newRow("complet") << true;
        QTest::newRow("réduit") << false;
    }
    void dispositionComplete()
    {
        QFETCH(bool, complet);
        const auto m = demarrerA(4);
        m->AfficheMenu(complet);
        const QStringList complets{"Help", "Debut", "MMoins", "PPlus", "Dern", "Curseur", "Retour", "Charge", "Quite"};
        for (const QString& nom : complets)
            QCOMPARE(controle<QFrame>(m, "F")->findChild<QLabel*>(nom)->isVisible(), complet);
        QCOMPARE(controle<QLabel>(m, "Montre")->isVisible(), !complet);
        for (QWidget* w :
             {static_cast<QWidget*>(controle<QLabel>(m, "Plus")), static_cast<QWidget*>(controle<QLabel>(m, "Moins")),
              static_cast<QWidget*>(controle<QLabel>(m, "Page")), static_cast<QWidget*>(controle<QLabel>(m, "Label1")),
              static_cast<QWidget*>(controle<QLabel>(m, "Label2"))})
            QVERIFY(w->isVisible());
        QCOMPARE(placeF(*m), complet ? pixels(defautGaucheComplet, defautHaut) : pixels(defautGaucheReduit, defautHaut));
    }

    void lesDispositionsSeSuivent()
    {
        const auto m = demarrerA(3);
        m->AfficheMenu(true);
        // A move forward folds the full strip to the reduced one, at its own place.
        touche(*m, VK::SPACE);
        QVERIFY(!controle<QLabel>(m, "Help")->isVisible());
        QCOMPARE(placeF(*m), pixels(defautGaucheReduit, defautHaut));
        // M, and Montre, bring the full one back; M again folds it.
        touche(*m, 'M');
        QVERIFY(controle<QLabel>(m, "Help")->isVisible());
        QCOMPARE(placeF(*m), pixels(defautGaucheComplet, defautHaut));
        touche(*m, 'M');
        QVERIFY(!controle<QLabel>(m, "Help")->isVisible());
        clic(*m, controle<QLabel>(m, "Montre"));
        QVERIFY(controle<QLabel>(m, "Help")->isVisible());
        QCOMPARE(m->navigation().etap(), 4);
        // A jump by two leaves the layout as it is.
        touche(*m, VK::ADD);
        QVERIFY(controle<QLabel>(m, "Help")->isVisible());
    }

    void survolDUnBoutonImage()
    {
        const auto m = demarrerA(4);
        m->AfficheMenu(true);
        m->bandeau().RetablitIcones(0);
        QLabel* dern = m->bandeau().bouton(CibleSouris::Dern);
        survol(*m, dern, {5, 5});
        QCOMPARE(image(dern->pixmap()), image(m->bandeau().ImaSO(3)));
        for (const DispositionBandeau::Controle* c : boutonsImage())
            if (c->cible != CibleSouris::Dern)
                QCOMPARE(image(m->bandeau().bouton(c->cible)->pixmap()), image(m->bandeau().ImaCl(c->image)));
        // The tooltip, centred on Dern's left edge, 15 twips above the strip.
        QVERIFY(controle<QFrame>(m, "FraTTT")->isVisible());
        QCOMPARE(controle<QLabel>(m, "LTTT")->text(), "Saute à la fin du cours (End)");
        QCOMPARE(controle<QFrame>(m, "FraTTT")->geometry(), bulleAttendue(*m, 4215));
        QCOMPARE(controle<QFrame>(m, "FraTTT")->y(), Twips::versPixels(defautHaut - 315));
        QCOMPARE(m->bandeau().XTTT, Twips::depuisPixels(5));

        // The pointer's tooltip is centred 500 twips left of the button.
        QLabel* curseur = m->bandeau().bouton(CibleSouris::Curseur);
        survol(*m, curseur, {10, 5});
        QCOMPARE(controle<QLabel>(m, "LTTT")->text(), "Faire apparaître ou disparaître le pointeur à l'écran. (C)");
        QCOMPARE(controle<QFrame>(m, "FraTTT")->geometry(), bulleAttendue(*m, 4560 - 500));
        QCOMPARE(image(curseur->pixmap()), image(m->bandeau().ImaSO(4)));
        QCOMPARE(image(dern->pixmap()), image(m->bandeau().ImaCl(3)));

        // The housekeeping tick puts every picture back and hides the tooltip.
        m->Timer1_Timer();
        QCOMPARE(image(curseur->pixmap()), image(m->bandeau().ImaCl(4)));
        QVERIFY(!controle<QFrame>(m, "FraTTT")->isVisible());
        QVERIFY(controle<QLabel>(m, "LTTT")->text().isEmpty());
    }

    void survolSansChangement()
    {
        const auto m = demarrerA(4);
        m->AfficheMenu(true);
        QLabel* debut = m->bandeau().bouton(CibleSouris::Debut);
        survol(*m, debut, {5, 5});
        QCOMPARE(image(debut->pixmap()), image(m->bandeau().ImaSO(0)));
        // The pointer moves along the same button at the same x: nothing is
        // done again (a picture taken away meanwhile stays away).
        debut->clear();
        survol(*m, debut, {5, 12});
        QVERIFY(debut->pixmap().isNull());
        // Another x on the same button: the tooltip already tells it.
        survol(*m, debut, {9, 12});
        QVERIFY(debut->pixmap().isNull());
    }

    void survolDePlusEtMoins()
    {
        const auto m = demarrerA(4);
        m->AfficheMenu(false);
        // In the reduced layout the tooltip of Plus ends at Plus's left edge.
        survol(*m, controle<QLabel>(m, "Plus"), {5, 5});
        QCOMPARE(controle<QLabel>(m, "Plus")->frameShape(), QFrame::Box);
        QCOMPARE(controle<QLabel>(m, "Moins")->frameShape(), QFrame::NoFrame);
        QCOMPARE(controle<QLabel>(m, "LTTT")->text(), "Vue suivante (-> ou Espace ou clic droit dans la vue)");
        QCOMPARE(controle<QFrame>(m, "FraTTT")->geometry(), bulleAttendue(*m, 3135));
        QCOMPARE(controle<QFrame>(m, "FraTTT")->geometry().right() + 1,
                 controle<QFrame>(m, "F")->x() + Twips::versPixels(3135));
        survol(*m, controle<QLabel>(m, "Moins"), {6, 5});
        QCOMPARE(controle<QLabel>(m, "Plus")->frameShape(), QFrame::NoFrame);
        QCOMPARE(controle<QLabel>(m, "Moins")->frameShape(), QFrame::Box);
        QCOMPARE(controle<QLabel>(m, "LTTT")->text(), "Vue précédente (<- ou clic gauche dans la vue)");

        // The page label shows its help without touching the pictures.
        survol(*m, controle<QLabel>(m, "Page"), {4, 4});
        QCOMPARE(controle<QLabel>(m, "LTTT")->text(), "Cliquer pour voir tout le déroulé du cours.");
        QCOMPARE(controle<QFrame>(m, "FraTTT")->geometry(), bulleAttendue(*m, 2205));
    }

    void deDebutAPlusPuisAuFond()
    {
        const auto m = demarrerA(4);
        m->AfficheMenu(true);
        m->bandeau().RetablitIcones(0);
        QLabel* debut = m->bandeau().bouton(CibleSouris::Debut);
        survol(*m, debut, {5, 5});
        survol(*m, controle<QLabel>(m, "Plus"), {6, 5});
        // The hover picture stays on Debut; Plus has its border.
        QCOMPARE(image(debut->pixmap()), image(m->bandeau().ImaSO(0)));
        QCOMPARE(controle<QLabel>(m, "Plus")->frameShape(), QFrame::Box);
        // The strip's background takes both away, and the tooltip.
        const QPoint entreLesBoutons = Twips::versPixels(QPoint(2400, 450));
        QCOMPARE(controle<QFrame>(m, "F")->childAt(entreLesBoutons), nullptr);
        survol(*m, controle<QFrame>(m, "F"), entreLesBoutons);
        QCOMPARE(image(debut->pixmap()), image(m->bandeau().ImaCl(0)));
        QCOMPARE(controle<QLabel>(m, "Plus")->frameShape(), QFrame::NoFrame);
        QVERIFY(!controle<QFrame>(m, "FraTTT")->isVisible());
        // The bottom band and the view reset the pictures too.
        survol(*m, debut, {7, 5});
        QCOMPARE(image(debut->pixmap()), image(m->bandeau().ImaSO(0)));
        survol(*m, controle<QLabel>(m, "SENSE"), {10, 10});
        QCOMPARE(image(debut->pixmap()), image(m->bandeau().ImaCl(0)));
        survol(*m, debut, {8, 5});
        QCOMPARE(image(debut->pixmap()), image(m->bandeau().ImaSO(0)));
        survol(*m, controle<QLabel>(m, "Vue"), {200, 200});
        QCOMPARE(image(debut->pixmap()), image(m->bandeau().ImaCl(0)));
        QVERIFY(!controle<QFrame>(m, "FraTTT")->isVisible());
    }

    void bulleSurFondNoir()
    {
        // A photo is shown on black: the tooltip takes black too.
        ecrireCoursDe({"V0101", "V0102", "PA12", "V0104"});
        const auto m = demarrerA(2);
        QCOMPARE(fond(m.get()), QColor(Qt::black));
        QCOMPARE(fond(controle<QFrame>(m, "F")), QColor(Qt::black));
        m->AfficheMenu(true);
        survol(*m, m->bandeau().bouton(CibleSouris::Quite), {5, 5});
        QCOMPARE(fond(controle<QFrame>(m, "FraTTT")), QColor(Qt::black));
        m->AllerA(1);
        attendreImages(m);
        survol(*m, m->bandeau().bouton(CibleSouris::Help), {9, 9});
        QCOMPARE(fond(controle<QFrame>(m, "FraTTT")), QColor(Qt::white));
    }

    void modeDeplacement()
    {
        reglage("Configuration", "SON", "1");
        ecrireOctets(DossierProgramme::natif() + "/xtras/Son4.WAV", "RIFF");
        const auto m = demarrerA(4);
        m->AfficheMenu(true);
        SonsEnregistres::installe().reinitialiser();
        touche(*m, 'D');
        QVERIFY(m->etat().Deplace);
        QVERIFY(controle<QLabel>(m, "Ldeplace")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Ldeplace")->text(), "Déplacement");
        QCOMPARE(SonsEnregistres::installe().numeros(), QList<int>{4});

        // Right: 20 twips; Shift + Right: 150; Ctrl + Up: 150 up.
        touche(*m, VK::RIGHT);
        QCOMPARE(m->bandeau().FLeftAgr, defautGaucheComplet + 20);
        touche(*m, VK::RIGHT, Qt::ShiftModifier);
        QCOMPARE(m->bandeau().FLeftAgr, defautGaucheComplet + 170);
        touche(*m, VK::UP, Qt::ControlModifier);
        QCOMPARE(m->bandeau().FTopAgr, defautHaut - 150);
        touche(*m, VK::LEFT);
        touche(*m, VK::DOWN, Qt::AltModifier);
        QCOMPARE(m->bandeau().position(), QPoint(defautGaucheComplet + 150, defautHaut));
        QCOMPARE(placeF(*m), pixels(defautGaucheComplet + 150, defautHaut));
        // The other layout keeps its place.
        QCOMPARE(m->bandeau().FLeftRed, defautGaucheReduit);

        // Nothing else acts in move mode, and nothing is stored yet.
        for (int code : {32, 27, 81, 77, 35})
            touche(*m, code);
        QCOMPARE(m->navigation().etap(), 4);
        QVERIFY(controle<QLabel>(m, "Help")->isVisible());
        QVERIFY(!m->autresFenetres().fenetre<Quitter>());
        QCOMPARE(fins(), 0);
        QCOMPARE(litReglage("Positions", "FLeftA"), QString());

        // D ends it and stores the four places.
        touche(*m, 'D');
        QVERIFY(!m->etat().Deplace);
        QVERIFY(!controle<QLabel>(m, "Ldeplace")->isVisible());
        QCOMPARE(SonsEnregistres::installe().numeros(), QList<int>{4});
        QCOMPARE(litReglage("Positions", "FLeftA"), QString::number(defautGaucheComplet + 150));
        QCOMPARE(litReglage("Positions", "FtopA"), QString::number(defautHaut));
        QCOMPARE(litReglage("Positions", "FLeftR"), QString::number(defautGaucheReduit));
        QCOMPARE(litReglage("Positions", "FtopR"), QString::number(defautHaut));
        // The keys act again.
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 5);
    }

    void positionsApresRedemarrage()
    {
        {
            const auto m = demarrerA(4);
            // The reduced strip moved up, the full one moved left.
            m->AfficheMenu(false);
            touche(*m, 'D');
            for (int i = 0; i < 3; ++i)
                touche(*m, VK::UP, Qt::ShiftModifier);
            touche(*m, 'D');
            touche(*m, 'M');
            QVERIFY(controle<QLabel>(m, "Help")->isVisible());
            touche(*m, 'D');
            touche(*m, VK::LEFT);
            touche(*m, 'D');
            QCOMPARE(litReglage("Positions", "FtopR"), QString::number(defautHaut - 450));
            QCOMPARE(litReglage("Positions", "FLeftA"), QString::number(defautGaucheComplet - 20));
            // Esc leaves without storing anything more.
            m->bandeau().FLeftAgr = 100;
            touche(*m, VK::ESCAPE);
            QCOMPARE(fins(), 1);
        }
        QCOMPARE(litReglage("Positions", "FLeftA"), QString::number(defautGaucheComplet - 20));
        const auto m = demarrerA(0);
        QCOMPARE(m->bandeau().FLeftAgr, defautGaucheComplet - 20);
        QCOMPARE(m->bandeau().FTopAgr, defautHaut);
        QCOMPARE(m->bandeau().FLeftRed, defautGaucheReduit);
        QCOMPARE(m->bandeau().FTopRed, defautHaut - 450);
        QCOMPARE(placeF(*m), pixels(defautGaucheComplet - 20, defautHaut));
        m->AfficheMenu(false);
        QCOMPARE(placeF(*m), pixels(defautGaucheReduit, defautHaut - 450));
    }

    void positionsStockees_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("valeur");
        QTest::newRow("entier") << "8000" << 8000;
        QTest::newRow("décimal, arrondi au pair") << "8000.5" << 8000;
        QTest::newRow("texte après le nombre") << "7000 twips" << 7000;
        QTest::newRow("pas un nombre") << "gauche" << 0;
        QTest::newRow("écran large") << "40000" << 40000;
    }
    void positionsStockees()
    {
        QFETCH(QString, texte);
        QFETCH(int, valeur);
        reglage("Positions", "FLeftA", texte);
        const auto m = demarrerA(0);
        QCOMPARE(m->bandeau().FLeftAgr, valeur);
    }
};

TAVELINX_TEST_MAIN(TstBandeau)
#include "tst_bandeau.moc"
