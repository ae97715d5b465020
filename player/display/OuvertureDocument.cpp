#include "OuvertureDocument.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "EcranSansImage.h"
#include "Lanceur.h"
#include "MonLatte.h"

#include <QLabel>
#include <QPointer>

namespace {
void direSansApplication(MonLatte& m, const QString& cheminWindows)
{
    Dialogues::courant().message(&m,
                                 QStringLiteral("Aucune application ne sait ouvrir le document « %1 ».")
                                     .arg(cheminWindows),
                                 QString(), Dialogues::Icone::Exclamation);
}

void ouvrirFichier(MonLatte& m, const QString& cheminWindows)
{
    const QString natif = versNatif(cheminWindows);
    if (natif.isEmpty())
        return;
    const QPointer<MonLatte> fenetre(&m);
    const bool demande = Lanceur::courant().ouvrirDocumentSuivi(natif, [fenetre, cheminWindows] {
        if (fenetre)
            direSansApplication(*fenetre, cheminWindows);
    });
    if (!demande)
        direSansApplication(m, cheminWindows);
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
        ouvrirFichier(m, chemin);
        m.pointeurOccupe(false);
        EcranSansImage::ceder(m);
        // The application's window comes to the front as the desktop brings
        // a new window; the player does not take the keyboard back.
        return;
    }
    ouvrirFichier(m, chemin);
    if (!EcranSansImage::ceder(m))
        return;
    m.pointeurOccupe(false);
    m.Page->setText(QStringLiteral("Prg"));
}

}
