/*
 * Builds the break screen: a fixed-size white frameless window centred on the player's monitor. It
 * holds picture labels placed in twips and a clock label set once, and shows the picture pair of
 * the current break reason. Any click or key marks the past breaks done and closes it. Unloading
 * clears the reason.
 */
#include "Pause.h"
#include "CouleurBGR.h"
#include "ImagesPause.h"
#include "HoteFenetres.h"
#include "MoniteurLecteur.h"
#include "Pauses.h"
#include "PremierPlan.h"
#include "Twips.h"

#include <QLabel>

namespace {
// The window size in twips, turned into pixels through Twips.
constexpr int Largeur = 8430, Hauteur = 4245;

// Each picture is drawn at its label's pixel size, scales with the label and starts hidden.
QLabel* image(QWidget* parent, const QString& nom, ImagesPause::Sujet sujet, int gauche, int haut, int largeur,
              int hauteur)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(Twips::versPixels(gauche, haut, largeur, hauteur));
    l->setScaledContents(true);
    l->setPixmap(ImagesPause::dessin(sujet, l->size()));
    l->hide();
    return l;
}
}

Pause::Pause(HoteFenetres& m, Pauses& pauses)
    : FenetreLecteur(m, QStringLiteral("Pause"), true, true)
    , m_pauses(pauses)
{
    using S = ImagesPause::Sujet;
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Et maintenant, on fait quoi ???"));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setCursor(Qt::ArrowCursor);
    const QSize taille = Twips::versPixels(QSize(Largeur, Hauteur));
    setFixedSize(taille);
    // Centring comes after setFixedSize, since centrer uses the window's own size while it is not
    // yet shown.
    MoniteurLecteur::centrer(this, m.fenetre());

    // The pictures of a break first, so that the time lies over them.
    i = image(this, QStringLiteral("i"), S::Question, 720, 360, 1200, 1935);
    // Coordinates may be negative: Pause(0) starts 240 twips above the top edge, and the window
    // clips the part above.
    ImagesPause[0] = image(this, QStringLiteral("Pause(0)"), S::Pause0, 6240, -240, 2265, 4695);
    ImagesPause[1] = image(this, QStringLiteral("Pause(1)"), S::Pause1, 1635, 2310, 1545, 1335);
    Repas[0] = image(this, QStringLiteral("Repas(0)"), S::Repas0, 585, 2190, 2895, 2055);
    Repas[1] = image(this, QStringLiteral("Repas(1)"), S::Repas1, 4920, 480, 3390, 3405);
    Fin[0] = image(this, QStringLiteral("Fin(0)"), S::Fin0, 1200, 2280, 1455, 1710);
    Fin[1] = image(this, QStringLiteral("Fin(1)"), S::Fin1, 5400, 720, 2775, 3390);
    i->show();

    // The time is read only here, so the label keeps the time of loading.
    Label1 = new QLabel(m_pauses.maintenant().time().toString(QStringLiteral("HH:mm")), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::versPixels(3000, 1440, 2415, 975));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAutoFillBackground(true);
    QPalette couleurs = Label1->palette();
    couleurs.setColor(QPalette::Window, Qt::white);
    couleurs.setColor(QPalette::WindowText, CouleurBGR::versQColor(0x800080));
    Label1->setPalette(couleurs);
    // The serif style hint lets Qt pick another serif face where Times New Roman is missing.
    QFont police(QStringLiteral("Times New Roman"));
    police.setStyleHint(QFont::Serif);
    police.setPointSize(42);
    police.setBold(true);
    Label1->setFont(police);

    const QString& raison = m_pauses.raison();
    std::array<QLabel*, 2>* montrees = nullptr;
    // PA and PM share one pair. An unknown or empty reason leaves montrees null, so only i shows.
    if (raison == QLatin1String("PA") || raison == QLatin1String("PM"))
        montrees = &ImagesPause;
    else if (raison == QLatin1String("PB"))
        montrees = &Repas;
    else if (raison == QLatin1String("PD"))
        montrees = &Fin;
    if (montrees) {
        for (QLabel* l : *montrees)
            l->show();
    }
}

void Pause::montrer()
{
    show();
    PremierPlan::amener(this);
    setFocus();
}

void Pause::FinPause()
{
    // The breaks already past are marked done before the window closes.
    m_pauses.ajouterPassees();
    close();
}

void Pause::mousePressEvent(QMouseEvent*)
{
    FinPause();
}

void Pause::keyPressEvent(QKeyEvent*)
{
    FinPause();
}

void Pause::dechargement()
{
    m_pauses.definirRaison(QString());
}
