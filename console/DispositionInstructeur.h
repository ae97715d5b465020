#pragma once
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>

class QFont;
class QGroupBox;

// Where the console's main controls stand, in twips, inside the window:
// their design places, the fitting to the room the window really gets and
// the per-user text margin. Pure arithmetic, so that the window only copies
// the rectangles onto its widgets.
struct DispositionInstructeur {
    // Design places (left, top, width, height).
    QRect picture1{120, 20, 14775, 350};
    QRect tMarge{120, 390, 435, 2085};
    QRect text1{600, 390, 10800, 2100};
    QRect label3{4140, 5550, 2055, 990};
    QRect frame1{195, 6285, 5040, 1110};
    QRect frame2{2745, 2310, 3300, 3045};
    QRect frame3{6255, 3795, 4650, 3165};
    QRect frame4{7650, 6420, 2055, 1095};
    // The clock's font, points (6 points less when it would cover Frame1).
    double policeLabel3 = 39.75;
    // Inside Frame1: the ATA and page boxes with their captions, the
    // manual-mode mark and the database icons right of them.
    QRect label1{360, 240, 600, 240};
    QRect atal{240, 480, 735, 405};
    QRect label2{1080, 240, 600, 240};
    QRect labNumPage{1080, 480, 735, 405};
    QRect lman{2220, 315, 615, 645};
    QRect image1{2220, 345, 480, 480};
    QRect image2{2160, 315, 480, 480};
    // Inside Frame3: the picture, the note pad and its "Envoyer" button.
    QRect image3{60, 165, 4530, 2940};
    QRect text4{75, 195, 4485, 2415};
    QRect command4{285, 2685, 3375, 360};
    // "C'est FINI !" and the web mark.
    QRect labFin{795, 1275, 3210, 705};
    QRect iweb{4455, 0, 180, 180};
    // The next entry's boxes: in the corner of Frame3, and in Frame4.
    QRect text2{3855, 2610, 720, 490};
    QRect text3{240, 270, 1575, 675};
    // The left edge of the font buttons, which nothing in Frame1 passes.
    static constexpr int GauchePM = 3045;
    static constexpr int EcartMin = 60;
    static constexpr int GaucheMin = 120;

    // What a text takes in a font of the given size, twips (the window
    // measures it with the font it uses).
    using TailleTexte = std::function<QSize(double points)>;
    // What the widest of `textes` takes in `font` inside a frame `cadre`
    // pixels wide, with a little air on each side, twips.
    static QSize tailleTexte(const QFont& font, int cadre, const QStringList& textes);

    // The narrowest text the margin leaves, twips.
    static constexpr int LargeurTexteMin = 1500;

    // The lowest panels end EcartPied twips above the foot of the
    // background they are laid out in.
    static constexpr int EcartPied = 60;
    // The clock beside Frame1 keeps this gap to its neighbours.
    static constexpr int EcartHorloge = 200;
    // The least height of the instructor text, twips.
    static constexpr int HauteurTexteMin = 1500;
    // The next-view frame shrinks to this share of its size, no further.
    static constexpr double EchelleMin = 0.75;

    // Fits the controls to a background `largeur` x `hauteur` twips (the
    // room the window really gets under its menu bar), with the margin
    // `marge`. Text1 keeps its left edge (the text placement sets it).
    // Along the foot, Frame1 stands at the left, the next-view frames at
    // the right (Frame3 ending where the text ends) and the clock between
    // them, in the clock's font or 6 points less; where that row does not
    // fit, the clock stands above Frame1 on the left. The text runs from
    // under the steps bar down to the highest of them. Smaller than the
    // design, Frame3 and what it holds shrink (down to EchelleMin). With
    // `horloge`, the clock's box is at least what the time takes in the
    // clock's font, so that no digit is cut. `minimum` then holds the
    // least background that keeps every panel whole and apart.
    void disposer(int largeur, int hauteur, int marge, const TailleTexte& horloge = {});
    QSize minimum;
    // The same from the design places `dessin` (a window that takes
    // another size), the text keeping its left edge; `marge` first brought
    // between `margeMin` and what that layout allows.
    void redisposer(const DispositionInstructeur& dessin, int largeur, int hauteur, int& marge, int margeMin,
                    const TailleTexte& horloge = {});
    // The ATA and page boxes at least `ata` and `page` twips (what their
    // longest usual text takes in their font): the page box and the marks
    // right of it move right as far as needed, the row of them staying left
    // of the font buttons (the gaps narrow to EcartMin, the row moves left
    // down to GaucheMin).
    void agrandirCases(QSize ata, QSize page);
    // The next entry's boxes at least `petite` and `grande` twips: Text2
    // keeps its bottom right corner in Frame3 ("Envoyer" ends left of it);
    // Text3 stays centred in Frame4, which widens when it must.
    void agrandirBoitesSuivantes(QSize petite, QSize grande);
    // Frame3's title, whose lower edge lies `basTitre` twips below the
    // frame's top, stays whole: the picture and the pad start under it.
    void degagerTitre(int basTitre);
    // Frame1's title, whose lower edge lies `basTitre` twips below the
    // frame's top, stays whole: the ATA and page boxes with their captions
    // move down under it and the frame grows as much.
    void degagerTitreVue(int basTitre);
    // The timing gauge in Frame1 (JaugeTiming), designed `haut` to `bas`
    // twips below the frame's top, stays inside the frame's contents,
    // which start `hautContenu` twips below its top and end `basContenu`
    // twips above its foot: the gauge moves down under the title
    // (decalageJauge) and the frame grows upwards as much as it must
    // (hausseVue), its text above shortened as much.
    void degagerJauge(int haut, int bas, int hautContenu, int basContenu);
    int decalageJauge = 0;
    int hausseVue = 0;
    // The lower edge of a frame's title as its style draws it, twips below
    // the frame's top.
    static int basTitre(const QGroupBox* cadre);
    // "Envoyer" at least `texte` twips high, its bottom kept; the pad
    // above it ends over it.
    void agrandirEnvoi(QSize texte);
    // The margin step: Text1 right of a strip `marge` wide, its right
    // edge, top and foot kept.
    void appliquerMarge(int marge);
    // Off the window: where an empty text panel goes.
    static constexpr int GaucheHorsVue = 40000;
    // Text1's left edge: right of the margin strip `marge` wide when the
    // panel holds a text, else off the window; its size stays.
    void placerTexte(bool aDuTexte, int marge);
    // The widest margin that leaves the text LargeurTexteMin twips (and
    // never less than `margeMin`, never past the 16-bit limit).
    int margeMax(int margeMin) const;

private:
    // Frame3 and what it holds at `echelle` of their size: the picture and
    // the pad shrink, "Envoyer" and the next entry's box keep their size
    // and their place from the frame's foot and right side.
    void reduireProchaineVue(double echelle);
    // Text1 and the margin strip for the margin `marge`: the text's
    // width, the strip beside it as high as the text.
    void largeurTexte(int marge);
    // The clock at `points`, its size from `horloge` (at least its design size).
    void policeHorloge(double points, QSize dessin, const TailleTexte& horloge);
};
