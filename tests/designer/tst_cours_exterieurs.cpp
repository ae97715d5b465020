// The designer given what no author made: a course line whose view is a
// named pipe, a link to /dev/zero or a file far too big, and a course file
// far too long. The window answers at once: the view stays empty and the
// next view shows; the course too long is refused with a message.
#include "ChargeurImage.h"
#include "DecodageRetenu.h"
#include "DialoguesScriptes.h"
#include "EditeurDeroule.h"
#include "EssaiConcepteur.h"
#include "FichiersHostiles.h"
#include "FichiersTest.h"
#include "ListeFichiers.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace FichiersTest;
using namespace FichiersHostiles;

namespace {
const QString app = QStringLiteral("Duzovodoridu");

QByteArray png(QColor couleur)
{
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(couleur);
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "PNG");
    return octets;
}
}

class TstCoursExterieurs : public EssaiConcepteur {
    Q_OBJECT

    QListWidget* list1() { return c<QListWidget>("List1"); }
    ListeFichiers* file1() { return c<ListeFichiers>("File1"); }

private Q_SLOTS:
    void initTestCase()
    {
        installerAffichage();
        plafonnerMemoire();
    }
    void cleanupTestCase() { retirerAffichage(); }
    void init()
    {
        preparerConcepteur();
        QDir().mkpath(natifC("Tavelinx/21"));
        ecrireOctets(natifC("Tavelinx/21/V0101"), png(Qt::red));
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "TextVisible", "Non");
    }
    void cleanup() { nettoyerConcepteur(); }

    void vuesQuiNeSontPasDesFichiers_data()
    {
        QTest::addColumn<int>("genre");
        for (const Genre g : {Genre::Tube, Genre::Zero, Genre::TropGrand})
            QTest::newRow(qPrintable(nom(g))) << int(g);
    }
    void vuesQuiNeSontPasDesFichiers()
    {
        QFETCH(int, genre);
        // Its head a real picture: only the bound keeps it out.
        QVERIFY(fabriquer(Genre(genre), natifC("Tavelinx/21/HOSTILE"), ChargeurImage::octetsMax() + 1, png(Qt::blue)));
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\nHOSTILE\r\nV0101\r\n");
        demarrer();
        QVERIFY(cliquerElement(file1(), "21 Moteur.SQD"));
        QCOMPARE(list1()->count(), 3);
        Debloqueur garde(natifC("Tavelinx/21/HOSTILE"), std::chrono::seconds(20));
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, list1()->visualItemRect(list1()->item(1)).center());
        // The click came back: the window answers, with no picture.
        QVERIFY2(!garde.arreter(), "la fenêtre attendait un écrivain sur le tube");
        QCOMPARE(list1()->currentRow(), 1);
        QCOMPARE(f->cheminImage(), "C:\\Tavelinx\\21\\HOSTILE");
        QVERIFY(imageVue().isNull());
        QVERIFY(c<QLabel>("Vue")->pixmap().isNull());
        // The next line's view shows as usual.
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, list1()->visualItemRect(list1()->item(2)).center());
        QCOMPARE(imageVue().pixelColor(5, 5), QColor(Qt::red));
        VERIFIER_DIALOGUES();
    }

    // The view is decoded off the window's thread: while its decode is held
    // the window answers (a timer fires, a later click shows its picture),
    // the held decode's result is dropped, and the refusal, once the
    // decode may run, names the entry in the empty picture.
    void vueDecodeeHorsDeLaFenetre_data() { vuesQuiNeSontPasDesFichiers_data(); }
    void vueDecodeeHorsDeLaFenetre()
    {
        QFETCH(int, genre);
        QVERIFY(fabriquer(Genre(genre), natifC("Tavelinx/21/HOSTILE"), ChargeurImage::octetsMax() + 1, png(Qt::blue)));
        ecrireOctets(natifC("Tavelinx/21/V0102"), png(Qt::green));
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\nHOSTILE\r\nV0102\r\n");
        demarrer();
        QVERIFY(cliquerElement(file1(), "21 Moteur.SQD"));
        QCOMPARE(list1()->count(), 3);
        auto* vue = f->findChild<VueAffichee*>();
        QVERIFY(vue);
        attendreVue();
        // The hostile view's decode is held on its worker until released.
        DecodageRetenu retenu(QStringLiteral("HOSTILE"));
        Debloqueur garde(natifC("Tavelinx/21/HOSTILE"), std::chrono::seconds(20));
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, list1()->visualItemRect(list1()->item(1)).center());
        QCOMPARE(f->cheminImage(), "C:\\Tavelinx\\21\\HOSTILE");
        QVERIFY(vue->enCours());
        bool tire = false;
        QTimer::singleShot(0, f.get(), [&tire] { tire = true; });
        QTRY_VERIFY(tire);
        QVERIFY(vue->enCours());
        // A later click shows its own picture while the first decode is held.
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, list1()->visualItemRect(list1()->item(2)).center());
        QCOMPARE(imageVue().pixelColor(5, 5), QColor(Qt::green));
        // The held decode ends: what it brings is dropped.
        retenu.liberer();
        QCOMPARE(imageVue().pixelColor(5, 5), QColor(Qt::green));
        QVERIFY(c<QLabel>("Vue")->text().isEmpty());
        // Shown again, the hostile view is refused: an empty picture that
        // names it.
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, list1()->visualItemRect(list1()->item(1)).center());
        QVERIFY(imageVue().isNull());
        QVERIFY2(!garde.arreter(), "le décodage attendait un écrivain sur le tube");
        QLabel* etiquette = c<QLabel>("Vue");
        QVERIFY(etiquette->pixmap().isNull());
        QCOMPARE(etiquette->text(), Genre(genre) == Genre::TropGrand ? "« HOSTILE » est trop grand (plus de 128 Mo)."
                                                                     : "« HOSTILE » n'est pas un fichier ordinaire.");
        // Another entry's picture takes the sentence's place.
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, list1()->visualItemRect(list1()->item(0)).center());
        QCOMPARE(imageVue().pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(etiquette->text().isEmpty());
        VERIFIER_DIALOGUES();
    }

    // Another course opened while the former course's view is decoded: the
    // former picture never shows over the new course.
    void autreCoursPendantUnDecodage()
    {
        ecrireOctets(natifC("Tavelinx/21/V0102"), png(Qt::green));
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\nV0102\r\n");
        ecrireOctets(natifC("Tavelinx/22 Freins.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\n");
        demarrer();
        QVERIFY(cliquerElement(file1(), "21 Moteur.SQD"));
        attendreVue();
        DecodageRetenu retenu(QStringLiteral("V0102"));
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, list1()->visualItemRect(list1()->item(1)).center());
        QCOMPARE(c<QLineEdit>("Text1")->text(), "V0102");
        QVERIFY(cliquerElement(file1(), "22 Freins.SQD"));
        QVERIFY(c<QLineEdit>("Text1")->text().isEmpty());
        retenu.liberer();
        QVERIFY(imageVue().isNull());
        QVERIFY(c<QLabel>("Vue")->pixmap().isNull());
        VERIFIER_DIALOGUES();
    }

    // A course of a million lines: refused with a message at once, nothing
    // listed; the course file is left as it was.
    void coursTropLong()
    {
        QByteArray octets = "C:\\Tavelinx\\21\r\n";
        octets.reserve(8 * 1000000);
        for (int i = 0; i < 1000000; ++i)
            octets += "V0101\r\n";
        ecrireOctets(natifC("Tavelinx/21 Long.SQD"), octets);
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\n");
        demarrer();
        QVERIFY(cliquerElement(file1(), "21 Moteur.SQD"));
        QCOMPARE(list1()->count(), 1);
        dialogues().attendreMessage(QStringLiteral("Ce cours compte plus de %1 vues : le concepteur ne peut pas "
                                                   "l'ouvrir. Découpez-le en plusieurs cours.")
                                        .arg(EditeurDeroule::VuesOuvrables));
        QVERIFY(cliquerElement(file1(), "21 Long.SQD"));
        VERIFIER_DIALOGUES();
        QCOMPARE(list1()->count(), 0);
        QVERIFY(f->editeur().entrees().isEmpty());
        // Saving now writes nothing over it.
        QCOMPARE(f->editeur().enregistrer(f->editeur().fichierSQD()), Deroule::Ecriture::RienAEcrire);
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Long.SQD")).size(), octets.size());
    }

    // A course of 20,000 views, refused at opening, then edited through the
    // course model as the window's commands would: a save over it fails and
    // says why, its bytes stay, the unsaved-work mark stays up; a save under
    // another name writes what was typed there.
    void coursRefuseJamaisEcrase_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<bool>("ailleurs");
        QTest::newRow("vue insérée") << "insérer" << false;
        QTest::newRow("vue insérée puis renommée") << "renommer" << false;
        QTest::newRow("dossier des vues changé puis vue insérée") << "chemin" << false;
        QTest::newRow("vue insérée, enregistrée sous un autre nom") << "insérer" << true;
    }
    void coursRefuseJamaisEcrase()
    {
        QFETCH(QString, geste);
        QFETCH(bool, ailleurs);
        QByteArray octets = "C:\\Tavelinx\\21\r\n";
        for (int i = 0; i < 20000; ++i)
            octets += "V0101\r\n";
        const QString fichier = natifC("Tavelinx/21 Long.SQD");
        ecrireOctets(fichier, octets);
        EditeurDeroule editeur;
        QVERIFY(editeur.ouvrir("C:\\Tavelinx\\21 Long.SQD").entreesEnTrop);
        if (geste == "chemin")
            editeur.changerChemin("C:\\Tavelinx\\22");
        editeur.inserer("V0102");
        if (geste == "renommer")
            editeur.renommer("V0103");
        QVERIFY(editeur.modif());
        QString erreur;
        const QString cible = ailleurs ? "C:\\Tavelinx\\21 Court.SQD" : editeur.fichierSQD();
        const Deroule::Ecriture ecrit = editeur.enregistrer(cible, &erreur);
        QCOMPARE(lireOctets(fichier), octets);
        if (ailleurs) {
            QCOMPARE(ecrit, Deroule::Ecriture::Ecrit);
            QCOMPARE(lireOctets(natifC("Tavelinx/21 Court.SQD")), "\r\nV0102\r\n");
            return;
        }
        QCOMPARE(ecrit, Deroule::Ecriture::Echec);
        QCOMPARE(erreur, QStringLiteral("Ce cours compte plus de %1 vues : le concepteur ne peut pas l'enregistrer "
                                        "sans perdre celles qu'il n'a pas ouvertes. Il n'a pas été modifié.")
                             .arg(EditeurDeroule::VuesOuvrables));
        QVERIFY(editeur.modif());
    }
};

TAVELINX_TEST_MAIN(TstCoursExterieurs)
#include "tst_cours_exterieurs.moc"
