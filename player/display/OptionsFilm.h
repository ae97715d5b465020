#pragma once
#include "LecteurFilm.h"

#include <QObject>
#include <array>

class QCheckBox;
class QGroupBox;
class QPixmap;
class QPushButton;
class QRadioButton;

// The film options frame `Frame2` ("Films") of the player's window: how
// films play (the check boxes `ChFilm` 0 to 5) and at which size (the
// option buttons `Optaille` 0 to 3), kept in the player's settings section
// "Video". A check box acts on the film player at once and is saved by
// "&Enregistrer" (`Command8`) only, as "Config 0" to "Config 5" = "Valid" or
// "InValid"; a size is applied and saved at once as `Taille` "0" to "3".
// The controls are built inside the frame and belong to it.
class OptionsFilm : public QObject {
public:
    // Builds the frame's controls. `film`: the film player they act on;
    // `icone`: the picture beside "&Enregistrer"; `clavier`: the box that takes
    // the keys back when the frame closes.
    OptionsFilm(QGroupBox& cadre, LecteurFilm& film, const QPixmap& icone, QWidget& clavier, QObject* parent);
    // Start-up: the stored check boxes ("Valid" checks, "InValid" unchecks,
    // anything else leaves the design state) and the stored size (a missing or
    // unusable one leaves "Taille réelle"), then the check boxes applied.
    void restaurer();
    // The play options the check boxes stand for.
    LecteurFilm::Options options() const;
    // The first size option selected, -1 when none is.
    int tailleChoisie() const;
    // A size chosen: the film player takes it and it is saved.
    void choisirTaille(int option);
    // "&Enregistrer": the check boxes saved, the frame hidden.
    void enregistrer();
    // The film player took the film's own size: centred again when the size
    // chosen is the film's own.
    void tailleAjustee();

    std::array<QCheckBox*, 6> ChFilm{};
    std::array<QRadioButton*, 4> Optaille{};
    QPushButton* Command8 = nullptr;

private:
    // The check boxes applied to the film player.
    void appliquer();

    QGroupBox& m_cadre;
    LecteurFilm& m_film;
    QWidget& m_clavier;
};
