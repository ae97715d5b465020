#include "EcranSansImage.h"
#include "MonLatte.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace EcranSansImage {

void assombrir(MonLatte& m, const QString& page)
{
    m.FondNoir();
    m.Page->setText(page);
    m.EffaceCadres();
}

bool ceder(MonLatte& m)
{
    const int numero = m.numeroAffichage();
    QPointer<MonLatte> garde(&m);
    QCoreApplication::processEvents();
    return garde && !garde->termine() && garde->numeroAffichage() == numero;
}

}
