// Views missing from the views folder, fetched from the course web site
// (a real web server on loopback): the address, the Iweb mark, the one kept
// copy "TMP", a view the site does not have (404), and a site that never
// answers, during which the player goes on answering.
#include "AffichageImage.h"
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "FilsActifs.h"
#include "ImagesDEssai.h"
#include "ServeurBoucle.h"
#include "ServeurMuet.h"
#include "TelecStagiaire.h"
#include "TelechargementVue.h"
#include "TemporairePrive.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

using namespace CoursDEssai;
using namespace ImagesDEssai;

namespace {
// What the fetches left in the private temporary folder, besides TMP.
QStringList restes()
{
    QStringList r = QDir(TemporairePrive::dossier("Vuzaz")).entryList(QDir::Files | QDir::Hidden);
    r.removeAll(QStringLiteral("TMP"));
    return r;
}

// Moves to an entry and waits until its view, fetched from the site, is on
// show or given up.
void allerEtAttendre(MonLatte& m, int index)
{
    m.AllerA(index);
    QTRY_VERIFY_WITH_TIMEOUT(!AffichageImage::enAttente(m.affichage()), 240000);
}

}

class TstVueWeb : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_site;
    std::unique_ptr<ServeurBoucle> m_serveur;

    QString surLeSite(const QString& nom) const { return m_site.filePath("Tavelinx/21/" + nom); }

private Q_SLOTS:
    void initTestCase()
    {
        ecrire(surLeSite("V0101"), QSize(400, 300), Qt::green, Qt::green);
        ecrire(surLeSite("A12"), QSize(400, 300), Qt::green, Qt::yellow);
        ecrire(surLeSite("A 13"), QSize(200, 100), Qt::blue, Qt::blue);
        ecrire(surLeSite("PW1"), QSize(400, 300), Qt::magenta, Qt::cyan);
        ecrire(surLeSite("A?14#"), QSize(200, 100), Qt::cyan, Qt::cyan);
        m_serveur = ServeurBoucle::web(m_site.path());
        QVERIFY(m_serveur);
    }

    void init()
    {
        preparer();
        reglage("Configuration", "WEB", "1");
        reglage("Configuration", "Site", m_serveur->url());
        ecrire(natifC("Tavelinx/21/V0101"), QSize(400, 300), Qt::red, Qt::red);
        ecrire(natifC("Tavelinx/21/V0103"), QSize(400, 300), Qt::yellow, Qt::yellow);
        TelechargementVue::definirAttentes(TelechargementVue::Attentes());
        QDir().mkpath(DossierProgramme::natif());
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void adresses()
    {
        // The address as the player names it, and the one it asks for.
        QCOMPARE(TelechargementVue::adresse("http://serveur/846/", "C:\\Tavelinx\\21", "A12"),
                 "http://serveur/846/Tavelinx/21/A12");
        QCOMPARE(TelechargementVue::adresse("http://serveur/846/", "C:\\Tavelinx\\21\\Sous dossier", "A 12"),
                 "http://serveur/846/Tavelinx/21/Sous dossier/A 12");
        QCOMPARE(TelechargementVue::requete("http://serveur/846/", "C:\\Tavelinx\\21\\Sous dossier", "A 12"),
                 "http://serveur/846/Tavelinx/21/Sous%20dossier/A%2012");
        QCOMPARE(TelechargementVue::requete("http://serveur/846/", "C:\\Tavelinx\\21", "A?1#2%"),
                 "http://serveur/846/Tavelinx/21/A%3F1%232%25");
        QCOMPARE(TelechargementVue::requete("http:\\\\serveur\\846\\", "C:\\Tavelinx\\21", "Été"),
                 "http://serveur/846/Tavelinx/21/%C3%89t%C3%A9");
    }

    void vuePresenteIciPasDeTelechargement()
    {
        ecrireCoursDe({"V0101", "V0103"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::red));
        QVERIFY(!controle<QLabel>(m, "Iweb")->isVisible());
        QVERIFY(!QFile::exists(TelechargementVue::fichierTMP()));
        QCOMPARE(m->etat().AdresseImage, m_serveur->url() + "Tavelinx/21/V0101");
    }

    void vueAbsenteRecupereeDuSite()
    {
        ecrireCoursDe({"V0101", "A12", "A 13", "PW1", "A?14#", "V0103"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        allerEtAttendre(*m, 1);
        QCOMPARE(m->etat().AdresseImage, m_serveur->url() + "Tavelinx/21/A12");
        QVERIFY(controle<QLabel>(m, "Iweb")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Iweb")->geometry().topRight(), QPoint(1024 - 2 - 1, 2));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {20, 350}), Qt::green));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {1000, 350}), Qt::yellow));
        QCOMPARE(controle<QLabel>(m, "Vue")->geometry(), QRect(0, 0, 1024, 709));
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "A12");
        QCOMPARE(lireOctets(TelechargementVue::fichierTMP()), lireOctets(surLeSite("A12")));
        // Kept where only its owner can read it.
        const QFileInfo dossier(QFileInfo(TelechargementVue::fichierTMP()).absolutePath());
        QCOMPARE(dossier.absoluteFilePath(), QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath("tavelinx/Vuzaz"));
        QCOMPARE(int(dossier.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther)), 0);
        QCOMPARE(octetsTelecommande(), telecommande("21", "A12", 6, "A 13", 1));

        // The next missing view replaces it; a blank in the name is fetched too.
        allerEtAttendre(*m, 2);
        QVERIFY(controle<QLabel>(m, "Iweb")->isVisible());
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), Qt::blue));
        QCOMPARE(m->etat().AdresseImage, m_serveur->url() + "Tavelinx/21/A 13");
        QCOMPARE(lireOctets(TelechargementVue::fichierTMP()), lireOctets(surLeSite("A 13")));

        // A photo from the site is laid out as a photo.
        allerEtAttendre(*m, 3);
        QVERIFY(controle<QLabel>(m, "Iweb")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Vue")->geometry(), QRect(44, 0, 935, 701));
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {2, 350}), Qt::magenta));
        QCOMPARE(m->palette().color(QPalette::Window), QColor(Qt::black));

        // "?" and "#" stay part of the view's name.
        allerEtAttendre(*m, 4);
        QVERIFY(controle<QLabel>(m, "Iweb")->isVisible());
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), Qt::cyan));

        // A view found here again: no mark.
        allerEtAttendre(*m, 5);
        QVERIFY(!controle<QLabel>(m, "Iweb")->isVisible());
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), Qt::yellow));
        QCOMPARE(restes(), QStringList{});

        // The exit deletes the copy while the web option is on.
        QVERIFY(QFile::exists(TelechargementVue::fichierTMP()));
        m->Terminer();
        // Deleted behind the closed window, by the end's writer.
        QTRY_VERIFY(!QFile::exists(TelechargementVue::fichierTMP()));
    }

    void vueAbsenteDuSite()
    {
        ecrireCoursDe({"V0101", "A12", "ABSENTE", "V0103"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        allerEtAttendre(*m, 1);
        QVERIFY(QFile::exists(TelechargementVue::fichierTMP()));
        // The site answers 404: an empty view, no mark, and no copy left,
        // not even the previous one.
        allerEtAttendre(*m, 2);
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QVERIFY(!controle<QLabel>(m, "Iweb")->isVisible());
        QVERIFY(!QFile::exists(TelechargementVue::fichierTMP()));
        QCOMPARE(restes(), QStringList{});
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "ABSENTE");
        QCOMPARE(m->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(controle<QLabel>(m, "Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(octetsTelecommande(), telecommande("21", "ABSENTE", 4, "V0103", 2));
        // The trainee screens get the view all the same.
        m->etat().StagiaireON = true;
        allerEtAttendre(*m, 2);
        QCOMPARE(lireOctets(natifC("Tavelinx/Vuzaz/Programmes/vueelev.vus")), QByteArray("21\\ABSENTE$\r\n"));
    }

    void optionWebCoupee()
    {
        ServeurMuet muet;
        reglage("Configuration", "WEB", "0");
        reglage("Configuration", "Site", muet.url());
        ecrireCoursDe({"V0101", "A12"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->etat().AdresseImage = "avant";
        allerEtAttendre(*m, 1);
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QVERIFY(!controle<QLabel>(m, "Iweb")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "A12");
        QCOMPARE(m->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(m->etat().AdresseImage, "avant");
        QCOMPARE(muet.connexions(), 0);
    }

    void siteQuiNeRepondPas()
    {
        ServeurMuet muet;
        QVERIFY(muet.port() > 0);
        reglage("Configuration", "Site", muet.url());
        TelechargementVue::definirAttentes({2, 1, 3});
        ecrireCoursDe({"V0101", "A12", "V0103"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        // While the view is awaited, the player answers: a timer fires and a
        // key reaches it.
        bool reponduPendant = false;
        QTimer::singleShot(100, m.get(), [&] {
            QTest::keyClick(controle<QLineEdit>(m, "Text2"), Qt::Key_X);
            reponduPendant = m->navigation().etap() == 1 && controle<QLabel>(m, "Page")->text() == "V0101"
                             && controle<QLineEdit>(m, "Text2")->text() == "x";
        });
        m->AllerA(1);
        // The window shows that it waits.
        QVERIFY(AffichageImage::enAttente(m->affichage()));
        QVERIFY(QGuiApplication::overrideCursor());
        QTRY_VERIFY_WITH_TIMEOUT(!AffichageImage::enAttente(m->affichage()), 240000);
        QVERIFY(reponduPendant);
        QCOMPARE(muet.connexions(), 1);
        // Given up: the view stays empty, and the display is done.
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QVERIFY(!controle<QLabel>(m, "Iweb")->isVisible());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "A12");
        QVERIFY(!QFile::exists(TelechargementVue::fichierTMP()));
        QCOMPARE(restes(), QStringList{});
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(fins(), 0);
    }

    void deplacementPendantLeTelechargement()
    {
        ServeurMuet muet;
        reglage("Configuration", "Site", muet.url());
        TelechargementVue::definirAttentes({30, 600, 0});
        ecrireCoursDe({"V0101", "A12", "V0103", "V0101"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->etat().StagiaireON = true;
        QTimer::singleShot(200, m.get(), [&] { m->AllerA(2); });
        m->AllerA(1);
        QTRY_COMPARE_WITH_TIMEOUT(m->navigation().etap(), 2, 240000);
        QVERIFY(!AffichageImage::enAttente(m->affichage()));
        // The later display has the screen; the earlier one stopped.
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0103");
        QVERIFY(proche(couleur(controle<QLabel>(m, "Vue"), {500, 350}), Qt::yellow));
        QVERIFY(!controle<QLabel>(m, "Iweb")->isVisible());
        QCOMPARE(octetsTelecommande(), telecommande("21", "V0103", 4, "V0101", 2));
        QCOMPARE(lireOctets(natifC("Tavelinx/Vuzaz/Programmes/vueelev.vus")), QByteArray("21\\V0103$\r\n"));
        QVERIFY(!QGuiApplication::overrideCursor());
        // The abandoned transfer ends and leaves nothing.
        QTRY_COMPARE_WITH_TIMEOUT(restes(), QStringList{}, 240000);
        QVERIFY(!QFile::exists(TelechargementVue::fichierTMP()));
    }

    void sortiePendantLeTelechargement()
    {
        ServeurMuet muet;
        reglage("Configuration", "Site", muet.url());
        TelechargementVue::definirAttentes({30, 600, 0});
        ecrireCoursDe({"V0101", "A12"});
        const int fils = FilsActifs::echanges();
        auto m = demarrer({coursW});
        attendreImages(m);
        QTimer::singleShot(200, m.get(), [&] { QTest::keyClick(controle<QLineEdit>(m, "Text2"), Qt::Key_Escape); });
        m->AllerA(1);
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::echanges(), fils + 1, 240000);
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, 240000);
        QVERIFY(!AffichageImage::enAttente(m->affichage()));
        QVERIFY(m->termine());
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QTRY_COMPARE_WITH_TIMEOUT(restes(), QStringList{}, 240000);
        // The window gone, its worker is gone too, long before its 600 s
        // stall time-out could end it.
        m.reset();
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::echanges(), fils, 240000);
    }
};

TAVELINX_TEST_MAIN(TstVueWeb)
#include "tst_vue_web.moc"
