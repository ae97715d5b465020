/*
 * Builds the page keypad in code as a fixed-size, frameless, application-modal window placed over
 * the player. It holds eleven keypad buttons, a clear button, a text box, a validate button and a
 * cancel button, all sized from twip constants. Keypad buttons append their character to the box.
 * Validating and cancelling each close the window and emit one signal, and m_repondue lets only
 * the first answer count. The event filter on the box turns Enter and "+" into validation, and
 * paintEvent draws the rounded frame.
 */
#include "GotoPage.h"
#include "HoteFenetres.h"
#include "MoniteurLecteur.h"
#include "Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
// Design sizes and places, twips.
constexpr int Largeur = 1845, Hauteur = 4605;
// The keypad's top-left in twips, converted to pixels and passed with the player's window to
// MoniteurLecteur::placer.
constexpr int Gauche = 6915, Haut = 3150;
constexpr int CoteBouton = 495;
// Left edges of the three keypad columns and tops of the four rows, each 480 twips after the
// previous one.
constexpr int Colonnes[3] = {180, 660, 1140};
constexpr int Rangees[4] = {165, 645, 1125, 1605};

QRect place(int gauche, int haut, int largeur, int hauteur)
{
    return Twips::versPixels(gauche, haut, largeur, hauteur);
}
}

GotoPage::GotoPage(HoteFenetres& principale, QLabel& page, bool deuxieme, const QString& im2)
    : FenetreLecteur(principale, QStringLiteral("GotoPage"), true, true)
    , Deuxieme(deuxieme)
    , PageDeb(page.text())
    , m_page(page)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(Twips::versPixels(QSize(Largeur, Hauteur)));
    MoniteurLecteur::placer(this, principale.fenetre(), Twips::versPixels(QPoint(Gauche, Haut)));

    auto bouton = [this](const QString& texte, const QString& nom, const QRect& ou) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(nom);
        b->setGeometry(ou);
        // No button becomes the default, so Enter is left to the box's event filter.
        b->setAutoDefault(false);
        // No button is a tab stop while the box has the focus.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // Digit i goes to column (i-1)%3 and row (i-1)/3: 1 is at column 0, row 0, 5 at column 1, row
    // 1, and 9 at column 2, row 2. The fourth row holds 0 at the left and P at the right.
    for (int i = 1; i <= 9; ++i)
        Bouton[size_t(i)] = bouton(QString::number(i), QStringLiteral("Bouton%1").arg(i),
                                   place(Colonnes[(i - 1) % 3], Rangees[(i - 1) / 3], CoteBouton, CoteBouton));
    Bouton[0] = bouton(QStringLiteral("0"), QStringLiteral("Bouton0"),
                       place(Colonnes[0], Rangees[3], CoteBouton, CoteBouton));
    Bouton[10] = bouton(QStringLiteral("P"), QStringLiteral("Bouton10"),
                        place(Colonnes[2], Rangees[3], CoteBouton, CoteBouton));
    Command2 = bouton(QStringLiteral("Efface"), QStringLiteral("Command2"), place(180, 2085, 1455, 375));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(place(180, 2565, 1455, 495));
    Text1->setAlignment(Qt::AlignCenter);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(18);
    Text1->setFont(police);
    QPalette pt = Text1->palette();
    pt.setColor(QPalette::Text, Qt::blue);
    Text1->setPalette(pt);
    // The filter sees the box's keys before the box does.
    Text1->installEventFilter(this);

    Command1 = bouton(QStringLiteral("&Affiche"), QStringLiteral("Command1"), place(180, 3165, 1455, 825));
    Command1->setToolTip(QStringLiteral("Touche Alt + A"));
    Command1->setIcon(windowIcon());
    Command3 = bouton(deuxieme ? QStringLiteral("Annuler") : QStringLiteral("Retour"), QStringLiteral("Command3"),
                      place(180, 4095, 1455, 405));
    Command3->setToolTip(QStringLiteral("Touche Esc ou Echap"));

    for (int i = 0; i <= 10; ++i) {
        const QString ajout = i == 10 ? QStringLiteral("P") : QString::number(i);
        // Each button captures its own character, so index 10 appends "P".
        connect(Bouton[size_t(i)], &QPushButton::clicked, this, [this, ajout] { Text1->setText(Text1->text() + ajout); });
    }
    connect(Command2, &QPushButton::clicked, Text1, &QLineEdit::clear);
    connect(Command1, &QPushButton::clicked, this, &GotoPage::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &GotoPage::Command3_Click);

    // In second-view mode the box starts with im2, so validating without typing returns it,
    // trimmed and in capitals.
    Text1->setText(deuxieme ? im2 : QString());
    // Shown without blocking; the answer comes later through validee or annulee.
    show();
    activateWindow();
    Text1->setFocus();
}

void GotoPage::Command1_Click()
{
    // Enter, "+", the button itself, Esc and the cancel button can all lead to an answer; the flag
    // keeps only the first one.
    if (m_repondue)
        return;
    m_repondue = true;
    // For example, "  12p " becomes "12P".
    const QString texte = Text1->text().trimmed().toUpper();
    // close() comes before the signal, so listeners handle the answer with the keypad already
    // closed.
    close();
    Q_EMIT validee(texte);
}

void GotoPage::Command3_Click()
{
    if (m_repondue)
        return;
    m_repondue = true;
    close();
    Q_EMIT annulee();
}

void GotoPage::dechargement()
{
    // The player's window takes the keys again, as when a modal box closes.
    m_principale.fenetre()->activateWindow();
}

void GotoPage::reject()
{
    // Esc empties the player's page label before cancelling; the cancel button alone leaves the
    // label as it is.
    m_page.clear();
    Command3_Click();
}

bool GotoPage::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Text1) {
        if (evenement->type() == QEvent::KeyPress) {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            // "+" is matched by the typed text rather than by the key code, and returning true
            // keeps it out of the box.
            if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter || touche->text() == u"+") {
                Command1_Click();
                return true;
            }
        } else if (evenement->type() == QEvent::FocusOut) {
            // Once the box has lost the focus, the two command buttons become tab stops and stay
            // so.
            Command1->setFocusPolicy(Qt::TabFocus);
            Command3->setFocusPolicy(Qt::TabFocus);
        }
    }
    return FenetreLecteur::eventFilter(objet, evenement);
}

void GotoPage::paintEvent(QPaintEvent*)
{
    // Shape1: a rounded frame, navy, 3 pixels wide, over the button face.
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 128), 3));
    g.setBrush(palette().color(QPalette::Button));
    const int rayon = Twips::versPixels(150);
    // The rectangle is inset by half the 3-pixel pen so the whole stroke stays inside the widget.
    g.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), rayon, rayon);
}
