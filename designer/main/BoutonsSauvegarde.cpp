/*
 * Creates the two save buttons as vertical-caption buttons under parent, gives them one common
 * fixed width, lets the layout decide their height, and hides them until a save applies.
 */
#include "BoutonsSauvegarde.h"
#include "BoutonVertical.h"
#include "Twips.h"

#include <QSizePolicy>
#include <algorithm>

BoutonsSauvegarde::Paire BoutonsSauvegarde::creer(QWidget* parent)
{
    Paire p;
    p.miseAJour = new BoutonVertical(QStringLiteral("UP  DATE"), parent);
    p.miseAJour->setObjectName(QStringLiteral("Command18"));
    p.miseAJour->setToolTip(QStringLiteral("Met à jour l'enregistrement de cette vue..."));
    p.ajout = new BoutonVertical(QStringLiteral("AJOUTE"), parent);
    p.ajout->setObjectName(QStringLiteral("Command19"));
    p.ajout->setToolTip(QStringLiteral("Ajoute cet enregistrement dans la base de donnée pour cette vue."));
    // Both take the largest of 255 twips and either caption's width, so the two always stay equal.
    const int largeur = std::max(
        {Twips::versPixels(255), p.miseAJour->sizeHint().width(), p.ajout->sizeHint().width()});
    for (QPushButton* b : {p.miseAJour, p.ajout}) {
        b->setFixedWidth(largeur);
        b->setMinimumHeight(0);
        // A zero minimum with an Ignored vertical policy lets the layout make them shorter than
        // their captions.
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        b->hide();
    }
    return p;
}
