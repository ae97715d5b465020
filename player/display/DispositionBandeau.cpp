/*
 * Holds the strip's design as one table, built on first use and searched by place, and derives the
 * tooltip's corner from a button's help position.
 */
#include "DispositionBandeau.h"

namespace DispositionBandeau {

const QList<Controle>& controles()
{
    using C = CibleSouris;
    using D = Disposition;
    // Built once, on the first call, and never changed, so the pointers controle() returns stay
    // valid while the program runs. Charge and Montre share one place but belong to different
    // layouts (full and reduced). Moins, Page and Plus have no picture and no hover code, and
    // belong to both layouts.
    static const QList<Controle> liste{
        {C::Help, "Help", 30, 75, 615, 735, 9, 1, QStringLiteral("Aide (touche F1)"), D::Complete},
        {C::Debut, "Debut", 675, 75, 315, 315, 0, 2, QStringLiteral("Début du cours (touche Home)"), D::Complete},
        {C::MMoins, "MMoins", 1125, 75, 315, 315, 1, 3, QStringLiteral("Reculer de deux pages (touche -)"), D::Complete},
        {C::Moins, "Moins", 1605, 0, 480, 480, -1, 0,
         QStringLiteral("Vue précédente (<- ou clic gauche dans la vue)"), D::Les2},
        {C::Page, "Page", 2205, 0, 855, 420, -1, 0, QStringLiteral("Cliquer pour voir tout le déroulé du cours."), D::Les2},
        {C::Plus, "Plus", 3135, 0, 480, 480, -1, 0,
         QStringLiteral("Vue suivante (-> ou Espace ou clic droit dans la vue)"), D::Les2},
        {C::PPlus, "PPlus", 3765, 75, 315, 315, 2, 4, QStringLiteral("Saute la page suivante (+)"), D::Complete},
        {C::Dern, "Dern", 4215, 75, 315, 315, 3, 5, QStringLiteral("Saute à la fin du cours (End)"), D::Complete},
        {C::Curseur, "Curseur", 4560, 75, 1050, 315, 4, 6,
         QStringLiteral("Faire apparaître ou disparaître le pointeur à l'écran. (C)"), D::Complete},
        {C::Retour, "Retour", 675, 495, 900, 315, 5, 10, QStringLiteral("Retour à la page enregistrée (R)"), D::Complete},
        {C::Charge, "Charge", 1605, 495, 1995, 315, 6, 9, QStringLiteral("Change de déroulé de cours (N)"), D::Complete},
        {C::Montre, "Montre", 1605, 495, 1995, 315, 7, 8, QStringLiteral("Affiche le menu complet (M)"), D::Reduite},
        {C::Quite, "Quite", 3630, 495, 1995, 315, 8, 7, QStringLiteral("Pour configurer ou quitter ce programme (Q)"),
         D::Complete},
    };
    return liste;
}

const Controle* controle(CibleSouris cible)
{
    // A linear search over the thirteen entries. Each cible appears once, so the first match is
    // the only one.
    for (const Controle& c : controles())
        if (c.cible == cible)
            return &c;
    return nullptr;
}

QPoint placeBulle(QPoint f, int x, int largeurBulle, bool complet)
{
    // Example: strip at (1000, 9000), x = 3000, tooltip 1200 wide. Full layout: left = 1000 + 3000
    // − 600 = 3400. Reduced: left = 1000 + 3000 − 1200 = 2800. Top in both = 9000 − 300 − 15 =
    // 8685.
    const int gauche = complet ? f.x() + x - largeurBulle / 2 : f.x() + x - largeurBulle;
    return {gauche, f.y() - HauteurBulle - 15};
}

}
