/*
 * Edits the four break hours in a panel laid over its dialog. The constructor builds captions,
 * hour and minute boxes and pictures from the lignes table, and leaves the panel hidden out of
 * sight. ouvrir fills the boxes from the Pauses object, and Command3_Click reads them back, stores
 * them and hides the panel again. basculerRappels and the filtered Check1 switch the reminders by
 * marking breaks done, through the same Pauses object.
 */
#include "EditeurPauses.h"
#include "ImagesPause.h"
#include "NombreFichier.h"
#include "Pauses.h"
#include "ReglagesPauses.h"
#include "Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace {
// Design size of the panel in twips.
constexpr int Largeur = 6180, Hauteur = 5040;
// Out of sight: the panel's place while it waits.
constexpr int Ailleurs = 10000;

// The breaks in the order of their boxes, with the indexes of their caption
// and picture, their caption, the place of their boxes and their picture.
struct Ligne {
    Pauses::Moment moment;
    int image;
    const char* titre;
    int gauche, haut;
    ImagesPause::Sujet sujet;
};
// H and M follow the row order of this table; Label3 and Image1 use each row's image field.
const Ligne lignes[4] = {
    {Pauses::Matin, 0, "Pause Matin", 870, 975, ImagesPause::Sujet::Pause1},
    {Pauses::Dejeuner, 1, "Pause Repas", 870, 2595, ImagesPause::Sujet::Repas1},
    {Pauses::Soir, 3, "Pause Soir", 3390, 960, ImagesPause::Sujet::Pause1},
    {Pauses::Depart, 2, "Fin des cours.", 3390, 2595, ImagesPause::Sujet::Fin1},
};

// Maps a moment to its field in Heures; Depart, and any value not listed, falls to depart.
float& heureDe(Pauses::Heures& h, Pauses::Moment moment)
{
    switch (moment) {
    case Pauses::Matin: return h.matin;
    case Pauses::Dejeuner: return h.dejeuner;
    case Pauses::Soir: return h.soir;
    case Pauses::Depart: break;
    }
    return h.depart;
}
}

EditeurPauses::EditeurPauses(QWidget* parent, Pauses& pauses)
    : QFrame(parent)
    , m_pauses(pauses)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    // The panel starts at x = Ailleurs, off to the right of the dialog.
    setGeometry(Twips::versPixels(Ailleurs, 0, Largeur, Hauteur));

    for (int n = 0; n < 4; ++n) {
        const Ligne& l = lignes[n];
        QLabel* titre = new QLabel(QString::fromUtf8(l.titre), this);
        titre->setObjectName(QStringLiteral("Label3(%1)").arg(l.image));
        // The caption sits 420 twips above its boxes and 200 to their left.
        titre->setGeometry(Twips::versPixels(l.gauche - 200, l.haut - 420, 2000, 315));
        Label3[l.image] = titre;

        H[n] = new QLineEdit(this);
        H[n]->setObjectName(QStringLiteral("H(%1)").arg(n + 1));
        H[n]->setGeometry(Twips::versPixels(l.gauche, l.haut, 495, 330));
        auto* h = new QLabel(QStringLiteral("h"), this);
        h->setAlignment(Qt::AlignCenter);
        h->setGeometry(Twips::versPixels(l.gauche + 495, l.haut, 180, 330));
        M[n] = new QLineEdit(this);
        M[n]->setObjectName(QStringLiteral("M(%1)").arg(n + 1));
        M[n]->setGeometry(Twips::versPixels(l.gauche + 675, l.haut, 495, 330));
        for (QLineEdit* boite : {H[n], M[n]})
            boite->setAlignment(Qt::AlignCenter);

        QLabel* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(l.image));
        image->setGeometry(Twips::versPixels(l.gauche + 1230, l.haut - 420, 1000, 1200));
        image->setScaledContents(true);
        // The picture is drawn at the label's pixel size, so scaling does not blur it.
        image->setPixmap(ImagesPause::dessin(l.sujet, image->size()));
        Image1[l.image] = image;
    }
    // Tab order: down the left column, then down the right one.
    for (int n = 0; n < 3; ++n) {
        setTabOrder(H[n], M[n]);
        setTabOrder(M[n], H[n + 1]);
    }
    setTabOrder(H[3], M[3]);

    Command3 = new QPushButton(QStringLiteral("OK"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(Twips::versPixels(Largeur - 1335 - 120, Hauteur - 825 - 120, 1335, 825));
    setTabOrder(M[3], Command3);
    connect(Command3, &QPushButton::clicked, this, &EditeurPauses::Command3_Click);
    hide();
}

void EditeurPauses::ouvrir()
{
    // The panel keeps at least its design size and grows to cover the whole parent.
    QSize taille = Twips::versPixels(QSize(Largeur, Hauteur));
    if (parentWidget())
        taille = taille.expandedTo(parentWidget()->size());
    setGeometry(QRect(QPoint(0, 0), taille));
    for (int n = 0; n < 4; ++n) {
        // A hour that is not finite shows as 0 h 00.
        double t = static_cast<double>(m_pauses.heure(lignes[n].moment));
        if (!std::isfinite(t))
            t = 0.0;
        double heures = std::floor(t);
        // The floor keeps negatives consistent: -1.5 gives "-2" and "30", which read back as -2 +
        // 30/60 = -1.5.
        const double minutes = std::round((t - heures) * 60.0);
        if (heures == 0.0)
            heures = 0.0; // never "-0"
        H[n]->setText(QString::number(heures, 'f', 0));
        // Minutes are shown in two digits, with zero padding.
        M[n]->setText(QStringLiteral("%1").arg(minutes, 2, 'f', 0, QLatin1Char('0')));
    }
    show();
    raise();
    Command3->setFocus();
}

bool EditeurPauses::ouvert() const
{
    return isVisible();
}

void EditeurPauses::cacher()
{
    hide();
    // It is moved back out of sight, downwards this time.
    move(x(), Twips::versPixels(Ailleurs));
}

void EditeurPauses::Command3_Click()
{
    cacher();
    Pauses::Heures heures = m_pauses.heures();
    for (int n = 0; n < 4; ++n) {
        // Only the leading number of each box counts, so "9" and "30" give 9.5.
        const double t = NombreFichier::enTete(H[n]->text()) + NombreFichier::enTete(M[n]->text()) / 60.0;
        // A value that is not finite or is too large for a float leaves that break's hour
        // unchanged.
        if (std::isfinite(t) && std::fabs(t) <= static_cast<double>(std::numeric_limits<float>::max()))
            heureDe(heures, lignes[n].moment) = static_cast<float>(t);
    }
    // The hours are set before the past breaks are marked, so that marking uses the new hours.
    m_pauses.definirHeures(heures);
    ReglagesPauses::ecrire(heures);
    m_pauses.marquerPassees();
    Q_EMIT ferme();
}

void EditeurPauses::basculerRappels(bool actifs)
{
    if (!actifs) {
        // Marking all four done keeps any reminder from coming until the switch is turned on
        // again.
        m_pauses.marquerToutes();
        return;
    }
    Pauses::Heures heures = m_pauses.heures();
    // relire fills the copy from the settings, keeping the current hour where a key holds no
    // number.
    ReglagesPauses::relire(heures);
    m_pauses.definirHeures(heures);
    m_pauses.marquerPassees();
}

bool EditeurPauses::rappelsCoupes() const
{
    return m_pauses.toutesFaites();
}

void EditeurPauses::brancherCheck1(QCheckBox* check1)
{
    if (!check1)
        return;
    m_check1 = check1;
    // The box is only unticked here, never ticked, so it keeps the dialog's state unless the
    // reminders are off.
    if (rappelsCoupes())
        check1->setChecked(false);
    check1->installEventFilter(this);
    // clicked also fires for keyboard toggles, so both routes switch the reminders.
    connect(check1, &QAbstractButton::clicked, this, [this](bool coche) {
        basculerRappels(coche);
        Q_EMIT rappelsBascules();
    });
}

bool EditeurPauses::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type genre = evenement->type();
    // Only the mouse's events are looked at: others reach this filter while
    // the box is in its destructor, where it may not be asked anything.
    if (genre != QEvent::MouseButtonPress && genre != QEvent::MouseButtonRelease
        && genre != QEvent::MouseButtonDblClick)
        return QFrame::eventFilter(objet, evenement);
    // The QPointer goes null if the box is destroyed, so a stale pointer is never compared.
    if (m_check1.isNull() || objet != m_check1.data())
        return QFrame::eventFilter(objet, evenement);
    // Toggled on the press, with any button.
    if (genre == QEvent::MouseButtonPress)
        m_check1->click();
    return true;
}
