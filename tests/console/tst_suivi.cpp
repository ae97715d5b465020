// The console following the running course: each tick reads the
// remote-control file as the player writes it; a change of entry shows the
// view's instructor text, the next view's picture (views folder, else the
// web site) and its name; failures decide what the trainer sees, and
// nothing that the file holds reaches outside the views folder or into SQL.
#include "BarreEtapes.h"
#include "CaseElidee.h"
#include "ConsoleDEssai.h"
#include "ControleDonnees.h"
#include "CouleurBGR.h"
#include "DecodageVue.h"
#include "EchecTelecommande.h"
#include "FichiersTest.h"
#include "FilsActifs.h"
#include "Horloge.h"
#include "ImageProchaineVue.h"
#include "JournalMessages.h"
#include "LecteurRtf.h"
#include "PassageRetenu.h"
#include "ReglagesInstructeur.h"
#include "ServeurBoucle.h"
#include "ServeurMuet.h"
#include "SuiviCours.h"
#include "TelechargementFond.h"
#include "TemporairePrive.h"
#include "VerrouBase.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

using namespace ConsoleDEssai;

class TstSuivi : public QObject {
    Q_OBJECT

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    static QColor couleurImage3(const Instructeur& f)
    {
        const QPixmap p = controles(f).Image3->pixmap();
        return p.isNull() ? QColor() : p.toImage().pixelColor(p.width() / 2, p.height() / 2);
    }
    static QColor couleurTexte(const QWidget* w) { return w->palette().color(QPalette::Text); }
    static QString tmpi()
    {
        const QString f = Instructeur::fichierTMPI();
        return QFileInfo::exists(f) ? f : QString();
    }
    static int leDernierNombre(const QString& texte)
    {
        const qsizetype fin = texte.lastIndexOf(u')');
        const qsizetype debut = texte.lastIndexOf(u'(', fin);
        return texte.mid(debut + 1, fin - debut - 1).trimmed().toInt();
    }

private Q_SLOTS:
    void init()
    {
        classeSuivie();
    }
    void cleanup()
    {
        RechercheTexte::PassageLecture::fixer({});
        Horloge::fixer(QDateTime());
        VERIFIER_DIALOGUES();
    }

    // Ticks that read the same lines again paint nothing: neither the steps
    // bar, nor the clock over the text, nor the text under it (what kept the
    // idle console busy).
    void ticsSansChangementSansPeinture()
    {
        const auto f = demarrerSansSuivi();
        position("21", "V101", 4, "V102", 1);
        tic(*f);
        tic(*f);
        struct Peintures : QObject {
            QStringList vus;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    vus << o->objectName();
                return false;
            }
        } peintures;
        for (QWidget* w : f->findChildren<QWidget*>())
            w->installEventFilter(&peintures);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        peintures.vus.clear();
        for (int i = 0; i < 16; ++i) {
            tic(*f);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QVERIFY2(peintures.vus.isEmpty(), qPrintable(peintures.vus.join(u' ')));
    }

    // The page box shows an entry whole when it fits, else its beginning
    // and "…": no letter is ever cut at the box's edges.
    void entreeLongueDansLaPage_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<bool>("entiere");
        QTest::newRow("vue") << "V0101" << true;
        QTest::newRow("photo") << "P0101" << true;
        QTest::newRow("document") << "NOTICE.TXT" << false;
        QTest::newRow("message") << "Message pour la classe entière" << false;
    }
    void entreeLongueDansLaPage()
    {
        QFETCH(QString, entree);
        QFETCH(bool, entiere);
        const auto f = demarrerSansSuivi();
        position("21", entree, 4, "V102", 1);
        tic(*f);
        auto* page = f->findChild<CaseElidee*>("LabNumPage");
        QVERIFY(page);
        QCOMPARE(page->text(), entree);
        const QString affiche = page->texteAffiche();
        if (entiere) {
            QCOMPARE(affiche, entree);
        } else {
            QVERIFY2(affiche.endsWith(u'…') && affiche.size() > 1, qPrintable(affiche));
            QVERIFY(entree.startsWith(affiche.chopped(1)));
            QCOMPARE(page->toolTip(), entree);
        }
        // Nothing of the text drawn touches the inner edges of the box.
        const QImage image = page->grab().toImage();
        const QRect dedans = page->contentsRect();
        for (int x : {dedans.left(), dedans.right()})
            for (int y = dedans.top(); y <= dedans.bottom(); ++y)
                QVERIFY2(qGray(image.pixel(x, y)) > 160, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // A move of the player: the text, the page, the next view's picture and
    // name, the diagnostics and the bar; the same lines again load nothing.
    void changementDeVue()
    {
        vueLocale(2);
        vueLocale(3);
        const auto f = demarrerSansSuivi();
        position("21", "V101", 25, "V102", 7);
        tic(*f);

        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        QVERIFY(!controles(*f).Text1->isHidden());
        QCOMPARE(controles(*f).Text1->x(), Twips::versPixels(f->marge() + 120));
        QVERIFY(!controles(*f).TMarge->isHidden());
        QCOMPARE(controles(*f).Text1->property("Tag").toString(), "OK");
        QCOMPARE(controles(*f).LabNumPage->text(), "V101");
        QCOMPARE(controles(*f).AtaL->text(), "21");
        QTRY_VERIFY(ImagesDEssai::proche(couleurImage3(*f), couleurVue(2), 2));
        QVERIFY(controles(*f).Iweb->isHidden());
        QVERIFY(controles(*f).LabFin->isHidden());
        QCOMPARE(controles(*f).Text2->text(), "V102");
        QCOMPARE(controles(*f).Text3->text(), "V102");
        QCOMPARE(couleurTexte(controles(*f).Text2), QColor(Qt::black));
        QCOMPARE(controles(*f).Picture1->echelle(), 25);
        QCOMPARE(controles(*f).Picture1->rempli(), 8.0);
        QCOMPARE(f->suivi()->minuterie()->interval(), 500);
        const QStringList lignes{"21", "V101", " 25 ", "V102", " 7 "};
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(controles(*f).Frame2->LabInf[i]->text(), lignes[i - 1]);
        QCOMPARE(controles(*f).Frame2->Label8->text(), " / V101");
        QCOMPARE(controles(*f).Frame2->LabEA->text(), "Aucune");
        QCOMPARE(controles(*f).Label3->text(), "14:05");
        QCOMPARE(f->suivi()->vueDavant(), "V101");
        QVERIFY(!QGuiApplication::overrideCursor());

        // The same lines: the view on screen stays as it is.
        controles(*f).Text1->setPlainText("touché");
        tic(*f);
        QCOMPARE(controles(*f).Text1->toPlainText(), "touché");
        QCOMPARE(controles(*f).Frame2->Label8->text(), "V101 / V101");

        // The next entry: a text of a single blank puts the panel away.
        position("21", "V102", 25, "V103", 8);
        tic(*f);
        QCOMPARE(controles(*f).Text1->x(), Twips::versPixels(40000));
        QVERIFY(controles(*f).TMarge->isHidden());
        QTRY_VERIFY(ImagesDEssai::proche(couleurImage3(*f), couleurVue(3), 2));
        QCOMPARE(controles(*f).Picture1->rempli(), 9.0);
    }

    // The player replaces the file by a rename: the console shows the new
    // view at once, without waiting for its tick (made an hour long here).
    void suiviSansAttendreLeTick()
    {
        const auto f = demarrer();
        f->suivi()->setIntervalles(3600000, 3600000);
        QVERIFY(f->suivi()->minuterie()->isActive());
        position("21", "V101", 5, "V102", 0);
        QTRY_VERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        position("21", "V103", 5, "V104", 2);
        QTRY_VERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QCOMPARE(controles(*f).LabNumPage->text(), "V103");
        QCOMPARE(f->suivi()->tempo(), 0); // no tick ran
        // The player stops: the file goes, and the console says so at once.
        QFile::remove(natifTeleInst());
        QTRY_COMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
    }

    // The remote-control folder stops answering in the middle of a read
    // (a share that holds it): the read waits on its worker, never on the
    // window's thread, so the console goes on serving the trainer (its
    // clock at each tick, its menu); past the bound it keeps the last view
    // and its diagnostics panel says that the file does not answer. When
    // the folder answers, the new view shows and the word goes.
    void dossierQuiNeRepondPas()
    {
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V102", 0);
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        f->suivi()->setAttenteReponse(100);
        auto loquet = FilsActifs::Loquet::nouveau();
        auto surFenetre = std::make_shared<std::atomic<int>>(0);
        f->suivi()->setLecture([loquet, surFenetre, fenetre = QThread::currentThread()](const QString& natif) {
            // Not held on the window's thread: a test of a console that
            // reads there fails at once instead of hanging.
            if (QThread::currentThread() == fenetre)
                ++*surFenetre;
            else
                loquet->tenir();
            return SuiviCours::lireNatif(natif);
        });
        const auto ouvrir = qScopeGuard([loquet] { loquet->ouvrir(); });
        position("21", "V103", 5, "V104", 2);
        f->Timer1_Timer();
        QCOMPARE(int(*surFenetre), 0);
        QTRY_COMPARE(loquet->tenus(), 1);

        Horloge::fixer(QDateTime(QDate(2026, 12, 14), QTime(14, 6, 0)));
        f->Timer1_Timer();
        QCOMPARE(controles(*f).Label3->text(), "14:06");
        QMenu* fichiers = f->findChild<QMenu*>("Mfich");
        QVERIFY(fichiers);
        fichiers->popup(f->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(fichiers->isVisible());
        fichiers->hide();
        const QString mot = "Le fichier de télécommande ne répond pas";
        QTRY_COMPARE(controles(*f).Frame2->LabEA->text(), mot);
        QCOMPARE(controles(*f).Frame2->LabDE->text(), mot + " à :14:06:00");
        QCOMPARE(controles(*f).LabNumPage->text(), "V101");
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        // A tick while the folder still holds the read keeps the word.
        f->Timer1_Timer();
        QCOMPARE(controles(*f).Frame2->LabEA->text(), mot);
        QCOMPARE(loquet->arrives(), 1);

        loquet->ouvrir();
        QTRY_COMPARE(controles(*f).LabNumPage->text(), "V103");
        QVERIFY(attendreTexte(*f));
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QCOMPARE(controles(*f).Frame2->LabEA->text(), "Aucune");
        QCOMPARE(int(*surFenetre), 0);
    }

    // The share that holds the remote-control file stops answering (the
    // worker's look at the file waits): once the bound has passed, the
    // program's own or one the test sets, the console's face says so over
    // the steps bar, whole, above the view and the text it keeps; the
    // ticks keep the notice, which goes when the share answers and the new
    // view shows.
    void faceSansReponse_data()
    {
        QTest::addColumn<int>("attente"); // ms; 0: the program's own bound
        QTest::newRow("borne du programme") << 0;
        QTest::newRow("borne de l'essai") << 100;
    }
    void faceSansReponse()
    {
        QFETCH(int, attente);
        const auto f = demarrerSansSuivi();
        const ControlesInstructeur c = controles(*f);
        position("21", "V101", 5, "V102", 0);
        tic(*f);
        QVERIFY(c.Text1->toPlainText().contains(texteVue(1)));
        auto* avis = f->findChild<QLabel*>("AvisSansReponse");
        QVERIFY(avis);
        QVERIFY(!avis->isVisible());
        if (attente)
            f->suivi()->setAttenteReponse(attente);
        const int borne = attente ? attente : SuiviTelecommande::AttenteReponse;
        position("21", "V103", 5, "V104", 2);

        auto loquet = FilsActifs::Loquet::nouveau();
        auto surFenetre = std::make_shared<std::atomic<int>>(0);
        FichierTelecommande::Passage::fixer(
            [loquet, surFenetre, fenetre = QThread::currentThread()](const QString& chemin) {
                if (chemin != teleInst)
                    return;
                if (QThread::currentThread() == fenetre)
                    ++*surFenetre;
                else
                    loquet->tenir();
            });
        const auto retrait = qScopeGuard([loquet] {
            FichierTelecommande::Passage::fixer({});
            loquet->ouvrir();
        });
        QElapsedTimer depuisLeTic;
        depuisLeTic.start();
        f->Timer1_Timer();
        QTRY_COMPARE(loquet->tenus(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(avis->isVisible(), 10000);
        // Not before the bound (a coarse timer may come 5 % early).
        QVERIFY2(depuisLeTic.elapsed() >= borne * 95 / 100, qPrintable(QString::number(depuisLeTic.elapsed())));
        QCOMPARE(avis->text(), "Le fichier de télécommande ne répond pas");
        QCOMPARE(avis->parentWidget(), c.Picture1);
        QCOMPARE(avis->geometry(), c.Picture1->rect());
        const QFontMetrics fm(avis->font());
        QVERIFY(fm.horizontalAdvance(avis->text()) <= avis->width());
        QVERIFY(fm.height() <= avis->height());
        QCOMPARE(c.LabNumPage->text(), "V101");
        QVERIFY(c.Text1->toPlainText().contains(texteVue(1)));
        f->Timer1_Timer();
        QVERIFY(avis->isVisible());

        loquet->ouvrir();
        QTRY_COMPARE(c.LabNumPage->text(), "V103");
        QVERIFY(!avis->isVisible());
        QVERIFY(attendreTexte(*f));
        QVERIFY(c.Text1->toPlainText().contains(texteVue(3)));
        QCOMPARE(int(*surFenetre), 0);
    }

    // The text is read off the window's thread and only the newest request
    // counts: whichever of two reads ends last, the text of the earlier view
    // never shows once the later one is asked for.
    void texteLePlusRecent_data()
    {
        QTest::addColumn<bool>("ancienneDerniere");
        QTest::newRow("l'ancienne réponse arrive la dernière") << true;
        QTest::newRow("l'ancienne réponse arrive la première") << false;
    }
    void texteLePlusRecent()
    {
        QFETCH(bool, ancienneDerniere);
        const auto f = demarrerSansSuivi();
        QSemaphore ancienne, nouvelle;
        RechercheTexte::PassageLecture::fixer([&, ancienneDerniere](const RequeteTexte& r) {
            if (r.entree == "V101")
                ancienne.tryAcquire(1, 20000);
            else if (!ancienneDerniere)
                nouvelle.tryAcquire(1, 20000);
        });
        position("21", "V101", 5, "V102", 0);
        QVERIFY(tique(*f));
        position("21", "V103", 5, "V104", 2);
        QVERIFY(tique(*f));
        // From here on the text of V101 never shows.
        QStringList montres;
        connect(controles(*f).Text1, &QTextEdit::textChanged, f.get(),
                [&] { montres << controles(*f).Text1->toPlainText(); });
        if (ancienneDerniere) {
            QTRY_VERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
            ancienne.release();
            QTRY_COMPARE(f->texteVue()->ecartees(), 1);
        } else {
            ancienne.release();
            QTRY_COMPARE(f->texteVue()->ecartees(), 1);
            QVERIFY(f->texteVue()->enCours());
            nouvelle.release();
        }
        QVERIFY(attendreTexte(*f));
        QCoreApplication::processEvents();
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QCOMPARE(controles(*f).LabNumPage->text(), "V103");
        QCOMPARE(f->suivi()->vueDavant(), "V103");
        QCOMPARE(f->texteVue()->ecartees(), 1);
        for (const QString& t : std::as_const(montres))
            QVERIFY2(!t.contains(texteVue(1)), qPrintable(t));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The player leaves while the text of its view is on its way: the
    // console says so, and that text never comes over the notice.
    void lecteurQuittePendantLaLecture()
    {
        const auto f = demarrerSansSuivi();
        QSemaphore liberee;
        RechercheTexte::PassageLecture::fixer([&liberee](const RequeteTexte&) { liberee.tryAcquire(1, 20000); });
        position("21", "V103", 5, "V104", 2);
        QVERIFY(tique(*f));
        QFile::remove(natifTeleInst());
        QVERIFY(tique(*f));
        QCOMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
        QVERIFY(!f->texteVue()->enCours());
        QVERIFY(!QGuiApplication::overrideCursor());
        liberee.release();
        QTRY_COMPARE(f->texteVue()->ecartees(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
        QCOMPARE(f->suivi()->vueDavant(), QString());
    }

    // Another user's base: the base left behind is no longer held by any of
    // the console's connections (another program may replace it), and the
    // view's text comes from the new one.
    void baseQuitteeLibre()
    {
        base("TextABC.mdb", texteVue(3) + " (ABC)");
        utilisateurLocal(2, "ABC", "TextABC.mdb");
        utilisateurLocal(1, "SQD", "TextSQD.mdb");
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V102", 0);
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        const QString sqd = natifProgrammes("TextSQD.mdb");
        QVERIFY(VerrouBase::baseEnUsage(sqd));
        controles(*f).Util[2]->trigger();
        QTRY_VERIFY(!VerrouBase::baseEnUsage(sqd));
        position("21", "V0101", 5, "V0102", 0);
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3) + " (ABC)"));
        QVERIFY(!VerrouBase::baseEnUsage(sqd));
    }

    // While the text database keeps a read waiting, the window serves the
    // trainer: a click on the next view's picture switches the frames at
    // once; the hourglass shows until the text comes.
    void clicPendantUneLectureLente()
    {
        const auto f = demarrerSansSuivi();
        QSemaphore liberee;
        std::atomic<bool> commencee = false;
        RechercheTexte::PassageLecture::fixer([&](const RequeteTexte&) {
            commencee = true;
            liberee.tryAcquire(1, 20000);
        });
        position("21", "V103", 5, "V104", 2);
        QVERIFY(tique(*f));
        QTRY_VERIFY(commencee);
        QVERIFY(f->texteVue()->enCours());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QCOMPARE(controles(*f).LabNumPage->text(), "V103");
        QTest::mouseClick(controles(*f).Image3, Qt::LeftButton);
        QVERIFY(controles(*f).Frame3->isHidden());
        QVERIFY(!controles(*f).Frame4->isHidden());
        QVERIFY(f->texteVue()->enCours());
        QVERIFY(!controles(*f).Text1->toPlainText().contains(texteVue(3)));
        liberee.release();
        QVERIFY(attendreTexte(*f));
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The next view's picture is decoded off the window's thread: the tick
    // shows the text and returns before the picture is there; a move made
    // while a picture decodes drops it, and only the newest one shows.
    void imageDecodeeAPart()
    {
        ImagesDEssai::ecrire(natifC("Tavelinx/21/V102"), QSize(2400, 1800), couleurVue(2), couleurVue(2), "PNG");
        ImagesDEssai::ecrire(natifC("Tavelinx/21/V101"), QSize(2400, 1800), couleurVue(1), couleurVue(1), "PNG");
        vueLocale(4);
        const auto f = demarrerSansSuivi();
        DecodageVue* decodage = f->imageSuivante()->decodage();
        {
            // The picture's decode held on its worker: the tick is over.
            PassageRetenu retenu("V102", DecodageVue::Passage::fixer);
            position("21", "V101", 5, "V102", 0);
            tic(*f);
            QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
            QVERIFY(retenu.attendreRetenue());
            QVERIFY(decodage->enCours());
            QVERIFY(controles(*f).Image3->pixmap().isNull());
            retenu.liberer();
            QTRY_VERIFY_WITH_TIMEOUT(ImagesDEssai::proche(couleurImage3(*f), couleurVue(2), 2), 240000);
            QVERIFY(!decodage->enCours());
        }
        {
            // Another picture is on its way when the next move comes.
            PassageRetenu retenu("V101", DecodageVue::Passage::fixer);
            position("21", "V102", 5, "V101", 1);
            tic(*f);
            QVERIFY(retenu.attendreRetenue());
            QVERIFY(controles(*f).Image3->pixmap().isNull()); // the picture of V102 is no longer the next one
            position("21", "V103", 5, "V104", 2);
            tic(*f);
            retenu.liberer();
            // The held decode (V101's, the next view before the move) was
            // called off before it went on: the picture that comes is V104's.
            QTRY_VERIFY_WITH_TIMEOUT(!decodage->enCours(), 240000);
            QTRY_VERIFY_WITH_TIMEOUT(ImagesDEssai::proche(couleurImage3(*f), couleurVue(4), 2), 240000);
            QCOMPARE(controles(*f).Text2->text(), "V104");
        }
    }

    // The next view's decoder destroyed while a decode is held: its end
    // returns while the decode is held; let go, the decode ends on its own,
    // delivering nothing.
    void decodageDetruitEnCours()
    {
        const QString image = natifC("Tavelinx/21/V102");
        ImagesDEssai::ecrire(image, QSize(64, 48), couleurVue(2), couleurVue(2), "PNG");
        auto loquet = FilsActifs::Loquet::nouveau();
        DecodageVue::Passage::fixer([loquet](const QString&) { loquet->tenir(); });
        const auto retrait = qScopeGuard([] { DecodageVue::Passage::fixer({}); });
        auto decodage = std::make_unique<DecodageVue>();
        QSignalSpy decodee(decodage.get(), &DecodageVue::decodee);
        decodage->demander(image, QSize());
        QTRY_COMPARE(loquet->arrives(), 1);
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, [&] { decodage.reset(); }));
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(decodee.size(), 0);
    }

    // What the next entry gets, by its length.
    void entreeSuivante_data()
    {
        QTest::addColumn<QString>("prochaine");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("rouge");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("fini");
        QTest::newRow("vue") << "V102" << "V102" << false << true << false;
        QTest::newRow("cinq caractères") << "V1022" << "V1022" << false << false << false;
        QTest::newRow("message") << "MESSAGE PAUSE" << "USE" << true << false << false;
        QTest::newRow("dernière") << "" << "" << false << false << true;
    }
    void entreeSuivante()
    {
        QFETCH(QString, prochaine);
        QFETCH(QString, boite);
        QFETCH(bool, rouge);
        QFETCH(bool, image);
        QFETCH(bool, fini);
        vueLocale(2);
        ImagesDEssai::ecrire(natifC("Tavelinx/21/V1022"), QSize(8, 8), Qt::red, Qt::red, "PNG");
        const auto f = demarrerSansSuivi();
        // Shown after the last entry, so that "C'est FINI !" has to go.
        position("21", "V103", 4, "", 3);
        tic(*f);
        QVERIFY(!controles(*f).LabFin->isHidden());

        position("21", "V101", 4, prochaine, 0);
        tic(*f);
        QCOMPARE(controles(*f).Text2->text(), boite);
        QCOMPARE(controles(*f).Text3->text(), boite);
        QCOMPARE(couleurTexte(controles(*f).Text2), rouge ? QColor(Qt::red) : QColor(Qt::black));
        QCOMPARE(couleurTexte(controles(*f).Text3), couleurTexte(controles(*f).Text2));
        QTRY_VERIFY(!f->imageSuivante()->decodage()->enCours());
        QCOMPARE(!controles(*f).Image3->pixmap().isNull(), image);
        QCOMPARE(!controles(*f).LabFin->isHidden(), fini);
        QVERIFY(controles(*f).Iweb->isHidden());
    }

    // A step line that is no plain number is no failure: its leading
    // number counts (0 without one), the bar stays within its scale, and
    // the view shows.
    void etapesDeTravers_data()
    {
        QTest::addColumn<QByteArray>("etape");
        QTest::addColumn<double>("rempli");
        QTest::newRow("texte") << QByteArray("n'importe") << 1.0;
        QTest::newRow("nombre suivi de texte") << QByteArray(" 3x ") << 4.0;
        QTest::newRow("moitié") << QByteArray(" 2,5 ") << 3.0;
        QTest::newRow("négatif") << QByteArray("-40") << 0.0;
        QTest::newRow("au-delà du cours") << QByteArray(" 99 ") << 25.0;
        QTest::newRow("exposant") << QByteArray("1e400") << 2.0;
        QTest::newRow("démesuré") << QByteArray(" 99999999999 ") << 1.0;
        QTest::newRow("octets nuls") << QByteArray("7\0\0\xff", 4) << 8.0;
    }
    void etapesDeTravers()
    {
        QFETCH(QByteArray, etape);
        QFETCH(double, rempli);
        vueLocale(2);
        const auto f = demarrerSansSuivi();
        ecrireOctets(natifTeleInst(), "21\r\nV101\r\n 25 \r\nV102\r\n" + etape + "\r\n");
        tic(*f);
        QCOMPARE(controles(*f).Frame2->LabEA->text(), "Aucune");
        QVERIFY(!f->suivi()->manuel());
        QCOMPARE(controles(*f).Picture1->echelle(), 25);
        QCOMPARE(controles(*f).Picture1->rempli(), rempli);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        QTRY_VERIFY(ImagesDEssai::proche(couleurImage3(*f), couleurVue(2), 2));
    }

    // A read that fails: the diagnostics, then what the trainer sees.
    void lecturesEnEchec_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QByteArray>("contenu"); // "<absent>": no file; "<illisible>": one that cannot be read
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("manuel");
        QTest::addColumn<bool>("lancez");
        const QString t = teleInst;
        QTest::newRow("test du lecteur") << t << QByteArray("Hello\r\n") << 62 << true << false;
        QTest::newRow("fichier tronqué") << t << QByteArray("21\r\nV101\r\n 5 \r\n") << 62 << true << false;
        QTest::newRow("fichier vide") << t << QByteArray() << 62 << true << false;
        QTest::newRow("fichier illisible") << t << QByteArray("<illisible>") << 70 << true << false;
        QTest::newRow("lecteur arrêté") << t << QByteArray("<absent>") << 53 << false << true;
        QTest::newRow("aucun fichier choisi") << QString() << QByteArray("<absent>") << 52 << false << true;
        QTest::newRow("lecteur inconnu") << "Q:\\Instructeur.txt" << QByteArray("<absent>") << 52 << false << true;
        QTest::newRow("dossier absent") << "C:\\Absent\\Instructeur.txt" << QByteArray("<absent>") << 76 << false
                                        << false;
        QTest::newRow("nombre de vues illisible")
            << t << QByteArray("21\r\nV101\r\nbeaucoup\r\nV102\r\n 0 \r\n") << 13 << false << false;
        QTest::newRow("nombre de vues démesuré")
            << t << QByteArray("21\r\nV101\r\n 99999999999 \r\nV102\r\n 0 \r\n") << 6 << false << false;
    }
    void lecturesEnEchec()
    {
        QFETCH(QString, chemin);
        QFETCH(QByteArray, contenu);
        QFETCH(int, numero);
        QFETCH(bool, manuel);
        QFETCH(bool, lancez);
        vueLocale(2);
        const auto f = demarrerSansSuivi();
        // A view on screen first.
        position("21", "V101", 5, "V102", 0);
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));

        f->suivi()->setTeleInst(chemin);
        if (contenu == "<absent>") {
            QFile::remove(natifTeleInst());
        } else if (contenu == "<illisible>") {
            // A file that is there and that no one can read, not even root
            // (the kernel answers every read of it with an error).
            QFile::remove(natifTeleInst());
            QVERIFY(QFile::link("/proc/self/clear_refs", natifTeleInst()));
            QVERIFY(QFileInfo(natifTeleInst()).isFile());
        } else
            ecrireOctets(natifTeleInst(), contenu);
        controles(*f).LabErr->show(); // the "AE" mark: a failure opens the diagnostics panel
        tic(*f);

        QCOMPARE(leDernierNombre(controles(*f).Frame2->LabEA->text()), numero);
        QVERIFY2(controles(*f).Frame2->LabDE->text().endsWith(QStringLiteral("( %1 ) à :14:05:09").arg(numero)),
                 qPrintable(controles(*f).Frame2->LabDE->text()));
        QVERIFY(!controles(*f).Frame2->isHidden());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(f->suivi()->manuel(), manuel);
        QCOMPARE(controles(*f).Mmanuel->isChecked(), manuel);
        QCOMPARE(!controles(*f).Lman->isHidden(), manuel);
        if (manuel)
            QCOMPARE(couleurTexte(controles(*f).Lman), CouleurBGR::versQColor(0x0080FF));
        if (numero == 70) {
            // The panel and the mark say why the file cannot be read.
            const QString raison = controles(*f).Lman->toolTip();
            QVERIFY2(raison.startsWith(QStringLiteral("Le fichier de télécommande ne peut pas être lu : ")),
                     qPrintable(raison));
            QCOMPARE(controles(*f).Frame2->LabEA->text(), raison + QStringLiteral("( 70 )"));
        }
        if (lancez) {
            QCOMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
            QCOMPARE(controles(*f).Text1->x(), Twips::versPixels(f->marge() + 120));
            QVERIFY(controles(*f).Image3->pixmap().isNull());
            QCOMPARE(controles(*f).Picture1->echelle(), 0);
            QCOMPARE(f->suivi()->vueDavant(), QString());
            // Nothing of the course left shows.
            QCOMPARE(controles(*f).LabNumPage->text(), QString());
            QCOMPARE(controles(*f).AtaL->text(), QString());
            QCOMPARE(controles(*f).Text2->text(), QString());
            QCOMPARE(controles(*f).Text3->text(), QString());
        } else {
            QCOMPARE(controles(*f).LabNumPage->text(), "V101"); // no view shown from a failed read
        }

        // The following goes on: the next good read shows the view in full.
        QFile::remove(natifTeleInst());
        f->suivi()->setTeleInst(teleInst);
        f->suivi()->setManuel(false);
        position("21", "V103", 5, "V104", 2);
        controles(*f).Text1->clear();
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QCOMPARE(controles(*f).Frame2->LabEA->text(), "Aucune");
    }

    // The player cannot write the file and says why in its settings: the
    // mark and the diagnostics panel tell the trainer its sentence as it
    // stands, with no error number, in forced manual mode; a folder at the
    // file's name is not taken for a player that left.
    void lecteurQuiNePeutEcrire_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("fichier en lecture seule")
            << "fichier"
            << "Le fichier de télécommande ne peut pas être écrit par le programme Vuzaz : lecture seule";
        QTest::newRow("dossier que le lecteur ne peut écrire")
            << "dossier"
            << "Le dossier du fichier de télécommande ne peut pas être écrit par le programme Vuzaz : accès refusé";
        QTest::newRow("un dossier à sa place")
            << "place"
            << "Le fichier de télécommande ne peut pas être écrit par le programme Vuzaz : un dossier porte ce nom";
    }
    void lecteurQuiNePeutEcrire()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        vueLocale(2);
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V102", 0);
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));

        if (cas == "place") {
            QVERIFY(QFile::remove(natifTeleInst()));
            QVERIFY(QDir().mkpath(natifTeleInst()));
        }
        QVERIFY(EchecTelecommande::ecrire(QStringLiteral("Tavelinx"), raison));
        f->suivi()->setTeleInst(teleInst);
        controles(*f).LabErr->show();
        tic(*f);

        QVERIFY(f->suivi()->manuel());
        QVERIFY(!controles(*f).Lman->isHidden());
        QCOMPARE(couleurTexte(controles(*f).Lman), CouleurBGR::versQColor(0x0080FF));
        QCOMPARE(controles(*f).Lman->toolTip(), raison);
        QCOMPARE(controles(*f).Frame2->LabEA->text(), raison);
        QCOMPARE(controles(*f).Frame2->LabDE->text(), raison + QStringLiteral(" à :14:05:09"));
        QVERIFY(!controles(*f).Frame2->isHidden());
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
        QCOMPARE(controles(*f).LabNumPage->text(), "V101");
        QDir(natifTeleInst()).removeRecursively();
        QVERIFY(EchecTelecommande::ecrire(QStringLiteral("Tavelinx"), QString()));
    }

    // "C'est FINI !" stands at the last entry while the course runs; once
    // no course runs (the player left or no file is chosen) it goes with the
    // next view; a read that only fails keeps the view on screen with it.
    void finDuCours_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QByteArray>("contenu"); // "<absent>": no file
        QTest::addColumn<bool>("finie");
        QTest::newRow("lecteur quitté") << teleInst << QByteArray("<absent>") << false;
        QTest::newRow("aucun fichier choisi") << QString() << QByteArray("<absent>") << false;
        QTest::newRow("test du lecteur") << teleInst << QByteArray("Hello\r\n") << true;
    }
    void finDuCours()
    {
        QFETCH(QString, chemin);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, finie);
        const auto f = demarrerSansSuivi();
        position("21", "V104", 4, "", 3);
        tic(*f);
        QVERIFY(!controles(*f).LabFin->isHidden());
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(4)));
        f->suivi()->setTeleInst(chemin);
        if (contenu == "<absent>")
            QFile::remove(natifTeleInst());
        else
            ecrireOctets(natifTeleInst(), contenu);
        tic(*f);
        QCOMPARE(!controles(*f).LabFin->isHidden(), finie);
        QCOMPARE(controles(*f).Text1->toPlainText() == "Lancez le programme Vuzaz...", !finie);
        // The player comes back at the last entry: the mark comes back.
        f->suivi()->setTeleInst(teleInst);
        f->suivi()->setManuel(false);
        position("21", "V104", 4, "", 3);
        tic(*f);
        QVERIFY(!controles(*f).LabFin->isHidden());
    }

    // The player's "Hello" test: the forced manual mode, slower ticks that
    // show the view in full each time, until a probe succeeds.
    void modeManuelForce()
    {
        vueLocale(2);
        const auto f = demarrerSansSuivi();
        ecrireOctets(natifTeleInst(), "Hello\r\n");
        tic(*f); // tick 1
        QVERIFY(f->suivi()->manuel());
        QCOMPARE(f->suivi()->position().ata, "Hello");
        position("21", "V101", 5, "V102", 0);
        for (int tick = 2; tick <= 7; ++tick) {
            controles(*f).Text1->setPlainText("touché");
            tic(*f);
            QCOMPARE(f->suivi()->minuterie()->interval(), 1500);
            QVERIFY2(controles(*f).Text1->toPlainText().contains(texteVue(1)), "each tick shows the view again");
            QVERIFY(f->suivi()->manuel());
        }
        tic(*f); // tick 8: the probe
        QVERIFY(!f->suivi()->manuel());
        QVERIFY(!controles(*f).Mmanuel->isChecked());
        QVERIFY(controles(*f).Lman->isHidden());
        QVERIFY(!QFileInfo::exists(natifTeleInst() + "a"));
        QCOMPARE(f->suivi()->vueDavant(), "V101");
        tic(*f);
        QCOMPARE(f->suivi()->minuterie()->interval(), 500);
    }

    // A probe that cannot write beside the file: forced manual mode, which
    // stays; a link lying at the probe's name is neither followed nor removed.
    void sondeEnEchec()
    {
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "", 0);
        const QString cible = natifC("cible.txt");
        ecrireOctets(cible, "intact");
        QVERIFY(QFile::link(cible, natifTeleInst() + "a"));
        for (int tick = 1; tick <= 16; ++tick)
            tic(*f);
        QVERIFY(f->suivi()->manuel());
        QVERIFY(!controles(*f).Lman->isHidden());
        QCOMPARE(f->suivi()->minuterie()->interval(), 1500);
        QCOMPARE(lireOctets(cible), "intact");
        QVERIFY(QFileInfo(natifTeleInst() + "a").isSymLink());
    }

    // No remote-control file chosen yet: the probe writes "a" in the
    // program folder, so the console keeps following (waiting for the
    // player) and never falls into forced manual mode.
    void sansFichierChoisi()
    {
        const auto f = demarrerSansSuivi();
        f->suivi()->setTeleInst(QString());
        for (int tick = 1; tick <= 17; ++tick)
            tic(*f);
        QVERIFY(!f->suivi()->manuel());
        QVERIFY(controles(*f).Lman->isHidden());
        QCOMPARE(f->suivi()->minuterie()->interval(), 500);
        QCOMPARE(controles(*f).Text1->toPlainText(), "Lancez le programme Vuzaz...");
        QVERIFY(!QFileInfo::exists(natifProgrammes("a")));
    }

    // A course whose chapter has no table: the notice, not retried while
    // the entry stays; a table without the view's row: an empty panel.
    void baseSansLeCours()
    {
        const auto f = demarrerSansSuivi();
        position("24", "V101", 5, "V102", 0);
        tic(*f);
        QCOMPARE(controles(*f).Text1->toPlainText(),
                 "La base de donnée ne contient pas d'informations concernant ce cours !!!\n");
        QCOMPARE(controles(*f).Text1->property("Tag").toString(), "NOBDD");
        QCOMPARE(leDernierNombre(controles(*f).Frame2->LabEA->text()), 3078);
        QCOMPARE(f->suivi()->vueDavant(), "V101");
        controles(*f).Text1->setPlainText("touché");
        tic(*f);
        QCOMPARE(controles(*f).Text1->toPlainText(), "touché");

        position("22", "V103", 5, "V104", 2);
        tic(*f);
        QCOMPARE(controles(*f).Text1->toPlainText(), QString());
        QCOMPARE(controles(*f).Text1->x(), Twips::versPixels(40000));
        QCOMPARE(leDernierNombre(controles(*f).Frame2->LabEA->text()), 3021);
        QCOMPARE(f->suivi()->vueDavant(), "V103");
    }

    // What the remote-control file holds comes from outside: nothing of it
    // reaches a file outside the chapter's views folder, nor SQL.
    void entreesHostiles_data()
    {
        QTest::addColumn<QString>("ata");
        QTest::addColumn<QString>("vue");
        QTest::addColumn<QString>("prochaine");
        QTest::addColumn<bool>("avis"); // the notice of a course without table
        QTest::addColumn<bool>("texte"); // the text of V101
        QTest::addColumn<bool>("image"); // the picture of V102, from its own folder
        QTest::newRow("code remontant") << ".." << "V101" << "x" << true << false << false;
        QTest::newRow("vue remontante") << "21" << "V101" << "..\\x" << false << true << false;
        QTest::newRow("barre de Linux") << "21" << "V101" << "../x" << false << true << false;
        QTest::newRow("remontée longue") << "21" << "V101" << "..\\..\\x" << false << true << false;
        QTest::newRow("joker") << "21" << "V101" << "V*" << false << true << false;
        QTest::newRow("lien vers ailleurs") << "21" << "V101" << "LNK" << false << true << false;
        QTest::newRow("code SQL") << "21\"; DROP TABLE \"21\"; --" << "V101" << "V102" << true << false << false;
        QTest::newRow("table MAJ") << "MAJ" << "V101" << "V102" << true << false << false;
        QTest::newRow("vue SQL") << "21" << "V101' OR '1'='1" << "V102" << false << false << true;
    }
    void entreesHostiles()
    {
        QFETCH(QString, ata);
        QFETCH(QString, vue);
        QFETCH(QString, prochaine);
        QFETCH(bool, avis);
        QFETCH(bool, texte);
        QFETCH(bool, image);
        // Pictures outside the chapter folder that a path could reach.
        ImagesDEssai::ecrire(natifC("x"), QSize(8, 8), Qt::red, Qt::red, "PNG");
        ImagesDEssai::ecrire(natifC("Tavelinx/x"), QSize(8, 8), Qt::red, Qt::red, "PNG");
        vueLocale(2);
        vueLocale(4);
        QVERIFY(QFile::link(natifC("x"), natifC("Tavelinx/21/LNK")));
        const auto f = demarrerSansSuivi();
        position(ata, vue, 5, prochaine, 0);
        tic(*f);

        if (image)
            QTRY_VERIFY(ImagesDEssai::proche(couleurImage3(*f), couleurVue(2), 2));
        else
            QVERIFY(controles(*f).Image3->pixmap().isNull());
        QVERIFY(controles(*f).Iweb->isHidden());
        QCOMPARE(controles(*f).Text1->toPlainText().startsWith("La base de donnée ne contient pas"), avis);
        QCOMPARE(controles(*f).Text1->toPlainText().contains(texteVue(1)), texte);
        QCOMPARE(FabriqueBaseTexte::requete(natifProgrammes("TextSQD.mdb"), "select count(*) from \"21\""),
                 QStringList{"4"});
        // Polling goes on.
        position("21", "V103", 5, "V104", 2);
        tic(*f);
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QTRY_VERIFY(ImagesDEssai::proche(couleurImage3(*f), couleurVue(4), 2));
    }

    // A view missing from the views folder comes from the web site, without
    // holding the console up; one the site lacks leaves the picture empty.
    void vueDuSiteWeb()
    {
        const QString site = EnvironnementTest::racine() + "/site-suivi";
        vue(site + "/Tavelinx/21", 3);
        vueLocale(4);
        const auto serveur = ServeurBoucle::web(site);
        QVERIFY(serveur);
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", serveur->url());
        const auto f = demarrerSansSuivi();
        QCOMPARE(f->site(), serveur->url());

        position("21", "V102", 5, "V103", 1);
        tic(*f);
        QCOMPARE(f->imageSuivante()->adresseImage(), serveur->url() + "Tavelinx/21/V103");
        QTRY_VERIFY(!controles(*f).Iweb->isHidden());
        QTRY_VERIFY(ImagesDEssai::proche(couleurImage3(*f), couleurVue(3), 2));
        QVERIFY(!tmpi().isEmpty());
        // Shown again in full (forced manual mode): the picture on screen
        // is not fetched again.
        f->suivi()->setManuel(true);
        tic(*f);
        QVERIFY(!f->imageSuivante()->telechargement()->enCours());
        QVERIFY(!controles(*f).Iweb->isHidden());
        f->suivi()->setManuel(false);

        // Back to a view of the folder: the web mark goes.
        position("21", "V103", 5, "V104", 2);
        tic(*f);
        QVERIFY(controles(*f).Iweb->isHidden());
        QTRY_VERIFY(ImagesDEssai::proche(couleurImage3(*f), couleurVue(4), 2));

        // A view the site does not have.
        position("21", "V104", 5, "V109", 3);
        tic(*f);
        QTRY_VERIFY(!f->imageSuivante()->telechargement()->enCours());
        QVERIFY(controles(*f).Image3->pixmap().isNull());
        QVERIFY(controles(*f).Iweb->isHidden());
        QVERIFY(tmpi().isEmpty());

        // Closing the console deletes the downloaded picture.
        position("21", "V102", 5, "V103", 1);
        tic(*f);
        QTRY_VERIFY(!controles(*f).Iweb->isHidden());
        f->close();
        QVERIFY(tmpi().isEmpty());
    }

    // The remote-control file's folder cannot be written (a folder lies at
    // the probe's name): the probe forces the manual mode, and the panel and
    // the mark say why, in place of an older failure.
    void dossierNonInscriptible()
    {
        vueLocale(2);
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V102", 0);
        tic(*f);
        controles(*f).LabErr->show();
        controles(*f).Frame2->montrerEchec(13, QStringLiteral("Type incompatible"), QStringLiteral("14:00:00"),
                                           QString(), QString());
        QVERIFY(QDir().mkpath(natifTeleInst() + u'a'));
        for (int i = 0; i < SuiviTelecommande::TicksParSonde && !f->suivi()->manuel(); ++i)
            tic(*f);
        QVERIFY(f->suivi()->manuel());
        QVERIFY(!controles(*f).Lman->isHidden());
        const QString raison =
            QStringLiteral("Le dossier du fichier de télécommande ne peut pas être écrit : un dossier porte ce nom");
        QCOMPARE(controles(*f).Lman->toolTip(), raison);
        QCOMPARE(controles(*f).Frame2->LabEA->text(), raison + QStringLiteral("( 70 )"));
        QVERIFY2(controles(*f).Frame2->LabDE->text().startsWith(raison + QStringLiteral("( 70 ) à :")),
                 qPrintable(controles(*f).Frame2->LabDE->text()));
        QVERIFY(!controles(*f).Frame2->isHidden());
    }

    // Closed while the next view comes from a site that never answers: the
    // console closes at once and leaves no file, no worker and no log line.
    void fermetureEnPleinTelechargement()
    {
        ServeurMuet muet;
        QVERIFY(muet.port() > 0);
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", muet.url());
        const int fils = FilsActifs::echanges();
        auto f = demarrerSansSuivi();
        JournalMessages journal;
        position("21", "V102", 5, "V103", 1);
        QVERIFY(tique(*f));
        QVERIFY(f->imageSuivante()->telechargement()->enCours());
        QTRY_VERIFY(muet.connexions() >= 1);
        QCOMPARE(muet.fermees(), 0);
        f->close();
        f.reset();
        // The fetch was abandoned, not left to its time-out: the console hung
        // up on the server that never answers, and its worker ended.
        QTRY_COMPARE(muet.fermees(), muet.connexions());
        QTRY_COMPARE(FilsActifs::echanges(), fils);
        QVERIFY(tmpi().isEmpty());
        QCOMPARE(FichiersTest::entrees(TemporairePrive::dossier(ReglagesInstructeur::Application)), QStringList());
        QCOMPARE(JournalMessages::lignes(), QStringList());
    }

    // A site address that is not a web address is never asked.
    void siteRefuse_data()
    {
        QTest::addColumn<QString>("site");
        QTest::newRow("fichier") << "file://" + EnvironnementTest::racineC() + "/";
        QTest::newRow("ftp") << "ftp://127.0.0.1/";
        QTest::newRow("sans schéma") << "127.0.0.1/vues/";
    }
    void siteRefuse()
    {
        QFETCH(QString, site);
        vue(natifC("Tavelinx/21"), 1); // what a file:// address would reach
        ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "site", site);
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V103", 0);
        tic(*f);
        QVERIFY(!f->imageSuivante()->telechargement()->enCours());
        QVERIFY(controles(*f).Image3->pixmap().isNull());
        QVERIFY(controles(*f).Iweb->isHidden());
        QVERIFY(tmpi().isEmpty());
    }

    // No site known: the application's name and the site's address are
    // asked for until both are given.
    void questionDuSite()
    {
        ReglagesRegistre::courant().EffaceReglages("Tavelinx", "Configuration", "site");
        const auto f = demarrerSansSuivi();
        QCOMPARE(f->site(), QString());
        dialogues().attendreSaisie("Nom de l'appli cours", std::nullopt);
        dialogues().attendreSaisie("Nom de l'appli cours", QStringLiteral("Tavelinx"));
        dialogues().attendreSaisie("Adresse du site pour les vues", QString());
        dialogues().attendreSaisie("Nom de l'appli cours", QStringLiteral("Tavelinx"));
        dialogues().attendreSaisie("Adresse du site pour les vues", QStringLiteral("http://127.0.0.1:1/"));
        position("21", "V101", 5, "V103", 0);
        tic(*f);
        VERIFIER_DIALOGUES();
        const auto& vues = dialogues().vues;
        QCOMPARE(vues[0].titre, "Adresse du site");
        QCOMPARE(vues[0].defaut, "Tavelinx");
        QCOMPARE(vues[2].defaut, "http://192.168.1.10/846/");
        QCOMPARE(litReglage("Chemin", "AppNom"), "Tavelinx");
        QCOMPARE(ReglagesRegistre::courant().LitReglage("Tavelinx", "Configuration", "Site"), "http://127.0.0.1:1/");
        QCOMPARE(f->site(), "http://127.0.0.1:1/");
        QTRY_VERIFY(!f->imageSuivante()->telechargement()->enCours());
        QVERIFY(controles(*f).Image3->pixmap().isNull());
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(1)));
    }

    // Minimised: nothing is read and nothing is probed.
    void fenetreReduite()
    {
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V102", 0);
        f->showMinimized();
        QTRY_VERIFY(f->isMinimized());
        controles(*f).Frame2->LabEA->setText("avant");
        const int tempo = f->suivi()->tempo();
        tic(*f);
        QCOMPARE(controles(*f).Frame2->LabEA->text(), "avant");
        QCOMPARE(f->suivi()->tempo(), tempo);
        QCOMPARE(controles(*f).LabNumPage->text(), QString());
    }

    // The user's name and the database icon stay for 20 ticks.
    void iconesDeLaBase()
    {
        const auto f = demarrerSansSuivi();
        position("21", "V101", 5, "V102", 0);
        QCOMPARE(controles(*f).Frame1->title(), "SQD");
        QVERIFY(!controles(*f).Image2->isHidden());
        for (int tick = 1; tick < 20; ++tick)
            tic(*f);
        QCOMPARE(controles(*f).Frame1->title(), "SQD");
        tic(*f);
        QCOMPARE(controles(*f).Frame1->title(), "Vue Actuelle");
        QVERIFY(controles(*f).Image1->isHidden());
        QVERIFY(controles(*f).Image2->isHidden());
    }

    // A click on the text loads it again and starts the following again.
    void clicSurLeTexte()
    {
        const auto f = demarrerSansSuivi();
        position("21", "V103", 5, "V104", 2);
        tic(*f);
        controles(*f).Text1->setPlainText("touché");
        QTest::mouseClick(controles(*f).Text1->viewport(), Qt::LeftButton);
        QVERIFY(attendreTexte(*f));
        QVERIFY(controles(*f).Text1->toPlainText().contains(texteVue(3)));
        QVERIFY(f->suivi()->minuterie()->isActive());
        QVERIFY(!f->modeManuel()->minuterie()->isActive());
    }

    // The font of every character: its stored size, plus the step, less a
    // reduction for long texts, in the one font of the panel.
    void ajusterPolice_data()
    {
        QTest::addColumn<int>("derniereLigne");
        QTest::addColumn<int>("reduction");
        QTest::newRow("20") << 20 << 0;
        QTest::newRow("21") << 21 << 4;
        QTest::newRow("22") << 22 << 4;
        QTest::newRow("23") << 23 << 5;
        QTest::newRow("25") << 25 << 5;
        QTest::newRow("30") << 30 << 6;
        QTest::newRow("40") << 40 << 8;
    }
    void ajusterPolice()
    {
        QFETCH(int, derniereLigne);
        QFETCH(int, reduction);
        const auto f = demarrerSansSuivi();
        LecteurRtf::charger(controles(*f).Text1->document(),
                            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs24 douze "
                            "\\f1\\fs40 vingt\\par}");
        f->panneau()->setDerniereLigne(derniereLigne);
        QVERIFY(f->panneau()->ajuster());
        QVERIFY(!controles(*f).Text1->isHidden());
        QList<double> tailles;
        for (QTextBlock b = controles(*f).Text1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                QCOMPARE(it.fragment().charFormat().fontFamilies().toStringList().value(0), "Microsoft Sans Serif");
                tailles << it.fragment().charFormat().fontPointSize();
            }
        QCOMPARE(tailles, (QList<double>{12.0 + 6 - reduction, 20.0 + 6 - reduction}));

        // A step that makes a size the panel refuses: the panel stays hidden.
        LecteurRtf::charger(controles(*f).Text1->document(), "{\\rtf1\\ansi\\fs24 douze\\par}");
        f->panneau()->setTaillePolice(-20);
        QVERIFY(!f->panneau()->ajuster());
        QVERIFY(controles(*f).Text1->isHidden());
    }
};

TAVELINX_TEST_MAIN(TstSuivi)
#include "tst_suivi.moc"
