/*
 * Builds the strip from the DispositionBandeau table of controls: one QLabel per row, named,
 * placed in twips and tagged with its help text, which bouton later finds again by name. Pointer
 * hovers from GestesSouris go to survol, which picks a picture swap, a border or a tooltip from
 * the control's code and target; gestures are passed on as signals. The rest and hover pixmaps are
 * drawn once, on first request, at the buttons' sizes. The two layout places are held in twips and
 * written to the settings.
 */
#include "BandeauLecteur.h"
#include "DossierProgramme.h"
#include "ImagesBandeau.h"
#include "PoliceAjustee.h"
#include "GestesSouris.h"
#include "ReglagesRegistre.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>

using namespace DispositionBandeau;

namespace {
// Turns a rectangle given in twips into pixels, so the whole layout follows the screen's
// resolution.
void poser(QWidget* w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(Twips::versPixels(gauche, haut, largeur, hauteur));
}

void cadre(QLabel* l, bool borde)
{
    l->setFrameShape(borde ? QFrame::Box : QFrame::NoFrame);
}
}

BandeauLecteur::BandeauLecteur(QWidget* fenetre)
    : QFrame(fenetre)
    , m_fenetre(fenetre)
{
    setObjectName(QStringLiteral("F"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(gris);
    poser(this, 0, 0, LargeurF, HauteurF);

    // The labels exist only through the table; the named pointers below are looked up afterwards
    // among direct children by their table names.
    for (const Controle& c : controles()) {
        auto* b = new QLabel(this);
        b->setObjectName(QString::fromLatin1(c.nom));
        poser(b, c.gauche, c.haut, c.largeur, c.hauteur);
        b->setProperty("Tag", c.aide);
    }
    Plus = bouton(CibleSouris::Plus);
    Moins = bouton(CibleSouris::Moins);
    Help = bouton(CibleSouris::Help);
    Montre = bouton(CibleSouris::Montre);
    Page = bouton(CibleSouris::Page);
    for (QLabel* b : {Plus, Moins})
        b->setAlignment(Qt::AlignCenter);

    // The page label: the current entry, dark blue on white.
    Page->setTextFormat(Qt::PlainText); // an entry is shown as written, never as markup
    Page->setAlignment(Qt::AlignCenter);
    Page->setFrameShape(QFrame::Box);
    Page->setAutoFillBackground(true);
    QFont policePage(QStringLiteral("Arial"));
    policePage.setPointSizeF(15.75);
    policePage.setBold(true);
    Page->setFont(policePage);
    // Kept as the base that afficherPage shrinks from, so each text is fitted starting from this
    // size and not from the last reduced one.
    m_policePage = policePage;
    QPalette pp = Page->palette();
    pp.setColor(QPalette::Window, Qt::white);
    pp.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    Page->setPalette(pp);
    Page->setText(QStringLiteral("00")); // fits: the box holds four characters

    // The counter: the current entry's number over the number of entries.
    QFont policeCompteur(QStringLiteral("Arial"));
    policeCompteur.setPointSize(12);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Label1 spans y 195 to 450 and Label2 starts at 465, so Line1 at y 450 with its 15-twip
    // height fills the gap between them.
    poser(Label1, 5730, 195, 495, 255);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    poser(Label2, 5730, 465, 495, 255);
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(policeCompteur);
    }
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    poser(Line1, 5820, 450, 345, 15);

    // The strip's own tooltip: a rounded grey shape under its text, on the
    // main window.
    FraTTT = new QFrame(fenetre);
    FraTTT->setObjectName(QStringLiteral("FraTTT"));
    FraTTT->setFrameShape(QFrame::NoFrame);
    FraTTT->setAutoFillBackground(true);
    poser(FraTTT, 4110, 8790, 3810, HauteurBulle);
    Shape1 = new QFrame(FraTTT);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The corner radius is a third of the tooltip's height in pixels; for example, a height of 24
    // px gives 8 px corners.
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: rgb(224,224,224); border: 1px solid black;"
                                         " border-radius: %1px; }")
                              .arg(Twips::versPixels(HauteurBulle) / 3));
    poser(Shape1, 0, 0, 3810, HauteurBulle);
    LTTT = new QLabel(FraTTT);
    LTTT->setObjectName(QStringLiteral("LTTT"));
    LTTT->setTextFormat(Qt::PlainText);
    // A translucent label lets the rounded grey Shape1 below it show through.
    LTTT->setAttribute(Qt::WA_TranslucentBackground);
    LTTT->setText(QStringLiteral("LTTT"));
    LTTT->move(Twips::versPixels(QPoint(60, 60))); // sized to its text when shown (PlaceBulle)
    FraTTT->hide();

    // The pointer over the strip: hovers here, gestures to the main window.
    m_gestes = new GestesSouris(
        this, [this](CibleSouris c, GesteSouris g, Qt::MouseButton b) { emit geste(c, g, b); },
        [this](CibleSouris c, QPoint xy) {
            survol(c, Twips::depuisPixels(xy.x()));
            emit survole(c);
        });
    // The strip itself is tracked as Bandeau, so moving over its background clears the hover
    // state.
    m_gestes->suivre(this, CibleSouris::Bandeau);
    for (const Controle& c : controles())
        m_gestes->suivre(bouton(c.cible), c.cible);
}

QLabel* BandeauLecteur::bouton(CibleSouris cible) const
{
    const Controle* c = controle(cible);
    return c ? findChild<QLabel*>(QString::fromLatin1(c->nom), Qt::FindDirectChildrenOnly) : nullptr;
}

bool BandeauLecteur::complet() const
{
    // isHidden reads the widget's own flag, so the answer is right even before the strip is shown,
    // when isVisible would be false.
    return !Help->isHidden();
}

void BandeauLecteur::placer(QPoint position)
{
    m_position = position;
    move(Twips::versPixels(position));
}

void BandeauLecteur::deplacer(int dx, int dy)
{
    // The move adds to the twips position, not the pixel one: two moves of 20 twips give exactly
    // 40 twips, whatever the pixels round to.
    placer(m_position + QPoint(dx, dy));
}

void BandeauLecteur::definirPlaces(QPoint complete, QPoint reduite)
{
    FLeftAgr = complete.x();
    FTopAgr = complete.y();
    FLeftRed = reduite.x();
    FTopRed = reduite.y();
}

void BandeauLecteur::notePosition()
{
    // AfficheMenu places the strip from these slots, so a move made in one layout is lost unless
    // this runs before the layout is switched.
    if (complet()) {
        FLeftAgr = m_position.x();
        FTopAgr = m_position.y();
    } else {
        FLeftRed = m_position.x();
        FTopRed = m_position.y();
    }
}

void BandeauLecteur::AfficheMenu(bool plein)
{
    FraTTT->hide();
    // Every button in the full layout; in the reduced one only the previous
    // and next buttons, the page, the counter and Montre, which brings the
    // full layout back.
    for (const Controle& c : controles()) {
        // Les2 controls are left as they are; every other control is shown exactly when its layout
        // matches the one asked for.
        if (c.disposition == Disposition::Les2)
            continue;
        bouton(c.cible)->setVisible((c.disposition == Disposition::Complete) == plein);
    }
    placer(plein ? QPoint(FLeftAgr, FTopAgr) : QPoint(FLeftRed, FTopRed));
    show();
    raise();
}

void BandeauLecteur::RetablitIcones(int code)
{
    // Every button with a nonzero code other than `code` gets its rest picture back, so code 0
    // restores all of them and also clears and hides the tooltip.
    for (const Controle& c : controles())
        if (c.code != 0 && c.code != code)
            bouton(c.cible)->setPixmap(ImaCl(c.image));
    if (code == 0) {
        LTTT->clear();
        FraTTT->hide();
    }
    EffaceCadres();
}

void BandeauLecteur::afficherPage(const QString& texte)
{
    Page->setText(texte);
    // For example, a 1-pixel frame takes 2*1+2 = 4 pixels off the label's width.
    const int marges = 2 * Page->frameWidth() + 2; // the box's border and a pixel of air each side
    Page->setFont(PoliceAjustee::pour(m_policePage, texte, Page->width() - marges));
}

void BandeauLecteur::dessinerImages()
{
    // Runs only once; controls with a negative image index have no slot and are skipped.
    if (m_images)
        return;
    m_images = true;
    for (const Controle& c : controles()) {
        if (c.image < 0)
            continue;
        const QSize taille = bouton(c.cible)->size();
        m_imaCl[size_t(c.image)] = ImagesBandeau::image(c.image, false, taille);
        m_imaSO[size_t(c.image)] = ImagesBandeau::image(c.image, true, taille);
    }
}

const QPixmap& BandeauLecteur::ImaCl(int index)
{
    dessinerImages();
    // at() throws std::out_of_range for an index outside the array, a negative one included once
    // cast to size_t.
    return m_imaCl.at(size_t(index));
}

const QPixmap& BandeauLecteur::ImaSO(int index)
{
    dessinerImages();
    return m_imaSO.at(size_t(index));
}

void BandeauLecteur::EffaceCadres()
{
    cadre(Moins, false);
    cadre(Plus, false);
}

void BandeauLecteur::PlaceBulle(int x)
{
    // adjustSize comes first so the width reflects the new text. The tooltip is that width in
    // twips plus MargeBulle, and placeBulle picks its corner from the strip's place, x and layout.
    LTTT->adjustSize();
    const int largeur = Twips::depuisPixels(LTTT->width()) + MargeBulle;
    const QPoint coin = placeBulle(m_position, x, largeur, complet());
    poser(Shape1, 0, 0, largeur, HauteurBulle);
    poser(FraTTT, coin.x(), coin.y(), largeur, HauteurBulle);
    QPalette p = FraTTT->palette();
    // The frame takes the main window's background colour, so only the rounded Shape1 shows grey
    // and its cut corners blend in.
    p.setColor(QPalette::Window, m_fenetre->palette().color(QPalette::Window));
    FraTTT->setPalette(p);
    FraTTT->raise();
}

void BandeauLecteur::EnregistrePositions()
{
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = DossierProgramme::nomApplication();
    const QString section = QStringLiteral("Positions");
    // The R keys hold the reduced layout's place and the A keys the full one's.
    r.EcritReglage(app, section, QStringLiteral("FLeftR"), QString::number(FLeftRed));
    r.EcritReglage(app, section, QStringLiteral("FtopR"), QString::number(FTopRed));
    r.EcritReglage(app, section, QStringLiteral("FLeftA"), QString::number(FLeftAgr));
    r.EcritReglage(app, section, QStringLiteral("FtopA"), QString::number(FTopAgr));
}

void BandeauLecteur::survol(CibleSouris cible, int x)
{
    if (cible == CibleSouris::Bandeau) {
        EffaceCadres();
        RetablitIcones(0);
        return;
    }
    const Controle* c = controle(cible);
    if (!c)
        return;
    // A control with a code swaps pictures; of the controls without one, Plus and Moins get a
    // border, Page gets only a tooltip, and any other does nothing.
    if (c->code != 0)
        survolImage(*c, x);
    else if (cible == CibleSouris::Plus || cible == CibleSouris::Moins)
        survolCadre(*c, x);
    else if (cible == CibleSouris::Page)
        survolPage(*c, x);
}

void BandeauLecteur::montreBulle(const QString& aide, int x)
{
    FraTTT->show();
    LTTT->setText(aide);
    PlaceBulle(x);
}

void BandeauLecteur::survolImage(const Controle& c, int x)
{
    // Nothing is redrawn when the same help is already shown or the pointer's x matches the last
    // hover.
    if (LTTT->text() == c.aide || XTTT == x)
        return;
    XTTT = x;
    RetablitIcones(c.code);
    bouton(c.cible)->setPixmap(ImaSO(c.image));
    // The pointer button's tooltip stands further left.
    montreBulle(c.aide, c.cible == CibleSouris::Curseur ? c.gauche - 500 : c.gauche);
}

void BandeauLecteur::survolCadre(const Controle& c, int x)
{
    if (XTTT == x)
        return;
    XTTT = x;
    const bool plus = c.cible == CibleSouris::Plus;
    // The other arrow's border is cleared first, so at most one of the two is framed afterwards.
    cadre(plus ? Moins : Plus, false);
    cadre(plus ? Plus : Moins, true);
    // The border switches even when the help is already shown; only the tooltip is skipped.
    if (LTTT->text() == c.aide)
        return;
    montreBulle(c.aide, c.gauche);
}

void BandeauLecteur::survolPage(const Controle& c, int x)
{
    if (LTTT->text() == c.aide || XTTT == x)
        return;
    XTTT = x;
    montreBulle(c.aide, c.gauche);
}
