#include "EcranSansImage.h"
#include "HoteSansImage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace EcranSansImage {

void assombrir(HoteSansImage& h, const QString& page)
{
    h.fondNoir();
    h.etiquetterPage(page);
    h.effacerCadres();
}

bool ceder(HoteAffichage& h)
{
    const int numero = h.numeroAffichage();
    const QPointer<QWidget> garde(h.fenetre());
    QCoreApplication::processEvents();
    return garde && !h.termine() && h.numeroAffichage() == numero;
}

}
