/*
 * A function-local static moment, invalid until fixer sets it, overrides the system clock for
 * every reader.
 */
#include "Horloge.h"

namespace {
QDateTime& momentFixe()
{
    static QDateTime moment;
    return moment;
}
}

namespace Horloge {

QDateTime maintenant()
{
    return momentFixe().isValid() ? momentFixe() : QDateTime::currentDateTime();
}

QDate aujourdhui()
{
    return maintenant().date();
}

void fixer(const QDateTime& moment)
{
    momentFixe() = moment;
}

}
