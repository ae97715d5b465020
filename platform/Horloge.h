#pragma once
#include <QDate>
#include <QDateTime>

// Today and now, as every program reads them. Tests fix a moment so that
// date rules (resume file age, stamps) can be checked.
namespace Horloge {
QDateTime maintenant();
QDate aujourdhui();
// Fixes the moment answered from now on; an invalid moment frees it.
void fixer(const QDateTime& moment);
}
