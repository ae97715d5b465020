#include "LargeurTitre.h"
#include "BarreTitre.h"

#include <QApplication>
#include <algorithm>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

namespace {
// Without a window manager that tells its bar: the icon, three buttons and
// the margins of a common bar.
constexpr int margeBarre = 130;
}

int LargeurTitre::minimum(const QString& titre)
{
    QFont gras = QApplication::font();
    gras.setBold(true);
    int voulu = QFontMetrics(gras).horizontalAdvance(titre) + margeBarre;
    if (const std::optional<BarreTitre::Barre> barre = BarreTitre::courante())
        voulu = std::max(voulu, barre->largeurTexte(titre) + barre->placeElements);
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? std::min(voulu, ecran->availableGeometry().width() - 40) : voulu;
}

void LargeurTitre::appliquer(QDialog* boite)
{
    if (!boite)
        return;
    const int largeur = minimum(boite->windowTitle());
    if (auto* message = qobject_cast<QMessageBox*>(boite)) {
        // A message box sizes itself to its text and ignores a minimum
        // width: a spacer across its grid holds it open.
        if (auto* grille = qobject_cast<QGridLayout*>(message->layout())) {
            const QMargins marges = grille->contentsMargins();
            grille->addItem(new QSpacerItem(largeur - marges.left() - marges.right(), 0, QSizePolicy::Fixed,
                                            QSizePolicy::Minimum),
                            grille->rowCount(), 0, 1, grille->columnCount());
        }
        return;
    }
    // An input box takes the width of its field.
    if (auto* champ = boite->findChild<QLineEdit*>()) {
        const QMargins marges = boite->layout() ? boite->layout()->contentsMargins() : QMargins();
        champ->setMinimumWidth(largeur - marges.left() - marges.right());
        return;
    }
    boite->setMinimumWidth(largeur);
}

void LargeurTitre::elargir(QWidget* fenetre)
{
    if (!fenetre || fenetre->windowTitle().isEmpty())
        return;
    const int largeur = minimum(fenetre->windowTitle());
    if (fenetre->width() >= largeur)
        return;
    // A minimum past the maximum takes the maximum along.
    fenetre->setMinimumWidth(largeur);
    fenetre->resize(largeur, fenetre->height());
}
