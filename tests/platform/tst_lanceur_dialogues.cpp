// Starting programs without a shell, the scripted dialogs, the single-copy lock.
#include "DialoguesQt.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "InstanceUnique.h"
#include "LanceurEnregistreur.h"
#include "LieuxDialogueFichier.h"
#include "LigneCommande.h"
#include "OuvreurDEssai.h"
#include "TraductionsQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTimer>

namespace {
// Makes an executable shell script at the path, creating its folders first, so the launcher finds
// a program that really exists; a failed QVERIFY here ends only this helper.
void creerProgramme(const QString& chemin)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}
}

class TstLanceurDialogues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Both recorders are shared objects reached through installe and installes, so each test
        // starts with no recorded starts and no expected dialogs.
        LanceurEnregistreur::installe().reinitialiser();
        DialoguesScriptes::installes().reinitialiser();
    }

    void arguments_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("arguments");
        // The rows follow Windows splitting rules: blanks separate, quotes group, a backslash is
        // literal unless quotes follow it.
        QTest::newRow("blancs") << "/X  /Y" << QStringList{"/X", "/Y"};
        QTest::newRow("guillemets") << "\"un argument\" deux" << QStringList{"un argument", "deux"};
        QTest::newRow("chemin windows") << "C:\\DOCS\\X.PDF" << QStringList{"C:\\DOCS\\X.PDF"};
        // The C++ text is a\"b: the backslash escapes the quote, giving the single argument a"b.
        QTest::newRow("guillemet échappé") << "a\\\"b" << QStringList{"a\"b"};
        // The text is "C:\dossier\\" x: two backslashes before a quote give one, and that quote
        // closes the argument.
        QTest::newRow("barres avant guillemet") << "\"C:\\dossier\\\\\" x" << QStringList{"C:\\dossier\\", "x"};
        // A doubled quote inside quotes gives one literal quote.
        QTest::newRow("guillemets doublés") << "\"dit \"\"oui\"\"\"" << QStringList{"dit \"oui\""};
        QTest::newRow("argument vide") << "\"\" x" << QStringList{"", "x"};
        QTest::newRow("rien") << "   " << QStringList{};
    }
    void arguments()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, arguments);
        QCOMPARE(LigneCommande::decouperArguments(texte), arguments);
    }

    // An unquoted line with blanks is cut at the first prefix that names an existing program, also
    // trying it with .exe added; when no prefix exists, the first word is the program.
    void decoupage_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("programme seul") << "C:\\OUTILS\\CALC.EXE" << "C:\\OUTILS\\CALC.EXE" << QStringList{};
        QTest::newRow("avec argument") << "C:\\OUTILS\\CALC.EXE /X" << "C:\\OUTILS\\CALC.EXE" << QStringList{"/X"};
        QTest::newRow("entre guillemets") << "\"C:\\Mes Outils\\x.exe\" \"a b\"" << "C:\\Mes Outils\\x.exe" << QStringList{"a b"};
        QTest::newRow("blancs sans guillemets")
            << "C:\\Program Files\\Outil\\lire.exe C:\\DOCS\\X.PDF" << "C:\\Program Files\\Outil\\lire.exe"
            << QStringList{"C:\\DOCS\\X.PDF"};
        // "C:\Program Files\Outil\lire" does not exist but "lire.exe" does, so the program takes
        // the .exe and "/p" stays the only argument.
        QTest::newRow(".exe ajouté") << "C:\\Program Files\\Outil\\lire /p" << "C:\\Program Files\\Outil\\lire.exe"
                                     << QStringList{"/p"};
        QTest::newRow("inconnu : premier mot") << "C:\\Rien Du Tout" << "C:\\Rien" << QStringList{"Du", "Tout"};
    }
    void decoupage()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, programme);
        QFETCH(QStringList, arguments);
        const QStringList existants{"C:\\OUTILS\\CALC.EXE", "C:\\Program Files\\Outil\\lire.exe"};
        // Existence is judged by the list alone, so no file on disk is consulted.
        const LigneCommande lc = LigneCommande::decouper(ligne, [&](const QString& c) { return existants.contains(c); });
        QCOMPARE(lc.programme, programme);
        QCOMPARE(lc.arguments, arguments);
    }

    void lancerPasseParLesLecteursSansShell()
    {
        const QString c = EnvironnementTest::racineC();
        creerProgramme(c + "/Tavelinx/Vuzaz/Programmes/Tavelinx.exe");
        // Mixed case and a trailing "; rm -rf /": the program path must be matched to the real
        // file whatever its case, and the rest passed as arguments.
        QVERIFY(LigneCommande::lancer("c:\\tavelinx\\vuzaz\\programmes\\TAVELINX.EXE \"C:\\Tavelinx\\21 Moteur.SQD\" ; rm -rf /"));
        // demarrages holds the starts requested through the recorder reset in init.
        const auto& d = LanceurEnregistreur::installe().demarrages;
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].programme, c + "/Tavelinx/Vuzaz/Programmes/Tavelinx.exe");
        // The course path is one argument, mapped; the rest stays plain words, never a shell command.
        QCOMPARE(d[0].arguments, (QStringList{c + "/Tavelinx/21 Moteur.SQD", ";", "rm", "-rf", "/"}));
    }

    void lancerSurLecteurs_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("programme"); // under C:, "PATH:" + a name on the PATH, or empty: refused
        // "CALC" names no file, but CALC.exe does, so the start uses the .exe path.
        QTest::newRow("chemin complet") << "C:\\Outils\\CALC /x" << "Outils/CALC.exe";
        QTest::newRow("nom du PATH") << "sh.exe -c true" << "PATH:sh";
        // NOTE.PDF exists but is not executable, so the line is refused.
        QTest::newRow("fichier qui ne s'exécute pas") << "C:\\Outils\\NOTE.PDF" << "";
        QTest::newRow("chemin relatif") << "..\\..\\Outils\\CALC.exe" << "";
        QTest::newRow("chemin natif") << "NATIF" << "";
        QTest::newRow("racine sans lecteur") << "\\Outils\\CALC.exe" << "";
        QTest::newRow("lecteur inconnu") << "Q:\\Outils\\CALC.exe" << "";
        QTest::newRow("ligne vide") << "" << "";
    }
    void lancerSurLecteurs()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, programme);
        const QString c = EnvironnementTest::racineC();
        creerProgramme(c + "/Outils/CALC.exe");
        QDir().mkpath(c + "/Outils");
        QFile note(c + "/Outils/NOTE.PDF");
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("%PDF");
        note.close();
        // A program outside every drive, which a native path would reach.
        const QString dehors = EnvironnementTest::racine() + "/Outils/CALC.exe";
        creerProgramme(dehors);
        // The NATIF row is swapped for a native absolute path outside every drive, which must be
        // refused even though an executable is there.
        if (ligne == "NATIF")
            ligne = dehors;
        // Cleared again so only the starts of this one call are counted.
        LanceurEnregistreur::installe().reinitialiser();
        // The call succeeds exactly in the rows that name an expected program, and a refused line
        // starts nothing.
        QCOMPARE(LigneCommande::lancerSurLecteurs(ligne), !programme.isEmpty());
        const auto& d = LanceurEnregistreur::installe().demarrages;
        QCOMPARE(d.size(), programme.isEmpty() ? 0 : 1);
        // mid(5) drops the five characters of "PATH:", leaving the name to look up, such as "sh".
        if (programme.startsWith("PATH:"))
            QCOMPARE(d[0].programme, QStandardPaths::findExecutable(programme.mid(5)));
        else if (!programme.isEmpty())
            QCOMPARE(d[0].programme, c + u'/' + programme);
    }

    void lancerUnNomDuPath()
    {
        // "sh.exe" resolves to sh on the PATH, the .exe being dropped.
        QVERIFY(LigneCommande::lancer("sh.exe -c true"));
        QCOMPARE(LanceurEnregistreur::installe().demarrages.first().programme, QStandardPaths::findExecutable("sh"));
        QVERIFY(!LigneCommande::lancer("Q:\\absent.exe"));
        QVERIFY(!LigneCommande::lancer(""));
        // The two refused lines recorded nothing, so only the first start is listed.
        QCOMPARE(LanceurEnregistreur::installe().demarrages.size(), 1);
    }

    void lanceurReelDemarreUnProgramme()
    {
        QTemporaryDir d;
        const QString marque = d.filePath("lance");
        // LanceurSysteme really starts programs: the file created by touch proves the start,
        // waited for up to 5 s since it happens outside the test.
        LanceurSysteme reel;
        QVERIFY(reel.demarrer("/usr/bin/touch", {marque}, d.path()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marque), 5000);
        // A program that does not exist is refused at once, with false.
        QVERIFY(!reel.demarrer(d.filePath("inexistant"), {}, QString()));
    }

    void dialoguesScriptes()
    {
        auto& s = DialoguesScriptes::installes();
        // Expectations are queued in order and matched by a piece of the text, so "continuer
        // cependant" matches the longer message; a nullopt answer cancels the input.
        s.attendreMessage("continuer cependant", Dialogues::Reponse::Non);
        s.attendreSaisie("Ata...", QStringLiteral("21"));
        s.attendreSaisie("Titre", std::nullopt);
        auto& d = Dialogues::courant();
        QCOMPARE(d.message(nullptr, "Votre travail n'a pas été enregistré, continuer cependant ???", "",
                           Dialogues::Icone::Question, Dialogues::Boutons::OuiNon),
                 Dialogues::Reponse::Non);
        QCOMPARE(d.saisie(nullptr, "Ata... (Maximum trois chiffres)", "Dans quel Ata ?", "21"), std::optional<QString>("21"));
        QCOMPARE(d.saisie(nullptr, "Titre du cours", "", "A Renommer"), std::optional<QString>());
        // vues records every dialog shown, in order; index 1 is the Ata input, with its title and
        // default.
        VERIFIER_DIALOGUES();
        QCOMPARE(s.vues.size(), 3);
        QCOMPARE(s.vues[1].titre, "Dans quel Ata ?");
        QCOMPARE(s.vues[1].defaut, "21");
    }

    void boiteInattendueNeBloquePas()
    {
        auto& s = DialoguesScriptes::installes();
        // A message nobody expected is answered Non instead of waiting, and named in bilan.
        QCOMPARE(Dialogues::courant().message(nullptr, "Supprimer ?", "", Dialogues::Icone::Question,
                                              Dialogues::Boutons::OuiNon),
                 Dialogues::Reponse::Non);
        QVERIFY(s.bilan().contains("Supprimer ?"));
        // This expectation is cleared by reinitialiser and so never reported; the second one,
        // still pending, shows in bilan as never come.
        s.attendreMessage("jamais");
        s.reinitialiser();
        s.attendreMessage("jamais");
        QVERIFY(s.bilan().contains("jamais venue"));
        // Cleared so the pending expectation does not carry into the next test.
        s.reinitialiser();
    }

    void filtres_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("qt");
        // The label keeps its text but its pattern list is rebuilt, each pattern gaining its
        // other-case twin: "*.SQD" becomes "*.SQD *.sqd".
        QTest::newRow("déroulé") << "Déroulé de cours (*.SQD)|*.SQD" << "Déroulé de cours (*.SQD *.sqd)";
        // Filters are joined with ";;", and a label without a pattern list gets one; "*.*" has no
        // case to change.
        QTest::newRow("deux") << "Listes (*.lst)|*.lst|Tout|*.*" << "Listes (*.lst *.LST);;Tout (*.*)";
    }
    void filtres()
    {
        QFETCH(QString, windows);
        QFETCH(QString, qt);
        QCOMPARE(Dialogues::filtreQt(windows), qt);
    }

    void vraiesBoitesQt()
    {
        // The real boxes: buttons, default button and answer as the callers expect.
        DialoguesQt reels;
        // A zero-delay shot reaches the box once message has opened it.
        QTimer::singleShot(0, this, [] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(boite);
            QCOMPARE(boite->windowTitle(), "Attention");
            QCOMPARE(boite->icon(), QMessageBox::Question);
            // The Reponse::Non default passed below becomes the No button as default.
            QCOMPARE(boite->defaultButton(), boite->button(QMessageBox::No));
            boite->button(QMessageBox::Yes)->click();
        });
        // Clicking Yes must come back as Reponse::Oui.
        QCOMPARE(reels.message(nullptr, "Effacer ?", "Attention", Dialogues::Icone::Question,
                               Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non),
                 Dialogues::Reponse::Oui);

        QTimer::singleShot(0, this, [] {
            auto* boite = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(boite);
            QCOMPARE(boite->textEchoMode(), QLineEdit::Password);
            boite->setTextValue("secret");
            boite->accept();
        });
        // The true argument asks for masked input, checked by the Password echo mode; the accepted
        // text comes back.
        QCOMPARE(reels.saisie(nullptr, "Mot de passe", "", "", true), std::optional<QString>("secret"));
    }

    // The desktop's opener, a stand-in on the PATH. One that fails could
    // not show the document (no application, one that cannot start, an
    // action that failed), however long it took to find it out: the caller
    // is told, later, on its thread. One that returns at once with success
    // handed the document over: no refusal, and no end to wait for (the
    // caller must not take the keyboard back then). One that waited for the
    // application tells its end once it ended; so does one that ends,
    // however, after the follow-up's bound, having shown the document.
    void ouvreurDuBureau_data()
    {
        // sortie is the opener's exit code; refus and fin are how many times each callback must
        // run; interprete runs the opener script, and one that does not exist keeps it from
        // starting.
        QTest::addColumn<int>("sortie");
        // Kept as text, so fractional seconds such as "1.3" pass as written.
        QTest::addColumn<QString>("attente"); // before the opener ends, seconds
        QTest::addColumn<int>("suivi");       // the follow-up's bound, ms
        QTest::addColumn<int>("refus");
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("interprete");
        QTest::newRow("aucune application (3)") << 3 << "0" << 60000 << 1 << 0 << "/bin/sh";
        QTest::newRow("l'application ne démarre pas (4)") << 4 << "0" << 60000 << 1 << 0 << "/bin/sh";
        QTest::newRow("document introuvable (2)") << 2 << "0" << 60000 << 1 << 0 << "/bin/sh";
        QTest::newRow("confié au bureau") << 0 << "0" << 60000 << 0 << 0 << "/bin/sh";
        QTest::newRow("montré puis fermé") << 0 << "1.3" << 60000 << 0 << 1 << "/bin/sh";
        // A busy machine: the desktop finds out after seconds.
        QTest::newRow("échec après une seconde (4)") << 4 << "1.3" << 60000 << 1 << 0 << "/bin/sh";
        QTest::newRow("aucune application, après 3 s (3)") << 3 << "3" << 60000 << 1 << 0 << "/bin/sh";
        // A failure reported only after the 500 ms bound counts as shown: no refusal, one end.
        QTest::newRow("échec après la borne du suivi : montré") << 4 << "1.3" << 500 << 0 << 1 << "/bin/sh";
        // Told later like the others: the caller does not wait for its start.
        QTest::newRow("l'ouvreur ne démarre pas") << 0 << "0" << 60000 << 1 << 0 << "/absent/sh";
    }
    void ouvreurDuBureau()
    {
        QFETCH(int, sortie);
        QFETCH(QString, attente);
        QFETCH(int, suivi);
        QFETCH(int, refus);
        QFETCH(int, fin);
        QFETCH(QString, interprete);
        const int suiviAvant = LanceurSysteme::suiviOuvreurMs();
        // The bound is shared static state; the guard puts it back on every return, including
        // failed checks, so later rows and tests see the old value.
        const auto remettre = qScopeGuard([suiviAvant] { LanceurSysteme::definirSuiviOuvreurMs(suiviAvant); });
        LanceurSysteme::definirSuiviOuvreurMs(suivi);
        const OuvreurDEssai ouvreur(attente, sortie, interprete);
        // pret tells that the opener was set up on the PATH.
        QVERIFY(ouvreur.pret());
        LanceurSysteme reel;
        int refusNombre = 0, finNombre = 0;
        const bool demande = reel.ouvrirDocumentSuivi(
            ouvreur.fichier("NOTICE.TXT"), [&refusNombre] { ++refusNombre; }, [&finNombre] { ++finNombre; });
        // The request succeeds in every row, even when the opener cannot start; a failure only
        // comes later through the refusal callback.
        QVERIFY(demande);
        // The verdict is in once the opener's end has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(LanceurSysteme::ouvreursEnCours(), 0, 20000);
        QCOMPARE(refusNombre, refus);
        QCOMPARE(finNombre, fin);
        // With a missing interpreter the script never ran, so it can leave no trace.
        if (interprete != "/bin/sh") {
            QVERIFY(!QFile::exists(ouvreur.trace()));
            return;
        }
        QFile f(ouvreur.trace());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The trace holds the path the opener received, encoded as the file system encodes names,
        // so the document reached it unchanged.
        QCOMPARE(f.readAll(), QFile::encodeName(ouvreur.fichier("NOTICE.TXT")));
    }

    // An opener that waits for the document's application (it ends when the
    // trainer closes the document, here after a second and a half) tells its
    // end once, after it ended.
    void ouvreurQuiAttendLApplication()
    {
        const OuvreurDEssai ouvreur("1.5", 0);
        QVERIFY(ouvreur.pret());
        LanceurSysteme reel;
        int refusNombre = 0, finNombre = 0;
        bool fermeAvantFin = false;
        QVERIFY(reel.ouvrirDocumentSuivi(
            ouvreur.fichier("NOTICE.TXT"), [&refusNombre] { ++refusNombre; },
            [&] {
                ++finNombre;
                // The trace must already exist when the end is told, so the end comes only after
                // the opener ran.
                fermeAvantFin = QFile::exists(ouvreur.trace());
            }));
        QTRY_COMPARE_WITH_TIMEOUT(finNombre, 1, 10000);
        QVERIFY(fermeAvantFin);
        QCOMPARE(refusNombre, 0);
    }

    // The real file dialog, in French: it opens in the folder asked for in
    // Windows form, and its side bar offers each drive by its letter.
    void dialogueFichierReel_data()
    {
        QTest::addColumn<QString>("demande");
        QTest::addColumn<QString>("dossier"); // under drive C:
        QTest::addColumn<QString>("fichier");
        // Typed in other case, the folder still opens as the real Tavelinx/21.
        QTest::newRow("dossier en forme Windows") << "C:\\TAVELINX\\21" << "Tavelinx/21" << "";
        // A file in a missing folder opens the nearest existing folder with the file name
        // selected.
        QTest::newRow("fichier d'un dossier absent") << "C:\\Tavelinx\\Absent\\x.mdb" << "Tavelinx" << "x.mdb";
        QTest::newRow("nom seul : le dossier des programmes")
            << "Instructeur.txt" << "Tavelinx/Vuzaz/Programmes" << "Instructeur.txt";
        QTest::newRow("rien : le lecteur C:") << "" << "" << "";
    }
    void dialogueFichierReel()
    {
        QFETCH(QString, demande);
        QFETCH(QString, dossier);
        QFETCH(QString, fichier);
        // French translations must install, else the texts below cannot be French.
        QVERIFY(TraductionsQt::installer(*qApp, QLocale(QLocale::French, QLocale::France)));
        const QString c = EnvironnementTest::racineC();
        QDir().mkpath(c + "/Tavelinx/21");
        QDir().mkpath(c + "/Tavelinx/Vuzaz/Programmes");
        DialoguesQt reels;
        QStringList lieux, boutons;
        QString ouvert, choisi, affiche;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            // Every reading is made while the dialog is open; it is rejected afterwards, so
            // ouvrirFichier returns an empty string.
            lieux = LieuxDialogueFichier::nomsDesLieux(*d);
            affiche = LieuxDialogueFichier::regarderDansAffiche(*d);
            ouvert = d->directory().absolutePath();
            choisi = d->selectedFiles().value(0);
            for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons())
                boutons << b->text();
            d->reject();
        });
        QCOMPARE(reels.ouvrirFichier(nullptr, "Choisissez un ATA", demande, "Déroulé de cours (*.SQD)|*.SQD"),
                 QString());
        // The side bar offers exactly the drives C: and D:, by letter.
        QCOMPARE(lieux, (QStringList{"C:", "D:"}));
        QCOMPARE(QFileInfo(ouvert).canonicalFilePath(), QFileInfo(c + u'/' + dossier).canonicalFilePath());
        // The folder on show is named in Windows form.
        QCOMPARE(affiche, dossier.isEmpty() ? QStringLiteral("C:\\") : "C:\\" + QString(dossier).replace(u'/', u'\\'));
        if (!fichier.isEmpty())
            QCOMPARE(QFileInfo(choisi).fileName(), fichier);
        // Qt's buttons keep their accelerator ampersand, hence "&Ouvrir".
        QVERIFY2(boutons.contains("&Ouvrir") && boutons.contains("Annuler"), qPrintable(boutons.join(", ")));

        // Qt's own buttons of the message boxes speak French too.
        QTimer::singleShot(0, this, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            // Qt's own Yes and No texts, translated by the installed French translations.
            boutons = {boite->button(QMessageBox::Yes)->text(), boite->button(QMessageBox::No)->text()};
            boite->button(QMessageBox::No)->click();
        });
        reels.message(nullptr, "Effacer ?", "Attention", Dialogues::Icone::Question, Dialogues::Boutons::OuiNon, std::nullopt);
        QCOMPARE(boutons, (QStringList{"&Oui", "&Non"}));
    }

    // The details of the real file dialog show whole, as it opens: each
    // size, type and date fits its column, and the columns fit the view.
    void colonnesEntieres()
    {
        QVERIFY(TraductionsQt::installer(*qApp, QLocale(QLocale::French, QLocale::France)));
        const QString c = EnvironnementTest::racineC();
        QDir().mkpath(c + "/Tavelinx/Docs/Sous-dossier");
        QFile petit(c + "/Tavelinx/Docs/Notice.txt");
        QVERIFY(petit.open(QIODevice::WriteOnly));
        // A 145-byte file, whose size text "145 octets" is measured below.
        petit.write(QByteArray(145, 'n'));
        petit.close();
        QFile moyen(c + "/Tavelinx/Docs/Base.mdb");
        QVERIFY(moyen.open(QIODevice::WriteOnly));
        // 1023 × 1024 + 512 bytes is 1023.5 KiB, the largest count before the unit would change to
        // MiB, so the size text is among the widest.
        moyen.write(QByteArray(1023 * 1024 + 512, 'b'));
        moyen.close();
        DialoguesQt reels;
        // What the dialog showed, read while it is open; the dialog is
        // closed whatever the reading found, and the checks come after.
        QStringList coupes;
        // The failure stays set unless the reading gets through every wait.
        QString echec = QStringLiteral("la boîte de fichiers ne s'est pas ouverte");
        int lignes = 0;
        QTimer guet;
        connect(&guet, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            guet.stop();
            // The guard closes the dialog on every return path, so ouvrirFichier always returns
            // and the checks below run.
            const auto fermer = qScopeGuard([d] { d->reject(); });
            auto* vue = d->findChild<QTreeView*>("treeView");
            if (!vue || !vue->isVisible()) {
                echec = QStringLiteral("pas de vue détaillée");
                return;
            }
            // Waits up to 240 s for the three entries (Sous-dossier, Notice.txt, Base.mdb), since
            // the model fills in asynchronously.
            if (!QTest::qWaitFor([vue] { return vue->model()->rowCount(vue->rootIndex()) == 3; }, 240000)) {
                echec = QStringLiteral("%1 lignes au lieu de 3").arg(vue->model()->rowCount(vue->rootIndex()));
                return;
            }
            // The columns placed once the rows came.
            if (!QTest::qWaitFor([vue] {
                    // The size column is wider than "145 octets" once the columns have been placed
                    // for the rows.
                    return vue->columnWidth(1) > QFontMetrics(vue->font()).horizontalAdvance("145 octets");
                }, 240000)) {
                echec = QStringLiteral("colonne des tailles en %1 px").arg(vue->columnWidth(1));
                return;
            }
            echec.clear();
            const QFontMetrics mesure(vue->font());
            lignes = vue->model()->rowCount(vue->rootIndex());
            for (int ligne = 0; ligne < lignes; ++ligne)
                for (int colonne = 1; colonne <= 3; ++colonne) {
                    const QString texte = vue->model()->index(ligne, colonne, vue->rootIndex()).data().toString();
                    // A text counts as cut when it needs more than the column minus a 6 px margin:
                    // a 60 px text needs a 66 px column.
                    if (mesure.horizontalAdvance(texte) + 6 > vue->columnWidth(colonne))
                        coupes << QStringLiteral("« %1 » en %2 px").arg(texte).arg(vue->columnWidth(colonne));
                }
            // Every column inside the view, the name column with room.
            const int fin = vue->header()->sectionViewportPosition(3) + vue->columnWidth(3);
            // The last column ending past the viewport would make the view scroll sideways.
            if (fin > vue->viewport()->width())
                coupes << QStringLiteral("colonnes jusqu'à %1 px sur %2").arg(fin).arg(vue->viewport()->width());
            // The name column needs 30 px beyond "Sous-dossier", the longest name.
            if (vue->columnWidth(0) < mesure.horizontalAdvance("Sous-dossier") + 30)
                coupes << QStringLiteral("noms en %1 px").arg(vue->columnWidth(0));
        });
        // With interval 0 the lambda runs on each pass of the event loop until it finds the
        // dialog.
        guet.start(0);
        QCOMPARE(reels.ouvrirFichier(nullptr, "Choisissez un fichier", "C:\\Tavelinx\\Docs", "Tous (*.*)|*.*"),
                 QString());
        QVERIFY2(echec.isEmpty(), qPrintable(echec));
        QCOMPARE(lignes, 3);
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(", ")));
    }

    void uneSeuleCopie()
    {
        // Held in a unique_ptr so the first instance can be destroyed before the test ends.
        auto premiere = std::make_unique<InstanceUnique>("Duzovodoridu");
        QVERIFY(premiere->premiere());
        {
            InstanceUnique seconde("Duzovodoridu");
            // The same name while the first lives is refused; another name is independent.
            QVERIFY(!seconde.premiere());
            InstanceUnique autre("Instructeur");
            QVERIFY(autre.premiere());
        }
        premiere.reset();
        // Once the first instance is destroyed, its name is free again.
        InstanceUnique apres("Duzovodoridu");
        QVERIFY(apres.premiere());
    }
};

TAVELINX_TEST_MAIN(TstLanceurDialogues)
#include "tst_lanceur_dialogues.moc"
