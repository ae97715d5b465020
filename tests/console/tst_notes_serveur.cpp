// The trainer's notes on the course server, through the console window
// against real loopback FTP and web servers: a note appended to the server's
// file (with or without the page, several lines, a large one), the file made
// when the server has none, a refused connection and a refused upload, the
// notes erased after the question, and the notes viewed from the web site.
#include "ConsoleDEssai.h"
#include "ConnexionFTP.h"
#include "FabriqueBaseTexte.h"
#include "PanneauTexte.h"
#include "EtatFTP.h"
#include "Horloge.h"
#include "CadreNote.h"
#include "NotesServeur.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "ServeurCoursEssai.h"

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

namespace {
const QString lecteur = QStringLiteral("Tavelinx");
const QString eleve = QStringLiteral("FichierEleve");
const QString identifiant = QStringLiteral("formateur");
const QString motDePasse = QStringLiteral("Notes-Secret-42");
const QByteArray crlf = "\r\n";
}

class TstNotesServeur : public QObject {
    Q_OBJECT

    std::unique_ptr<Instructeur> f;
    std::unique_ptr<QTemporaryDir> m_site;
    std::unique_ptr<ServeurBoucle> m_ftp;
    std::unique_ptr<ServeurBoucle> m_web;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    QString surLeServeur() { return m_site->filePath(QStringLiteral("notesSQD.txt")); }
    QByteArray serveur() { return lireOctets(surLeServeur()); }

    void regleServeur(const QString& hote, const QString& mdp = motDePasse)
    {
        ServeurCoursEssai::regler(hote, identifiant, mdp);
    }
    void demarrerFtp(const QString& droits = QString())
    {
        m_ftp = droits.isEmpty() ? ServeurBoucle::ftp(m_site->path(), identifiant, motDePasse)
                                 : ServeurBoucle::ftpDroits(m_site->path(), identifiant, motDePasse, droits);
        QVERIFY(m_ftp);
        regleServeur(m_ftp->hote());
    }
    // The console following view V101 of chapter 21, page `page` on show.
    void console(const QString& page)
    {
        position("21", "V101", 4, "V102", 1);
        f = demarrerSansSuivi();
        tic(*f);
        controles(*f).LabNumPage->setText(page);
    }
    void attendreNotes() { QTRY_VERIFY_WITH_TIMEOUT(!f->notes()->occupe(), 20000); }
    // "Insérer une note (N)", the note typed, then "Envoyer" or Esc.
    void noter(const QString& note, bool echap = false)
    {
        controles(*f).MnoteInser->trigger();
        QVERIFY(!controles(*f).Text4->isHidden());
        QCOMPARE(controles(*f).Frame3->title(), QStringLiteral("Prendre une note"));
        controles(*f).Text4->setPlainText(note);
        if (echap)
            QTest::keyClick(controles(*f).Text4, Qt::Key_Escape);
        else
            QTest::mouseClick(controles(*f).Command4, Qt::LeftButton);
        attendreNotes();
    }
    void verifierNoteFermee()
    {
        QVERIFY(controles(*f).Text4->isHidden());
        QVERIFY(controles(*f).Command4->isHidden());
        QVERIFY(!controles(*f).Image3->isHidden());
        QCOMPARE(controles(*f).Frame3->title(), QStringLiteral("Prochaine vue"));
    }

private Q_SLOTS:
    void initTestCase() { ConnexionFTP::delaisParDefaut() = {6000, 6000}; }
    void init()
    {
        classe();
        vueLocale(2);
        Horloge::fixer(QDateTime(QDate(2026, 12, 14), QTime(18, 35, 7)));
        m_site = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        f.reset();
        m_ftp.reset();
        m_web.reset();
        EtatFTP::programme().libererFTP();
        Horloge::fixer(QDateTime());
        VERIFIER_DIALOGUES();
    }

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

    // A note of 100 KB goes up whole.
    void noteLongue()
    {
        demarrerFtp();
        ecrireOctets(surLeServeur(), "");
        console("");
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
        console("");
        dialogues().attendreMessage(QStringLiteral("Echec a la récupération du fichier sur ") + m_ftp->hote()
                                        + QStringLiteral(", voulez vous en créer un ?"),
                                    creer ? DialoguesScriptes::Reponse::Oui : DialoguesScriptes::Reponse::Non);
        noter(QStringLiteral("première"));
        if (creer) {
            QCOMPARE(serveur(), QByteArray("14/12/2026 18:35:07\r\npremi\xe8re\r\n\r\n\r\n"));
            verifierNoteFermee();
        } else {
            QVERIFY(!QFile::exists(surLeServeur()));
            QVERIFY(!controles(*f).Text4->isHidden());
            QCOMPARE(controles(*f).Text4->toPlainText(), QStringLiteral("première"));
        }
    }

    // A refused login: the note stays in its box; once the server takes
    // the account, "Envoyer" again connects anew without asking anything.
    void connexionRefusee()
    {
        ecrireOctets(surLeServeur(), "avant\r\n");
        demarrerFtp();
        regleServeur(m_ftp->hote(), QStringLiteral("faux"));
        console("");
        dialogues().attendreMessage(QStringLiteral("Echec a la connexion"));
        noter(QStringLiteral("à garder"));
        QCOMPARE(dialogues().vues.last().icone, DialoguesScriptes::Icone::Critique);
        QCOMPARE(serveur(), QByteArray("avant\r\n"));
        QCOMPARE(controles(*f).Text4->toPlainText(), QStringLiteral("à garder"));
        QVERIFY(!controles(*f).Command4->isHidden());
        regleServeur(m_ftp->hote());
        QTest::mouseClick(controles(*f).Command4, Qt::LeftButton);
        attendreNotes();
        QCOMPARE(serveur(), QByteArray("avant\r\n14/12/2026 18:35:07\r\n\xe0 garder\r\n\r\n\r\n"));
    }

    // The server refuses the upload: told, and its file stays as it was.
    void envoiRefuse()
    {
        ecrireOctets(surLeServeur(), "avant\r\n");
        demarrerFtp(QStringLiteral("elr"));
        console("");
        dialogues().attendreMessage(QStringLiteral("Echec a l'expédition sur ") + m_ftp->hote());
        noter(QStringLiteral("refusée"));
        QCOMPARE(serveur(), QByteArray("avant\r\n"));
        verifierNoteFermee();
    }

    // Esc in an empty box closes it without any exchange.
    void echapBoiteVide()
    {
        console("");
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
        console("");
        f->suivi()->minuterie()->stop();
        dialogues().attendreMessage(QStringLiteral("Etes-vous sûr de vouloir purger toutes les notes de SQD ???"),
                                    oui ? DialoguesScriptes::Reponse::Oui : DialoguesScriptes::Reponse::Non);
        controles(*f).MnotesEffac->trigger();
        attendreNotes();
        if (!oui) {
            QCOMPARE(serveur(), QByteArray("ancienne note\r\n"));
            return;
        }
        QCOMPARE(serveur(), QByteArray("Fichier effac\xe9 le 14/12/26\r\n"));
        QCOMPARE(controles(*f).Text1->toPlainText(), QStringLiteral("Fichier effacé le 14/12/26"));
        QVERIFY(f->suivi()->minuterie()->isActive());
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
        m_web = ServeurBoucle::web(m_site->path());
        QVERIFY(m_web);
        ReglagesRegistre::courant().EcritReglage(lecteur, "Configuration", "Site", m_web->url());
        console("");
        f->suivi()->minuterie()->start();
        if (fichier.isEmpty())
            dialogues().attendreMessage(QStringLiteral("Pas de notes prises"));
        controles(*f).MnotesVoir->trigger();
        QVERIFY(!f->suivi()->minuterie()->isActive());
        attendreNotes();
        QCOMPARE(controles(*f).Text1->toPlainText().replace("\n", "\r\n"),
                 QString(montre).replace("\r\n", "\n").replace("\n", "\r\n"));
        QVERIFY(!f->suivi()->minuterie()->isActive());
        QVERIFY(!f->modeManuel()->minuterie()->isActive());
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
        m_web = ServeurBoucle::web(m_site->path());
        QVERIFY(m_web);
        ReglagesRegistre::courant().EcritReglage(lecteur, "Configuration", "Site", m_web->url());
        console("");
        QVERIFY(controles(*f).Text1->document()->begin().begin().fragment().charFormat().font().bold());
        controles(*f).MnotesVoir->trigger();
        attendreNotes();
        QVERIFY(controles(*f).Text1->toPlainText().contains(u"une note"));
        const double taille = f->panneau()->taillePolice() + PanneauTexte::TailleBase;
        for (QTextBlock b = controles(*f).Text1->document()->begin(); b.isValid(); b = b.next())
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
        console("");
        controles(*f).MnotesVoir->trigger();
        attendreNotes();
        QVERIFY(controles(*f).Text1->toPlainText().contains(u"ancien site"));
        ReglagesRegistre::courant().EcritReglage(lecteur, "Configuration", "Site", nouveau->url());
        controles(*f).MnotesVoir->trigger();
        attendreNotes();
        QVERIFY2(controles(*f).Text1->toPlainText().contains(u"nouveau site"),
                 qPrintable(controles(*f).Text1->toPlainText()));
    }
};

TAVELINX_TEST_MAIN(TstNotesServeur)
#include "tst_notes_serveur.moc"
