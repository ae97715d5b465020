/*
 * Runs the console's display of a player's course. It wires a SuiviTelecommande follow-up, a
 * background text search, a manual-mode timer and a next-view image loader to the window's
 * controls, and turns their signals into updates of labels, images, the text panel and the
 * diagnostics frame. Ticks, new views, clicks and manual steps go through the EtatSuivi model
 * m_modele, which decides what to request and how to react. Text answers come back through
 * texteLu. After calls that may open a dialog, m_etat.dechargee is checked again, so nothing is
 * shown once the window is unloading.
 */
#include "AffichageSuivi.h"
#include "AvisSansReponse.h"
#include "BarreEtapes.h"
#include "CarteLecteurs.h"
#include "ControleDonnees.h"
#include "ControlesConsole.h"
#include "ControlesInstructeur.h"
#include "ConstructionInstructeur.h"
#include "CouleurBGR.h"
#include "DerouleManuel.h"
#include "Dialogues.h"
#include "DispositionInstructeur.h"
#include "EchecTelecommande.h"
#include "EtatConsole.h"
#include "Horloge.h"
#include "ImageProchaineVue.h"
#include "ModeManuel.h"
#include "PanneauDiagnostic.h"
#include "PanneauTexte.h"
#include "ProchaineVue.h"
#include "QuestionSite.h"
#include "ReactionEchec.h"
#include "RechercheTexte.h"
#include "Sablier.h"
#include "ServeurVuzaz.h"
#include "SuiviCours.h"
#include "SuiviTelecommande.h"
#include "SuiviTimingConsole.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

using ConstructionInstructeur::placer;
using ControlesConsole::couleurTexte;

AffichageSuivi::AffichageSuivi(Elements e, QObject* parent)
    : QObject(parent)
    , m_fenetre(e.fenetre)
    , m_c(e.controles)
    , m_etat(e.etat)
    , m_dispo(e.disposition)
    , m_questionSite(e.questionSite)
{
    m_texteVue = new RechercheTexte(ControlesInstructeur::AttenteBaseMs, this);
    // Only the newest request's answer comes here, and none once the search
    // was cancelled (the player left) or closed (the base left behind).
    connect(m_texteVue, &RechercheTexte::lue, this, [this](quint64, const ControleDonnees::Lecture& lecture) {
        // The hourglass goes with any answer, even one arriving while the window unloads.
        m_sablierTexte.reset();
        if (m_etat.dechargee)
            return;
        m_c.Data1->adopter(lecture);
        // Data1 takes the lecture; the model then turns the answer, and whether the read failed,
        // into the steps texteLu applies.
        texteLu(m_modele.reponse(static_cast<bool>(lecture.erreur)));
    });
    m_suivi = new SuiviTelecommande(this);
    // The following pauses while the window is minimized.
    m_suivi->setEnPause([this] { return m_fenetre->isMinimized(); });
    m_suivi->setEchecEcriture([this] { return EchecTelecommande::lire(m_etat.sAppNom); });
    connect(m_suivi, &SuiviTelecommande::tictac, this, &AffichageSuivi::debutTick);
    connect(m_suivi, &SuiviTelecommande::lignesLues, this, &AffichageSuivi::lignesLues);
    connect(m_suivi, &SuiviTelecommande::nouvelleVue, this, &AffichageSuivi::changementDeVue);
    connect(m_suivi, &SuiviTelecommande::echec, this, [this](int numero) {
        // A file that cannot be read, or that the player cannot write, is
        // told with its reason.
        const bool raison = numero == SuiviCours::PermissionRefusee || numero == SuiviCours::EcritureLecteur;
        // Other numbers pass an empty reason, and ReactionEchec::description supplies their text
        // in erreurTick.
        erreurTick(numero, raison ? m_suivi->raisonManuel() : QString());
    });
    connect(m_suivi, &SuiviTelecommande::modeManuel, this,
            [this](bool manuel, SuiviTelecommande::Raison raison) { changementDeMode(manuel, int(raison)); });
    connect(m_suivi, &SuiviTelecommande::silence, this, &AffichageSuivi::silence);
    m_modeManuel = new ModeManuel(this);
    connect(m_modeManuel->minuterie(), &QTimer::timeout, this, &AffichageSuivi::Timer2_Timer);
    m_imageSuivante = new ImageProchaineVue(this);
    connect(m_imageSuivante, &ImageProchaineVue::image, this, &AffichageSuivi::afficherImage3);
    m_panneau = new PanneauTexte(m_c.Text1, this);
    m_panneau->setDessus({m_c.Frame1, m_c.Frame3, m_c.Frame4});
    m_avisSansReponse = new AvisSansReponse(m_c.Picture1);
}

AffichageSuivi::~AffichageSuivi() = default;

void AffichageSuivi::arreter()
{
    // Every source of updates is stopped. Closing the search stops any late text from coming
    // through the lue connection.
    m_suivi->arreter();
    m_modeManuel->minuterie()->stop();
    m_imageSuivante->arreter();
    m_texteVue->fermer();
    m_sablierTexte.reset();
}

void AffichageSuivi::PlacerTexte()
{
    placerTexte(m_panneau->aDuTexte());
}

void AffichageSuivi::placerTexte(bool texte)
{
    m_c.TMarge->setVisible(texte);
    // The layout computes Text1's place from whether it has text and from the margin; placer then
    // applies that place.
    m_dispo.placerTexte(texte, m_etat.Marge);
    placer(m_c.Text1, m_dispo.text1);
}

void AffichageSuivi::DessinerProgression(int etape)
{
    // The step is drawn against the follow-up's pbMax, in the colour CB.
    m_c.Picture1->dessiner(etape, m_suivi->position().pbMax, m_etat.CB);
}

void AffichageSuivi::Timer1_Timer()
{
    if (!m_etat.dechargee)
        m_suivi->tic();
}

void AffichageSuivi::debutTick()
{
    // The model is told whether either image is showing. When it answers true, the frame's title
    // goes back to the current view and both images are hidden.
    if (m_modele.tic(!m_c.Image1->isHidden() || !m_c.Image2->isHidden())) {
        m_c.Frame1->setTitle(QStringLiteral("Vue Actuelle"));
        m_c.Image2->hide();
        m_c.Image1->hide();
    }
    // A read still under way past its bound goes on being told.
    m_c.Frame2->LabEA->setText(m_suivi->sansReponse() ? SuiviCours::description(SuiviCours::SansReponse)
                                                      : QStringLiteral("Aucune"));
    m_c.Label3->setText(Horloge::maintenant().toString(QStringLiteral("HH:mm")));
    ControlesConsole::auDessus(m_c.Label3);
    // The manual mark follows the mode on every tick, whatever changed it.
    m_c.Lman->setVisible(m_suivi->manuel());
}

void AffichageSuivi::lignesLues()
{
    m_c.Frame2->montrerLignes(m_suivi->position(), m_suivi->vueDavant());
    AfficherSuivi();
}

void AffichageSuivi::silence(bool sansReponse)
{
    // The window keeps the last view it showed and says, over the bar, that
    // the file does not answer; the diagnostics panel says it too, as it
    // tells a failure of the following.
    m_avisSansReponse->montrer(sansReponse);
    const QString mot = SuiviCours::description(SuiviCours::SansReponse);
    if (sansReponse)
        signalerDiagnostic(SuiviCours::SansReponse, mot);
    else if (m_c.Frame2->LabEA->text() == mot)
        m_c.Frame2->LabEA->setText(QStringLiteral("Aucune"));
}

void AffichageSuivi::changementDeMode(bool manuel, int raison)
{
    m_c.Mmanuel->setChecked(manuel);
    m_c.Lman->setVisible(manuel);
    // marqueManuel may give no colour, leaving the mark's colour as it was. Its second argument is
    // true only for the Lecture reason.
    if (const auto couleur = EtatSuivi::marqueManuel(manuel, raison == int(SuiviTelecommande::Raison::Lecture)))
        couleurTexte(m_c.Lman, CouleurBGR::versQColor(*couleur));
    // The mark says why the following entered the mode by itself; a folder
    // that cannot be written is told on the diagnostics panel as well.
    const bool parLeSuivi = raison != int(SuiviTelecommande::Raison::Demande);
    m_c.Lman->setToolTip(manuel && parLeSuivi ? m_suivi->raisonManuel() : QString());
    // Only the Sonde reason with a stated cause reaches the diagnostics panel, as a permission
    // refusal.
    if (manuel && raison == int(SuiviTelecommande::Raison::Sonde) && !m_suivi->raisonManuel().isEmpty())
        signalerDiagnostic(SuiviCours::PermissionRefusee, m_suivi->raisonManuel());
}

void AffichageSuivi::changementDeVue()
{
    if (m_etat.dechargee)
        return;
    m_c.Text4->hide();
    m_c.Frame3->setTitle(QStringLiteral("Prochaine vue"));
    m_c.Image3->show();
    m_c.Command4->hide();
    AfficherProchaineVue();
    // AfficherProchaineVue may have asked for the site in a dialog, during which the window may
    // have begun to unload.
    if (m_etat.dechargee)
        return;
    montrerVueActuelle();
    m_modele.nouvelleVue();
    m_c.Text1->setProperty("Tag", QStringLiteral("OK"));
    // The view counts as shown from the request on, so that the ticks and
    // the notices that come before its text do not ask again; the answer is
    // taken with the entry shown before, as if it had come at once.
    const QString vue = m_suivi->position().vue;
    chercherTexte(EtatSuivi::Demande::Suivi);
    m_suivi->vueMontree(vue);
}

void AffichageSuivi::chercherTexte(EtatSuivi::Demande demande)
{
    const PositionCours& p = m_suivi->position();
    // The hourglass is kept across requests that want one, never made twice. A request that wants
    // none removes one left by an earlier request.
    if (EtatSuivi::sablier(demande)) {
        if (!m_sablierTexte)
            m_sablierTexte = std::make_unique<Sablier>();
    } else {
        m_sablierTexte.reset();
    }
    m_texteVue->demander(m_c.Data1->nomBase(), {p.ata, p.vue});
    // The model records the kind of request with the previous view and the one asked for, so that
    // it can judge the answer when it comes.
    m_modele.demande(demande, m_suivi->vueDavant(), p.vue);
}

void AffichageSuivi::texteLu(const EtatSuivi::Suite& suite)
{
    // The previous view is set before anything else, so a failure reported just below already
    // shows it on the diagnostics panel.
    if (suite.vueDavant)
        m_suivi->setVueDavant(*suite.vueDavant);
    if (suite.echec) {
        const ErreurBase& e = m_c.Data1->erreur();
        // The base's error gives both the failure number and its text.
        erreurTick(ReactionEchec::numeroLecture(e), e.message);
        return;
    }
    if (suite.charger)
        chargerTexteVue(suite.diagnostics);
    if (suite.placer)
        PlacerTexte();
    if (suite.focus)
        prendreFocus();
    if (suite.vueMontree)
        m_suivi->vueMontree(*suite.vueMontree);
}

bool AffichageSuivi::chargerTexteVue(bool diagnostics)
{
    m_panneau->charger(m_c.Data1->champ(QStringLiteral("Texte")));
    if (diagnostics && !m_c.Data1->aLigneCourante())
        signalerDiagnostic(SuiviCours::PasDeLigne, SuiviCours::description(SuiviCours::PasDeLigne));
    // A text that cannot be fitted is reported, and the bar goes back to 0, only when diagnostics
    // are asked for. The text is placed either way.
    const bool ajuste = m_panneau->ajuster();
    if (!ajuste && diagnostics) {
        signalerDiagnostic(SuiviCours::ValeurIncorrecte, SuiviCours::description(SuiviCours::ValeurIncorrecte));
        DessinerProgression(0);
    }
    PlacerTexte();
    return ajuste;
}

void AffichageSuivi::signalerDiagnostic(int numero, const QString& description)
{
    // The diagnostics frame is brought up only while LabErr is visible; otherwise it is updated
    // without showing.
    if (!m_c.LabErr->isHidden())
        m_c.Frame2->show();
    m_c.Frame2->montrerEchec(numero, description, Horloge::maintenant().toString(QStringLiteral("hh:mm:ss")),
                             m_suivi->vueDavant(), m_suivi->position().vue);
}

void AffichageSuivi::erreurTick(int numero, const QString& description)
{
    signalerDiagnostic(numero, ReactionEchec::description(numero, description));
    // The model chooses the reaction from the failure number and the text Text1 holds now.
    const EtatSuivi::Echec echec = m_modele.echec(numero, m_c.Text1->toPlainText());
    switch (echec.reaction) {
    case ReactionEchec::Reaction::ModeForce:
        // The following has entered the forced manual mode (changementDeMode).
        break;
    case ReactionEchec::Reaction::PasDeTable:
        m_panneau->afficherAvis(echec.avis);
        m_c.Text1->show();
        m_c.Text1->setProperty("Tag", QStringLiteral("NOBDD"));
        if (echec.vueDavantEstVue)
            m_suivi->setVueDavant(m_suivi->position().vue);
        PlacerTexte();
        break;
    case ReactionEchec::Reaction::LecteurAbsent:
        // The text of a view asked for before the player left never comes.
        m_texteVue->annuler();
        m_sablierTexte.reset();
        if (!echec.avis.isEmpty())
            m_panneau->afficherAvis(echec.avis);
        m_c.Text1->show();
        // No course runs: its page, chapter and next view go, "C'est FINI !"
        // with them; the notice stays.
        m_imageSuivante->effacer();
        m_c.LabFin->hide();
        m_c.Picture1->effacer();
        m_c.LabNumPage->clear();
        m_c.AtaL->clear();
        m_c.Text2->clear();
        m_c.Text3->clear();
        // The timing follow-up of that course ends, its gauge with it.
        if (m_timing)
            m_timing->ArreterSuivi();
        // An empty position makes Timer2_Timer stop asking for texts.
        m_suivi->position() = PositionCours{};
        // Forced to true, because the notice now sits in Text1.
        placerTexte(true);
        break;
    case ReactionEchec::Reaction::Replacer: PlacerTexte(); break;
    }
}

void AffichageSuivi::afficherImage3(const QImage& image, bool web)
{
    // A null image clears the box. Iweb shows when the image came from the web.
    if (image.isNull())
        m_c.Image3->clear();
    else
        m_c.Image3->setPixmap(QPixmap::fromImage(image));
    m_c.Iweb->setVisible(web);
}

void AffichageSuivi::AfficherProchaineVue()
{
    const PositionCours& p = m_suivi->position();
    switch (EtatSuivi::vue(p).genre) {
    case ProchaineVue::Genre::Fin:
        m_imageSuivante->effacer();
        m_c.LabFin->show();
        return;
    case ProchaineVue::Genre::SansImage:
        m_imageSuivante->effacer();
        m_c.LabFin->hide();
        return;
    case ProchaineVue::Genre::Image: break;
    }
    m_c.LabFin->hide();
    // A local copy of the next view is used first; an empty answer means there is none, and the
    // image is fetched from the server.
    const QString local = ProchaineVue::fichierLocal(m_etat.Cheminvue, p.ata, p.prochaine);
    if (!local.isEmpty()) {
        m_imageSuivante->montrerFichier(local, m_c.Image3->size());
        return;
    }
    m_etat.sSite = QuestionSite::siteActuel(m_etat.sAppNom);
    // Without an application name or a site, the site is asked for. A refused or interrupted
    // question leaves the next view empty.
    if ((m_etat.sAppNom.isEmpty() || m_etat.sSite.isEmpty())
        && !m_questionSite.demander(m_fenetre, m_etat.sAppNom, m_etat.sSite, [this] { return m_etat.dechargee; }))
        return;
    m_imageSuivante->montrerAdresse(ServeurVuzaz::adresseVue(m_etat.sSite, m_etat.sAppNom, p.ata, p.prochaine),
                                    ProchaineVue::requete(m_etat.sSite, m_etat.sAppNom, p.ata, p.prochaine),
                                    m_c.Image3->size());
}

void AffichageSuivi::montrerVueActuelle()
{
    m_c.Frame4->hide();
    m_c.Frame3->show();
    remplirBoites();
    const EtatSuivi::Vue vue = EtatSuivi::vue(m_suivi->position());
    m_c.LabNumPage->setText(vue.page);
    m_c.AtaL->setText(vue.ata);
}

void AffichageSuivi::remplirBoites()
{
    const ProchaineVue::Boite b = EtatSuivi::vue(m_suivi->position()).boite;
    // Both boxes get the same text and colour.
    for (QLineEdit* boite : {m_c.Text2, m_c.Text3}) {
        boite->setText(b.texte);
        couleurTexte(boite, b.couleur);
    }
}

void AffichageSuivi::Text1_Click()
{
    // In automatic mode a click stops the manual timer and restarts the follow-up timer; in manual
    // mode both timers stay as they are.
    if (!m_suivi->manuel()) {
        m_modeManuel->minuterie()->stop();
        m_suivi->minuterie()->start();
    }
    chercherTexte(EtatSuivi::Demande::Clic);
}

void AffichageSuivi::Mmanuel_Click()
{
    QTimer* suiviTick = m_suivi->minuterie();
    QTimer* manuelTick = m_modeManuel->minuterie();
    // Entering manual mode leaves the manual timer running and the follow-up stopped. Leaving it,
    // or unloading, stops the manual timer, and the follow-up restarts unless the window is
    // unloading.
    suiviTick->stop();
    manuelTick->start();
    m_suivi->setManuel(!m_suivi->manuel());
    if (m_suivi->manuel()) {
        ChargerDeroule();
        // The followed entry's step in the chosen course shows at once.
        if (!m_etat.dechargee && m_modeManuel->montrerAussitot(m_suivi->position()))
            AfficherEtape();
    }
    if (!m_suivi->manuel() || m_etat.dechargee) {
        manuelTick->stop();
        if (!m_etat.dechargee)
            suiviTick->start();
    }
    // The mark takes the manual colour here whatever the reason, unlike changementDeMode.
    couleurTexte(m_c.Lman, CouleurBGR::versQColor(EtatSuivi::RougeManuel));
    m_c.Lman->setVisible(m_suivi->manuel());
}

void AffichageSuivi::ChargerDeroule()
{
    // The previous course is forgotten before the dialog, so a cancelled choice leaves none
    // loaded.
    m_modeManuel->oublier();
    const QString depart =
        QDir(ModeManuel::dossierNatif(m_etat.sAppNom, m_etat.dossierCD)).filePath(QStringLiteral("*.SQD"));
    const QString choisi = Dialogues::courant().ouvrirFichier(
        m_fenetre, QStringLiteral("Ouvrez le fichier SQD correspondant au cours à suivre"), depart,
        QStringLiteral("Déroulé de cours (*.SQD)|*.SQD"));
    const QString fichier = DerouleManuel::sansGuillemets(choisi);
    if (fichier.isEmpty())
        return;
    // The chosen file's native folder becomes the dialog's starting point next time.
    m_etat.dossierCD = QFileInfo(versNatif(fichier)).absolutePath();
    const DerouleManuel d = DerouleManuel::lire(fichier);
    // adopter refuses a course with too many views, which a critical box reports.
    if (!m_modeManuel->adopter(d, m_suivi->position()))
        Dialogues::courant().message(m_fenetre,
                                     QStringLiteral("Il y a trop de vues dans ce cours, le maxi c'est 600..."),
                                     QString(), Dialogues::Icone::Critique);
}

void AffichageSuivi::Timer2_Timer()
{
    if (m_etat.dechargee)
        return;
    m_c.Label3->setText(Horloge::maintenant().toString(QStringLiteral("HH:mm")));
    ControlesConsole::auDessus(m_c.Label3);
    AfficherSuivi();
    // No view to show (the player left): the notice in its place stays.
    if (!m_suivi->position().vue.isEmpty())
        chercherTexte(EtatSuivi::Demande::Rafraichir);
}

void AffichageSuivi::EtapePrecedente()
{
    // pas moves the position back by one step and answers whether it moved; the view is redrawn
    // only then.
    if (EtatSuivi::pas(m_suivi->manuel(), false, m_suivi->position()))
        AfficherEtape();
}

void AffichageSuivi::EtapeSuivante()
{
    if (EtatSuivi::pas(m_suivi->manuel(), true, m_suivi->position()))
        AfficherEtape();
}

void AffichageSuivi::AfficherEtape()
{
    // entrer refuses a nested call, for example one made while the course dialog is open. Every
    // return after it calls sortir.
    if (m_etat.dechargee || !m_modele.entrer())
        return;
    if (m_modeManuel->nombre() == 0)
        ChargerDeroule();
    if (m_etat.dechargee) {
        m_modele.sortir();
        return;
    }
    m_modeManuel->placer(m_suivi->position());
    AfficherSuivi();
    prendreFocus();
    AfficherProchaineVue();
    if (!m_etat.dechargee) {
        montrerVueActuelle();
        chercherTexte(EtatSuivi::Demande::Etape);
        // After the request, the view asked for becomes the previous view.
        m_suivi->setVueDavant(m_suivi->position().vue);
    }
    m_modele.sortir();
}

void AffichageSuivi::AfficherSuivi()
{
    // When ST is set, the timing panel draws the follow-up; otherwise the bar is drawn from the
    // position's step.
    if (m_timing->ST)
        m_timing->AfficherSuivi();
    else
        DessinerProgression(EtatSuivi::etapeBarre(m_suivi->position().etape));
}

void AffichageSuivi::prendreFocus()
{
    // setFocus inside the window never activates it: the player keeps the
    // keyboard until the trainer comes to the console.
    m_c.Text1->setFocus(Qt::OtherFocusReason);
}

void AffichageSuivi::ouvrirData1(const QString& chemin)
{
    // A text on its way from the base left behind never shows, and the
    // base is left by every connection at once.
    m_texteVue->fermer();
    m_sablierTexte.reset();
    m_c.Data1->setNomBase(chemin);
}
