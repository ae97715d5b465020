#pragma once
#include "HoteQuitter.h"

#include <functional>

class NavigationCours;
struct ControlesLecteur;
struct EtatLecteur;

// The options the settings and exit dialog (Quitter) reads and changes on
// the running player, as its HoteQuitter: the options and course-server
// settings, the link to the console, the break hours, the photos, the
// trainee screens, the page shown, and the pointer over the view. The
// pointer's rules are here too: the trainer's pointer (ICOFlec) or, while
// the pointer is hidden (EtatLecteur::CuR, key C), the empty one (IconE),
// which the pointer's moves over the view bring back until the next
// housekeeping tick. Interface thread only; what is given at construction
// outlives this object.
class OptionsLecteur : public HoteQuitter {
public:
    struct Liens {
        QWidget& fenetre;
        ControlesLecteur& controles;
        ReglagesVuzaz& reglages;
        LienConsole& lien;
        Pauses& pauses;
        EtatLecteur& etat;
        const NavigationCours& cours;
        // The entry shown again, and the timing follow-up dialog opened.
        std::function<void()> reafficher;
        std::function<void()> ouvrirTiming;
    };
    explicit OptionsLecteur(Liens liens);

    // Key C: the pointer over the view hidden or shown.
    void basculerCurseur();
    // The pointer moved over the view: it shows again.
    void montrerPointeur();
    // The housekeeping tick: a hidden pointer hides again.
    void tic();

    // HoteQuitter.
    QWidget* fenetre() override { return &m_liens.fenetre; }
    ReglagesVuzaz& options() override { return m_liens.reglages; }
    LienConsole& lienConsole() override { return m_liens.lien; }
    Pauses& heuresPauses() override { return m_liens.pauses; }
    bool photosAffichees() const override;
    void definirPhotos(bool affichees) override;
    const QString& cheminVues() const override;
    QCursor pointeurVue() const override;
    void definirPointeurVue(const QCursor& pointeur) override;
    void ouvrirTiming() override { m_liens.ouvrirTiming(); }
    bool stagiairesAllumes() const override;
    void definirStagiaires(bool allumes) override;
    QString pageAffichee() const override;
    void reafficher() override { m_liens.reafficher(); }

private:
    Liens m_liens;
};
