/*
 * Turns a folder transfer's counts, bytes and elapsed days into the progress line, the bar's
 * fraction, the percentage and the percentage's colour.
 */
#include "ProgressionTransfert.h"
#include "NombreMotif.h"

#include <cmath>

namespace ProgressionTransfert {

std::optional<QString> ligne(double fait, int total, double octets, double ecoule)
{
    if (!(ecoule > 0))
        return std::nullopt;
    // Days become seconds: 3 145 728 bytes over 2 seconds (ecoule 2/86400) give 3072 Ko over 2 s,
    // so 1536 Ko/sec.
    const double vitesse = octets / 1024.0 / (ecoule * 24 * 60 * 60);
    return QString::number(std::llround(fait)) + u'/' + QString::number(total) + QStringLiteral(" (") +
           LocaleSysteme::nombreMotif(vitesse, QStringLiteral("### ###.#")) + QStringLiteral(" Ko/sec)");
}

double part(double fait, int total)
{
    if (total < 1 || !(fait > 0))
        return 0;
    // With 3 of 4 files done this gives 0.75; with more done than the total, it gives 1.
    return std::min(1.0, fait / total);
}

QString pourcentage(double fait, int total)
{
    const double p = total < 1 ? 0 : fait * 100 / total;
    return LocaleSysteme::nombreMotif(p, QStringLiteral("#0.0")) + QStringLiteral(" %");
}

QColor couleurTexte(double part)
{
    return part < 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

}
