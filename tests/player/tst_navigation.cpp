// Moving through a course with the keyboard and the mouse: the key map by
// virtual-key code (French keyboard, keypad apart), the presses and double
// clicks on the view, the background and the bottom band, the strip's
// buttons, the jumps to the first and last entries, the break check before a
// forward move, the pointer over the view, and a course without entries.
#include "CarteLecteurs.h"
#include "Apercu.h"
#include "AppuiActivant.h"
#include "BandeauLecteur.h"
#include "ClavierLecteur.h"
#include "Config.h"
#include "CoursDEssai.h"
#include "DossierProgramme.h"
#include "FormHeure.h"
#include "GestesDEssai.h"
#include "GotoPage.h"
#include "AideClavier.h"
#include "LanceurEnregistreur.h"
#include "Pause.h"
#include "Quitter.h"
#include "SourisLecteur.h"
#include "Twips.h"

#include <QFileInfo>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace CoursDEssai;
using namespace GestesDEssai;

namespace {
constexpr int nombre = 10;
const QString fichierTelecommande = QStringLiteral("Tavelinx/Instructeur.txt");

// The remote-control file when entry `etape` of the ten-entry course is shown.
QByteArray telecommandeA(int etape)
{
    return telecommande("21", entreeNumero(etape), nombre, etape + 1 < nombre ? entreeNumero(etape + 1) : QString(),
                        etape);
}

// A point of the window's background: between the view and the bottom band.
QPoint fond(const MonLatte& m)
{
    return {10, controle<QLabel>(m, "Vue")->geometry().bottom() + 1};
}
}

class TstNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparerMoteur(nombre);
        LanceurEnregistreur::installe().reinitialiser();
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    // ---- The key map, without the window ----

    void tableDesTouches_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("deplacement");
        QTest::addColumn<int>("action");
        using A = ActionLecteur;
        const QList<std::tuple<const char*, int, A>> normales{
            {"Espace", 32, A::AvanceBouton}, {"Gauche", 37, A::ReculeBouton}, {"Droite", 39, A::AvanceBouton},
            {"Origine", 36, A::PremiereEnregistre}, {"Fin", 35, A::DerniereEnregistre}, {"Q", 81, A::Quitter},
            {"I", 73, A::TexteInstructeur}, {"Échap", 27, A::Echap}, {"M", 77, A::Menu},
            {"F", 70, A::OptionsFilm}, {"N", 78, A::ChangeCours}, {"C", 67, A::Curseur}, {"H", 72, A::Heure},
            {"B", 66, A::Instructeur}, {"P", 80, A::ChercherPage}, {"2 du clavier", 50, A::DeuxiemeVue},
            {"2 du pavé", 98, A::DeuxiemeVue}, {"R", 82, A::RetourPage}, {"+ du pavé", 107, A::SauteDeux},
            {"- du pavé", 109, A::ReculeDeux}, {"D", 68, A::DebutDeplacement}, {"F1", 112, A::Aide},
            {"O", 79, A::Concepteur}, {"T", 84, A::Timing}, {"S", 83, A::Stagiaires},
            {"Haut : rien", 38, A::Aucune}, {"Bas : rien", 40, A::Aucune}, {"+ du clavier : rien", 187, A::Aucune},
            {"- du clavier : rien", 189, A::Aucune}, {"A : rien", 65, A::Aucune}, {"Entrée : rien", 13, A::Aucune},
        };
        for (const auto& [nom, code, action] : normales)
            QTest::newRow(nom) << code << false << int(action);
        const QList<std::tuple<const char*, int, A>> deplacement{
            {"déplacement : D", 68, A::FinDeplacement}, {"déplacement : gauche", 37, A::BandeauGauche},
            {"déplacement : droite", 39, A::BandeauDroite}, {"déplacement : haut", 38, A::BandeauHaut},
            {"déplacement : bas", 40, A::BandeauBas}, {"déplacement : espace, rien", 32, A::Aucune},
            {"déplacement : Échap, rien", 27, A::Aucune}, {"déplacement : Q, rien", 81, A::Aucune},
            {"déplacement : M, rien", 77, A::Aucune},
        };
        for (const auto& [nom, code, action] : deplacement)
            QTest::newRow(nom) << code << true << int(action);
    }
    void tableDesTouches()
    {
        QFETCH(int, code);
        QFETCH(bool, deplacement);
        QFETCH(int, action);
        QCOMPARE(int(ClavierLecteur::action(code, deplacement)), action);
    }

    void touchesDuClavierFrancais_data()
    {
        QTest::addColumn<int>("cle");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("code");
        QTest::newRow("é (2 sans majuscule)") << int(Qt::Key_Eacute) << int(Qt::NoModifier) << 50;
        QTest::newRow("2 avec majuscule") << int(Qt::Key_2) << int(Qt::ShiftModifier) << 50;
        QTest::newRow("2 du pavé") << int(Qt::Key_2) << int(Qt::KeypadModifier) << 98;
        QTest::newRow("+ du pavé") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 107;
        QTest::newRow("- du pavé") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 109;
        QTest::newRow("+ du clavier") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 187;
        QTest::newRow("- du clavier (touche 6)") << int(Qt::Key_Minus) << int(Qt::NoModifier) << int('6');
        QTest::newRow("flèche du pavé") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 39;
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << 112;
        QTest::newRow("q minuscule") << int(Qt::Key_Q) << int(Qt::NoModifier) << 81;
    }
    void touchesDuClavierFrancais()
    {
        QFETCH(int, cle);
        QFETCH(int, modificateurs);
        QFETCH(int, code);
        QCOMPARE(ToucheVirtuelle::depuisQt(cle, Qt::KeyboardModifiers(modificateurs)), code);
    }

    void pasDuDeplacement()
    {
        QCOMPARE(ClavierLecteur::pas(Qt::NoModifier), 20);
        QCOMPARE(ClavierLecteur::pas(Qt::KeypadModifier), 20);
        for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            QCOMPARE(ClavierLecteur::pas(mod), 150);
    }

    // ---- The keys on the window ----

    void touchesDeDeplacement_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("arrivee");
        QTest::addColumn<int>("dernBouton");
        const int aucun = int(Qt::NoModifier);
        QTest::newRow("Espace") << 3 << 32 << aucun << 4 << 2;
        QTest::newRow("Droite") << 3 << 39 << aucun << 4 << 2;
        QTest::newRow("Maj + Droite") << 3 << 39 << int(Qt::ShiftModifier) << 4 << 2;
        QTest::newRow("Gauche") << 3 << 37 << aucun << 2 << 1;
        QTest::newRow("Ctrl + Gauche") << 3 << 37 << int(Qt::ControlModifier) << 2 << 1;
        QTest::newRow("Origine") << 5 << 36 << aucun << 0 << 0;
        QTest::newRow("Fin") << 2 << 35 << aucun << 9 << 0;
        QTest::newRow("+ du pavé") << 3 << 107 << aucun << 5 << 0;
        QTest::newRow("- du pavé") << 3 << 109 << aucun << 1 << 0;
        QTest::newRow("Espace à la dernière") << 9 << 32 << aucun << 9 << 2;
        QTest::newRow("Gauche à la première") << 0 << 37 << aucun << 0 << 1;
        QTest::newRow("+ du pavé depuis l'avant-dernière") << 8 << 107 << aucun << 9 << 0;
        QTest::newRow("+ du pavé depuis la dernière") << 9 << 107 << aucun << 9 << 0;
        QTest::newRow("- du pavé depuis la deuxième") << 1 << 109 << aucun << 0 << 0;
        QTest::newRow("- du pavé depuis la première") << 0 << 109 << aucun << 0 << 0;
        QTest::newRow("Haut : rien") << 3 << 38 << aucun << 3 << 0;
        QTest::newRow("Bas : rien") << 3 << 40 << aucun << 3 << 0;
        QTest::newRow("+ du clavier : rien") << 3 << 187 << aucun << 3 << 0;
        QTest::newRow("- du clavier : rien") << 3 << int('6') << aucun << 3 << 0;
    }
    void touchesDeDeplacement()
    {
        QFETCH(int, depart);
        QFETCH(int, code);
        QFETCH(int, modificateurs);
        QFETCH(int, arrivee);
        QFETCH(int, dernBouton);
        const auto m = demarrerA(depart);
        QCOMPARE(octetsTelecommande(), telecommandeA(depart));
        touche(*m, code, Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(m->navigation().etap(), arrivee);
        QCOMPARE(int(m->navigation().dernierBouton()), dernBouton);
        QCOMPARE(octetsTelecommande(), telecommandeA(arrivee));
        QCOMPARE(controle<QLabel>(m, "Label1")->text(), QString::number(arrivee + 1));
        // The arrows leave no border behind; the focus is back off screen.
        QCOMPARE(controle<QLabel>(m, "Plus")->frameShape(), QFrame::NoFrame);
        QCOMPARE(controle<QLabel>(m, "Moins")->frameShape(), QFrame::NoFrame);
        QCOMPARE(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"));
        QCOMPARE(fins(), 0);
    }

    void origineEtFinEnregistrentLaPage()
    {
        const auto m = demarrerA(6);
        const QString reprise = natifC("Tavelinx/21/Last.txt");
        touche(*m, VK::END);
        QCOMPARE(lireOctets(reprise), QByteArray("10/03/2026\r\n 6 \r\n"));
        QCOMPARE(m->navigation().etap(), 9);
        touche(*m, VK::HOME);
        QCOMPARE(lireOctets(reprise), QByteArray("10/03/2026\r\n 9 \r\n"));
        QCOMPARE(m->navigation().etap(), 0);
        // R goes back to the saved entry; P saves the entry before the keypad.
        touche(*m, 'R');
        QCOMPARE(m->navigation().etap(), 9);
        m->AllerA(4);
        attendreImages(m);
        touche(*m, 'P');
        QCOMPARE(lireOctets(reprise), QByteArray("10/03/2026\r\n 4 \r\n"));
        auto* pave = qobject_cast<GotoPage*>(m->autresFenetres().pave());
        QVERIFY(pave && pave->chargee());
        QTest::mouseClick(pave->Command3, Qt::LeftButton);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 4);
    }

    void finAvantUnCoursSuivant()
    {
        // The last entry opens the next course: End and Dern stop before it.
        QStringList entrees;
        for (int i = 0; i < 5; ++i)
            entrees << entreeNumero(i);
        ecrireCoursDe(entrees + QStringList{"OUVRIR 21 Suite.SQD"});
        const auto m = demarrerA(1);
        touche(*m, VK::END);
        QCOMPARE(m->navigation().etap(), 4);
        m->AllerA(1);
        attendreImages(m);
        clic(*m, m->bandeau().bouton(CibleSouris::Dern));
        QCOMPARE(m->navigation().etap(), 4);
        QCOMPARE(lireOctets(natifC("Tavelinx/21/Last.txt")), QByteArray("10/03/2026\r\n 1 \r\n"));
    }

    void coursSansEntree()
    {
        // A course file with its views folder and no entry: nothing moves,
        // nothing breaks, whatever is pressed.
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\n");
        const auto m = demarrerA(0);
        QCOMPARE(m->navigation().vues(), 0);
        for (int code : {32, 39, 37, 36, 35, 107, 109}) {
            touche(*m, code);
            QCOMPARE(m->navigation().etap(), 0);
        }
        clic(*m, controle<QLabel>(m, "Vue"), Qt::RightButton);
        doubleClic(*m, controle<QLabel>(m, "Vue"), Qt::RightButton);
        clic(*m, controle<QLabel>(m, "SENSE"), Qt::LeftButton);
        m->AfficheMenu(true);
        for (CibleSouris c : {CibleSouris::Plus, CibleSouris::Moins, CibleSouris::PPlus, CibleSouris::MMoins,
                              CibleSouris::Debut, CibleSouris::Dern})
            clic(*m, m->bandeau().bouton(c));
        QCOMPARE(m->navigation().etap(), 0);
        m->deplacements().suivante();
        attendreImages(m);
        m->deplacements().precedente();
        attendreImages(m);
        m->deplacements().plusDeux();
        attendreImages(m);
        m->deplacements().moinsDeux();
        attendreImages(m);
        m->deplacements().derniere();
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 0);
        QCOMPARE(fins(), 0);
    }

    void touchesQuiOuvrent()
    {
        const auto m = demarrerA(2);
        // A box of the window holding the focus before each panel change:
        // the change gives it back to Text2.
        auto* ailleurs = new QLineEdit(m.get());
        ailleurs->show();
        const auto focusAilleurs = [&] {
            ailleurs->setFocus();
            QCOMPARE(m->focusWidget(), ailleurs);
        };
        // H: the clock; T: the timing follow-up, modal; the timer stops.
        controle<QTimer>(m, "Timer1")->start();
        focusAilleurs();
        touche(*m, 'H');
        QVERIFY(m->autresFenetres().fenetre<FormHeure>() && m->autresFenetres().fenetre<FormHeure>()->chargee());
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<FormHeure>());
        QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));
        touche(*m, 'T');
        QVERIFY(m->autresFenetres().fenetre<Config>() && m->autresFenetres().fenetre<Config>()->isVisible());
        QCOMPARE(m->autresFenetres().fenetre<Config>()->windowModality(), Qt::ApplicationModal);
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        focusAilleurs();
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Config>());
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));

        // F: the film options frame, shown then hidden.
        focusAilleurs();
        touche(*m, 'F');
        QVERIFY(controle<QGroupBox>(m, "Frame2")->isVisible());
        QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));
        touche(*m, 'F');
        QVERIFY(!controle<QGroupBox>(m, "Frame2")->isVisible());

        // I: the instruction text panel, "Chargement..." in red until a text comes.
        focusAilleurs();
        touche(*m, 'I');
        QVERIFY(controle<QTextEdit>(m, "TextInst")->isVisible());
        QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));
        QCOMPARE(controle<QTextEdit>(m, "TextInst")->toPlainText(), "Chargement...");
        QTextCursor debut(controle<QTextEdit>(m, "TextInst")->document());
        debut.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(debut.charFormat().foreground().color(), QColor(255, 0, 0));
        controle<QAbstractButton>(m, "Command1")->show();
        focusAilleurs();
        touche(*m, 'I');
        QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));
        QVERIFY(!controle<QTextEdit>(m, "TextInst")->isVisible());
        QVERIFY(!controle<QAbstractButton>(m, "Command1")->isVisible());
        QCOMPARE(m->navigation().etap(), 2);

        // B: the console, none beside the player.
        DialoguesScriptes::installes().attendreMessage("Programme Instructeur non trouvé");
        touche(*m, 'B');
        // O: the designer; none, and the search cancelled: the player goes on.
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        touche(*m, 'O');
        QCOMPARE(DialoguesScriptes::installes().vues.last().titre, "Trouvez moi Duzovodoridu.exe");
        // N: another course; the dialog cancelled, the course stays.
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        touche(*m, 'N');
        QCOMPARE(DialoguesScriptes::installes().vues.last().titre, "Choisissez un ATA");
        // No course chosen here yet: the dialog opens on the open course's folder.
        QCOMPARE(QFileInfo(DialoguesScriptes::installes().vues.last().defaut).canonicalFilePath(),
                 QFileInfo(versNatif("C:\\Tavelinx")).canonicalFilePath());
        QCOMPARE(m->navigation().etap(), 2);
        QCOMPARE(m->navigation().fichier(), coursW);

        // F1: the keyboard reminder, opened and closed; 2 and the keypad's 2:
        // the keypad for the second view, cancelled. Nothing moves.
        focusAilleurs();
        touche(*m, VK::F1);
        QVERIFY(m->aideClavier().Text1->isVisible());
        QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));
        touche(*m, VK::F1);
        QVERIFY(!m->aideClavier().Text1->isVisible());
        for (int code : {int('2'), VK::NUMPAD0 + 2}) {
            touche(*m, code);
            auto* pave = qobject_cast<GotoPage*>(m->autresFenetres().pave());
            QVERIFY(pave && pave->chargee());
            QCOMPARE(pave->Command3->text(), "Annuler");
            QTest::mouseClick(pave->Command3, Qt::LeftButton);
            attendreImages(m);
            QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));
        }
        QCOMPARE(m->navigation().etap(), 2);

        // M: the other layout of the strip.
        focusAilleurs();
        touche(*m, 'M');
        QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));
        // Q: the settings and exit dialog, the timer stopped.
        touche(*m, 'Q');
        QVERIFY(m->autresFenetres().fenetre<Quitter>() && m->autresFenetres().fenetre<Quitter>()->isVisible());
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        QCOMPARE(fins(), 0);
    }

    void touchesVontALaFenetreAvantLeControle()
    {
        // The focus in the film options: the keys of the map still act on
        // the course and do not reach the control; the others do.
        const auto m = demarrerA(2);
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        auto* champ = new QLineEdit(controle<QGroupBox>(m, "Frame2"));
        controle<QGroupBox>(m, "Frame2")->show();
        champ->show();
        champ->setFocus();
        QCOMPARE(QApplication::focusWidget(), champ);
        QTest::keyClick(m->windowHandle(), Qt::Key_A);
        QCOMPARE(m->navigation().etap(), 2);
        QCOMPARE(champ->text(), "a");
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 3);
        QCOMPARE(champ->text(), "a");
    }

    // ---- The mouse ----

    void appuisSurLaVueEtLeFond_data()
    {
        QTest::addColumn<int>("cible"); // 0 view, 1 background, 2 bottom band
        QTest::addColumn<int>("bouton");
        QTest::addColumn<int>("arrivee");
        QTest::addColumn<int>("dernBouton");
        for (int cible : {0, 1, 2}) {
            const QString nom = QStringList{"vue", "fond", "bande"}.at(cible);
            QTest::newRow(qPrintable(nom + " : droit")) << cible << int(Qt::RightButton) << 5 << 2;
            QTest::newRow(qPrintable(nom + " : gauche")) << cible << int(Qt::LeftButton) << 3 << 1;
            QTest::newRow(qPrintable(nom + " : milieu, rien")) << cible << int(Qt::MiddleButton) << 4 << 0;
        }
    }
    void appuisSurLaVueEtLeFond()
    {
        QFETCH(int, cible);
        QFETCH(int, bouton);
        QFETCH(int, arrivee);
        QFETCH(int, dernBouton);
        const auto m = demarrerA(4);
        const QPoint ou = cible == 0   ? centre(*m, controle<QLabel>(m, "Vue"))
                          : cible == 1 ? fond(*m)
                                       : QPoint(10, centre(*m, controle<QLabel>(m, "SENSE")).y());
        QCOMPARE(m->childAt(ou), cible == 0   ? controle<QLabel>(m, "Vue")
                                 : cible == 1 ? nullptr
                                              : controle<QLabel>(m, "SENSE"));
        clicEn(*m, ou, Qt::MouseButton(bouton));
        QCOMPARE(m->navigation().etap(), arrivee);
        QCOMPARE(int(m->navigation().dernierBouton()), dernBouton);
        QCOMPARE(octetsTelecommande(), telecommandeA(arrivee));
    }

    void doublesClics_data()
    {
        QTest::addColumn<int>("cible"); // 0 view, 1 background, 2 bottom band
        QTest::addColumn<int>("bouton");
        QTest::addColumn<int>("arrivee");
        // The first press moves; the second comes as a double click, which
        // repeats the last direction on the view and the background, and is
        // lost on the band.
        QTest::newRow("vue : droit") << 0 << int(Qt::RightButton) << 6;
        QTest::newRow("vue : gauche") << 0 << int(Qt::LeftButton) << 2;
        QTest::newRow("fond : droit") << 1 << int(Qt::RightButton) << 6;
        QTest::newRow("fond : gauche") << 1 << int(Qt::LeftButton) << 2;
        QTest::newRow("bande : droit") << 2 << int(Qt::RightButton) << 5;
        QTest::newRow("bande : gauche") << 2 << int(Qt::LeftButton) << 3;
        QTest::newRow("vue : milieu") << 0 << int(Qt::MiddleButton) << 4;
    }
    void doublesClics()
    {
        QFETCH(int, cible);
        QFETCH(int, bouton);
        QFETCH(int, arrivee);
        const auto m = demarrerA(4);
        const QPoint ou = cible == 0   ? centre(*m, controle<QLabel>(m, "Vue"))
                          : cible == 1 ? fond(*m)
                                       : QPoint(10, centre(*m, controle<QLabel>(m, "SENSE")).y());
        doubleClic(*m, ou, Qt::MouseButton(bouton));
        QCOMPARE(m->navigation().etap(), arrivee);
        QCOMPARE(octetsTelecommande(), telecommandeA(arrivee));
    }

    void doubleClicRepeteLaDerniereDirection()
    {
        const auto m = demarrerA(4);
        // Nothing moved yet by a button: a double click repeats nothing.
        m->actions().agir(ActionLecteur::Repete);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 4);
        // A right press, then a double click with the left button: the
        // double click's own press goes back, and its second press repeats it.
        clic(*m, controle<QLabel>(m, "Vue"), Qt::RightButton);
        QCOMPARE(m->navigation().etap(), 5);
        doubleClic(*m, controle<QLabel>(m, "Vue"), Qt::LeftButton);
        QCOMPARE(m->navigation().etap(), 3);
        // Space sets the direction too.
        touche(*m, VK::SPACE);
        m->actions().agir(ActionLecteur::Repete);
        attendreImages(m);
        QCOMPARE(m->navigation().etap(), 5);
    }

    // The press that brings the player back after another window took the
    // keyboard (the console beside it) only makes it active: the course does
    // not move, the remote-control file does not change. The next press
    // acts. A player that holds the keyboard again before the press (the
    // trainer came back by the keyboard) takes the press as usual.
    void appuiQuiRameneLeLecteur_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::addColumn<bool>("doubleClic"); // the press that comes back is a double click
        // 0: the player stays inactive until the press; 1: a window manager
        // activates it on the click, just before the press; 2: it was
        // active again well before the press.
        QTest::addColumn<int>("retour");
        QTest::addColumn<int>("apresRetour");  // the entry after the press that comes back
        QTest::addColumn<int>("apresSuivant"); // and after the next press
        // The next click, on the view or on a strip's button (which acts
        // on the release).
        QTest::addColumn<bool>("suivantSurUnBouton");
        QTest::newRow("gauche, lecteur inactif") << int(Qt::LeftButton) << false << 0 << 4 << 3 << false;
        QTest::newRow("droit, lecteur inactif") << int(Qt::RightButton) << false << 0 << 4 << 5 << false;
        QTest::newRow("gauche, activé par le clic") << int(Qt::LeftButton) << false << 1 << 4 << 3 << false;
        QTest::newRow("double clic, lecteur inactif") << int(Qt::LeftButton) << true << 0 << 4 << 3 << false;
        QTest::newRow("gauche, revenu avant le clic") << int(Qt::LeftButton) << false << 2 << 3 << 2 << false;
        QTest::newRow("gauche, lecteur inactif, puis Plus") << int(Qt::LeftButton) << false << 0 << 4 << 5 << true;
        QTest::newRow("double clic, lecteur inactif, puis Plus") << int(Qt::LeftButton) << true << 0 << 4 << 5 << true;
    }
    void appuiQuiRameneLeLecteur()
    {
        QFETCH(int, bouton);
        QFETCH(bool, doubleClic);
        QFETCH(int, retour);
        QFETCH(int, apresRetour);
        QFETCH(int, apresSuivant);
        QFETCH(bool, suivantSurUnBouton);
        const int delai = AppuiActivant::delaiActivationMs(), absence = AppuiActivant::absenceMinMs();
        const auto retablir = qScopeGuard([delai, absence] {
            AppuiActivant::delaiActivationMs() = delai;
            AppuiActivant::absenceMinMs() = absence;
        });
        AppuiActivant::delaiActivationMs() = retour == 2 ? -1 : 60000;
        AppuiActivant::absenceMinMs() = 0;
        const auto m = demarrerA(4);
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        auto* vue = controle<QLabel>(m, "Vue");

        // The console takes the keyboard.
        QWidget console;
        console.show();
        console.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &console);
        QVERIFY(!m->isActiveWindow());
        if (retour != 0) {
            m->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m.get()));
        }

        if (doubleClic)
            GestesDEssai::doubleClic(*m, vue, Qt::MouseButton(bouton));
        else
            clic(*m, vue, Qt::MouseButton(bouton));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m.get()));
        QCOMPARE(m->navigation().etap(), apresRetour);
        QCOMPARE(octetsTelecommande(), telecommandeA(apresRetour));

        if (suivantSurUnBouton)
            clic(*m, m->bandeau().bouton(CibleSouris::Plus));
        else
            clic(*m, vue, Qt::MouseButton(bouton));
        QCOMPARE(m->navigation().etap(), apresSuivant);
        QCOMPARE(octetsTelecommande(), telecommandeA(apresSuivant));
    }

    // The keyboard away only a moment (the player's own windows shuffling
    // it, a box closed and the keyboard taken back): the press acts.
    void absenceBreveNeRetientRien()
    {
        const int delai = AppuiActivant::delaiActivationMs(), absence = AppuiActivant::absenceMinMs();
        const auto retablir = qScopeGuard([delai, absence] {
            AppuiActivant::delaiActivationMs() = delai;
            AppuiActivant::absenceMinMs() = absence;
        });
        AppuiActivant::delaiActivationMs() = 60000;
        AppuiActivant::absenceMinMs() = 60000;
        const auto m = demarrerA(4);
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        QWidget ailleurs;
        ailleurs.show();
        ailleurs.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &ailleurs);
        m->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m.get()));
        clic(*m, controle<QLabel>(m, "Vue"), Qt::LeftButton);
        QCOMPARE(m->navigation().etap(), 3);
    }

    // The keyboard went to one of the player's own windows, not to another
    // program's: back on the view, the press acts at once.
    void appuiApresUneFenetreDuLecteur()
    {
        const int delai = AppuiActivant::delaiActivationMs();
        const auto retablir = qScopeGuard([delai] { AppuiActivant::delaiActivationMs() = delai; });
        AppuiActivant::delaiActivationMs() = 60000;
        const auto m = demarrerA(4);
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        QWidget boite(m.get(), Qt::Dialog);
        boite.show();
        boite.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &boite);
        m->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m.get()));
        clic(*m, controle<QLabel>(m, "Vue"), Qt::LeftButton);
        QCOMPARE(m->navigation().etap(), 3);
    }

    void boutonsDuBandeau_data()
    {
        QTest::addColumn<int>("cible");
        QTest::addColumn<bool>("complet"); // the layout, reduced or full
        QTest::addColumn<bool>("deux");    // a double click
        QTest::addColumn<int>("arrivee");
        using C = CibleSouris;
        QTest::newRow("Plus") << int(C::Plus) << false << false << 5;
        QTest::newRow("Plus, double clic : trois") << int(C::Plus) << false << true << 7;
        QTest::newRow("Moins") << int(C::Moins) << false << false << 3;
        QTest::newRow("Moins, double clic : trois") << int(C::Moins) << false << true << 1;
        QTest::newRow("Plus du menu complet") << int(C::Plus) << true << false << 5;
        QTest::newRow("PPlus") << int(C::PPlus) << true << false << 6;
        QTest::newRow("PPlus, double clic : un saut") << int(C::PPlus) << true << true << 6;
        QTest::newRow("MMoins") << int(C::MMoins) << true << false << 2;
        QTest::newRow("MMoins, double clic : un saut") << int(C::MMoins) << true << true << 2;
        QTest::newRow("Debut") << int(C::Debut) << true << false << 0;
        QTest::newRow("Dern") << int(C::Dern) << true << false << 9;
        QTest::newRow("Page : pas de déplacement") << int(C::Page) << true << false << 4;
    }
    void boutonsDuBandeau()
    {
        QFETCH(int, cible);
        QFETCH(bool, complet);
        QFETCH(bool, deux);
        QFETCH(int, arrivee);
        const auto m = demarrerA(4);
        m->AfficheMenu(complet);
        QWidget* b = m->bandeau().bouton(CibleSouris(cible));
        QVERIFY(b->isVisible());
        if (deux)
            doubleClic(*m, b);
        else
            clic(*m, b);
        QCOMPARE(m->navigation().etap(), arrivee);
        QCOMPARE(octetsTelecommande(), telecommandeA(arrivee));
        // The strip's buttons leave the last direction alone.
        QCOMPARE(int(m->navigation().dernierBouton()), 0);
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Apercu>());
    }

    void debutNEnregistreRien()
    {
        const auto m = demarrerA(4);
        m->AfficheMenu(true);
        clic(*m, m->bandeau().bouton(CibleSouris::Debut));
        QCOMPARE(m->navigation().etap(), 0);
        QVERIFY(!QFile::exists(natifC("Tavelinx/21/Last.txt")));
    }

    void clicsQuiOuvrent()
    {
        const auto m = demarrerA(4);
        m->AfficheMenu(true);
        // The page label: the preview grid, once.
        clic(*m, controle<QLabel>(m, "Page"));
        QVERIFY(m->autresFenetres().fenetre<Apercu>() && m->autresFenetres().fenetre<Apercu>()->isVisible());
        const QPointer<Apercu> apercu = m->autresFenetres().fenetre<Apercu>();
        clic(*m, controle<QLabel>(m, "Page"));
        QCOMPARE(m->autresFenetres().fenetre<Apercu>(), apercu);
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Apercu>());
        // The top left corner: the clock.
        clic(*m, controle<QLabel>(m, "Label3"));
        QVERIFY(m->autresFenetres().fenetre<FormHeure>() && m->autresFenetres().fenetre<FormHeure>()->chargee());
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<FormHeure>());
        // Quite: the settings and exit dialog.
        clic(*m, m->bandeau().bouton(CibleSouris::Quite));
        QVERIFY(m->autresFenetres().fenetre<Quitter>() && m->autresFenetres().fenetre<Quitter>()->isVisible());
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        controle<QLineEdit>(m, "Text2")->clearFocus();
        FenetresLecteur::Decharge(m->autresFenetres().fenetre<Quitter>());
        QCOMPARE(m->focusWidget(), controle<QLineEdit>(m, "Text2"));
        // Retour: back to the saved entry (none yet: nothing).
        clic(*m, m->bandeau().bouton(CibleSouris::Retour));
        QCOMPARE(m->navigation().etap(), 4);
        // Charge: another course, the dialog cancelled.
        DialoguesScriptes::installes().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        clic(*m, m->bandeau().bouton(CibleSouris::Charge));
        // A right click on a button is no click.
        clic(*m, m->bandeau().bouton(CibleSouris::Dern), Qt::RightButton);
        QCOMPARE(m->navigation().etap(), 4);
        QCOMPARE(fins(), 0);
    }

    void clicSurUnLibelleDuBandeauNEstPasLeFond()
    {
        const auto m = demarrerA(4);
        clic(*m, controle<QLabel>(m, "Label1"), Qt::RightButton);
        clic(*m, controle<QLabel>(m, "Label2"), Qt::LeftButton);
        QCOMPARE(m->navigation().etap(), 4);
    }

    // ---- The pointer over the view ----

    void pointeurSurLaVue()
    {
        const auto m = demarrerA(4);
        // Hidden from the start: a dot at the centre of an empty picture.
        QVERIFY(m->etat().CuR);
        QCOMPARE(controle<QLabel>(m, "Vue")->cursor().shape(), Qt::BitmapCursor);
        const QImage cache = controle<QLabel>(m, "Vue")->cursor().pixmap().toImage();
        QCOMPARE(cache.size(), QSize(32, 32));
        QCOMPARE(qAlpha(cache.pixel(0, 0)), 0);
        QVERIFY(qAlpha(cache.pixel(16, 16)) > 0);
        // A move over the view shows it; the next tick hides it again.
        survol(*m, controle<QLabel>(m, "Vue"), {50, 50});
        QCOMPARE(controle<QLabel>(m, "Vue")->cursor().shape(), Qt::ArrowCursor);
        m->Timer1_Timer();
        QCOMPARE(controle<QLabel>(m, "Vue")->cursor().shape(), Qt::BitmapCursor);
        // C shows it for good; the ticks leave it; C again hides it.
        touche(*m, 'C');
        QVERIFY(!m->etat().CuR);
        QCOMPARE(controle<QLabel>(m, "Vue")->cursor().shape(), Qt::ArrowCursor);
        m->Timer1_Timer();
        QCOMPARE(controle<QLabel>(m, "Vue")->cursor().shape(), Qt::ArrowCursor);
        m->AfficheMenu(true);
        clic(*m, m->bandeau().bouton(CibleSouris::Curseur));
        QVERIFY(m->etat().CuR);
        QCOMPARE(controle<QLabel>(m, "Vue")->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(QApplication::focusWidget(), controle<QLineEdit>(m, "Text2"));
    }

    // ---- The break check ----

    void pauses_data()
    {
        QTest::addColumn<QTime>("heure");
        QTest::addColumn<QString>("raison");
        QTest::newRow("avant la pause du matin") << QTime(9, 30) << "";
        QTest::newRow("pause du matin") << QTime(9, 30, 1) << "PM";
        QTest::newRow("déjeuner") << QTime(11, 16) << "PB";
        QTest::newRow("pause de l'après-midi") << QTime(14, 31) << "PA";
        QTest::newRow("fin de journée") << QTime(16, 16) << "PD";
    }
    void pauses()
    {
        QFETCH(QTime, heure);
        QFETCH(QString, raison);
        reglage("Configuration", "SON", "1");
        ecrireOctets(DossierProgramme::natif() + "/xtras/Son4.WAV", "RIFF");
        const auto m = demarrerA(4); // started at 08:00: no break done
        controle<QTimer>(m, "Timer1")->start();
        SonsEnregistres::installe().reinitialiser();
        Horloge::fixer(QDateTime(aujourdhui, heure));
        touche(*m, VK::SPACE);
        QCOMPARE(m->pauses().raison(), raison);
        if (raison.isEmpty()) {
            QCOMPARE(m->navigation().etap(), 5);
            QVERIFY(!m->autresFenetres().fenetre<Pause>());
            return;
        }
        // Announced instead of the move.
        QCOMPARE(m->navigation().etap(), 4);
        QVERIFY(m->autresFenetres().fenetre<Pause>() && m->autresFenetres().fenetre<Pause>()->isVisible());
        QCOMPARE(m->autresFenetres().fenetre<Pause>()->Label1->text(), heure.toString("HH:mm"));
        QVERIFY(!controle<QTimer>(m, "Timer1")->isActive());
        QCOMPARE(SonsEnregistres::installe().numeros(), QList<int>{4});
        QCOMPARE(octetsTelecommande(), telecommandeA(4));
        QCOMPARE(controle<QLabel>(m, "Plus")->frameShape(), QFrame::NoFrame);
        // Still due: the next forward move announces it again.
        clic(*m, controle<QLabel>(m, "Vue"), Qt::RightButton);
        QCOMPARE(m->navigation().etap(), 4);
        QCOMPARE(m->pauses().raison(), raison);
        // Backward moves are not held.
        touche(*m, VK::LEFT);
        QCOMPARE(m->navigation().etap(), 3);
        // The break screen dismissed: every break past is done, Space moves.
        QTest::mouseClick(m->autresFenetres().fenetre<Pause>().data(), Qt::LeftButton);
        QVERIFY(m->pauses().raison().isEmpty());
        QVERIFY(controle<QTimer>(m, "Timer1")->isActive());
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 4);
    }

    void pauseEncoreAffichee()
    {
        // The break screen still open when no break is due any more: the
        // next forward move closes it and moves.
        const auto m = demarrerA(4);
        Horloge::fixer(QDateTime(aujourdhui, QTime(9, 45)));
        touche(*m, VK::SPACE);
        QCOMPARE(m->pauses().raison(), "PM");
        m->pauses().definirFaite(Pauses::Matin, true);
        touche(*m, VK::SPACE);
        QCOMPARE(m->navigation().etap(), 5);
        QVERIFY(!m->autresFenetres().fenetre<Pause>() || !m->autresFenetres().fenetre<Pause>()->chargee());
        QVERIFY(m->pauses().raison().isEmpty());
    }
};

TAVELINX_TEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
