// The trainer's notes in class, against real loopback FTP and web servers
// that come and go: a note of 10,000 characters typed key by key goes up
// whole and reads back whole, whatever its characters; a server that has
// just become unreachable is told in French, the note stays to be sent
// again (also across a change of view) and goes up once a server answers;
// "Voir les notes" on a site that no longer answers says why and the
// console goes on following the player; so does the database check.
// "&Quitter" asks about a note typed and not sent. Whatever failed to go
// up or was changed on the way, "Insérer une note" gives back the note the
// trainer wrote last.
#include "EssaiNotes.h"
#include "Cp1252.h"
#include "NotesServeur.h"
#include "ServeurBoucle.h"
#include "EchangesServeur.h"
#include "FilsActifs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTextCursor>

using namespace ConsoleDEssai;

namespace {
// `texte` typed into `boite` key by key, as a keyboard sends it.
void taper(QWidget* boite, const QString& texte)
{
    for (const QChar c : texte) {
        const bool retour = c == u'\n';
        const int touche = retour                                       ? int(Qt::Key_Return)
                           : c.unicode() < 0x80 && c.isLetterOrNumber() ? int(c.toUpper().unicode())
                                                                        : 0;
        const QString envoye = retour ? QStringLiteral("\r") : QString(c);
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, envoye);
        QApplication::sendEvent(boite, &appui);
        QKeyEvent lache(QEvent::KeyRelease, touche, Qt::NoModifier, envoye);
        QApplication::sendEvent(boite, &lache);
    }
}

// A note of exactly `longueur` characters in lines of 79 and a line
// break, made of `motif` again and again.
QString noteDe(int longueur, const QString& motif)
{
    QString note;
    while (note.size() < longueur)
        note += (note.size() % 80 == 79) ? QStringLiteral("\n") : QString(motif.at(note.size() % motif.size()));
    return note;
}
}

class TstNotesClasse : public EssaiNotes {
    Q_OBJECT

    QPlainTextEdit* boite() { return controle<QPlainTextEdit>("Text4"); }

private Q_SLOTS:
    void initTestCase() { avantTout(); }
    void init() { avant(); }
    void cleanup() { apres(); }

    // A note of 10,000 characters typed in the pad: every character goes
    // up, in the file's encoding when it can hold them all, else the
    // record alone in UTF-8; "Voir les notes" shows the note whole.
    void noteDe10000_data()
    {
        QTest::addColumn<QString>("motif");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Windows-1252") << QStringLiteral("Nn vérifié à 5 € + œuvre; V ") << false;
        QTest::newRow("hors de Windows-1252") << QStringLiteral("pression → 3 Ω, ≥ 2 bars ") << true;
    }
    void noteDe10000()
    {
        QFETCH(QString, motif);
        QFETCH(bool, utf8);
        const QByteArray avant = "Fichier effac\xe9 le 01/12/26\r\n";
        ecrireOctets(surLeServeur(), avant);
        demarrerFtp();
        demarrerWeb();
        console();
        const QString note = noteDe(10000, motif);
        QCOMPARE(note.size(), 10000);
        controle<QAction>("MnoteInser")->trigger();
        QVERIFY(boite()->isVisible());
        taper(boite(), note);
        QCOMPARE(boite()->toPlainText(), note);
        const QString record = NotesServeur::enregistrement(Horloge::maintenant(), QStringLiteral("21"),
                                                            controle<QLabel>("LabNumPage")->text(), note);
        QTest::mouseClick(controle<QPushButton>("Command4"), Qt::LeftButton);
        attendreNotes();
        verifierNoteFermee();
        QCOMPARE(serveur(), avant + (utf8 ? record.toUtf8() : Cp1252::encoder(record)));

        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        QVERIFY(texteMontre().contains(note));
    }

    // "&Quitter" (or the close box) with a note typed and not sent: the
    // trainer is asked.
    // "Oui" sends it to the server, then the console ends; "Non" ends the
    // console without it; "Annuler" keeps the console open, the note in
    // the pad, to be sent as any other. A note put away by a change of
    // view is asked about as well.
    void quitterAvecUneNote_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("rangee"); // the pad put away by a change of view
        QTest::addColumn<bool>("envoyee");
        QTest::addColumn<bool>("fin");
        QTest::addColumn<bool>("caseFermeture"); // the window's close box rather than "&Quitter"
        QTest::newRow("Oui : envoyée, puis fin") << int(Dialogues::Reponse::Oui) << false << true << true << false;
        QTest::newRow("Oui, note rangée : envoyée, puis fin")
            << int(Dialogues::Reponse::Oui) << true << true << true << false;
        QTest::newRow("Non : fin sans la note") << int(Dialogues::Reponse::Non) << false << false << true << false;
        QTest::newRow("Annuler : la console reste")
            << int(Dialogues::Reponse::Annuler) << false << false << false << false;
        QTest::newRow("Annuler, note rangée : la console reste")
            << int(Dialogues::Reponse::Annuler) << true << false << false << false;
        QTest::newRow("case de fermeture, Oui") << int(Dialogues::Reponse::Oui) << false << true << true << true;
        QTest::newRow("case de fermeture, Annuler")
            << int(Dialogues::Reponse::Annuler) << false << false << false << true;
    }
    void quitterAvecUneNote()
    {
        QFETCH(int, reponse);
        QFETCH(bool, rangee);
        QFETCH(bool, envoyee);
        QFETCH(bool, fin);
        QFETCH(bool, caseFermeture);
        const QByteArray avant = "avant\r\n";
        ecrireOctets(surLeServeur(), avant);
        demarrerFtp();
        vueLocale(4);
        console(QString());
        const QString note = QStringLiteral("Vérifier le joint du carter");
        controle<QAction>("MnoteInser")->trigger();
        taper(boite(), note);
        if (rangee) {
            position("21", "V103", 4, "V104", 3);
            tic(*f);
            QCOMPARE(texteMontre(), texteVue(3));
            QVERIFY(boite()->isHidden());
        }
        // The note as it goes up, with the page on show when it goes.
        const QString record = NotesServeur::enregistrement(Horloge::maintenant(), QStringLiteral("21"),
                                                            controle<QLabel>("LabNumPage")->text(), note);
        dialogues().attendreMessage(QStringLiteral("La note en cours n'a pas été envoyée. L'envoyer ?"),
                                    Dialogues::Reponse(reponse));
        if (caseFermeture)
            f->close();
        else
            controle<QAction>("Mquitter")->trigger();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, QStringLiteral("Note non envoyée"));
        QCOMPARE(dialogues().vues.last().boutons, Dialogues::Boutons::OuiNonAnnuler);
        attendreNotes();
        if (fin)
            QTRY_VERIFY_WITH_TIMEOUT(f->termine(), 20000);
        else
            QVERIFY(!f->termine());
        QCOMPARE(serveur(), envoyee ? avant + Cp1252::encoder(record) : avant);
        if (!fin) {
            // Still there, and it goes up as any note.
            if (rangee)
                controle<QAction>("MnoteInser")->trigger();
            QVERIFY(boite()->isVisible());
            QCOMPARE(boite()->toPlainText(), note);
            QTest::mouseClick(controle<QPushButton>("Command4"), Qt::LeftButton);
            attendreNotes();
            verifierNoteFermee();
            QCOMPARE(serveur(), avant + Cp1252::encoder(record));
        }
    }

    // The FTP server stops answering while the console runs: the note
    // that cannot go is told in French with the reason, stays in the pad,
    // and the server's file is as it was; the player moves meanwhile and
    // the console follows, the note coming back at the next "Insérer une
    // note"; once a server answers (at the address the settings give
    // now), "Envoyer" sends it whole.
    void serveurInjoignable()
    {
        ecrireOctets(surLeServeur(), "avant\r\n");
        demarrerFtp();
        vueLocale(4);
        console(QString());
        noter(QStringLiteral("première"));
        const QByteArray apresPremiere = serveur();
        const QString hote = m_ftp->hote();
        m_ftp.reset();

        dialogues().attendreMessage(QStringLiteral("Echec a la récupération du fichier sur ") + hote);
        noter(QStringLiteral("à garder"));
        VERIFIER_DIALOGUES();
        const QString dit = dialogues().vues.last().texte;
        QVERIFY2(dit.contains(QStringLiteral("Impossible de joindre le serveur"))
                     || dit.contains(QStringLiteral("Échec de l'opération sur le serveur")),
                 qPrintable(dit));
        QVERIFY(dit.contains(QStringLiteral("La note n'a pas été envoyée")));
        QCOMPARE(serveur(), apresPremiere);
        QCOMPARE(boite()->toPlainText(), QStringLiteral("à garder"));
        QVERIFY(boite()->isVisible());

        // The player moves: the console follows, the pad is put away.
        suivi()->start();
        position("21", "V103", 4, "V104", 3);
        QTRY_COMPARE_WITH_TIMEOUT(texteMontre(), texteVue(3), 10000);
        QVERIFY(boite()->isHidden());
        controle<QAction>("MnoteInser")->trigger();
        QCOMPARE(boite()->toPlainText(), QStringLiteral("à garder"));

        // A server again, at the address the settings give now.
        demarrerFtp();
        ecrireOctets(surLeServeur(), apresPremiere);
        QTest::mouseClick(controle<QPushButton>("Command4"), Qt::LeftButton);
        attendreNotes();
        verifierNoteFermee();
        QVERIFY(serveur().startsWith(apresPremiere));
        QVERIFY(serveur().endsWith("\r\n\xe0 garder\r\n\r\n\r\n"));
    }

    // With the classroom's server, where nothing answers: a note put
    // away by a change of view comes back at "Insérer une note" (N), the
    // trainer writes another over it and tries to send it ("Envoyer", Esc,
    // or "Oui" to the question at "&Quitter"); the connection fails, and
    // the pad, put away or not, gives back the note the trainer wrote last,
    // never the older one.
    void derniereNoteGardee_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::newRow("Quitter, Oui") << "quitter";
        QTest::newRow("Envoyer") << "envoyer";
        QTest::newRow("Echap") << "echap";
    }
    void derniereNoteGardee()
    {
        QFETCH(QString, geste);
        regleServeur(QStringLiteral("127.0.0.1:1"));
        vueLocale(4);
        console(QString());
        auto* texte = controle<QTextEdit>("Text1");
        const QString ancienne = QStringLiteral("Contrôler la bougie");
        const QString derniere = QStringLiteral("Serrer le collier à 5 N·m");

        QTest::keyClick(texte, Qt::Key_N);
        QVERIFY(boite()->isVisible());
        taper(boite(), ancienne);
        position("21", "V103", 4, "V104", 3);
        tic(*f);
        QVERIFY(boite()->isHidden());
        QTest::keyClick(texte, Qt::Key_N);
        QVERIFY(boite()->isVisible());
        QCOMPARE(boite()->toPlainText(), ancienne);
        boite()->selectAll();
        taper(boite(), derniere);
        QCOMPARE(boite()->toPlainText(), derniere);

        if (geste == u"quitter")
            dialogues().attendreMessage(QStringLiteral("La note en cours n'a pas été envoyée. L'envoyer ?"),
                                        Dialogues::Reponse::Oui);
        dialogues().attendreMessage(
            QStringLiteral("Echec a la connexion : Impossible de joindre le serveur 127.0.0.1:1."));
        if (geste == u"quitter")
            controle<QAction>("Mquitter")->trigger();
        else if (geste == u"echap")
            QTest::keyClick(boite(), Qt::Key_Escape);
        else
            QTest::mouseClick(controle<QPushButton>("Command4"), Qt::LeftButton);
        attendreNotes();
        VERIFIER_DIALOGUES();
        QVERIFY(!f->termine());
        QVERIFY(boite()->isVisible());
        QCOMPARE(boite()->toPlainText(), derniere);

        // Back to the text, then N: the same note.
        QTest::mouseClick(texte->viewport(), Qt::LeftButton);
        QTest::keyClick(texte, Qt::Key_N);
        QVERIFY(boite()->isVisible());
        QCOMPARE(boite()->toPlainText(), derniere);

        // Put away by the player's next move, it comes back all the same.
        position("21", "V101", 4, "V102", 1);
        tic(*f);
        QVERIFY(boite()->isHidden());
        QTest::keyClick(texte, Qt::Key_N);
        QCOMPARE(boite()->toPlainText(), derniere);
    }

    // A note changed while it goes up: the note as it went reaches the
    // server, and the pad keeps the changed one, to be sent as any other.
    void noteChangeeEnChemin()
    {
        ecrireOctets(surLeServeur(), "avant\r\n");
        demarrerFtp();
        vueLocale(4);
        const auto loquet = FilsActifs::Loquet::nouveau();
        EchangesServeur::Passage::fixer([loquet](int) { loquet->tenir(); });
        const auto retrait = qScopeGuard([loquet] {
            loquet->ouvrir();
            EchangesServeur::Passage::fixer({});
        });
        console(QString());
        const QString partie = QStringLiteral("Purger le circuit");
        const QString changee = partie + QStringLiteral(" puis refaire le plein");
        controle<QAction>("MnoteInser")->trigger();
        taper(boite(), partie);
        QTest::mouseClick(controle<QPushButton>("Command4"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(loquet->arrives() >= 1, 20000);
        boite()->moveCursor(QTextCursor::End);
        taper(boite(), changee.mid(partie.size()));
        loquet->ouvrir();
        attendreNotes();
        const QString record = NotesServeur::enregistrement(Horloge::maintenant(), QStringLiteral("21"),
                                                            controle<QLabel>("LabNumPage")->text(), partie);
        QCOMPARE(serveur(), QByteArray("avant\r\n") + Cp1252::encoder(record));
        QVERIFY(boite()->isVisible());
        QCOMPARE(boite()->toPlainText(), changee);
        QCOMPARE(controle<QGroupBox>("Frame3")->title(), QStringLiteral("Prendre une note"));
    }

    // "Voir les notes" on a site that no longer answers: the reason in
    // French (never "Pas de notes prises"), and the console follows the
    // player again at once, its view's text back.
    void siteInjoignable()
    {
        ecrireOctets(surLeServeur(), "14/12/2026 18:00:00\r\nune note\r\n");
        demarrerWeb();
        console(QString());
        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        QVERIFY(texteMontre().contains(QStringLiteral("une note")));
        const QString hote = m_web->hote();
        m_web.reset();

        dialogues().attendreMessage(QStringLiteral("Les notes n'ont pas pu être lues : Impossible de joindre le site ")
                                    + hote);
        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().icone, DialoguesScriptes::Icone::Critique);
        QTRY_COMPARE(texteMontre(), texteVue(1));
        QVERIFY(suivi()->isActive());
        position("21", "V103", 4, "V104", 3);
        QTRY_COMPARE_WITH_TIMEOUT(texteMontre(), texteVue(3), 10000);
    }

    // "Vérifier si la base est à jour..." with the course server gone: the
    // result box says so in French, the local base is used as before and
    // the console goes on following the player.
    void verificationInjoignable()
    {
        demarrerFtp();
        vueLocale(4);
        ReglagesRegistre::courant().EcritReglage(lecteur, QStringLiteral("Configuration"), QStringLiteral("Site"),
                                                 QStringLiteral("http://127.0.0.1:1/"));
        console(QString());
        m_ftp.reset();
        controle<QAction>("NVERIFBASE")->trigger();
        QCOMPARE(controle<QGroupBox>("Frame3")->title(), QStringLiteral("Mise à Jour Base de données."));
        QTRY_COMPARE_WITH_TIMEOUT(boite()->toPlainText(), QStringLiteral("Impossible de se connecter"), 20000);
        suivi()->start();
        position("21", "V103", 4, "V104", 3);
        QTRY_COMPARE_WITH_TIMEOUT(texteMontre(), texteVue(3), 10000);
    }
};

TAVELINX_TEST_MAIN(TstNotesClasse)
#include "tst_notes_classe.moc"
