// The trainer's notes kept whole, through the console window against real
// loopback FTP and web servers: a working copy that cannot be written whole
// (a file-size limit standing for a full disk) sends nothing and leaves the
// server's notes as they were, without offering to make a new file; a
// notes file too long to show is shown up to the limit and told; a note
// appended to a UTF-8 file keeps its encoding; and the decoding of a notes
// file line by line.
#include "EssaiNotes.h"
#include "Cp1252.h"
#include "LimiteTailleFichier.h"
#include "NotesServeur.h"
#include "ServeurBoucle.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <sys/stat.h>

using namespace ConsoleDEssai;
using namespace Qt::Literals::StringLiterals;

namespace {
// A notes file of about `octets` bytes: numbered records, CR LF.
QByteArray notesLongues(qint64 octets)
{
    QByteArray n;
    for (int i = 0; n.size() < octets; ++i)
        n += "01/12/2026 10:00:00\r\nnote num\xe9ro " + QByteArray::number(i) + "\r\n\r\n\r\n";
    return n;
}
}

class TstNotesIntegrite : public EssaiNotes {
    Q_OBJECT

    // The record of `note` as the console makes it now, at the page shown.
    QString enregistrement(const QString& note)
    {
        return NotesServeur::enregistrement(Horloge::maintenant(), QStringLiteral("21"),
                                            controle<QLabel>("LabNumPage")->text(), note);
    }

private Q_SLOTS:
    void initTestCase() { avantTout(); }
    void init() { avant(); }
    void cleanup() { apres(); }

    // The local disk cannot hold the working copy with the note (or not
    // even the server's notes): told as a local failure, nothing sent, the
    // server's file as it was, no offer to make a new one, the note kept
    // in its box to be sent again.
    void disquePlein_data()
    {
        QTest::addColumn<qint64>("marge"); // room past the server's file, bytes (negative: less than it)
        QTest::addColumn<QString>("message");
        QTest::newRow("place pour les notes, pas pour la note") << qint64(10) << "Echec a l'écriture des notes dans";
        QTest::newRow("aucune place pour les notes") << qint64(-1024 * 1024) << "n'a pas pu être écrit en entier";
    }
    void disquePlein()
    {
        QFETCH(qint64, marge);
        QFETCH(QString, message);
        const QByteArray avant = notesLongues(1536 * 1024);
        ecrireOctets(surLeServeur(), avant);
        demarrerFtp();
        console();
        dialogues().attendreMessage(message);
        {
            LimiteTailleFichier limite(rlim_t(avant.size() + marge));
            noter(QStringLiteral("à garder"));
        }
        VERIFIER_DIALOGUES();
        QVERIFY(!dialogues().vues.isEmpty());
        QCOMPARE(dialogues().vues.last().icone, DialoguesScriptes::Icone::Critique);
        QVERIFY(dialogues().vues.last().texte.contains(QStringLiteral("notes du serveur restent telles quelles")));
        QVERIFY(serveur() == avant);
        QVERIFY(controle<QPlainTextEdit>("Text4")->isVisible());
        QCOMPARE(controle<QPlainTextEdit>("Text4")->toPlainText(), QStringLiteral("à garder"));

        // Room again: the same note goes, after the server's notes.
        QTest::mouseClick(controle<QPushButton>("Command4"), Qt::LeftButton);
        attendreNotes();
        QVERIFY(serveur() == avant + Cp1252::encoder(enregistrement(QStringLiteral("à garder"))));
    }

    // A working copy that cannot be read (a socket lying at its name) takes
    // no note: told with the reason in French, nothing sent, the note kept.
    void copieIllisible()
    {
        demarrerFtp();
        console(QString());
        const QString copie = NotesServeur::copieDeTravail(QStringLiteral("SQD"));
        QVERIFY(QDir().mkpath(QFileInfo(copie).absolutePath()));
        QCOMPARE(::mknod(QFile::encodeName(copie).constData(), S_IFSOCK | 0600, 0), 0);
        dialogues().attendreMessage(QStringLiteral("voulez vous en créer un ?"), DialoguesScriptes::Reponse::Oui);
        dialogues().attendreMessage(QStringLiteral("Echec a l'écriture des notes dans"));
        noter(QStringLiteral("à garder"));
        VERIFIER_DIALOGUES();
        QVERIFY2(dialogues().vues.last().texte.contains(QStringLiteral(" : ce n'est pas un fichier ordinaire\n")),
                 qPrintable(dialogues().vues.last().texte));
        QVERIFY(!QFile::exists(surLeServeur()));
        QCOMPARE(controle<QPlainTextEdit>("Text4")->toPlainText(), QStringLiteral("à garder"));
    }

    // "Effacer les notes" whose working copy cannot be written (a full
    // disk): told with the reason, nothing sent, the server's notes whole.
    void effacementNonEcrit()
    {
        ecrireOctets(surLeServeur(), "ancienne note\r\n");
        demarrerFtp();
        console(QString());
        suivi()->stop();
        dialogues().attendreMessage(QStringLiteral("purger toutes les notes"), DialoguesScriptes::Reponse::Oui);
        dialogues().attendreMessage(QStringLiteral("Echec a l'écriture des notes dans"));
        {
            LimiteTailleFichier limite(8);
            controle<QAction>("MnotesEffac")->trigger();
            attendreNotes();
        }
        VERIFIER_DIALOGUES();
        QVERIFY2(dialogues().vues.last().texte.endsWith(QStringLiteral(" : disque plein")),
                 qPrintable(dialogues().vues.last().texte));
        QCOMPARE(serveur(), QByteArray("ancienne note\r\n"));
    }

    // A note appended to a notes file keeps the file's encoding, so that
    // every note reads back.
    void encodageGarde_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<bool>("utf8"); // the record's encoding
        QTest::newRow("UTF-8") << QByteArray("V\xc3\xa9rifier le frein\r\n\r\n\r\n") << true;
        QTest::newRow("UTF-8 marqué") << QByteArray("\xef\xbb\xbfPompe\r\n") << true;
        QTest::newRow("Windows-1252") << QByteArray("V\xe9rifier le frein\r\n\r\n\r\n") << false;
        QTest::newRow("ASCII") << QByteArray("Pompe\r\n") << false;
    }
    void encodageGarde()
    {
        QFETCH(QByteArray, avant);
        QFETCH(bool, utf8);
        ecrireOctets(surLeServeur(), avant);
        demarrerFtp();
        demarrerWeb();
        console();
        const QString record = enregistrement(QStringLiteral("réglé"));
        noter(QStringLiteral("réglé"));
        QCOMPARE(serveur(), avant + (utf8 ? record.toUtf8() : Cp1252::encoder(record)));

        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        const QString entete = record.section(QStringLiteral("\r\n"), 0, 0);
        QVERIFY2(texteMontre().contains(u'\n' + entete + QStringLiteral("\nréglé\n")), qPrintable(texteMontre()));
        QVERIFY(!texteMontre().contains(QStringLiteral("Ã")));
    }

    // "Voir les notes" shows a file up to the limit whole; past it, its
    // whole lines within the limit, then says so; no more than a byte past
    // the limit is fetched.
    void voirTropLong_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<bool>("coupe");
        QTest::newRow("à la limite") << NotesServeur::tailleMaxVoir << false;
        QTest::newRow("un octet de plus") << NotesServeur::tailleMaxVoir + 1 << true;
        QTest::newRow("20 Mo") << qint64(20 * 1024 * 1024) << true;
    }
    void voirTropLong()
    {
        QFETCH(qint64, taille);
        QFETCH(bool, coupe);
        QByteArray notes = notesLongues(taille);
        notes.truncate(taille - 2);
        notes += "\r\n";
        QCOMPARE(qint64(notes.size()), taille);
        ecrireOctets(m_site->filePath(QStringLiteral("notesSQD.txt")), notes);
        demarrerWeb();
        console();
        if (coupe)
            dialogues().attendreMessage(NotesServeur::messageTropLong());
        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        VERIFIER_DIALOGUES();
        const QString montre = texteMontre();
        const QString tout = Cp1252::decoder(notes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // What is shown is the file's beginning, in whole lines.
        QVERIFY(tout.startsWith(montre));
        if (coupe) {
            QVERIFY(montre.size() > NotesServeur::tailleMaxVoir * 8 / 10);
            QVERIFY(montre.size() <= NotesServeur::tailleMaxVoir);
            QCOMPARE(tout.at(montre.size()), u'\n');
        } else {
            QCOMPARE(montre.size(), tout.size() - 1);
        }
        QVERIFY(QFileInfo(NotesServeur::copieDeTravail(QStringLiteral("SQD"))).size()
                <= NotesServeur::tailleMaxVoir + 1);
    }

    // A file with LF line ends cut by the limit just after an empty line:
    // the empty line is shown, as one of the whole lines within the limit.
    void voirCoupeApresLigneVide()
    {
        const qint64 limite = NotesServeur::tailleMaxVoir;
        QByteArray notes;
        while (notes.size() < limite - 100)
            notes += "note num\xe9ro\n";
        notes += QByteArray(limite - notes.size() - 2, 'x');
        notes += "\n\nsuite\n";
        demarrerWeb();
        ecrireOctets(surLeServeur(), notes);
        console();
        dialogues().attendreMessage(NotesServeur::messageTropLong());
        controle<QAction>("MnotesVoir")->trigger();
        attendreNotes();
        VERIFIER_DIALOGUES();
        // The text keeps every line within the limit, the empty one last.
        QCOMPARE(texteMontre(), Cp1252::decoder(notes.left(limite - 1)));
    }

    // A notes file read line by line: each line in its own encoding, a
    // byte-order mark dropped, the line ends of every kind, no empty line
    // after a final line end.
    void decodage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("Windows-1252") << QByteArray("r\xe9gl\xe9\r\n") << QStringList{u"réglé"_s};
        QTest::newRow("octet 0x80") << QByteArray("5 \x80\r\n") << QStringList{u"5 €"_s};
        QTest::newRow("UTF-8") << QByteArray("r\xc3\xa9gl\xc3\xa9\r\n") << QStringList{u"réglé"_s};
        QTest::newRow("marque d'ordre") << QByteArray("\xef\xbb\xbf"
                                                      "abc\r\n")
                                        << QStringList{u"abc"_s};
        QTest::newRow("marque puis Windows-1252") << QByteArray("\xef\xbb\xbf"
                                                                "V\xc3\xa9rifier\r\nr\xe9gl\xe9\r\n")
                                                  << QStringList{u"Vérifier"_s, u"réglé"_s};
        QTest::newRow("UTF-8 puis Windows-1252")
            << QByteArray("V\xc3\xa9rifier\r\nr\xe9gl\xe9\r\n") << QStringList{u"Vérifier"_s, u"réglé"_s};
        QTest::newRow("sans fin de ligne") << QByteArray("un\r\ndeux") << QStringList{u"un"_s, u"deux"_s};
        QTest::newRow("fins diverses") << QByteArray("a\rb\nc\r\n\r\n") << QStringList{u"a"_s, u"b"_s, u"c"_s, u""_s};
        QTest::newRow("vide") << QByteArray() << QStringList{};
        QTest::newRow("marque seule") << QByteArray("\xef\xbb\xbf") << QStringList{};
    }
    void decodage()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        QCOMPARE(NotesServeur::decoder(octets), lignes);
    }
};

TAVELINX_TEST_MAIN(TstNotesIntegrite)
#include "tst_notes_integrite.moc"
