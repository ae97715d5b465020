#include "OuvertureDocument.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "Lanceur.h"
#include "HoteSansImage.h"
#include "PremierPlan.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {
void direSansApplication(QWidget* fenetre, const QString& cheminWindows)
{
    Dialogues::courant().message(fenetre,
                                 QStringLiteral("Aucune application ne sait ouvrir le document « %1 ».")
                                     .arg(cheminWindows),
                                 QString(), Dialogues::Icone::Exclamation);
}

// The document's window closed: when the desktop gave the keyboard to no
// window of the player (to the console beside it, say), the player takes
// it back, so that the trainer's next key moves the course.
void reprendreClavier(QWidget* fenetre)
{
    if (fenetre && fenetre->isVisible() && !QApplication::activeWindow())
        PremierPlan::reprendre(fenetre);
}

void ouvrirFichier(HoteSansImage& h, const QString& cheminWindows)
{
    const QString natif = versNatif(cheminWindows);
    if (natif.isEmpty())
        return;
    const QPointer<QWidget> fenetre(h.fenetre());
    const bool demande = Lanceur::courant().ouvrirDocumentSuivi(
        natif,
        [fenetre, cheminWindows] {
            if (!fenetre)
                return;
            direSansApplication(fenetre, cheminWindows);
            // Nothing shows the document: the player, on its entry, has the
            // keyboard again.
            reprendreClavier(fenetre);
        },
        [fenetre] { reprendreClavier(fenetre); });
    if (!demande)
        direSansApplication(h.fenetre(), cheminWindows);
}
}

namespace OuvertureDocument {

void ouvrir(HoteSansImage& h, const QString& chemin, bool dansDossierVues)
{
    if (!h.photosAffichees()) {
        h.pointeurOccupe(false);
        return;
    }
    h.laisserClavier();
    h.fondNoir();
    if (dansDossierVues) {
        h.pointeurOccupe(false);
        h.etiquetterPage(QStringLiteral("Prg"));
        ouvrirFichier(h, chemin);
        h.pointeurOccupe(false);
        return;
    }
    ouvrirFichier(h, chemin);
    h.pointeurOccupe(false);
    h.etiquetterPage(QStringLiteral("Prg"));
}

}
