#include "OuvertureDocument.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "EcranSansImage.h"
#include "Lanceur.h"
#include "HoteSansImage.h"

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

void ouvrirFichier(HoteSansImage& h, const QString& cheminWindows)
{
    const QString natif = versNatif(cheminWindows);
    if (natif.isEmpty())
        return;
    const QPointer<QWidget> fenetre(h.fenetre());
    const bool demande = Lanceur::courant().ouvrirDocumentSuivi(natif, [fenetre, cheminWindows] {
        if (fenetre)
            direSansApplication(fenetre, cheminWindows);
    });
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
        EcranSansImage::ceder(h);
        // The application's window comes to the front as the desktop brings
        // a new window; the player does not take the keyboard back.
        return;
    }
    ouvrirFichier(h, chemin);
    if (!EcranSansImage::ceder(h))
        return;
    h.pointeurOccupe(false);
    h.etiquetterPage(QStringLiteral("Prg"));
}

}
