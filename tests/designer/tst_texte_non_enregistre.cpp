// A view text the author typed is never dropped without a word: leaving the
// view for another entry, another course or the end of the program asks
// whether to store it, and each answer does what it says, in the base and
// on screen.
#include "EssaiEditeur.h"
#include "ListeFichiers.h"
#include "UtilisateurOrdinaire.h"
#include "VerrouExclusif.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <optional>

namespace {
const QString question = QStringLiteral("n'est pas enregistré. L'enregistrer ?");
const QString echec = QStringLiteral("Donnée non enregistrée");
}

class TstTexteNonEnregistre : public EssaiEditeur {
    Q_OBJECT

    void taperALaFin(const QString& texte)
    {
        QTextCursor fin = textA()->textCursor();
        fin.movePosition(QTextCursor::End);
        textA()->setTextCursor(fin);
        textA()->setFocus();
        QTest::keyClicks(textA(), texte);
    }
    // Leaves the view: for another entry, another course, or the end.
    void quitterPar(const QString& facon)
    {
        if (facon == u"autre vue")
            choisir("V0102");
        else if (facon == u"autre cours")
            QVERIFY(FichiersTest::cliquerElement(c<ListeFichiers>("File1"), "22 Autre.SQD"));
        else
            f->close();
    }

private Q_SLOTS:
    void initTestCase()
    {
        ModeAffichage::installer(&affichage);
        BaseTexte::attenteParDefaut() = 300;
    }
    void cleanupTestCase() { ModeAffichage::installer(nullptr); }
    void init()
    {
        preparer();
        FichiersTest::ecrireOctets(FichiersTest::natifC("Tavelinx/22 Autre.SQD"), "C:\\Tavelinx\\21\r\nV0103\r\n");
    }
    void cleanup() { nettoyer(); }

    // Each way of leaving the text typed on V0101, with each answer.
    void quitterLeTexte_data()
    {
        QTest::addColumn<QString>("facon");
        QTest::addColumn<Dialogues::Reponse>("reponse");
        for (const char* facon : {"autre vue", "autre cours", "fermeture"}) {
            QTest::addRow("%s, oui", facon) << QString::fromUtf8(facon) << Dialogues::Reponse::Oui;
            QTest::addRow("%s, non", facon) << QString::fromUtf8(facon) << Dialogues::Reponse::Non;
            QTest::addRow("%s, annuler", facon) << QString::fromUtf8(facon) << Dialogues::Reponse::Annuler;
        }
    }
    void quitterLeTexte()
    {
        QFETCH(QString, facon);
        QFETCH(Dialogues::Reponse, reponse);
        demarrerSur("V0101");
        taperALaFin(" fermee");
        QCOMPARE(textA()->toPlainText(), "Vanne principale fermee");
        dialogues().attendreMessage(question, reponse);
        quitterPar(facon);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Texte non enregistré");
        QVERIFY(dialogues().vues.last().texte.contains("« V0101 »"));
        const bool garde = reponse == Dialogues::Reponse::Oui;
        QCOMPARE(texteStocke("V0101").contains("fermee"), garde);
        if (reponse == Dialogues::Reponse::Annuler) {
            // The author stays on the text, as typed.
            QVERIFY(f->isVisible());
            QCOMPARE(list1()->currentItem()->text(), "V0101");
            QCOMPARE(list1()->count(), 3);
            QCOMPARE(textA()->toPlainText(), "Vanne principale fermee");
            // The file list shows the course still open, not the one clicked,
            // and "Vuzaz" follows the entry still selected.
            QCOMPARE(c<ListeFichiers>("File1")->fichier(), "21 Moteur.SQD");
            QVERIFY(c<QPushButton>("Prog")->isEnabled());
            return;
        }
        if (facon == u"autre vue") {
            QCOMPARE(list1()->currentItem()->text(), "V0102");
            choisir("V0101");
            QCOMPARE(textA()->toPlainText(), garde ? "Vanne principale fermee" : "Vanne principale");
        } else if (facon == u"autre cours") {
            QCOMPARE(list1()->count(), 1);
            QVERIFY(textA()->toPlainText().isEmpty());
        } else {
            QVERIFY(!f->isVisible());
        }
        VERIFIER_DIALOGUES();
    }

    // A click on the line being edited, in "Vues Séléctionnées", leaves
    // nothing: the text typed stays as typed and out of step, no question
    // comes and nothing reaches the base. Leaving the view afterwards asks,
    // and "Oui" stores what was typed. The same on a view with a stored
    // text and on one without a row.
    void clicSurLaLigneEditee_data()
    {
        QTest::addColumn<QString>("vue");
        QTest::addColumn<QString>("avant");
        QTest::newRow("vue avec texte") << "V0101" << "Vanne principale";
        QTest::newRow("vue sans texte") << "V0103" << "";
    }
    void clicSurLaLigneEditee()
    {
        QFETCH(QString, vue);
        QFETCH(QString, avant);
        demarrerSur(vue);
        QCOMPARE(textA()->toPlainText(), avant);
        const QString stocke = texteStocke(vue);
        taperALaFin(" fermee");
        QTRY_VERIFY(fond() != QColor(0xFF, 0xFF, 0xFF));
        const QColor horsDePas = fond();
        choisir(vue);
        VERIFIER_DIALOGUES();
        QCOMPARE(list1()->currentItem()->text(), vue);
        QCOMPARE(textA()->toPlainText(), avant + " fermee");
        QCOMPARE(fond(), horsDePas);
        QCOMPARE(texteStocke(vue), stocke);
        dialogues().attendreMessage("Le texte de la vue « " + vue + " » a été modifié", Dialogues::Reponse::Oui);
        choisir("V0102");
        VERIFIER_DIALOGUES();
        QVERIFY(texteStocke(vue).contains("fermee"));
    }

    // "Annuler" keeps the author on the line being edited, in the list as
    // everywhere else: its highlight comes back on it, whether the other
    // line was clicked or reached with the keyboard, and "Retire" removes
    // the line the author sees highlighted. The text typed stays its
    // view's: leaving it names that view, though its line is gone.
    void annulerGardeLaLigneEditee_data()
    {
        QTest::addColumn<bool>("clavier");
        QTest::newRow("clic sur une autre ligne") << false;
        QTest::newRow("flèche vers le bas") << true;
    }
    void annulerGardeLaLigneEditee()
    {
        QFETCH(bool, clavier);
        demarrerSur("V0101");
        taperALaFin(" fermee");
        dialogues().attendreMessage("« V0101 »", Dialogues::Reponse::Annuler);
        if (clavier)
            QTest::keyClick(list1(), Qt::Key_Down);
        else
            choisir("V0103");
        VERIFIER_DIALOGUES();
        const auto surlignees = [this] {
            QStringList lignes;
            for (const QListWidgetItem* ligne : list1()->selectedItems())
                lignes << ligne->text();
            return lignes;
        };
        QTRY_COMPARE(surlignees(), QStringList{"V0101"});
        QCOMPARE(list1()->currentItem()->text(), "V0101");
        QCOMPARE(c<QLineEdit>("Text1")->text(), "V0101");
        QCOMPARE(c<QLabel>("Label1")->text(), "1");
        QCOMPARE(textA()->toPlainText(), "Vanne principale fermee");
        QTest::mouseClick(c<QPushButton>("Supp"), Qt::LeftButton);
        QCOMPARE(FichiersTest::textes(list1()), (QStringList{"V0102", "V0103"}));
        QVERIFY(list1()->selectedItems().isEmpty());
        dialogues().attendreMessage("Le texte de la vue « V0101 » a été modifié et n'est pas enregistré.",
                                    Dialogues::Reponse::Oui);
        choisir("V0103");
        VERIFIER_DIALOGUES();
        QVERIFY(texteStocke("V0101").contains("fermee"));
        QCOMPARE(surlignees(), QStringList{"V0103"});
        QCOMPARE(c<QLineEdit>("Text1")->text(), "V0103");
        QVERIFY(textA()->toPlainText().isEmpty());
    }

    // "Oui" to the question, and the save fails: the base is read-only or
    // another program holds it. The author reads why in the box's text,
    // whole, and stays on the view, in the window, with the text as typed;
    // nothing reached the base.
    void ouiMaisSauvegardeEchoue_data()
    {
        QTest::addColumn<QString>("facon");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("raison");
        const QString base = "La base de donnée " + baseSQD;
        for (const char* facon : {"autre vue", "autre cours", "fermeture"}) {
            QTest::addRow("%s, base en lecture seule", facon)
                << QString::fromUtf8(facon) << "lecture seule"
                << base + " est en lecture seule : elle ne peut pas être modifiée.";
            QTest::addRow("%s, base tenue", facon)
                << QString::fromUtf8(facon) << "tenue"
                << base + " est utilisée par un autre programme. Réessayez quand il l'aura libérée.";
        }
    }
    void ouiMaisSauvegardeEchoue()
    {
        QFETCH(QString, facon);
        QFETCH(QString, cause);
        QFETCH(QString, raison);
        demarrerSur("V0101");
        taperALaFin(" fermee");
        const QString stocke = texteStocke("V0101");
        const QFile::Permissions droits = QFile::permissions(base());
        std::optional<VerrouExclusif> verrou;
        if (cause == u"tenue") {
            verrou.emplace(base());
            QVERIFY(verrou->pris);
        } else {
            QVERIFY(QFile::setPermissions(base(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        dialogues().attendreMessage(question, Dialogues::Reponse::Oui);
        dialogues().attendreMessage(echec);
        quitterPar(facon);
        VERIFIER_DIALOGUES();
        verrou.reset();
        QVERIFY(QFile::setPermissions(base(), droits));
        QCOMPARE(dialogues().vues.last().titre, echec);
        QCOMPARE(dialogues().vues.last().texte, raison);
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Critique);
        QVERIFY(f->isVisible());
        QCOMPARE(list1()->count(), 3);
        QCOMPARE(list1()->currentItem()->text(), "V0101");
        QCOMPARE(c<ListeFichiers>("File1")->fichier(), "21 Moteur.SQD");
        QCOMPARE(textA()->toPlainText(), "Vanne principale fermee");
        QCOMPARE(texteStocke("V0101"), stocke);
    }

    // The base's folder refuses the author new files (the engine makes its
    // rollback file beside the base): the box names the folder and why. The
    // superuser writes in any folder: the test runs again as an ordinary
    // user, in a tree of that user's own.
    void dossierDeLaBaseEnLectureSeule()
    {
        if (UtilisateurOrdinaire::disponible()) {
            const UtilisateurOrdinaire::Dossier dossier;
            QVERIFY(dossier.pret());
            const UtilisateurOrdinaire::Issue issue = UtilisateurOrdinaire::executerEssai(
                {QString::fromLatin1(QTest::currentTestFunction())}, dossier);
            QVERIFY2(issue.code == 0, qPrintable(issue.lignes.join(u'\n') + issue.erreurs));
            return;
        }
        demarrerSur("V0101");
        taperALaFin(" fermee");
        const QString stocke = texteStocke("V0101");
        const QString programmes = QFileInfo(base()).absolutePath();
        const QFile::Permissions droits = QFile::permissions(programmes);
        QVERIFY(QFile::setPermissions(programmes, droits & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser)));
        dialogues().attendreMessage(question, Dialogues::Reponse::Oui);
        dialogues().attendreMessage(echec);
        choisir("V0102");
        VERIFIER_DIALOGUES();
        QVERIFY(QFile::setPermissions(programmes, droits));
        QCOMPARE(dialogues().vues.last().titre, echec);
        QCOMPARE(dialogues().vues.last().texte,
                 "Donnée non enregistrée : le dossier « C:\\Tavelinx\\Vuzaz\\Programmes » ne peut pas être écrit : "
                 "accès refusé.");
        QCOMPARE(list1()->currentItem()->text(), "V0101");
        QCOMPARE(textA()->toPlainText(), "Vanne principale fermee");
        QCOMPARE(texteStocke("V0101"), stocke);
    }

    // A text typed on a view without a row, F4 pressed before any format was
    // remembered (a beep, no save): leaving the view asks, and "Oui" adds
    // the row that the view shows when chosen again.
    void texteTapePuisF4()
    {
        demarrerSur("V0103");
        QVERIFY(textA()->toPlainText().isEmpty());
        taperALaFin("Purger le circuit");
        QTest::keyClick(textA(), Qt::Key_F4);
        QCOMPARE(dialogues().bips, 1);
        QCOMPARE(texteStocke("V0103"), "<0 lignes>");
        dialogues().attendreMessage(question, Dialogues::Reponse::Oui);
        choisir("V0102");
        VERIFIER_DIALOGUES();
        QVERIFY(texteStocke("V0103").contains("Purger le circuit"));
        choisir("V0103");
        QCOMPARE(textA()->toPlainText(), "Purger le circuit");
        VERIFIER_DIALOGUES();
    }

    // No question when nothing would be lost: the text untouched, typed and
    // undone, or stored already by a save.
    void rienAPerdre_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::newRow("rien tapé") << "";
        QTest::newRow("tapé puis défait") << "defait";
        QTest::newRow("tapé puis enregistré") << "UP  DATE";
        QTest::newRow("vue sans texte, rien tapé") << "V0102";
    }
    void rienAPerdre()
    {
        QFETCH(QString, geste);
        demarrerSur(geste == u"V0102" ? "V0102" : "V0101");
        if (geste == u"defait") {
            taperALaFin("xy");
            QTest::keyClick(textA(), Qt::Key_Backspace);
            QTest::keyClick(textA(), Qt::Key_Backspace);
        } else if (geste == u"UP  DATE") {
            taperALaFin(" ouverte");
            QTest::mouseClick(c<QPushButton>("Command18"), Qt::LeftButton);
            QVERIFY(texteStocke("V0101").contains("ouverte"));
        }
        choisir("V0103");
        QCOMPARE(list1()->currentItem()->text(), "V0103");
        f->close();
        QVERIFY(!f->isVisible());
        VERIFIER_DIALOGUES();
    }

    // With no view chosen yet the editor is white: nothing is out of step.
    void fondBlancAuDepart()
    {
        demarrer();
        QCOMPARE(fond(), QColor(0xFF, 0xFF, 0xFF));
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstTexteNonEnregistre)
#include "tst_texte_non_enregistre.moc"
