/*
 * Builds the rarely used buttons' frame, the switch that shows it and an off-screen focus box.
 * Each button's click goes through SiMontre::garde to LanceOutil with the button's own object
 * name, so that name also picks the tool. The buttons are laid in a grid whose column count
 * RangeesBoutons derives from their widths and the room the picture leaves. bascule() shows or
 * hides the frame and keeps the switch's icon and tooltip in step with it.
 */
#include "CadrePlus.h"
#include "LanceOutil.h"
#include "LanceOutilsEntretien.h"
#include "Organisate.h"
#include "RangeesBoutons.h"
#include "SiMontre.h"
#include "Twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {
const QString bulleMontre = QStringLiteral("Affiche les boutons rarement utilisés");
const QString bulleCache = QStringLiteral("Cache ces boutons");
// The frame's place over the picture frame `Fvue` (left 75, 8490 wide), in
// twips: its right edge stays inside the picture, clear of the frames and
// buttons right of it.
constexpr int gauche = 120, haut = 5400, largeurMax = 75 + 8490 - 45 - gauche;
}

CadrePlus::CadrePlus(Organisate* fenetre, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Plus"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QStyle* style = QApplication::style();
    m_image6[0] = style->standardIcon(QStyle::SP_TitleBarShadeButton);
    m_image6[1] = style->standardIcon(QStyle::SP_TitleBarUnshadeButton);

    QList<QPushButton*> boutons;
    const auto bouton = [&](const QString& nom, const QString& texte, const QString& bulle,
                            QStyle::StandardPixmap image) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(nom);
        b->setToolTip(bulle);
        b->setIcon(style->standardIcon(image));
        // The name is captured by value, since the argument does not outlive the constructor.
        connect(b, &QPushButton::clicked, fenetre, SiMontre::garde(b, [fenetre, nom] { LanceOutil(nom, fenetre); }));
        boutons << b;
        return b;
    };
    bouton(QStringLiteral("Ormo"), QStringLiteral("ORMO"),
           QStringLiteral("Permet de récupérer les vues affichées par le logiciel ORMO."),
           QStyle::SP_FileDialogDetailedView);
    // The upkeep buttons are made elsewhere and placed between ORMO and Maj; the list's order is
    // the grid's reading order.
    boutons << BoutonsEntretien(fenetre);
    bouton(QStringLiteral("Maj"), QStringLiteral("Mise à jour"),
           QStringLiteral("Pour les mises à jour entre disque dur, disquette Zip ou réseau."),
           QStyle::SP_DriveHDIcon);
    bouton(QStringLiteral("Command15"), QStringLiteral("Aperçu (Imprim)"),
           QStringLiteral("Pour Afficher un apercu du déroulé de cours."), QStyle::SP_FileDialogContentsView);
    // These three wait for an open course.
    bouton(QStringLiteral("Command16"), QStringLiteral("Imprim Vues"),
           QStringLiteral("Pour imprimer une ou plusieurs vues."), QStyle::SP_DesktopIcon)
        ->setEnabled(false);
    bouton(QStringLiteral("CLivreduMaitre"), QStringLiteral("Livre du maître"),
           QStringLiteral("Impression du livre du maître"), QStyle::SP_FileDialogInfoView)
        ->setEnabled(false);
    bouton(QStringLiteral("Command13"), QStringLiteral("Imprim Déroulé"),
           QStringLiteral("Imprimer le déroulé de ce cours"), QStyle::SP_FileIcon)
        ->setEnabled(false);
    // As many buttons a row as the picture's width takes.
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(4, 4, 4, 4);
    grille->setSpacing(6);
    QList<int> largeurs;
    for (QPushButton* b : boutons)
        largeurs << b->sizeHint().width();
    // The room is largeurMax, 75 + 8490 - 45 - 120 = 8400 twips, in pixels, less the grid's
    // 4-pixel margin on each side and the frame's border on each side.
    const int place = Twips::versPixels(largeurMax) - 8 - 2 * frameWidth();
    const int colonnes = RangeesBoutons::colonnes(largeurs, grille->horizontalSpacing(), place);
    for (int i = 0; i < boutons.size(); ++i) {
        boutons[i]->setParent(this);
        // Buttons fill rows left to right: with 3 columns the button at index 7 goes to row 2,
        // column 1. setParent takes in the upkeep buttons, which came with another parent or none.
        grille->addWidget(boutons[i], i / colonnes, i % colonnes);
    }
    adjustSize();
    // The frame's size is fixed by adjustSize() first, then it is moved to gauche, haut converted
    // from twips.
    move(Twips::versPixels(QPoint(gauche, haut)));
    hide();

    // The switch gets no parent here; the window places it among its own buttons.
    m_command22 = new QPushButton;
    m_command22->setObjectName(QStringLiteral("Command22"));
    m_command22->setToolTip(bulleMontre);
    m_command22->setIcon(m_image6[1]);
    connect(m_command22, &QPushButton::clicked, this, &CadrePlus::bascule);

    // The box that takes the focus away from every visible control.
    m_dummy = new QLineEdit(parent);
    m_dummy->setObjectName(QStringLiteral("dummy"));
    // Far outside the parent's area, the box can hold the focus without being seen.
    m_dummy->setGeometry(-2000, -2000, 20, 20);
}

void CadrePlus::bascule()
{
    // montre is the new state: true when the frame was hidden before this call.
    const bool montre = isHidden();
    setVisible(montre);
    if (montre)
        raise();
    m_command22->setToolTip(montre ? bulleCache : bulleMontre);
    m_command22->setIcon(m_image6[montre ? 0 : 1]);
    // The focus goes to the hidden box whichever way the frame switched, so no visible control
    // keeps it.
    m_dummy->setFocus();
}
