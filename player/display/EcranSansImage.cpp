#include "EcranSansImage.h"
#include "MonLatte.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace EcranSansImage {

void effacerCadres(MonLatte& m)
{
    for (QLabel* b : {m.Moins, m.Plus})
        b->setFrameShape(QFrame::NoFrame);
}

void assombrir(MonLatte& m, const QString& page)
{
    m.FondNoir();
    m.Page->setText(page);
    effacerCadres(m);
}

bool ceder(MonLatte& m)
{
    const int numero = m.numeroAffichage();
    QPointer<MonLatte> garde(&m);
    QCoreApplication::processEvents();
    return garde && !garde->termine() && garde->numeroAffichage() == numero;
}

}
