#include "OuvertureDocument.h"
#include "CarteLecteurs.h"
#include "EcranSansImage.h"
#include "Lanceur.h"
#include "MonLatte.h"

#include <QLabel>

namespace {
void ouvrirFichier(const QString& cheminWindows)
{
    const QString natif = versNatif(cheminWindows);
    if (!natif.isEmpty())
        Lanceur::courant().ouvrirDocument(natif); // a document no application takes: nothing happens
}
}

namespace OuvertureDocument {

void ouvrir(MonLatte& m, const QString& chemin, bool dansDossierVues)
{
    if (!m.AfPhoto) {
        m.pointeurOccupe(false);
        return;
    }
    m.InhibFocus = true;
    m.FondNoir();
    if (dansDossierVues) {
        m.pointeurOccupe(false);
        m.Page->setText(QStringLiteral("Prg"));
        ouvrirFichier(chemin);
        m.pointeurOccupe(false);
        EcranSansImage::ceder(m);
        // The application's window comes to the front as the desktop brings
        // a new window; the player does not take the keyboard back.
        return;
    }
    ouvrirFichier(chemin);
    if (!EcranSansImage::ceder(m))
        return;
    m.pointeurOccupe(false);
    m.Page->setText(QStringLiteral("Prg"));
}

}
