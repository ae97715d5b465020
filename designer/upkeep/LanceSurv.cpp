#include "LanceSurv.h"
#include "ApplicationConcepteur.h"
#include "EditeurDeroule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "Surv.h"

#include <QIcon>
#include <QPointer>

void LanceSurv(Organisate* fenetre, const QIcon& icone)
{
    if (!fenetre)
        return;
    // With a course open, the tool compares from that course's views folder.
    if (!fenetre->editeur().fichierSQD().isEmpty() && !fenetre->editeur().chemin().isEmpty())
        ReglagesRegistre::courant().EcritReglage(ApplicationConcepteur::nom(), QStringLiteral("Chemin"),
                                                 Surv::cleSource, fenetre->editeur().chemin());
    fenetre->hide();
    const QPointer<Organisate> principale(fenetre);
    Surv::LienBase base{[principale] {
                            if (principale)
                                principale->FermeBase();
                        },
                        [principale] {
                            if (principale)
                                principale->OuvreBase();
                        }};
    // A window of its own, so that its controls never answer for the main
    // window's of the same names; it goes with the main window.
    auto* surv = new Surv(fenetre, std::move(base));
    QObject::connect(fenetre, &QObject::destroyed, surv, [surv] { delete surv; });
    surv->setWindowIcon(icone);
    surv->charger();
}
