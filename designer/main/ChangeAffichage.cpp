/*
 * Asks the current ModeAffichage to switch the display, then shows a box that fits the outcome
 * once the answer comes back through the callback. Passe1024x768 calls it with 1024 by 768 at the
 * display's current depth. The QPointer lets the callback tell a window destroyed in the meantime
 * apart from a call made with no window at all.
 */
#include "ChangeAffichage.h"
#include "Dialogues.h"
#include "ModeAffichage.h"

#include <QPointer>
#include <QWidget>

void ChangeAffichage(int& largeur, int& hauteur, int& bits, QWidget* parent)
{
    // The answer comes later; a window closed meanwhile is not used.
    const QPointer<QWidget> fenetre(parent);
    // A null `parent` still gets its boxes; only a non-null window that has since been destroyed
    // gets none.
    const bool avecFenetre = parent != nullptr;
    ModeAffichage::courant().changer(largeur, hauteur, bits, [fenetre, avecFenetre](ModeAffichage::Resultat r) {
        if (avecFenetre && !fenetre)
            return;
        switch (r) {
        case ModeAffichage::Resultat::Change:
            break;
        case ModeAffichage::Resultat::RedemarrageNecessaire:
            Dialogues::courant().message(
                fenetre,
                QStringLiteral(
                    "Il faut redémarrer votre ordinateur pour que l'action prenne effet, le désirez vous?"),
                QStringLiteral("Info"), Dialogues::Icone::Aucune, Dialogues::Boutons::OuiNon);
            break;
        case ModeAffichage::Resultat::Refuse:
            Dialogues::courant().message(fenetre, QStringLiteral("Votre carte graphique n'accepte pas ce changement"),
                                         QStringLiteral("Erreur"), Dialogues::Icone::Aucune, Dialogues::Boutons::Ok);
            break;
        }
    });
}

void Passe1024x768(QWidget* parent)
{
    int largeur = 1024, hauteur = 768;
    int bits = ModeAffichage::courant().profondeur();
    ChangeAffichage(largeur, hauteur, bits, parent);
}
