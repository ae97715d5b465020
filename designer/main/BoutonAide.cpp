/*
 * Builds a parentless help button. Its click opens the designer's help through OuvreAide and, when
 * a file name comes back, puts that name in the tooltip.
 */
#include "BoutonAide.h"
#include "OuvreAide.h"

#include <QPushButton>

QPushButton* BoutonAide(QWidget* fenetre)
{
    auto* comAide = new QPushButton(QStringLiteral("Aide"));
    comAide->setObjectName(QStringLiteral("ComAide"));
    comAide->setToolTip(QStringLiteral("Ouverture du fichier d'aide."));
    QObject::connect(comAide, &QPushButton::clicked, comAide, [comAide, fenetre] {
        const QString fichier = OuvreAide(QStringLiteral("Duzovodoridu"), fenetre);
        if (!fichier.isEmpty())
            comAide->setToolTip(fichier);
    });
    return comAide;
}
