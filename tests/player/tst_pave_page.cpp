// The page keypad of key P and the second view of key 2, on the real
// player: jumps to a typed page, the off-course page and its refusals, bad
// names, Esc and "Retour", the housekeeping timer and the keyboard around
// the keypad, and the second view's states, geometry and background.
#include "CoursDEssai.h"
#include "GestesDEssai.h"
#include "GotoPage.h"
#include "ImagesDEssai.h"
#include "MiseEnPageVue.h"
#include "RecherchePage.h"
#include "SecondeVue.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace CoursDEssai;
using namespace GestesDEssai;
using namespace ImagesDEssai;

namespace {
// The course: six views, the second one twice, then a program entry.
const QStringList lignes{"V0101", "V0102", "12", "P12", "V0102", "V0106"};

QString vue(const QString& nom)
{
    return natifC("Tavelinx/21/" + nom);
}

// The view area of a 1024 x 768 screen: 15360 x (11520 - 885) twips.
const QRect zoneVue(0, 0, 1024, 709);

QColor fond(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// The keypad open now, once it has come.
GotoPage* pave(MonLatte& m)
{
    auto* p = qobject_cast<GotoPage*>(m.autresFenetres().pave());
    return p && p->chargee() ? p : nullptr;
}

void taper(GotoPage* p, const QString& texte)
{
    QTest::keyClicks(p->Text1, texte);
}
}

class TstPavePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparer();
        reglage("Configuration", "WEB", "0");
        SonsEnregistres::installe().reinitialiser();
        ecrireCoursDe(lignes);
        for (const char* nom : {"V0101", "V0102", "12", "V0106"})
            ecrire(vue(nom), QSize(400, 300), Qt::red, Qt::blue);
        ecrire(vue("P12"), QSize(300, 400), Qt::green, Qt::yellow);
        // Views of the chapter that the course leaves out.
        ecrire(vue("V0199"), QSize(400, 300), Qt::yellow, Qt::cyan);
        ecrire(vue("P0500"), QSize(600, 300), Qt::magenta, Qt::green);
        ecrire(vue("V0300"), QSize(400, 300), Qt::white, Qt::black);
        // A view outside the views folder, which no typed name may reach.
        ecrire(natifC("Tavelinx/V0777"), QSize(400, 300), Qt::black, Qt::black);
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // ---- The keypad ----

    void paveDispositionEtHorloge()
    {
        const auto m = demarrerA(1);
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        touche(*m, 'P');
        GotoPage* p = pave(*m);
        QVERIFY(p);
        QVERIFY(p->isVisible());
        QCOMPARE(p->windowModality(), Qt::ApplicationModal);
        QCOMPARE(p->geometry(), QRect(Twips::versPixels(QPoint(6915, 3150)), Twips::versPixels(QSize(1845, 4605))));
        QCOMPARE(p->Command3->text(), "Retour");
        QCOMPARE(p->Command1->toolTip(), "Touche Alt + A");
        QCOMPARE(p->Command3->toolTip(), "Touche Esc ou Echap");
        QCOMPARE(p->Bouton[10]->text(), "P");
        QCOMPARE(p->Bouton[5]->geometry(), Twips::versPixels(660, 645, 495, 495));
        QCOMPARE(p->Text1->text(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), p->Text1, 240000);
        QCOMPARE(p->PageDeb, "V0102");
        // The housekeeping timer waits while the keypad is open.
        controle<QTimer>(m, "Timer1")->start();
        QTest::mouseClick(p->Bouton[0], Qt::LeftButton);
        attendreImages(m);
        QVERIFY(p->isVisible());
        QCOMPARE(p->Text1->text(), "0");
        // "Retour" brings the timer back, and the keyboard to the player.
        controle<QTimer>(m, "Timer1")->stop();
        QTest::mouseClick(p->Command3, Qt::LeftButton);
        attendreImages(m);
        QVERIFY(!pave(*m));
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"), 240000);
        QCOMPARE(m->navigation().etap(), 1);
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 2);
    }

    void sautParPageTapee_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<QStringList>("boutons"); // keypad buttons to click, "Efface" for Command2
        QTest::addColumn<QString>("frappe");       // typed into the box, then the validation key
        QTest::addColumn<int>("validation");       // Qt key, or 0 for a click on "Affiche"
        QTest::addColumn<int>("arrivee");
        QTest::newRow("boutons 1 2, Affiche") << 0 << QStringList{"1", "2"} << QString() << 0 << 2;
        QTest::newRow("boutons P 1 2, Entrée") << 0 << QStringList{"P", "1", "2"} << QString() << int(Qt::Key_Return)
                                               << 3;
        QTest::newRow("tapé en minuscules entre blancs") << 5 << QStringList() << " v0102 " << int(Qt::Key_Enter) << 1;
        QTest::newRow("+ valide") << 0 << QStringList() << "v0106" << int(Qt::Key_Plus) << 5;
        QTest::newRow("une vue deux fois : la première") << 5 << QStringList() << "V0102" << 0 << 1;
        QTest::newRow("Efface puis 1 2") << 0 << QStringList{"9", "Efface", "1", "2"} << QString() << 0 << 2;
    }
    void sautParPageTapee()
    {
        QFETCH(int, depart);
        QFETCH(QStringList, boutons);
        QFETCH(QString, frappe);
        QFETCH(int, validation);
        QFETCH(int, arrivee);
        const auto m = demarrerA(depart);
        m->AfficheMenu(true);
        touche(*m, 'P');
        GotoPage* p = pave(*m);
        QVERIFY(p);
        for (const QString& b : boutons) {
            QPushButton* bouton = b == u"Efface" ? p->Command2 : b == u"P" ? p->Bouton[10] : p->Bouton[size_t(b.toInt())];
            QTest::mouseClick(bouton, Qt::LeftButton);
        }
        taper(p, frappe);
        if (validation == 0)
            QTest::mouseClick(p->Command1, Qt::LeftButton);
        else
            QTest::keyClick(p->Text1, Qt::Key(validation));
        attendreImages(m);
        QVERIFY(!pave(*m));
        QCOMPARE(m->navigation().etap(), arrivee);
        QCOMPARE(controle<QLabel>(m, "Label1")->text(), QString::number(arrivee + 1));
        QCOMPARE(controle<QLabel>(m, "Page")->text(), lignes[arrivee]);
        // The strip folds whether the page was found or not.
        QVERIFY(!m->bandeau().complet());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"), 240000);
        QVERIFY(!controle<QLabel>(m, "Vue")->pixmap().isNull());
        QCOMPARE(octetsTelecommande().split('\n').value(1), (lignes[arrivee] + "\r").toLatin1());
    }

    void altAValide()
    {
        const auto m = demarrerA(0);
        touche(*m, 'P');
        GotoPage* p = pave(*m);
        QVERIFY(p);
        taper(p, "12");
        // The button's mnemonic clicks it as a press would, a moment later.
        QTest::keyClick(p->Text1, Qt::Key_A, Qt::AltModifier);
        attendreImages(m);
        QTRY_VERIFY(!pave(*m));
        QCOMPARE(m->navigation().etap(), 2);
    }

    void paveVideRienNeSePasse()
    {
        const auto m = demarrerA(4);
        m->AfficheMenu(true);
        touche(*m, 'P');
        QTest::keyClick(pave(*m)->Text1, Qt::Key_Return);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 4);
        QVERIFY(m->bandeau().complet());
        QCOMPARE(m->recherchePage().NumPage, QString());
    }

    void echapRevientALaPage()
    {
        // Esc empties the page label, then acts as "Retour": the page shown
        // when the keypad opened is looked up again, its first occurrence.
        const auto m = demarrerA(4);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0102");
        touche(*m, 'P');
        GotoPage* p = pave(*m);
        taper(p, "V0106");
        QTest::keyClick(p->Text1, Qt::Key_Escape);
        attendreImages(m);
        QVERIFY(!pave(*m));
        QCOMPARE(m->recherchePage().NumPage, "V0102");
        QCOMPARE(m->navigation().etap(), 1);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0102");
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
    }

    void pageHorsDuCours_data()
    {
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<bool>("photo");
        QTest::newRow("vue") << "V0199" << false;
        QTest::newRow("photo, en minuscules") << "p0500" << true;
    }
    void pageHorsDuCours()
    {
        QFETCH(QString, frappe);
        QFETCH(bool, photo);
        const auto m = demarrerA(1);
        // The photos switched off do not keep an off-course photo away.
        m->etat().AfPhoto = false;
        touche(*m, 'P');
        taper(pave(*m), frappe);
        DialoguesScriptes::installes().attendreMessage(
            "Cette page n'existe pas dans ce niveau de cours, Désirez vous la voir quand même ? si OUI vous n'aurez "
            "qu'à avancer d'une vue pour repartir de la vue V0102...",
            Dialogues::Reponse::Oui);
        QTest::keyClick(pave(*m)->Text1, Qt::Key_Return);
        attendreImages(m);
        const DialoguesScriptes::Boite& b = DialoguesScriptes::installes().vues.last();
        QCOMPARE(b.titre, "Recherche de page");
        QCOMPARE(b.icone, Dialogues::Icone::Information);
        QCOMPARE(b.boutons, Dialogues::Boutons::OuiNon);
        const QString nom = frappe.toUpper();
        QCOMPARE(controle<QLabel>(m, "Page")->text(), nom);
        QCOMPARE(controle<QLabel>(m, "Label1")->text(), "???");
        QCOMPARE(controle<QLabel>(m, "Label2")->text(), "???");
        QCOMPARE(m->navigation().etap(), 1);
        QVERIFY(controle<QLabel>(m, "Vue")->isVisible());
        if (photo) {
            QCOMPARE(fond(m.get()), QColor(Qt::black));
            // 600 x 300: as high as the screen less 1000 twips, centred.
            const QRect p = *MiseEnPageVue::photo(QSize(600 * 15, 300 * 15), QSize(15360, 11520));
            QCOMPARE(controle<QLabel>(m, "Vue")->geometry(), Twips::versPixels(p.x(), p.y(), p.width(), p.height()));
            QCOMPARE(controle<QLabel>(m, "Vue")->height(), Twips::versPixels(11520 - 1000));
            QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), QPoint(5, 5)), Qt::magenta));
        } else {
            QCOMPARE(fond(m.get()), QColor(Qt::white));
            QCOMPARE(controle<QLabel>(m, "Vue")->geometry(), zoneVue);
            QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), QPoint(5, 5)), Qt::yellow));
        }
        // The remote-control file still names the entry of the course.
        QCOMPARE(octetsTelecommande().split('\n').value(1), "V0102\r");
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"), 240000);
        // The next move goes on from the entry before the search.
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 2);
        QCOMPARE(controle<QLabel>(m, "Label1")->text(), "3");
    }

    void mauvaisesPages_data()
    {
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<bool>("voir");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("99999") << "99999" << true;
        QTest::newRow("lettres") << "ZZTOP" << true;
        QTest::newRow("sans l'extension de l'entrée") << "V01" << true;
        QTest::newRow("hors du dossier") << "..\\V0777" << true;
        QTest::newRow("hors du dossier, /") << "../V0777" << true;
        QTest::newRow("guillemet") << "L'AVION" << true;
        QTest::newRow("non") << "99999" << false;
    }
    void mauvaisesPages()
    {
        QFETCH(QString, frappe);
        QFETCH(bool, voir);
        const auto m = demarrerA(2);
        // The view area emptied: only a new display of the entry paints it again.
        controle<QLabel>(m, "Vue")->clear();
        touche(*m, 'P');
        taper(pave(*m), frappe);
        auto& d = DialoguesScriptes::installes();
        d.attendreMessage("Cette page n'existe pas dans ce niveau de cours", voir ? Dialogues::Reponse::Oui
                                                                                   : Dialogues::Reponse::Non);
        if (voir)
            d.attendreMessage("Désolé, mais cette page n'existe définitivement pas !!!");
        QTest::keyClick(pave(*m)->Text1, Qt::Key_Return);
        attendreImages(m);
        VERIFIER_DIALOGUES();
        if (voir) {
            QCOMPARE(d.vues.last().titre, "Essayez en cliquant dans la zone numéro de page");
            QCOMPARE(d.vues.last().icone, Dialogues::Icone::Critique);
            // The current entry was shown again, whole.
            QCOMPARE(controle<QLabel>(m, "Page")->text(), "12");
            QCOMPARE(controle<QLabel>(m, "Label1")->text(), "3");
            QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), QPoint(5, 5)), Qt::red));
        } else {
            QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        }
        QCOMPARE(m->navigation().etap(), 2);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(fins(), 0);
    }

    void finDuLecteurPaveOuvert()
    {
        const auto m = demarrerA(0);
        touche(*m, 'P');
        QPointer<GotoPage> p = pave(*m);
        QVERIFY(p);
        m->Terminer();
        QCOMPARE(fins(), 1);
        QTRY_VERIFY(!p);
        VERIFIER_DIALOGUES();
    }

    // ---- The second view ----

    void deuxiemeVue()
    {
        const auto m = demarrerA(1);
        SecondeVue& s = m->secondeVue();
        QVERIFY(!s.Deuze->isVisible());
        touche(*m, '2');
        GotoPage* p = pave(*m);
        QVERIFY(p);
        QCOMPARE(p->Command3->text(), "Annuler");
        QCOMPARE(p->Text1->text(), QString());
        // A name that names no file asks again, the name kept in the box.
        taper(p, "v0404");
        QTest::keyClick(p->Text1, Qt::Key_Return);
        attendreImages(m);
        p = pave(*m);
        QVERIFY(p);
        QCOMPARE(p->Text1->text(), "V0404");
        QTest::mouseClick(p->Command2, Qt::LeftButton);
        attendreImages(m);
        QTest::keyClick(p->Text1, Qt::Key_Return);
        attendreImages(m);
        p = pave(*m);
        QVERIFY(p);
        QCOMPARE(p->Text1->text(), QString());
        taper(p, "V0300");
        QTest::keyClick(p->Text1, Qt::Key_Return);
        attendreImages(m);
        QVERIFY(!pave(*m));

        // On screen, over the whole view area, the icon and its name at the top right.
        QVERIFY(controle<QLabel>(m, "Vue2")->isVisible());
        QVERIFY(!controle<QLabel>(m, "Vue")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Vue2")->geometry(), zoneVue);
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue2"), QPoint(5, 5)), Qt::white));
        QVERIFY(
            proche(couleur(controle<QLabel>(m, "Vue2"), QPoint(controle<QLabel>(m, "Vue2")->pixmap().width() - 5, 5)),
                   Qt::black));
        QVERIFY(s.Deuze->isVisible());
        QVERIFY(s.LabDeuze->isVisible());
        QCOMPARE(s.LabDeuze->text(), "V0300");
        QCOMPARE(s.Deuze->geometry(), Twips::versPixels(15360 - 480 - 100, 240, 480, 480));
        QCOMPARE(s.LabDeuze->geometry(), Twips::versPixels(15360 - 480 - 100, 735, 480, 255));
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0300");
        QVERIFY(controle<QLabel>(m, "Plus")->pixmap().isNull());
        QVERIFY(controle<QLabel>(m, "Moins")->pixmap().isNull());
        QVERIFY(!m->bandeau().complet());
        QCOMPARE(fond(m.get()), QColor(Qt::white));
        QCOMPARE(m->navigation().etap(), 1);
        // The window comes back active once the box has gone (an event of
        // the platform's).
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"), 240000);

        // Key 2 again: back to the entry, announcement refreshed.
        touche(*m, '2');
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
        QVERIFY(controle<QLabel>(m, "Vue")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0102");
        QVERIFY(!controle<QLabel>(m, "Plus")->pixmap().isNull());
        QVERIFY(s.Deuze->isVisible());

        // Key 2: the same second view, without the keypad.
        touche(*m, VK::NUMPAD0 + 2);
        QVERIFY(!pave(*m));
        QVERIFY(controle<QLabel>(m, "Vue2")->isVisible());
        // A move shows the next entry; the icon stays.
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 2);
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
        QVERIFY(controle<QLabel>(m, "Vue")->isVisible());
        QVERIFY(s.Deuze->isVisible());
        // A press on the second view comes back to the entry.
        touche(*m, '2');
        QVERIFY(controle<QLabel>(m, "Vue2")->isVisible());
        clic(*m, controle<QLabel>(m, "Vue2"), Qt::RightButton);
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "12");

        // The icon: another name, shown at once; the photo on black.
        touche(*m, '2');
        clic(*m, s.Deuze);
        p = pave(*m);
        QVERIFY(p);
        QCOMPARE(p->Text1->text(), "V0300");
        QTest::mouseClick(p->Command2, Qt::LeftButton);
        attendreImages(m);
        taper(p, "p0500");
        QTest::keyClick(p->Text1, Qt::Key_Return);
        attendreImages(m);
        QVERIFY(controle<QLabel>(m, "Vue2")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Vue2")->geometry(), zoneVue);
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue2"), QPoint(5, 5)), Qt::magenta));
        QCOMPARE(s.LabDeuze->text(), "P0500");
        QCOMPARE(fond(m.get()), QColor(Qt::black));

        // The icon, cancelled: the second view is off, the entry back.
        clic(*m, s.Deuze);
        QTest::mouseClick(pave(*m)->Command3, Qt::LeftButton);
        attendreImages(m);
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
        QVERIFY(!s.Deuze->isVisible());
        QVERIFY(!s.LabDeuze->isVisible());
        QVERIFY(controle<QLabel>(m, "Vue")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "12");
        QCOMPARE(fond(m.get()), QColor(Qt::white));
        QCOMPARE(s.Tag, "Rien");
        // The next key 2 asks again, the last name proposed.
        touche(*m, '2');
        QCOMPARE(pave(*m)->Text1->text(), "P0500");
        QTest::mouseClick(pave(*m)->Command3, Qt::LeftButton);
        attendreImages(m);
        QCOMPARE(s.Tag, "Stop");
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
        QCOMPARE(m->navigation().etap(), 2);
    }

    void deuxiemeVueAnnuleeParEchap()
    {
        const auto m = demarrerA(3);
        touche(*m, '2');
        QTest::keyClick(pave(*m)->Text1, Qt::Key_Escape);
        attendreImages(m);
        QVERIFY(!pave(*m));
        QVERIFY(!m->secondeVue().Deuze->isVisible());
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), QString());
        QCOMPARE(m->navigation().etap(), 3);
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
    }

    void deuxiemeVueHorsDuDossier_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("..") << "..\\V0777";
        QTest::newRow("/") << "../V0777";
        QTest::newRow("deux-points") << ":V0777";
    }
    void deuxiemeVueHorsDuDossier()
    {
        QFETCH(QString, nom);
        const auto m = demarrerA(0);
        touche(*m, '2');
        taper(pave(*m), nom);
        QTest::keyClick(pave(*m)->Text1, Qt::Key_Return);
        attendreImages(m);
        // Asked again: the name is no file of the views folder.
        QVERIFY(pave(*m));
        QTest::mouseClick(pave(*m)->Command3, Qt::LeftButton);
        attendreImages(m);
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
        QVERIFY(!m->secondeVue().Deuze->isVisible());
    }

    void horsCoursNeCachePasLaDeuxiemeVue()
    {
        const auto m = demarrerA(0);
        touche(*m, '2');
        taper(pave(*m), "V0300");
        QTest::keyClick(pave(*m)->Text1, Qt::Key_Return);
        attendreImages(m);
        QVERIFY(controle<QLabel>(m, "Vue2")->isVisible());
        touche(*m, 'P');
        taper(pave(*m), "V0199");
        DialoguesScriptes::installes().attendreMessage("Cette page n'existe pas", Dialogues::Reponse::Oui);
        QTest::keyClick(pave(*m)->Text1, Qt::Key_Return);
        attendreImages(m);
        QVERIFY(controle<QLabel>(m, "Vue2")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Label1")->text(), "???");
        // A page of the course found by the search leaves the second view.
        touche(*m, 'P');
        taper(pave(*m), "12");
        QTest::keyClick(pave(*m)->Text1, Qt::Key_Return);
        attendreImages(m);
        QVERIFY(!controle<QLabel>(m, "Vue2")->isVisible());
        QCOMPARE(m->navigation().etap(), 2);
    }
};

TAVELINX_TEST_MAIN(TstPavePage)
#include "tst_pave_page.moc"
