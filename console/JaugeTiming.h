#pragma once
#include "CalculTiming.h"

#include <QObject>
#include <QRect>

struct EtatTiming;
class QFrame;
class QLabel;
class QWidget;

// The console's timing gauge in the frame "Vue Actuelle": a white needle
// that moves between a red bar at the top (late) and a blue bar at the
// bottom (ahead), two white marks around the on-time band, and a disc, red,
// green or blue. It owns its controls, made in the frame it is given and
// placed in twips within it, `decalage` twips below their design places
// (under the frame's title); all hidden at first. The arithmetic is
// mesurer(), without any window: the score comes from CalculTiming, as the
// player's indicator takes it. Interface thread only.
class JaugeTiming : public QObject {
    Q_OBJECT
public:
    explicit JaugeTiming(QWidget* cadre, int decalage = 0);

    // The gauge's design extent, twips from the frame's top: the red bar's
    // top and the blue bar's foot.
    static constexpr int Haut = 120;
    static constexpr int Bas = 1075;
    // The needle's course, twips from the design top of the frame: its
    // height for a score of 90 or less (late end) and of 110 or more
    // (ahead end).
    static constexpr int HautAiguille = 150;
    static constexpr int BasAiguille = 1050;

    // What one drawing shows.
    struct Mesure {
        double vuesTenant = 0.0; // views that fit the time left (v)
        int vuesRestantes = 0;   // entries after the current one (n)
        double score = 100.0;    // s = 100 + (v - n)
        int hauteur = 600;       // the needle's height, twips
        CalculTiming::Couleur couleur = CalculTiming::Couleur::Vert;
    };
    // The gauge for a course of `vues` entries at entry `etape` (from 0),
    // the time of day `maintenant` (days). Always finite: a time per view
    // of 0, or one that gives no finite quotient, counts as no view that
    // fits; the needle stays within its course.
    static Mesure mesurer(const EtatTiming& etat, double maintenant, int vues, int etape);
    // y = 150 + 45 x (score - 90), within the needle's course.
    static int hauteurAiguille(double score);

    // The needle at its height and the disc of its colour alone.
    void afficher(const Mesure& mesure);
    // The needle, the marks, the bars and the green disc shown.
    void montrer();
    // Every control of the gauge hidden, the discs included.
    void cacher();
    // The needle's height as last placed, twips.
    int hauteur() const { return m_hauteur; }
    // How far below its design places the gauge stands, twips.
    int decalage() const { return m_decalage; }

    QFrame* Aiguille = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* Rouge = nullptr;
    QLabel* Vert = nullptr;
    QLabel* Bleu = nullptr;

private:
    void placerAiguille(int hauteur);
    // A rectangle of the gauge in the frame, from its design edges in twips.
    QRect rectangle(int gauche, int haut, int droite, int bas) const;

    int m_decalage = 0;
    int m_hauteur = 600;
};
