// The player's timing follow-up on its real window: key T opens the dialog
// on the course shown, "OK" shows the indicator, the housekeeping tick
// colours it by the progress and stops the follow-up at the estimated end;
// "Durées" leads to the durations window and "&Retour" back.
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "Config.h"
#include "EtatTiming.h"
#include "GestesDEssai.h"
#include "IndicateurTiming.h"
#include "PanneauDurees.h"
#include "PanneauSuiviTiming.h"
#include "SonsEnregistres.h"
#include "Timing.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace CoursDEssai;
using namespace GestesDEssai;
using namespace Qt::Literals::StringLiterals;

namespace {
// The follow-up values the player keeps.
EtatTiming& etat(MonLatte& m)
{
    return m.timing().etatTiming();
}
}

class TstTimingLecteur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparer();
        ecrireCours(u"Tavelinx/21 Moteur.SQD"_s, u"C:\\Tavelinx\\21"_s, 21);
        reglage(u"Config"_s, u"21"_s, u"5"_s);
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // "OK" on 21 entries planned for 5 hours at 8:00: the indicator green,
    // the end at 13:00 on Label3; the tick colours it as the course goes.
    void suiviEtCouleurs_data()
    {
        QTest::addColumn<QTime>("heure");
        QTest::addColumn<int>("etape");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("au départ") << QTime(8, 0) << 0 << QColor(0, 255, 0);
        QTest::newRow("en avance") << QTime(8, 0) << 10 << QColor(0, 0, 255);
        QTest::newRow("en retard") << QTime(11, 0) << 0 << QColor(255, 0, 0);
        QTest::newRow("à l'heure plus tard") << QTime(10, 30) << 10 << QColor(0, 255, 0);
    }
    void suiviEtCouleurs()
    {
        QFETCH(QTime, heure);
        QFETCH(int, etape);
        QFETCH(QColor, couleur);
        const auto m = demarrerA(0);
        controle<QTimer>(m, "Timer1")->start();
        touche(*m, 'T');
        QVERIFY(m->autresFenetres().fenetre<Config>() && m->autresFenetres().fenetre<Config>()->isVisible());
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        PanneauSuiviTiming& p = m->autresFenetres().fenetre<Config>()->panneau();
        QCOMPARE(p.Label13->text(), u"21"_s);
        QCOMPARE(p.Label6->text(), u"21"_s);
        QCOMPARE(p.Text4->text(), u"5"_s);
        QCOMPARE(p.LabTheo->text(), u"15,00 minutes"_s);
        QCOMPARE(p.Text1->text(), u"13:00"_s);

        QTest::mouseClick(p.Command1, Qt::LeftButton);
        QVERIFY(controle<IndicateurTiming>(m, "PTiming")->isVisible());
        QCOMPARE(controle<IndicateurTiming>(m, "PTiming")->couleur(), QColor(0, 255, 0));
        QVERIFY(m->etat().SuiviTiming);
        QCOMPARE(m->etat().AtAST, u"21"_s);
        QCOMPARE(controle<QLabel>(m, "Label3")->toolTip(), u"13:00"_s);
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        QVERIFY(m->autresFenetres().fenetre<Config>() && m->autresFenetres().fenetre<Config>()->chargee()
                && !m->autresFenetres().fenetre<Config>()->isVisible());
        controle<QTimer>(m, "Timer1")->stop();

        if (etape != 0)
            m->AllerA(etape);
        attendreImages(m);
        Horloge::fixer(QDateTime(aujourdhui, heure));
        m->Timer1_Timer();
        QCOMPARE(controle<IndicateurTiming>(m, "PTiming")->couleur(), couleur);
        QVERIFY(m->etat().SuiviTiming);

        // At the estimated end the follow-up stops.
        Horloge::fixer(QDateTime(aujourdhui, QTime(13, 0)));
        m->Timer1_Timer();
        QVERIFY(!controle<IndicateurTiming>(m, "PTiming")->isVisible());
        QVERIFY(!m->etat().SuiviTiming);
        QVERIFY(!m->autresFenetres().fenetre<Config>() || !m->autresFenetres().fenetre<Config>()->chargee());
    }

    // The dialog shown again recomputes from the remaining time last set;
    // the values outlive the dialog.
    void valeursGardees()
    {
        reglage(u"Configuration"_s, u"SON"_s, u"1"_s);
        ecrireOctets(DossierProgramme::natif() + u"/xtras/Son2.WAV"_s, "RIFF");
        const auto m = demarrerA(0);
        touche(*m, 'T');
        QTest::mouseClick(m->autresFenetres().fenetre<Config>()->panneau().Option1[2], Qt::LeftButton); // 6 + 2 hours
        QCOMPARE(*etat(*m).TR, 8.0);
        QTest::mouseClick(m->autresFenetres().fenetre<Config>()->panneau().Command1, Qt::LeftButton);
        m->AllerA(4);
        attendreImages(m);
        Horloge::fixer(QDateTime(aujourdhui, QTime(9, 0)));
        SonsEnregistres::installe().reinitialiser();
        touche(*m, 'T');
        QVERIFY(m->autresFenetres().fenetre<Config>()->isVisible());
        QCOMPARE(SonsEnregistres::installe().numeros(), QList<int>{2});
        PanneauSuiviTiming& p = m->autresFenetres().fenetre<Config>()->panneau();
        QCOMPARE(p.Label4->text(), u"5"_s);
        QCOMPARE(p.Label9->text(), u"16"_s);
        QCOMPARE(p.LabRestant->text(), u"30,00 minutes"_s);
        // Closed by its close button: the follow-up goes on.
        m->autresFenetres().fenetre<Config>()->close();
        QVERIFY(m->etat().SuiviTiming);
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        QCOMPARE(*etat(*m).TR, 8.0);
    }

    // A click on the indicator hides the disc, another shows it.
    void clicIndicateur()
    {
        const auto m = demarrerA(0);
        touche(*m, 'T');
        QTest::mouseClick(m->autresFenetres().fenetre<Config>()->panneau().Command1, Qt::LeftButton);
        QVERIFY(controle<IndicateurTiming>(m, "PTiming")->Rond->isVisible());
        clic(*m, controle<IndicateurTiming>(m, "PTiming"));
        QVERIFY(!controle<IndicateurTiming>(m, "PTiming")->Rond->isVisible());
        QVERIFY(controle<IndicateurTiming>(m, "PTiming")->isVisible());
        clic(*m, controle<IndicateurTiming>(m, "PTiming"));
        QVERIFY(controle<IndicateurTiming>(m, "PTiming")->Rond->isVisible());
    }

    // "Durées": the follow-up stops, the durations window opens with the
    // timer on; a duration changed there reaches the dialog "&Retour"
    // brings back.
    void dureesEtRetour()
    {
        const auto m = demarrerA(0);
        touche(*m, 'T');
        QTest::mouseClick(m->autresFenetres().fenetre<Config>()->panneau().Command1, Qt::LeftButton);
        touche(*m, 'T');
        QTest::mouseClick(m->autresFenetres().fenetre<Config>()->panneau().Command3, Qt::LeftButton);
        QVERIFY(!m->etat().SuiviTiming);
        QVERIFY(!controle<IndicateurTiming>(m, "PTiming")->isVisible());
        QTRY_VERIFY(!m->autresFenetres().fenetre<Config>());
        QVERIFY(m->autresFenetres().fenetre<Timing>() && m->autresFenetres().fenetre<Timing>()->isVisible());
        QCOMPARE(m->autresFenetres().fenetre<Timing>()->windowTitle(), u"Timing Programme Vuzaz"_s);
        QCOMPARE(m->autresFenetres().fenetre<Timing>()->windowModality(), Qt::ApplicationModal);
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        PanneauDurees& d = m->autresFenetres().fenetre<Timing>()->panneau();
        QVERIFY(cliquerElement(d.List1, u"21 ... 5"_s));
        d.TDuree->setText(u"7,5"_s);
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        QCOMPARE(litReglage(u"Config"_s, u"21"_s), u"7,5"_s);

        QTest::mouseClick(d.Command2, Qt::LeftButton);
        QVERIFY(m->autresFenetres().fenetre<Timing>() && m->autresFenetres().fenetre<Timing>()->chargee()
                && !m->autresFenetres().fenetre<Timing>()->isVisible());
        QVERIFY(m->autresFenetres().fenetre<Config>() && m->autresFenetres().fenetre<Config>()->isVisible());
        QCOMPARE(m->autresFenetres().fenetre<Config>()->panneau().Text4->text(), u"7,5"_s);
        QCOMPARE(m->autresFenetres().fenetre<Config>()->panneau().Text3->text(), u"1,5"_s);
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Config>());
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
    }

    // Opening another course stops the follow-up and unloads the dialog.
    void autreCours()
    {
        const auto m = demarrerA(0);
        touche(*m, 'T');
        QTest::mouseClick(m->autresFenetres().fenetre<Config>()->panneau().Command1, Qt::LeftButton);
        ecrireCours(u"Tavelinx/24 Elec.SQD"_s, u"C:\\Tavelinx\\24"_s, 3);
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier,
                                                       natifC(u"Tavelinx/24 Elec.SQD"_s));
        m->Charge_Click();
        QVERIFY(!m->etat().SuiviTiming);
        QVERIFY(!controle<IndicateurTiming>(m, "PTiming")->isVisible());
        QVERIFY(!m->autresFenetres().fenetre<Config>() || !m->autresFenetres().fenetre<Config>()->chargee());
    }
    // The follow-up dialog is no larger than its controls: at its foot and
    // its right side no wider margin than at its left, and no control cut.
    void dialogueAjusteASesControles()
    {
        const auto m = demarrerA(0);
        touche(*m, 'T');
        Config* c = m->autresFenetres().fenetre<Config>();
        QVERIFY(c && c->isVisible());
        QRect controles;
        for (const QWidget* w : c->panneau().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                controles |= QRect(w->mapTo(c, QPoint()), w->size());
        const int gauche = controles.left();
        QVERIFY(gauche > 0);
        QVERIFY2(controles.bottom() < c->height(),
                 qPrintable(QStringLiteral("%1 >= %2").arg(controles.bottom()).arg(c->height())));
        QVERIFY2(c->height() - 1 - controles.bottom() <= gauche,
                 qPrintable(QStringLiteral("bande de %1 pixels au pied").arg(c->height() - 1 - controles.bottom())));
        QVERIFY2(c->width() - 1 - controles.right() <= gauche,
                 qPrintable(QStringLiteral("bande de %1 pixels à droite").arg(c->width() - 1 - controles.right())));
        QCOMPARE(c->minimumSize(), c->maximumSize());
    }
};

TAVELINX_TEST_MAIN(TstTimingLecteur)
#include "tst_timing_lecteur.moc"
