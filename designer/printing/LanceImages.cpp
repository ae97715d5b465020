#include "LanceImages.h"
#include "ConverteurDimage.h"
#include "ListeFichiers.h"
#include "Organisate.h"
#include "OrmoWMF.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPointer>

namespace {
// The main window's list of available views, re-read when a tool closes.
std::function<void()> rafraichirVues(Organisate* fenetre)
{
    const QPointer<ListeFichiers> file2 = fenetre->findChild<ListeFichiers*>(QStringLiteral("File2"));
    return [file2] {
        if (file2)
            file2->rafraichir();
    };
}

// A window of its own, so that its controls never answer for the main
// window's of the same names; it goes with the main window.
void suitPrincipale(Organisate* fenetre, QWidget* outil)
{
    QObject::connect(fenetre, &QObject::destroyed, outil, [outil] { delete outil; });
}
}

void LanceConverteur(Organisate* fenetre)
{
    if (!fenetre)
        return;
    const ListeFichiers* file2 = fenetre->findChild<ListeFichiers*>(QStringLiteral("File2"));
    const QAbstractButton* enr = fenetre->findChild<QAbstractButton*>(QStringLiteral("Enr"));
    fenetre->hide();
    ConverteurDimage::LienPrincipale lien{fenetre, file2 ? file2->chemin() : QString(), enr ? enr->icon() : QIcon(),
                                          rafraichirVues(fenetre)};
    auto* converteur = new ConverteurDimage(std::move(lien));
    suitPrincipale(fenetre, converteur);
    converteur->charger();
}

void LanceOrmo(Organisate* fenetre, const QIcon& icone)
{
    if (!fenetre)
        return;
    fenetre->hide();
    auto* ormo = new OrmoWMF(fenetre, rafraichirVues(fenetre));
    suitPrincipale(fenetre, ormo);
    ormo->setWindowIcon(icone);
    ormo->charger();
}
