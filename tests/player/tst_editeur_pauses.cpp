// The break-hours editor on its own, in a plain dialog: the boxes filled
// from the hours, "OK" taking the boxes' leading numbers and writing the
// settings in the French form, the breaks marked again against a clock of
// the test's own, and the day's switch of the reminders on a check box.
#include "DossierProgramme.h"
#include "EditeurPauses.h"
#include "EnvironnementTest.h"
#include "PausesDEssai.h"
#include "ReglagesRegistre.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <limits>
#include <memory>

namespace {
const QDate jour(2026, 3, 10);

QString lit(const QString& cle)
{
    return ReglagesRegistre::courant().LitReglage(DossierProgramme::nomApplication(), QStringLiteral("Pauses"), cle);
}
void ecrit(const QString& cle, const QString& valeur)
{
    QVERIFY(ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), QStringLiteral("Pauses"), cle,
                                                     valeur));
}

}

class TstEditeurPauses : public QObject {
    Q_OBJECT
    QDateTime m_maintenant;
    std::unique_ptr<QDialog> m_dialogue;
    std::unique_ptr<Pauses> m_pauses;
    EditeurPauses* m_editeur = nullptr;

    void a(const QTime& heure) { m_maintenant = QDateTime(jour, heure); }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        a(QTime(8, 0));
        m_pauses = std::make_unique<Pauses>([this] { return m_maintenant; });
        m_dialogue = std::make_unique<QDialog>();
        m_dialogue->resize(Twips::versPixels(QSize(6315, 4965)));
        m_editeur = new EditeurPauses(m_dialogue.get(), *m_pauses);
        m_dialogue->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialogue.get()));
    }
    void cleanup()
    {
        m_dialogue.reset();
        m_pauses.reset();
    }

    // Out of sight until it is opened, then over the whole dialog with its
    // captions and pictures, and "OK" with the focus.
    void ouverture()
    {
        QVERIFY(!m_editeur->ouvert());
        QVERIFY(!m_editeur->isVisible());
        m_editeur->ouvrir();
        QVERIFY(m_editeur->ouvert());
        QCOMPARE(m_editeur->pos(), QPoint(0, 0));
        QVERIFY(m_editeur->geometry().contains(m_dialogue->rect()));
        QCOMPARE(m_editeur->findChild<QLabel*>("Label3(0)")->text(), "Pause Matin");
        QCOMPARE(m_editeur->findChild<QLabel*>("Label3(1)")->text(), "Pause Repas");
        QCOMPARE(m_editeur->findChild<QLabel*>("Label3(2)")->text(), "Fin des cours.");
        QCOMPARE(m_editeur->findChild<QLabel*>("Label3(3)")->text(), "Pause Soir");
        for (int i = 0; i < 4; ++i) {
            const QLabel* image = m_editeur->findChild<QLabel*>(QStringLiteral("Image1(%1)").arg(i));
            QVERIFY(image && image->isVisible() && !image->pixmap().isNull());
        }
        // The afternoon break shows the morning break's picture.
        QCOMPARE(m_editeur->Image1[3]->pixmap().toImage(), m_editeur->Image1[0]->pixmap().toImage());
        QVERIFY(m_editeur->Image1[1]->pixmap().toImage() != m_editeur->Image1[0]->pixmap().toImage());
        QCOMPARE(m_editeur->Command3->text(), "OK");
        QCOMPARE(QApplication::focusWidget(), m_editeur->Command3);
        // The morning's boxes lie top left, the afternoon's top right.
        QVERIFY(m_editeur->H[0]->x() < m_editeur->H[2]->x());
        QVERIFY(m_editeur->H[0]->y() < m_editeur->H[1]->y());
    }

    void boitesRemplies_data()
    {
        QTest::addColumn<float>("heure");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("m");
        QTest::newRow("9,5") << 9.5f << "9"
                             << "30";
        QTest::newRow("11,25") << 11.25f << "11"
                               << "15";
        QTest::newRow("16,25") << 16.25f << "16"
                               << "15";
        QTest::newRow("une heure juste") << 14.0f << "14"
                                         << "00";
        QTest::newRow("un tiers d'heure") << 9.333333f << "9"
                                          << "20";
        QTest::newRow("25 : aucune borne") << 25.0f << "25"
                                           << "00";
        QTest::newRow("-1") << -1.0f << "-1"
                            << "00";
        QTest::newRow("-0,5 : l'heure entière d'en dessous") << -0.5f << "-1"
                                                             << "30";
        QTest::newRow("très grand") << 1.0e20f << "100000002004087734272"
                                    << "00";
        QTest::newRow("infini") << std::numeric_limits<float>::infinity() << "0"
                                << "00";
    }
    void boitesRemplies()
    {
        QFETCH(float, heure);
        QFETCH(QString, h);
        QFETCH(QString, m);
        m_pauses->definirHeures({heure, heure, heure, heure});
        m_editeur->ouvrir();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(m_editeur->H[i]->text(), h);
            QCOMPARE(m_editeur->M[i]->text(), m);
        }
    }

    // Each box is the break of its row: the morning's hours in H(1), the
    // meal's in H(2), the afternoon's in H(3), the end of the day's in H(4).
    void chaqueBoiteSaPause()
    {
        m_pauses->definirHeures({8.5f, 12.0f, 15.75f, 17.25f});
        m_editeur->ouvrir();
        QCOMPARE(m_editeur->findChild<QLineEdit*>("H(1)")->text(), "8");
        QCOMPARE(m_editeur->findChild<QLineEdit*>("M(1)")->text(), "30");
        QCOMPARE(m_editeur->findChild<QLineEdit*>("H(2)")->text(), "12");
        QCOMPARE(m_editeur->findChild<QLineEdit*>("H(3)")->text(), "15");
        QCOMPARE(m_editeur->findChild<QLineEdit*>("M(3)")->text(), "45");
        QCOMPARE(m_editeur->findChild<QLineEdit*>("H(4)")->text(), "17");
        QCOMPARE(m_editeur->findChild<QLineEdit*>("M(4)")->text(), "15");
    }

    // "OK": the hour typed, what the break takes and what the settings keep.
    void ok_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("m");
        QTest::addColumn<float>("heure");
        QTest::addColumn<QString>("stocke");
        QTest::newRow("inchangé") << "11"
                                  << "15" << 11.25f << "11,25";
        QTest::newRow("9 h 30") << "9"
                                << "30" << 9.5f << "9,5";
        QTest::newRow("90 minutes") << "9"
                                    << "90" << 10.5f << "10,5";
        QTest::newRow("20 minutes : sept chiffres") << "9"
                                                    << "20" << 9.333333f << "9,333333";
        QTest::newRow("heure juste") << "12"
                                     << "0" << 12.0f << "12";
        QTest::newRow("blancs") << " 1 0 "
                                << " 45" << 10.75f << "10,75";
        QTest::newRow("point décimal") << "9.5"
                                       << "0" << 9.5f << "9,5";
        QTest::newRow("virgule : le nombre s'arrête") << "9,5"
                                                      << "0" << 9.0f << "9";
        QTest::newRow("lettres : 0") << "abc"
                                     << "15" << 0.25f << "0,25";
        QTest::newRow("vides") << ""
                               << "" << 0.0f << "0";
        QTest::newRow("chiffres puis lettres") << "14h"
                                               << "30mn" << 14.5f << "14,5";
        QTest::newRow("négatif") << "-1"
                                 << "0" << -1.0f << "-1";
        QTest::newRow("25 : aucune borne") << "25"
                                           << "0" << 25.0f << "25";
        QTest::newRow("exposant : le nombre s'arrête") << "1e40"
                                                       << "0" << 1.0f << "1";
    }
    void ok()
    {
        QFETCH(QString, h);
        QFETCH(QString, m);
        QFETCH(float, heure);
        QFETCH(QString, stocke);
        m_pauses->definirHeures({9.5f, 11.25f, 14.5f, 16.25f});
        QSignalSpy ferme(m_editeur, &EditeurPauses::ferme);
        m_editeur->ouvrir();
        QLineEdit* boiteH = m_editeur->findChild<QLineEdit*>("H(2)");
        QLineEdit* boiteM = m_editeur->findChild<QLineEdit*>("M(2)");
        boiteH->clear();
        boiteM->clear();
        QTest::keyClicks(boiteH, h);
        QTest::keyClicks(boiteM, m);
        QTest::mouseClick(m_editeur->Command3, Qt::LeftButton);
        QCOMPARE(ferme.count(), 1);
        QVERIFY(!m_editeur->ouvert());
        QCOMPARE(m_pauses->heures().dejeuner, heure);
        QCOMPARE(lit("Dejeuner"), stocke);
        // The others are written again as they were.
        QCOMPARE(m_pauses->heures().matin, 9.5f);
        QCOMPARE(lit("Matin"), "9,5");
        QCOMPARE(lit("Soir"), "14,5");
        QCOMPARE(lit("Depart"), "16,25");
    }

    // An hour that no single-precision number holds is not taken: the break
    // keeps its hour, which is written again.
    void heureHorsDePortee()
    {
        m_pauses->definirHeures({9.5f, 11.25f, 14.5f, 16.25f});
        m_editeur->ouvrir();
        m_editeur->H[3]->setText(QString(60, u'9'));
        QTest::mouseClick(m_editeur->Command3, Qt::LeftButton);
        QCOMPARE(m_pauses->heures().depart, 16.25f);
        QCOMPARE(lit("Depart"), "16,25");
    }

    // The keys, in the order they are written, the end of the day's in small
    // letters; a store that already spells it otherwise keeps its spelling.
    void clesEcrites()
    {
        m_editeur->ouvrir();
        QTest::mouseClick(m_editeur->Command3, Qt::LeftButton);
        const auto paires = ReglagesRegistre::courant().ListeReglages(DossierProgramme::nomApplication(), "Pauses");
        QVERIFY(paires);
        QStringList cles;
        for (const auto& [cle, valeur] : *paires)
            cles << cle + u'=' + valeur;
        QCOMPARE(cles, (QStringList{"Matin=9,5", "Dejeuner=11,25", "Soir=14,5", "depart=16,25"}));
    }

    // After "OK", exactly the breaks already past are done, whatever was
    // marked before.
    void marquesApresOk_data()
    {
        QTest::addColumn<QTime>("maintenant");
        QTest::addColumn<QString>("faites");
        QTest::newRow("8:00") << QTime(8, 0) << "";
        QTest::newRow("9:30 juste") << QTime(9, 30) << "";
        QTest::newRow("10:00") << QTime(10, 0) << "M";
        QTest::newRow("12:00") << QTime(12, 0) << "MB";
        QTest::newRow("15:00") << QTime(15, 0) << "MBA";
        QTest::newRow("16:15:01") << QTime(16, 15, 1) << "MBAD";
    }
    void marquesApresOk()
    {
        QFETCH(QTime, maintenant);
        QFETCH(QString, faites);
        m_pauses->marquerToutes();
        m_pauses->definirFaite(Pauses::Matin, false);
        a(maintenant);
        m_editeur->ouvrir();
        QTest::mouseClick(m_editeur->Command3, Qt::LeftButton);
        QCOMPARE(pausesFaites(*m_pauses), faites);
    }

    void nouvelleHeureAppliquee()
    {
        // At 10:00 the morning break moved to 10:30 is no longer past.
        a(QTime(10, 0));
        m_pauses->marquerPassees();
        QCOMPARE(pausesFaites(*m_pauses), "M");
        m_editeur->ouvrir();
        m_editeur->H[0]->setText("10");
        QTest::mouseClick(m_editeur->Command3, Qt::LeftButton);
        QCOMPARE(pausesFaites(*m_pauses), "");
        QCOMPARE(lit("Matin"), "10,5");
        a(QTime(10, 30, 1));
        QCOMPARE(m_pauses->due(), "PM");
    }

    // The day's switch, through a check box made the switch: unticked, no
    // reminder any more; ticked again, the stored hours (or the defaults)
    // and the breaks already past.
    void interrupteur_data()
    {
        QTest::addColumn<QStringList>("stockees");
        QTest::addColumn<QTime>("maintenant");
        QTest::addColumn<QString>("faites");
        QTest::addColumn<QString>("due");
        QTest::addColumn<float>("matin");
        QTest::newRow("rien de stocké, 12:00") << QStringList{} << QTime(12, 0) << "MB"
                                               << "" << 9.5f;
        QTest::newRow("rien de stocké, 14:31") << QStringList{} << QTime(14, 31) << "MBA"
                                               << "" << 9.5f;
        QTest::newRow("heures stockées") << QStringList{"Matin=12,5", "Soir=13", "DEJEUNER=12,75", "Depart=18"}
                                         << QTime(12, 0) << ""
                                         << "" << 12.5f;
        QTest::newRow("une clé illisible garde son heure") << QStringList{"Matin=abc"} << QTime(12, 0) << "B"
                                                           << "" << 13.0f;
    }
    void interrupteur()
    {
        QFETCH(QStringList, stockees);
        QFETCH(QTime, maintenant);
        QFETCH(QString, faites);
        QFETCH(QString, due);
        QFETCH(float, matin);
        for (const QString& s : stockees)
            ecrit(s.section(u'=', 0, 0), s.section(u'=', 1));
        m_pauses->definirHeures({13.0f, 11.25f, 14.5f, 16.25f});
        auto* check1 = new QCheckBox(QStringLiteral("Messages pour les pauses et à la fin des cours."),
                                     m_dialogue.get());
        check1->setChecked(true);
        check1->show();
        m_editeur->brancherCheck1(check1);
        QVERIFY(check1->isChecked());
        QSignalSpy bascules(m_editeur, &EditeurPauses::rappelsBascules);
        a(maintenant);

        // Off on the press itself; the release does not tick it again.
        QTest::mousePress(check1, Qt::LeftButton);
        QVERIFY(!check1->isChecked());
        QCOMPARE(pausesFaites(*m_pauses), "MBAD");
        QCOMPARE(m_pauses->due(), QString());
        QTest::mouseRelease(check1, Qt::LeftButton);
        QVERIFY(!check1->isChecked());
        QCOMPARE(bascules.count(), 1);

        // On again, with the right button as well.
        QTest::mouseClick(check1, Qt::RightButton);
        QVERIFY(check1->isChecked());
        QCOMPARE(bascules.count(), 2);
        QCOMPARE(pausesFaites(*m_pauses), faites);
        QCOMPARE(m_pauses->due(), due);
        QCOMPARE(m_pauses->heures().matin, matin);
        // Nothing is stored by the switch.
        QCOMPARE(ReglagesRegistre::courant()
                     .ListeReglages(DossierProgramme::nomApplication(), "Pauses")
                     .value_or(ReglagesRegistre::Paires{})
                     .size(),
                 stockees.size());
    }

    // The switch from the keyboard switches the reminders too, so that the
    // box never says they are on while they are off.
    void interrupteurAuClavier()
    {
        a(QTime(10, 0));
        auto* check1 = new QCheckBox(QStringLiteral("Messages pour les pauses et à la fin des cours."),
                                     m_dialogue.get());
        check1->setChecked(true);
        check1->show();
        m_editeur->brancherCheck1(check1);
        check1->setFocus();
        QTest::keyClick(check1, Qt::Key_Space);
        QVERIFY(!check1->isChecked());
        QVERIFY(m_pauses->toutesFaites());
        QTest::keyClick(check1, Qt::Key_Space);
        QVERIFY(check1->isChecked());
        QCOMPARE(pausesFaites(*m_pauses), "M");
    }

    // The dialog loaded while the reminders are off shows the box unticked;
    // otherwise the box keeps its state.
    void etatAuChargement_data()
    {
        QTest::addColumn<bool>("toutesFaites");
        QTest::addColumn<bool>("coche");
        QTest::newRow("rappels coupés") << true << false;
        QTest::newRow("rappels actifs") << false << true;
    }
    void etatAuChargement()
    {
        QFETCH(bool, toutesFaites);
        QFETCH(bool, coche);
        if (toutesFaites)
            m_pauses->marquerToutes();
        else
            m_pauses->definirFaite(Pauses::Matin, true);
        QCheckBox check1;
        check1.setChecked(true);
        m_editeur->brancherCheck1(&check1);
        QCOMPARE(check1.isChecked(), coche);
        QCOMPARE(m_editeur->rappelsCoupes(), toutesFaites);
    }
};

TAVELINX_TEST_MAIN(TstEditeurPauses)
#include "tst_editeur_pauses.moc"
