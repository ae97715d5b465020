// The settings editor driven as the author drives it: the three programs'
// settings listed from a real settings store, values edited and stored,
// passwords masked, the list printed into a PDF file, and scrolling.
#include "DialoguesScriptes.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "LanceOutil.h"
#include "LitAppNom.h"
#include "ReglagesProgramme.h"
#include "ReglagesRegistre.h"
#include "Registre.h"
#include "Secrets.h"
#include "TrousseauMemoire.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace FichiersTest;

namespace {
// The password stored under Tavelinx, FichierEleve, SvrPW by init; the tests check that it never
// shows in a value box, in the printed text or in a PDF.
const QString motDePasse = QStringLiteral("s3cret-846");
}

// Qt Test runs init before each test function and each data row, and cleanup after. Every test
// then opens the editor with ouvrir, picks a program with a Command2 button and reads the rows
// back through the named controls.
class TstRegistre : public QObject {
    Q_OBJECT

    QPointer<Registre> r;
    // Parent of the launched editor, so that findChild in ouvrir finds only this test's editor.
    // cleanup resets it only once the editor is gone.
    std::unique_ptr<QWidget> principale;

    // Scripted dialogs record the beeps that modifierEtStocker counts, and cleanup checks them
    // through VERIFIER_DIALOGUES.
    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    // The same settings store that init seeds and the tests read back after a row is stored.
    ReglagesRegistre& reglages() { return ReglagesRegistre::courant(); }

    // As "Configuration avancée" opens it.
    void ouvrir()
    {
        // A new parent for each open, so a stale editor from an earlier test can never be the one
        // found.
        principale = std::make_unique<QWidget>();
        // Set before launching; listeDuConcepteurALOuverture then expects the TApp box to hold
        // this same name.
        sAppNom() = QStringLiteral("Tavelinx");
        // The editor is created as a child of principale, and the QPointer filled on the next line
        // is cleared once that editor is deleted.
        LanceOutil(QStringLiteral("Label16"), principale.get());
        r = principale->findChild<Registre*>();
        QVERIFY(r);
        // Clicks and key presses sent before the window is exposed would not reach the controls.
        QVERIFY(QTest::qWaitForWindowExposed(r));
        // Being maximized is what places the button area at the bottom of the 800×800 screen set
        // in init, which defilementDUneListeCourte measures.
        QVERIFY(r->windowState() & Qt::WindowMaximized);
    }
    // Finds a named control of the editor through controle. Per-row controls carry their row in
    // the name, for example "Valeur(3)".
    template <typename T = QWidget>
    T* c(const QString& nom) { return controle<T>(r.data(), nom); }
    void clic(const QString& nom) { QTest::mouseClick(c<QAbstractButton>(nom), Qt::LeftButton); }
    // Row k's box in a column, counted from 1. For example, boite("Valeur", 5) looks up
    // "Valeur(5)". The Titre column holds the section and the Section column holds the key.
    QLineEdit* boite(const QString& colonne, int k) { return c<QLineEdit>(QStringLiteral("%1(%2)").arg(colonne).arg(k)); }
    // The label at the end of a row: its window colour shows the row's state, and clicking it
    // stores the row.
    QLabel* marque(int k) { return c<QLabel>(QStringLiteral("Modif(%1)").arg(k)); }
    // Every row as "section|key|value".
    QStringList rangees()
    {
        // Walks Titre(1), Titre(2)… and stops at the first missing index, so rows must be numbered
        // from 1 without a gap. No row 1 gives an empty list.
        QStringList l;
        for (int k = 1; r->findChild<QLineEdit*>(QStringLiteral("Titre(%1)").arg(k)); ++k)
            l << boite("Titre", k)->text() + u'|' + boite("Section", k)->text() + u'|' + boite("Valeur", k)->text();
        return l;
    }
    // Returns the first row whose section and key match exactly, or 0 when none does; callers
    // check k > 0 before using it.
    int rangee(const QString& section, const QString& cle)
    {
        for (int k = 1; r->findChild<QLineEdit*>(QStringLiteral("Titre(%1)").arg(k)); ++k)
            if (boite("Titre", k)->text() == section && boite("Section", k)->text() == cle)
                return k;
        return 0;
    }
    // Colour of the row mark: (0, 0, 0xC0) for a value as stored, red once the value has been
    // edited and not yet stored.
    QColor couleur(int k) { return marque(k)->palette().color(QPalette::Window); }

private Q_SLOTS:
    void init()
    {
        // A new environment for each test, so that values stored by one test are not listed in the
        // next.
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        // A fixed screen size makes the twip sizes checked in defilementDUneListeCourte and the
        // LargPic default predictable.
        Ecran::fixer(QSize(800, 800));
        // By default the in-memory keyring does not answer and holds no password; the second row
        // of motDePasseMasque turns it on.
        TrousseauMemoire::installe().reponds = false;
        TrousseauMemoire::installe().motsDePasse.clear();
        // The designer's expected list in listeDuConcepteurALOuverture depends on exactly these
        // values, including the section written DATA.
        reglages().EcritReglage("Duzovodoridu", "Chemin", "BD", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
        reglages().EcritReglage("Duzovodoridu", "DATA", "infobulle", "1");
        reglages().EcritReglage("Duzovodoridu", "Chemin", "AppNom", "Tavelinx");
        reglages().EcritReglage("Duzovodoridu", "Secu", "Code", "SQD");
        reglages().EcritReglage("Tavelinx", "FichierEleve", "SvrAd", "127.0.0.1");
        reglages().EcritReglage("Tavelinx", "FichierEleve", "SvrPW", motDePasse);
        reglages().EcritReglage("Tavelinx", "Pauses", "Matin", "9,5");
    }
    void cleanup()
    {
        // A test that failed before ouvrir finished may leave no editor to close.
        if (r)
            r->close();
        // Waits until the QPointer becomes null, that is until closing has actually deleted the
        // editor, before its parent is freed.
        QTRY_VERIFY(!r);
        principale.reset();
        Ecran::liberer();
        // Only impressionEnPdf sets this, and it is cleared here so that later tests print nowhere
        // special.
        qunsetenv("TAVELINX_PRINT_DIR");
        VERIFIER_DIALOGUES();
    }

    void listeDuConcepteurALOuverture()
    {
        ouvrir();
        // Label1 names the program whose settings are listed.
        QCOMPARE(c<QLabel>("Label1")->text(), "Duzovodoridu");
        QCOMPARE(c<QLineEdit>("TApp")->text(), "Tavelinx");
        // "Data" lists the section written DATA; after each section's
        // stored keys come the keys the designer reads, with their default.
        const QString largeur = QString::number(Ecran::tailleTwips().width());
        QCOMPARE(rangees(),
                 (QStringList{"Chemin|BD|C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb", "Chemin|AppNom|Tavelinx",
                              "Chemin|CheminOrg|", "Chemin|CheminVuzaz|", "Chemin|TextVisible|Oui",
                              "Chemin|TrousseauMisesAJour|" + DossierProgramme::fichier("MisesAJour.gpg"),
                              "Chemin|Text1|C:\\", "Chemin|Text2|C:\\", "Data|infobulle|1", "Data|ConAuto|1",
                              "Pos|Imax|0", "Pos|Imay|0", "Pos|LargPic|" + largeur, "Pos|HautPic|9500", "Pos|Comp|95",
                              "Path|PathSite|/", "Ren_Chemin|départ|" + DossierProgramme::windows(), "Secu|Code|SQD"}));
        // Row 1 is the stored Chemin|BD: its mark shows dark blue, and a stored value has no
        // default tooltip.
        QVERIFY(marque(1)->isVisible());
        QCOMPARE(couleur(1), QColor(0, 0, 0xC0));
        QVERIFY(boite("Valeur", 1)->toolTip().isEmpty());
        // Row 5 is Chemin|TextVisible, which is not stored, so its value is the default and its
        // tooltip says so.
        QVERIFY(boite("Valeur", 5)->toolTip().contains("par défaut"));
    }

    void consoleJamaisLancee()
    {
        ouvrir();
        // Command2(2) lists the console, whose application is Instructeur and of which init stores
        // nothing.
        clic("Command2(2)");
        QCOMPARE(c<QLabel>("Label1")->text(), "Instructeur");
        // Nothing stored: the keys the console reads, with their default;
        // a section with none gives a row with its name only, and no mark.
        QCOMPARE(rangees(),
                 (QStringList{"Chemin|AppNom|", "Chemin|Info|True", "Chemin|TeleInst|", "Utilisateurs|Utilisateur|0",
                              "Pos|left|0", "Pos|top|0", "Couleur|CouleurF|4194304", "Couleur|CouleurB|65280",
                              "Police|Taille|6", "Config||"}));
        // Rows 1 to 9 are known keys shown with their defaults; row 10 is "Config||", a section
        // name alone.
        for (int k = 1; k <= 9; ++k)
            QVERIFY(boite("Valeur", k)->toolTip().contains("par défaut"));
        QVERIFY(!marque(10)->isVisible());
    }

    void modifierEtStocker_data()
    {
        // valeur is typed into Pauses|Matin, stockee is what the store must then hold, and bips is
        // how many beeps the dialogs must record.
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("stockee");
        QTest::addColumn<int>("bips");
        QTest::newRow("une valeur") << "10,25" << "10,25" << 0;
        // An empty value is refused with one beep: the stored 9,5 stays and the row stays red.
        QTest::newRow("vide") << "" << "9,5" << 1;
    }
    void modifierEtStocker()
    {
        QFETCH(QString, valeur);
        QFETCH(QString, stockee);
        QFETCH(int, bips);
        ouvrir();
        // Command2(1) lists the player, whose application is Tavelinx.
        clic("Command2(1)");
        QCOMPARE(c<QLabel>("Label1")->text(), "Tavelinx");
        const int k = rangee("Pauses", "Matin");
        QVERIFY(k > 0);
        QCOMPARE(couleur(k), QColor(0, 0, 0xC0));
        boite("Valeur", k)->selectAll();
        // Selecting everything and pressing Delete is itself an edit, so even the empty row turns
        // red before any storing.
        QTest::keyClick(boite("Valeur", k), Qt::Key_Delete);
        QTest::keyClicks(boite("Valeur", k), valeur);
        QCOMPARE(couleur(k), QColor(Qt::red));
        // Clicking the mark stores the row; after a success it goes back to dark blue.
        QTest::mouseClick(marque(k), Qt::LeftButton);
        QCOMPARE(dialogues().bips, bips);
        QCOMPARE(reglages().LitReglage("Tavelinx", "Pauses", "Matin"), stockee);
        QCOMPARE(couleur(k), bips ? QColor(Qt::red) : QColor(0, 0, 0xC0));
    }

    void stockeSousLApplicationListee()
    {
        ouvrir();
        clic("Command2(1)");
        // Changing TApp does not redirect the storing: values go under the application being
        // listed, and Autre gets no section.
        c<QLineEdit>("TApp")->setText("Autre");
        const int k = rangee("FichierEleve", "SvrAd");
        QVERIFY(k > 0);
        boite("Valeur", k)->setText("10.0.0.1");
        QTest::mouseClick(marque(k), Qt::LeftButton);
        QCOMPARE(reglages().LitReglage("Tavelinx", "FichierEleve", "SvrAd"), "10.0.0.1");
        QVERIFY(reglages().ListeSections("Autre").isEmpty());
        // A key typed in its box is stored under that key; the old one stays.
        boite("Section", k)->setText("SvrAd2");
        QTest::mouseClick(marque(k), Qt::LeftButton);
        QCOMPARE(reglages().LitReglage("Tavelinx", "FichierEleve", "SvrAd2"), "10.0.0.1");
        QCOMPARE(reglages().LitReglage("Tavelinx", "FichierEleve", "SvrAd"), "10.0.0.1");
    }

    void motDePasseMasque_data()
    {
        QTest::addColumn<bool>("trousseau");
        QTest::newRow("sans trousseau") << false;
        QTest::newRow("avec trousseau") << true;
    }
    void motDePasseMasque()
    {
        QFETCH(bool, trousseau);
        // With the keyring answering, the stored password moves to it and leaves the settings
        // store.
        TrousseauMemoire::installe().reponds = trousseau;
        ouvrir();
        clic("Command2(1)");
        // In the keyring the password has left the store; it is listed all the same.
        const int k = rangee("FichierEleve", "SvrPW");
        QVERIFY(k > 0);
        // The stored password is masked in its box.
        QCOMPARE(boite("Valeur", k)->echoMode(), QLineEdit::Password);
        QVERIFY(!boite("Valeur", k)->displayText().contains(motDePasse));
        boite("Valeur", k)->setText("nouveau");
        QTest::mouseClick(marque(k), Qt::LeftButton);
        // Whichever the case, Secrets::lit returns the new value.
        QCOMPARE(Secrets::lit("Tavelinx", "FichierEleve", "SvrPW").value_or(QString()), "nouveau");
        // "<absent>" is returned only when the key is missing, so the first row expects the value
        // written to the store and the second expects no stored copy.
        QCOMPARE(reglages().LitReglage("Tavelinx", "FichierEleve", "SvrPW", "<absent>"),
                 trousseau ? "<absent>" : "nouveau");
    }

    // Every key that holds a password shows masked and never prints.
    void chaqueMotDePasseMasque_data()
    {
        // programme is the index of the Command2 button: 0 for the designer, 1 for the player, 2
        // for the console.
        QTest::addColumn<int>("programme");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("cle");
        // The section is written in lower case here, and the key is matched without regard to case
        // below.
        QTest::newRow("dernière connexion FTP") << 0 << "Duzovodoridu"
                                                << "data"
                                                << "txtMDP";
        QTest::newRow("mot de passe du serveur ailleurs") << 1 << "Tavelinx"
                                                          << "Config"
                                                          << "SvrPW";
        QTest::newRow("pwd de la console") << 2 << "Instructeur"
                                           << "Config"
                                           << "FtpPwd";
        QTest::newRow("code d'accès du lecteur") << 1 << "Tavelinx"
                                                 << "FichierEleve"
                                                 << "CodeAcces";
    }
    void chaqueMotDePasseMasque()
    {
        QFETCH(int, programme);
        QFETCH(QString, application);
        QFETCH(QString, section);
        QFETCH(QString, cle);
        // A distinct secret for each program, so that a leak is traced to its row.
        const QString secret = QStringLiteral("Cache-%1").arg(programme);
        reglages().EcritReglage(application, section, cle, secret);
        ouvrir();
        clic(QStringLiteral("Command2(%1)").arg(programme));
        int k = 0;
        // Keeps the last row whose key matches without regard to case, since the listing may show
        // the key in another case.
        for (int i = 1; r->findChild<QLineEdit*>(QStringLiteral("Titre(%1)").arg(i)); ++i)
            if (boite("Section", i)->text().compare(cle, Qt::CaseInsensitive) == 0)
                k = i;
        QVERIFY(k > 0);
        QCOMPARE(boite("Valeur", k)->echoMode(), QLineEdit::Password);
        QVERIFY(!boite("Valeur", k)->displayText().contains(secret));
        // Picks the same sections the button lists for that program, so that the text printed here
        // matches what the editor would print.
        const QStringList sections = programme == 0   ? ReglagesProgramme::sectionsConcepteur()
                                     : programme == 1 ? ReglagesProgramme::sectionsLecteur()
                                                      : ReglagesProgramme::sectionsConsole();
        const QString imprime = ReglagesProgramme::texteImprime(application,
                                                                ReglagesProgramme::lister(application, sections));
        QVERIFY2(!imprime.contains(secret), qPrintable(imprime));
        // A masked value prints as the key, one space and eight asterisks.
        QVERIFY2(imprime.contains(cle + " ********"), qPrintable(imprime));
    }

    // The settings the programs read are listed with their default when
    // they are not stored, and each can be set from its row.
    void reglagesConnusAvecLeurDefaut_data()
    {
        QTest::addColumn<int>("programme");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("defaut");
        QTest::newRow("réglage du concepteur") << 0 << "Duzovodoridu"
                                               << "Pos"
                                               << "Comp"
                                               << "95";
        QTest::newRow("clé du concepteur non stockée") << 0 << "Duzovodoridu"
                                                       << "Chemin"
                                                       << "TextVisible"
                                                       << "Oui";
        QTest::newRow("couleur de la console") << 2 << "Instructeur"
                                               << "Couleur"
                                               << "CouleurF"
                                               << "4194304";
        QTest::newRow("taille de la console") << 2 << "Instructeur"
                                              << "Police"
                                              << "Taille"
                                              << "6";
        QTest::newRow("code d'accès") << 1 << "Tavelinx"
                                      << "FichierEleve"
                                      << "CodeAcces"
                                      << "QJX";
        QTest::newRow("pause de midi") << 1 << "Tavelinx"
                                       << "Pauses"
                                       << "Dejeuner"
                                       << "11,25";
        // Button 4 lists the application Plateforme; its known keys have an empty default.
        QTest::newRow("marges des PDF") << 4 << "Plateforme"
                                        << "Impression"
                                        << "Marges"
                                        << "";
        QTest::newRow("dossier des PDF") << 4 << "Plateforme"
                                         << "Impression"
                                         << "Dossier"
                                         << "";
        QTest::newRow("écran de projection") << 4 << "Plateforme"
                                             << "Ecrans"
                                             << "Projection"
                                             << "";
    }
    void reglagesConnusAvecLeurDefaut()
    {
        QFETCH(int, programme);
        QFETCH(QString, application);
        QFETCH(QString, section);
        QFETCH(QString, cle);
        QFETCH(QString, defaut);
        ouvrir();
        clic(QStringLiteral("Command2(%1)").arg(programme));
        QCOMPARE(c<QLabel>("Label1")->text(), application);
        const int k = rangee(section, cle);
        QVERIFY2(k > 0, qPrintable(rangees().join('\n')));
        QCOMPARE(boite("Valeur", k)->text(), defaut);
        QVERIFY(boite("Valeur", k)->toolTip().contains("par défaut"));
        QVERIFY(marque(k)->isVisible());
        // Storing a value over a default is expected to write it under the listed application,
        // section and key.
        boite("Valeur", k)->setText("12");
        QTest::mouseClick(marque(k), Qt::LeftButton);
        QCOMPARE(reglages().LitReglage(application, section, cle, "<absent>"), "12");
        // Listed again, the row is the stored one, once.
        clic(QStringLiteral("Command2(%1)").arg(programme));
        const int stockee = rangee(section, cle);
        QCOMPARE(boite("Valeur", stockee)->text(), "12");
        QVERIFY(boite("Valeur", stockee)->toolTip().isEmpty());
        QCOMPARE(rangees().filter(section + u'|' + cle + u'|').size(), 1);
    }

    // Storing a value moves no row: listed again, every row stands where it
    // stood and the stored one keeps the focus, so that the next edit at the
    // same place changes the same key.
    void rangeeApresStockage_data()
    {
        QTest::addColumn<int>("programme");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("cle");
        QTest::newRow("marges des PDF") << 4 << "Impression"
                                        << "Marges";
        QTest::newRow("salle du lecteur") << 1 << "FichierEleve"
                                          << "Salle";
        QTest::newRow("compression du concepteur") << 0 << "Pos"
                                                   << "Comp";
    }
    void rangeeApresStockage()
    {
        QFETCH(int, programme);
        QFETCH(QString, section);
        QFETCH(QString, cle);
        ouvrir();
        const QString bouton = QStringLiteral("Command2(%1)").arg(programme);
        clic(bouton);
        const int k = rangee(section, cle);
        QVERIFY(k > 0);
        QStringList attendues = rangees();
        // Only row k is expected to change; k counts from 1 and the list from 0.
        attendues[k - 1] = section + u'|' + cle + u'|' + "7";
        // The click gives the box the focus, which must still be there after storing and after
        // listing again.
        QTest::mouseClick(boite("Valeur", k), Qt::LeftButton);
        boite("Valeur", k)->selectAll();
        QTest::keyClicks(boite("Valeur", k), "7");
        QTest::mouseClick(marque(k), Qt::LeftButton);
        QCOMPARE(rangees(), attendues);
        QCOMPARE(r->focusWidget(), boite("Valeur", k));
        clic(bouton);
        QCOMPARE(rangees(), attendues);
        QCOMPARE(r->focusWidget(), boite("Valeur", k));
        // The next value typed at the same place goes to the same key.
        boite("Valeur", k)->selectAll();
        QTest::keyClicks(boite("Valeur", k), "0");
        QTest::mouseClick(marque(k), Qt::LeftButton);
        // Label1 gives the application under which the value was stored.
        QCOMPARE(reglages().LitReglage(c<QLabel>("Label1")->text(), section, cle), "0");
        clic(bouton);
        attendues[k - 1] = section + u'|' + cle + u'|' + "0";
        QCOMPARE(rangees(), attendues);
    }

    // A stored key is listed once, with its stored value, not its default.
    void cleStockeeListeeUneFois()
    {
        ouvrir();
        clic("Command2(1)");
        // One row only, with the stored 9,5 rather than a default.
        QCOMPARE(rangees().filter("Pauses|Matin|"), QStringList{"Pauses|Matin|9,5"});
        QVERIFY(boite("Valeur", rangee("Pauses", "Matin"))->toolTip().isEmpty());
    }

    void texteImprime()
    {
        // Each Ligne holds a section, a key, a value and a flag. SvrPWDefaut has the flag false,
        // yet its value prints masked, so the masking does not rest on that flag alone.
        const QList<ReglagesProgramme::Ligne> lignes{{"Chemin", "BD", "C:\\x.mdb", false},
                                                     {"Pos", "", "", false},
                                                     {"FichierEleve", "SvrPW", motDePasse, true},
                                                     {"FichierEleve", "SvrPWDefaut", "846", false}};
        // The expected text has a title indented by 15 spaces, one line per Ligne with its fields
        // joined by single spaces, and CRLF endings. The empty key and value of Pos give "Pos"
        // followed by two spaces.
        QCOMPARE(ReglagesProgramme::texteImprime("Duzovodoridu", lignes),
                 QString(15, u' ') + "Duzovodoridu\r\nChemin BD C:\\x.mdb\r\nPos  \r\nFichierEleve SvrPW ********\r\n"
                                     "FichierEleve SvrPWDefaut ********\r\n");
    }

    void impressionEnPdf()
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // The PDF's text can only be read with pdftotext, so the test is skipped where it is
        // absent.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dossier;
        // Points printing at a temporary folder that is removed when the test ends.
        qputenv("TAVELINX_PRINT_DIR", QFile::encodeName(dossier.path()));
        ouvrir();
        clic("Command2(1)");
        // Clicking print twice must give two files rather than overwriting one; they are sorted by
        // name and the first is read.
        clic("Command2(3)");
        clic("Command2(3)");
        // One file per job.
        const QStringList pdf = QDir(dossier.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(pdf.size(), 2);
        QProcess p;
        // -layout keeps each printed line on one line, and "-" sends the text to standard output.
        p.start(pdftotext, {"-layout", dossier.filePath(pdf.first()), "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString texte = QString::fromUtf8(p.readAllStandardOutput());
        const QStringList lignes = texte.split(u'\n', Qt::SkipEmptyParts);
        // Empty lines are dropped, so the first line left must be the title.
        QVERIFY2(!lignes.isEmpty() && lignes.first().trimmed() == "Tavelinx", qPrintable(texte));
        QVERIFY2(texte.contains("FichierEleve SvrAd 127.0.0.1"), qPrintable(texte));
        QVERIFY2(texte.contains("Pauses Matin 9,5"), qPrintable(texte));
        QVERIFY2(texte.contains("FichierEleve SvrPW ********"), qPrintable(texte));
        QVERIFY(!texte.contains(motDePasse));
        // The access code, which the player asks masked, prints masked too.
        QVERIFY2(texte.contains("FichierEleve CodeAcces ********"), qPrintable(texte));
        // QJX is the default of CodeAcces, as reglagesConnusAvecLeurDefaut expects; an unstored
        // code must still print masked.
        QVERIFY(!texte.contains("QJX"));
        // Landscape pages.
        QProcess info;
        info.start(QStandardPaths::findExecutable("pdfinfo"), {dossier.filePath(pdf.first())});
        QVERIFY(info.waitForFinished(30000));
        const QString infos = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpression taille(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
        const auto m = taille.match(infos);
        QVERIFY2(m.hasMatch(), qPrintable(infos));
        // A width greater than the height means landscape pages.
        QVERIFY(m.captured(1).toDouble() > m.captured(2).toDouble());
    }

    void defilementDUneListeCourte()
    {
        ouvrir();
        QWidget* rangs = c<QWidget>("Frame1");
        QWidget* boutons = c<QWidget>("Frame2");
        // The rows area starts 240 twips down.
        QCOMPARE(rangs->y(), Twips::versPixels(240));
        // The button area at the bottom of the screen.
        QCOMPARE(boutons->y(), Twips::versPixels(Ecran::tailleTwips().height() - 1200 - 700));
        // The designer's 18 rows (stored keys and known keys).
        QCOMPARE(rangees().size(), 18);
        // The scroll range is 240 twips for each of the 18 rows plus 400, that is 4720.
        QCOMPARE(c<QScrollBar>("VScroll1")->maximum(), 18 * 240 + 400);
        // Scrolling a list this short moves the rows area down instead of letting it leave the
        // screen.
        c<QScrollBar>("VScroll1")->setValue(300);
        // The rows area comes down until its bottom meets the buttons; the
        // bar keeps its value.
        QCOMPARE(rangs->y() + rangs->height(), boutons->y());
        QCOMPARE(c<QScrollBar>("VScroll1")->value(), 300);
        // A listing brings the rows area back to its place.
        clic("Command2(0)");
        // Listing the designer again resets the rows area to 240 twips.
        QCOMPARE(rangs->y(), Twips::versPixels(240));
    }
};

TAVELINX_TEST_MAIN(TstRegistre)
#include "tst_registre.moc"
