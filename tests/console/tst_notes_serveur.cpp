// The trainer's notes on the course server, through the console window
// against real loopback FTP and web servers: a note appended to the server's
// file (with or without the page, several lines, a large one), the file made
// when the server has none, a refused connection and a refused upload, the
// notes erased after the question, and the notes viewed from the web site.
#include "EssaiNotes.h"
#include "FabriqueBaseTexte.h"
#include "PanneauTexte.h"
#include "NotesServeur.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "VerificationBase.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace ConsoleDEssai;

class TstNotesServeur : public EssaiNotes {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { avantTout(); }
    void init() { avant(); }
    void cleanup() { apres(); }

    // A note is appended to what the server holds, with its header; the
    // note box closes. Line breaks of the note are written CR LF.
    void noteAjoutee_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("echap");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("avec page") << "12" << "Revoir la pompe" << false
                                   << QByteArray("14/12/2026 \xe0 18:35:07... Ata 21 Page 12\r\nRevoir la pompe\r\n\r\n\r\n");
        QTest::newRow("sans page, par Echap") << "" << "Court" << true
                                              << QByteArray("14/12/2026 18:35:07\r\nCourt\r\n\r\n\r\n");
        QTest::newRow("plusieurs lignes") << "3" << "un\ndeux\r\ntrois" << false
                                          << QByteArray("14/12/2026 \xe0 18:35:07... Ata 21 Page 3\r\nun\r\ndeux\r\ntrois\r\n\r\n\r\n");
        QTest::newRow("accents") << "" << QString::fromUtf8("réglé à côté") << false
                                 << QByteArray("14/12/2026 18:35:07\r\nr\xe9gl\xe9 \xe0 c\xf4t\xe9\r\n\r\n\r\n");
    }
    void noteAjoutee()
    {
        QFETCH(QString, page);
        QFETCH(QString, note);
        QFETCH(bool, echap);
        QFETCH(QByteArray, attendu);
        const QByteArray avant = "Fichier effac\xe9 le 01/12/26\r\nnote d'un autre\r\n\r\n\r\n";
        ecrireOctets(surLeServeur(), avant);
        demarrerFtp();
        console(page);
        noter(note, echap);
        QCOMPARE(serveur(), avant + attendu);
        verifierNoteFermee();
        // A second note keeps the first one, on the connection kept.
        noter(QStringLiteral("encore"));
        QCOMPARE(serveur(), avant + attendu + "14/12/2026" + (page.isEmpty() ? QByteArray(" 18:35:07") : " \xe0 18:35:07... Ata 21 Page " + page.toLatin1()) + "\r\nencore\r\n\r\n\r\n");
    }

    // A note always starts on a line of its own, whatever the server's file
    // ends with.
    void noteSurSaLigne_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("separation");
        QTest::newRow("fin CR LF") << QByteArray("ancienne\r\n") << QByteArray();
        QTest::newRow("sans fin de ligne") << QByteArray("ancienne") << QByteArray("\r\n");
        QTest::newRow("fin LF") << QByteArray("ancienne\n") << QByteArray();
        QTest::newRow("fin CR") << QByteArray("ancienne\r") << QByteArray();
        QTest::newRow("vide") << QByteArray() << QByteArray();
    }
    void noteSurSaLigne()
    {
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, separation);
        ecrireOctets(surLeServeur(), avant);
        demarrerFtp();
        console(QString());
        noter(QStringLiteral("nouvelle"));
        QCOMPARE(serveur(), avant + separation + "14/12/2026 18:35:07\r\nnouvelle\r\n\r\n\r\n");
    }

    // The server's file under another case: its folder lists it, so no new
    // file is offered over it; the failure is told and the note kept.
    void fichierAutreCasse()
    {
        ecrireOctets(m_site->filePath(QStringLiteral("NOTESSQD.TXT")), "ancienne\r\n");
        demarrerFtp();
        console(QString());
        dialogues().attendreMessage(QStringLiteral("Echec a la récupération du fichier sur ") + m_ftp->hote()
                                    + QStringLiteral(" : "));
        noter(QStringLiteral("à garder"));
        VERIFIER_DIALOGUES();
        QVERIFY(dialogues().vues.last().texte.contains(QStringLiteral("restent telles quelles")));
        QVERIFY(!QFile::exists(surLeServeur()));
        QCOMPARE(FichiersTest::lireOctets(m_site->filePath(QStringLiteral("NOTESSQD.TXT"))),
                 QByteArray("ancienne\r\n"));
        QCOMPARE(controle<QPlainTextEdit>("Text4")->toPlainText(), QStringLiteral("à garder"));
    }

    // The database check shows its result in the note frame: a note typed
    // and not sent (the pad put away by a change of view, or still open) is
    // neither replaced nor sent by it; Esc closes the result, and the next
    // "Insérer une note" gives the note back.
    void noteEtVerification_data()
    {
        QTest::addColumn<bool>("ranger"); // the player moves before the check
        QTest::newRow("bloc-notes rangé") << true;
        QTest::newRow("bloc-notes ouvert") << false;
    }
    void noteEtVerification()
    {
        QFETCH(bool, ranger);
        demarrerFtp();
        m_ftp.reset(); // nothing answers at the server's address any more
        console(QString());
        dialogues().attendreMessage(QStringLiteral("Echec a la connexion"));
        noter(QStringLiteral("à garder"));
        VERIFIER_DIALOGUES();
        // A server that does not answer is told in French only.
        const QString raison = dialogues().vues.last().texte;
        QVERIFY2(raison.startsWith(QStringLiteral("Echec a la connexion : ")) && raison.endsWith(u'.')
                     && !raison.contains(QStringLiteral("Failed")) && !raison.contains(QStringLiteral("Couldn't")),
                 qPrintable(raison));
        if (ranger) {
            vueLocale(3);
            position(QStringLiteral("21"), QStringLiteral("V102"), 4, QStringLiteral("V103"), 2);
            tic(*f);
            verifierNoteFermee();
        }
        controles(*f).NVERIFBASE->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!f->verification()->occupe(), 20000);
        auto* boite = controle<QPlainTextEdit>("Text4");
        QVERIFY(boite->isVisible());
        QCOMPARE(boite->toPlainText(), QStringLiteral("Impossible de se connecter"));
        QVERIFY(controle<QPushButton>("Command4")->isHidden());
        QTest::keyClick(boite, Qt::Key_Escape);
        attendreNotes();
        verifierNoteFermee();
        // Nothing went up: an upload would have told its failure.
        VERIFIER_DIALOGUES();
        controle<QAction>("MnoteInser")->trigger();
        QVERIFY(boite->isVisible());
        QCOMPARE(boite->toPlainText(), QStringLiteral("à garder"));
        QVERIFY(!controle<QPushButton>("Command4")->isHidden());
    }

    // A note of 100 KB goes up whole.
    void noteLongue()
    {
        demarrerFtp();
        ecrireOctets(surLeServeur(), "");
        console(QString());
        const QString note(100 * 1024, u'x');
        noter(note);
        QCOMPARE(serveur(), "14/12/2026 18:35:07\r\n" + note.toLatin1() + "\r\n\r\n\r\n");
    }

    // No file on the server: the question; Yes makes it with the note, No
    // leaves the note in its box and nothing on the server.
    void fichierAbsent_data()
    {
        QTest::addColumn<bool>("creer");
        QTest::newRow("oui") << true;
        QTest::newRow("non") << false;
    }
    void fichierAbsent()
    {
        QFETCH(bool, creer);
        demarrerFtp();
        console(QString());
        dialogues().attendreMessage(QStringLiteral("Echec a la récupération du fichier sur ") + m_ftp->hote()
                                        + QStringLiteral(", voulez vous en créer un ?"),
                                    creer ? DialoguesScriptes::Reponse::Oui : DialoguesScriptes::Reponse::Non);
        noter(QStringLiteral("première"));
        if (creer) {
            QCOMPARE(serveur(), QByteArray("14/12/2026 18:35:07\r\npremi\xe8re\r\n\r\n\r\n"));
            verifierNoteFermee();
        } else {
            QVERIFY(!QFile::exists(surLeServeur()));
            QVERIFY(!controle<QPlainTextEdit>("Text4")->isHidden());
            QCOMPARE(controle<QPlainTextEdit>("Text4")->toPlainText(), QStringLiteral("première"));
        }
    }

    // A refused login: the note stays in its box; once the server takes
    // the account, "Envoyer" again connects anew without asking anything.
    void connexionRefusee()
    {
        ecrireOctets(surLeServeur(), "avant\r\n");
        demarrerFtp();
        regleServeur(m_ftp->hote(), QStringLiteral("faux"));
        console(QString());
        dialogues().attendreMessage(QStringLiteral("Echec a la connexion"));
        noter(QStringLiteral("à garder"));
        QCOMPARE(dialogues().vues.last().icone, DialoguesScriptes::Icone::Critique);
        // The reason comes with it, in French alone: no word of the server's
        // or the network library's own.
        QCOMPARE(dialogues().vues.last().texte,
                 QStringLiteral("Echec a la connexion : Le serveur 127.0.0.1 refuse l'identifiant ou le mot de passe."));
        QCOMPARE(serveur(), QByteArray("avant\r\n"));
        QCOMPARE(controle<QPlainTextEdit>("Text4")->toPlainText(), QStringLiteral("à garder"));
        QVERIFY(!controle<QPushButton>("Command4")->isHidden());
        regleServeur(m_ftp->hote());
        QTest::mouseClick(controle<QPushButton>("Command4"), Qt::LeftButton);
        attendreNotes();
        QCOMPARE(serveur(), QByteArray("avant\r\n14/12/2026 18:35:07\r\n\xe0 garder\r\n\r\n\r\n"));
    }

    // The server refuses the upload: told with the reason, its file stays
    // as it was, and the note stays in the pad to be sent again.
    void envoiRefuse()
    {
        ecrireOctets(surLeServeur(), "avant\r\n");
        demarrerFtp(QStringLiteral("elr"));
        console(QString());
        dialogues().attendreMessage(QStringLiteral("Echec a l'expédition sur ") + m_ftp->hote());
        noter(QStringLiteral("refusée"));
        QCOMPARE(serveur(), QByteArray("avant\r\n"));
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().icone, DialoguesScriptes::Icone::Critique);
        QVERIFY(dialogues().vues.last().texte.contains(QStringLiteral("elle reste dans sa boîte")));
        QVERIFY(controle<QPlainTextEdit>("Text4")->isVisible());
        QVERIFY(controle<QPushButton>("Command4")->isVisible());
        QCOMPARE(controle<QPlainTextEdit>("Text4")->toPlainText(), QStringLiteral("refusée"));
    }

    // Esc in an empty box closes it without any exchange.
    void echapBoiteVide()
    {
        console(QString());
        noter(QString(), true);
        verifierNoteFermee();
        QVERIFY(!m_ftp);
    }

    // "Effacer les notes": No changes nothing; Yes leaves the erase line
    // alone on the server and shows it; the follow-up restarts.
    void effacer_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("oui") << true;
        QTest::newRow("non") << false;
    }
    void effacer()
    {
        QFETCH(bool, oui);
        ecrireOctets(surLeServeur(), "ancienne note\r\n");
        demarrerFtp();
        console(QString());
        suivi()->stop();
        dialogues().attendreMessage(QStringLiteral("Etes-vous sûr de vouloir purger toutes les notes de SQD ???"),
                                    oui ? DialoguesScriptes::Reponse::Oui : DialoguesScriptes::Reponse::Non);
        controle<QAction>("MnotesEffac")->trigger();
        attendreNotes();
        if (!oui) {
            QCOMPARE(serveur(), QByteArray("ancienne note\r\n"));
            return;
        }
        QCOMPARE(serveur(), QByteArray("Fichier effac\xe9 le 14/12/26\r\n"));
        QCOMPARE(controle<QTextEdit>("Text1")->toPlainText(), QStringLiteral("Fichier effacé le 14/12/26"));
        QVERIFY(suivi()->isActive());
        QVERIFY(!QFile::exists(NotesServeur::copieDeTravail(QStringLiteral("SQD"))));
    }

    // "Voir les notes" from the web site: the file shown as plain text (an
    // empty first line shows nothing), the follow-up stopped; no file: "Pas
    // de notes prises".
    void voir_data()
    {
        QTest::addColumn<QByteArray>("fichier"); // empty: none on the site
        QTest::addColumn<QString>("montre");
        QTest::newRow("deux notes") << QByteArray("14/12/2026 18:00:00\r\n<b>un</b>\r\n\r\n\r\n14/12/2026 18:01:00\r\ndeux\r\n")
                                    << "14/12/2026 18:00:00\r\n<b>un</b>\r\n\r\n\r\n14/12/2026 18:01:00\r\ndeux";
        QTest::newRow("première ligne vide") << QByteArray("\r\nplus loin\r\n") << "";
        QTest::newRow("aucun fichier") << QByteArray() << "";
    }
    void voir()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, montre);
        if (!fichier.isEmpty())
            ecrireOctets(surLeServeur(), fichier);
        demarrerWeb();
        if (QTest::currentTestFailed())
            return;
        console(QString());
        suivi()->start();
        if (fichier.isEmpty())
            dialogues().attendreMessage(QStringLiteral("Pas de notes prises"));
        controle<QAction>("MnotesVoir")->trigger();
        QVERIFY(!suivi()->isActive());
        attendreNotes();
        QCOMPARE(controle<QTextEdit>("Text1")->toPlainText().replace("\n", "\r\n"),
                 QString(montre).replace("\r\n", "\n").replace("\n", "\r\n"));
        QVERIFY(!suivi()->isActive());
        QVERIFY(!rafraichissement()->isActive());
    }

    // The notes are shown plain, in the panel's own font, whatever style
    // the view's text on show had (a large bold heading here).
    void voirEnTexteSimple()
    {
        QFile::remove(natifProgrammes("TextSQD.mdb"));
        QVERIFY(FabriqueBaseTexte::creer(
            natifProgrammes("TextSQD.mdb"),
            {{"21", {{"V101", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b\\i\\ul\\fs56 Titre\\par}"}}}},
            "14/12/2026 à 08:15:00"));
        ecrireOctets(surLeServeur(), "14/12/2026 18:00:00\r\nune note\r\n");
        demarrerWeb();
        if (QTest::currentTestFailed())
            return;
        console(QString());
        QVERIFY(controle<QTextEdit>("Text1")->document()->begin().begin().fragment().charFormat().font().bold());
        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        QVERIFY(controle<QTextEdit>("Text1")->toPlainText().contains(u"une note"));
        const double taille = f->findChild<PanneauTexte*>()->taillePolice() + PanneauTexte::TailleBase;
        for (QTextBlock b = controle<QTextEdit>("Text1")->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat c = it.fragment().charFormat();
                QVERIFY2(!c.font().bold() && !c.font().italic() && !c.font().underline(),
                         qPrintable(it.fragment().text()));
                QCOMPARE(c.fontPointSize(), taille);
            }
    }

    // A site changed in the player's settings while the console runs is the
    // one the next "Voir les notes" reads.
    void voirApresChangementDeSite()
    {
        QTemporaryDir autre;
        ecrireOctets(surLeServeur(), "14/12/2026 18:00:00\r\nancien site\r\n");
        ecrireOctets(autre.filePath("notesSQD.txt"), "14/12/2026 18:05:00\r\nnouveau site\r\n");
        m_web = ServeurBoucle::web(m_site->path());
        const auto nouveau = ServeurBoucle::web(autre.path());
        QVERIFY(m_web && nouveau);
        ReglagesRegistre::courant().EcritReglage(lecteur, "Configuration", "Site", m_web->url());
        console(QString());
        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        QVERIFY(controle<QTextEdit>("Text1")->toPlainText().contains(u"ancien site"));
        ReglagesRegistre::courant().EcritReglage(lecteur, "Configuration", "Site", nouveau->url());
        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        QVERIFY2(controle<QTextEdit>("Text1")->toPlainText().contains(u"nouveau site"),
                 qPrintable(controle<QTextEdit>("Text1")->toPlainText()));
    }
};

TAVELINX_TEST_MAIN(TstNotesServeur)
#include "tst_notes_serveur.moc"
