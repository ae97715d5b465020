// The designer's rules kept beside its window: the display switch, the
// player's name, view-file renaming and the course being edited.
#include "ChangeAffichage.h"
#include "DialoguesScriptes.h"
#include "EditeurDeroule.h"
#include "EnvironnementTest.h"
#include "LitAppNom.h"
#include "ModeAffichage.h"
#include "ModeAffichageSimule.h"
#include "ReglagesRegistre.h"
#include "RenommageVue.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

// Each private slot is a Qt Test case. init runs before every case and cleanup after it, so each
// case starts with a fresh environment, no scripted boxes, a fresh simulated display and no player
// name held in memory.
class TstAidesConcepteur : public QObject {
    Q_OBJECT
    ModeAffichageSimule affichage;
    // The scripted dialogs the code under test talks to. A case queues the boxes it expects with
    // attendreMessage or attendreSaisie, and VERIFIER_DIALOGUES then checks that they all came.
    // vues records every box shown, with its title, default, icon and answer.
    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        // Assigning a new object clears the requests and result left by the previous case. The
        // member itself stays installed, so its address remains valid for the whole case.
        affichage = ModeAffichageSimule();
        // From here on, display changes reach the simulation instead of the real display, and its
        // requests can be inspected.
        ModeAffichage::installer(&affichage);
        // The player's name lives in memory between calls. Clearing it lets litAppNom start with
        // nothing known, and stops one case's name from leaking into the next.
        sAppNom().clear();
    }
    // Uninstalling keeps any display code that runs after the case from reaching the member.
    void cleanup() { ModeAffichage::installer(nullptr); }

    void changeAffichage_data()
    {
        QTest::addColumn<ModeAffichage::Resultat>("resultat");
        QTest::addColumn<QString>("message"); // empty: no box
        QTest::addColumn<QString>("titre");
        // Each row gives what the display answers and the box that must follow. An empty message
        // means no box may appear, and VERIFIER_DIALOGUES fails if one does.
        QTest::newRow("changé") << ModeAffichage::Resultat::Change << "" << "";
        QTest::newRow("redémarrage") << ModeAffichage::Resultat::RedemarrageNecessaire
                                     << "Il faut redémarrer votre ordinateur pour que l'action prenne effet, le désirez vous?"
                                     << "Info";
        QTest::newRow("refusé") << ModeAffichage::Resultat::Refuse << "Votre carte graphique n'accepte pas ce changement"
                                << "Erreur";
    }
    // Passe1024x768 must send exactly one request to the installed display, for 1024x768 at the
    // depth the display reports. When a box is expected it is answered Oui, and its title is
    // checked against the row.
    void changeAffichage()
    {
        QFETCH(ModeAffichage::Resultat, resultat);
        QFETCH(QString, message);
        QFETCH(QString, titre);
        affichage.resultat = resultat;
        // The depth the simulated display reports. The request must carry it unchanged, so asking
        // for the mode does not alter the colour depth.
        affichage.bits = 32;
        if (!message.isEmpty())
            dialogues().attendreMessage(message, Dialogues::Reponse::Oui);
        Passe1024x768();
        VERIFIER_DIALOGUES();
        QCOMPARE(affichage.demandes.size(), 1);
        QCOMPARE(affichage.demandes.first().largeur, 1024);
        QCOMPARE(affichage.demandes.first().hauteur, 768);
        QCOMPARE(affichage.demandes.first().bits, 32);
        if (!message.isEmpty())
            QCOMPARE(dialogues().vues.first().titre, titre);
    }

    // With no simulation installed, the display code based on xrandr runs for real. In this
    // environment it must answer Refuse through its callback rather than hang or throw.
    // QTRY_VERIFY turns the event loop until the answer comes.
    void affichageReelSansXRandR()
    {
        ModeAffichage::installer(nullptr);
        ModeAffichageXRandR reel;
        std::optional<ModeAffichage::Resultat> resultat;
        reel.changer(1024, 768, reel.profondeur(), [&](ModeAffichage::Resultat r) { resultat = r; });
        QTRY_VERIFY(resultat);
        QCOMPARE(*resultat, ModeAffichage::Resultat::Refuse);
    }

    // xrandr held (a slow display): the caller's event loop keeps turning
    // while it runs, and the outcome comes once xrandr has answered.
    void xrandrLentNeRetientPasLaFenetre()
    {
        // Forcing surX11 to true takes the xrandr path whatever session the case runs under.
        struct SurX11 : ModeAffichageXRandR {
            bool surX11() const override { return true; }
        };
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString porte = dossier.filePath("porte"), lance = dossier.filePath("lance"),
                      appels = dossier.filePath("appels");
        // The fake xrandr appends its arguments to `appels` and creates `lance`. It then waits
        // until `porte` exists before printing a query answer, in which HDMI-1 is at 1920x1080 and
        // also lists 1024x768.
        QFile script(dossier.filePath("xrandr"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "echo \"$*\" >> '%1'\n"
                                    "touch '%2'\n"
                                    "while [ ! -e '%3' ]; do sleep 0.02; done\n"
                                    "echo 'HDMI-1 connected primary 1920x1080+0+0'\n"
                                    "echo '   1920x1080     60.00*+'\n"
                                    "echo '   1024x768      60.00'\n")
                         .arg(appels, lance, porte)
                         .toLocal8Bit());
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QByteArray chemin = qgetenv("PATH");
        // Putting the temporary folder first on PATH makes the fake script win over any real
        // xrandr.
        qputenv("PATH", QFile::encodeName(dossier.path()) + ':' + chemin);

        SurX11 x;
        std::optional<ModeAffichage::Resultat> resultat;
        x.changer(1024, 768, x.profondeur(), [&](ModeAffichage::Resultat r) { resultat = r; });
        // PATH goes back to its old value as soon as changer returns, so nothing after this case
        // finds the fake script.
        qputenv("PATH", chemin);
        // No result yet: changer must return at once and deliver its result later, not wait for
        // xrandr.
        QVERIFY(!resultat);
        // The event loop turns while xrandr is held.
        bool tour = false;
        // A zero-delay timer only fires if the event loop turns, which proves the window stays
        // responsive while the script waits.
        QTimer::singleShot(0, [&] { tour = true; });
        QTRY_VERIFY(tour);
        QTRY_VERIFY(QFile::exists(lance));
        QVERIFY(!resultat);

        // Creating `porte` releases the script, which then prints its answer and exits.
        QFile ouverte(porte);
        QVERIFY(ouverte.open(QIODevice::WriteOnly));
        ouverte.close();
        QTRY_VERIFY(resultat);
        QCOMPARE(*resultat, ModeAffichage::Resultat::Change);
        QFile lus(appels);
        QVERIFY(lus.open(QIODevice::ReadOnly));
        // Two calls in order: first the query, then the mode set on HDMI-1, the output whose
        // listing includes 1024x768.
        QCOMPARE(lus.readAll(), QByteArray("--query\n--output HDMI-1 --mode 1024x768\n"));
    }

    void sortieXRandR()
    {
        const QString etat =
            "Screen 0: minimum 8 x 8, current 1920 x 1080, maximum 32767 x 32767\n"
            "HDMI-1 connected 1920x1080+0+0 (normal left inverted right x axis y axis) 510mm x 290mm\n"
            "   1920x1080     60.00*+\n"
            "   1024x768      60.00\n"
            "DP-1 connected primary 1280x1024+1920+0 376mm x 301mm\n"
            "   1280x1024     60.02*+\n"
            "   1024x768      75.03    60.00\n"
            "VGA-1 disconnected (normal left inverted right x axis y axis)\n"
            "   1024x768      60.00\n";
        // 1024x768 appears under HDMI-1, DP-1 and the disconnected VGA-1, yet DP-1 wins: it is the
        // output marked primary, even though HDMI-1 is listed first. 1920x1080 appears only under
        // HDMI-1. 800x600 appears nowhere and gives an empty name.
        QCOMPARE(ModeAffichageXRandR::sortiePourMode(etat, 1024, 768), "DP-1");
        QCOMPARE(ModeAffichageXRandR::sortiePourMode(etat, 1920, 1080), "HDMI-1");
        QCOMPARE(ModeAffichageXRandR::sortiePourMode(etat, 800, 600), "");
    }

    void litAppNom()
    {
        auto& r = ReglagesRegistre::courant();
        // Asked until a name comes; each answer is stored at once.
        dialogues().attendreSaisie("Quel est le nom de l'application utilisée pour visionner ce cours", std::nullopt);
        dialogues().attendreSaisie("Quel est le nom de l'application", QString(""));
        dialogues().attendreSaisie("Quel est le nom de l'application", QString("Tavelinx"));
        LitAppNom();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "...Info manquante...");
        QCOMPARE(sAppNom(), "Tavelinx");
        // The accepted answer is written to the designer's settings under Chemin/AppNom, as well
        // as held in memory.
        QCOMPARE(r.LitReglage("Duzovodoridu", "Chemin", "AppNom"), "Tavelinx");
        // Known: nothing asked.
        LitAppNom();
        VERIFIER_DIALOGUES();
        // Always asked once, the stored name offered.
        dialogues().attendreSaisie("Quel est le nom", QString("Autre"));
        // With toujours set, the question comes even though a name is known, and the known name is
        // offered as the default.
        QuestionAppNom toujours;
        toujours.toujours = true;
        LitAppNom(toujours);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().defaut, "Tavelinx");
        QCOMPARE(sAppNom(), "Autre");
        // Asked once at most: an empty answer is kept.
        r.EffaceReglages("Duzovodoridu");
        sAppNom().clear();
        dialogues().attendreSaisie("Quel est le nom", std::nullopt);
        QuestionAppNom uneFois;
        uneFois.titre = "Merci";
        uneFois.proposerNomConnu = true;
        uneFois.uneFois = true;
        // With uneFois set, a cancel ends the questioning instead of asking again, and the name
        // stays empty. The title given replaces the default one.
        LitAppNom(uneFois);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Merci");
        QVERIFY(sAppNom().isEmpty());
        // The name held in memory stands in for a missing setting.
        r.EffaceReglages("Duzovodoridu");
        sAppNom() = "EnMemoire";
        // The name is missing from the settings but held in memory, so no question is asked and
        // the name is kept.
        LitAppNom(uneFois);
        VERIFIER_DIALOGUES();
        QCOMPARE(sAppNom(), "EnMemoire");
    }

    void nomPropose_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("propose");
        // The proposal is the upper-cased part before the last dot. "v0103.bmp" has its dot at
        // position 6 and gives "V0103". "a.b.cd" has its last dot at position 4 and gives "A.B". A
        // dot at position 1 or 8, or no dot at all, gives nothing.
        QTest::newRow("extension") << "v0103.bmp" << "V0103";
        QTest::newRow("sans extension") << "V0101" << "";
        QTest::newRow("point trop loin") << "abcdefg.bmp" << "";
        QTest::newRow("point en position 1") << ".bmp" << "";
        QTest::newRow("le dernier point compte") << "a.b.cd" << "A.B";
        QTest::newRow("point en position 6") << "photo.jpeg" << "PHOTO";
    }
    void nomPropose()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, propose);
        QCOMPARE(RenommageVue::nomPropose(fichier), propose);
    }

    // renommer takes the folder in Windows form, the current name, the new name and a question to
    // confirm a replacement. The new name is stored upper-cased: "v0101" becomes "V0101".
    void renommageDeCasse()
    {
        // Only the case changes: the same file, renamed without a question.
        const QString dossier = EnvironnementTest::racineC() + "/Tavelinx/21";
        QDir().mkpath(dossier);
        QFile f(dossier + "/v0101");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("vue");
        f.close();
        bool demande = false;
        // The question sets `demande` when it is asked. Changing only the case is the same file,
        // so the question must not come.
        QCOMPARE(RenommageVue::renommer("C:\\Tavelinx\\21", "v0101", "v0101", [&] { return demande = true; }),
                 RenommageVue::Resultat::Renomme);
        QVERIFY(!demande);
        QCOMPARE(QDir(dossier).entryList(QDir::Files), QStringList{"V0101"});
        // A missing source file gives Echec. An empty new name gives Rien and touches nothing.
        QCOMPARE(RenommageVue::renommer("C:\\Tavelinx\\21", "ABSENT", "X", [] { return true; }),
                 RenommageVue::Resultat::Echec);
        QCOMPARE(RenommageVue::renommer("C:\\Tavelinx\\21", "V0101", "", [] { return true; }),
                 RenommageVue::Resultat::Rien);
    }

    void editeurDeroule()
    {
        EditeurDeroule e;
        QSignalSpy marque(&e, &EditeurDeroule::marqueChangee);
        // Out-of-range selections select nothing; removing then is harmless.
        e.selectionner(5);
        QCOMPARE(e.selection(), -1);
        e.selectionner(-3);
        e.retirer();
        QVERIFY(e.entrees().isEmpty());
        // The retirer attempt still sets the modification mark. It is checked here so that the
        // later counts start from it.
        QVERIFY(e.modif());
        e.renommer("X");
        QVERIFY(e.entrees().isEmpty());
        // Nothing to write keeps the mark.
        QCOMPARE(e.enregistrer("C:\\x.SQD"), Deroule::Ecriture::RienAEcrire);
        QVERIFY(e.modif());
        // The mark signal came once, when the mark first went on. abandonner clears the mark and
        // signals a second time.
        QCOMPARE(marque.count(), 1);
        e.abandonner();
        QVERIFY(!e.modif());
        QCOMPARE(marque.count(), 2);
    }
};

TAVELINX_TEST_MAIN(TstAidesConcepteur)
#include "tst_aides_concepteur.moc"
