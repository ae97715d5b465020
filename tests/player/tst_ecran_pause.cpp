// The breaks in the running player, against the test's clock: the breaks
// marked done at start-up, the announcement before a forward move at and
// just after each break hour, the break screen with the pictures of the
// break announced, its closing by a click or a key, and hours stored in the
// settings that are not hours.
#include "CoursDEssai.h"
#include "EditeurPauses.h"
#include "GestesDEssai.h"
#include "Pause.h"
#include "PausesDEssai.h"
#include "Twips.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

using namespace CoursDEssai;
using namespace GestesDEssai;

namespace {
constexpr int nombre = 10;

// The pictures of the break screen on view, by name, `i` and the time apart.
QStringList imagesVisibles(const Pause& p)
{
    QStringList noms;
    for (const QLabel* l : p.findChildren<QLabel*>()) {
        if (l != p.Label1 && l != p.i && l->isVisible())
            noms << l->objectName();
    }
    noms.sort();
    return noms;
}

void heuresParDefaut()
{
    reglage("Pauses", "Matin", "9,5");
    reglage("Pauses", "Dejeuner", "11,25");
    reglage("Pauses", "Soir", "14,5");
    reglage("Pauses", "Depart", "16,25");
}

// The player on the ten-entry course at entry 4, started at `debut`.
std::unique_ptr<MonLatte> demarrerLe(const QTime& debut)
{
    Horloge::fixer(QDateTime(aujourdhui, debut));
    return demarrerA(4);
}
}

class TstEcranPause : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparerMoteur(nombre);
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // ---- Start-up ----

    void marquesAuDemarrage_data()
    {
        QTest::addColumn<QTime>("debut");
        QTest::addColumn<QString>("faites");
        QTest::newRow("minuit") << QTime(0, 0) << "";
        QTest::newRow("8:00") << QTime(8, 0) << "";
        QTest::newRow("9:30 juste") << QTime(9, 30) << "";
        QTest::newRow("9:30:01") << QTime(9, 30, 1) << "M";
        QTest::newRow("12:00") << QTime(12, 0) << "MB";
        QTest::newRow("14:30:01") << QTime(14, 30, 1) << "MBA";
        QTest::newRow("16:15 juste") << QTime(16, 15) << "MBA";
        QTest::newRow("16:20") << QTime(16, 20) << "MBAD";
        QTest::newRow("23:59:59") << QTime(23, 59, 59) << "MBAD";
    }
    void marquesAuDemarrage()
    {
        QFETCH(QTime, debut);
        QFETCH(QString, faites);
        const auto m = demarrerLe(debut);
        QCOMPARE(pausesFaites(m->pauses()), faites);
        // First start: the defaults in the French form.
        QCOMPARE(litReglage("Pauses", "Matin"), "9,5");
        QCOMPARE(litReglage("Pauses", "Dejeuner"), "11,25");
        QCOMPARE(litReglage("Pauses", "Soir"), "14,5");
        QCOMPARE(litReglage("Pauses", "Depart"), "16,25");
    }

    void heuresStockees()
    {
        reglage("Pauses", "Matin", "7,75");
        reglage("Pauses", "Dejeuner", "12");
        reglage("Pauses", "Soir", "15,5");
        reglage("Pauses", "Depart", "17");
        const auto m = demarrerLe(QTime(8, 0));
        QCOMPARE(m->pauses().heures().matin, 7.75f);
        QCOMPARE(m->pauses().heures().dejeuner, 12.0f);
        QCOMPARE(pausesFaites(m->pauses()), "M");
        Horloge::fixer(QDateTime(aujourdhui, QTime(12, 0, 1)));
        touche(*m, VK::SPACE);
        QCOMPARE(m->pauses().raison(), "PB");
    }

    // Hours stored that are not hours: all four back to the defaults
    // (written in the French form), or kept when they are numbers; never a
    // crash, and the editor opens on what the player holds.
    void reglagesIllisibles_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QStringList>("stockees");
        QTest::addColumn<float>("heure");
        QTest::addColumn<QString>("faitesA12h");
        const QStringList defauts{"9,5", "11,25", "14,5", "16,25"};
        QTest::newRow("lettres : tout par défaut") << "Matin"
                                                   << "abc" << defauts << 9.5f << "MB";
        QTest::newRow("vide : tout par défaut") << "Dejeuner"
                                                << "" << defauts << 9.5f << "MB";
        QTest::newRow("infini : tout par défaut") << "Soir"
                                                  << "inf" << defauts << 9.5f << "MB";
        QTest::newRow("pas un nombre : tout par défaut") << "Soir"
                                                         << "nan" << defauts << 9.5f << "MB";
        QTest::newRow("trop grand : tout par défaut") << "Depart"
                                                      << "1e39" << defauts << 9.5f << "MB";
        QTest::newRow("25 : gardé, jamais passé") << "Matin"
                                                  << "25" << QStringList{"25", "11,25", "13", "16,25"} << 25.0f << "B";
        QTest::newRow("-1 : gardé, passé dès le début")
            << "Matin"
            << "-1" << QStringList{"-1", "11,25", "13", "16,25"} << -1.0f << "MB";
        QTest::newRow("9.5 : lu comme 9,5, laissé tel quel")
            << "Matin"
            << "9.5" << QStringList{"9.5", "11,25", "13", "16,25"} << 9.5f << "MB";
    }
    void reglagesIllisibles()
    {
        QFETCH(QString, cle);
        QFETCH(QString, valeur);
        QFETCH(QStringList, stockees);
        QFETCH(float, heure);
        QFETCH(QString, faitesA12h);
        heuresParDefaut();
        reglage("Pauses", "Soir", "13"); // a custom hour, lost with the others on a reset
        reglage("Pauses", cle, valeur);
        const auto m = demarrerLe(QTime(12, 0));
        QCOMPARE((QStringList{litReglage("Pauses", "Matin"), litReglage("Pauses", "Dejeuner"),
                              litReglage("Pauses", "Soir"), litReglage("Pauses", "Depart")}),
                 stockees);
        QCOMPARE(m->pauses().heures().matin, heure);
        QCOMPARE(pausesFaites(m->pauses()), faitesA12h);
        // Never due when its hour never comes.
        Horloge::fixer(QDateTime(aujourdhui, QTime(23, 59, 59)));
        m->pauses().marquerToutes();
        m->pauses().definirFaite(Pauses::Matin, false);
        QCOMPARE(m->pauses().due(), heure > 24.0f ? QString() : QStringLiteral("PM"));

        QDialog dialogue;
        EditeurPauses editeur(&dialogue, m->pauses());
        editeur.ouvrir();
        QVERIFY(!editeur.H[0]->text().isEmpty());
    }

    // ---- The announcement ----

    // Started just before a break hour (the breaks before it done): exactly
    // at the hour the forward move goes on; one second later the break is
    // announced instead. Started at 8:00 with no move all day, the latest
    // break due is the one announced.
    void annonce_data()
    {
        QTest::addColumn<QTime>("debut");
        QTest::addColumn<QTime>("maintenant");
        QTest::addColumn<QString>("raison");
        QTest::addColumn<QStringList>("images");
        const QStringList pause{"Pause(0)", "Pause(1)"};
        const QStringList repas{"Repas(0)", "Repas(1)"};
        const QStringList fin{"Fin(0)", "Fin(1)"};
        QTest::newRow("matin, à l'heure") << QTime(9, 29) << QTime(9, 30) << "" << QStringList{};
        QTest::newRow("matin, juste après") << QTime(9, 29) << QTime(9, 30, 1) << "PM" << pause;
        QTest::newRow("repas, à l'heure") << QTime(11, 14) << QTime(11, 15) << "" << QStringList{};
        QTest::newRow("repas, juste après") << QTime(11, 14) << QTime(11, 15, 1) << "PB" << repas;
        QTest::newRow("après-midi, à l'heure") << QTime(14, 29) << QTime(14, 30) << "" << QStringList{};
        QTest::newRow("après-midi, juste après") << QTime(14, 29) << QTime(14, 30, 1) << "PA" << pause;
        QTest::newRow("fin de journée, à l'heure") << QTime(16, 14) << QTime(16, 15) << "" << QStringList{};
        QTest::newRow("fin de journée, juste après") << QTime(16, 14) << QTime(16, 15, 1) << "PD" << fin;
        QTest::newRow("toutes dues : la dernière") << QTime(8, 0) << QTime(16, 30) << "PD" << fin;
    }
    void annonce()
    {
        QFETCH(QTime, debut);
        QFETCH(QTime, maintenant);
        QFETCH(QString, raison);
        QFETCH(QStringList, images);
        const auto m = demarrerLe(debut);
        const QByteArray avant = octetsTelecommande();
        controle<QTimer>(m, "Timer1")->start();
        Horloge::fixer(QDateTime(aujourdhui, maintenant));
        touche(*m, VK::SPACE);
        QCOMPARE(m->pauses().raison(), raison);
        if (raison.isEmpty()) {
            QCOMPARE(m->navigation().etap(), 5);
            QVERIFY(!m->autresFenetres().fenetre<Pause>());
            QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
            return;
        }
        QCOMPARE(m->navigation().etap(), 4);
        QCOMPARE(octetsTelecommande(), avant);
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        Pause* p = m->autresFenetres().fenetre<Pause>();
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->Label1->text(), maintenant.toString("HH:mm"));
        QVERIFY(p->i->isVisible());
        QCOMPARE(imagesVisibles(*p), images);
    }

    // ---- The break screen ----

    void ecranParCode_data()
    {
        QTest::addColumn<QString>("raison");
        QTest::addColumn<QStringList>("images");
        QTest::newRow("PA") << "PA" << QStringList{"Pause(0)", "Pause(1)"};
        QTest::newRow("PM : les mêmes que PA") << "PM" << QStringList{"Pause(0)", "Pause(1)"};
        QTest::newRow("PB") << "PB" << QStringList{"Repas(0)", "Repas(1)"};
        QTest::newRow("PD") << "PD" << QStringList{"Fin(0)", "Fin(1)"};
        QTest::newRow("code inconnu : écran simple") << "XX" << QStringList{};
        QTest::newRow("aucun code : écran simple") << "" << QStringList{};
    }
    void ecranParCode()
    {
        QFETCH(QString, raison);
        QFETCH(QStringList, images);
        const auto m = demarrerLe(QTime(10, 32));
        controle<QTimer>(m, "Timer1")->start();
        m->pauses().definirRaison(raison);
        Pause* p = m->autresFenetres().charger<Pause>();
        p->montrer();
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        QCOMPARE(imagesVisibles(*p), images);
        for (const QString& nom : images)
            QVERIFY(!p->findChild<QLabel*>(nom)->pixmap().isNull());
        QCOMPARE(p->Label1->text(), "10:32");
        // A white borderless window of 8430 x 4245 twips, centred on the screen.
        QCOMPARE(p->size(), Twips::versPixels(QSize(8430, 4245)));
        QCOMPARE(p->geometry().center(), QRect(QPoint(0, 0), Ecran::taillePixels()).center());
        QVERIFY(p->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(p->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(p->Label1->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
        QVERIFY(p->Label1->font().bold());
        QCOMPARE(p->Label1->font().pointSize(), 42);
        QCOMPARE(p->i->geometry(), Twips::versPixels(720, 360, 1200, 1935));
    }

    // A click anywhere on the screen, or any key, marks done every break
    // already past, forgets the break and starts the housekeeping again.
    void fermeture_data()
    {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<int>("cle");
        QTest::newRow("clic sur l'heure") << "Label1" << 0;
        QTest::newRow("clic sur i") << "i" << 0;
        QTest::newRow("clic sur une image") << "Repas(1)" << 0;
        QTest::newRow("clic ailleurs") << "" << 0;
        QTest::newRow("Espace") << "" << int(Qt::Key_Space);
        QTest::newRow("Échap") << "" << int(Qt::Key_Escape);
        QTest::newRow("une lettre") << "" << int(Qt::Key_A);
    }
    void fermeture()
    {
        QFETCH(QString, cible);
        QFETCH(int, cle);
        const auto m = demarrerLe(QTime(8, 0));
        controle<QTimer>(m, "Timer1")->start();
        Horloge::fixer(QDateTime(aujourdhui, QTime(11, 20)));
        touche(*m, VK::SPACE);
        QCOMPARE(m->pauses().raison(), "PB");
        QPointer<Pause> p = m->autresFenetres().fenetre<Pause>();
        QVERIFY(QTest::qWaitForWindowExposed(p.data()));
        if (cle != 0) {
            QTest::keyClick(p->windowHandle(), Qt::Key(cle));
        } else {
            const QWidget* w = cible.isEmpty() ? nullptr : p->findChild<QWidget*>(cible);
            const QPoint ou = w ? w->mapTo(p.data(), w->rect().center()) : QPoint(Twips::versPixels(4000), 5);
            QTest::mouseClick(p->windowHandle(), Qt::LeftButton, Qt::NoModifier, ou);
        }
        QTRY_VERIFY(!p);
        QCOMPARE(pausesFaites(m->pauses()), "MB");
        QVERIFY(m->pauses().raison().isEmpty());
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 5);
    }

    // Closed at 16:20 after the end of the day was announced: all four done,
    // no other reminder follows.
    void fermetureEnFinDeJournee()
    {
        const auto m = demarrerLe(QTime(8, 0));
        Horloge::fixer(QDateTime(aujourdhui, QTime(16, 20)));
        touche(*m, VK::SPACE);
        QCOMPARE(m->pauses().raison(), "PD");
        QTest::mouseClick(m->autresFenetres().fenetre<Pause>().data(), Qt::LeftButton);
        QCOMPARE(pausesFaites(m->pauses()), "MBAD");
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 5);
        QVERIFY(!m->autresFenetres().fenetre<Pause>());
    }

    // A second announcement while the screen is open shows it again as it
    // was: the time and pictures of the first opening.
    void secondeAnnonce()
    {
        const auto m = demarrerLe(QTime(11, 14));
        Horloge::fixer(QDateTime(aujourdhui, QTime(11, 16)));
        touche(*m, VK::SPACE);
        const QPointer<Pause> premier = m->autresFenetres().fenetre<Pause>();
        QVERIFY(premier);
        Horloge::fixer(QDateTime(aujourdhui, QTime(14, 31)));
        touche(*m, VK::SPACE);
        QCOMPARE(m->pauses().raison(), "PA");
        QCOMPARE(m->autresFenetres().fenetre<Pause>().data(), premier.data());
        QCOMPARE(premier->Label1->text(), "11:16");
        QCOMPARE(imagesVisibles(*premier), (QStringList{"Repas(0)", "Repas(1)"}));
        QCOMPARE(m->navigation().etap(), 4);
    }
};

TAVELINX_TEST_MAIN(TstEcranPause)
#include "tst_ecran_pause.moc"
