// The timing follow-up shared by the player and the console: the progress
// colour, the follow-up dialog's computations on fixture durations, the
// durations window with its timing lists, and a list written by one
// program and loaded by another.
#include "CalculTiming.h"
#include "ChoixFichierFond.h"
#include "DialoguesScriptes.h"
#include "DureesCours.h"
#include "EcrituresFormateur.h"
#include "EcrivainFond.h"
#include "EnvironnementTest.h"
#include "EtatTiming.h"
#include "FichierTexte.h"
#include "FichiersTest.h"
#include "FilsActifs.h"
#include "HoteDurees.h"
#include "HoteSuiviTiming.h"
#include "Horloge.h"
#include "ListeTiming.h"
#include "PanneauDurees.h"
#include "PanneauSuiviTiming.h"
#include "PassageRetenu.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace FichiersTest;
using namespace Qt::Literals::StringLiterals;

// Registers the colour enum with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before couleur_data can carry it as a data column.
Q_DECLARE_METATYPE(CalculTiming::Couleur)

namespace {
// Application name the panels store durations under; stockee and stocker default to it, and
// enregistrerEtRelire reads the console's copy under another name.
const QString application = u"Tavelinx"_s;
// Day the clock is fixed to in init, so every end time the tests expect is 10:00 of this day plus
// a duration.
const QDate jour(2026, 3, 10);

// The program window as the tests see it: a course, a store, a record of
// what the dialogs asked.
class HoteDEssai : public HoteSuiviTiming, public HoteDurees {
public:
    // Course shown to the panels: chapter "21" with 21 views, at entry 0, so 20 views come after
    // the current one; tests change these fields before building a panel.
    QString ataCours = u"21"_s;
    int vuesCours = 21;
    int etapeCours = 0;
    // Folder the durations panel proposes for lists; empty unless a test sets it and creates it.
    QString dossier;
    // Timing state the follow-up panel reads and writes through etatTiming; tests inspect TR, TPV,
    // TPVT, tt and EF here after each action.
    EtatTiming etat;
    // Answer demarrerSuivi gives; boutons sets it false to reach the refusal path.
    bool demarrable = true;
    // Each host call that starts, stops or opens something appends a word here in call order, so
    // tests compare the whole sequence at once.
    QStringList journal;

    QString ata() const override { return ataCours; }
    int vues() const override { return vuesCours; }
    int etape() const override { return etapeCours; }
    QString applicationDurees() const override { return application; }
    QString dossierListes() const override { return dossier; }
    EtatTiming& etatTiming() override { return etat; }
    // Logs the attempt whether or not it is allowed, so a refused start still shows as "suivi
    // refusé" ahead of any "arrêt" that follows.
    bool demarrerSuivi() override
    {
        journal << (demarrable ? u"suivi"_s : u"suivi refusé"_s);
        return demarrable;
    }
    void arreterSuivi() override { journal << u"arrêt"_s; }
    void ouvrirDurees() override { journal << u"durées"_s; }
    void ouvrirSuivi() override { journal << u"suivi ouvert"_s; }
};

// Reads a stored duration from the "Config" section; "<absent>" comes back when the key is
// missing, and tests use it as the marker for nothing stored.
QString stockee(const QString& ata, const QString& app = application)
{
    return ReglagesRegistre::courant().LitReglage(app, u"Config"_s, ata, u"<absent>"_s);
}

// Writes a duration straight to the store, as a chapter already stored before a panel opens.
void stocker(const QString& ata, const QString& duree)
{
    ReglagesRegistre::courant().EcritReglage(application, u"Config"_s, ata, duree);
}

// Texts of a list widget from top to bottom, so comparing with a QStringList checks both content
// and order.
QStringList lignes(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Time of day as a fraction of a day, the unit EtatTiming uses: jours(12, 0) is 43200 / 86400 =
// 0.5, and jours(10, 0) + 5.0 / 24.0 lands on 15:00.
double jours(int h, int m, int s = 0)
{
    return (h * 3600 + m * 60 + s) / 86400.0;
}

// A dialog panel in a window of its own, loaded.
struct Suivi {
    // Held by reference: the host must outlive the panel built on it.
    HoteDEssai& hote;
    // Window that owns the panel as its Qt parent, so the panel is destroyed with the struct.
    QWidget fenetre;
    PanneauSuiviTiming* p;
    // charge false builds the panel without calling charger, leaving it unloaded.
    explicit Suivi(HoteDEssai& h, bool charge = true)
        : hote(h)
        , p(new PanneauSuiviTiming(h, &fenetre))
    {
        fenetre.show();
        if (charge)
            p->charger();
    }
};

// "Enregistrer la liste" clicked and its dialog answered with `natif`
// (`message`: the box expected after it); returns once the dialog came,
// which it does once the drives were looked at off the window's thread.
void enregistrer(QPushButton* bouton, const QString& natif, const QString& message = QString())
{
    // Counts the dialogs seen so far, then queues the save answer and, if given, the message box
    // expected after it, before the click that raises them.
    DialoguesScriptes& d = DialoguesScriptes::installes();
    const qsizetype avant = d.vues.size();
    d.attendreFichier(DialoguesScriptes::Genre::EnregistrerFichier, natif);
    if (!message.isEmpty())
        d.attendreMessage(message);
    QTest::mouseClick(bouton, Qt::LeftButton);
    // Waits up to ten seconds for the dialog count to grow, since the dialog only comes once the
    // drive lookup off the window's thread has answered.
    QTRY_VERIFY_WITH_TIMEOUT(d.vues.size() > avant, 10000);
}

// Durations window in a parent widget of its own; the constructor fills the list from the store,
// so durations stored beforehand show as rows at once.
struct Durees {
    QWidget fenetre;
    PanneauDurees* p;
    explicit Durees(HoteDEssai& h)
        : p(new PanneauDurees(h, &fenetre))
    {
        fenetre.show();
        p->RemplirListeDurees();
    }
    // Queues the open-file answer before clicking Command3, the load button, so the dialog finds
    // its answer when it comes.
    void charger(const QString& natif)
    {
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natif);
        QTest::mouseClick(p->Command3, Qt::LeftButton);
    }
};
}

class TstTiming : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts from a fresh environment and store, no queued dialogs, and a clock held at
    // 10:00, which every end-time expectation below relies on.
    void init()
    {
        EnvironnementTest::nouveau();
        DialoguesScriptes::installes().reinitialiser();
        Horloge::fixer(QDateTime(jour, QTime(10, 0)));
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // The colour of the progress: views that fit the minutes left to the
    // estimated end, against the entries after the current one.
    void couleur_data()
    {
        // Columns: minutes left to the estimated end, time per view, views of the course, current
        // entry, expected score and colour.
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("tpv");
        QTest::addColumn<int>("vues");
        QTest::addColumn<int>("etap");
        QTest::addColumn<double>("score");
        QTest::addColumn<CalculTiming::Couleur>("couleur");
        using C = CalculTiming::Couleur;
        // The rows fit score = 100 + minutes / tpv - views after the current one: here 50 / 5 = 10
        // views fit against 11 - 0 - 1 = 10 left, giving 100.
        QTest::newRow("à l'heure") << 50.0 << 5.0 << 11 << 0 << 100.0 << C::Vert;
        QTest::newRow("un peu en retard") << 40.0 << 5.0 << 11 << 0 << 98.0 << C::Vert;
        // 20 / 5 = 4 views fit against 10 left: 94, below 95, so red; the rows at exactly 95 and
        // 105 stay green, so both bounds count as on time.
        QTest::newRow("en retard") << 20.0 << 5.0 << 11 << 0 << 94.0 << C::Rouge;
        QTest::newRow("en avance") << 80.0 << 5.0 << 11 << 0 << 106.0 << C::Bleu;
        QTest::newRow("borne basse") << 25.0 << 5.0 << 11 << 0 << 95.0 << C::Vert;
        QTest::newRow("borne haute") << 75.0 << 5.0 << 11 << 0 << 105.0 << C::Vert;
        // At the last entry no view remains: 25 / 5 = 5 gives 105, still green, while 30 / 5 = 6
        // in the next row gives 106, blue.
        QTest::newRow("dernière vue, 5 vues de temps") << 25.0 << 5.0 << 11 << 10 << 105.0 << C::Vert;
        QTest::newRow("dernière vue, plus") << 30.0 << 5.0 << 11 << 10 << 106.0 << C::Bleu;
        // Without a time per view no view counts as fitting: 100 - 10 = 90 here and 100 - 5 = 95
        // in the next row.
        QTest::newRow("sans temps par vue, 10 restantes") << 50.0 << 0.0 << 11 << 0 << 90.0 << C::Rouge;
        QTest::newRow("sans temps par vue, 5 restantes") << 50.0 << 0.0 << 6 << 0 << 95.0 << C::Vert;
        // An end already passed gives a negative fit: -10 / 5 = -2, and 100 - 2 - 10 = 88.
        QTest::newRow("fin passée") << -10.0 << 5.0 << 11 << 0 << 88.0 << C::Rouge;
        QTest::newRow("cours d'une vue") << 0.0 << 0.0 << 1 << 0 << 100.0 << C::Vert;
    }
    void couleur()
    {
        QFETCH(double, minutes);
        QFETCH(double, tpv);
        QFETCH(int, vues);
        QFETCH(int, etap);
        QFETCH(double, score);
        QFETCH(CalculTiming::Couleur, couleur);
        // Puts the estimated end `minutes` after 10:00; 1440 minutes a day turn minutes into the
        // day fraction EF holds.
        const double maintenant = jours(10, 0);
        EtatTiming e;
        e.TPV = tpv;
        e.EF = maintenant + minutes / 1440.0;
        const double s = CalculTiming::score(e, maintenant, vues, etap);
        // Compared within 1e-3 because the score comes from floating division; the message shows
        // the actual score on failure.
        QVERIFY2(qAbs(s - score) < 1e-3, qPrintable(QString::number(s)));
        QCOMPARE(CalculTiming::couleur(s), couleur);
        // The end counts as reached at or before now, so the zero-minute row expects it reached
        // too.
        QCOMPARE(CalculTiming::finAtteinte(e, maintenant), minutes <= 0.0);
    }

    void chapitres_data()
    {
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("suivi");
        QTest::addColumn<bool>("meme");
        // Chapters compare by their number: sections and leading blanks are ignored, two codes
        // without digits count as one chapter, but one without digits against 21 does not.
        QTest::newRow("même") << "21" << "21" << true;
        QTest::newRow("sections A et B") << "21A" << "21B" << true;
        QTest::newRow("blancs en tête") << " 21" << "21" << true;
        QTest::newRow("autre chapitre") << "22" << "21" << false;
        QTest::newRow("sans chiffres") << "ABC" << "XYZ" << true;
        QTest::newRow("sans chiffres contre 21") << "ABC" << "21" << false;
    }
    void chapitres()
    {
        QFETCH(QString, affiche);
        QFETCH(QString, suivi);
        QFETCH(bool, meme);
        QCOMPARE(CalculTiming::memeChapitre(affiche, suivi), meme);
    }

    void textes()
    {
        // Minutes per view are shown with two decimals and a comma; 1234.567 rounds up to 1234,57.
        QCOMPARE(CalculTiming::tempsParVue(12.5), u"12,50 minutes"_s);
        QCOMPARE(CalculTiming::tempsParVue(-3.0), u"-3,00 minutes"_s);
        QCOMPARE(CalculTiming::tempsParVue(1234.567), u"1234,57 minutes"_s);
        QCOMPARE(CalculTiming::heureMinute(jours(12, 29, 59)), u"12:29"_s);
        // Adding and removing 1e-12 must not pull the shown minute back to 12:29.
        QCOMPARE(CalculTiming::heureMinute(jours(12, 30) + 1e-12 - 1e-12), u"12:30"_s);
        // A fraction past 1.0 wraps to the next day's clock: 1.0 + 0:30 shows 00:30.
        QCOMPARE(CalculTiming::heureMinute(1.0 + jours(0, 30)), u"00:30"_s);
        QCOMPARE(CalculTiming::heureMinute(jours(10, 0) + 5.0 / 24.0), u"15:00"_s);
        // A typed time reads back as the same day fraction jours gives; hours past 23 and words
        // are refused.
        QCOMPARE(CalculTiming::lireHeure(u"17:30"_s), std::optional<double>(jours(17, 30)));
        QVERIFY(!CalculTiming::lireHeure(u"25:00"_s));
        QVERIFY(!CalculTiming::lireHeure(u"midi"_s));
    }

    // A time of day shown "HH:MM", rounded to the second: never "24:00";
    // a typed time stops at 23:59:59.
    void heureDuJour_data()
    {
        QTest::addColumn<double>("jours");
        QTest::addColumn<QString>("affichee");
        // Rounding is to the nearest second before the minute is taken: 23:59:59.5 rounds to
        // 24:00:00, which wraps to 00:00, while 23:59:59.4 stays 23:59.
        QTest::newRow("23:59:59") << jours(23, 59, 59) << u"23:59"_s;
        QTest::newRow("23:59:59,5") << jours(23, 59, 59) + 0.5 / 86400.0 << u"00:00"_s;
        QTest::newRow("23:59:59,4") << jours(23, 59, 59) + 0.4 / 86400.0 << u"23:59"_s;
        QTest::newRow("24 heures") << jours(24, 0) << u"00:00"_s;
        QTest::newRow("le lendemain 00:00:30") << 1.0 + jours(0, 0, 30) << u"00:00"_s;
        // 12:00:59.6 rounds to 12:01:00, so the shown minute moves up.
        QTest::newRow("12:00:59,6") << jours(12, 0, 59) + 0.6 / 86400.0 << u"12:01"_s;
        // A negative fraction wraps back into the day: minus one hour shows 23:00.
        QTest::newRow("la veille") << -jours(1, 0) << u"23:00"_s;
    }
    void heureDuJour()
    {
        QFETCH(double, jours);
        QFETCH(QString, affichee);
        QCOMPARE(CalculTiming::heureMinute(jours), affichee);
    }
    void heureTapee_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("jours"); // -1: refused
        QTest::newRow("23:59:59") << "23:59:59" << jours(23, 59, 59);
        QTest::newRow("24:00") << "24:00" << -1.0;
        // An "h" between hours and minutes is read like a colon.
        QTest::newRow("0h00") << "0h00" << 0.0;
        QTest::newRow("23:60") << "23:60" << -1.0;
        QTest::newRow("12:30:60") << "12:30:60" << -1.0;
    }
    void heureTapee()
    {
        QFETCH(QString, texte);
        QFETCH(double, jours);
        const std::optional<double> lue = CalculTiming::lireHeure(texte);
        QCOMPARE(lue.has_value(), jours >= 0.0);
        // Every accepted value in the table is at or above zero, so the -1 marker alone decides
        // whether a value is expected.
        if (lue)
            QCOMPARE(*lue, jours);
    }

    // What a duration is stored as.
    void conversion_data()
    {
        QTest::addColumn<QString>("duree");
        QTest::addColumn<QString>("stockee");
        // A point is stored as a comma; the value must be a finite, non-negative number that fits
        // a single-precision float, so 1e40, above its largest value near 3.4e38, stores nothing.
        QTest::newRow("virgule") << "7,5" << "7,5";
        QTest::newRow("point") << "7.5" << "7,5";
        QTest::newRow("entier") << "12" << "12";
        QTest::newRow("zéro") << "0" << "0";
        QTest::newRow("simple précision") << "0,1" << "0,1";
        QTest::newRow("pas un nombre") << "abc" << "<absent>";
        QTest::newRow("négative") << "-2" << "<absent>";
        QTest::newRow("infinie") << "inf" << "<absent>";
        QTest::newRow("hors de la simple précision") << "1e40" << "<absent>";
        QTest::newRow("vide") << "" << "<absent>";
    }
    void conversion()
    {
        QFETCH(QString, duree);
        QFETCH(QString, stockee);
        DureesCours d(application);
        // ecrire returns whether it stored; a refused value leaves the key absent, and an empty
        // chapter code is refused whatever the duration.
        QCOMPARE(d.ecrire(u"26"_s, duree), stockee != u"<absent>"_s);
        QCOMPARE(::stockee(u"26"_s), stockee);
        QVERIFY(!d.ecrire(QString(), u"5"_s));
    }

    // Loading the dialog on the stored duration of the chapter: the half
    // days, the extra hours and the remaining time.
    void chargement_data()
    {
        // Columns: stored duration, text of Text4, checked half-day option, extra hours in Text3,
        // remaining time TR, and what the store holds after loading.
        QTest::addColumn<QString>("duree"); // "<absent>": none stored
        QTest::addColumn<QString>("text4");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text3");
        QTest::addColumn<double>("tr");
        QTest::addColumn<QString>("restockee");
        // The rows fit options of 3 hours each, capped at option 8: 7,5 hours is option 2 (6
        // hours) plus 1,5 extra; 2 hours is option 0 plus 2; 30 hours is option 8 (24 hours) plus
        // 6.
        QTest::newRow("7,5 heures") << "7,5" << "7,5" << 2 << "1,5" << 7.5 << "7,5";
        // Text4 shows the duration as it was stored, while loading writes it back with a comma.
        QTest::newRow("écrite avec un point") << "7.5" << "7.5" << 2 << "1,5" << 7.5 << "7,5";
        QTest::newRow("2 heures") << "2" << "2" << 0 << "2" << 2.0 << "2";
        QTest::newRow("entre deux bandes") << "5,995" << "5,995" << 0 << "00" << 4.0 << "5,995";
        QTest::newRow("3 heures") << "3" << "3" << 1 << "0" << 3.0 << "3";
        QTest::newRow("24 heures") << "24" << "24" << 8 << "0" << 24.0 << "24";
        QTest::newRow("30 heures") << "30" << "30" << 8 << "6" << 30.0 << "30";
        QTest::newRow("aucune") << "<absent>" << "??" << 0 << "0" << 0.0 << "<absent>";
        QTest::newRow("zéro") << "0" << "??" << 0 << "0" << 0.0 << "0";
    }
    void chargement()
    {
        QFETCH(QString, duree);
        QFETCH(QString, text4);
        QFETCH(int, option);
        QFETCH(QString, text3);
        QFETCH(double, tr);
        QFETCH(QString, restockee);
        if (duree != u"<absent>"_s)
            stocker(u"21"_s, duree);
        HoteDEssai h;
        // A remaining time left in the state beforehand; every row but "5,995" expects loading to
        // replace it.
        h.etat.TR = 4.0; // left by an earlier computation
        Suivi s(h);
        QCOMPARE(s.p->Text4->text(), text4);
        QVERIFY(s.p->Text4->isReadOnly());
        QVERIFY(s.p->Option1[size_t(option)]->isChecked());
        QCOMPARE(s.p->Text3->text(), text3);
        // TR is optional; even the rows with nothing stored expect it set, to 0.
        QVERIFY(h.etat.TR);
        QCOMPARE(*h.etat.TR, tr);
        QCOMPARE(stockee(u"21"_s), restockee);
        // The host's course fills the labels: 21, entry 1 for index 0, 20 views after it, and 21
        // again.
        QCOMPARE(s.p->Label6->text(), u"21"_s);
        QCOMPARE(s.p->Label4->text(), u"1"_s);
        QCOMPARE(s.p->Label9->text(), u"20"_s);
        QCOMPARE(s.p->Label13->text(), u"21"_s);
        // Without a remaining time, "OK" starts nothing.
        QTest::mouseClick(s.p->Command1, Qt::LeftButton);
        // With TR 0 the journal stays empty; otherwise the click asks the host to start following.
        QCOMPARE(h.journal, tr == 0.0 ? QStringList{} : QStringList{u"suivi"_s});
    }

    // 21 entries, 5 hours, first entry: 15 minutes a view, the end 5 hours
    // from now; then the remaining time alone, then an end time typed.
    void calculs()
    {
        // 5 hours over the 20 views after entry 0: 300 / 20 = 15 minutes a view, and the end at
        // 10:00 + 5 hours = 15:00.
        stocker(u"21"_s, u"5"_s);
        HoteDEssai h;
        Suivi s(h);
        QCOMPARE(s.p->findChild<QLabel*>(u"LabThéo"_s)->text(), u"15,00 minutes"_s);
        QCOMPARE(h.etat.TPVT, 15.0);
        QCOMPARE(h.etat.tt, 5.0f);
        // 5 hours load as option 1 (3 hours) plus 2 extra hours.
        QCOMPARE(s.p->Option1[1]->isChecked(), true);
        QCOMPARE(s.p->Text3->text(), u"2"_s);
        QCOMPARE(s.p->Text2->text(), u"5"_s);
        QCOMPARE(s.p->LabRestant->text(), u"15,00 minutes"_s);
        QCOMPARE(h.etat.TPV, 15.0);
        QCOMPARE(CalculTiming::heureMinute(h.etat.EF), u"15:00"_s);
        QCOMPARE(s.p->Text1->text(), u"15:00"_s);

        // One more half day: 8 hours over 20 views, the end 8 hours away.
        s.p->Option1[2]->click();
        // Option 2 is 6 hours plus the 2 extra: 8 hours, and 480 / 20 = 24 minutes a view.
        QCOMPARE(*h.etat.TR, 8.0);
        QCOMPARE(s.p->Text2->text(), u"8"_s);
        QCOMPARE(s.p->LabRestant->text(), u"24,00 minutes"_s);
        QCOMPARE(s.p->Text1->text(), u"15:00"_s); // the theoretical time still leads
        // Option2 makes the end follow the remaining time: 10:00 + 8 hours = 18:00.
        s.p->Option2->click();
        QCOMPARE(s.p->Text1->text(), u"18:00"_s);
        QVERIFY(s.p->LabRestant->styleSheet().contains(u"#0000c0"_s));
        // Extra hours that are not a number leave the remaining time.
        s.p->Text3->setText(u"x"_s);
        // Setting Text3 to a non-number keeps TR at the 8 hours computed before.
        QCOMPARE(*h.etat.TR, 8.0);

        // An end typed: the remaining time follows from it.
        s.p->Option3->click();
        // Option3 unlocks the end box and shows OK, which applies the typed end.
        QVERIFY(!s.p->Text1->isReadOnly());
        QVERIFY(!s.p->OK->isHidden());
        s.p->Text1->setText(u"17:00"_s);
        QTest::mouseClick(s.p->OK, Qt::LeftButton);
        // 10:00 to 17:00 is 7 hours: 420 / 20 = 21 minutes a view, and OK hides again once
        // applied.
        QCOMPARE(*h.etat.TR, 7.0);
        QCOMPARE(h.etat.TPV, 21.0);
        QCOMPARE(s.p->LabRestant->text(), u"21,00 minutes"_s);
        QCOMPARE(s.p->Text1->text(), u"17:00"_s);
        QVERIFY(s.p->OK->isHidden());
        // Earlier than now: a negative time.
        s.p->Text1->setText(u"09:00"_s);
        QTest::mouseClick(s.p->OK, Qt::LeftButton);
        // 09:00 is one hour before the fixed 10:00: TR -1, and -60 / 20 = -3 minutes a view.
        QCOMPARE(*h.etat.TR, -1.0);
        QCOMPARE(s.p->LabRestant->text(), u"-3,00 minutes"_s);

        // "OK" with the end typed hands the remaining time per view over.
        s.p->Text1->setText(u"17:00"_s);
        // OK applies 17:00 again before Command1, so the pace handed over is 21 and the window
        // closes.
        QTest::mouseClick(s.p->OK, Qt::LeftButton);
        QTest::mouseClick(s.p->Command1, Qt::LeftButton);
        QCOMPARE(h.journal, QStringList{u"suivi"_s});
        QCOMPARE(h.etat.TPV, 21.0);
        QVERIFY(!s.fenetre.isVisible());

        // With the theoretical time: the theoretical time per view.
        s.fenetre.show();
        // Option4 picks the theoretical pace, so Command1 hands over TPVT, 15.
        s.p->Option4->click();
        QTest::mouseClick(s.p->Command1, Qt::LeftButton);
        QCOMPARE(h.etat.TPV, 15.0);
    }

    // The last entry, and a course of one entry: nothing is divided by zero
    // and the values stay.
    void sansVueRestante_data()
    {
        QTest::addColumn<int>("vues");
        QTest::addColumn<int>("etape");
        QTest::addColumn<QString>("labTheo");
        // At entry 20 of 21 no view is left, yet the theoretical pace still spreads 300 minutes
        // over 20 views; with a one-view course there is nothing to divide by and the preset 7
        // stays.
        QTest::newRow("dernière vue") << 21 << 20 << "15,00 minutes";
        QTest::newRow("cours d'une vue") << 1 << 0 << "7,00 minutes";
    }
    void sansVueRestante()
    {
        QFETCH(int, vues);
        QFETCH(int, etape);
        QFETCH(QString, labTheo);
        stocker(u"21"_s, u"5"_s);
        HoteDEssai h;
        h.vuesCours = vues;
        h.etapeCours = etape;
        // Presets that must survive loading: TPVT shows for the one-view course and TPV stays 9
        // until Command1.
        h.etat.TPVT = 7.0;
        h.etat.TPV = 9.0;
        Suivi s(h);
        QCOMPARE(s.p->LabTheo->text(), labTheo);
        QCOMPARE(h.etat.TPV, 9.0);
        // The end stays finite and equal to now, 10:00, where a division by zero views would give
        // infinity.
        QVERIFY(std::isfinite(h.etat.EF));
        QCOMPARE(CalculTiming::heureMinute(h.etat.EF), u"10:00"_s);
        QVERIFY(s.p->LabRestant->text().isEmpty());
        // TR is the full 5 stored hours; Command1 still starts following and copies TPVT into TPV.
        QCOMPARE(*h.etat.TR, 5.0);
        QTest::mouseClick(s.p->Command1, Qt::LeftButton);
        QCOMPARE(h.journal, QStringList{u"suivi"_s});
        QCOMPARE(h.etat.TPV, h.etat.TPVT);
    }

    // A duration typed after a double click: recomputed and stored, the half
    // days kept; one that is not a number stores nothing.
    void dureeTapee()
    {
        stocker(u"21"_s, u"5"_s);
        HoteDEssai h;
        Suivi s(h);
        // Text4 ignores typing until a double click unlocks it.
        QTest::keyClicks(s.p->Text4, u"9"_s);
        QCOMPARE(s.p->Text4->text(), u"5"_s); // locked
        QTest::mouseDClick(s.p->Text4, Qt::LeftButton);
        s.p->Text4->selectAll();
        // Typing stores the duration; after "10", 600 minutes over 20 views gives 30 minutes a
        // view, and option 1 stays checked.
        QTest::keyClicks(s.p->Text4, u"10"_s);
        QCOMPARE(stockee(u"21"_s), u"10"_s);
        QCOMPARE(h.etat.TPVT, 30.0);
        QVERIFY(s.p->Option1[1]->isChecked());
        // Text that is not a number leaves the stored 10 and the pace of 30.
        s.p->Text4->setText(u"abc"_s);
        QCOMPARE(stockee(u"21"_s), u"10"_s);
        QCOMPARE(h.etat.TPVT, 30.0);
    }

    void boutons()
    {
        stocker(u"21"_s, u"5"_s);
        {
            HoteDEssai h;
            h.demarrable = false;
            Suivi s(h);
            // A refused start is followed by a stop and the window closes.
            QTest::mouseClick(s.p->Command1, Qt::LeftButton);
            QCOMPARE(h.journal, (QStringList{u"suivi refusé"_s, u"arrêt"_s}));
            QVERIFY(!s.fenetre.isVisible());
        }
        {
            HoteDEssai h;
            Suivi s(h);
            // Command2 only stops following.
            QTest::mouseClick(s.p->Command2, Qt::LeftButton);
            QCOMPARE(h.journal, QStringList{u"arrêt"_s});
        }
        {
            HoteDEssai h;
            Suivi s(h);
            // Command3 stops following and opens the durations window, closing this one.
            QTest::mouseClick(s.p->Command3, Qt::LeftButton);
            QCOMPARE(h.journal, (QStringList{u"arrêt"_s, u"durées"_s}));
            QVERIFY(!s.fenetre.isVisible());
        }
    }

    // A list loaded shows its rows, sorted as text, and stores nothing until
    // "Enregistrer ces temps sur cet ordinateur"; two rows of one chapter
    // leave the later one.
    void chargerListe()
    {
        // Rows are sorted as text, so "5 ... 3" comes after "26 ... 7,5"; both rows for 21 show
        // until storing.
        const QString f = natifC(u"Listes/Moteur.LST"_s);
        ecrireOctets(f, "Cours moteur\r\n26 ... 7,5\r\n21 ... 12\r\n5 ... 3\r\n21 ... 11\r\n");
        HoteDEssai h;
        Durees d(h);
        d.charger(f);
        QCOMPARE(lignes(d.p->List1), (QStringList{u"21 ... 11"_s, u"21 ... 12"_s, u"26 ... 7,5"_s, u"5 ... 3"_s}));
        QCOMPARE(d.p->Text2->text(), u"Cours moteur"_s);
        QCOMPARE(d.p->Titre, u"Cours moteur"_s);
        QCOMPARE(d.p->Fichier, f);
        // Loading alone stores nothing; after Command6 chapter 21 holds 12, from "21 ... 12", the
        // row sorted after "21 ... 11".
        QCOMPARE(stockee(u"26"_s), u"<absent>"_s);
        QTest::mouseClick(d.p->Command6, Qt::LeftButton);
        QCOMPARE(stockee(u"26"_s), u"7,5"_s);
        QCOMPARE(stockee(u"21"_s), u"12"_s);
        // After storing, the list shows one row per chapter, as stored.
        QCOMPARE(lignes(d.p->List1), (QStringList{u"21 ... 12"_s, u"26 ... 7,5"_s, u"5 ... 3"_s}));
    }

    // A file that is not a timing list: the message, the rows shown, the
    // title and every stored duration as they were.
    void listeDefectueuse_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        // Ten thousand rows, past the 1000-row limit that lecture tests.
        QByteArray longue = "Longue\r\n";
        for (int i = 0; i < 10000; ++i)
            longue += QByteArray::number(i) + " ... 1\r\n";
        QTest::newRow("vide") << QByteArray();
        // Length given explicitly so the embedded zero bytes stay in the array.
        QTest::newRow("binaire") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18);
        QTest::newRow("10 000 lignes") << longue;
        QTest::newRow("sans séparateur") << QByteArray("T\r\n26 7,5\r\n");
        QTest::newRow("caractère de contrôle") << QByteArray("T\r\n26 ... 7\a\r\n");
        // "<absent>" marks the row where no file is written, so the load opens a missing file.
        QTest::newRow("absente") << QByteArray("<absent>");
    }
    void listeDefectueuse()
    {
        QFETCH(QByteArray, contenu);
        const QString f = natifC(u"Listes/Mauvaise.LST"_s);
        if (contenu != "<absent>")
            ecrireOctets(f, contenu);
        stocker(u"26"_s, u"3"_s);
        HoteDEssai h;
        Durees d(h);
        // A title set before the load, to check that a refused file leaves it.
        d.p->Text2->setText(u"Titre d'avant"_s);
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, f);
        DialoguesScriptes::installes().attendreMessage(u"Il y a un défaut dans la liste!"_s);
        QTest::mouseClick(d.p->Command3, Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QCOMPARE(lignes(d.p->List1), QStringList{u"26 ... 3"_s});
        QCOMPARE(d.p->Text2->text(), u"Titre d'avant"_s);
        QCOMPARE(stockee(u"26"_s), u"3"_s);
        // Storing after the refusal keeps 3, since the rows shown are still the stored ones.
        QTest::mouseClick(d.p->Command6, Qt::LeftButton);
        QCOMPARE(stockee(u"26"_s), u"3"_s);
        // The refused file itself is left byte for byte.
        if (contenu != "<absent>")
            QCOMPARE(lireOctets(f), contenu);
    }

    // A list saved without a title takes the file's name; its rows go in
    // upper case; the second program loads it and stores the same durations
    // under its own application.
    void enregistrerEtRelire()
    {
        stocker(u"21"_s, u"12"_s);
        HoteDEssai h;
        // Lists folder the save dialog points into; created beforehand.
        h.dossier = natifC(u"Tavelinx/Vuzaz/Programmes"_s);
        QDir().mkpath(h.dossier);
        Durees d(h);
        // The row is stored as typed, "26a", while the saved file holds it in upper case.
        d.p->TATA->setText(u"26a"_s);
        d.p->TDuree->setText(u"7,5"_s);
        QTest::mouseClick(d.p->Command4, Qt::LeftButton);
        QCOMPARE(stockee(u"26a"_s), u"7,5"_s);
        // Adding empties both boxes.
        QVERIFY(d.p->TATA->text().isEmpty() && d.p->TDuree->text().isEmpty());
        QCOMPARE(lignes(d.p->List1), (QStringList{u"21 ... 12"_s, u"26a ... 7,5"_s}));

        const QString f = h.dossier + u"/Liste.LST"_s;
        QSignalSpy ecrite(d.p, &PanneauDurees::listeEnregistree);
        // Text2 is empty, so the title written is the file's base name, "Liste".
        enregistrer(d.p->Command5, f);
        QCOMPARE(DialoguesScriptes::installes().vues.last().defaut, f);
        QCOMPARE(DialoguesScriptes::installes().vues.last().titre, u"Enregistrer la liste"_s);
        QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 1, 10000);
        QCOMPARE(ecrite.first().first().toBool(), true);
        // File layout: the title, then one "code ... duration" row per line, each ended by CRLF.
        QCOMPARE(lireOctets(f), QByteArray("Liste\r\n21 ... 12\r\n26A ... 7,5\r\n"));
        QCOMPARE(d.p->Text2->text(), u"Liste"_s);

        // Loaded back: the same rows, in upper case.
        d.charger(f);
        QCOMPARE(lignes(d.p->List1), (QStringList{u"21 ... 12"_s, u"26A ... 7,5"_s}));

        // Another program (the console) loads it and stores it as its own.
        QProcess console;
        // The console program gets the settings file, its own application name and the list; it
        // prints the title and code=duration pairs and stores them under that name.
        console.start(QStringLiteral(TAVELINX_BIN_DIR "/lecteur_liste_timing"),
                      {ReglagesRegistre::courant().fichier(), u"Instructeur"_s, f});
        QVERIFY(console.waitForFinished(30000));
        QCOMPARE(console.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(console.readAllStandardOutput()), u"Liste\n21=12\n26A=7,5\n"_s);
        QCOMPARE(stockee(u"26A"_s, u"Instructeur"_s), u"7,5"_s);
        QCOMPARE(stockee(u"21"_s, u"Instructeur"_s), u"12"_s);

        // A title with a folder in it proposes a name in the lists' folder.
        d.p->Text2->setText(u"../Moteur/2026"_s);
        // A name chosen without extension gets ".lst" added on writing.
        const QString autre = h.dossier + u"/Autre"_s;
        enregistrer(d.p->Command5, autre);
        // The slashes of the title are dropped from the proposed name: "../Moteur/2026" becomes
        // "..Moteur2026.LST" in the lists folder.
        QCOMPARE(DialoguesScriptes::installes().vues.last().defaut, h.dossier + u"/..Moteur2026.LST"_s);
        QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 2, 10000);
        // The title itself is written unchanged, slashes included.
        QCOMPARE(lireOctets(autre + u".lst"_s), QByteArray("../Moteur/2026\r\n21 ... 12\r\n26A ... 7,5\r\n"));
    }

    // Nothing to save, a save that fails: no file, or the old one whole.
    void enregistrementImpossible()
    {
        HoteDEssai h;
        Durees d(h);
        const QString vide = natifC(u"Vide.LST"_s);
        // With no rows, no file is created.
        enregistrer(d.p->Command5, vide);
        QVERIFY(!QFile::exists(vide));

        stocker(u"26"_s, u"7,5"_s);
        // Refilled so the list holds the 26 row just stored.
        d.p->RemplirListeDurees();
        // The chosen name is a folder: the message, nothing replaced.
        const QString dossier = natifC(u"Pris.LST"_s);
        QDir().mkpath(dossier + u"/dedans"_s);
        QSignalSpy ecrite(d.p, &PanneauDurees::listeEnregistree);
        d.p->Text2->setText(u"T"_s);
        // A folder in place of the file: the write fails, the signal carries false, and a critical
        // box names the native path.
        enregistrer(d.p->Command5, dossier, u"Fichier indisponible"_s);
        QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 1, 10000);
        QCOMPARE(ecrite.first().first().toBool(), false);
        QCOMPARE(DialoguesScriptes::installes().vues.last().titre, u"Opération non effectuée"_s);
        QCOMPARE(DialoguesScriptes::installes().vues.last().icone, Dialogues::Icone::Critique);
        QCOMPARE(DialoguesScriptes::installes().vues.last().texte,
                 u"Fichier indisponible\nLe fichier « C:\\Pris.LST » ne peut pas être écrit : un dossier porte ce nom."_s);
        // The folder and its content are left in place.
        QVERIFY(QFileInfo(dossier + u"/dedans"_s).isDir());

        // A name too short to take a title from, the title empty.
        d.p->Text2->clear();
        const QString court = natifC(u"a.l"_s);
        // With no title and "a.l" as name, the same message comes, no file appears and the list is
        // unchanged.
        enregistrer(d.p->Command5, court, u"Fichier indisponible"_s);
        QVERIFY(!QFile::exists(court));
        QCOMPARE(lignes(d.p->List1), QStringList{u"26 ... 7,5"_s});
    }

    // The remote-control file's writer held by a share that does not
    // answer: a list saved meanwhile does not wait behind it, it is on disk
    // at once and the window hears so.
    void listeDevantLaTelecommande()
    {
        // The shared background writer is held inside a task by the latch; the guard opens it and
        // waits up to 30 seconds at scope exit so later tests find the writer free.
        const auto loquet = FilsActifs::Loquet::nouveau();
        const auto liberer = qScopeGuard([loquet] {
            loquet->ouvrir();
            EcrivainFond::commun().attendre(30000);
        });
        EcrivainFond::commun().executer([loquet] { loquet->tenir(); });
        // Waits until the held task has really reached the latch.
        QTRY_COMPARE(loquet->arrives(), 1);

        stocker(u"21"_s, u"12"_s);
        HoteDEssai h;
        h.dossier = natifC(u"Listes"_s);
        QVERIFY(QDir().mkpath(h.dossier));
        Durees d(h);
        d.p->Text2->setText(u"Moteur"_s);
        const QString f = h.dossier + u"/Moteur.LST"_s;
        QSignalSpy ecrite(d.p, &PanneauDurees::listeEnregistree);
        enregistrer(d.p->Command5, f);
        QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 1, 10000);
        QCOMPARE(ecrite.first().first().toBool(), true);
        // The list is on disk although the shared writer was still held, and the latch's tenus
        // count still reads 1.
        QCOMPARE(lireOctets(f), QByteArray("Moteur\r\n21 ... 12\r\n"));
        QCOMPARE(loquet->tenus(), 1);
    }

    // A list whose write fails once its window is closed: the failure is
    // told all the same.
    void echecApresFermeture()
    {
        stocker(u"26"_s, u"7,5"_s);
        HoteDEssai h;
        const QString dossier = natifC(u"Pris.LST"_s);
        QVERIFY(QDir().mkpath(dossier + u"/dedans"_s));
        // Holds the formatter's writing step at "Pris.LST", so the panel can be destroyed before
        // the write fails.
        PassageRetenu retenu(u"Pris.LST"_s,
                             [](PassageRetenu::Passage p) { EcrituresFormateur::Passage::fixer(std::move(p)); });
        auto d = std::make_unique<Durees>(h);
        d->p->Text2->setText(u"T"_s);
        enregistrer(d->p->Command5, dossier);
        QVERIFY(retenu.attendreRetenue());
        // Panel and window destroyed while the write is held; the message is queued afterwards,
        // then the write let go.
        d.reset();
        const qsizetype vues = DialoguesScriptes::installes().vues.size();
        DialoguesScriptes::installes().attendreMessage(u"Fichier indisponible"_s);
        retenu.liberer();
        // The failure box still comes, with the same title and text as when the window is open.
        QTRY_COMPARE_WITH_TIMEOUT(DialoguesScriptes::installes().vues.size(), vues + 1, 10000);
        QCOMPARE(DialoguesScriptes::installes().vues.last().titre, u"Opération non effectuée"_s);
        QCOMPARE(
            DialoguesScriptes::installes().vues.last().texte,
            u"Fichier indisponible\nLe fichier « C:\\Pris.LST » ne peut pas être écrit : un dossier porte ce nom."_s);
    }

    // "Enregistrer la liste" while the drives its dialog offers are being
    // looked at (a mapped drive's share that does not answer holds the
    // lookup): the window keeps answering under the busy pointer, a second
    // click only beeps, and the dialog comes once the lookup answers, the
    // list then written.
    void dialogueApresLesLecteurs()
    {
        stocker(u"21"_s, u"12"_s);
        HoteDEssai h;
        h.dossier = natifC(u"Listes"_s);
        QVERIFY(QDir().mkpath(h.dossier));
        Durees d(h);
        d.p->Text2->setText(u"Moteur"_s);
        const QString f = h.dossier + u"/Moteur.LST"_s;
        QSignalSpy ecrite(d.p, &PanneauDurees::listeEnregistree);
        // Holds the file chooser's background step at "Moteur.LST", so the test acts while the
        // drive lookup is pending.
        PassageRetenu retenu(u"Moteur.LST"_s,
                             [](PassageRetenu::Passage p) { ChoixFichierFond::Passage::fixer(std::move(p)); });
        DialoguesScriptes& dialogues = DialoguesScriptes::installes();
        const qsizetype vues = dialogues.vues.size();
        dialogues.attendreFichier(DialoguesScriptes::Genre::EnregistrerFichier, f);
        QTest::mouseClick(d.p->Command5, Qt::LeftButton);
        QVERIFY(retenu.attendreRetenue());

        // While held, the busy pointer is shown over the program.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        // The window still takes typing.
        QTest::keyClicks(d.p->TATA, u"24"_s);
        QCOMPARE(d.p->TATA->text(), u"24"_s);
        const int bips = dialogues.bips;
        // A second save click beeps and raises no dialog.
        QTest::mouseClick(d.p->Command5, Qt::LeftButton);
        QCOMPARE(dialogues.bips, bips + 1);
        QCOMPARE(dialogues.vues.size(), vues);

        retenu.liberer();
        // Once let go, the dialog comes, the list is written to the answered file, and the busy
        // pointer is gone.
        QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 1, 10000);
        QCOMPARE(dialogues.vues.size(), vues + 1);
        QCOMPARE(dialogues.vues.last().defaut, f);
        QCOMPARE(ecrite.first().first().toBool(), true);
        QCOMPARE(lireOctets(f), QByteArray("Moteur\r\n21 ... 12\r\n"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // "Effacer cette ligne" deletes the selected row and its duration, and
    // nothing once no row is selected.
    void effacerLigne()
    {
        stocker(u"26"_s, u"7,5"_s);
        stocker(u"21"_s, u"12"_s);
        HoteDEssai h;
        Durees d(h);
        // Command7 stays disabled until a row is clicked; the click also fills TATA and TDuree
        // from the row.
        QVERIFY(!d.p->Command7->isEnabled());
        QVERIFY(cliquerElement(d.p->List1, u"26 ... 7,5"_s));
        QVERIFY(d.p->Command7->isEnabled());
        QCOMPARE(d.p->TATA->text(), u"26"_s);
        QCOMPARE(d.p->TDuree->text(), u"7,5"_s);
        // Deleting removes both the row and its stored duration.
        QTest::mouseClick(d.p->Command7, Qt::LeftButton);
        QCOMPARE(lignes(d.p->List1), QStringList{u"21 ... 12"_s});
        QCOMPARE(stockee(u"26"_s), u"<absent>"_s);

        // Row 21 clicked, then a list loaded: no row selected, nothing deleted.
        QVERIFY(cliquerElement(d.p->List1, u"21 ... 12"_s));
        // Loading replaces the rows; Command7 stays enabled, yet its click deletes nothing and 21
        // keeps its stored 12.
        const QString f = natifC(u"L.LST"_s);
        ecrireOctets(f, "L\r\n30 ... 1\r\n");
        d.charger(f);
        QVERIFY(d.p->Command7->isEnabled());
        QTest::mouseClick(d.p->Command7, Qt::LeftButton);
        QCOMPARE(lignes(d.p->List1), QStringList{u"30 ... 1"_s});
        QCOMPARE(stockee(u"21"_s), u"12"_s);

        // A box that takes the focus disables the button.
        QVERIFY(cliquerElement(d.p->List1, u"30 ... 1"_s));
        QVERIFY(d.p->Command7->isEnabled());
        // The window is made active so the focus change reaches the box; moving focus to TDuree
        // disables Command7.
        d.fenetre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.fenetre));
        d.p->TDuree->setFocus();
        QTRY_VERIFY(!d.p->Command7->isEnabled());
    }

    void modifierEtReset()
    {
        stocker(u"21"_s, u"12"_s);
        HoteDEssai h;
        Durees d(h);
        QTest::mouseClick(d.p->Command4, Qt::LeftButton); // no code: nothing
        QCOMPARE(lignes(d.p->List1), QStringList{u"21 ... 12"_s});
        // A duration that is not a number: the row as typed, nothing stored.
        QVERIFY(cliquerElement(d.p->List1, u"21 ... 12"_s));
        // A non-number duration replaces the row text as typed, clears the selection and stores
        // nothing.
        d.p->TDuree->setText(u"abc"_s);
        QTest::mouseClick(d.p->Command4, Qt::LeftButton);
        QCOMPARE(lignes(d.p->List1), QStringList{u"21 ... abc"_s});
        QVERIFY(d.p->List1->selectedItems().isEmpty());
        QCOMPARE(stockee(u"21"_s), u"12"_s);
        // After Command6 the row shows the stored 12 again.
        QTest::mouseClick(d.p->Command6, Qt::LeftButton);
        QCOMPARE(lignes(d.p->List1), QStringList{u"21 ... 12"_s});

        // Command1 empties the list and the store: ListeReglages on the Config section then yields
        // false.
        QTest::mouseClick(d.p->Command1, Qt::LeftButton);
        QCOMPARE(d.p->List1->count(), 0);
        QCOMPARE(stockee(u"21"_s), u"<absent>"_s);
        QVERIFY(!ReglagesRegistre::courant().ListeReglages(application, u"Config"_s));
        // The follow-up dialog then shows "??".
        HoteDEssai suivi;
        Suivi s(suivi);
        QCOMPARE(s.p->Text4->text(), u"??"_s);

        // Command2 opens the follow-up through the host and hides this window.
        QTest::mouseClick(d.p->Command2, Qt::LeftButton);
        QCOMPARE(h.journal, QStringList{u"suivi ouvert"_s});
        QVERIFY(!d.fenetre.isVisible());
    }

    // What a file must be to load: at most octetsMax bytes and lignesMax
    // rows, no control character but the tab, each row blank or split by
    // the separator; rows are taken as they are (empty and blank ones, a
    // negative duration included).
    void lecture_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("rangees"); // -1: refused
        const QByteArray debut = "T\r\n";
        // Builds a file of exactly `octets` bytes: the 3-byte title line, filler, then the 8-byte
        // " ... 1\r\n"; so one row sits at octetsMax and the next one byte past it.
        const auto taille = [&debut](qint64 octets) {
            return debut + QByteArray(octets - debut.size() - 8, 'C') + " ... 1\r\n";
        };
        // A title line followed by n numbered rows, used at lignesMax and one past it.
        const auto rangees = [&debut](int n) {
            QByteArray c = debut;
            for (int i = 0; i < n; ++i)
                c += QByteArray::number(i) + " ... 1\r\n";
            return c;
        };
        QTest::newRow("256 Ko") << taille(ListeTiming::octetsMax) << 1;
        QTest::newRow("256 Ko et un octet") << taille(ListeTiming::octetsMax + 1) << -1;
        QTest::newRow("1000 lignes") << rangees(ListeTiming::lignesMax) << ListeTiming::lignesMax;
        QTest::newRow("1001 lignes") << rangees(ListeTiming::lignesMax + 1) << -1;
        // A tab is the one control character allowed.
        QTest::newRow("tabulation") << QByteArray("T\r\n2\t6 ... 1\r\n") << 1;
        // Blank rows count as rows: the three blank ones plus "26 ... 1" give 4.
        QTest::newRow("lignes vides et blanches") << QByteArray("T\r\n\r\n \r\n  \r\n26 ... 1\r\n") << 4;
        QTest::newRow("durée négative") << QByteArray("T\r\n26 ... -2\r\n") << 1;
        // A last row without CRLF still counts.
        QTest::newRow("sans fin de ligne") << QByteArray("T\r\n26 ... 1") << 1;
        QTest::newRow("titre seul") << QByteArray("T\r\n") << 0;
        QTest::newRow("contrôle dans le titre") << QByteArray("T\x01\r\n26 ... 1\r\n") << -1;
        // Ends a row with byte 0x81, which Windows-1252 leaves undefined.
        QTest::newRow("octet indéfini") << QByteArray("T\r\n26 ... 1\x81\r\n") << -1;
        // The separator needs its spaces: "26 ...1" is refused.
        QTest::newRow("sans séparateur") << QByteArray("T\r\n26 ...1\r\n") << -1;
    }
    void lecture()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, rangees);
        const QString f = natifC(u"L.LST"_s);
        ecrireOctets(f, contenu);
        // lire returns nothing for a refused file; otherwise the first line is the title and the
        // rest the rows.
        const std::optional<ListeTiming::Contenu> c = ListeTiming::lire(f);
        QCOMPARE(c.has_value(), rangees >= 0);
        if (c) {
            QCOMPARE(c->titre, u"T"_s);
            QCOMPARE(c->lignes.size(), rangees);
        }
    }

    // What a list can hold, as the window checks it before a row is added
    // or a list written; whatever it accepts is written and reads back the
    // same (rows in upper case, a character without a single upper case of
    // Windows-1252 as typed).
    void contenance_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("ecrites"); // empty: refused
        // One row sized so the file written with title "T" is exactly `octets` bytes: 3 for
        // "T\r\n", then octets - 11 filler, " ... 1" and CRLF.
        const auto grande = [](qint64 octets) { return QString(octets - 3 - 8, u'c') + u" ... 1"_s; };
        QStringList mille;
        for (int i = 0; i < ListeTiming::lignesMax; ++i)
            mille << QString::number(i) + u" ... 1"_s;
        // Rows are written in upper case, durations included, so "abc" becomes "ABC".
        QTest::newRow("ordinaire") << u"T"_s << QStringList{u"26a ... 7,5"_s, u"21 ... abc"_s}
                                   << QStringList{u"26A ... 7,5"_s, u"21 ... ABC"_s};
        // µ and ß have no single upper case in Windows-1252 and stay as typed; ÿ becomes Ÿ.
        QTest::newRow("micro") << u"T"_s << QStringList{u"µ ... 1"_s} << QStringList{u"µ ... 1"_s};
        QTest::newRow("eszett") << u"T"_s << QStringList{u"ß ... 1"_s} << QStringList{u"ß ... 1"_s};
        QTest::newRow("y tréma") << u"T"_s << QStringList{u"ÿ ... 1"_s} << QStringList{u"Ÿ ... 1"_s};
        QTest::newRow("euro") << u"T"_s << QStringList{u"€ ... 1"_s} << QStringList{u"€ ... 1"_s};
        QTest::newRow("tabulation") << u"T"_s << QStringList{u"a\tb ... 1"_s} << QStringList{u"A\tB ... 1"_s};
        // The empty and single-space rows are expected to be left out, the two-space row kept.
        QTest::newRow("vides et blanches")
            << u"T"_s << QStringList{u""_s, u" "_s, u"  "_s, u"1 ... 2"_s} << QStringList{u"  "_s, u"1 ... 2"_s};
        QTest::newRow("sans code") << u"T"_s << QStringList{u" ... 5"_s} << QStringList{u" ... 5"_s};
        QTest::newRow("256 Ko") << u"T"_s << QStringList{grande(ListeTiming::octetsMax)}
                                << QStringList{grande(ListeTiming::octetsMax).toUpper()};
        QTest::newRow("256 Ko et un octet")
            << u"T"_s << QStringList{grande(ListeTiming::octetsMax + 1)} << QStringList{};
        QTest::newRow("1000 lignes") << u"T"_s << mille << mille;
        QTest::newRow("1001 lignes") << u"T"_s << (QStringList(mille) << u"x ... 1"_s) << QStringList{};
        // Ω has no Windows-1252 byte, so a list holding it, in a row or in the title, is refused.
        QTest::newRow("oméga") << u"T"_s << QStringList{u"Ω ... 1"_s} << QStringList{};
        QTest::newRow("oméga dans le titre") << u"Ω"_s << QStringList{u"1 ... 1"_s} << QStringList{};
        QTest::newRow("contrôle") << u"T"_s << QStringList{u"1 ... 1\x07"_s} << QStringList{};
        QTest::newRow("retour à la ligne") << u"T"_s << QStringList{u"1 ... 1\n2 ... 2"_s} << QStringList{};
        QTest::newRow("sans séparateur") << u"T"_s << QStringList{u"1 1"_s} << QStringList{};
    }
    void contenance()
    {
        QFETCH(QString, titre);
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, ecrites);
        // refus gives the reason text when the list cannot be written, and nothing when it can.
        const std::optional<QString> refus = ListeTiming::refus(titre, lignes);
        QCOMPARE(refus.has_value(), ecrites.isEmpty());
        if (refus)
            return;
        const QStringList fichier = ListeTiming::lignesFichier(titre, lignes);
        // lignesFichier puts the title first, then the rows as they will be written.
        QCOMPARE(fichier, QStringList{titre} + ecrites);
        const QString f = natifC(u"Relue.LST"_s);
        // Written and read back, title and rows must come out as lignesFichier gave them.
        QVERIFY(FichierTexte::ecrireLignes(f, fichier));
        const std::optional<ListeTiming::Contenu> c = ListeTiming::lire(f);
        QVERIFY(c);
        QCOMPARE(c->titre, titre);
        QCOMPARE(c->lignes, ecrites);
    }

    // Typed in either program, saved, loaded back: the same rows in upper
    // case; stored, only the durations that are numbers count.
    void listeDuProgramme_data()
    {
        // Columns: which variant builds the panel, the code and duration typed, the row expected
        // after saving and loading back, and what storing then leaves for that code.
        QTest::addColumn<bool>("console");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("duree");
        QTest::addColumn<QString>("relue");
        QTest::addColumn<QString>("stockee");
        QTest::newRow("durée abc") << false << "26"
                                   << "abc"
                                   << "26 ... ABC"
                                   << "<absent>";
        QTest::newRow("durée négative") << false << "26"
                                        << "-2"
                                        << "26 ... -2"
                                        << "<absent>";
        QTest::newRow("sans durée") << false << "26"
                                    << ""
                                    << "26 ... "
                                    << "<absent>";
        QTest::newRow("micro") << false << "µ26"
                               << "1"
                               << "µ26 ... 1"
                               << "1";
        // Codes are upper-cased except where Windows-1252 has no single upper case, so "straße"
        // becomes "STRAßE".
        QTest::newRow("eszett") << false << "straße"
                                << "2,5"
                                << "STRAßE ... 2,5"
                                << "2,5";
        QTest::newRow("console, durée abc") << true << "26"
                                            << "abc"
                                            << "26 ... ABC"
                                            << "<absent>";
        QTest::newRow("console, sans code") << true << ""
                                            << "5"
                                            << " ... 5"
                                            << "<absent>";
    }
    void listeDuProgramme()
    {
        QFETCH(bool, console);
        QFETCH(QString, code);
        QFETCH(QString, duree);
        QFETCH(QString, relue);
        QFETCH(QString, stockee);
        HoteDEssai h;
        h.dossier = natifC(u"Listes"_s);
        QDir().mkpath(h.dossier);
        QWidget fenetre;
        auto* p = new PanneauDurees(h, &fenetre, console ? VarianteTiming::Console : VarianteTiming::Lecteur);
        fenetre.show();
        p->RemplirListeDurees();
        // Widgets are reached by object name in this test.
        auto* liste = p->findChild<QListWidget*>(u"List1"_s);
        const auto ajouter = [p](const QString& c, const QString& d) {
            p->findChild<QLineEdit*>(u"TATA"_s)->setText(c);
            p->findChild<QLineEdit*>(u"TDuree"_s)->setText(d);
            QTest::mouseClick(p->findChild<QPushButton*>(u"Command4"_s), Qt::LeftButton);
        };
        // A plain row first, so the list holds two rows once the typed one is added.
        ajouter(u"21"_s, u"12"_s);
        ajouter(code, duree);
        QCOMPARE(liste->count(), 2);

        const QString f = h.dossier + u"/Essai.LST"_s;
        p->findChild<QLineEdit*>(u"Text2"_s)->setText(u"Essai"_s);
        QSignalSpy ecrite(p, &PanneauDurees::listeEnregistree);
        enregistrer(p->findChild<QPushButton*>(u"Command5"_s), f);
        QTRY_COMPARE_WITH_TIMEOUT(ecrite.count(), 1, 10000);
        QCOMPARE(ecrite.first().first().toBool(), true);

        // The store is emptied before loading back, so whatever Command6 stores comes from the
        // file alone.
        ReglagesRegistre::courant().EffaceReglages(application, u"Config"_s);
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, f);
        QTest::mouseClick(p->findChild<QPushButton*>(u"Command3"_s), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        // The list shows its rows sorted as text, so the expected pair is sorted the same way.
        QStringList attendues{u"21 ... 12"_s, relue};
        attendues.sort();
        QCOMPARE(lignes(liste), attendues);

        QTest::mouseClick(p->findChild<QPushButton*>(u"Command6"_s), Qt::LeftButton);
        QCOMPARE(::stockee(u"21"_s), u"12"_s);
        // decouper splits a row at its separator; a row without code leaves nothing to check in
        // the store.
        const QString codeRelu = ListeTiming::decouper(relue)->code;
        if (!codeRelu.isEmpty())
            QCOMPARE(::stockee(codeRelu), stockee);
    }

    // A row that no list could hold is refused when typed, with a message:
    // the rows, the boxes and the store as they were.
    void saisieRefusee_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("duree");
        // For "ligne 1001", 1000 chapters are stored first, so the typed row would be the 1001st.
        QTest::addColumn<int>("deja"); // rows listed before
        QTest::addColumn<QString>("message");
        QTest::newRow("oméga") << "Ω"
                               << "1" << 1 << "ne peut pas contenir ce caractère : « Ω »";
        QTest::newRow("contrôle") << "27"
                                  << "1\x07" << 1 << "ne peut pas contenir ce caractère : U+0007";
        QTest::newRow("ligne 1001") << "x"
                                    << "1" << ListeTiming::lignesMax << "au plus 1000 lignes";
    }
    void saisieRefusee()
    {
        QFETCH(QString, code);
        QFETCH(QString, duree);
        QFETCH(int, deja);
        QFETCH(QString, message);
        // Durations stored under chapters "0", "1", …, so the window opens with deja rows.
        for (int i = 0; i < deja; ++i)
            stocker(QString::number(i), u"1"_s);
        HoteDEssai h;
        Durees d(h);
        auto* liste = d.fenetre.findChild<QListWidget*>(u"List1"_s);
        const QStringList avant = lignes(liste);
        QCOMPARE(avant.size(), deja);
        auto* tata = d.fenetre.findChild<QLineEdit*>(u"TATA"_s);
        auto* tduree = d.fenetre.findChild<QLineEdit*>(u"TDuree"_s);
        tata->setText(code);
        tduree->setText(duree);
        DialoguesScriptes::installes().attendreMessage(message);
        QTest::mouseClick(d.fenetre.findChild<QPushButton*>(u"Command4"_s), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        // The refusal box uses the exclamation icon; rows, boxes and store keep what they had.
        QCOMPARE(DialoguesScriptes::installes().vues.last().icone, Dialogues::Icone::Exclamation);
        QCOMPARE(lignes(liste), avant);
        QCOMPARE(tata->text(), code);
        QCOMPARE(tduree->text(), duree);
        QCOMPARE(::stockee(code), u"<absent>"_s);
    }
};

TAVELINX_TEST_MAIN(TstTiming)
#include "tst_timing.moc"
