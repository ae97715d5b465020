// The course upkeep windows that rewrite course files, driven as an author
// would on a drive C: of fixtures: the views-folder rewriting of a run of
// course files, and the renumbering of views with their text rows and the
// course file, all or nothing when a write fails.
#include "BaseTexte.h"
#include "DecoupeNomVue.h"
#include "DecodageRetenu.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EditeurDeroule.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "EnvironnementTest.h"
#include "EtatPrive.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "JournalRenumerotation.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "PlanRenumerotation.h"
#include "ReglagesRegistre.h"
#include "BoutonElide.h"
#include "RenommeLecteurs.h"
#include "RenumerotationVues.h"
#include "TacheFond.h"
#include "Renumeroteur.h"
#include "RepriseDemarrage.h"
#include "TemporairePrive.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QTextEdit>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <sys/stat.h>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");

QByteArray lignes(const QList<QByteArray>& l)
{
    QByteArray o;
    for (const QByteArray& x : l)
        o += x + "\r\n";
    return o;
}

// The journal of the views folder of chapter 21, in the designer's state folder.
QString journal21()
{
    return JournalRenumerotation::fichier(natifC("Tavelinx/21"));
}

// What the designer's state folder holds.
QStringList etatsRestants()
{
    return QDir(EtatPrive::dossier("Duzovodoridu")).entryList(QDir::Files | QDir::Hidden);
}

QString natifBase()
{
    return natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb");
}

// Every row of table 21 as "Rpage|plain text of the RTF".
QStringList rangees()
{
    QStringList r;
    for (const QString& l :
         FabriqueBaseTexte::requete(natifBase(), "SELECT Rpage, Texte FROM \"21\" ORDER BY Rpage COLLATE NOCASE"))
        r << l.section('|', 0, 0) + '|' + (l.contains("vue ") ? l.mid(l.indexOf("vue ") + 4, 2) : QString());
    return r;
}

// After a renumbering of A3, A4 (A9 kept) that was stopped or recovered:
// wholly done (A4, A5, A9 with their pictures, rows and course lines) or
// wholly as before.
void verifierToutOuRien(bool terminee, const QString& sqd, const QByteArray& avant)
{
    if (terminee) {
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A4", "A5", "A9"}));
        QCOMPARE(lireOctets(natifC("Tavelinx/21/A4")), "image A3");
        QCOMPARE(lireOctets(natifC("Tavelinx/21/A5")), "image A4");
        QCOMPARE(rangees(), (QStringList{"A4|A3", "A5|A4", "A9|A9"}));
        QCOMPARE(lireOctets(sqd), lignes({"C:\\Tavelinx\\21", "A4", "A5", "A9"}));
    } else {
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A3", "A4", "A9"}));
        for (const QString v : {"A3", "A4", "A9"})
            QCOMPARE(lireOctets(natifC("Tavelinx/21/") + v), "image " + QByteArray(v.toLatin1()));
        QCOMPARE(rangees(), (QStringList{"A3|A3", "A4|A4", "A9|A9"}));
        QCOMPARE(lireOctets(sqd), avant);
    }
}
}

// Each entry of the course file (after its views folder line) names a view
// of chapter 21, and each of those views holds the picture given for it.
void verifierCours(const QString& sqd, const QList<QPair<QString, QByteArray>>& vues)
{
    QByteArray attendu = "C:\\Tavelinx\\21\r\n";
    QStringList noms;
    for (const auto& [nom, image] : vues) {
        attendu += nom.toLatin1() + "\r\n";
        noms << nom;
        QCOMPARE(lireOctets(natifC("Tavelinx/21/") + nom), image);
    }
    QCOMPARE(lireOctets(sqd), attendu);
    noms.sort();
    QStringList presentes = entrees(natifC("Tavelinx/21"));
    presentes.sort();
    QCOMPARE(presentes, noms);
}

// The next line the other designer prints ("pause", "fait"...).
QString ligneSuivante(QProcess& p)
{
    while (!p.canReadLine() && p.waitForReadyRead(30000)) {
    }
    return QString::fromUtf8(p.readLine()).trimmed();
}

class TstRenumeroteur : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> principale;
    QPointer<QWidget> f;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    template <typename T = QWidget> T* c(const QString& nom)
    {
        T* w = f ? f->findChild<T*>(nom) : nullptr;
        if (!w)
            qWarning() << "contrôle absent :" << nom;
        return w;
    }
    QString texte(const QString& nom) { return c<QLabel>(nom)->text(); }
    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }
    // Clicks a renumbering button and waits for the run it starts to end.
    void renumeroter(const QString& bouton)
    {
        clic(bouton);
        QTRY_VERIFY(!f || !qobject_cast<Renumeroteur*>(f.data())->occupe());
    }
    void taper(const QString& boite, const QString& texte)
    {
        auto* b = c<QLineEdit>(boite);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, texte);
    }
    // Ctrl-clicks the rows of a list, in that order.
    void choisir(QListWidget* liste, const QStringList& noms)
    {
        liste->clearSelection();
        for (const QString& n : noms) {
            const auto trouves = liste->findItems(n, Qt::MatchExactly);
            QVERIFY2(!trouves.isEmpty(), qPrintable(n));
            const QPoint p = liste->visualItemRect(trouves.first()).center();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
        }
    }

    // The tool opened on chapter 21, whose view A3 is a small red picture;
    // nullptr when the picture could not be written.
    Renumeroteur* renumeroteurSurA3()
    {
        vuesEtBase();
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (!image.save(natifC("Tavelinx/21/A3"), "BMP"))
            return nullptr;
        ReglagesRegistre::courant().EcritReglage(app, "REN_Chemin", "départ", "C:\\Tavelinx\\21");
        return renumeroteur();
    }
    Renumeroteur* renumeroteur()
    {
        principale = std::make_unique<QWidget>();
        auto* r = new Renumeroteur(principale.get(), natifBase(), principale.get());
        f = r;
        r->show();
        if (!QTest::qWaitForWindowExposed(r))
            qWarning() << "fenêtre non exposée";
        return r;
    }

    // Views A3, A4, A9 and a base whose table 21 holds their texts.
    void vuesEtBase()
    {
        for (const QString v : {"A3", "A4", "A9"})
            ecrireOctets(natifC("Tavelinx/21/") + v, "image " + v.toLatin1());
        QVERIFY(FabriqueBaseTexte::creer(natifBase(),
                                         {{"21",
                                           {{"A3", FabriqueBaseTexte::rtf("vue A3")},
                                            {"A4", FabriqueBaseTexte::rtf("vue A4")},
                                            {"A9", FabriqueBaseTexte::rtf("vue A9")}}}},
                                         QStringLiteral("01/12/2026 à 08:00:00")));
    }

    // The course of the chapter, read in course mode.
    Renumeroteur* coursOuvert(const QByteArray& contenu)
    {
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), contenu);
        ReglagesRegistre::courant().EcritReglage(app, "REN_Chemin", "départ2", "C:\\Tavelinx");
        Renumeroteur* r = renumeroteur();
        if (!c<QRadioButton>("Option1(2)")->isChecked())
            qWarning() << "pas en mode SQD";
        cliquerElement(c<ListeFichiers>("File2"), "21 Moteur.SQD");
        return r;
    }

    // Another designer, as a program of its own: with `autreUtilisateur`,
    // the state folder of another user.
    std::unique_ptr<QProcess> autreConcepteur(const QStringList& arguments, bool autreUtilisateur)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (autreUtilisateur)
            env.insert("XDG_STATE_HOME", EnvironnementTest::racine() + "/etat-autre");
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(TAVELINX_BIN_DIR "/renumerotation_enfant"), arguments);
        return p;
    }

    // Views and base made, the course A3, A4, A9 open, A3 and A4 chosen to
    // move one step up; answers the course file as it was before.
    QByteArray renumerotationA3A4Prete()
    {
        vuesEtBase();
        const QByteArray avant = lignes({"C:\\Tavelinx\\21", "A3", "A4", "A9"});
        coursOuvert(avant);
        choisir(c<QListWidget>("List2"), {"A3", "A4"});
        c<QScrollBar>("HScroll1")->setValue(1);
        return avant;
    }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        BaseTexte::attenteParDefaut() = 300;
        QDir().mkpath(natifC("Tavelinx/21"));
        QDir().mkpath(natifC("Tavelinx/Vuzaz/Programmes"));
    }
    void cleanup()
    {
        delete f.data();
        principale.reset();
    }

    // ---- Names ----------------------------------------------------------------

    void decoupage_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("prefixe");
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<bool>("entier");
        QTest::newRow("A12") << "A12"
                             << "A" << qint64(12) << true;
        QTest::newRow("012") << "012"
                             << "0" << qint64(12) << true;
        QTest::newRow("005") << "005"
                             << "00" << qint64(5) << true;
        QTest::newRow("17") << "17"
                            << "" << qint64(17) << true;
        QTest::newRow("A12.JPG") << "A12.JPG"
                                 << "A" << qint64(12) << false;
        QTest::newRow("A012") << "A012"
                              << "A" << qint64(12) << false;
        QTest::newRow("message") << "MESSAGE 12"
                                 << "M" << qint64(0) << false;
        QTest::newRow("blancs") << "A 1 2"
                                << "A" << qint64(12) << false;
    }
    void decoupage()
    {
        QFETCH(QString, nom);
        const NomVue v = DecoupeNomVue(nom);
        QTEST(v.prefixe, "prefixe");
        QTEST(v.numero, "numero");
        QTEST(v.entier(nom), "entier");
    }

    void nouveauxNoms_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("nouveau"); // empty: left unchanged
        QTest::newRow("012 - 2") << "012" << false << "010";
        QTest::newRow("010 - 2") << "010" << false << "08";
        QTest::newRow("009 + 2") << "009" << true << "0011";
        QTest::newRow("7 + 2") << "7" << true << "9";
        QTest::newRow("A2 - 2") << "A2" << false << "";
        QTest::newRow("message + 2") << "MESSAGE Bonjour" << true << "";
        QTest::newRow("programme + 2") << "C:\\Prog\\x.exe" << true << "";
    }
    void nouveauxNoms()
    {
        QFETCH(QString, entree);
        QFETCH(bool, plus);
        QFETCH(QString, nouveau);
        const auto plan = PlanRenumerotation::deroule(
            {}, {entree}, {0}, 2, plus ? PlanRenumerotation::Sens::Plus : PlanRenumerotation::Sens::Moins, {});
        QCOMPARE(plan.entrees, QStringList{nouveau.isEmpty() ? entree : nouveau});
        QCOMPARE(plan.etapes.size(), nouveau.isEmpty() ? 0 : 1);
    }

    // ---- Views-folder rewriting ------------------------------------------------------

    void reecriture_data()
    {
        QTest::addColumn<QString>("retire");
        QTest::addColumn<QString>("remplace");
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("apres"); // empty: not rewritten
        QTest::newRow("lecteur") << "C:\\"
                                 << "D:\\" << lignes({"c:\\Vuzaz\\21", "V1"}) << lignes({"D:\\Vuzaz\\21", "V1"});
        QTest::newRow("milieu du chemin")
            << "Vuzaz\\"
            << "E:\\Vues\\" << lignes({"c:\\Vuzaz\\21", "V1"}) << lignes({"E:\\Vues\\21", "V1"});
        QTest::newRow("texte vide") << ""
                                    << "X:" << lignes({"\\21", "V1"}) << lignes({"X:\\21", "V1"});
        QTest::newRow("absent de la ligne 1") << "Z:\\"
                                              << "D:\\" << lignes({"c:\\Vuzaz\\21", "Z:\\V1"}) << QByteArray();
        QTest::newRow("dernière ligne sans fin")
            << "C:\\"
            << "D:\\" << QByteArray("C:\\\xc9t\xe9\\21\r\nV1\nV2") << lignes({"D:\\\xc9t\xe9\\21", "V1", "V2"});
    }
    void reecriture()
    {
        QFETCH(QString, retire);
        QFETCH(QString, remplace);
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        QDir().mkpath(natifC("Cours"));
        const QByteArray autre = lignes({"C:\\Vuzaz\\21", "V9"});
        ecrireOctets(natifC("Cours/A.SQD"), autre);
        ecrireOctets(natifC("Cours/B.SQD"), avant);
        ecrireOctets(natifC("Cours/C.SQD"), avant);
        ecrireOctets(natifC("Cours/D.SQD"), avant);
        QFile::setPermissions(natifC("Cours/D.SQD"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        principale = std::make_unique<QWidget>();
        f = new RenommeLecteurs(principale.get(), "C:\\Cours", principale.get());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(c<QLineEdit>("Text1")->text(), "C:\\");
        QVERIFY(c<QPushButton>("Command1")->isEnabled()); // the first of several files is chosen
        taper("Text1", retire);
        taper("Text2", remplace);
        QCOMPARE(c<QPushButton>("Command1")->text(), "Retire ''" + retire + "'' Remplace par " + remplace);
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "B.SQD"));
        clic("Command1");
        QTRY_COMPARE(dialogues().bips, 1);
        QCOMPARE(lireOctets(natifC("Cours/A.SQD")), autre);
        QCOMPARE(lireOctets(natifC("Cours/B.SQD")), apres.isEmpty() ? avant : apres);
        QCOMPARE(lireOctets(natifC("Cours/C.SQD")), apres.isEmpty() ? avant : apres);
        // The read-only file stays whole and is not counted.
        QCOMPARE(lireOctets(natifC("Cours/D.SQD")), avant);
        QCOMPARE(texte("Label1"), apres.isEmpty() ? "0" : "2");
        QCOMPARE(c<ListeFichiers>("File1")->fichier(), "D.SQD");
        // "&Retour" keeps the texts and shows the main window.
        clic("Command2");
        QTRY_VERIFY(f.isNull());
        QVERIFY(principale->isVisible());
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "Text1", "?"), retire);
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "Text2", "?"), remplace);
        VERIFIER_DIALOGUES();
    }

    void retourPendantLaReecriture()
    {
        QDir().mkpath(natifC("Cours"));
        const QByteArray avant = lignes({"C:\\Vuzaz\\21", "V1"});
        for (const QString n : {"A.SQD", "B.SQD", "C.SQD"})
            ecrireOctets(natifC("Cours/") + n, avant);
        principale = std::make_unique<QWidget>();
        f = new RenommeLecteurs(principale.get(), "C:\\Cours", principale.get());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        taper("Text2", "D:\\");
        // "&Retour" pressed once the first file is done: the run stops there
        // and the window goes, the texts kept.
        connect(f->findChild<TacheFond*>(), &TacheFond::progression, f, [this](qint64 faites) {
            if (faites == 1)
                clic("Command2");
        });
        clic("Command1");
        QTRY_VERIFY(f.isNull());
        QVERIFY(principale->isVisible());
        QCOMPARE(lireOctets(natifC("Cours/A.SQD")), lignes({"D:\\Vuzaz\\21", "V1"}));
        QCOMPARE(lireOctets(natifC("Cours/B.SQD")), avant);
        QCOMPARE(lireOctets(natifC("Cours/C.SQD")), avant);
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "Text2", "?"), "D:\\");
    }

    // Long paths typed in either box leave the lists their width: the run
    // button keeps its own, its caption whole in its tooltip.
    void cheminsLongsTapes_data()
    {
        QTest::addColumn<QString>("boite");
        QTest::newRow("texte à retirer") << "Text1";
        QTest::newRow("remplacement") << "Text2";
    }
    void cheminsLongsTapes()
    {
        QFETCH(QString, boite);
        QDir().mkpath(natifC("Cours"));
        for (const QString n : {"A.SQD", "B.SQD"})
            ecrireOctets(natifC("Cours/") + n, lignes({"C:\\Vuzaz\\21", "V1"}));
        principale = std::make_unique<QWidget>();
        f = new RenommeLecteurs(principale.get(), "C:\\Cours", principale.get());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList listes{"Drive1", "Dir1", "File1"};
        QList<int> largeurs;
        for (const QString& l : listes)
            largeurs << c(l)->width();
        const QSize fenetre = f->size();
        const int bouton = c("Command1")->width();
        const QString chemin = "D:\\Formation\\Aeronautique\\Conditionnement d'air\\Archives 2026\\Vues";
        taper(boite, chemin);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (int i = 0; i < listes.size(); ++i)
            QCOMPARE(c(listes[i])->width(), largeurs[i]);
        QCOMPARE(f->size(), fenetre);
        auto* command1 = c<BoutonElide>("Command1");
        QCOMPARE(command1->width(), bouton);
        const QString legende = boite == "Text1" ? "Retire ''" + chemin + "'' Remplace par C:\\"
                                                 : "Retire ''C:\\'' Remplace par " + chemin;
        QCOMPARE(command1->text(), legende);
        QCOMPARE(command1->toolTip(), legende);
        // The caption drawn is cut to the button, never past its edge.
        QVERIFY(command1->texteAffiche().endsWith(QChar(0x2026)));
        QVERIFY(command1->fontMetrics().horizontalAdvance(command1->texteAffiche()) < command1->width());
        clic("Command2");
        QTRY_VERIFY(f.isNull());
    }

    // ---- Renumbering: views mode -------------------------------------------------------

    void vues_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("moins 1") << false << QStringList{"A2", "A3", "A8"} << QStringList{"A2|A3", "A3|A4", "A8|A9"};
        QTest::newRow("plus 1") << true << QStringList{"A10", "A4", "A5"} << QStringList{"A10|A9", "A4|A3", "A5|A4"};
    }
    void vues()
    {
        QFETCH(bool, plus);
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, lignes);
        vuesEtBase();
        ReglagesRegistre::courant().EcritReglage(app, "REN_Chemin", "départ", "C:\\Tavelinx\\21");
        renumeroteur();
        dialogues().attendreMessage("Attention, les déroulés de cours appelant les vues modifiées");
        QTest::mouseClick(c<QRadioButton>("Option1(1)"), Qt::LeftButton);
        QTest::keyClicks(c<QLineEdit>("Text1"), "a");
        QCOMPARE(c<QLineEdit>("Text1")->text(), "A");
        clic("Command1");
        QCOMPARE(textes(c<QListWidget>("List1")), (QStringList{"A3", "A4", "A9"}));
        QCOMPARE(texte("Label3"), "3 Vues correspondantes.");
        c<QScrollBar>("HScroll1")->setValue(1);
        QCOMPARE(c<QPushButton>("Plus")->text(), "+1");
        QCOMPARE(c<QPushButton>("Moins")->text(), "-1");
        choisir(c<QListWidget>("List1"), {"A3", "A4", "A9"});
        renumeroter(plus ? "Plus" : "Moins");
        QCOMPARE(texte("Label5"), "Ok");
        QCOMPARE(entrees(natifC("Tavelinx/21")), fichiers);
        QCOMPARE(rangees(), lignes);
        for (const QString& l : lignes)
            QCOMPARE(lireOctets(natifC("Tavelinx/21/") + l.section('|', 0, 0)),
                     "image A" + l.section('|', 1).mid(1).toLatin1());
        // No stamp is written by a renumbering.
        QCOMPARE(FabriqueBaseTexte::requete(natifBase(), "SELECT MAJ FROM MAJ"), QStringList{"01/12/2026 à 08:00:00"});
        VERIFIER_DIALOGUES();
    }

    // ---- Renumbering: course mode -------------------------------------------------------

    void cours()
    {
        vuesEtBase();
        coursOuvert(lignes({"C:\\Tavelinx\\21", "A3", "a4", "MESSAGE Bonjour", "C:\\Prog\\x.exe", "", "A9"}));
        auto* list2 = c<QListWidget>("List2");
        QCOMPARE(list2->count(), 6);
        QCOMPARE(texte("Label3"), "6 Vues dans le déroulé.");
        choisir(list2, {"A3", "a4", "MESSAGE Bonjour"});
        QCOMPARE(texte("Label6(0)"), "M2");
        renumeroter("Plus");
        VERIFIER_DIALOGUES();
        QCOMPARE(texte("Label5"), "Ok");
        QCOMPARE(textes(list2), (QStringList{"A5", "a6", "MESSAGE Bonjour", "C:\\Prog\\x.exe", "", "A9"}));
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")),
                 lignes({"C:\\Tavelinx\\21", "A5", "A6", "MESSAGE BONJOUR", "C:\\Prog\\x.exe", "A9"}));
        QCOMPARE(rangees(), (QStringList{"A5|A3", "a6|A4", "A9|A9"}));
        QCOMPARE(lireOctets(natifC("Tavelinx/21/A5")), "image A3");
        QCOMPARE(lireOctets(natifC("Tavelinx/21/a6")), "image A4");
    }

    void ecrasement_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("non") << false;
        QTest::newRow("oui") << true;
    }
    void ecrasement()
    {
        QFETCH(bool, oui);
        vuesEtBase();
        const QByteArray avant = lignes({"C:\\Tavelinx\\21", "A3", "A9"});
        coursOuvert(avant);
        choisir(c<QListWidget>("List2"), {"A3"});
        c<QScrollBar>("HScroll1")->setValue(6);
        QCOMPARE(texte("Label6(0)"), "A9");
        dialogues().attendreMessage("Le fichier A9 existe, Ecraser ?",
                                    oui ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        renumeroter("Plus");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Attention");
        if (oui) {
            QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A4", "A9"}));
            QCOMPARE(lireOctets(natifC("Tavelinx/21/A9")), "image A3");
            // The replaced view's text goes with it: A9 has one row, A3's.
            QCOMPARE(rangees(), (QStringList{"A4|A4", "A9|A3"}));
            QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), lignes({"C:\\Tavelinx\\21", "A9", "A9"}));
        } else {
            QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A3", "A4", "A9"}));
            QCOMPARE(rangees(), (QStringList{"A3|A3", "A4|A4", "A9|A9"}));
            QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), avant);
        }
        for (const QString& n : entrees(natifC("Tavelinx/21")))
            QVERIFY2(!n.startsWith('.'), qPrintable(n));
    }

    // A course that names a view twice, both entries selected: the second
    // meets the question for the name just given to the first.
    void vueNommeeDeuxFois_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QByteArray>("apres");
        QTest::newRow("oui") << true << lignes({"C:\\Tavelinx\\21", "A5", "A5"});
        QTest::newRow("non") << false << lignes({"C:\\Tavelinx\\21", "A3", "A5"});
    }
    void vueNommeeDeuxFois()
    {
        QFETCH(bool, oui);
        QFETCH(QByteArray, apres);
        vuesEtBase();
        coursOuvert(lignes({"C:\\Tavelinx\\21", "A3", "A3"}));
        auto* list2 = c<QListWidget>("List2");
        list2->selectAll();
        dialogues().attendreMessage("Le fichier A5 existe, Ecraser ?",
                                    oui ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        renumeroter("Plus");
        VERIFIER_DIALOGUES();
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), apres);
        // The moved view stays whole, its text follows it once.
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A4", "A5", "A9"}));
        QCOMPARE(lireOctets(natifC("Tavelinx/21/A5")), "image A3");
        QCOMPARE(rangees(), (QStringList{"A4|A4", "A5|A3", "A9|A9"}));
    }

    void renommageManuel()
    {
        vuesEtBase();
        coursOuvert(lignes({"C:\\Tavelinx\\21", "A3", "A4"}));
        auto* list2 = c<QListWidget>("List2");
        choisir(list2, {"A4"});
        clic("Command5");
        QVERIFY(c<QWidget>("Frame4")->isVisible());
        QCOMPARE(c<QLineEdit>("Text4")->text(), "A4");
        QTest::keyClicks(c<QLineEdit>("Text5"), "Turbine2");
        renumeroter("Command6");
        VERIFIER_DIALOGUES();
        QCOMPARE(texte("Label5"), "Ok");
        QCOMPARE(c<QLineEdit>("Text4")->text(), "");
        QCOMPARE(textes(list2), (QStringList{"A3", "Turbine2"}));
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A3", "A9", "Turbine2"}));
        QCOMPARE(rangees(), (QStringList{"A3|A3", "A9|A9", "Turbine2|A4"}));
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), lignes({"C:\\Tavelinx\\21", "A3", "TURBINE2"}));
    }

    void suppressionPuisRetour()
    {
        vuesEtBase();
        const QByteArray avant = lignes({"C:\\Tavelinx\\21", "A3", "A4"});
        coursOuvert(avant);
        choisir(c<QListWidget>("List2"), {"A3"});
        clic("Command4");
        QCOMPARE(textes(c<QListWidget>("List2")), QStringList{"A4"});
        clic("Command2");
        QTRY_VERIFY(f.isNull());
        QVERIFY(principale->isVisible());
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), avant);
    }

    // ---- Files mode, display, full-screen picture ------------------------------------------

    // The picture is decoded off the window's thread; a view refused unread
    // (listed, then replaced by a named pipe, a link to /dev/zero or a file
    // far too big) is named in the empty picture.
    void imageHorsDeLaFenetre_data() { lignesVuesRefusees("A9"); }
    void imageHorsDeLaFenetre()
    {
        QFETCH(int, genre);
        QFETCH(QString, refus);
        Renumeroteur* r = renumeroteurSurA3();
        QVERIFY(r);
        dialogues().attendreMessage("Attention, les déroulés de cours appelant les vues modifiées");
        QTest::mouseClick(c<QRadioButton>("Option1(0)"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QVERIFY(FichiersHostiles::fabriquer(FichiersHostiles::Genre(genre), natifC("Tavelinx/21/A9"),
                                            ChargeurImage::octetsMax() + 1, lireOctets(natifC("Tavelinx/21/A3"))));
        FichiersHostiles::Debloqueur garde(natifC("Tavelinx/21/A9"), std::chrono::seconds(20));
        verifierVueHorsDeLaFenetre(
            r, c<QLabel>("Image1"), [this](const QString& nom) { cliquerElement(c<ListeFichiers>("File1"), nom); },
            "A9", "A3", refus);
        QVERIFY2(!garde.arreter(), "l'outil attendait un écrivain sur le tube");
    }

    void modeFichiers()
    {
        Renumeroteur* r = renumeroteurSurA3();
        QVERIFY(r);
        QCOMPARE(r->windowTitle(), "Réorganisation de déroulés");
        QCOMPARE(r->Ata, "21");
        dialogues().attendreMessage("Attention, les déroulés de cours appelant les vues modifiées");
        QTest::mouseClick(c<QRadioButton>("Option1(0)"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QVERIFY(c<QWidget>("File1")->isVisible());
        QVERIFY(!c<QWidget>("Frame3")->isVisible());
        QVERIFY(!c<QWidget>("List2")->isVisible());
        QCOMPARE(texte("Label2"), "3 fichiers");
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "A4"));
        QVERIFY(c<QTextEdit>("Text2")->toPlainText().contains("vue A4"));
        ecrireOctets(natifC("Tavelinx/21/Notes"), "texte");
        c<ListeFichiers>("File1")->rafraichir();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "Notes"));
        QCOMPARE(c<QTextEdit>("Text2")->toPlainText(), "Pas d'enregistrement ! ");
        // The picture, then full screen and back.
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "A3"));
        attendreVues(r);
        QVERIFY(!c<QLabel>("Image1")->pixmap().isNull());
        QTest::mouseClick(c<QLabel>("Image1"), Qt::LeftButton);
        QWidget* plein = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "AFFREN" && w->isVisible())
                plein = w;
        QVERIFY(plein);
        QVERIFY(!r->isVisible());
        QCOMPARE(qobject_cast<QLabel*>(plein)->pixmap().size(), QSize(8, 6));
        QTest::mouseClick(plein, Qt::LeftButton);
        QVERIFY(r->isVisible());
        QCOMPARE(c<ListeFichiers>("File1")->fichier(), "A3");
    }

    void apercuEtPas()
    {
        vuesEtBase();
        coursOuvert(lignes({"C:\\Tavelinx\\21", "012", "A3"}));
        choisir(c<QListWidget>("List2"), {"012"});
        QCOMPARE(texte("Label6(0)"), "014");
        QCOMPARE(texte("Label6(1)"), "010");
        QCOMPARE(texte("Label5"), "1 Fichiers sélectionné(s)");
        c<QScrollBar>("HScroll1")->setValue(5);
        QCOMPARE(c<QPushButton>("Plus")->text(), "+5");
        QCOMPARE(texte("Label6(1)"), "07");
        QVERIFY(c<QTextEdit>("Text2")->toPlainText().isEmpty());
        choisir(c<QListWidget>("List2"), {"A3"});
        QVERIFY(c<QTextEdit>("Text2")->toPlainText().contains("vue A3"));
        VERIFIER_DIALOGUES();
    }

    // ---- The main window's buttons ---------------------------------------------------------

    void boutonsDeLaFenetrePrincipale()
    {
        ModeAffichageSimule affichage;
        ModeAffichage::installer(&affichage);
        Ecran::fixer(QSize(1280, 1024));
        vuesEtBase();
        auto& reglages = ReglagesRegistre::courant();
        reglages.EcritReglage(app, "Chemin", "TextVisible", "Non");
        reglages.EcritReglage(app, "Chemin", "BD", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        {
            Organisate o;
            QVERIFY(o.demarrer());
            QVERIFY(QTest::qWaitForWindowExposed(&o));
            auto* command23 = o.findChild<QPushButton*>("Command23");
            QVERIFY(command23);
            QCOMPARE(command23->toolTip(), "Réorganisation après modif de livret.");
            clicCadrePlus(&o, "Command23");
            Renumeroteur* r = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* outil = qobject_cast<Renumeroteur*>(w); outil && outil->isVisible())
                    r = outil;
            QVERIFY(r);
            QVERIFY(!o.isVisible());
            QVERIFY(!o.Data1().ouverte());
            QCOMPARE(r->windowIcon().cacheKey(), command23->icon().cacheKey());
            QVERIFY(r->findChild<QLineEdit*>("Text3")->text().endsWith("TextSQD.mdb"));
            QTest::mouseClick(r->findChild<QPushButton*>("Command2"), Qt::LeftButton);
            QTRY_VERIFY(o.isVisible());
            QVERIFY(o.Data1().baseUtilisable());

            auto* command14 = o.findChild<QPushButton*>("Command14");
            QVERIFY(command14);
            QCOMPARE(command14->toolTip(),
                     "Change le chemin des vues d'un répertoire de fichiers SQD. (pour initiés seulement).");
            clicCadrePlus(&o, "Command14");
            RenommeLecteurs* l = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* outil = qobject_cast<RenommeLecteurs*>(w); outil && outil->isVisible())
                    l = outil;
            QVERIFY(l);
            QVERIFY(!o.isVisible());
            QCOMPARE(l->findChild<ListeDossiers*>("Dir1")->chemin(), o.findChild<ListeDossiers*>("Dir1")->chemin());
            QTest::mouseClick(l->findChild<QPushButton*>("Command2"), Qt::LeftButton);
            QTRY_VERIFY(o.isVisible());
        }
        ModeAffichage::installer(nullptr);
        Ecran::liberer();
        VERIFIER_DIALOGUES();
    }

    // With a course open in the main window, "Réorg livret" opens on that
    // course's views folder and on the folder of its course file, whatever
    // folders were kept from the tool's last use.
    void ouvertSurLeCoursOuvert()
    {
        ModeAffichageSimule affichage;
        ModeAffichage::installer(&affichage);
        Ecran::fixer(QSize(1280, 1024));
        vuesEtBase();
        ecrireOctets(natifC("Cours/22 Freins.SQD"), "C:\\Tavelinx\\21\r\nA3\r\n");
        QDir().mkpath(natifC("Ailleurs"));
        auto& reglages = ReglagesRegistre::courant();
        reglages.EcritReglage(app, "Chemin", "TextVisible", "Non");
        reglages.EcritReglage(app, "Chemin", "BD", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        reglages.EcritReglage(app, "Chemin", "CheminOrg", "C:\\Cours");
        reglages.EcritReglage(app, "REN_Chemin", "départ", "C:\\Ailleurs");
        reglages.EcritReglage(app, "REN_Chemin", "départ2", "C:\\Ailleurs");
        {
            Organisate o;
            QVERIFY(o.demarrer());
            QVERIFY(QTest::qWaitForWindowExposed(&o));
            QVERIFY(cliquerElement(o.centralWidget()->findChild<ListeFichiers*>("File1"), "22 Freins.SQD"));
            QCOMPARE(o.editeur().chemin(), "C:\\Tavelinx\\21");
            clicCadrePlus(&o, "Command23");
            Renumeroteur* r = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* outil = qobject_cast<Renumeroteur*>(w); outil && outil->isVisible())
                    r = outil;
            QVERIFY(r);
            QCOMPARE(r->findChild<ListeDossiers*>("Dir1")->chemin(), "C:\\Tavelinx\\21");
            QCOMPARE(r->findChild<ListeFichiers*>("File2")->chemin(), "C:\\Cours");
            QTest::mouseClick(r->findChild<QPushButton*>("Command2"), Qt::LeftButton);
            QTRY_VERIFY(o.isVisible());
        }
        ModeAffichage::installer(nullptr);
        Ecran::liberer();
    }

    // ---- A failing write leaves everything as it was --------------------------------------

    void echecs_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("déroulé en lecture seule") << "lecture seule";
        QTest::newRow("base tenue par un autre programme") << "base verrouillée";
        QTest::newRow("vue impossible à renommer") << "vue";
        QTest::newRow("dossier des vues remplacé par un lien") << "lien";
    }
    void echecs()
    {
        QFETCH(QString, cas);
        vuesEtBase();
        if (cas == "lien") {
            // The views went elsewhere; a link stands in the folder's place.
            QVERIFY(QDir().mkpath(natifD("Ailleurs")));
            QVERIFY(QDir().rename(natifC("Tavelinx/21"), natifD("Ailleurs/21")));
            QVERIFY(QFile::link(natifD("Ailleurs/21"), natifC("Tavelinx/21")));
        }
        const QByteArray avant = lignes({"C:\\Tavelinx\\21", "A3", "A4", "A9"});
        coursOuvert(avant);
        const QString sqd = natifC("Tavelinx/21 Moteur.SQD");
        std::optional<QSqlDatabase> autre;
        if (cas == "lecture seule") {
            QVERIFY(QFile::setPermissions(sqd, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (cas == "base verrouillée") {
            autre = QSqlDatabase::addDatabase("QSQLITE", "autre programme");
            autre->setDatabaseName(natifBase());
            QVERIFY(autre->open());
            QVERIFY(QSqlQuery(*autre).exec("BEGIN EXCLUSIVE"));
        } else if (cas == "vue") {
            // A folder bears the name A3 is to take: A4 moves first (plus runs
            // from the highest number), then A3 cannot.
            QDir().mkpath(natifC("Tavelinx/21/A5"));
        }
        choisir(c<QListWidget>("List2"), {"A3", "A4"});
        if (cas == "vue")
            dialogues().attendreMessage("Le fichier A5 existe, Ecraser ?", Dialogues::Reponse::Oui);
        dialogues().attendreMessage("Fichier indisponible");
        renumeroter("Plus");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Opération non effectuée");
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Critique);
        if (autre) {
            QSqlQuery(*autre).exec("ROLLBACK");
            autre->close();
            autre.reset();
            QSqlDatabase::removeDatabase("autre programme");
        }
        QVERIFY(QFile::setPermissions(sqd, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(lireOctets(sqd), avant);
        QStringList attendus{"A3", "A4", "A9"};
        if (cas == "vue")
            attendus.insert(2, "A5");
        QCOMPARE(entrees(natifC("Tavelinx/21")), attendus);
        for (const QString v : {"A3", "A4", "A9"})
            QCOMPARE(lireOctets(natifC("Tavelinx/21/") + v), "image " + QByteArray(v.toLatin1()));
        QCOMPARE(rangees(), (QStringList{"A3|A3", "A4|A4", "A9|A9"}));
        QCOMPARE(textes(c<QListWidget>("List2")), (QStringList{"A3", "A4", "A9"}));
        QCOMPARE(texte("Label5"), "");
    }

    // The designer's state folder refused: the box says why, naming the
    // folder at fault and the command that mends it; nothing moves.
    void dossierDEtatRefuseDit()
    {
        vuesEtBase();
        const QByteArray avant = lignes({"C:\\Tavelinx\\21", "A3", "A4", "A9"});
        coursOuvert(avant);
        const QString ouvert = EnvironnementTest::racine() + "/ouvert-" + QFileInfo(EnvironnementTest::racineC()).fileName();
        QVERIFY(QDir().mkpath(ouvert));
        QVERIFY(::chmod(QFile::encodeName(ouvert).constData(), 0777) == 0);
        qputenv("XDG_STATE_HOME", QFile::encodeName(ouvert + "/etat"));
        choisir(c<QListWidget>("List2"), {"A3", "A4"});
        dialogues().attendreMessage("Fichier indisponible\nle dossier d'état du programme ne peut pas être utilisé : "
                                    "le dossier "
                                    + ouvert
                                    + " peut être modifié par d'autres utilisateurs (pour l'en empêcher : chmod go-w "
                                    + ouvert + ") ; le dossier " + ouvert + "/etat/tavelinx/Duzovodoridu n'est pas utilisé");
        renumeroter("Plus");
        VERIFIER_DIALOGUES();
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A3", "A4", "A9"}));
        QCOMPARE(lireOctets(natifC("Tavelinx/21 Moteur.SQD")), avant);
        QVERIFY(!QFileInfo::exists(ouvert + "/etat"));
    }

    // ---- A run cut short is completed or undone afterwards -----------------------------

    // Plus 1 on A3 and A4 runs A4 -> A5, then A3 -> A4: a chain whose undo
    // must run backwards. The run stops where a crash would stop it; the
    // tool's next opening (or the designer's start) completes or undoes it
    // and says which.
    void interruption_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("apres"); // moves done before the stop
        QTest::addColumn<bool>("terminee");
        QTest::addColumn<bool>("auDemarrage"); // recovered by the designer's start, else by the tool
        const int renommage = int(RenumerotationVues::Point::Renommage);
        QTest::newRow("avant le premier renommage") << renommage << 0 << false << false;
        QTest::newRow("entre deux renommages") << renommage << 1 << false << false;
        QTest::newRow("entre deux renommages, au démarrage") << renommage << 1 << false << true;
        QTest::newRow("avant le déroulé") << int(RenumerotationVues::Point::Cours) << 0 << false << false;
        QTest::newRow("avant la validation") << int(RenumerotationVues::Point::Validation) << 0 << false << false;
        QTest::newRow("après la validation") << int(RenumerotationVues::Point::Valide) << 0 << true << false;
        QTest::newRow("après la validation, au démarrage")
            << int(RenumerotationVues::Point::Valide) << 0 << true << true;
    }
    void interruption()
    {
        QFETCH(int, point);
        QFETCH(int, apres);
        QFETCH(bool, terminee);
        QFETCH(bool, auDemarrage);
        const QByteArray avant = renumerotationA3A4Prete();
        const QString sqd = natifC("Tavelinx/21 Moteur.SQD");
        RenumerotationVues::PassageArret::fixer([&](RenumerotationVues::Point p, int n, bool& arreter) {
            arreter = int(p) == point && n == apres;
        });
        dialogues().attendreMessage("Fichier indisponible");
        renumeroter("Plus");
        RenumerotationVues::PassageArret::fixer({});
        // Left as a killed process leaves it: the journal in the state folder,
        // none beside the views.
        QVERIFY(QFileInfo::exists(journal21()));
        QCOMPARE(entrees(natifC("Tavelinx/21")).filter(".renumerotation"), QStringList());
        delete f.data();
        principale.reset();
        dialogues().reinitialiser();

        const QString attendu = terminee ? "a été terminée" : "a été annulée";
        dialogues().attendreMessage(attendu);
        if (auDemarrage) {
            principale = std::make_unique<QWidget>();
            RepriseDemarrage::executer(principale.get(), natifBase());
        } else {
            renumeroteur();
        }
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.last().texte.contains("C:\\Tavelinx\\21"));
        verifierToutOuRien(terminee, sqd, avant);
        if (QTest::currentTestFailed())
            return;
        // Nothing is left to recover: a later opening says nothing.
        QCOMPARE(etatsRestants(), QStringList());
        delete f.data();
        dialogues().reinitialiser();
        renumeroteur();
        VERIFIER_DIALOGUES();
    }

    // Failures met after the files moved: everything goes back at once.
    void echecApresLesRenommages_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("réécriture du déroulé refusée") << "déroulé";
        QTest::newRow("validation de la base refusée") << "validation";
    }
    void echecApresLesRenommages()
    {
        QFETCH(QString, cas);
        const QByteArray avant = renumerotationA3A4Prete();
        const QString sqd = natifC("Tavelinx/21 Moteur.SQD");
        std::optional<QSqlDatabase> lecteur;
        RenumerotationVues::PassageArret::fixer([&](RenumerotationVues::Point p, int, bool&) {
            if (cas == "déroulé" && p == RenumerotationVues::Point::Cours) {
                // The course file turns read-only once the views moved.
                QFile::setPermissions(sqd, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            } else if (cas == "validation" && p == RenumerotationVues::Point::Validation) {
                // Another program reads the base: the commit cannot end.
                lecteur = QSqlDatabase::addDatabase("QSQLITE", "lecteur");
                lecteur->setDatabaseName(natifBase());
                lecteur->open();
                QSqlQuery q(*lecteur);
                q.exec("BEGIN");
                q.exec("SELECT count(*) FROM \"21\"");
                q.next();
            }
        });
        dialogues().attendreMessage("Fichier indisponible");
        renumeroter("Plus");
        RenumerotationVues::PassageArret::fixer({});
        VERIFIER_DIALOGUES();
        if (lecteur) {
            QSqlQuery(*lecteur).exec("ROLLBACK");
            lecteur->close();
            lecteur.reset();
            QSqlDatabase::removeDatabase("lecteur");
        }
        QVERIFY(QFile::setPermissions(sqd, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A3", "A4", "A9"}));
        for (const QString v : {"A3", "A4", "A9"})
            QCOMPARE(lireOctets(natifC("Tavelinx/21/") + v), "image " + QByteArray(v.toLatin1()));
        QCOMPARE(rangees(), (QStringList{"A3|A3", "A4|A4", "A9|A9"}));
        QCOMPARE(lireOctets(sqd), avant);
        QCOMPARE(textes(c<QListWidget>("List2")), (QStringList{"A3", "A4", "A9"}));
    }

    // A number that would fall to 0 stays; a rename that changes the case
    // only keeps the file and gives the row and the course the new spelling,
    // also when the run is cut short before the commit and undone.
    void casLimites_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("coupe");
        QTest::newRow("numéro à zéro") << "zéro" << false;
        QTest::newRow("casse seule") << "casse" << false;
        QTest::newRow("casse seule, coupée avant la validation") << "casse" << true;
    }
    void casLimites()
    {
        QFETCH(QString, cas);
        QFETCH(bool, coupe);
        for (const QString v : {"A2", "A3", "A4"})
            ecrireOctets(natifC("Tavelinx/21/") + v, "image " + v.toLatin1());
        QVERIFY(FabriqueBaseTexte::creer(natifBase(),
                                         {{"21",
                                           {{"A2", FabriqueBaseTexte::rtf("vue A2")},
                                            {"A3", FabriqueBaseTexte::rtf("vue A3")},
                                            {"A4", FabriqueBaseTexte::rtf("vue A4")}}}},
                                         QStringLiteral("01/12/2026 à 08:00:00")));
        const QByteArray avant = lignes({"C:\\Tavelinx\\21", "A2", "A3", "A4"});
        const QString sqd = natifC("Tavelinx/21 Moteur.SQD");
        coursOuvert(avant);
        auto* list2 = c<QListWidget>("List2");
        if (cas == "zéro") {
            choisir(list2, {"A2", "A3"});
            renumeroter("Moins");
            VERIFIER_DIALOGUES();
            QCOMPARE(textes(list2), (QStringList{"A2", "A1", "A4"}));
            QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A1", "A2", "A4"}));
            QCOMPARE(lireOctets(natifC("Tavelinx/21/A1")), "image A3");
            QCOMPARE(rangees(), (QStringList{"A1|A3", "A2|A2", "A4|A4"}));
            QCOMPARE(lireOctets(sqd), lignes({"C:\\Tavelinx\\21", "A2", "A1", "A4"}));
            return;
        }
        choisir(list2, {"A4"});
        clic("Command5");
        QTest::keyClicks(c<QLineEdit>("Text5"), "a4");
        if (coupe) {
            RenumerotationVues::PassageArret::fixer([](RenumerotationVues::Point p, int, bool& arreter) {
                arreter = p == RenumerotationVues::Point::Validation;
            });
            dialogues().attendreMessage("Fichier indisponible");
        }
        renumeroter("Command6");
        RenumerotationVues::PassageArret::fixer({});
        VERIFIER_DIALOGUES();
        // The view keeps its file: for the drive layer both names are one.
        QCOMPARE(lireOctets(natifC("Tavelinx/21/A4")), "image A4");
        if (!coupe) {
            QCOMPARE(textes(list2), (QStringList{"A2", "A3", "a4"}));
            QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A2", "A3", "A4"}));
            QCOMPARE(rangees(), (QStringList{"A2|A2", "A3|A3", "a4|A4"}));
            QCOMPARE(lireOctets(sqd), avant);
            return;
        }
        delete f.data();
        dialogues().reinitialiser();
        dialogues().attendreMessage("a été annulée");
        renumeroteur();
        VERIFIER_DIALOGUES();
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"A2", "A3", "A4"}));
        QCOMPARE(rangees(), (QStringList{"A2|A2", "A3|A3", "A4|A4"}));
        QCOMPARE(lireOctets(sqd), avant);
    }

    // ---- A run in steps: stopped, closed, watched ----------------------------------------

    // Plus 1 on A3 and A4: steps A4 -> A5, A3 -> A4, the course file, the
    // text rows. "Retour" or a close before a step stops the run there:
    // what was done goes back and the window goes; past the last step the
    // renumbering holds. The author is told which, and no journal is left.
    void arretEnCours_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<int>("apres"); // steps done when the stop comes
        QTest::addColumn<bool>("terminee");
        QTest::newRow("Retour avant le premier renommage") << "Retour" << 0 << false;
        QTest::newRow("Retour entre deux renommages") << "Retour" << 1 << false;
        QTest::newRow("Retour avant le déroulé") << "Retour" << 2 << false;
        QTest::newRow("Retour avant les lignes de texte") << "Retour" << 3 << false;
        QTest::newRow("Retour après la dernière étape") << "Retour" << 4 << true;
        QTest::newRow("fermeture entre deux renommages") << "fermeture" << 1 << false;
        QTest::newRow("fermeture avant les lignes de texte") << "fermeture" << 3 << false;
        QTest::newRow("destruction entre deux renommages") << "destruction" << 1 << false;
        QTest::newRow("destruction avant le déroulé") << "destruction" << 2 << false;
    }
    void arretEnCours()
    {
        QFETCH(QString, geste);
        QFETCH(int, apres);
        QFETCH(bool, terminee);
        const QByteArray avant = renumerotationA3A4Prete();
        const QString sqd = natifC("Tavelinx/21 Moteur.SQD");
        const auto arreter = [this, geste] {
            if (geste == "Retour")
                clic("Command2");
            else if (geste == "fermeture")
                f->close();
            else
                f->deleteLater();
        };
        qint64 vues = -1;
        connect(f->findChild<TacheFond*>(), &TacheFond::progression, f, [&, arreter](qint64 faites, qint64 total) {
            vues = total;
            if (faites == apres)
                arreter();
        });
        if (geste != "destruction")
            dialogues().attendreMessage(terminee ? "La réorganisation était terminée : elle est conservée."
                                                 : "Réorganisation arrêtée : les vues, le déroulé et les textes "
                                                   "sont restés comme avant.");
        clic("Plus");
        if (apres == 0)
            arreter();
        QTRY_VERIFY(f.isNull());
        VERIFIER_DIALOGUES();
        if (apres > 0)
            QCOMPARE(vues, 4);
        QVERIFY(principale->isVisible() || geste == "destruction");
        QVERIFY(!QFileInfo::exists(journal21()));
        QCOMPARE(etatsRestants(), QStringList());
        verifierToutOuRien(terminee, sqd, avant);
        if (QTest::currentTestFailed())
            return;
        // Nothing waits to be recovered: the next opening says nothing.
        dialogues().reinitialiser();
        renumeroteur();
        VERIFIER_DIALOGUES();
    }

    // Plus 1 on A3 and A4 (A4 -> A5, A3 -> A4, the course file, the rows),
    // stopped by "Retour" or ended by a failed step, while another program
    // changed what the run had done: the undo puts back only what is still
    // as the run left it, leaves the rest, says which and why, and keeps a
    // course file that names views that are there. The rows are never
    // re-keyed before the last step: they stay as before.
    void annulationApresUnAutreProgramme_data()
    {
        QTest::addColumn<QString>("changement");
        QTest::addColumn<int>("apres");  // steps done when it comes
        QTest::addColumn<bool>("echec"); // the run fails at the next step, else "Retour"
        QTest::addColumn<QByteArray>("deroule");
        QTest::addColumn<QStringList>("vues"); // "name=picture", in the folder's order
        QTest::addColumn<QStringList>("dits"); // what the last box says; none: all as before
        const QByteArray avant = lignes({"C:\\Tavelinx\\21", "A3", "A4", "A9"});
        const QByteArray autreAvant = lignes({"C:\\Tavelinx\\21", "A3", "A9", "A4", "A9"});
        const QByteArray autreApres = lignes({"C:\\Tavelinx\\21", "A5", "A4", "A9", "A4"});
        const QByteArray autreAnciens = lignes({"C:\\Tavelinx\\21", "A3", "A4", "A9", "A3"});
        const QStringList commeAvant{"A3=image A3", "A4=image A4", "A9=image A9"};
        const QString deroule = "le déroulé C:\\Tavelinx\\21 Moteur.SQD, modifié par un autre programme pendant la "
                                "réorganisation, est resté tel quel";
        const QString nommee = " (le déroulé, enregistré depuis par un autre programme, la nomme ainsi)";
        const QString change = "A4 est restée sous le nom A5 (le fichier a changé depuis la réorganisation)";
        const QStringList nomPris{"A3 est restée sous le nom A4 (le nom A3 est pris par un autre fichier) ; A4 est "
                                  "restée sous le nom A5 (le nom A4 est pris par un autre fichier)",
                                  "Le déroulé les nomme sous le nom qu'elles portent"};
        QTest::newRow("déroulé enregistré avant l'étape du déroulé, Retour")
            << "déroulé" << 2 << false << autreAvant << commeAvant << QStringList{deroule};
        QTest::newRow("déroulé enregistré avant l'étape du déroulé, qui échoue")
            << "déroulé" << 2 << true << autreAvant << commeAvant << QStringList{deroule};
        QTest::newRow("déroulé enregistré après l'étape du déroulé, aux nouveaux noms")
            << "déroulé" << 3 << false << autreApres << QStringList{"A4=image A3", "A5=image A4", "A9=image A9"}
            << QStringList{"A3 est restée sous le nom A4" + nommee + " ; A4 est restée sous le nom A5" + nommee + " ; "
                           + deroule};
        QTest::newRow("déroulé enregistré après l'étape du déroulé, aux anciens noms")
            << "anciens noms" << 3 << false << autreAnciens << commeAvant << QStringList{deroule};
        QTest::newRow("vue déplacée modifiée")
            << "modifiée" << 3 << false << lignes({"C:\\Tavelinx\\21", "A3", "A5", "A9"})
            << QStringList{"A3=image A3", "A5=image A4 retouchée", "A9=image A9"}
            << QStringList{change, "Le déroulé les nomme sous le nom qu'elles portent"};
        QTest::newRow("vue déplacée remplacée")
            << "remplacée" << 3 << false << lignes({"C:\\Tavelinx\\21", "A3", "A5", "A9"})
            << QStringList{"A3=image A3", "A5=une autre image", "A9=image A9"} << QStringList{change};
        QTest::newRow("vue déplacée supprimée")
            << "supprimée" << 3 << false << avant << QStringList{"A3=image A3", "A9=image A9"}
            << QStringList{"A4, renommée A5, a été supprimée depuis la réorganisation"};
        QTest::newRow("vue déplacée supprimée, la validation échoue")
            << "supprimée" << 3 << true << avant << QStringList{"A3=image A3", "A9=image A9"}
            << QStringList{"A4, renommée A5, a été supprimée depuis la réorganisation"};
        QTest::newRow("nouvelle vue à l'ancien nom, avant l'étape du déroulé")
            << "nouvelle" << 2 << false << lignes({"C:\\Tavelinx\\21", "A4", "A5", "A9"})
            << QStringList{"A3=nouvelle A3", "A4=image A3", "A5=image A4", "A9=image A9"} << nomPris;
        QTest::newRow("nouvelle vue à l'ancien nom, après l'étape du déroulé")
            << "nouvelle" << 3 << false << lignes({"C:\\Tavelinx\\21", "A4", "A5", "A9"})
            << QStringList{"A3=nouvelle A3", "A4=image A3", "A5=image A4", "A9=image A9"} << nomPris;
    }
    void annulationApresUnAutreProgramme()
    {
        QFETCH(QString, changement);
        QFETCH(int, apres);
        QFETCH(bool, echec);
        QFETCH(QByteArray, deroule);
        QFETCH(QStringList, vues);
        QFETCH(QStringList, dits);
        renumerotationA3A4Prete();
        const QString sqd = natifC("Tavelinx/21 Moteur.SQD");
        const QString dossier = natifC("Tavelinx/21/");
        std::optional<QSqlDatabase> lecteur;
        // What the other program does.
        const auto changer = [&] {
            if (changement == "déroulé")
                ecrireOctets(sqd, apres == 2 ? lignes({"C:\\Tavelinx\\21", "A3", "A9", "A4", "A9"})
                                             : lignes({"C:\\Tavelinx\\21", "A5", "A4", "A9", "A4"}));
            else if (changement == "anciens noms")
                ecrireOctets(sqd, lignes({"C:\\Tavelinx\\21", "A3", "A4", "A9", "A3"}));
            else if (changement == "modifiée")
                ecrireOctets(dossier + "A5", "image A4 retouchée");
            else if (changement == "remplacée") {
                QFile::remove(dossier + "A5");
                ecrireOctets(dossier + "A5", "une autre image");
            } else if (changement == "supprimée") {
                QFile::remove(dossier + "A5");
            } else {
                ecrireOctets(dossier + "A3", "nouvelle A3");
            }
        };
        if (echec) {
            RenumerotationVues::PassageArret::fixer([&](RenumerotationVues::Point p, int, bool&) {
                if (p == RenumerotationVues::Point::Cours && apres == 2) {
                    changer();
                } else if (p == RenumerotationVues::Point::Validation && apres == 3) {
                    changer();
                    // Another program reads the base: the commit cannot end.
                    lecteur = QSqlDatabase::addDatabase("QSQLITE", "lecteur");
                    lecteur->setDatabaseName(natifBase());
                    lecteur->open();
                    QSqlQuery q(*lecteur);
                    q.exec("BEGIN");
                    q.exec("SELECT count(*) FROM \"21\"");
                    q.next();
                }
            });
            dialogues().attendreMessage("Fichier indisponible");
        } else {
            connect(f->findChild<TacheFond*>(), &TacheFond::progression, f, [&](qint64 faites, qint64) {
                if (faites == apres) {
                    changer();
                    clic("Command2");
                }
            });
        }
        dialogues().attendreMessage(dits.isEmpty() ? "restés comme avant" : dits.first());
        renumeroter("Plus");
        RenumerotationVues::PassageArret::fixer({});
        if (!echec)
            QTRY_VERIFY(f.isNull());
        VERIFIER_DIALOGUES();
        if (lecteur) {
            QSqlQuery(*lecteur).exec("ROLLBACK");
            lecteur->close();
            lecteur.reset();
            QSqlDatabase::removeDatabase("lecteur");
        }
        const DialoguesScriptes::Boite dit = dialogues().vues.last();
        for (const QString& d : dits)
            QVERIFY2(dit.texte.contains(d), qPrintable(dit.texte));
        QVERIFY2(!dit.texte.contains("restés comme avant"), qPrintable(dit.texte));
        QCOMPARE(dit.icone, Dialogues::Icone::Exclamation);
        QCOMPARE(lireOctets(sqd), deroule);
        QStringList presentes;
        for (const QString& v : entrees(natifC("Tavelinx/21")))
            presentes << v + '=' + QString::fromUtf8(lireOctets(dossier + v));
        QCOMPARE(presentes, vues);
        QCOMPARE(rangees(), (QStringList{"A3|A3", "A4|A4", "A9|A9"}));
        // Nothing waits to be recovered.
        QVERIFY(!QFileInfo::exists(journal21()));
    }

    // 300 views renamed with their rows: the click that starts the run
    // returns at once, a click on another control is served between two
    // steps, and the progress counts every step to the end.
    void fenetreRepondPendantLaRenumerotation()
    {
        QList<FabriqueBaseTexte::Ligne> rangs;
        for (int n = 1; n <= 300; ++n) {
            const QString v = QStringLiteral("A%1").arg(n);
            ecrireOctets(natifC("Tavelinx/21/") + v, "image " + v.toLatin1());
            rangs.append({v, FabriqueBaseTexte::rtf("vue " + v)});
        }
        QVERIFY(FabriqueBaseTexte::creer(natifBase(), {{"21", rangs}}, QStringLiteral("01/12/2026 à 08:00:00")));
        ReglagesRegistre::courant().EcritReglage(app, "REN_Chemin", "départ", "C:\\Tavelinx\\21");
        renumeroteur();
        dialogues().attendreMessage("Attention, les déroulés de cours appelant les vues modifiées");
        QTest::mouseClick(c<QRadioButton>("Option1(1)"), Qt::LeftButton);
        QTest::keyClicks(c<QLineEdit>("Text1"), "a");
        clic("Command1");
        auto* list1 = c<QListWidget>("List1");
        QCOMPARE(list1->count(), 300);
        auto* pas = c<QScrollBar>("HScroll1");
        pas->setValue(100);
        list1->selectAll();

        auto* tache = f->findChild<TacheFond*>();
        QVERIFY(tache);
        QList<qint64> comptes;
        qint64 total = 0;
        QString plusPendant;
        bool servieEnCours = false;
        bool listeFigee = false;
        bool sablier = false;
        connect(tache, &TacheFond::progression, f, [&](qint64 faites, qint64 sur) {
            comptes << faites;
            total = sur;
            if (faites == 1) {
                // A click on the step's bar, served while the run goes on.
                QTest::mouseClick(pas, Qt::LeftButton, {}, QPoint(3, pas->height() / 2));
                plusPendant = c<QPushButton>("Plus")->text();
                servieEnCours = tache->enCours();
                // What would change the list under the run waits.
                listeFigee = !c<QPushButton>("Command1")->isEnabled() && !c<QLineEdit>("Text1")->isEnabled();
                sablier = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            }
        });
        clic("Plus");
        // The handler has returned; the views are not all renamed yet.
        QVERIFY(qobject_cast<Renumeroteur*>(f.data())->occupe());
        QVERIFY(QFileInfo::exists(natifC("Tavelinx/21/A1")));
        QTRY_VERIFY(!qobject_cast<Renumeroteur*>(f.data())->occupe());
        VERIFIER_DIALOGUES();
        QVERIFY(servieEnCours);
        QVERIFY(listeFigee);
        QVERIFY(sablier);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(c<QPushButton>("Command1")->isEnabled());
        QVERIFY(pas->value() < 100);
        QCOMPARE(plusPendant, u'+' + QString::number(pas->value()));
        QCOMPARE(total, 302);
        QCOMPARE(comptes.size(), 302);
        QCOMPARE(comptes.last(), 302);
        auto* barre = c<QProgressBar>("Progression");
        QCOMPARE(barre->value(), barre->maximum());
        QCOMPARE(barre->maximum(), 302);
        QCOMPARE(texte("Label5"), "Ok");
        const QStringList restes = entrees(natifC("Tavelinx/21"));
        QCOMPARE(restes.size(), 300);
        for (int n = 1; n <= 300; ++n)
            QCOMPARE(lireOctets(natifC("Tavelinx/21/A%1").arg(n + 100)), "image A" + QByteArray::number(n));
        QCOMPARE(FabriqueBaseTexte::requete(natifBase(), "SELECT count(*) FROM \"21\" WHERE Rpage = 'A400'"),
                 QStringList{"1"});
        QCOMPARE(FabriqueBaseTexte::requete(natifBase(), "SELECT count(*) FROM \"21\" WHERE Rpage = 'A1'"),
                 QStringList{"0"});
        QCOMPARE(texte("Label3"), "300 Vues correspondantes.");
    }

    // ---- One renumbering of a views folder at a time -----------------------------------

    // Another designer (another program, or another user with a state folder
    // of its own) renumbers the shared course 21 Moteur: plus 1 on A3 and A4,
    // which moves A4 to A5 and then A3 to A4. Whatever the author does
    // meanwhile, and whatever the other run becomes, every entry of the
    // course names a view that is there, each view the picture it had.
    // - "pendant": while the other run holds the folder (one move done), the
    //   author renumbers A9: told that a reorganisation is under way, nothing
    //   moves; the other run ends whole.
    // - "ouverture": the same author opens the tool while a run of theirs,
    //   in another program, holds the folder: its journal is left alone, the
    //   run ends whole.
    // - "reprise": the other run is killed before its base commits (views
    //   moved, course rewritten), the author then renumbers the whole course
    //   (A9 to A10, A5 to A6, A4 to A5), and the other user's recovery undoes
    //   only what is still its own: none of the author's views moves back.
    void deuxRenumerotations_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("l'auteur renumérote pendant l'autre") << "pendant";
        QTest::newRow("l'outil s'ouvre pendant une réorganisation du même auteur") << "ouverture";
        QTest::newRow("l'autre tuée, l'auteur au bout, puis la reprise de l'autre") << "reprise";
    }
    void deuxRenumerotations()
    {
        QFETCH(QString, cas);
        QDir(EnvironnementTest::racine() + "/etat-autre").removeRecursively();
        vuesEtBase();
        const QString sqd = natifC("Tavelinx/21 Moteur.SQD");
        ecrireOctets(sqd, lignes({"C:\\Tavelinx\\21", "A3", "A4", "A9"}));
        const bool autreUtilisateur = cas != "ouverture";
        const std::unique_ptr<QProcess> autre = autreConcepteur(
            {"renumerote", "C:\\Tavelinx\\21 Moteur.SQD", natifBase(), "1", "plus", "A3,A4",
             cas == "reprise" ? "validation" : "renommage:1"},
            autreUtilisateur);
        QCOMPARE(ligneSuivante(*autre), "pause");
        const QString enCours = "Une réorganisation de vues est en cours dans le dossier C:\\Tavelinx\\21";
        if (cas == "pendant") {
            dialogues().attendreMessage(enCours);
            coursOuvert(lireOctets(sqd));
            choisir(c<QListWidget>("List2"), {"A9"});
            c<QScrollBar>("HScroll1")->setValue(1);
            renumeroter("Plus");
            VERIFIER_DIALOGUES();
            QCOMPARE(dialogues().vues.last().texte,
                     enCours + " (dans un autre programme ou par un autre utilisateur) : attendez qu'elle soit terminée.");
            QCOMPARE(textes(c<QListWidget>("List2")), (QStringList{"A3", "A4", "A9"}));
        } else if (cas == "ouverture") {
            dialogues().attendreMessage(enCours);
            renumeroteur();
            VERIFIER_DIALOGUES();
            QCOMPARE(dialogues().vues.last().texte,
                     enCours + " (dans un autre programme ou par un autre utilisateur) : rien n'y a été changé.");
        } else {
            autre->kill();
            QVERIFY(autre->waitForFinished(30000));
            // Views moved and course rewritten; the base's commit never came.
            verifierCours(sqd, {{"A4", "image A3"}, {"A5", "image A4"}, {"A9", "image A9"}});
            coursOuvert(lireOctets(sqd));
            choisir(c<QListWidget>("List2"), {"A4", "A5", "A9"});
            c<QScrollBar>("HScroll1")->setValue(1);
            renumeroter("Plus");
            VERIFIER_DIALOGUES();
            verifierCours(sqd, {{"A5", "image A3"}, {"A6", "image A4"}, {"A10", "image A9"}});
            const std::unique_ptr<QProcess> reprise =
                autreConcepteur({"reprend", natifC("Tavelinx/21")}, autreUtilisateur);
            QVERIFY(ligneSuivante(*reprise).contains("a été annulée"));
            QCOMPARE(ligneSuivante(*reprise), "fait");
            QVERIFY(reprise->waitForFinished(30000));
            verifierCours(sqd, {{"A5", "image A3"}, {"A6", "image A4"}, {"A10", "image A9"}});
            return;
        }
        autre->write("\n");
        QCOMPARE(ligneSuivante(*autre), "fait");
        QVERIFY(autre->waitForFinished(30000));
        verifierCours(sqd, {{"A4", "image A3"}, {"A5", "image A4"}, {"A9", "image A9"}});
    }

    // A run cut short between two moves, then its views folder swapped for a
    // link to where the views went: the recovery does not follow the link,
    // says it could not go on and keeps the journal; the views stay as the
    // run left them.
    void repriseDansUnDossierDevenuLien()
    {
        renumerotationA3A4Prete();
        RenumerotationVues::PassageArret::fixer([](RenumerotationVues::Point p, int n, bool& arreter) {
            arreter = p == RenumerotationVues::Point::Renommage && n == 1;
        });
        dialogues().attendreMessage("Fichier indisponible");
        renumeroter("Plus");
        RenumerotationVues::PassageArret::fixer({});
        VERIFIER_DIALOGUES();
        delete f.data();
        principale.reset();
        dialogues().reinitialiser();
        QVERIFY(QDir().mkpath(natifD("Ailleurs")));
        QVERIFY(QDir().rename(natifC("Tavelinx/21"), natifD("Ailleurs/21")));
        QVERIFY(QFile::link(natifD("Ailleurs/21"), natifC("Tavelinx/21")));

        dialogues().attendreMessage("n'a pas pu être reprise");
        renumeroteur();
        VERIFIER_DIALOGUES();
        QCOMPARE(entrees(natifD("Ailleurs/21")), (QStringList{"A3", "A5", "A9"}));
        QCOMPARE(lireOctets(natifD("Ailleurs/21/A5")), "image A4");
        QVERIFY(QFileInfo::exists(journal21()));
    }

    // ---- A journal that names files of others is refused ------------------------------

    // A journal written by someone else, or damaged, is never followed: the
    // canary (a file it names, or would damage) stays whole, the views
    // stay, the author is told what was found and that nothing changed, and
    // the journal is set aside for good. A journal is looked for in the
    // designer's state folder only; one that came inside a views folder (a
    // received folder) is set aside unread.
    void journauxForges_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("trouve");
        QTest::newRow("effacement hors du dossier") << "effacer dehors"
                                                    << "hors du dossier des vues";
        QTest::newRow("retour vers un autre dossier") << "défaire dehors"
                                                      << "hors du dossier des vues";
        QTest::newRow("chemin par ..") << "point point"
                                       << "hors du dossier des vues";
        QTest::newRow("effacement d'une vue") << "effacer une vue"
                                              << "n'est pas l'un des siens";
        QTest::newRow("vue par un lien vers l'extérieur") << "vue lien"
                                                          << "lien vers l'extérieur du dossier";
        QTest::newRow("déroulé par un lien vers l'extérieur") << "lien"
                                                              << "fichier de déroulé refusé";
        QTest::newRow("déroulé d'un autre genre") << "autre genre"
                                                  << "fichier de déroulé refusé";
        QTest::newRow("déroulé hors du dossier du produit") << "hors racine"
                                                            << "fichier de déroulé refusé";
        QTest::newRow("déroulé d'un dossier voisin du produit") << "voisin"
                                                                << "fichier de déroulé refusé";
        QTest::newRow("déroulé d'un autre dossier de vues") << "autres vues"
                                                            << "d'un autre dossier de vues";
        QTest::newRow("écrit pour un autre dossier") << "autre dossier"
                                                     << "écrit pour un autre dossier";
        QTest::newRow("journal endommagé") << "endommagé"
                                           << "son journal est endommagé";
        QTest::newRow("journal trop gros") << "trop gros"
                                           << "son journal est trop gros";
        QTest::newRow("reçu dans le dossier des vues") << "reçu"
                                                       << "se trouve dans le dossier des vues";
    }
    void journauxForges()
    {
        QFETCH(QString, cas);
        QFETCH(QString, trouve);
        vuesEtBase();
        const QString v = natifC("Tavelinx/21");
        const QString aside = v + "/.renum-0123456789abcdef0123456789abcdef";
        QDir().mkpath(natifC("Tavelinx/22"));
        QString canari = natifC("Tavelinx/22/A1");
        QByteArray avantCanari = "canari";
        QJsonObject o{{"etat", "prevu"},
                      {"dossier", v},
                      {"base", ""},
                      {"table", ""},
                      {"cours", ""},
                      {"coursAvant", QString::fromLatin1(QByteArray("forgé").toBase64())},
                      {"deplacements", QJsonArray{}},
                      {"aEffacer", QJsonArray{}}};
        const auto valide = [&o](const QString& efface) {
            o["etat"] = "valide";
            o["aEffacer"] = QJsonArray{efface};
        };
        // A course whose A3 the run renamed A4, as the run would have left it.
        const auto coursRenomme = [&](const QString& fichier, const QByteArray& vues) {
            canari = fichier;
            avantCanari = lignes({vues, "A4", "A9"});
            o["cours"] = fichier;
            o["empreinteCours"] = QString::fromLatin1(
                QCryptographicHash::hash(avantCanari, QCryptographicHash::Sha256).toHex());
            o["renommagesCours"] = QJsonArray{QJsonArray{"1", "A3", "A4"}};
        };
        if (cas == "effacer dehors") {
            valide(canari);
        } else if (cas == "défaire dehors") {
            o["deplacements"] = QJsonArray{QJsonArray{v + "/A5", canari}};
        } else if (cas == "point point") {
            valide(v + "/../22/A1");
        } else if (cas == "effacer une vue") {
            canari = v + "/A4";
            avantCanari = "image A4";
            valide(canari);
        } else if (cas == "vue lien") {
            // A5 leads out; undoing the move would take it in as view A6.
            QVERIFY(QFile::link(canari, v + "/A5"));
            o["deplacements"] = QJsonArray{QJsonArray{v + "/A6", v + "/A5"}};
        } else if (cas == "lien") {
            QVERIFY(QFile::link(canari, natifC("Tavelinx/Lien.SQD")));
            o["cours"] = natifC("Tavelinx/Lien.SQD");
        } else if (cas == "autre genre") {
            o["cours"] = canari;
        } else if (cas == "hors racine") {
            canari = natifD("Cours/21 Moteur.SQD");
            o["cours"] = canari;
        } else if (cas == "voisin") {
            coursRenomme(natifC("Tavelinx2/21 Moteur.SQD"), "C:\\Tavelinx\\21");
        } else if (cas == "autres vues") {
            coursRenomme(natifC("Tavelinx/22 Moteur.SQD"), "C:\\Tavelinx\\22");
        } else if (cas == "autre dossier") {
            o["dossier"] = natifC("Tavelinx/22");
            valide(canari);
        } else if (cas == "trop gros") {
            canari = aside;
            o["deplacements"] = QJsonArray{QJsonArray{v + "/A5", aside}};
            valide(aside);
            o["bourrage"] = QString(17 * 1024 * 1024, u'b');
        } else if (cas == "reçu") {
            // A received folder bringing the plan of a renumbering, of a
            // course of the author's (which it could have rewritten).
            coursRenomme(natifC("Tavelinx/Moteur.SQD"), "C:\\Tavelinx\\21");
            o["deplacements"] = QJsonArray{QJsonArray{v + "/A3", v + "/A4"}};
        }
        if (!canari.endsWith("A4"))
            ecrireOctets(canari, avantCanari);
        QByteArray journal = QJsonDocument(o).toJson(QJsonDocument::Compact);
        if (cas == "endommagé")
            journal.chop(40);
        const QString fichierJournal = cas == "reçu" ? v + "/.renumerotation.journal" : journal21();
        ecrireOctets(fichierJournal, journal);

        ReglagesRegistre::courant().EcritReglage(app, "REN_Chemin", "départ", "C:\\Tavelinx\\21");
        dialogues().attendreMessage("a été refusée");
        renumeroteur();
        VERIFIER_DIALOGUES();
        const QString message = dialogues().vues.last().texte;
        // A journal that cannot be read, or not for the folder it names, does
        // not say its folder.
        const QString dossier = cas == "endommagé" || cas == "trop gros" || cas == "autre dossier"
                                    ? ""
                                    : "dans le dossier C:\\Tavelinx\\21 ";
        QVERIFY2(message.startsWith("Une réorganisation de vues interrompue " + dossier + "a été refusée : "),
                 qPrintable(message));
        QVERIFY2(message.contains(trouve), qPrintable(message));
        QVERIFY2(message.contains("Rien n'a été changé."), qPrintable(message));
        QVERIFY2(message.contains("mis de côté sous le nom .renumerotation.refuse-"), qPrintable(message));
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Exclamation);
        QCOMPARE(lireOctets(canari), avantCanari);
        for (const QString n : {"A3", "A4", "A9"})
            QCOMPARE(lireOctets(v + "/" + n), "image " + QByteArray(n.toLatin1()));
        QCOMPARE(rangees(), (QStringList{"A3|A3", "A4|A4", "A9|A9"}));
        // Set aside, whole, under a name no later opening follows.
        QVERIFY(!QFileInfo::exists(fichierJournal));
        const QString dossierJournal = QFileInfo(fichierJournal).absolutePath();
        const QStringList aCote =
            QDir(dossierJournal).entryList({".renumerotation.refuse-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(aCote.size(), 1);
        QCOMPARE(lireOctets(dossierJournal + "/" + aCote.first()), journal);
        delete f.data();
        dialogues().reinitialiser();
        renumeroteur();
        VERIFIER_DIALOGUES();
        QCOMPARE(lireOctets(canari), avantCanari);
    }

    void defautDuDeroule()
    {
        dialogues().attendreMessage("Il y a un défaut dans le fichier .SQD... (Je pense que le chemin des vues est "
                                    "incorrect!)");
        coursOuvert(lignes({"C:\\Disparu\\21", "A3"}));
        VERIFIER_DIALOGUES();
        QCOMPARE(c<QListWidget>("List2")->count(), 0);
    }
};

TAVELINX_TEST_MAIN(TstRenumeroteur)
#include "tst_renumeroteur.moc"
