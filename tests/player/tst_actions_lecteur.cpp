// What the player's actions and start-up ask of its window, without a
// window: each action of a key or a gesture (and the keys of the strip's
// move mode) through a host that records what it is asked, in order, with
// the moves it sets off; and the start-up steps, the settings they apply
// and where a command line naming no reachable course is told, or a player
// ended by the opening stops.
#include "ActionsLecteur.h"
#include "CoursDEssai.h"
#include "DemarrageLecteur.h"
#include "DeplacementsLecteur.h"
#include "EtatLecteur.h"
#include "HoteActions.h"
#include "HoteDemarrage.h"
#include "HoteDeplacements.h"
#include "LienConsole.h"
#include "NavigationCours.h"
#include "Pauses.h"
#include "ReglagesVuzaz.h"
#include "ToucheVirtuelle.h"

#include <QtTest>

using namespace CoursDEssai;

namespace {
// The window as its actions and moves see it: what they ask, in order.
class HoteEssai : public HoteActions, public HoteDeplacements {
public:
    // Each overridden call appends one label here, in call order. The rows compare the whole list.
    QStringList appels;
    // Reported by `termine()`. It is set by the test, by `terminer()`, or by a display when
    // `finALAffichage` is on.
    bool fin = false;
    bool finALAffichage = false; // the display ends the player
    // Returned by `texteInstructeurVisible()`, so a row chooses whether the instructor's text
    // counts as shown.
    bool texte = false;
    // Returned by `menuComplet()`, which decides whether the menu toggle asks for the full or
    // reduced menu.
    bool complet = false;

    bool termine() const override { return fin; }
    void bip(int son) override { appels << QStringLiteral("bip %1").arg(son); }
    void enregistrerPage() override { appels << "enregistre page"; }
    void retourPage() override { appels << "retour page"; }
    void chercherPage() override { appels << "cherche page"; }
    void deuxiemeVue() override { appels << "deuxième vue"; }
    void afficher() override
    {
        appels << "affiche";
        // The `||` never clears a `fin` that is already set. A display only ends the player when
        // `finALAffichage` asks for it.
        fin = fin || finALAffichage;
    }
    void rendreClavier() override { appels << "clavier"; }
    bool texteInstructeurVisible() const override { return texte; }
    void chargerTexteInstructeur() override { appels << "charge texte"; }
    void basculerTexteInstructeur() override { appels << "bascule texte"; }
    bool menuComplet() const override { return complet; }
    void afficherMenu(bool c) override { appels << (c ? "menu complet" : "menu réduit"); }
    void basculerOptionsFilm() override { appels << "options film"; }
    void basculerCurseur() override { appels << "curseur"; }
    void aide() override { appels << "aide"; }
    void marquerDeplacement() override { appels << "marque déplacement"; }
    void finirDeplacement() override { appels << "fin déplacement"; }
    void deplacerBandeau(int dx, int dy) override { appels << QStringLiteral("bandeau %1,%2").arg(dx).arg(dy); }
    void noterPositionBandeau() override { appels << "note position"; }
    void demanderQuitter() override { appels << "quitter"; }
    void afficherHeure() override { appels << "heure"; }
    void ouvrirSuiviTiming() override { appels << "timing"; }
    void ouvrirApercu() override { appels << "aperçu"; }
    void changerCours() override { appels << "change cours"; }
    void lancerInstructeur() override { appels << "instructeur"; }
    void lancerConcepteur() override { appels << "concepteur"; }
    void EffaceTeleInst() override { appels << "efface télécommande"; }
    void commanderStagiaires(const QString& c) override { appels << "stagiaires " + c; }
    void marquerStagiaires(bool envoye) override { appels << (envoye ? "Istag" : "sans Istag"); }
    void basculerStagiaires() override { appels << "bascule stagiaires"; }
    void terminer() override
    {
        appels << "termine";
        // After this, `termine()` is true, so anything the actions do next sees an ended player.
        fin = true;
    }
    // HoteDeplacements.
    void encadrer(NavigationCours::Mouvement m) override
    {
        // Only `Mouvement::Suivante` logs "cadre Plus"; any other movement logs "cadre Moins".
        appels << (m == NavigationCours::Mouvement::Suivante ? "cadre Plus" : "cadre Moins");
    }
    void effacerCadres() override { appels << "sans cadres"; }
    void annoncerPause() override { appels << "annonce pause"; }
    void fermerPause() override { appels << "ferme pause"; }
    void afficherDeplacement(bool replie) override
    {
        // The flag picks between the two labels: "montre, bandeau replié" when the strip is
        // folded, "montre" otherwise.
        appels << (replie ? "montre, bandeau replié" : "montre");
        fin = fin || finALAffichage;
    }
};

// The window as the start-up sees it.
class HoteDemarrageEssai : public HoteDemarrage {
public:
    // The start-up's calls in order, compared whole by `demarrage()`.
    QStringList appels;
    bool finALOuverture = false;
    bool fin = false;
    // No window is given, so the start-up runs with a null window.
    QWidget* fenetre() override { return nullptr; }
    bool termine() const override { return fin; }
    void cacherBarre() override { appels << "barre cachée"; }
    void placerControles(const QSize&) override { appels << "places"; }
    void montrerPleinEcran() override { appels << "plein écran"; }
    void relancerMenage() override { appels << "ménage"; }
    void ouvrirCours(const QString& ligneCommande) override
    {
        // The count of scripted boxes already shown tells whether a message came before the
        // opening. For example, the "cours hors des lecteurs" row expects 1, and the others expect
        // 0.
        appels << QStringLiteral("ouvre « %1 » après %2 boîte(s)")
                      .arg(ligneCommande)
                      .arg(DialoguesScriptes::installes().vues.size());
        // A plain assignment: when `finALOuverture` is set, the player counts as ended right after
        // the opening, and the rest of the start-up must stop.
        fin = finALOuverture;
    }
    void retablirTitre() override { appels << "titre"; }
    void basculerCurseur() override { appels << "curseur"; }
    void afficherMenu(bool complet) override { appels << (complet ? "menu complet" : "menu réduit"); }
};

// Flags of a row of the actions' table.
enum Drapeau { Rien = 0, Stagiaires = 1, Texte = 2, Complet = 4, Fin = 8, FinALAffichage = 16, DernierAvance = 32 };

// Five entries, indexed 0 to 4, so "première" lands on 0 and "dernière" on 4. `depart` sets the
// current entry.
void coursDeCinq(NavigationCours& cours, int depart)
{
    cours.definirCours("C:\\Tavelinx\\21 Moteur.SQD", "C:\\Tavelinx\\21", {"V101", "V102", "V103", "V104", "V105"});
    cours.definirEtap(depart);
}
}

class TstActionsLecteur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void actions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("drapeaux");
        // Each row expects the entry index after the action. An action that does not move leaves
        // it at 2.
        QTest::addColumn<int>("arrivee"); // the course starts at entry 2
        QTest::addColumn<QStringList>("appels");
        using A = ActionLecteur;
        // One step forward frames the move, shows the picture with the strip folded, then clears
        // the frames. Stepping back differs only in the frame.
        const QStringList avance = {"cadre Plus", "montre, bandeau replié", "sans cadres"};
        const QStringList recule = {"cadre Moins", "montre, bandeau replié", "sans cadres"};
        QTest::newRow("avance (bouton)") << int(A::AvanceBouton) << int(Rien) << 3 << avance;
        QTest::newRow("recule (bouton)") << int(A::ReculeBouton) << int(Rien) << 1 << recule;
        // Repete repeats the last button's direction. With no last button set, it does nothing and
        // stays on entry 2.
        QTest::newRow("répète : le dernier sens") << int(A::Repete) << int(DernierAvance) << 3 << avance;
        QTest::newRow("répète sans sens : rien") << int(A::Repete) << int(Rien) << 2 << QStringList{};
        // From entry 2, a jump of two lands on 4 with a plain show and no frames.
        QTest::newRow("deux en avant") << int(A::SauteDeux) << int(Rien) << 4 << QStringList{"montre"};
        QTest::newRow("première, texte montré : page enregistrée, texte rechargé")
            << int(A::PremiereEnregistre) << int(Texte) << 0
            << QStringList{"enregistre page", "affiche", "charge texte"};
        QTest::newRow("première, texte caché")
            << int(A::PremiereEnregistre) << int(Rien) << 0 << QStringList{"enregistre page", "affiche"};
        // Here the display itself ends the player, so the instructor's text is not reloaded after
        // "affiche".
        QTest::newRow("première qui termine le lecteur : texte non rechargé")
            << int(A::PremiereEnregistre) << int(Texte | FinALAffichage) << 0
            << QStringList{"enregistre page", "affiche"};
        QTest::newRow("dernière, texte montré") << int(A::DerniereEnregistre) << int(Texte) << 4
                                                << QStringList{"enregistre page", "affiche", "charge texte"};
        // DerniereVue still records the page, but it never reloads the text, even when the text is
        // shown.
        QTest::newRow("dernière seule : texte non rechargé")
            << int(A::DerniereVue) << int(Texte) << 4 << QStringList{"enregistre page", "affiche"};
        QTest::newRow("première seule") << int(A::PremiereVue) << int(Texte) << 0 << QStringList{"affiche"};
        QTest::newRow("chercher une page : position enregistrée d'abord")
            << int(A::ChercherPage) << int(Rien) << 2 << QStringList{"enregistre page", "cherche page"};
        QTest::newRow("menu, complet : réduit") << int(A::Menu) << int(Complet) << 2 << QStringList{"menu réduit"};
        QTest::newRow("menu, réduit : complet") << int(A::Menu) << int(Rien) << 2 << QStringList{"menu complet"};
        QTest::newRow("menu complet") << int(A::MenuComplet) << int(Complet) << 2 << QStringList{"menu complet"};
        QTest::newRow("texte de l'instructeur : un son, puis le texte")
            << int(A::TexteInstructeur) << int(Rien) << 2 << QStringList{"bip 1", "bascule texte"};
        QTest::newRow("début du déplacement : la marque, puis le son")
            << int(A::DebutDeplacement) << int(Rien) << 2 << QStringList{"marque déplacement", "bip 4"};
        // With trainees on, the "End" command goes out after the remote file is cleared and before
        // the player ends.
        QTest::newRow("échap, stagiaires allumés : « End » avant la fin")
            << int(A::Echap) << int(Stagiaires) << 2 << QStringList{"efface télécommande", "stagiaires End", "termine"};
        QTest::newRow("échap, stagiaires éteints")
            << int(A::Echap) << int(Rien) << 2 << QStringList{"efface télécommande", "termine"};
        QTest::newRow("concepteur") << int(A::Concepteur) << int(Rien) << 2 << QStringList{"concepteur"};
        QTest::newRow("stagiaires") << int(A::Stagiaires) << int(Rien) << 2 << QStringList{"bascule stagiaires"};
        QTest::newRow("aperçu") << int(A::Apercu) << int(Rien) << 2 << QStringList{"aperçu"};
        QTest::newRow("touche du mode déplacement : rien hors du mode")
            << int(A::BandeauGauche) << int(Rien) << 2 << QStringList{};
        // For every action listed, a player that has already ended logs nothing and stays on entry
        // 2. `addRow` names each row by the action's int value.
        for (A a : {A::AvanceBouton, A::PremiereEnregistre, A::Echap, A::Quitter, A::Stagiaires, A::DebutDeplacement})
            QTest::addRow("lecteur terminé : rien (%d)", int(a)) << int(a) << int(Fin) << 2 << QStringList{};
    }
    void actions()
    {
        QFETCH(int, action);
        QFETCH(int, drapeaux);
        NavigationCours cours;
        coursDeCinq(cours, 2);
        if (drapeaux & DernierAvance)
            cours.definirDernierBouton(NavigationCours::Bouton::Avance);
        // The clock is fixed at 10:00 on the fixture's date, so the outcome never depends on the
        // real time. None of the expected lists contains a pause call.
        Pauses pauses([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        pauses.marquerToutes();
        EtatLecteur etat;
        // Each `&` with a flag is non-zero exactly when that bit is set, and becomes the bool the
        // field takes.
        etat.StagiaireON = drapeaux & Stagiaires;
        HoteEssai hote;
        hote.texte = drapeaux & Texte;
        hote.complet = drapeaux & Complet;
        hote.fin = drapeaux & Fin;
        hote.finALAffichage = drapeaux & FinALAffichage;
        // The moves and the actions share the same host, course and pauses. That is why one
        // `appels` list holds the calls of both in order.
        DeplacementsLecteur deplacements(hote, cours, pauses);
        ActionsLecteur actions(hote, deplacements, cours, etat);

        // A single action per row; every check below reads the state it left.
        actions.agir(ActionLecteur(action));

        QTEST(hote.appels, "appels");
        QTEST(cours.etap(), "arrivee");
        // The move mode is on afterwards only when DebutDeplacement ran on a player that had not
        // ended.
        QCOMPARE(etat.Deplace, ActionLecteur(action) == ActionLecteur::DebutDeplacement && !(drapeaux & Fin));
        // Avancing records Avance as the last button, but not on an ended player, where the action
        // is ignored. No row runs ReculeBouton on an ended player.
        if (ActionLecteur(action) == ActionLecteur::AvanceBouton && !(drapeaux & Fin))
            QCOMPARE(cours.dernierBouton(), NavigationCours::Bouton::Avance);
        if (ActionLecteur(action) == ActionLecteur::ReculeBouton)
            QCOMPARE(cours.dernierBouton(), NavigationCours::Bouton::Recule);
    }

    void touches_data()
    {
        QTest::addColumn<bool>("deplace");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<bool>("fin");
        QTest::addColumn<bool>("deplaceApres");
        QTest::addColumn<QStringList>("appels");
        const int sans = int(Qt::NoModifier);
        QTest::newRow("D hors du mode : le mode commence")
            << false << int('D') << sans << false << true << QStringList{"marque déplacement", "bip 4"};
        // Outside the move mode, the right arrow is the same forward step as the button.
        QTest::newRow("flèche hors du mode : la vue suivante")
            << false << int(VK::RIGHT) << sans << false << false
            << QStringList{"cadre Plus", "montre, bandeau replié", "sans cadres"};
        QTest::newRow("D dans le mode : le mode finit, la place notée")
            << true << int('D') << sans << false << false << QStringList{"fin déplacement", "note position"};
        // In the move mode, an arrow moves the strip by 20 pixels. With Shift or Ctrl the step is
        // 150, and the sign follows the direction.
        QTest::newRow("gauche") << true << int(VK::LEFT) << sans << false << true
                                << QStringList{"bandeau -20,0", "note position"};
        QTest::newRow("droite, Maj : grand pas") << true << int(VK::RIGHT) << int(Qt::ShiftModifier) << false << true
                                                 << QStringList{"bandeau 150,0", "note position"};
        QTest::newRow("haut, Ctrl") << true << int(VK::UP) << int(Qt::ControlModifier) << false << true
                                    << QStringList{"bandeau 0,-150", "note position"};
        QTest::newRow("bas") << true << int(VK::DOWN) << sans << false << true
                             << QStringList{"bandeau 0,20", "note position"};
        // Every key in the move mode notes the strip's position, even one that does not move it.
        QTest::newRow("autre touche dans le mode : rien ne bouge, la place notée")
            << true << int(VK::SPACE) << sans << false << true << QStringList{"note position"};
        // An ended player ignores the key entirely, and the mode stays on.
        QTest::newRow("lecteur terminé : rien") << true << int(VK::LEFT) << sans << true << true << QStringList{};
    }
    void touches()
    {
        QFETCH(bool, deplace);
        QFETCH(int, code);
        QFETCH(int, modificateurs);
        QFETCH(bool, fin);
        NavigationCours cours;
        coursDeCinq(cours, 2);
        Pauses pauses([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        pauses.marquerToutes();
        EtatLecteur etat;
        etat.Deplace = deplace;
        HoteEssai hote;
        hote.fin = fin;
        DeplacementsLecteur deplacements(hote, cours, pauses);
        ActionsLecteur actions(hote, deplacements, cours, etat);

        // The key arrives as its virtual-key code plus the Qt modifiers, as ToucheVirtuelle codes
        // are used elsewhere.
        actions.touche(code, Qt::KeyboardModifiers(modificateurs));

        QTEST(hote.appels, "appels");
        QTEST(etat.Deplace, "deplaceApres");
    }

    void demarrage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("finALOuverture");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("appels");
        // These steps come before the course is opened, in this order, on every row.
        const QStringList debut = {"barre cachée", "places", "plein écran", "ménage"};
        // These steps come after a successful opening. A row whose opening ends the player must
        // not reach them.
        const QStringList finDemarrage = {"titre", "curseur", "menu complet"};
        QTest::newRow("sans ligne de commande")
            << QStringList{} << false << QString() << debut + QStringList{"ouvre «  » après 0 boîte(s)"} + finDemarrage;
        QTest::newRow("cours de la ligne de commande")
            << QStringList{coursW} << false << QString()
            << debut + QStringList{"ouvre « " + coursW + " » après 0 boîte(s)"} + finDemarrage;
        QTest::newRow("aucun cours ouvert : le lecteur finit là")
            << QStringList{} << true << QString() << debut + QStringList{"ouvre «  » après 0 boîte(s)"};
        // A course path on none of the drives is reported in a box before the opening. The opening
        // then gets an empty command line, and the box count at that point is 1.
        QTest::newRow("cours hors des lecteurs : dit avant l'ouverture")
            << QStringList{"/hors/des/lecteurs/21 Moteur.SQD"} << false << "aucun des lecteurs"
            << debut + QStringList{"ouvre «  » après 1 boîte(s)"} + finDemarrage;
    }
    void demarrage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, finALOuverture);
        QFETCH(QString, message);
        EnvironnementTest::nouveau();
        DialoguesScriptes& dialogues = DialoguesScriptes::installes();
        dialogues.reinitialiser();
        // The message is scripted as expected before the start-up runs. `bilan()` must be empty
        // afterwards.
        if (!message.isEmpty())
            dialogues.attendreMessage(message);
        reglage("Chemin", "TeleInst", teleInst);
        reglage("Positions", "Stagiaires", "True");
        // The hours use a decimal comma, so "8,5" must read back as 8.5 in `heures().matin`.
        reglage("Pauses", "Matin", "8,5");
        reglage("Pauses", "Dejeuner", "11,25");
        reglage("Pauses", "Soir", "14,5");
        reglage("Pauses", "Depart", "16,25");
        HoteDemarrageEssai hote;
        hote.finALOuverture = finALOuverture;
        ReglagesVuzaz reglages;
        Pauses pauses;
        LienConsole lien;
        EtatLecteur etat;
        DemarrageLecteur demarrage(hote, reglages, pauses, lien, etat);

        demarrage.demarrer(arguments);

        QTEST(hote.appels, "appels");
        // An empty `bilan()` is required on every row, including the rows that expect no box.
        QCOMPARE(dialogues.bilan(), QString());
        // The settings read and applied.
        QCOMPARE(reglages.teleInst, teleInst);
        // The remote-control path read from the settings is also the path the console link uses.
        QCOMPARE(lien.chemin(), teleInst);
        QCOMPARE(pauses.heures().matin, 8.5f);
        QVERIFY(etat.StagiaireON);
        QVERIFY(etat.AfPhoto);
        // The trainees' view file name ends with "vueelev.vus".
        QVERIFY(etat.TeleCom.endsWith("vueelev.vus"));
    }
};

TAVELINX_TEST_MAIN(TstActionsLecteur)
#include "tst_actions_lecteur.moc"
