// The console's timing gauge: the needle and the disc drawn from the
// follow-up values as the player's indicator reads them, the ideal position
// on the progress bar, and the follow-up stopping by itself when the course
// changes chapter or its estimated end has come. Bad values (no time per
// view, a course of one view, a clock going back) keep the gauge sane.
#include "BarreEtapes.h"
#include "CalculTiming.h"
#include "ConsoleDEssai.h"
#include "EtatTiming.h"
#include "Horloge.h"
#include "JaugeTiming.h"
#include "SuiviTimingConsole.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <limits>

using namespace ConsoleDEssai;

Q_DECLARE_METATYPE(CalculTiming::Couleur)

namespace {
const QDateTime midi(QDate(2026, 12, 14), QTime(12, 0));

double maintenant()
{
    return CalculTiming::maintenant();
}

// The follow-up state: the end `minutes` from now, `tpv` minutes a view.
EtatTiming etat(double minutes, double tpv)
{
    EtatTiming e;
    e.TR = 1.0;
    e.TPV = tpv;
    e.EF = maintenant() + minutes / 1440.0;
    return e;
}

// The needle's height as the frame shows it, twips from the gauge's
// design top.
int hauteurVue(const JaugeTiming& j)
{
    return Twips::depuisPixels(j.Aiguille->geometry().center().y()) - j.decalage();
}

QString disqueVu(const JaugeTiming& j)
{
    QStringList vus;
    for (QLabel* l : {j.Rouge, j.Vert, j.Bleu})
        if (!l->isHidden())
            vus << l->objectName();
    return vus.join(u',');
}

}

class TstJaugeTiming : public QObject {
    Q_OBJECT

    // A console following chapter 21, its follow-up started with `e` as if
    // the dialog's "OK" had: ST, AtaST and the gauge shown.
    static std::unique_ptr<Instructeur> suivre(int vues, int etape, const EtatTiming& e)
    {
        auto f = demarrerSansSuivi();
        position("21", "V101", vues, "V102", etape);
        tic(*f);
        f->timing()->etat() = e;
        f->timing()->ST = true;
        f->timing()->AtaST = 21;
        f->timing()->jauge().montrer();
        controles(*f).Image4->clear();
        return f;
    }

private Q_SLOTS:
    void init()
    {
        classe();
        Horloge::fixer(midi);
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", "http://127.0.0.1:1/");
    }
    void cleanup()
    {
        Horloge::fixer(QDateTime());
        VERIFIER_DIALOGUES();
    }

    // The arithmetic alone: score, needle and disc for a table of paces.
    void mesure_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("tpv");
        QTest::addColumn<int>("vues");
        QTest::addColumn<int>("etape");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<CalculTiming::Couleur>("couleur");
        using C = CalculTiming::Couleur;
        QTest::newRow("à l'heure") << 50.0 << 5.0 << 11 << 0 << 100.0 << 600 << C::Vert;
        QTest::newRow("un peu en retard") << 40.0 << 5.0 << 11 << 0 << 98.0 << 510 << C::Vert;
        QTest::newRow("en retard") << 20.0 << 5.0 << 11 << 0 << 94.0 << 330 << C::Rouge;
        QTest::newRow("en avance") << 80.0 << 5.0 << 11 << 0 << 106.0 << 870 << C::Bleu;
        QTest::newRow("très en avance") << 200.0 << 5.0 << 11 << 0 << 130.0 << 1050 << C::Bleu;
        QTest::newRow("très en retard") << 0.5 << 5.0 << 21 << 0 << 80.1 << 150 << C::Rouge;
        QTest::newRow("marque du retard") << 25.0 << 5.0 << 11 << 0 << 95.0 << 375 << C::Vert;
        QTest::newRow("marque de l'avance") << 75.0 << 5.0 << 11 << 0 << 105.0 << 825 << C::Vert;
        QTest::newRow("sans temps par vue") << 50.0 << 0.0 << 11 << 0 << 90.0 << 150 << C::Rouge;
        QTest::newRow("temps par vue infime") << 50.0 << 1e-320 << 11 << 0 << 90.0 << 150 << C::Rouge;
        QTest::newRow("fin passée") << -10.0 << 5.0 << 11 << 0 << 88.0 << 150 << C::Rouge;
        QTest::newRow("cours d'une vue") << 30.0 << 5.0 << 1 << 0 << 106.0 << 870 << C::Bleu;
        QTest::newRow("dernière vue") << 0.0 << 5.0 << 11 << 10 << 100.0 << 600 << C::Vert;
    }
    void mesure()
    {
        QFETCH(double, minutes);
        QFETCH(double, tpv);
        QFETCH(int, vues);
        QFETCH(int, etape);
        QFETCH(double, score);
        QFETCH(int, hauteur);
        QFETCH(CalculTiming::Couleur, couleur);
        const JaugeTiming::Mesure m = JaugeTiming::mesurer(etat(minutes, tpv), maintenant(), vues, etape);
        QVERIFY2(std::abs(m.score - score) < 1e-3, qPrintable(QString::number(m.score)));
        QCOMPARE(m.hauteur, hauteur);
        QCOMPARE(m.couleur, couleur);
        QVERIFY(std::isfinite(m.vuesTenant));
        if (tpv == 0.0 || tpv < 1e-300)
            QCOMPARE(m.vuesTenant, 0.0);
    }

    // Values no computation should leave, taken anyway: the gauge stays
    // within its course and never shows a quotient that is not a number.
    void valeursAberrantes_data()
    {
        QTest::addColumn<double>("ef");
        QTest::addColumn<double>("tpv");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("fin NaN") << nan << 5.0;
        QTest::newRow("temps par vue NaN") << 0.6 << nan;
        QTest::newRow("temps par vue infini") << 0.6 << inf;
        QTest::newRow("fin infinie") << inf << 5.0;
        QTest::newRow("temps par vue négatif") << 0.6 << -3.0;
    }
    void valeursAberrantes()
    {
        QFETCH(double, ef);
        QFETCH(double, tpv);
        EtatTiming e;
        e.EF = ef;
        e.TPV = tpv;
        const JaugeTiming::Mesure m = JaugeTiming::mesurer(e, maintenant(), 11, 0);
        QVERIFY(std::isfinite(m.score));
        QVERIFY(std::isfinite(m.vuesTenant));
        QVERIFY(m.hauteur >= JaugeTiming::HautAiguille && m.hauteur <= JaugeTiming::BasAiguille);
        QCOMPARE(JaugeTiming::hauteurAiguille(std::numeric_limits<double>::quiet_NaN()), 600);
    }

    // The gauge lies inside the frame "Vue Actuelle", under its title and
    // within its border, the needle at either end of its course, whatever
    // the frame's title (the view's, the user's name); the frame itself
    // lies in the window, under the text.
    void jaugeDansLeCadre_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::newRow("Vue Actuelle") << "Vue Actuelle";
        QTest::newRow("nom de l'utilisateur") << "SQD";
    }
    void jaugeDansLeCadre()
    {
        QFETCH(QString, titre);
        const auto f = suivre(11, 0, etat(50.0, 5.0));
        QGroupBox* cadre = controles(*f).Frame1;
        cadre->setTitle(titre);
        JaugeTiming& j = f->timing()->jauge();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        for (const int hauteur : {JaugeTiming::HautAiguille, JaugeTiming::BasAiguille}) {
            JaugeTiming::Mesure m;
            m.hauteur = hauteur;
            j.afficher(m);
            QCOMPARE(hauteurVue(j), hauteur);
            const QRect contenu = cadre->contentsRect();
            for (QWidget* w : std::initializer_list<QWidget*>{j.Shape1, j.Shape2, j.Line2, j.Line3, j.Aiguille, j.Vert,
                                                              j.Rouge, j.Bleu})
                QVERIFY2(contenu.contains(w->geometry()),
                         qPrintable(w->objectName()
                                    + QStringLiteral(" %1,%2 %3x%4 hors de %5,%6 %7x%8")
                                          .arg(w->x())
                                          .arg(w->y())
                                          .arg(w->width())
                                          .arg(w->height())
                                          .arg(contenu.x())
                                          .arg(contenu.y())
                                          .arg(contenu.width())
                                          .arg(contenu.height())));
        }
        QVERIFY(QRect(QPoint(0, 0), controles(*f).Fond->size()).contains(cadre->geometry()));
        QVERIFY(controles(*f).Text1->geometry().bottom() < cadre->geometry().top());
    }

    // The gauge on the console window at each follow-up tick: the needle,
    // one disc, the end time in the clock's tooltip, the bar at the step
    // and the magenta ideal position (on by default).
    void jauge_data()
    {
        QTest::addColumn<int>("vues");
        QTest::addColumn<int>("etape");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("tpv");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<QString>("disque");
        QTest::addColumn<double>("ideale"); // middle of the mark on the bar's scale
        QTest::newRow("à l'heure") << 11 << 0 << 50.0 << 5.0 << 600 << "Vert" << 1.0;
        QTest::newRow("un peu en retard") << 11 << 0 << 40.0 << 5.0 << 510 << "Vert" << 3.0;
        QTest::newRow("en retard") << 11 << 0 << 20.0 << 5.0 << 330 << "Rouge" << 7.0;
        QTest::newRow("en avance") << 11 << 0 << 80.0 << 5.0 << 870 << "Bleu" << -5.0;
        QTest::newRow("40 vues, 12 qui tiennent") << 40 << 5 << 60.0 << 5.0 << 150 << "Rouge" << 28.0;
        QTest::newRow("sans temps par vue") << 11 << 0 << 50.0 << 0.0 << 150 << "Rouge" << 11.0;
        QTest::newRow("cours d'une vue") << 1 << 0 << 30.0 << 5.0 << 870 << "Bleu" << -5.0;
    }
    void jauge()
    {
        QFETCH(int, vues);
        QFETCH(int, etape);
        QFETCH(double, minutes);
        QFETCH(double, tpv);
        QFETCH(int, hauteur);
        QFETCH(QString, disque);
        QFETCH(double, ideale);
        const auto f = suivre(vues, etape, etat(minutes, tpv));
        QVERIFY(f->info());
        tic(*f);
        const JaugeTiming& j = f->timing()->jauge();
        QVERIFY(f->timing()->ST);
        QCOMPARE(j.hauteur(), hauteur);
        QVERIFY2(std::abs(hauteurVue(j) - hauteur) <= 15, qPrintable(QString::number(hauteurVue(j))));
        QCOMPARE(disqueVu(j), disque);
        for (QFrame* w : {j.Aiguille, j.Line2, j.Line3, j.Shape1, j.Shape2})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(controles(*f).Label3->toolTip(), CalculTiming::heureMinute(maintenant() + minutes / 1440.0));
        QCOMPARE(controles(*f).Label3->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(controles(*f).Picture1->echelle(), vues);
        QCOMPARE(controles(*f).Picture1->rempli(), double(etape + 1));
        if (ideale < 0.0 || ideale > vues) {
            QVERIFY(!controles(*f).Picture1->marque());
        } else {
            QVERIFY(controles(*f).Picture1->marque());
            QVERIFY(std::abs(controles(*f).Picture1->marque()->first - (ideale - 0.2)) < 1e-3);
            QVERIFY(std::abs(controles(*f).Picture1->marque()->second - (ideale + 0.2)) < 1e-3);
            // The mark shows in magenta on the bar.
            const QImage barre = controles(*f).Picture1->grab().toImage();
            const int x = int(barre.width() * ideale / vues);
            QCOMPARE(barre.pixelColor(std::min(x, barre.width() - 1), barre.height() / 2), QColor(255, 0, 255));
        }

        // Without the ideal position option, no mark.
        controles(*f).Minfo->trigger();
        QVERIFY(!f->info());
        tic(*f);
        QVERIFY(!controles(*f).Picture1->marque());
        QCOMPARE(j.hauteur(), hauteur);
    }

    // Manual mode's refresh draws the gauge as the follow-up tick does.
    void rafraichissementManuel()
    {
        const auto f = suivre(11, 0, etat(40.0, 5.0));
        rafraichir(*f);
        QCOMPARE(f->timing()->jauge().hauteur(), 510);
        QCOMPARE(disqueVu(f->timing()->jauge()), "Vert");
    }

    // The estimated end reached: the clock turns red, the gauge goes and
    // the plain bar comes back at the next tick; the clock stays red.
    void finAtteinte()
    {
        const auto f = suivre(11, 3, etat(10.0, 5.0));
        tic(*f);
        QVERIFY(f->timing()->ST);
        f->AfficherConfigTiming();
        QVERIFY(f->timing()->config());
        f->timing()->config()->hide();

        Horloge::fixer(midi.addSecs(10 * 60));
        tic(*f);
        QVERIFY(!f->timing()->ST);
        QCOMPARE(controles(*f).Label3->palette().color(QPalette::WindowText), QColor(Qt::red));
        const JaugeTiming& j = f->timing()->jauge();
        for (QWidget* w :
             std::initializer_list<QWidget*>{j.Aiguille, j.Line2, j.Line3, j.Shape1, j.Shape2, j.Rouge, j.Vert, j.Bleu})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(!controles(*f).Image4->pixmap().isNull());
        // The dialog was unloaded: the next one computes afresh.
        QTRY_VERIFY(!f->timing()->config());

        position("21", "V101", 11, "V102", 4);
        tic(*f);
        QCOMPARE(controles(*f).Picture1->rempli(), 5.0);
        QVERIFY(!controles(*f).Picture1->marque());
        QCOMPARE(controles(*f).Label3->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    // The course moves on to another chapter: the follow-up stops at the
    // next drawing, and nothing of the gauge is drawn; a section of the
    // same chapter (21A) goes on.
    void autreChapitre_data()
    {
        QTest::addColumn<QString>("ata");
        QTest::addColumn<bool>("suivi");
        QTest::newRow("chapitre 24") << "24" << false;
        QTest::newRow("section 21A") << "21A" << true;
        QTest::newRow("sans chiffres") << "ABC" << false;
    }
    void autreChapitre()
    {
        QFETCH(QString, ata);
        QFETCH(bool, suivi);
        const auto f = suivre(11, 0, etat(40.0, 5.0));
        tic(*f);
        QVERIFY(f->timing()->ST);
        position(ata, "V102", 11, "V103", 1);
        tic(*f);
        QCOMPARE(f->timing()->ST, suivi);
        QCOMPARE(f->timing()->jauge().Aiguille->isHidden(), !suivi);
        QCOMPARE(controles(*f).Image4->pixmap().isNull(), suivi);
    }

    // The clock goes back an hour: more time left, the needle at the ahead
    // end, the follow-up on; forward past the end: it stops.
    void horlogeQuiRecule()
    {
        const auto f = suivre(11, 0, etat(50.0, 5.0));
        tic(*f);
        QCOMPARE(f->timing()->jauge().hauteur(), 600);
        Horloge::fixer(midi.addSecs(-3600));
        tic(*f);
        QVERIFY(f->timing()->ST);
        QCOMPARE(f->timing()->jauge().hauteur(), JaugeTiming::BasAiguille);
        QCOMPARE(disqueVu(f->timing()->jauge()), "Bleu");
        QVERIFY(controles(*f).Picture1->marque() == std::nullopt); // far left of the bar: not drawn
        Horloge::fixer(midi.addSecs(3 * 3600));
        tic(*f);
        QVERIFY(!f->timing()->ST);
    }
};

TAVELINX_TEST_MAIN(TstJaugeTiming)
#include "tst_jauge_timing.moc"
