// The course test ("Test") of the designer: a course with good and faulty
// lines of every kind walked on the real window, its report box to the
// character, the programs it starts, the missing texts with the view-text
// editor shown, bad input, and a run that cannot start again inside itself.
// The walk itself is also driven line by line through a host of the test's
// own.
#include "AttenteSignal.h"
#include "DialoguesScriptes.h"
#include "EditeurDeroule.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "HoteTestDeroule.h"
#include "ImagesDEssai.h"
#include "LanceurEnregistreur.h"
#include "ListeFichiers.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "TesteDeroule.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <memory>

using namespace FichiersTest;

namespace {
// Same application name as the settings the designer reads; init writes the course folder and the
// text setting under it.
const QString app = QStringLiteral("Duzovodoridu");
// Fifty-one spaces that come before the total in the last line of every report.
const QString total51 = QString(51, u' ');

// A file that the launcher may start.
void executable(const QString& natif)
{
    // A shell header plus the owner's execute bit, so the file counts as an executable.
    ecrireOctets(natif, "#!/bin/sh\n");
    QFile::setPermissions(natif, QFile::permissions(natif) | QFileDevice::ExeOwner);
}

void image(const QString& natif)
{
    // A 40 by 30 picture written in BMP format.
    ecrireOctets(natif, ImagesDEssai::octets(QSize(40, 30), Qt::red, Qt::blue, "BMP"));
}

// The views, documents, films, programs and courses the fixture course names.
void produit()
{
    // Views, a photo, a document in the views folder, a course one level up, a film and a program.
    // The lines that name V0199, P0199 or ABSENT.AVI stay unmatched on purpose.
    image(natifC("Tavelinx/21/V0101"));
    image(natifC("Tavelinx/21/V0102"));
    image(natifC("Tavelinx/21/P0101"));
    ecrireOctets(natifC("Tavelinx/21/NOTICE.PDF"), "%PDF-1.4");
    ecrireOctets(natifC("Tavelinx/22 Suite.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\n");
    ecrireOctets(natifC("Films/MOTEUR.AVI"), "RIFF");
    executable(natifC("OUTILS/CALC.exe"));
}

// Every file under a folder with a digest of its bytes and its date.
QStringList etat(const QString& racine)
{
    // Hidden and system files are included, and the result is sorted so the walk's order does not
    // matter. Any write, even one that only changes a date, shows up as a difference.
    QStringList lignes;
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        lignes << chemin + u' ' + QCryptographicHash::hash(lireOctets(chemin), QCryptographicHash::Md5).toHex()
                + u' ' + it.fileInfo().lastModified().toString(Qt::ISODateWithMs);
    }
    lignes.sort();
    return lignes;
}

// Builds the expected report: the first part, a blank line, one line per count in the fixed order
// of libelles, another blank line, then the padded total. {0,0,0,1,0,2,0} gives a total of 3.
// nombres needs at least seven entries.
QString rapport(const QString& premier, const QList<int>& nombres)
{
    static const QStringList libelles{" Programme(s)", " Exercice(s) ou message(s)", " Renvoi(s)", " Photo(s)",
                                      " Films(s)",     " Vue(s)",                    " Divers"};
    QString r = premier + "\r\n";
    int total = 0;
    for (int i = 0; i < libelles.size(); ++i) {
        r += "\r\n" + QString::number(nombres[i]) + libelles[i];
        total += nombres[i];
    }
    return r + "\r\n\r\n" + total51 + QString::number(total) + " Lignes au total !   ";
}

// A course of the test's own: lines, and what the display of each fails at.
class HoteEssai : public HoteTestDeroule {
public:
    QStringList lignes;
    QString chemin = QStringLiteral("C:\\Tavelinx\\21");
    // Text of each line whose picture is reported as failing.
    QSet<QString> sansImage;     // lines whose picture does not show
    // Text of each line whose text query fails, with the code that failure carries.
    QMap<QString, CodeBase> textes; // lines whose text query fails so
    // Called during each display, with the line's index, after selection is set; tests use it to
    // cancel or to delete the walk between lines.
    std::function<void(int)> pendantAffichage;
    // -1 until a line is displayed. texteLigne then gets an empty string from value(-1).
    int selection = -1;

    int nombreLignes() const override { return int(lignes.size()); }
    QString ligne(int i) const override { return lignes.value(i); }
    // Records the index first so the hook and texteLigne see the line being shown, then reports an
    // image failure and a text failure independently.
    Echecs afficher(int i) override
    {
        selection = i;
        if (pendantAffichage)
            pendantAffichage(i);
        Echecs e;
        e.image = sansImage.contains(lignes.value(i));
        if (textes.contains(lignes.value(i)))
            e.texte = ErreurBase(textes[lignes.value(i)], QStringLiteral("échec"));
        return e;
    }
    QString texteLigne() const override { return lignes.value(selection); }
    QString dossierVues() const override { return chemin; }
    QString dossierCours() const override { return QStringLiteral("C:\\Tavelinx"); }
    // No window here, so nothing the walk shows has a parent.
    QWidget* fenetre() const override { return nullptr; }
};
}

class TstTestDeroule : public EssaiConcepteur {
    Q_OBJECT

    void ouvrir(const QString& cours, int lignes)
    {
        // Selects the course in File1 and checks List1: the first line of a course file is its
        // folder and is not listed, so 18 written lines give 17 rows.
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), cours));
        QCOMPARE(c<QListWidget>("List1")->count(), lignes);
    }
    // Runs the test and answers its report; the report's text.
    QString tester()
    {
        // The report is queued before the click, and the number of boxes already shown is kept so
        // only a new one counts.
        dialogues().attendreMessage("Résultat");
        const qsizetype avant = dialogues().vues.size();
        QTest::mouseClick(c<QPushButton>("BTtest"), Qt::LeftButton);
        // The walk goes one line per turn of the event loop, then reports.
        if (!QTest::qWaitFor([&] { return dialogues().vues.size() > avant && !f->TestEnRoute(); }, 60000))
            return QStringLiteral("<aucune boîte>");
        return dialogues().vues.last().texte;
    }
    void ecrireCours(const QString& relatif, const QStringList& lignes)
    {
        ecrireOctets(natifC(relatif), Cp1252Crlf(lignes));
    }
    // Each line is turned into bytes with toLatin1 and followed by CR LF.
    static QByteArray Cp1252Crlf(const QStringList& lignes)
    {
        QByteArray b;
        for (const QString& l : lignes)
            b += l.toLatin1() + "\r\n";
        return b;
    }

private Q_SLOTS:
    void initTestCase() { installerAffichage(); }
    void cleanupTestCase() { retirerAffichage(); }

    void init()
    {
        // TextVisible starts at Non here. textesAbsents sets Oui along with the text base.
        preparerConcepteur();
        produit();
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "TextVisible", "Non");
    }
    void cleanup()
    {
        nettoyerConcepteur();
    }

    // ---- The walk on the window -------------------------------------------

    void coursDeChaqueGenre()
    {
        // Eighteen lines, the folder first, covering views, photos, an exercise, a message, links,
        // films, documents and programs, each found and missing.
        ecrireCours("Tavelinx/21 Essai.SQD",
                    {"C:\\Tavelinx\\21", "V0101", "V0199", "P0101", "P0199", "SPCBTRep\xE9rer la vanne",
                     "MESSAGEPause caf\xE9", "OUVRIR 22 Suite.SQD", "OUVRIR 99 Absent.SQD", "FILM C:\\Films\\MOTEUR.AVI",
                     "FILM C:\\Films\\ABSENT.AVI", "FILM sans point", "NOTICE.PDF", "C:\\OUTILS\\CALC.exe",
                     "C:\\OUTILS\\CALC /X", "C:\\OUTILS\\ABSENT", "ABSENT.PDF", "Q:\\DOC.PDF"});
        demarrer();
        ouvrir("21 Essai.SQD", 17);
        const QStringList avant = etat(EnvironnementTest::racine());
        const QString texte = tester();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(dialogues().vues[0].titre, "Résultat");
        QCOMPARE(dialogues().vues[0].icone, Dialogues::Icone::Critique);
        // Seven faulty lines named in course order. The counts add up to 11 of the 17 lines, and
        // 11 is the total in the report.
        QCOMPARE(texte, rapport("7 erreurs trouvées. Aux lignes :\r\n V0199 / P0199 / OUVRIR 99 Absent.SQD / "
                                "FILM C:\\Films\\ABSENT.AVI / C:\\OUTILS\\ABSENT / ABSENT.PDF / Q:\\DOC.PDF",
                                {3, 2, 1, 2, 1, 1, 1}));
        // Only the program line with its argument was started; the others
        // were found, or could not be.
        QCOMPARE(lanceur().demarrages.size(), 1);
        // The line C:\OUTILS\CALC /X starts the native CALC.exe, the file that exists, with /X as
        // its only argument.
        QCOMPARE(lanceur().demarrages[0].programme, natifC("OUTILS/CALC.exe"));
        QCOMPARE(lanceur().demarrages[0].arguments, QStringList{"/X"});
        QVERIFY(lanceur().documents.isEmpty());
        // Nothing written anywhere, the course unchanged, the last line shown.
        QCOMPARE(etat(EnvironnementTest::racine()), avant);
        QVERIFY(!f->editeur().modif());
        // Row 16 is the last of the 17 listed lines, counted from 0.
        QCOMPARE(f->editeur().selection(), 16);
        QVERIFY(!f->TestEnRoute());
    }

    void coursSansDefaut()
    {
        ecrireCours("Tavelinx/21 Propre.SQD", {"C:\\Tavelinx\\21", "V0101", "V0102", "P0101"});
        demarrer();
        ouvrir("21 Propre.SQD", 3);
        // Three clean lines: one photo and two views, a total of 3. With no error the box carries
        // the information icon instead.
        QCOMPARE(tester(), rapport("Pas d'erreur constatée !!!", {0, 0, 0, 1, 0, 2, 0}));
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[0].icone, Dialogues::Icone::Information);
    }

    void programmeQuiNeDemarrePas()
    {
        // The launcher refuses: the line is still a program, and faulty.
        ecrireCours("Tavelinx/21 Calc.SQD", {"C:\\Tavelinx\\21", "C:\\OUTILS\\CALC /X"});
        lanceur().reussite = false;
        demarrer();
        ouvrir("21 Calc.SQD", 1);
        // With a single error the first part has its own wording, and the line follows after CR LF
        // and a space. The refused line still counts as a program.
        QCOMPARE(tester(), rapport(" Une erreur trouvée à la ligne:  \r\n C:\\OUTILS\\CALC /X", {1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(lanceur().demarrages.size(), 1);
    }

    // A course with only its folder line lists nothing. Starting the test asks for a selection
    // with the question icon, and the long sentence is the box's title.
    void coursVide()
    {
        ecrireCours("Tavelinx/21 Vide.SQD", {"C:\\Tavelinx\\21"});
        demarrer();
        ouvrir("21 Vide.SQD", 0);
        dialogues().attendreMessage("Merci de séléctionner un cours, ça m'aidera !!!");
        QTest::mouseClick(c<QPushButton>("BTtest"), Qt::LeftButton);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(dialogues().vues[0].titre, "Pour tester un déroulé il faut en sélectionner un...");
        QCOMPARE(dialogues().vues[0].icone, Dialogues::Icone::Question);
    }

    void textesAbsents_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("attendu");
        // With the chapter's table present, two entries are counted missing from the base. That
        // first part starts with a CR and uses lone CRs between its sentences.
        QTest::newRow("deux lignes sans texte")
            << true
            << rapport("\rPas d'erreur constatée !!!\r\r2 Entrée(s) absente(s) dans la base de données", {0, 1, 0, 0, 0, 2, 0});
        // With only table "22" nothing is counted missing: a missing table is not a missing entry,
        // as in the "vue sans table" row of lignes_data.
        QTest::newRow("pas de table du chapitre") << false << rapport("Pas d'erreur constatée !!!", {0, 1, 0, 0, 0, 2, 0});
    }
    void textesAbsents()
    {
        QFETCH(bool, table);
        QFETCH(QString, attendu);
        // V0101 has a damaged text: shown as far as it reads, without a box
        // while the test runs.
        const QString abime = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0 Vanne \\b princi";
        // The base is named in the settings by its drive-letter path, while the file itself is
        // created at the native path.
        const QString base = "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb";
        QList<FabriqueBaseTexte::Table> tables;
        if (table)
            tables << FabriqueBaseTexte::Table{"21", {{"V0101", abime}}};
        else
            tables << FabriqueBaseTexte::Table{"22", {{"V0101", abime}}};
        QVERIFY(FabriqueBaseTexte::creer(natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb"), tables));
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "BD", base);
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "TextVisible", "Oui");
        ecrireCours("Tavelinx/21 Textes.SQD", {"C:\\Tavelinx\\21", "V0101", "V0102", "MESSAGEBonjour"});
        demarrer();
        ouvrir("21 Textes.SQD", 3);
        QCOMPARE(tester(), attendu);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        if (!table)
            return;
        // Outside the test the damaged text speaks again.
        dialogues().reinitialiser();
        dialogues().attendreMessage("est endommagé");
        // V0102 is clicked first, then V0101, and the box saying the text is damaged is expected
        // from that click.
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "V0102"));
        QVERIFY(cliquerElement(c<QListWidget>("List1"), "V0101"));
        VERIFIER_DIALOGUES();
    }

    void mauvaisesLignes()
    {
        // Files outside every drive, which no line may reach.
        const QString dehors = EnvironnementTest::racine() + "/DEHORS";
        // An executable, a document and a course outside the drives. They can be reached only
        // through .. steps, a Q: drive or a native path.
        executable(dehors + ".EXE");
        ecrireOctets(dehors + ".PDF", "%PDF");
        ecrireOctets(dehors + ".SQD", "C:\\Tavelinx\\21\r\nV0101\r\n");
        QStringList lignes{"C:\\Tavelinx\\21",
                           "Q:\\DOC.PDF",
                           "Q:\\OUTILS\\CALC",
                           "..\\..\\..\\..\\DEHORS.EXE /x",
                           "C:\\..\\..\\DEHORS.EXE",
                           dehors + ".EXE",
                           "..\\..\\..\\DEHORS.PDF",
                           "FILM Q:\\A.AVI",
                           "OUVRIR ..\\..\\..\\DEHORS.SQD",
                           "V" + QString(4999, u'A')};
        // Pads the course to 601 lines with messages numbered by their index, starting at MESSAGE
        // 10. That makes 600 listed rows, 591 of them messages, with one line counted as a
        // program.
        while (lignes.size() < 601)
            lignes << QStringLiteral("MESSAGE %1").arg(lignes.size());
        ecrireCours("Tavelinx/21 Mauvais.SQD", lignes);
        demarrer();
        ouvrir("21 Mauvais.SQD", 600);
        const QString texte = tester();
        VERIFIER_DIALOGUES();
        const QStringList fautives = lignes.mid(1, 9);
        QCOMPARE(texte, rapport("9 erreurs trouvées. Aux lignes :\r\n " + fautives.join(" / "), {1, 591, 0, 0, 0, 0, 0}));
        // No program may start. On failure the message names the first one started, and value(0)
        // gives an empty entry when there is none.
        QVERIFY2(lanceur().demarrages.isEmpty(), qPrintable(lanceur().demarrages.value(0).programme));
        QVERIFY(lanceur().documents.isEmpty());
    }

    void pasDeuxTestsALaFois()
    {
        ecrireCours("Tavelinx/21 Propre.SQD", {"C:\\Tavelinx\\21", "V0101", "V0102"});
        demarrer();
        ouvrir("21 Propre.SQD", 2);
        // A second click arrives while the walk yields.
        QTimer::singleShot(0, f.get(), [this] { QTest::mouseClick(c<QPushButton>("BTtest"), Qt::LeftButton); });
        QCOMPARE(tester(), rapport("Pas d'erreur constatée !!!", {0, 0, 0, 0, 0, 2, 0}));
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(dialogues().bips, 1);
        // Once over, it runs again.
        QCOMPARE(tester(), rapport("Pas d'erreur constatée !!!", {0, 0, 0, 0, 0, 2, 0}));
        VERIFIER_DIALOGUES();
    }

    // ---- The walk through a host of the test's own ------------------------

    void lignes_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<bool>("sansImage");
        QTest::addColumn<int>("codeTexte");
        QTest::addColumn<QList<int>>("compte"); // ErrTrouvee, ErrBD, then the seven kinds
        QTest::addColumn<int>("demarrages");
        const int aucun = int(CodeBase::Aucun);
        QTest::newRow("vue présente") << "V0101" << false << aucun << QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0} << 0;
        QTest::newRow("vue absente") << "V0199" << true << aucun << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("vue sans texte") << "V0101" << false << int(CodeBase::PasDeLigne)
                                         << QList<int>{0, 1, 0, 0, 0, 0, 0, 1, 0} << 0;
        QTest::newRow("vue sans table") << "V0101" << false << int(CodeBase::TableAbsente)
                                         << QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0} << 0;
        QTest::newRow("vue au texte illisible") << "V0101" << false << int(CodeBase::Autre)
                                                 << QList<int>{1, 0, 0, 0, 0, 0, 0, 1, 0} << 0;
        // A missing picture and an unreadable text on the same line make one error, not two.
        QTest::newRow("vue absente et illisible: une fois") << "V0199" << true << int(CodeBase::Autre)
                                                             << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("photo absente") << "P12" << true << aucun << QList<int>{1, 0, 0, 0, 0, 1, 0, 0, 0} << 0;
        QTest::newRow("message sans texte") << "MESSAGEx" << true << int(CodeBase::PasDeLigne)
                                             << QList<int>{0, 1, 0, 1, 0, 0, 0, 0, 0} << 0;
        // The exercise prefix is matched in capitals only, so this line is taken as a view, and a
        // missing one.
        QTest::newRow("exercice en minuscules: une vue") << "spcbt x" << true << aucun
                                                           << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("renvoi présent") << "OUVRIR 22 Suite.SQD" << true << aucun
                                         << QList<int>{0, 0, 0, 0, 1, 0, 0, 0, 0} << 0;
        QTest::newRow("renvoi sans cours") << "OUVRIR" << true << aucun << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("renvoi vide") << "OUVRIR 22 Vide.SQD" << true << aucun
                                      << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("film présent") << "FILM C:\\Films\\MOTEUR.AVI" << true << aucun
                                       << QList<int>{0, 0, 0, 0, 0, 0, 1, 0, 0} << 0;
        // An empty film is neither counted nor faulty, and neither is a bare FILM.
        QTest::newRow("film vide: ni compté ni fautif") << "FILM C:\\Films\\VIDE.AVI" << true << aucun
                                                         << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("film sans point") << "FILM" << true << aucun << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("programme présent") << "C:\\OUTILS\\CALC.exe" << true << aucun
                                            << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("document du dossier des vues") << "NOTICE.PDF" << true << aucun
                                                       << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 1} << 0;
        // A view name with an extension counts under Divers, not under Vue(s).
        QTest::newRow("vue avec extension: divers") << "V0103.BMP" << false << aucun
                                                     << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 1} << 0;
        QTest::newRow("document vide démarré") << "VIDE.PDF" << true << aucun
                                                << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        // A program line whose argument has a dot counts as Divers but is still started, once.
        QTest::newRow("programme à argument pointé") << "C:\\OUTILS\\CALC.exe C:\\Tavelinx\\21\\NOTICE.PDF" << true
                                                      << aucun << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 1} << 1;
        QTest::newRow("programme sans point") << "C:\\OUTILS\\CALC" << true << aucun
                                               << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0} << 1;
        QTest::newRow("programme du PATH") << "sh.exe -c true" << true << aucun
                                            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 1} << 1;
        // A wildcard path is an error and starts nothing.
        QTest::newRow("joker") << "C:\\OUTILS\\*.exe" << true << aucun << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
    }
    void lignes()
    {
        QFETCH(QString, ligne);
        QFETCH(bool, sansImage);
        QFETCH(int, codeTexte);
        QFETCH(QList<int>, compte);
        QFETCH(int, demarrages);
        // Empty files for the "vide" rows, and a real V0103.BMP for the row with an extension.
        ecrireOctets(natifC("Tavelinx/22 Vide.SQD"), "");
        ecrireOctets(natifC("Films/VIDE.AVI"), "");
        ecrireOctets(natifC("Tavelinx/21/VIDE.PDF"), "");
        image(natifC("Tavelinx/21/V0103.BMP"));
        HoteEssai hote;
        hote.lignes = {ligne};
        if (sansImage)
            hote.sansImage << ligne;
        if (codeTexte != int(CodeBase::Aucun))
            hote.textes[ligne] = CodeBase(codeTexte);
        TesteDeroule test(hote);
        // The spy is set before tester(), and termine's first argument is false for a run that
        // reached its report.
        QSignalSpy fin(&test, &TesteDeroule::termine);
        dialogues().attendreMessage("Résultat");
        QVERIFY(test.tester());
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.takeFirst().value(0).toBool(), false);
        VERIFIER_DIALOGUES();
        const TesteDeroule::Bilan& b = test.bilan();
        QCOMPARE((QList<int>{b.ErrTrouvee, b.ErrBD, b.programmes, b.exercices, b.renvois, b.photos, b.films, b.vues,
                             b.divers}),
                 compte);
        // Xtx holds a space and then the line when the line is faulty; otherwise it is empty.
        QCOMPARE(b.Xtx, b.ErrTrouvee ? " " + ligne : QString());
        QCOMPARE(lanceur().demarrages.size(), demarrages);
    }

    void fenetrePartieEnCours()
    {
        HoteEssai hote;
        hote.lignes = {"V0101", "V0102", "V0103"};
        // Built on the heap so it can be deleted mid-walk, with the QPointer noting when that
        // happens.
        auto* test = new TesteDeroule(hote);
        QPointer<TesteDeroule> suivi(test);
        // The window, and the test with it, goes between two lines.
        hote.pendantAffichage = [&](int i) {
            if (i == 1)
                QTimer::singleShot(0, test, [test] { delete test; });
        };
        QVERIFY(test->tester());
        QTRY_VERIFY(suivi.isNull());
        // Nothing more runs: no line after the second, no report.
        QTest::qWait(0);
        QCOMPARE(hote.selection, 1);
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.isEmpty());
    }

    // Cancelled before each line in turn: the walk ends there, with no
    // report and nothing written, and can run again.
    void annuleAChaqueLigne_data()
    {
        QTest::addColumn<int>("avant");
        for (int i = 0; i < 4; ++i)
            QTest::addRow("avant la ligne %d", i) << i;
    }
    void annuleAChaqueLigne()
    {
        QFETCH(int, avant);
        HoteEssai hote;
        hote.lignes = {"V0101", "C:\\OUTILS\\CALC /X", "P0101", "V0102"};
        TesteDeroule test(hote);
        QSignalSpy fin(&test, &TesteDeroule::termine);
        hote.pendantAffichage = [&](int i) {
            // Cancels while line avant - 1 is displayed, that is, before line avant. With avant 0
            // the cancel comes right after tester() returns, and selection stays -1.
            if (i == avant - 1)
                test.annuler();
        };
        const QStringList disque = etat(EnvironnementTest::racine());
        if (avant == 0) {
            QVERIFY(test.tester());
            test.annuler();
        } else {
            QVERIFY(test.tester());
        }
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.takeFirst().value(0).toBool(), true);
        QVERIFY(!test.enCours());
        QCOMPARE(hote.selection, avant - 1);
        QCOMPARE(lanceur().demarrages.size(), avant >= 2 ? 1 : 0);
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.isEmpty());
        QCOMPARE(etat(EnvironnementTest::racine()), disque);
        // Once over, it runs again to its report.
        hote.pendantAffichage = nullptr;
        dialogues().attendreMessage("Résultat");
        QVERIFY(test.tester());
        AttenteSignal::jusquA(fin);
        QCOMPARE(fin.takeFirst().value(0).toBool(), false);
        VERIFIER_DIALOGUES();
    }

    // The designer closed while its course test walks: the walk ends with
    // the window, no report comes and the lines after it are not shown.
    void fermetureEnCours()
    {
        // Five lines with the folder give four rows, V0101 among them twice.
        ecrireCours("Tavelinx/21 Propre.SQD", {"C:\\Tavelinx\\21", "V0101", "V0102", "P0101", "V0101"});
        demarrer();
        ouvrir("21 Propre.SQD", 4);
        auto* liste = c<QListWidget>("List1");
        bool ferme = false;
        // The window is closed as soon as the second line shows.
        connect(liste, &QListWidget::currentRowChanged, f.get(), [&](int ligne) {
            if (ligne == 1 && !ferme) {
                ferme = true;
                QTimer::singleShot(0, f.get(), [this] { f->close(); });
            }
        });
        QTest::mouseClick(c<QPushButton>("BTtest"), Qt::LeftButton);
        // Right after the click the walk is already under way, and it yields between lines.
        QVERIFY(f->TestEnRoute());
        QTRY_VERIFY(ferme && !f->isVisible());
        QTRY_VERIFY(!f->TestEnRoute());
        // The list stays on the second row: no line after it was shown.
        QCOMPARE(liste->currentRow(), 1);
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.isEmpty());
    }
};

TAVELINX_TEST_MAIN(TstTestDeroule)
#include "tst_test_deroule.moc"
