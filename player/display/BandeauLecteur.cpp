#include "BandeauLecteur.h"
#include "DossierProgramme.h"
#include "ImagesBandeau.h"
#include "MonLatte.h"
#include "ReglagesRegistre.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>

using namespace DispositionBandeau;

namespace {
void poser(QWidget* w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(Twips::versPixels(gauche, haut, largeur, hauteur));
}

void cadre(QLabel* l, bool borde)
{
    l->setFrameShape(borde ? QFrame::Box : QFrame::NoFrame);
}
}

BandeauLecteur::BandeauLecteur(MonLatte& fenetre)
    : m(fenetre)
{
    m.F = new QFrame(&m);
    m.F->setObjectName(QStringLiteral("F"));
    m.F->setFrameShape(QFrame::NoFrame);
    m.F->setAutoFillBackground(true);
    QPalette gris = m.F->palette();
    gris.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    m.F->setPalette(gris);
    poser(m.F, 0, 0, LargeurF, HauteurF);

    for (const Controle& c : controles()) {
        auto* b = new QLabel(m.F);
        b->setObjectName(QString::fromLatin1(c.nom));
        poser(b, c.gauche, c.haut, c.largeur, c.hauteur);
        b->setProperty("Tag", c.aide);
        if (c.image >= 0) {
            const QSize taille = b->size();
            m.ImaCl[size_t(c.image)] = ImagesBandeau::image(c.image, false, taille);
            m.ImaSO[size_t(c.image)] = ImagesBandeau::image(c.image, true, taille);
        }
    }
    m.Plus = bouton(CibleSouris::Plus);
    m.Moins = bouton(CibleSouris::Moins);
    m.Help = bouton(CibleSouris::Help);
    m.Montre = bouton(CibleSouris::Montre);
    m.Page = bouton(CibleSouris::Page);
    for (QLabel* b : {m.Plus, m.Moins})
        b->setAlignment(Qt::AlignCenter);

    // The page label: the current entry, dark blue on white.
    m.Page->setTextFormat(Qt::PlainText); // an entry is shown as written, never as markup
    m.Page->setText(QStringLiteral("00"));
    m.Page->setAlignment(Qt::AlignCenter);
    m.Page->setFrameShape(QFrame::Box);
    m.Page->setAutoFillBackground(true);
    QFont policePage(QStringLiteral("Arial"));
    policePage.setPointSizeF(15.75);
    policePage.setBold(true);
    m.Page->setFont(policePage);
    QPalette pp = m.Page->palette();
    pp.setColor(QPalette::Window, Qt::white);
    pp.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    m.Page->setPalette(pp);

    // The counter: the current entry's number over the number of entries.
    QFont policeCompteur(QStringLiteral("Arial"));
    policeCompteur.setPointSize(12);
    m.Label1 = new QLabel(m.F);
    m.Label1->setObjectName(QStringLiteral("Label1"));
    poser(m.Label1, 5730, 195, 495, 255);
    m.Label2 = new QLabel(m.F);
    m.Label2->setObjectName(QStringLiteral("Label2"));
    poser(m.Label2, 5730, 465, 495, 255);
    for (QLabel* l : {m.Label1, m.Label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(policeCompteur);
    }
    m.Line1 = new QFrame(m.F);
    m.Line1->setObjectName(QStringLiteral("Line1"));
    m.Line1->setFrameShape(QFrame::HLine);
    m.Line1->setFrameShadow(QFrame::Plain);
    poser(m.Line1, 5820, 450, 345, 15);

    // The strip's own tooltip: a rounded grey shape under its text.
    m.FraTTT = new QFrame(&m);
    m.FraTTT->setObjectName(QStringLiteral("FraTTT"));
    m.FraTTT->setFrameShape(QFrame::NoFrame);
    m.FraTTT->setAutoFillBackground(true);
    poser(m.FraTTT, 4110, 8790, 3810, HauteurBulle);
    m.Shape1 = new QFrame(m.FraTTT);
    m.Shape1->setObjectName(QStringLiteral("Shape1"));
    m.Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: rgb(224,224,224); border: 1px solid black;"
                                           " border-radius: %1px; }")
                                .arg(Twips::versPixels(HauteurBulle) / 3));
    poser(m.Shape1, 0, 0, 3810, HauteurBulle);
    m.LTTT = new QLabel(m.FraTTT);
    m.LTTT->setObjectName(QStringLiteral("LTTT"));
    m.LTTT->setTextFormat(Qt::PlainText);
    m.LTTT->setAttribute(Qt::WA_TranslucentBackground);
    m.LTTT->setText(QStringLiteral("LTTT"));
    m.LTTT->move(Twips::versPixels(QPoint(60, 60)));
    m.LTTT->adjustSize();
    m.FraTTT->hide();
}

QLabel* BandeauLecteur::bouton(CibleSouris cible) const
{
    const Controle* c = controle(cible);
    return c ? m.F->findChild<QLabel*>(QString::fromLatin1(c->nom), Qt::FindDirectChildrenOnly) : nullptr;
}

bool BandeauLecteur::complet() const
{
    return !m.Help->isHidden();
}

void BandeauLecteur::placer(QPoint position)
{
    m_position = position;
    m.F->move(Twips::versPixels(position));
}

void BandeauLecteur::deplacer(int dx, int dy)
{
    placer(m_position + QPoint(dx, dy));
}

void BandeauLecteur::notePosition()
{
    if (complet()) {
        m.FLeftAgr = m_position.x();
        m.FTopAgr = m_position.y();
    } else {
        m.FLeftRed = m_position.x();
        m.FTopRed = m_position.y();
    }
}

void BandeauLecteur::AfficheMenu(bool plein)
{
    m.FraTTT->hide();
    // Every button in the full layout; in the reduced one only the previous
    // and next buttons, the page, the counter and Montre, which brings the
    // full layout back.
    for (const Controle& c : controles()) {
        if (c.disposition == Disposition::Les2)
            continue;
        bouton(c.cible)->setVisible((c.disposition == Disposition::Complete) == plein);
    }
    placer(plein ? QPoint(m.FLeftAgr, m.FTopAgr) : QPoint(m.FLeftRed, m.FTopRed));
    m.F->show();
    m.F->raise();
}

void BandeauLecteur::RetablitIcones(int code)
{
    for (const Controle& c : controles())
        if (c.code != 0 && c.code != code)
            bouton(c.cible)->setPixmap(m.ImaCl[size_t(c.image)]);
    if (code == 0) {
        m.LTTT->clear();
        m.FraTTT->hide();
    }
    EffaceCadres();
}

void BandeauLecteur::EffaceCadres()
{
    cadre(m.Moins, false);
    cadre(m.Plus, false);
}

void BandeauLecteur::PlaceBulle(int x)
{
    m.LTTT->adjustSize();
    const int largeur = Twips::depuisPixels(m.LTTT->width()) + MargeBulle;
    const QPoint coin = placeBulle(m_position, x, largeur, complet());
    poser(m.Shape1, 0, 0, largeur, HauteurBulle);
    poser(m.FraTTT, coin.x(), coin.y(), largeur, HauteurBulle);
    QPalette p = m.FraTTT->palette();
    p.setColor(QPalette::Window, m.palette().color(QPalette::Window));
    m.FraTTT->setPalette(p);
    m.FraTTT->raise();
}

void BandeauLecteur::EnregistrePositions()
{
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = DossierProgramme::nomApplication();
    const QString section = QStringLiteral("Positions");
    r.EcritReglage(app, section, QStringLiteral("FLeftR"), QString::number(m.FLeftRed));
    r.EcritReglage(app, section, QStringLiteral("FtopR"), QString::number(m.FTopRed));
    r.EcritReglage(app, section, QStringLiteral("FLeftA"), QString::number(m.FLeftAgr));
    r.EcritReglage(app, section, QStringLiteral("FtopA"), QString::number(m.FTopAgr));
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
    if (c->code != 0)
        survolImage(*c, x);
    else if (cible == CibleSouris::Plus || cible == CibleSouris::Moins)
        survolCadre(*c, x);
    else if (cible == CibleSouris::Page)
        survolPage(*c, x);
}

void BandeauLecteur::montreBulle(const QString& aide, int x)
{
    m.FraTTT->show();
    m.LTTT->setText(aide);
    PlaceBulle(x);
}

void BandeauLecteur::survolImage(const Controle& c, int x)
{
    if (m.LTTT->text() == c.aide || m.XTTT == x)
        return;
    m.XTTT = x;
    RetablitIcones(c.code);
    bouton(c.cible)->setPixmap(m.ImaSO[size_t(c.image)]);
    // The pointer button's tooltip stands further left.
    montreBulle(c.aide, c.cible == CibleSouris::Curseur ? c.gauche - 500 : c.gauche);
}

void BandeauLecteur::survolCadre(const Controle& c, int x)
{
    if (m.XTTT == x)
        return;
    m.XTTT = x;
    const bool plus = c.cible == CibleSouris::Plus;
    cadre(plus ? m.Moins : m.Plus, false);
    cadre(plus ? m.Plus : m.Moins, true);
    if (m.LTTT->text() == c.aide)
        return;
    montreBulle(c.aide, c.gauche);
}

void BandeauLecteur::survolPage(const Controle& c, int x)
{
    if (m.LTTT->text() == c.aide || m.XTTT == x)
        return;
    m.XTTT = x;
    montreBulle(c.aide, c.gauche);
}
