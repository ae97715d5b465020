// The player's display modules, the break announcement, the break screen and
// the timing indicator driven through their host interfaces by hosts of the
// test's own, and the commands to the trainee screens through the player's
// own piece (StagiairesLecteur), all without the player's window: what each
// asks of its host, in which order, and where it stops when a later display
// takes the screen.
#include "AffichageExercice.h"
#include "AffichageImage.h"
#include "AffichageMessage.h"
#include "AttenteImage.h"
#include "AttenteSignal.h"
#include "AnnoncePause.h"
#include "DecodeurVues.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EtatLecteur.h"
#include "FichiersTest.h"
#include "HoteAnnoncePause.h"
#include "HoteFenetres.h"
#include "HoteImage.h"
#include "HoteSansImage.h"
#include "EtatTiming.h"
#include "HoteTiming.h"
#include "IndicateurTiming.h"
#include "ImagesDEssai.h"
#include "MajTiming.h"
#include "NavigationCours.h"
#include "Pause.h"
#include "Pauses.h"
#include "ReglagesVuzaz.h"
#include "RenvoiCours.h"
#include "StagiairesLecteur.h"
#include "TelecStagiaire.h"

#include <QLabel>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <future>

using namespace Qt::Literals::StringLiterals;

namespace {
// A display host: records what the modules ask, in order.
class HoteAffichageDEssai : public HoteImage, public HoteSansImage {
public:
    QWidget fenetreDEssai;
    QLabel* vueDEssai = new QLabel(&fenetreDEssai);
    DecodeurVues decodeur{QSize(1024, 768)};
    ReglagesVuzaz reglagesDEssai;
    QString chemin;
    QString page;
    QStringList journal;
    QStringList envois;
    QColor compteurs;
    bool photos = true;
    bool clavierLaisse = false;

    QWidget* fenetre() override { return &fenetreDEssai; }
    bool termine() const override { return false; }
    void pointeurOccupe(bool occupe) override { journal << (occupe ? u"occupé"_s : u"libre"_s); }
    bool photosAffichees() const override { return photos; }
    void etiquetterPage(const QString& p) override { page = p; }
    QLabel& vue() override { return *vueDEssai; }
    void fond(const QColor& couleur) override
    {
        QPalette p = fenetreDEssai.palette();
        p.setColor(QPalette::Window, couleur);
        fenetreDEssai.setPalette(p);
        journal << u"fond "_s + couleur.name();
    }
    void couleurCompteurs(const QColor& couleur) override { compteurs = couleur; }
    void arreterFilm() override { journal << u"film arrêté"_s; }
    DecodeurVues& decodeurVues() override { return decodeur; }
    const QString& cheminVues() const override { return chemin; }
    const ReglagesVuzaz& reglages() const override { return reglagesDEssai; }
    void definirAdresseImage(const QString&) override {}
    void marquerWeb(bool vue) override { journal << (vue ? u"web"_s : u"local"_s); }
    void amenerDevant() override { journal << u"devant"_s; }
    void rendreClavier() override { journal << u"clavier"_s; }
    void rafraichirTiming() override { journal << u"timing"_s; }
    void envoyerAuxStagiaires(const QString& entree) override { envois << entree; }
    void imageAffichee() override { journal << u"affichée"_s; }
    void fondNoir() override { fond(Qt::black); }
    void effacerCadres() override { journal << u"cadres"_s; }
    void laisserClavier() override { clavierLaisse = true; }
};

// The host of the break announcement and of the break screen.
class HotePauseDEssai : public HoteAnnoncePause, public HoteFenetres {
public:
    QWidget principale;
    ReglagesVuzaz reglagesDEssai;
    Pauses pauses;
    QPointer<Pause> ecran;
    QStringList journal;

    explicit HotePauseDEssai(Pauses::Horloge horloge)
        : pauses(std::move(horloge))
    {
    }
    void ecrireTelecommande() override { journal << u"télécommande"_s; }
    void effacerCadres() override { journal << u"cadres"_s; }
    const ReglagesVuzaz& reglages() const override { return reglagesDEssai; }
    void pointeurOccupe(bool) override {}
    void montrerEcranPause() override
    {
        ecran = new Pause(*this, pauses);
        ecran->show();
        journal << u"écran de pause"_s;
    }
    QWidget* fenetre() override { return &principale; }
    void arreterMenage() override { journal << u"ménage arrêté"_s; }
    void relancerMenage() override { journal << u"ménage relancé"_s; }
    void rendreClavier() override { journal << u"clavier"_s; }
};

class HoteTimingDEssai : public HoteTiming {
public:
    QWidget fenetreDEssai;
    IndicateurTiming indicateur{&fenetreDEssai};
    // A follow-up on time, its end far ahead.
    EtatTiming etat{10.0, 1.0, 2.0, 0.0, 0.0f};
    QString ata, suivi;
    int arrets = 0;
    QString ataAffiche() const override { return ata; }
    QString ataSuivi() const override { return suivi; }
    int vuesCours() const override { return 1; }
    int etapeCours() const override { return 0; }
    EtatTiming& etatTiming() override { return etat; }
    IndicateurTiming& indicateurTiming() override { return indicateur; }
    void marquerSuiviTiming(const QString&, const QString&) override {}
    void arreterSuiviTiming() override { ++arrets; }
    QIcon imageLabel3() const override { return {}; }
    void ouvrirDurees() override {}
    void ouvrirSuiviTiming() override {}
};
}

class TstHotesLecteur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        Ecran::fixer(QSize(1024, 768));
        DialoguesScriptes::installes().reinitialiser();
        FichiersTest::ecrireOctets(FichiersTest::natifC(u"Tavelinx/21/V0101"_s),
                                   ImagesDEssai::octets(QSize(64, 48), Qt::red, Qt::blue));
        FichiersTest::ecrireOctets(FichiersTest::natifC(u"Tavelinx/21/P0101"_s),
                                   ImagesDEssai::octets(QSize(48, 64), Qt::green, Qt::blue));
    }
    void cleanup()
    {
        VERIFIER_DIALOGUES();
    }

    // A view on white, a photo on black, a photo with photos off (nothing
    // changes), a missing view (empty, the rest done all the same).
    void image_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QColor>("compteurs");
        const QStringList vue{"film arrêté", "local", "libre", "fond #ffffff", "devant", "clavier", "timing",
                              "libre", "clavier", "affichée"};
        QStringList photo = vue;
        photo[3] = "fond #000000";
        QTest::newRow("vue") << "V0101" << true << true << "V0101" << vue << QColor(Qt::black);
        QTest::newRow("photo") << "P0101" << true << true << "P0101" << photo << QColor(Qt::white);
        QTest::newRow("photos éteintes") << "P0101" << false << false << "" << QStringList{"film arrêté", "libre", "affichée"}
                                         << QColor();
        QTest::newRow("vue absente") << "V0199.BMP" << true << false << "V0199" << vue << QColor(Qt::black);
    }
    void image()
    {
        QFETCH(QString, entree);
        QFETCH(bool, photos);
        QFETCH(bool, image);
        QFETCH(QString, page);
        QFETCH(QStringList, journal);
        QFETCH(QColor, compteurs);
        HoteAffichageDEssai h;
        h.chemin = u"C:\\Tavelinx\\21"_s;
        h.photos = photos;
        h.reglagesDEssai.imageWeb = false;
        AffichageImage::afficher(h, entree);
        QTRY_VERIFY(h.journal.contains(u"affichée"_s));
        QCOMPARE(h.journal, journal);
        QCOMPARE(h.page, page);
        QCOMPARE(!h.vueDEssai->pixmap().isNull(), image);
        QCOMPARE(h.compteurs, compteurs);
        QCOMPARE(h.envois, journal.size() > 3 ? QStringList{entree} : QStringList{});
        QVERIFY(!AffichageImage::enAttente(h));
    }

    // A display that waits for its picture is dropped by the next one: the
    // next picture shows; the first, decoded later, never comes, nor does
    // anything of its display (page label, trainee screens, end told).
    void unAffichagePlusRecentPrendLaPlace()
    {
        HoteAffichageDEssai h;
        h.chemin = u"C:\\Tavelinx\\21"_s;
        h.reglagesDEssai.imageWeb = false;
        // The decode of V0101 held on its worker until the test lets it go
        // (at the latest when the test ends, passed or not).
        std::promise<void> liberation;
        const std::shared_future<void> libre = liberation.get_future().share();
        auto liberer = qScopeGuard([&liberation] { liberation.set_value(); });
        std::atomic<int> retenues{0};
        h.decodeur.definirDecodage([&retenues, libre](const QString& natif, DecodeurVues::Mise mise, const QSize& ecran,
                                                      double dpi, const std::atomic<bool>&) {
            if (QFileInfo(natif).fileName() == u"V0101") {
                ++retenues;
                libre.wait();
            }
            return DecodeurVues::decoder(natif, mise, ecran, dpi);
        });
        AffichageImage::afficher(h, u"V0101"_s);
        QVERIFY(AffichageImage::enAttente(h));
        QTRY_COMPARE(retenues.load(), 1);
        QCOMPARE(h.journal, (QStringList{"film arrêté", "local"}));
        QSignalSpy ecartees(&AffichageImage::attenteVue(h), &AttenteImage::ecartee);
        AffichageImage::afficher(h, u"P0101"_s);
        QTRY_VERIFY(h.journal.contains(u"affichée"_s));
        QCOMPARE(h.page, u"P0101"_s);
        liberer.dismiss();
        liberation.set_value();
        AttenteSignal::jusquA(ecartees);
        QCOMPARE(h.journal.count(u"affichée"_s), 1);
        QCOMPARE(h.envois, QStringList{u"P0101"_s});
        QCOMPARE(h.page, u"P0101"_s);
        // The photo's picture, standing, not the view's.
        QVERIFY(h.vueDEssai->pixmap().height() > h.vueDEssai->pixmap().width());
        QVERIFY(ImagesDEssai::proche(ImagesDEssai::couleur(h.vueDEssai, QPoint(2, 2)), Qt::green));
        QVERIFY(!AffichageImage::enAttente(h));
    }

    // The entries without a picture: the dark screen, the page label, the
    // strip's borders off, the box with its text and title, the keyboard
    // left to the box where the entry says so; the next course named to
    // the change of course.
    void sansImage_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("clavierLaisse");
        QTest::addColumn<QString>("coursSuivant");
        QTest::newRow("message") << "MESSAGE Pause café" << "Msg" << "Pause café" << false << "";
        QTest::newRow("exercice") << "SPCBT1. Lire la page 12" << "Ex." << "1. Lire la page 12" << true << "";
        QTest::newRow("cours suivant") << "OUVRIR 21 Suite.SQD" << "Fin" << "" << true << "21 Suite.SQD";
    }
    void sansImage()
    {
        QFETCH(QString, entree);
        QFETCH(QString, page);
        QFETCH(QString, boite);
        QFETCH(bool, clavierLaisse);
        QFETCH(QString, coursSuivant);
        HoteAffichageDEssai h;
        if (!boite.isEmpty())
            DialoguesScriptes::installes().attendreMessage(boite);
        QString suivant;
        if (page == u"Msg")
            AffichageMessage::afficher(h, entree);
        else if (page == u"Ex.")
            AffichageExercice::afficher(h, entree);
        else
            RenvoiCours::ouvrir(h, entree, [&](const QString& nf) { suivant = nf; });
        QCOMPARE(h.page, page);
        QVERIFY(h.journal.contains(u"cadres"_s));
        QCOMPARE(h.journal.contains(u"fond #000000"_s), !boite.isEmpty());
        QCOMPARE(h.clavierLaisse, clavierLaisse);
        QCOMPARE(suivant, coursSuivant);
        if (!boite.isEmpty())
            QCOMPARE(DialoguesScriptes::installes().vues.last().texte.trimmed(), boite);
    }

    // A break announced: the remote-control file, the borders, then the
    // break screen, which stops the housekeeping; a click marks the breaks
    // past done, forgets the break and gives the keyboard back.
    void annonceEtEcranDePause()
    {
        const QDateTime maintenant(QDate(2026, 3, 10), QTime(11, 30));
        HotePauseDEssai h([maintenant] { return maintenant; });
        h.pauses.definirRaison(u"PB"_s);
        AnnoncePause(h);
        QCOMPARE(h.journal, (QStringList{"télécommande", "cadres", "ménage arrêté", "écran de pause"}));
        QVERIFY(h.ecran);
        QCOMPARE(h.ecran->parentWidget(), &h.principale);
        h.journal.clear();
        QTest::mouseClick(h.ecran.data(), Qt::LeftButton);
        QCOMPARE(h.journal, (QStringList{"ménage relancé", "clavier"}));
        QVERIFY(h.pauses.faite(Pauses::Matin) && h.pauses.faite(Pauses::Dejeuner));
        QVERIFY(!h.pauses.faite(Pauses::Soir));
        QVERIFY(h.pauses.raison().isEmpty());
        QTRY_VERIFY(!h.ecran);
    }

    // What goes to the trainee screens at a display or a station command:
    // the command file holds the one command (a view behind its chapter,
    // the chapter found from the views folder when the course has none),
    // nothing goes while the screens are off, the mark Istag is hidden at a
    // display until the upload tells, and a server out of reach hides it.
    void stagiaires_data()
    {
        QTest::addColumn<bool>("allumes");
        QTest::addColumn<QString>("ata");
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("ataApres");
        QTest::newRow("vue, écrans allumés") << true << "22" << "" << QByteArray("22\\V0102$\r\n") << "22";
        QTest::newRow("vue, chapitre du dossier") << true << "" << "" << QByteArray("21\\V0102$\r\n") << "21";
        QTest::newRow("vue, écrans éteints") << false << "22" << "" << QByteArray() << "22";
        QTest::newRow("commande de poste") << false << "22" << "BLOC" << QByteArray("BLOC$\r\n") << "22";
    }
    void stagiaires()
    {
        QFETCH(bool, allumes);
        QFETCH(QString, ata);
        QFETCH(QString, commande);
        QFETCH(QByteArray, fichier);
        QFETCH(QString, ataApres);
        QWidget fenetre;
        QLabel* istag = new QLabel(&fenetre);
        NavigationCours cours;
        cours.definirCours(u"C:\\Tavelinx\\21 Moteur.SQD"_s, u"C:\\Tavelinx\\21"_s, {u"V0101"_s, u"V0102"_s});
        cours.definirEtap(1);
        EtatLecteur etat;
        etat.StagiaireON = allumes;
        etat.Ata = ata;
        etat.TeleCom = u"C:\\Tavelinx\\vueelev.vus"_s;
        ReglagesVuzaz reglages;
        reglages.serveur = u"127.0.0.1:1"_s;
        StagiairesLecteur s(fenetre, cours, etat, reglages);
        s.definirMarque(*istag);
        istag->show();
        if (commande.isEmpty())
            s.envoyer(cours.entree(cours.etap()));
        else
            s.commander(commande);
        // A display hides the mark at once; a station command leaves it to the upload.
        QCOMPARE(istag->isHidden(), commande.isEmpty());
        const QString natif = FichiersTest::natifC(u"Tavelinx/vueelev.vus"_s);
        QCOMPARE(QFile::exists(natif), !fichier.isEmpty());
        if (!fichier.isEmpty())
            QCOMPARE(FichiersTest::lireOctets(natif), fichier);
        QCOMPARE(etat.Ata, ataApres);
        bool fini = false;
        FinEnvoisStagiaires([&fini](bool) { fini = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fini, 20000);
        QVERIFY(istag->isHidden());
    }

    // The timing follow-up stops when the course shown is on another
    // chapter (the leading number of the ATA codes) than the one followed.
    void timing_data()
    {
        QTest::addColumn<QString>("ata");
        QTest::addColumn<QString>("suivi");
        QTest::addColumn<int>("arrets");
        QTest::newRow("même chapitre") << "22" << "22" << 0;
        QTest::newRow("même chapitre, autre section") << "22-10" << "22" << 0;
        QTest::newRow("autre chapitre") << "21" << "22" << 1;
        QTest::newRow("cours sans code") << "" << "22" << 1;
        QTest::newRow("rien de suivi") << "" << "" << 0;
    }
    void timing()
    {
        QFETCH(QString, ata);
        QFETCH(QString, suivi);
        QFETCH(int, arrets);
        HoteTimingDEssai h;
        h.ata = ata;
        h.suivi = suivi;
        MajTiming(h);
        QCOMPARE(h.arrets, arrets);
    }
};

TAVELINX_TEST_MAIN(TstHotesLecteur)
#include "tst_hotes_lecteur.moc"
