// Films and their options: the film entry hands the film player its file
// at the size and place of the size option, plays on behind other entries
// until a picture is shown; the options frame acts on the player at once,
// saves the play options on "&Enregistrer" and the size at once, and comes
// back from the settings at start-up.
#include "CoursDEssai.h"
#include "FilmEnregistre.h"
#include "OptionsFilm.h"
#include "Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace CoursDEssai;

namespace {
// A 1024 x 768 screen: 15360 x 11520 twips. The film player's top is 195
// twips (13 pixels) from the top of the window.
constexpr int haut = 13;

FilmEnregistre& film(const MonLatte& m)
{
    return dynamic_cast<FilmEnregistre&>(*controle<LecteurFilm>(m, "Film"));
}
QCheckBox* caseFilm(const MonLatte& m, int i)
{
    return m.findChild<QCheckBox*>(QStringLiteral("ChFilm(%1)").arg(i));
}
QRadioButton* taille(const MonLatte& m, int i)
{
    return m.findChild<QRadioButton*>(QStringLiteral("Optaille(%1)").arg(i));
}
QString video(const QString& cle)
{
    return litReglage("Video", cle);
}
void montrerOptions(MonLatte& m)
{
    controle<QGroupBox>(m, "Frame2")->show();
}
}

class TstFilms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparer();
        reglage("Configuration", "WEB", "0");
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void filmALaTailleDeLOption_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("tailleAuto");
        // Its own size 320 x 240, centred: left 7680 - 2400 twips.
        QTest::newRow("Taille réelle") << 0 << QRect(352, haut, 320, 240) << true;
        QTest::newRow("1/2") << 1 << QRect(256, haut, 512, 384) << false;
        QTest::newRow("2/3") << 2 << QRect(171, haut, 683, 512) << false;
        QTest::newRow("Grande taille") << 3 << QRect(0, haut, 1024, 568) << false;
    }
    void filmALaTailleDeLOption()
    {
        QFETCH(int, option);
        QFETCH(QRect, place);
        QFETCH(bool, tailleAuto);
        ecrireCoursDe({"V0101", "FILM C:\\FILMS\\PISTON.AVI  ", "V0102"});
        reglage("Video", "Taille", QString::number(option));
        const auto m = demarrer({coursW});
        attendreImages(m);
        QVERIFY(taille(*m, option)->isChecked());
        controle<QLabel>(m, "Plus")->setFrameShape(QFrame::Box);
        m->AllerA(1);
        attendreImages(m);
        FilmEnregistre& f = film(*m);
        QCOMPARE(f.fichiers, QStringList{natifC("FILMS/PISTON.AVI")});
        QVERIFY(f.isVisible());
        QCOMPARE(f.geometry(), place);
        QCOMPARE(f.tailleAuto(), tailleAuto);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "Film");
        QCOMPARE(m->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(controle<QLabel>(m, "Plus")->frameShape(), QFrame::NoFrame);
        QVERIFY(!m->etat().InhibFocus);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The film plays on behind a message, an exercise and a document; the
    // next picture halts it and puts it away.
    void filmJusquALImageSuivante()
    {
        ecrireOctets(natifC("Tavelinx/21/notes.txt"), "Notes\r\n");
        ecrireCoursDe({"V0101", "FILM D:\\VIDEO\\MOTEUR.BMP", "MESSAGE Regardez bien", "SPCBTRefaire le montage",
                       "notes.txt", "V0102", "FILM D:\\VIDEO\\MOTEUR.BMP", "PA12"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        FilmEnregistre& f = film(*m);
        f.arrets = 0;
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(f.fichiers, QStringList{natifD("VIDEO/MOTEUR.BMP")});
        const QRect place = f.geometry();
        DialoguesScriptes::installes().attendreMessage("Regardez bien");
        DialoguesScriptes::installes().attendreMessage("Refaire le montage");
        for (int i : {2, 3, 4}) {
            m->AllerA(i);
            attendreImages(m);
            QVERIFY(f.isVisible());
            QCOMPARE(f.geometry(), place);
            QCOMPARE(f.arrets, 0);
        }
        m->AllerA(5);
        attendreImages(m);
        QVERIFY(f.isHidden());
        QCOMPARE(f.arrets, 1);
        QCOMPARE(f.x(), Twips::versPixels(-100000));
        // A photo halts it too, photos off included.
        m->AllerA(6);
        attendreImages(m);
        QVERIFY(f.isVisible());
        m->etat().AfPhoto = false;
        m->AllerA(7);
        attendreImages(m);
        QVERIFY(f.isHidden());
        QCOMPARE(f.arrets, 2);
    }

    // With no size option selected, a film keeps the size and place of the last one.
    void sansOptionLaPlaceDuDernierFilm()
    {
        ecrireCoursDe({"FILM C:\\A.AVI", "FILM C:\\B.AVI"});
        reglage("Video", "Taille", "1");
        const auto m = demarrer({coursW});
        attendreImages(m);
        FilmEnregistre& f = film(*m);
        QCOMPARE(f.geometry(), QRect(256, haut, 512, 384));
        for (int i = 0; i < 4; ++i) {
            taille(*m, i)->setAutoExclusive(false);
            taille(*m, i)->setChecked(false);
        }
        QCOMPARE(m->optionsFilm().tailleChoisie(), -1);
        f.naturelle = QSize(100, 50);
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(f.fichiers.size(), 2);
        QCOMPARE(f.geometry(), QRect(256, haut, 512, 384));
    }

    // The film's own size known late: the player takes it and is centred then.
    void tailleReelleConnueEnRetard()
    {
        ecrireCoursDe({"V0101", "FILM C:\\FILMS\\PISTON.AVI"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        FilmEnregistre& f = film(*m);
        f.naturelle = QSize();
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(f.size(), Twips::versPixels(QSize(6630, 5595))); // as designed, meanwhile
        f.tailleConnue(QSize(400, 300));
        QCOMPARE(f.geometry(), QRect(312, haut, 400, 300));
        // Once another size is chosen, a late size changes nothing.
        taille(*m, 1)->setChecked(true);
        f.tailleConnue(QSize(200, 100));
        QCOMPARE(f.geometry(), QRect(256, haut, 512, 384));
    }

    // The frame: captions and places, the sizes applied and saved at once.
    void tailleChoisieDansLeCadre_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QRect>("place");
        QTest::newRow("1/2") << 1 << "1/2" << QRect(256, haut, 512, 384);
        QTest::newRow("2/3") << 2 << "2/3" << QRect(171, haut, 683, 512);
        QTest::newRow("Grande taille") << 3 << "Grande taille" << QRect(0, haut, 1024, 568);
    }
    void tailleChoisieDansLeCadre()
    {
        QFETCH(int, option);
        QFETCH(QString, libelle);
        QFETCH(QRect, place);
        const auto m = demarrer({coursW});
        attendreImages(m);
        montrerOptions(*m);
        QCOMPARE(controle<QGroupBox>(m, "Frame2")->title(), "Films");
        QCOMPARE(taille(*m, 0)->text(), "Taille réelle");
        QCOMPARE(taille(*m, option)->text(), libelle);
        QVERIFY(video("Taille").isEmpty());
        QTest::mouseClick(taille(*m, option), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(taille(*m, option)->isChecked());
        QCOMPARE(video("Taille"), QString::number(option));
        QCOMPARE(controle<LecteurFilm>(m, "Film")->geometry().size(), place.size());
        QCOMPARE(controle<LecteurFilm>(m, "Film")->x(), place.x());
        // Back to the film's own size: centred on its own width.
        QTest::mouseClick(taille(*m, 0), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(video("Taille"), "0");
        QCOMPARE(controle<LecteurFilm>(m, "Film")->geometry(), QRect(352, haut, 320, 240));
    }

    // The check boxes act on the film player at once and are saved only by
    // "&Enregistrer", which hides the frame.
    void optionsDeLecture()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        FilmEnregistre& f = film(*m);
        const QStringList libelles{"Lecture automatique", "Affichage barre de défilement", "Affichage d'informations",
                                   "Autorisation de réglage du volume", "Masquer les contrôles.", "Lecture En boucle"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(caseFilm(*m, i)->text(), libelles[i]);
        QCOMPARE(m->optionsFilm().Command8->text(), "&Enregistrer");
        // Legible over the dark screen of a film.
        m->affichage().FondNoir();
        QVERIFY(controle<QGroupBox>(m, "Frame2")->autoFillBackground());
        QCOMPARE(controle<QGroupBox>(m, "Frame2")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(controle<QGroupBox>(m, "Frame2")->palette().color(QPalette::Window).lightness() > 128);
        // At start: the design state applied.
        QCOMPARE(f.options.last(), LecteurFilm::Options{});
        montrerOptions(*m);
        QTest::mouseClick(caseFilm(*m, 5), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f.options.last().enBoucle);
        QTest::mouseClick(caseFilm(*m, 4), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!f.options.last().controles);
        QTest::mouseClick(caseFilm(*m, 0), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(caseFilm(*m, 2), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(caseFilm(*m, 3), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(caseFilm(*m, 1), Qt::LeftButton, {}, QPoint(5, 5));
        const LecteurFilm::Options attendues{false, false, true, true, false, true};
        QCOMPARE(f.options.last(), attendues);
        QTest::mouseClick(caseFilm(*m, 5), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!f.options.last().enBoucle);
        QVERIFY(video("Config 0").isEmpty());

        QTest::mouseClick(m->optionsFilm().Command8, Qt::LeftButton);
        QVERIFY(controle<QGroupBox>(m, "Frame2")->isHidden());
        const QStringList valeurs{"InValid", "InValid", "Valid", "Valid", "Valid", "InValid"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(video(QStringLiteral("Config %1").arg(i)), valeurs[i]);

        // The next start comes back with them.
        const auto m2 = demarrer({coursW});
        attendreImages(m2);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(caseFilm(*m2, i)->isChecked(), valeurs[i] == "Valid");
        QCOMPARE(film(*m2).options.last(), (LecteurFilm::Options{false, false, true, true, false, false}));
    }

    // What the settings give at start-up: "Valid" and "InValid" set a box,
    // anything else leaves its design state; a size that is no option leaves
    // "Taille réelle".
    void restaurationAuDemarrage_data()
    {
        QTest::addColumn<QStringList>("stockees");
        QTest::addColumn<QString>("tailleStockee");
        QTest::addColumn<QList<bool>>("cochees");
        QTest::addColumn<int>("option");
        const QList<bool> conception{true, true, false, false, false, false};
        QTest::newRow("rien") << QStringList{} << "" << conception << 0;
        QTest::newRow("toutes inversées") << QStringList{"InValid", "InValid", "Valid", "Valid", "Valid", "Valid"} << "2"
                                          << QList<bool>{false, false, true, true, true, true} << 2;
        QTest::newRow("autres valeurs : l'état de conception")
            << QStringList{"valid", "Non", "1", "VALID", "", "Vrai"} << "3" << conception << 3;
        QTest::newRow("taille 7") << QStringList{} << "7" << conception << 0;
        QTest::newRow("taille illisible") << QStringList{} << "deux" << conception << 0;
        QTest::newRow("taille négative") << QStringList{} << "-1" << conception << 0;
    }
    void restaurationAuDemarrage()
    {
        QFETCH(QStringList, stockees);
        QFETCH(QString, tailleStockee);
        QFETCH(QList<bool>, cochees);
        QFETCH(int, option);
        for (int i = 0; i < stockees.size(); ++i)
            reglage("Video", QStringLiteral("Config %1").arg(i), stockees[i]);
        if (!tailleStockee.isEmpty())
            reglage("Video", "Taille", tailleStockee);
        const auto m = demarrer({coursW});
        attendreImages(m);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(caseFilm(*m, i)->isChecked(), cochees[i]);
        QCOMPARE(m->optionsFilm().tailleChoisie(), option);
        QCOMPARE(film(*m).options.last(), m->optionsFilm().options());
        QVERIFY(controle<QGroupBox>(m, "Frame2")->isHidden());
        QVERIFY(controle<LecteurFilm>(m, "Film")->isHidden());
    }
};

TAVELINX_TEST_MAIN(TstFilms)
#include "tst_films.moc"
