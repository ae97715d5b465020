// What the user sees of every window of the three programs on a 1024 x 768
// screen, filled from the sample classroom: captions that fit, no literal
// "&", nothing off the screen, no sibling controls over each other, no text
// in the colour of its background (VerificationDisposition).
#include "../player/FilmEnregistre.h"
#include "CheminWindows.h"
#include "ClasseExemple.h"
#include "DemarrageProgramme.h"
#include "Deroule.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "Instructeur.h"
#include "MonLatte.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "VerificationDisposition.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QWindow>
#include <QTextStream>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The long entry and the number of views that stretch the captions most.
const QString entreeLongue = QStringLiteral("MESSAGEPause café, reprise à 10 h 30");
constexpr int nombreVues = 120;

// The sample classroom, its course stretched to a three-digit number of
// views and a long message.
void installerClasse()
{
    const QString chapitre = FichiersTest::natifC(QStringLiteral("Tavelinx/21"));
    QDir().mkpath(chapitre);
    QStringList entrees = ClasseExemple::entrees();
    entrees.insert(4, entreeLongue);
    for (int n = 105; entrees.size() < nombreVues; ++n)
        entrees << QStringLiteral("%1").arg(n + 100, 4, 10, QChar(u'0'));
    Deroule::ecrire(ClasseExemple::cours(), ClasseExemple::dossierVues(), entrees);
    QString journal;
    QTextStream flux(&journal);
    QVERIFY2(ClasseExemple::installer(QStringLiteral(TAVELINX_BIN_DIR), flux), qPrintable(journal));
    // The explorer shows its connection dialog instead of connecting to the
    // sample's course server by itself.
    QVERIFY(ReglagesRegistre::courant().EcritReglage(QStringLiteral("Duzovodoridu"), QStringLiteral("data"),
                                                     QStringLiteral("ConAuto"), QStringLiteral("0")));
    // Every added view is a copy of the first one.
    const QString premiere = chapitre + QStringLiteral("/0101");
    for (const QString& e : entrees)
        if (!QFileInfo::exists(chapitre + u'/' + e) && !e.startsWith(QStringLiteral("MESSAGE"))
            && !e.startsWith(QStringLiteral("SPCBT")))
            QFile::copy(premiere, chapitre + u'/' + e);
}

}

class TstDisposition : public QObject {
    Q_OBJECT

    std::unique_ptr<Organisate> m_concepteur;
    std::unique_ptr<MonLatte> m_lecteur;
    std::unique_ptr<Instructeur> m_console;

    Organisate* concepteur()
    {
        if (!m_concepteur) {
            m_concepteur = std::make_unique<Organisate>();
            if (!m_concepteur->demarrer(ClasseExemple::cours()))
                return nullptr;
        }
        return m_concepteur.get();
    }
    MonLatte* lecteur()
    {
        if (!m_lecteur) {
            MonLatte::definirFinProgramme([] {});
            m_lecteur = std::make_unique<MonLatte>(QStringList{ClasseExemple::cours()});
            m_lecteur->Form_Load();
        }
        return m_lecteur.get();
    }
    Instructeur* console()
    {
        if (!m_console) {
            m_console = std::make_unique<Instructeur>();
            m_console->Form_Load();
        }
        return m_console.get();
    }
    QWidget* programme(const QString& nom)
    {
        if (nom == u"concepteur sans cours") {
            ReglagesRegistre::courant().EcritReglage(QStringLiteral("Duzovodoridu"), QStringLiteral("Chemin"),
                                                     QStringLiteral("CheminOrg"),
                                                     CheminWindows::dossier(ClasseExemple::cours()));
            m_concepteur = std::make_unique<Organisate>();
            return m_concepteur->demarrer() ? m_concepteur.get() : nullptr;
        }
        return nom == u"concepteur" ? static_cast<QWidget*>(concepteur())
               : nom == u"lecteur"  ? static_cast<QWidget*>(lecteur())
                                    : static_cast<QWidget*>(console());
    }
    // The control of that name in a window on show, the one on show first.
    static QWidget* controle(const QString& nom)
    {
        QWidget* c = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible())
                if (QWidget* w = t->objectName() == nom ? t : t->findChild<QWidget*>(nom); w && (!c || w->isVisible()))
                    c = w;
        return c;
    }
    // Takes the steps from `principale` and finds the window of `classe`
    // they open, shown and laid out.
    static void ouvrir(QWidget* principale, const QStringList& pas, const QString& classe, QWidget*& fenetre)
    {
        for (const QString& p : pas)
            QTRY_VERIFY2(faire(principale, p), qPrintable(p));
        QTRY_VERIFY([&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->inherits(qPrintable(classe)))
                    fenetre = t;
            return fenetre && QTest::qWaitForWindowExposed(fenetre);
        }());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // One step of the user, false while its control is not on show yet:
    // "#X" types the key X on the main window, "Nom=texte" clicks the row
    // of list Nom that shows that text, "Nom<<texte" types the text into
    // Nom, a name alone clicks that control or menu entry. The click is
    // posted, so that a window it opens modal holds nobody.
    static bool faire(QWidget* principale, const QString& pas)
    {
        if (pas.startsWith(u'#')) {
            const QKeyCombination cle = QKeySequence::fromString(pas.mid(1))[0];
            QTimer::singleShot(0, principale, [principale, cle] {
                QTest::keyClick(principale->windowHandle(), cle.key(), cle.keyboardModifiers());
            });
            return true;
        }
        if (pas.contains(QStringLiteral("<<"))) {
            QWidget* c = controle(pas.section(QStringLiteral("<<"), 0, 0));
            if (c)
                QTest::keyClicks(c, pas.section(QStringLiteral("<<"), 1));
            return c;
        }
        if (pas.contains(u'=')) {
            auto* liste = qobject_cast<QListWidget*>(controle(pas.section(u'=', 0, 0)));
            return liste && FichiersTest::cliquerElement(liste, pas.section(u'=', 1));
        }
        QWidget* c = controle(pas);
        if (!c) {
            auto* a = principale->findChild<QAction*>(pas);
            if (a)
                QTimer::singleShot(0, a, &QAction::trigger);
            return a;
        }
        // A button of the designer's frame of rarely used buttons is reached
        // as the author reaches it: the frame is shown first by its switch,
        // and the step is taken at the next turn, once the button shows.
        if (!c->isVisible())
            for (QWidget* p = c->parentWidget(); p; p = p->parentWidget())
                if (p->objectName() == u"Plus" && p->isHidden()) {
                    if (auto* bascule = qobject_cast<QAbstractButton*>(controle(QStringLiteral("Command22"))))
                        QTimer::singleShot(0, bascule, &QAbstractButton::click);
                    return false;
                }
        QTimer::singleShot(0, c, [c] {
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                b->click();
            else
                QTest::mouseClick(c, Qt::LeftButton);
        });
        return true;
    }
    // Where each named control on show lies in its window.
    static QMap<QString, QRect> places(const QWidget* fenetre)
    {
        QMap<QString, QRect> p{{fenetre->objectName(), QRect(QPoint(), fenetre->size())}};
        for (const QWidget* w : fenetre->findChildren<QWidget*>())
            if (w->isVisible() && !w->isWindow() && !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
                p.insert(w->objectName(), QRect(w->mapTo(fenetre, QPoint()), w->size()));
        return p;
    }

private slots:
    void initTestCase()
    {
        DemarrageProgramme::preparer(*qApp, QStringLiteral("tst_disposition"));
        FilmEnregistre::installer();
    }
    void init()
    {
        EnvironnementTest::nouveau();
        DialoguesScriptes::installes().reinitialiser();
        Ecran::fixer(QSize(1024, 768));
        installerClasse();
    }
    void cleanup()
    {
        m_concepteur.reset();
        m_lecteur.reset();
        m_console.reset();
        // The tool windows a row left open go with it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget() && !w->inherits("QDesktopScreenWidget"))
                w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Ecran::liberer();
    }

    void fenetre_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("boutons");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QStringList>("dessous");
        // The main windows, then each window or frame as its button opens it
        // (a frame of the main window is checked with the main window).
        const auto ligne = [](const char* nom, const char* programme, QStringList boutons, const char* classe,
                              QStringList dessous = {}) {
            QTest::newRow(nom) << QString::fromUtf8(programme) << boutons << QString::fromUtf8(classe) << dessous;
        };
        // The player's view and its sense zones lie under everything shown
        // over the course.
        const QStringList dessousLecteur{QStringLiteral("Vue|*"), QStringLiteral("SENSE|*")};
        ligne("concepteur", "concepteur", {}, "Organisate");
        ligne("concepteur: cadre Plus", "concepteur", {QStringLiteral("Command2")}, "Organisate");
        // The About frame lies over the picture.
        ligne("concepteur: A propos", "concepteur", {QStringLiteral("Ap")}, "Organisate",
              {QStringLiteral("Fvue|APRopo")});
        // The frame of rarely used buttons lies over the picture; the About
        // frame opens over both.
        ligne("concepteur: cadre Plus ouvert", "concepteur", {QStringLiteral("Command22")}, "Organisate",
              {QStringLiteral("Fvue|Plus")});
        ligne("concepteur: A propos sur le cadre Plus", "concepteur",
              {QStringLiteral("Command22"), QStringLiteral("Ap")}, "Organisate",
              {QStringLiteral("Fvue|Plus"), QStringLiteral("Fvue|APRopo"), QStringLiteral("Plus|APRopo")});
        ligne("concepteur: Texte", "concepteur", {QStringLiteral("CTexte")}, "Organisate");
        // The large text takes the place of the course-file lists, its
        // toolbar in its lower right corner.
        ligne("concepteur: grand texte", "concepteur", {QStringLiteral("Check2")}, "Organisate",
              {QStringLiteral("TextA|Frame3")});
        // The save frame after a change of the course, its note in full.
        ligne("concepteur: Enregistrement", "concepteur",
              {QStringLiteral("List1=0102"), QStringLiteral("#Delete"), QStringLiteral("Enr")}, "Organisate");
        ligne("concepteur: Lecteur", "concepteur", {QStringLiteral("Command14")}, "RenommeLecteurs");
        ligne("concepteur: Réorg livret", "concepteur", {QStringLiteral("Command23")}, "Renumeroteur");
        ligne("concepteur: ORMO", "concepteur", {QStringLiteral("Ormo")}, "OrmoWMF");
        // The viewer of the update tool lies over its list.
        ligne("concepteur: Mise à jour", "concepteur", {QStringLiteral("Maj")}, "Surv",
              {QStringLiteral("List1|Image3")});
        ligne("concepteur: Aperçu", "concepteur", {QStringLiteral("Command15")}, "VisioMain");
        ligne("concepteur: Imprim Vues", "concepteur", {QStringLiteral("Command16")}, "Imprimante");
        ligne("concepteur: Livre du maître", "concepteur", {QStringLiteral("CLivreduMaitre")}, "LDM");
        ligne("concepteur: Capture", "concepteur", {QStringLiteral("BCapture")}, "ConverteurDimage");
        // The shapes of the text database window frame groups of its buttons.
        ligne("concepteur: Base de donnée", "concepteur", {QStringLiteral("Command20")}, "BD",
              {QStringLiteral("Shape1(0)|*"), QStringLiteral("Shape1(1)|*")});
        ligne("concepteur: connexion FTP", "concepteur", {QStringLiteral("Command4")}, "ftp2");
        ligne("concepteur: Réglages", "concepteur", {QStringLiteral("Label16")}, "Registre");
        ligne("lecteur", "lecteur", {}, "MonLatte", dessousLecteur);
        // The two lines cross the picture of the exit window.
        ligne("lecteur: Quitter", "lecteur", {QStringLiteral("#Q")}, "Quitter",
              {QStringLiteral("Image2|Line1"), QStringLiteral("Image2|Line2"), QStringLiteral("Line1|Line2")});
        ligne("lecteur: Heure", "lecteur", {QStringLiteral("#H")}, "FormHeure");
        ligne("lecteur: suivi du timing", "lecteur", {QStringLiteral("#T")}, "Config");
        ligne("lecteur: page", "lecteur", {QStringLiteral("#P")}, "GotoPage");
        ligne("lecteur: seconde vue", "lecteur", {QStringLiteral("#2")}, "MonLatte", dessousLecteur);
        // The help's text covers the course, its buttons lie over it.
        ligne("lecteur: aide", "lecteur", {QStringLiteral("#F1")}, "MonLatte",
              dessousLecteur
                  + QStringList{QStringLiteral("Text1|*"), QStringLiteral("F|Command2"), QStringLiteral("F|IMPAIDE"),
                                QStringLiteral("F|RETAide")});
        // The instructor's text has its button in its middle.
        ligne("lecteur: texte de l'instructeur", "lecteur", {QStringLiteral("#I")}, "MonLatte",
              dessousLecteur + QStringList{QStringLiteral("TextInst|Command1")});
        ligne("lecteur: durées", "lecteur", {QStringLiteral("#T"), QStringLiteral("Command3")}, "Timing");
        // The texts of the title window are written over its picture.
        ligne("lecteur: à propos", "lecteur", {QStringLiteral("#Q"), QStringLiteral("AP")}, "frmSplash",
              {QStringLiteral("Image1|*")});
        ligne("lecteur: aperçu", "lecteur", {QStringLiteral("Page")}, "Apercu");
        // The console's transparent click area lies over the ATA and page
        // boxes and their labels; the two text-size arrows are laid 60 twips
        // into each other; the next entry's name is written over the lower
        // right corner of the next view's picture.
        ligne("console", "console", {}, "Instructeur",
              {QStringLiteral("Label4|Label1"), QStringLiteral("Label4|AtaL"), QStringLiteral("Label4|Label2"),
               QStringLiteral("Label4|LabNumPage"), QStringLiteral("PM(0)|PM(1)"), QStringLiteral("Image3|Text2")});
        ligne("console: chemin des vues", "console", {QStringLiteral("Mc")}, "ChemVues");
        ligne("console: configuration manuelle", "console", {QStringLiteral("UtilConfig")}, "ConfigUtil");
        ligne("console: mise à jour", "console", {QStringLiteral("MMAJ")}, "MAJ");
    }
    void fenetre()
    {
        QFETCH(QString, programme);
        QFETCH(QStringList, boutons);
        QFETCH(QString, classe);
        QFETCH(QStringList, dessous);
        QWidget* principale = this->programme(programme);
        QVERIFY2(principale, "programme pas démarré");
        QVERIFY(QTest::qWaitForWindowExposed(principale));
        QStringList fautes;
        bool vue = false;
        bool fini = false;
        // Each step when its control is on show (faire()), from a timer, so
        // that a window shown modal is seen (and closed) from within its
        // own loop.
        qsizetype etape = 0;
        QTimer guet;
        guet.setInterval(50);
        connect(&guet, &QTimer::timeout, this, [&] {
            if (vue) {
                // Every box left modal is closed, so that the test goes on.
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    d->reject();
                else
                    fini = true;
                return;
            }
            if (etape < boutons.size()) {
                if (faire(principale, boutons[etape]))
                    ++etape;
                return;
            }
            QWidget* w = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->inherits(qPrintable(classe)))
                    w = t;
            if (!w || !w->windowHandle() || !w->windowHandle()->isExposed())
                return;
            VerificationDisposition verification;
            for (const QString& paire : dessous)
                verification.permettreChevauchement(paire.section(u'|', 0, 0), paire.section(u'|', 1, 1));
            fautes = verification.verifier(w);
            vue = true;
        });
        guet.start();
        QTRY_VERIFY2_WITH_TIMEOUT(fini, qPrintable(QStringLiteral("étape %1 pas faite").arg(etape)), 20000);
        QVERIFY2(fautes.isEmpty(), qPrintable(u'\n' + fautes.join(u'\n')));
    }
    // Lists and drive boxes show their entries whole, without a scroll bar
    // across: the widest entry fits the list's inside.
    void listesLisibles_data()
    {
        QTest::addColumn<QStringList>("boutons");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QStringList>("controles");
        QTest::newRow("ORMO: dossiers et lecteurs") << QStringList{QStringLiteral("Ormo")} << "OrmoWMF"
                                                    << QStringList{QStringLiteral("Dir1"), QStringLiteral("Drive1"),
                                                                   QStringLiteral("Dir2"), QStringLiteral("Drive2")};
    }
    void listesLisibles()
    {
        QFETCH(QStringList, boutons);
        QFETCH(QString, classe);
        QFETCH(QStringList, controles);
        Organisate* o = concepteur();
        QVERIFY(o);
        QVERIFY(QTest::qWaitForWindowExposed(o));
        QWidget* fenetre = nullptr;
        ouvrir(o, boutons, classe, fenetre);
        if (QTest::currentTestFailed())
            return;
        QStringList fautes;
        for (const QString& nom : controles) {
            QWidget* w = fenetre->findChild<QWidget*>(nom);
            QVERIFY2(w && w->isVisible(), qPrintable(nom));
            if (auto* liste = qobject_cast<QListWidget*>(w)) {
                QVERIFY2(liste->count() > 0, qPrintable(nom));
                const int large = liste->sizeHintForColumn(0);
                if (large > liste->viewport()->width() || liste->horizontalScrollBar()->isVisible())
                    fautes
                        << QStringLiteral("%1 : %2 px pour %3 px").arg(nom).arg(large).arg(liste->viewport()->width());
            } else if (auto* boite = qobject_cast<QComboBox*>(w)) {
                QStyleOptionComboBox option;
                option.initFrom(boite);
                const int place = boite->style()
                                      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                       boite)
                                      .width();
                for (int i = 0; i < boite->count(); ++i) {
                    const int large = boite->fontMetrics().horizontalAdvance(boite->itemText(i))
                                      + (boite->itemIcon(i).isNull() ? 0 : boite->iconSize().width() + 4);
                    if (large > place)
                        fautes << QStringLiteral("%1 : « %2 » %3 px pour %4 px")
                                      .arg(nom, boite->itemText(i))
                                      .arg(large)
                                      .arg(place);
                }
            }
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    }

    // The view-text editor and its save buttons never lie over the course
    // list's column or the buttons right of it, in the normal layout and in
    // the large text.
    void texteHorsDeLaListe_data()
    {
        QTest::addColumn<QStringList>("boutons");
        QTest::newRow("normal") << QStringList{};
        QTest::newRow("grand texte") << QStringList{QStringLiteral("Check2")};
    }
    void texteHorsDeLaListe()
    {
        QFETCH(QStringList, boutons);
        Organisate* o = concepteur();
        QVERIFY(o);
        QVERIFY(QTest::qWaitForWindowExposed(o));
        QTRY_VERIFY(faire(o, QStringLiteral("List1=0102")));
        auto* check2 = o->findChild<QAbstractButton*>(QStringLiteral("Check2"));
        QVERIFY(check2);
        QTRY_VERIFY(check2->isVisible());
        if (!boutons.isEmpty())
            check2->click();
        QCOMPARE(check2->isChecked(), !boutons.isEmpty());
        QCoreApplication::sendPostedEvents();
        const QMap<QString, QRect> p = places(o);
        QVERIFY(p.contains(QStringLiteral("TextA")) && p.contains(QStringLiteral("List1")));
        const int gaucheListe = p.value(QStringLiteral("List1")).left();
        const int basListes = p.value(QStringLiteral("Fvue")).top();
        QStringList fautes;
        for (const QString& editeur :
             {QStringLiteral("TextA"), QStringLiteral("Command18"), QStringLiteral("Command19")})
            for (auto i = p.cbegin(); p.contains(editeur) && i != p.cend(); ++i)
                if (i.value().left() >= gaucheListe && i.value().top() < basListes && i.key() != editeur
                    && i.value().intersects(p.value(editeur)))
                    fautes << QStringLiteral("%1 sur %2").arg(editeur, i.key());
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    }

    // A window keeps its size and its controls their places while the user
    // works in it: a long entry clicked, a long text typed, a frame opened.
    void resteEnPlace_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("ouverture");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QStringList>("gestes");
        const QString longue = QStringLiteral("MESSAGEPAUSE CAFÉ, REPRISE À 10 H 30");
        QTest::newRow("concepteur: ligne longue")
            << "concepteur" << QStringList() << "Organisate" << QStringList{QStringLiteral("List1=") + longue};
        // A start with no course, then the first course opened.
        QTest::newRow("concepteur: premier cours ouvert") << "concepteur sans cours" << QStringList() << "Organisate"
                                                          << QStringList{QStringLiteral("File1=21 Moteur.SQD")};
        QTest::newRow("concepteur: nom long tapé") << "concepteur" << QStringList() << "Organisate"
                                                   << QStringList{QStringLiteral("Text1<<") + QString(60, u'W')};
        QTest::newRow("Livre du maître: ligne longue") << "concepteur" << QStringList{QStringLiteral("CLivreduMaitre")}
                                                       << "LDM" << QStringList{QStringLiteral("List1=") + longue};
        QTest::newRow("Chemin SQD: cases remplies")
            << "concepteur" << QStringList{QStringLiteral("BoutonRechCh")} << "FormChemin"
            << QStringList{QStringLiteral("Text1<<") + QString(80, u'W'),
                           QStringLiteral("Text2<<C:\\Tavelinx\\21\\") + QString(80, u'W')};
        QTest::newRow("Lecteur: chemins longs tapés")
            << "concepteur" << QStringList{QStringLiteral("Command14")} << "RenommeLecteurs"
            << QStringList{QStringLiteral("Text1<<Tavelinx\\Vuzaz\\Programmes\\Anciens\\Cours"),
                           QStringLiteral("Text2<<Formation\\Aeronautique\\Archives 2026\\Vues")};
        QTest::newRow("Réorg livret: cadre manuel") << "concepteur" << QStringList{QStringLiteral("Command23")}
                                                    << "Renumeroteur" << QStringList{QStringLiteral("Command5")};
        // The new names previewed once the entries to renumber are chosen.
        QTest::newRow("Réorg livret: entrées choisies")
            << "concepteur" << QStringList{QStringLiteral("Command23")} << "Renumeroteur"
            << QStringList{QStringLiteral("File2=21 Moteur.SQD"), QStringLiteral("List2=0102")};
    }
    void resteEnPlace()
    {
        QFETCH(QString, programme);
        QFETCH(QStringList, ouverture);
        QFETCH(QString, classe);
        QFETCH(QStringList, gestes);
        QWidget* principale = this->programme(programme);
        QVERIFY(principale);
        QVERIFY(QTest::qWaitForWindowExposed(principale));
        QWidget* fenetre = nullptr;
        ouvrir(principale, ouverture, classe, fenetre);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QRect> avant = places(fenetre);
        for (const QString& pas : gestes) {
            QTRY_VERIFY2(faire(principale, pas), qPrintable(pas));
            QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QMap<QString, QRect> apres = places(fenetre);
        QStringList bouges;
        for (auto i = avant.cbegin(); i != avant.cend(); ++i)
            if (apres.contains(i.key()) && apres.value(i.key()) != i.value())
                bouges << QStringLiteral("%1 : (%2,%3 %4 x %5) -> (%6,%7 %8 x %9)")
                              .arg(i.key())
                              .arg(i->x())
                              .arg(i->y())
                              .arg(i->width())
                              .arg(i->height())
                              .arg(apres.value(i.key()).x())
                              .arg(apres.value(i.key()).y())
                              .arg(apres.value(i.key()).width())
                              .arg(apres.value(i.key()).height());
        if (!bouges.isEmpty())
            qWarning().noquote() << bouges.join(u'\n');
        QVERIFY2(bouges.isEmpty(), qPrintable(u'\n' + bouges.join(u'\n')));
    }
};

TAVELINX_TEST_MAIN_ECRAN_CLASSE(TstDisposition)
#include "tst_disposition.moc"
