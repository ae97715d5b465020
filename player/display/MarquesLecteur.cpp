/*
 * Creates the three overlay labels of the player's window. marque makes each one hidden and named,
 * and sizes come from twips converted to pixels.
 */
#include "MarquesLecteur.h"
#include "DispositionLecteur.h"
#include "IconesLecteur.h"
#include "Twips.h"

#include <QLabel>

namespace {
QLabel* marque(QWidget* fenetre, const QString& nom)
{
    // The label is a child of the window.
    auto* l = new QLabel(fenetre);
    l->setObjectName(nom);
    l->hide();
    return l;
}
}

namespace MarquesLecteur {

QLabel* Istag(QWidget* fenetre)
{
    QLabel* l = marque(fenetre, QStringLiteral("Istag"));
    // Istag is the only mark given its geometry here, and its icon is drawn 225 twips square.
    l->setGeometry(Twips::versPixels(DispositionLecteur::Istag));
    l->setPixmap(IconesLecteur::stagiaires(Twips::versPixels(225)));
    return l;
}

QLabel* Iweb(QWidget* fenetre)
{
    QLabel* l = marque(fenetre, QStringLiteral("Iweb"));
    l->setPixmap(IconesLecteur::web(Twips::versPixels(DispositionLecteur::TailleIweb)));
    // The icon stretches to whatever size the label is given later.
    l->setScaledContents(true);
    return l;
}

QLabel* Ldeplace(QWidget* fenetre)
{
    QLabel* l = marque(fenetre, QStringLiteral("Ldeplace"));
    l->setText(QStringLiteral("Déplacement"));
    l->setAlignment(Qt::AlignCenter);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(36);
    police.setBold(true);
    l->setFont(police);
    // The style sheet sets the text and background colours, while the font is set separately as
    // 36-point bold Arial.
    l->setStyleSheet(QStringLiteral("color: rgb(255,0,0); background: black;"));
    return l;
}

}
