// The entries that show no picture: documents opened with the desktop's
// application (as written or in the views folder), programs started from
// the entry's command line without a shell, the exercise and message boxes
// with their titles and lengths, and the link to the next course; each on
// its dark screen with its page label, with photos off, and when what they
// name is missing or cannot start.
#include "CoursDEssai.h"
#include "LanceurEnregistreur.h"
#include "OuvreurDEssai.h"
#include "Twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CoursDEssai;

namespace {
// One entry of each kind, in the course "21 Moteur.SQD" on C:\Tavelinx\21.
const QStringList lignes{
    "V0101",
    "NOTICE MOTEUR.PDF",
    "C:\\Docs\\Plan de vol.PDF",
    "C:\\Mes outils\\Calc.exe \"C:\\Mes docs\\a b.txt\" /X \"deux mots\"",
    "C:\\OUTILS\\CALC.EXE /X; rm -rf ~ && echo $HOME | tee x `id` $(id) > y",
    "C:\\OUTILS\\ABSENT.EXE /Q",
    "SPCBT1. Lire la page 12",
    "MESSAGE Pause café",
    "OUVRIR 21 Suite.SQD",
    "V0102",
};
enum Ligne { Vue, Notice, Plan, Calc, Metas, Absent, Exercice, Message, Ouvrir, Vue2 };

QString canonique(const QString& natif)
{
    return QFileInfo(natif).canonicalFilePath();
}
QColor fond(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}
void encadrer(MonLatte& m)
{
    for (QLabel* b : {controle<QLabel>(m, "Plus"), controle<QLabel>(m, "Moins")})
        b->setFrameShape(QFrame::Box);
}
bool sansCadres(const MonLatte& m)
{
    return controle<QLabel>(m, "Plus")->frameShape() == QFrame::NoFrame
           && controle<QLabel>(m, "Moins")->frameShape() == QFrame::NoFrame;
}
}

class TstAutresEntrees : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparer();
        reglage("Configuration", "WEB", "0");
        LanceurEnregistreur::installe().reinitialiser();
        ecrireOctets(natifC("Tavelinx/21/NOTICE MOTEUR.PDF"), "%PDF-1.4\n");
        ecrireOctets(natifC("Docs/Plan de vol.PDF"), "%PDF-1.4\n");
        ecrireOctets(natifC("Mes outils/Calc.exe"), "MZ");
        ecrireOctets(natifC("OUTILS/CALC.EXE"), "MZ");
        ecrireCoursDe(lignes);
    }
    void cleanup()
    {
        VERIFIER_DIALOGUES();
    }

    // What each document and program entry hands to the desktop: the native
    // file, or the program and its arguments as Windows splits them, never
    // through a shell; the screen dark with "Prg".
    void documentsEtProgrammes_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("document du dossier des vues, nom à blanc") << int(Notice) << "Tavelinx/21/NOTICE MOTEUR.PDF"
                                                                   << "" << QStringList{};
        QTest::newRow("document tel qu'écrit") << int(Plan) << "Docs/Plan de vol.PDF" << "" << QStringList{};
        // "C:/..." stands for the native path of that file on drive C:.
        QTest::newRow("programme à blancs, arguments entre guillemets")
            << int(Calc) << "" << "Mes outils/Calc.exe" << QStringList{"C:/Mes docs/a b.txt", "/X", "deux mots"};
        QTest::newRow("caractères du shell : des mots comme les autres")
            << int(Metas) << "" << "OUTILS/CALC.EXE"
            << QStringList{"/X;", "rm", "-rf", "~", "&&", "echo", "$HOME", "|", "tee", "x", "`id`", "$(id)", ">", "y"};
        QTest::newRow("programme absent : demandé tel quel") << int(Absent) << "" << "OUTILS/ABSENT.EXE"
                                                             << QStringList{"/Q"};
    }
    void documentsEtProgrammes()
    {
        QFETCH(int, ligne);
        QFETCH(QString, document);
        QFETCH(QString, programme);
        QFETCH(QStringList, arguments);
        for (QString& a : arguments)
            if (a.startsWith("C:/"))
                a = natifC(a.mid(3));
        const auto m = demarrer({coursW});
        attendreImages(m);
        // The player's window is active, as the trainer finds it.
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        encadrer(*m);
        LanceurEnregistreur& l = LanceurEnregistreur::installe();
        m->AllerA(ligne);
        attendreImages(m);

        if (document.isEmpty()) {
            QCOMPARE(l.documents, QStringList{});
            QCOMPARE(l.demarrages.size(), 1);
            QCOMPARE(l.demarrages[0].programme, natifC(programme));
            QCOMPARE(l.demarrages[0].arguments, arguments);
        } else {
            QCOMPARE(l.demarrages.size(), 0);
            QCOMPARE(l.documents.size(), 1);
            QCOMPARE(canonique(l.documents[0]), canonique(natifC(document)));
        }
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "Prg");
        QCOMPARE(fond(m.get()), QColor(Qt::black));
        QCOMPARE(fond(controle<QFrame>(m, "F")), QColor(Qt::black));
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QVERIFY(!sansCadres(*m)); // the strip's borders are not theirs to clear
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(controle<LecteurFilm>(m, "Film")->isHidden());

        // The keyboard is left to what was opened until the next display.
        QVERIFY(m->etat().InhibFocus);
        controle<QAbstractButton>(m, "Command1")->show();
        controle<QAbstractButton>(m, "Command1")->setFocus();
        m->Timer1_Timer();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(controle<QAbstractButton>(m, "Command1")));
        m->AllerA(Vue);
        attendreImages(m);
        QVERIFY(!m->etat().InhibFocus);
        m->Timer1_Timer();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(controle<QLineEdit>(m, "Text2")));
    }

    // The document's window closed (the desktop's opener ended): when the
    // keyboard went to no window of the player, the player's window takes
    // it back; a box of the player that has it keeps it.
    void documentFermeRendLeClavier_data()
    {
        QTest::addColumn<bool>("boiteActive");
        QTest::newRow("clavier ailleurs") << false;
        QTest::newRow("boîte du lecteur active") << true;
    }
    void documentFermeRendLeClavier()
    {
        QFETCH(bool, boiteActive);
        const auto m = demarrer({coursW});
        attendreImages(m);
        controle<QTimer>(m, "Timer1")->stop();
        LanceurEnregistreur& l = LanceurEnregistreur::installe();
        m->AllerA(Notice);
        attendreImages(m);
        QCOMPARE(l.fins.size(), 1);
        // The document's window, or the player's own box, takes the keyboard.
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &autre);
        if (!boiteActive) {
            autre.hide();
            QTRY_COMPARE(QApplication::activeWindow(), nullptr);
        }
        l.fins[0]();
        QTRY_COMPARE(QApplication::activeWindow(), boiteActive ? &autre : static_cast<QWidget*>(m.get()));
        QTest::qWait(0);
        QCOMPARE(QApplication::activeWindow(), boiteActive ? &autre : static_cast<QWidget*>(m.get()));
    }

    // A document whose opener gives up only after seconds (a busy machine):
    // the trainer is told when it does, and the player, still on the
    // document's entry, takes the keyboard back from no one.
    void documentRefuseApresDesSecondes()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        controle<QTimer>(m, "Timer1")->stop();
        const OuvreurDEssai ouvreur("3", 3);
        QVERIFY(ouvreur.pret());
        DialoguesScriptes::installes().attendreMessage(
            "Aucune application ne sait ouvrir le document « C:\\Tavelinx\\21\\NOTICE MOTEUR.PDF »");
        m->AllerA(Notice);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "Prg");
        // The keyboard went to no window of the player.
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &autre);
        autre.hide();
        QTRY_COMPARE(QApplication::activeWindow(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(LanceurSysteme::ouvreursEnCours(), 0, 30000);
        VERIFIER_DIALOGUES();
        QFile trace(ouvreur.trace());
        QVERIFY(trace.open(QIODevice::ReadOnly));
        QCOMPARE(canonique(QFile::decodeName(trace.readAll())), canonique(natifC("Tavelinx/21/NOTICE MOTEUR.PDF")));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m.get()));
        QCOMPARE(m->findChild<QLabel*>("Label1")->text(), QString::number(int(Notice) + 1));
    }

    // With photos off, documents and programs start nothing and leave the
    // screen as it was.
    void photosCoupees_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::newRow("document") << int(Notice);
        QTest::newRow("programme") << int(Calc);
    }
    void photosCoupees()
    {
        QFETCH(int, ligne);
        const auto m = demarrer({coursW});
        attendreImages(m);
        m->etat().AfPhoto = false;
        m->AllerA(ligne);
        attendreImages(m);
        QCOMPARE(LanceurEnregistreur::installe().documents, QStringList{});
        QCOMPARE(LanceurEnregistreur::installe().demarrages.size(), 0);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0101");
        QCOMPARE(fond(m.get()), QColor(Qt::white));
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QVERIFY(!m->etat().InhibFocus);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(m->findChild<QLabel*>("Label1")->text(), QString::number(ligne + 1));
    }

    // A document no application takes: the dark screen with "Prg" and a
    // message naming it; a program that cannot start: no message. The
    // course goes on.
    void echecs()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        LanceurEnregistreur& l = LanceurEnregistreur::installe();
        l.reussite = false;
        for (int ligne : {int(Notice), int(Plan), int(Calc), int(Absent)}) {
            m->AllerA(Vue);
            attendreImages(m);
            if (ligne == Notice)
                DialoguesScriptes::installes().attendreMessage(
                    "Aucune application ne sait ouvrir le document « C:\\Tavelinx\\21\\NOTICE MOTEUR.PDF »");
            if (ligne == Plan)
                DialoguesScriptes::installes().attendreMessage(
                    "Aucune application ne sait ouvrir le document « C:\\Docs\\Plan de vol.PDF »");
            m->AllerA(ligne);
            attendreImages(m);
            VERIFIER_DIALOGUES();
            QCOMPARE(controle<QLabel>(m, "Page")->text(), "Prg");
            QCOMPARE(fond(m.get()), QColor(Qt::black));
            QVERIFY(!QGuiApplication::overrideCursor());
        }
        QCOMPARE(l.documents.size(), 2);
        QCOMPARE(l.demarrages.size(), 2);

        // The system's own launcher, with a program that is nowhere.
        DialoguesScriptes::installes().reinitialiser();
        Lanceur::installer(nullptr);
        m->AllerA(Vue);
        attendreImages(m);
        m->AllerA(Absent);
        attendreImages(m);
        Lanceur::installer(&l);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "Prg");
        QVERIFY(DialoguesScriptes::installes().vues.isEmpty());
        m->AllerA(Vue2);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0102");
        QCOMPARE(fond(m.get()), QColor(Qt::white));
    }

    // The boxes of exercises and messages: exact titles, texts of their
    // lengths, no icon, OK only, on a dark screen without strip borders.
    void exercicesEtMessages_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("inhibe");
        const QString exercice = QStringLiteral("Veuillez effectuer l'exercice suivant:");
        const QString message = QStringLiteral("Messieurs - Dames...");
        const QString soixante = QString("0123456789").repeated(6);
        const QString deuxCentCinquante = QString("Attention ! ").repeated(21).left(250);
        QTest::newRow("exercice") << "SPCBT1. Lire la page 12" << exercice << "1. Lire la page 12" << "Ex." << true;
        QTest::newRow("exercice de 60 caractères : 50") << "SPCBT" + soixante << exercice << soixante.left(50) << "Ex."
                                                       << true;
        QTest::newRow("exercice en minuscules") << "spcbt Relever le jeu" << exercice << " Relever le jeu" << "Ex."
                                               << true;
        QTest::newRow("exercice sans texte") << "SPCBT" << exercice << "" << "Ex." << true;
        QTest::newRow("message : le blanc qui suit le mot-clé compte") << "MESSAGE Pause café" << message
                                                                       << " Pause café" << "Msg" << false;
        QTest::newRow("message collé") << "MESSAGEPause" << message << "Pause" << "Msg" << false;
        QTest::newRow("message de 250 caractères : 200") << "MESSAGE" + deuxCentCinquante << message
                                                         << deuxCentCinquante.left(200) << "Msg" << false;
    }
    void exercicesEtMessages()
    {
        QFETCH(QString, entree);
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFETCH(QString, page);
        QFETCH(bool, inhibe);
        ecrireCoursDe({"V0101", entree, "V0102"});
        const auto m = demarrer({coursW});
        attendreImages(m);
        encadrer(*m);
        DialoguesScriptes& d = DialoguesScriptes::installes();
        d.attendreMessage(titre);
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(d.vues.size(), 1);
        const DialoguesScriptes::Boite& b = d.vues[0];
        QCOMPARE(b.genre, DialoguesScriptes::Genre::Message);
        QCOMPARE(b.titre, titre);
        QCOMPARE(b.texte, texte);
        QCOMPARE(b.icone, Dialogues::Icone::Aucune);
        QCOMPARE(b.boutons, Dialogues::Boutons::Ok);
        // Once the box is closed the screen stays dark.
        QCOMPARE(controle<QLabel>(m, "Page")->text(), page);
        QCOMPARE(fond(m.get()), QColor(Qt::black));
        QCOMPARE(fond(controle<QFrame>(m, "F")), QColor(Qt::black));
        QVERIFY(sansCadres(*m));
        QCOMPARE(m->etat().InhibFocus, inhibe);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(LanceurEnregistreur::installe().demarrages.isEmpty());
    }

    // Key N, then a course that gives no entry: the course on screen stays,
    // and its entry is not run again (no second document, program or box).
    void autreCoursSansEntree_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("document, cours vide") << int(Notice) << QByteArray();
        QTest::newRow("programme, cours sans entrée") << int(Calc) << QByteArray("C:\\Tavelinx\\21\r\n");
        QTest::newRow("exercice, cours vide") << int(Exercice) << QByteArray();
        QTest::newRow("message, cours sans entrée") << int(Message) << QByteArray("C:\\Tavelinx\\21\r\n");
    }
    void autreCoursSansEntree()
    {
        QFETCH(int, ligne);
        QFETCH(QByteArray, contenu);
        ecrireOctets(natifC("Tavelinx/Rien.SQD"), contenu);
        const auto m = demarrer({coursW});
        attendreImages(m);
        DialoguesScriptes& d = DialoguesScriptes::installes();
        if (ligne == Exercice)
            d.attendreMessage("Veuillez effectuer l'exercice suivant:");
        if (ligne == Message)
            d.attendreMessage("Messieurs - Dames...");
        m->AllerA(ligne);
        attendreImages(m);
        VERIFIER_DIALOGUES();
        LanceurEnregistreur& l = LanceurEnregistreur::installe();
        const qsizetype documents = l.documents.size(), demarrages = l.demarrages.size();
        d.reinitialiser();
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Tavelinx/Rien.SQD"));
        QTest::keyClick(m->windowHandle(), Qt::Key_N);
        VERIFIER_DIALOGUES();
        QCOMPARE(d.vues.size(), 1);
        QCOMPARE(l.documents.size(), documents);
        QCOMPARE(l.demarrages.size(), demarrages);
        QCOMPARE(m->navigation().fichier(), coursW);
        QCOMPARE(m->navigation().etap(), ligne);
        QCOMPARE(m->navigation().vues(), int(lignes.size()));
        QCOMPARE(fins(), 0);
    }

    // "OUVRIR": the open dialog proposes the course it names, and the course
    // chosen there starts at its first entry (never at its resume point).
    void coursSuivant()
    {
        ecrireCoursDe({"S1", "S2", "S3"}, "C:\\Tavelinx\\21", "Tavelinx/21 Suite.SQD");
        FichierReprise::ecrire("C:\\Tavelinx\\21", 2, aujourdhui);
        reglage("Chemin", "Chemin", "C:\\Tavelinx\\");
        const auto m = demarrer({coursW});
        attendreImages(m);
        controle<QLabel>(m, "Page")->setText("avant");
        encadrer(*m);
        m->AfficheMenu(false);
        DialoguesScriptes& d = DialoguesScriptes::installes();
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Tavelinx/21 Suite.SQD"));
        m->AllerA(Ouvrir);
        attendreImages(m);

        QCOMPARE(d.vues.size(), 1);
        QCOMPARE(d.vues[0].titre, "Choisissez un ATA");
        QCOMPARE(QFileInfo(d.vues[0].defaut).fileName(), "21 Suite.SQD");
        QCOMPARE(canonique(QFileInfo(d.vues[0].defaut).path()), canonique(natifC("Tavelinx")));
        QCOMPARE(m->etat().NF, "21 Suite.SQD");
        QCOMPARE(m->navigation().fichier(), "C:\\Tavelinx\\21 Suite.SQD");
        QCOMPARE(m->navigation().vues(), 3);
        QCOMPARE(m->navigation().etap(), 0);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "S1");
        QVERIFY(!m->etat().CC);
        QVERIFY(!controle<QLabel>(m, "Help")->isHidden()); // the full strip
        QCOMPARE(octetsTelecommande(), telecommande("21", "S1", 3, "S2", 0));
        QCOMPARE(fins(), 0);
    }

    // The name proposed is the 70 characters after "OUVRIR" and its separator.
    void coursSuivantDeSoixanteDixCaracteres()
    {
        const QString nom = QString("Cours ").repeated(12) + ".SQD"; // 76 characters
        ecrireCoursDe({"V0101", "OUVRIR " + nom});
        const auto m = demarrer({coursW});
        attendreImages(m);
        DialoguesScriptes& d = DialoguesScriptes::installes();
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(m->etat().NF, nom.left(70));
        QCOMPARE(QFileInfo(d.vues[0].defaut).fileName(), nom.left(70));
    }

    // A next course that is missing: the dialog still proposes it; a
    // missing file chosen leaves the open course at the "OUVRIR" entry,
    // which is not run again (the dialog does not come back by itself); the
    // player never ends and goes on.
    void coursSuivantAbsent()
    {
        const auto m = demarrer({coursW});
        attendreImages(m);
        controle<QLabel>(m, "Page")->setText("avant");
        DialoguesScriptes& d = DialoguesScriptes::installes();
        d.attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifC("Tavelinx/21 Suite.SQD"));
        m->AllerA(Ouvrir);
        attendreImages(m);
        QCOMPARE(d.vues.size(), 1);
        QCOMPARE(QFileInfo(d.vues[0].defaut).fileName(), "21 Suite.SQD");
        QCOMPARE(m->navigation().fichier(), coursW);
        QCOMPARE(m->navigation().vues(), int(lignes.size()));
        QCOMPARE(m->navigation().etap(), int(Ouvrir));
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "Fin");
        QVERIFY(controle<QLabel>(m, "Vue")->pixmap().isNull());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(fins(), 0);
        QVERIFY(!m->termine());
        m->AllerA(Vue2);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0102");
        QCOMPARE(m->navigation().entree(0), "V0101");
    }
};

TAVELINX_TEST_MAIN(TstAutresEntrees)
#include "tst_autres_entrees.moc"
