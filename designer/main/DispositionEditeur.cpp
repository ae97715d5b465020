/*
 * Places the text editor, its bar (frame3) and the buttons command18 and command19 from twips
 * positions converted to pixels. It switches between three layouts: the normal one, the large
 * picture with the editor moved to the bottom right, and the large text over the course-file frame
 * with the covered columns hidden. TX and TY hold the editor's top-left corner in twips, and
 * PlaceTexte derives the rest from them through place. The event filter turns clicks on the
 * picture into switches and Shift+arrows in the editor into moves over the large picture.
 */
#include "DispositionEditeur.h"
#include "BarreTexte.h"
#include "Ecran.h"
#include "Pendule.h"
#include "ToucheVirtuelle.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>

namespace {
// The editor's normal top-left corner and its normal size, all in twips.
constexpr int gaucheNormale = 12255, hautNormal = 5970;
constexpr int largeurTexte = 2715, hauteurTexte = 4725;
// The course-file lists' frame as the window was designed, in twips.
constexpr QSize tailleFrame1(8490, 4200);

// Converts a rectangle in twips to pixels and sets it as the widget's geometry relative to its
// parent.
void placer(QWidget* w, const QRect& twips)
{
    w->setGeometry(Twips::versPixels(twips.x(), twips.y(), twips.width(), twips.height()));
}

int twips(int pixels)
{
    return Twips::depuisPixels(pixels);
}

// Code multiplied by the shift state, as the moves are told apart.
int codeDeplacement(int codeVirtuel, Qt::KeyboardModifiers m)
{
    // Shift, Ctrl and Alt weigh 1, 2 and 4, and the code is multiplied by their sum. Only Shift
    // alone gives back the arrow's own code, so Shift+Left moves the editor while a plain Left
    // gives 0 and matches no move.
    const int etat = (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0)
                     + (m & Qt::AltModifier ? 4 : 0);
    return codeVirtuel * etat;
}
}

// Without `grand`, the editor has its fixed size at (tx, ty) and the bar sits just above it. With
// `grand`, the editor fills frame1 less one button width, and the bar moves inside its
// bottom-right corner, 15 twips in. The buttons stand 20 twips right of the editor, each half its
// height. Example: top 5970 and height 4725 put command18 at 5970 and command19 at 5970 + 2362 =
// 8332.
DispositionEditeur::Placement DispositionEditeur::place(int tx, int ty, bool grand, const QRect& frame1,
                                                        const QSize& barre, int largeurBouton)
{
    Placement p;
    QRect ed(tx, ty, largeurTexte, hauteurTexte);
    QRect b(tx, ty - barre.height(), barre.width(), barre.height());
    if (grand) {
        ed.setSize(QSize(frame1.width() - largeurBouton, frame1.height()));
        b.moveTop(ed.top() + ed.height() - barre.height() - 15);
        b.moveLeft(ed.left() + frame1.width() - barre.width() - largeurBouton - 15);
    }
    p.editeur = ed;
    p.barre = b;
    const int gaucheBoutons = ed.left() + ed.width() + 20;
    const int hauteurBouton = ed.height() / 2;
    p.command18 = QRect(gaucheBoutons, ed.top(), largeurBouton, hauteurBouton);
    p.command19 = QRect(gaucheBoutons, ed.top() + hauteurBouton, largeurBouton, hauteurBouton);
    return p;
}

DispositionEditeur::DispositionEditeur(const Controles& controles, QObject* parent)
    : QObject(parent)
    , m_c(controles)
{
    m_c.vue->installEventFilter(this);
    m_c.textA->installEventFilter(this);
    // The editor takes the place of the lists, which keep theirs when hidden.
    for (QWidget* w : QList<QWidget*>{m_c.frame1} + m_c.colonnes) {
        QSizePolicy politique = w->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politique);
    }
    connect(m_c.frame3, &BarreTexte::grandTexte, this, &DispositionEditeur::basculeGrandTexte);
}

QRect DispositionEditeur::cadreGrandTexte(const QRect& frame1, int droite)
{
    // The frame grows to at least its designed size. Its width is then capped before the course
    // list, but never below the frame's own width. Example: width 7000, right limit 8000 past the
    // cap gives max(7000, min(8490, 8000)) = 8000.
    QRect cadre(frame1.topLeft(), frame1.size().expandedTo(tailleFrame1));
    // place() sets the buttons 20 twips right of the editor; 60 more keep
    // them clear of the course list whatever the rounding to pixels.
    cadre.setWidth(std::max(frame1.width(), std::min(cadre.width(), droite - 80 - frame1.left())));
    return cadre;
}

QRect DispositionEditeur::frame1Twips() const
{
    const QRect g = m_c.frame1->geometry();
    // The frame is mapped into the window's coordinates so that it compares with the course list's
    // left edge, which is taken the same way.
    const QPoint origine = m_c.frame1->parentWidget()->mapTo(m_c.fenetre, g.topLeft());
    const int droite = m_c.list1 ? twips(m_c.list1->mapTo(m_c.fenetre, QPoint()).x()) : 1 << 20;
    return cadreGrandTexte(QRect(twips(origine.x()), twips(origine.y()), twips(g.width()), twips(g.height())), droite);
}

void DispositionEditeur::PlaceTexte(bool grand)
{
    const QSize barre(twips(m_c.frame3->width()), twips(m_c.frame3->height()));
    // The corner is rounded to whole twips. The bar and button sizes are read back from the
    // widgets in twips.
    m_placement = place(int(std::lround(TX)), int(std::lround(TY)), grand, frame1Twips(), barre,
                        twips(m_c.command18->width()));
    placer(m_c.textA, m_placement.editeur);
    placer(m_c.frame3, m_placement.barre);
    placer(m_c.command18, m_placement.command18);
    placer(m_c.command19, m_placement.command19);
    m_c.frame3->setVisible(!m_c.textA->isHidden());
    m_c.textA->raise();
    m_c.frame3->raise();
    m_c.command18->raise();
    m_c.command19->raise();
}

void DispositionEditeur::initialise()
{
    TX = gaucheNormale;
    TY = hautNormal;
    PlaceTexte(false);
    placeVueNormale();
    m_c.frame3->montreGrandTexte(false);
    m_c.pendule->InitPendule();
}

void DispositionEditeur::cadreVue(bool blanc)
{
    auto* cadre = qobject_cast<QFrame*>(m_c.fvue);
    if (cadre)
        cadre->setFrameShape(blanc ? QFrame::NoFrame : QFrame::Box);
    QPalette p = m_c.fvue->palette();
    p.setColor(QPalette::Window, blanc ? QColor(Qt::white) : m_c.fenetre->palette().color(QPalette::Button));
    m_c.fvue->setPalette(p);
    m_c.fvue->setAutoFillBackground(true);
    m_c.frame3->setBlanc(blanc);
}

void DispositionEditeur::placeVueNormale()
{
    placer(m_c.vue, QRect(30, 120, 8385, 5580));
    placer(m_c.fvue, QRect(75, 5250, 8490, 5760));
    cadreVue(false);
    m_c.picture1->hide();
}

void DispositionEditeur::placeVueGrande()
{
    const QSize ecran = Ecran::tailleTwips();
    const int largeur = twips(m_c.fenetre->width()), hauteur = twips(m_c.fenetre->height());
    placer(m_c.vue, QRect(0, 0, largeur, hauteur - 900));
    placer(m_c.fvue, QRect(0, 0, ecran.width(), ecran.height() - 900));
    cadreVue(true);
    m_c.picture1->show();
    m_c.fvue->raise();
    m_c.picture1->raise();
}

void DispositionEditeur::BasculeGrandeVue()
{
    // If the large text is on, it is turned off first. basculeGrandTexte then passes through the
    // normal layout, setting m_bigVue and calling back here, so by the next test m_bigVue is false
    // again and the large picture follows.
    if (m_c.frame3->Check2()->isChecked()) {
        m_c.frame3->Check2()->setChecked(false);
        basculeGrandTexte();
    }
    if (m_bigVue) {
        TX = gaucheNormale;
        TY = hautNormal;
        placeVueNormale();
        PlaceTexte(false);
    } else {
        placeVueGrande();
        // Over the large picture, the editor goes 350 twips from the window's right edge and 450
        // twips from its bottom.
        TX = twips(m_c.fenetre->width()) - twips(m_c.textA->width()) - 350;
        TY = twips(m_c.fenetre->height()) - twips(m_c.textA->height()) - 450;
        PlaceTexte(false);
    }
    m_bigVue = !m_bigVue;
}

void DispositionEditeur::basculeGrandTexte()
{
    QAbstractButton* check2 = m_c.frame3->Check2();
    if (m_bigVue) {
        // The large text is not offered over the large picture.
        m_c.pendule->arreter();
        m_c.textA->setFocus();
        check2->setChecked(false);
        return;
    }
    if (check2->isChecked()) {
        m_c.pendule->demarrer();
        m_c.frame3->setBlanc(true);
        m_c.frame3->montreGrandTexte(true);
        m_c.frame1->hide();
        // frame1 is measured after it is hidden. Its size policy keeps its place, so frame1Twips
        // still gives the area the editor now covers.
        const QRect f1 = frame1Twips();
        TY = f1.top();
        TX = f1.left();
        PlaceTexte(true);
        couvreColonnes(true);
    } else {
        couvreColonnes(false);
        m_c.pendule->arreter();
        m_c.frame3->setBlanc(false);
        m_c.frame3->montreGrandTexte(false);
        m_c.frame1->show();
        // Setting m_bigVue first makes BasculeGrandeVue take its normal branch. That branch puts
        // the editor back in its normal place and clears m_bigVue.
        m_bigVue = true;
        BasculeGrandeVue();
    }
    m_c.textA->setFocus();
}

void DispositionEditeur::couvreColonnes(bool couvrir)
{
    // Columns hidden by the previous call are shown again first, so only those under the editor's
    // current place end up hidden.
    for (QWidget* w : std::as_const(m_couvertes))
        w->show();
    m_couvertes.clear();
    if (!couvrir)
        return;
    // The editor and its save buttons, where their parent placed them.
    QWidget* parent = m_c.textA->parentWidget();
    const QRect grandTexte = m_c.textA->geometry().united(m_c.command18->geometry()).united(m_c.command19->geometry());
    for (QWidget* w : std::as_const(m_c.colonnes))
        if (!w->isHidden() && grandTexte.intersects(QRect(w->parentWidget()->mapTo(parent, w->pos()), w->size()))) {
            w->hide();
            m_couvertes << w;
        }
}

void DispositionEditeur::deplace(int codeVirtuel, Qt::KeyboardModifiers modificateurs)
{
    const QSize ecran = Ecran::tailleTwips();
    const int tiersLargeur = int(std::lround(ecran.width() / 3.0));
    const int tiersHauteur = int(std::lround(ecran.height() / 3.0));
    // The caret position is saved on every key press, before an arrow can change the selection.
    m_selA = m_c.textA->textCursor().position();
    // Moves happen only over the large picture; elsewhere keys act normally.
    if (!m_bigVue)
        return;
    const QRect ed = m_placement.editeur;
    switch (codeDeplacement(codeVirtuel, modificateurs)) {
    // Each move is a third of the screen in twips from the editor's current corner. On a screen
    // 15360 twips wide, Shift+Right adds 5120.
    case VK::LEFT: TX = ed.left() - tiersLargeur; break;
    case VK::RIGHT: TX = ed.left() + tiersLargeur; break;
    case VK::UP: TY = ed.top() - tiersHauteur; break;
    case VK::DOWN: TY = ed.top() + tiersHauteur; break;
    default: return;
    }
    // One is taken off here and added back on key release, so the caret returns to the saved spot.
    m_selA -= 1;
    m_deplace = true;
    PlaceTexte(false);
}

bool DispositionEditeur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_c.vue) {
        if (evenement->type() == QEvent::MouseButtonPress) {
            if (static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton)
                BasculeGrandeVue();
            else
                Q_EMIT rechargeImage();
            // The press is consumed. The left button switches the large picture; any other button
            // asks for the image to be reloaded.
            return true;
        }
        // A double click switches twice, by its two presses: Qt delivers the
        // second press before the double click, which adds nothing.
        if (evenement->type() == QEvent::MouseButtonDblClick)
            return true;
    } else if (objet == m_c.textA) {
        if (evenement->type() == QEvent::KeyPress) {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            // Insert and F4 are kept out of the move handling. Every key still reaches the editor,
            // since the filter ends with the base result.
            if (touche->key() != Qt::Key_Insert && touche->key() != Qt::Key_F4)
                deplace(ToucheVirtuelle::depuisEvenement(touche), touche->modifiers());
        } else if (evenement->type() == QEvent::KeyRelease) {
            // After a move, the caret goes back where it was, without the
            // selection the arrow made; other keys keep their selection.
            if (m_deplace && !static_cast<QKeyEvent*>(evenement)->isAutoRepeat()) {
                m_deplace = false;
                QTextCursor curseur = m_c.textA->textCursor();
                // Bounded to the document, whose character count includes the final paragraph
                // separator, hence the -1.
                curseur.setPosition(qBound(0, m_selA + 1, m_c.textA->document()->characterCount() - 1));
                m_c.textA->setTextCursor(curseur);
            }
        }
    }
    return QObject::eventFilter(objet, evenement);
}
