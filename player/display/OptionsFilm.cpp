/*
 * Builds the film options frame's six check boxes, four size buttons, save button and icon at
 * twips places converted to pixels, and links them to the film player. Each check box toggle calls
 * appliquer, which rebuilds the whole LecteurFilm::Options from all six boxes. A size button
 * turning on calls choisirTaille, which places the player through PlaceFilm and saves the size.
 * Settings go through lit and ecrit, both bound to the "Video" section under the application's
 * name. The constructor applies nothing to the player; restaurer loads the stored states and
 * applies them.
 */
#include "OptionsFilm.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "IconesLecteur.h"
#include "PlaceFilm.h"
#include "ReglagesRegistre.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString SectionVideo = QStringLiteral("Video");
const QString CleTaille = QStringLiteral("Taille");

// Key of check box i in the settings: 3 gives "Config 3".
QString cleOption(int i)
{
    return QStringLiteral("Config %1").arg(i);
}

QString lit(const QString& cle)
{
    return ReglagesRegistre::courant().LitReglage(DossierProgramme::nomApplication(), SectionVideo, cle);
}

void ecrit(const QString& cle, const QString& valeur)
{
    ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), SectionVideo, cle, valeur);
}

// One check box: its caption, its top-left corner in twips inside the frame, and whether it starts
// checked.
struct CaseFilm {
    const char* texte;
    int gauche, haut;
    bool cochee;
};
// Captions, places (twips inside the frame) and design states.
const CaseFilm casesFilm[6] = {
    {"Lecture automatique", 210, 210, true},
    {"Affichage barre de défilement", 210, 765, true},
    {"Affichage d'informations", 210, 1095, false},
    {"Autorisation de réglage du volume", 210, 1410, false},
    {"Masquer les contrôles.", 210, 1725, false},
    {"Lecture En boucle", 210, 480, false},
};
// A size button's caption and top in twips; all four share the left 3375.
struct TailleFilm {
    const char* texte;
    int haut;
};
const TailleFilm taillesFilm[4] = {{"Taille réelle", 225}, {"1/2", 450}, {"2/3", 660}, {"Grande taille", 900}};

// A frame-relative twips rectangle turned into a pixel rectangle for setGeometry.
QRect place(int gauche, int haut, int largeur, int hauteur)
{
    return Twips::versPixels(gauche, haut, largeur, hauteur);
}
}

OptionsFilm::OptionsFilm(QGroupBox& cadre, LecteurFilm& film, const QPixmap& icone, QWidget& clavier, QObject* parent)
    : QObject(parent), m_cadre(cadre), m_film(film), m_clavier(clavier)
{
    // A frame of its own colours, legible over a white or a black screen.
    m_cadre.setAutoFillBackground(true);
    QPalette p;
    // The frame's background takes the application's button colour and its text is black, whatever
    // the window around it uses.
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, Qt::black);
    m_cadre.setPalette(p);
    QFont police = m_cadre.font();
    police.setPointSize(8); // the captions fit the frame's design sizes
    m_cadre.setFont(police);
    for (int i = 0; i < 6; ++i) {
        const CaseFilm& c = casesFilm[i];
        auto* b = new QCheckBox(QString::fromUtf8(c.texte), &m_cadre);
        b->setObjectName(QStringLiteral("ChFilm(%1)").arg(i));
        b->setGeometry(place(c.gauche, c.haut, 2715, 240));
        // Wider when the caption asks for it, up to the size options.
        b->resize(qBound(b->width(), b->sizeHint().width(), Twips::versPixels(3375 - 60 - c.gauche)), b->height());
        // The design state is set before the toggled connection below, so building the boxes
        // triggers no appliquer.
        b->setChecked(c.cochee);
        b->setFocusPolicy(Qt::NoFocus); // the keys stay the player's
        // Each toggle reapplies all six boxes, not only the one that changed.
        connect(b, &QCheckBox::toggled, this, [this] { appliquer(); });
        // ChFilm[i] matches casesFilm[i], and options() reads the boxes by this position.
        ChFilm[size_t(i)] = b;
    }
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(taillesFilm[i].texte), &m_cadre);
        b->setObjectName(QStringLiteral("Optaille(%1)").arg(i));
        b->setGeometry(place(3375, taillesFilm[i].haut, 1365, 240));
        // Only option 0 starts selected; since this runs before the connection, no size is applied
        // or saved at construction.
        b->setChecked(i == PlaceFilm::TailleReelle);
        b->setFocusPolicy(Qt::NoFocus);
        // Radio buttons in one frame are auto-exclusive, so one choice emits toggled twice, false
        // for the old button and true for the new; only the true one places and saves.
        connect(b, &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi)
                choisirTaille(i);
        });
        Optaille[size_t(i)] = b;
    }
    // A click saves the check boxes and closes the frame; sizes are already saved when chosen.
    Command8 = new QPushButton(QStringLiteral("&Enregistrer"), &m_cadre);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setGeometry(place(3810, 1530, 1065, 465));
    Command8->setFocusPolicy(Qt::NoFocus);
    connect(Command8, &QPushButton::clicked, this, [this] { enregistrer(); });

    auto* ico = new QLabel(&m_cadre);
    ico->setObjectName(QStringLiteral("Ico(6)"));
    ico->setGeometry(place(3165, 1500, 480, 480));
    ico->setPixmap(icone);
    // The player's size-adjust signal can recentre it when it takes a film's own size.
    connect(&m_film, &LecteurFilm::tailleAjustee, this, [this] { tailleAjustee(); });
}

void OptionsFilm::restaurer()
{
    for (int i = 0; i < 6; ++i) {
        // Text other than exactly "Valid" or "InValid" leaves the box as designed; setChecked
        // emits toggled only on a change, and each change runs appliquer.
        const QString valeur = lit(cleOption(i));
        if (valeur == QLatin1String("Valid"))
            ChFilm[size_t(i)]->setChecked(true);
        else if (valeur == QLatin1String("InValid"))
            ChFilm[size_t(i)]->setChecked(false);
    }
    bool ok = false;
    // " 2 " is trimmed and gives 2; "5" or "x" is ignored. Selecting 2 runs choisirTaille through
    // the toggle, placing the player and writing "2" back. A stored size equal to the button
    // already selected fires no toggle, so the player is not placed here.
    const int taille = lit(CleTaille).trimmed().toInt(&ok);
    if (ok && taille >= 0 && taille < 4)
        Optaille[size_t(taille)]->setChecked(true);
    // Runs even when no box changed, so the player gets the full options once at start-up.
    appliquer();
}

LecteurFilm::Options OptionsFilm::options() const
{
    const auto coche = [this](int i) { return ChFilm[size_t(i)]->isChecked(); };
    LecteurFilm::Options o;
    o.lectureAutomatique = coche(0);
    o.barreDefilement = coche(1);
    o.informations = coche(2);
    o.reglageVolume = coche(3);
    // Box 4 is "Masquer les contrôles", so checked means controls hidden.
    o.controles = !coche(4);
    o.enBoucle = coche(5);
    return o;
}

int OptionsFilm::tailleChoisie() const
{
    for (int i = 0; i < 4; ++i)
        if (Optaille[size_t(i)]->isChecked())
            return i;
    return -1;
}

void OptionsFilm::choisirTaille(int option)
{
    // Uses the screen's twips size at the moment of the choice.
    PlaceFilm::appliquer(m_film, option, Ecran::tailleTwips());
    // Saved at once, unlike the check boxes, which wait for enregistrer.
    ecrit(CleTaille, QString::number(option));
}

void OptionsFilm::enregistrer()
{
    // All six are written, changed or not, in the exact texts that restaurer compares against.
    for (int i = 0; i < 6; ++i)
        ecrit(cleOption(i), ChFilm[size_t(i)]->isChecked() ? QStringLiteral("Valid") : QStringLiteral("InValid"));
    m_cadre.hide();
    // Every control in the frame has NoFocus, so the keyboard is handed back to the box given at
    // construction.
    m_clavier.setFocus();
}

void OptionsFilm::tailleAjustee()
{
    // Grande taille turns automatic size off after placing, so only option 0 with automatic size
    // still on is recentred here.
    if (tailleChoisie() == PlaceFilm::TailleReelle && m_film.tailleAuto())
        PlaceFilm::centrer(m_film, Ecran::tailleTwips());
}

void OptionsFilm::appliquer()
{
    m_film.appliquer(options());
}
