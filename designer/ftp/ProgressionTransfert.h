#pragma once
#include <QColor>
#include <QString>
#include <optional>

// The figures of a folder transfer's progress: `fait` files handled of
// `total`, `octets` moved so far, `ecoule` the time since the start in days
// (a difference of two times of day).
namespace ProgressionTransfert {
// "3/4 (1 536 Ko/sec)": the counts as whole numbers and the speed in
// kilobytes a second ("### ###.#"). None while no time has passed (the
// first second, or a transfer across midnight): the line keeps what it showed.
std::optional<QString> ligne(double fait, int total, double octets, double ecoule);
// The part done, 0 to 1 (0 for a total below 1).
double part(double fait, int total);
// "75,0 %" ("#0.0" then " %").
QString pourcentage(double fait, int total);
// The percentage's colour over the bar: black below half, white from half on.
QColor couleurTexte(double part);
}
