#pragma once
#include "EtatSuivi.h"

#include <QObject>
#include <QString>
#include <memory>

class AvisSansReponse;
class DispositionInstructeur;
class ImageProchaineVue;
class ModeManuel;
class PanneauTexte;
class QImage;
class QWidget;
class QuestionSite;
class RechercheTexte;
class Sablier;
class SuiviTelecommande;
class SuiviTimingConsole;
struct ControlesInstructeur;
struct EtatConsole;

// The console window's side of the following of the course and of the
// manual mode: what a follow-up tick, a read of the remote-control file, a
// new entry, a failure and a manual step show in the window's controls.
//
// What to show is decided by its EtatSuivi; this class applies it to the
// controls. It makes and owns the following (SuiviTelecommande), the manual mode's
// course (ModeManuel), the next view's picture (ImageProchaineVue), the
// reader of the views' texts (RechercheTexte, off the window's thread) and
// the instructor-text panel (PanneauTexte). It works on the window's
// controls and run state, which the window owns and keeps alive longer than
// this object; the boxes it opens (course file, web site) are the window's.
class AffichageSuivi : public QObject {
    Q_OBJECT
public:
    struct Elements {
        QWidget* fenetre;
        ControlesInstructeur& controles;
        EtatConsole& etat;
        DispositionInstructeur& disposition;
        QuestionSite& questionSite;
    };
    AffichageSuivi(Elements elements, QObject* parent);
    ~AffichageSuivi() override;

    SuiviTelecommande* suivi() const { return m_suivi; }
    ModeManuel* modeManuel() const { return m_modeManuel; }
    PanneauTexte* panneau() const { return m_panneau; }
    ImageProchaineVue* imageSuivante() const { return m_imageSuivante; }
    RechercheTexte* texteVue() const { return m_texteVue; }
    // The timing follow-up whose gauge stands in for the progress bar while
    // it runs.
    void setTiming(SuiviTimingConsole* timing) { m_timing = timing; }

    // The follow-up tick (SuiviTelecommande::tic): what it reads shows on
    // the diagnostics panel and the progress bar; a new entry shows the new
    // view: the next view's picture and name, the ATA code and page, and the
    // view's instructor text. Failures are told on the diagnostics panel and
    // decide what the trainer sees: "Lancez le programme Vuzaz..." while the
    // player does not run, the forced manual mode while the file cannot be
    // read or its folder written, a notice when the database has no table
    // for the course. The file is read off the window's thread; while a
    // read lasts past its bound, the window keeps what it shows and says
    // "Le fichier de télécommande ne répond pas" over the progress bar
    // (AvisSansReponse) and on the diagnostics panel, until the file
    // answers.
    void Timer1_Timer();
    // The next view's picture: from the views folder (Cheminvue & ATA & "\"
    // & Prochaine), else fetched from the web site without holding up the
    // console (Iweb shows while a fetched picture is shown); "C'est FINI !"
    // after the last entry; nothing for an entry of more than 4 characters.
    void AfficherProchaineVue();
    // The next-entry boxes Text2 and Text3 filled from Prochaine.
    void remplirBoites();
    // A click on the instructor text: loads it again and, outside manual
    // mode, starts the following again.
    void Text1_Click();
    // The text panel at the margin when it holds a text, else off the window.
    void PlacerTexte();
    // The same, the panel taken as holding a text or not (a notice does).
    void placerTexte(bool texte);
    // The progress bar at step `etape` on the scale PbMax.
    void DessinerProgression(int etape);
    // The progress bar, or the timing gauge in its place while a timing
    // follow-up runs.
    void AfficherSuivi();
    // Loads, fits and places the current row's text; with `diagnostics`, a
    // missing row or a refused size is told on the diagnostics panel. False
    // when the panel refused a size.
    bool chargerTexteVue(bool diagnostics);
    // Gives the keyboard focus to the instructor text only when the console
    // is already the active program: never takes it from the player.
    void prendreFocus();
    // Data1 on the database `chemin`: a text on its way from the base left
    // behind never shows, and the base is left by every connection at once.
    void ouvrirData1(const QString& chemin);

    // Switches manual mode on (asking for a course file; Timer2 refreshes
    // every 2 s) or off (back to the following of the course).
    void Mmanuel_Click();
    // Reads the course file the trainer chooses into the manual mode.
    void ChargerDeroule();
    void Timer2_Timer();
    // One step back or forward through the loaded course, while Manual is set.
    void EtapePrecedente();
    void EtapeSuivante();
    // Shows step Etape of the loaded course as a change of view does.
    void AfficherEtape();

    // The window unloads: the following, the manual mode, the picture and
    // the text reads stop.
    void arreter();

private:
    // The window's side of a tick, of a read and of a new entry.
    void debutTick();
    void lignesLues();
    void changementDeVue();
    void changementDeMode(bool manuel, int raison);
    // The remote-control file stopped answering (a read under way past its
    // bound), or answers again.
    void silence(bool sansReponse);
    // The large next-view frame with the next-entry boxes, the page and the
    // ATA code of the view being shown.
    void montrerVueActuelle();
    void erreurTick(int numero, const QString& description = QString());
    // Only the diagnostics labels of a failure (the tick goes on).
    void signalerDiagnostic(int numero, const QString& description);
    // The text of the current view (ATA, Vue) asked for; its answer, put
    // into Data1, comes to texteLu, which does what the model decides.
    void chercherTexte(EtatSuivi::Demande demande);
    void texteLu(const EtatSuivi::Suite& suite);
    // The next view's picture, with the web mark when it came from the site.
    void afficherImage3(const QImage& image, bool web);

    QWidget* m_fenetre;
    ControlesInstructeur& m_c;
    EtatConsole& m_etat;
    DispositionInstructeur& m_dispo;
    QuestionSite& m_questionSite;
    SuiviTelecommande* m_suivi = nullptr;
    ModeManuel* m_modeManuel = nullptr;
    ImageProchaineVue* m_imageSuivante = nullptr;
    RechercheTexte* m_texteVue = nullptr;
    PanneauTexte* m_panneau = nullptr;
    SuiviTimingConsole* m_timing = nullptr;
    // Over the bar while the remote-control file does not answer.
    AvisSansReponse* m_avisSansReponse = nullptr;

    EtatSuivi m_modele;
    // The hourglass while the text of a new view or step is awaited.
    std::unique_ptr<Sablier> m_sablierTexte;
};
