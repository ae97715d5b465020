#pragma once
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Numbers, dates and times as the French (France) Windows of the classrooms
// wrote and read them, whatever the machine's own locale. The setting
// Plateforme/Locale/Nom (for example "de_DE") names another locale.
namespace LocaleSysteme {
QLocale locale();
// "9,5", "12", "-0,25": shortest form, no group separator.
QString nombre(double valeur);
// Reads "9,5" as well as "9.5"; blanks around are ignored.
double lireNombre(const QString& texte, bool* ok = nullptr);
// The locale's short date ("14/12/2026") and time ("08:15:00").
QString dateCourte(const QDate& date);
QDate lireDateCourte(const QString& texte);
QString heure(const QTime& heure);
// A date through a Windows format pattern: d, dd, ddd, dddd, m, mm, mmm,
// mmmm, yy, yyyy; other characters are copied. "dd mmm yy" gives "14 déc. 26".
QString dateMotif(const QDate& date, const QString& motif);
// Capitals by the locale, accented letters included.
QString majuscules(const QString& texte);
}
