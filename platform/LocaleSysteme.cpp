#include "LocaleSysteme.h"
#include "ReglagesRegistre.h"

namespace LocaleSysteme {

QLocale locale()
{
    const QString nom = ReglagesRegistre::courant().LitReglage(
        QStringLiteral("Plateforme"), QStringLiteral("Locale"), QStringLiteral("Nom"));
    QLocale l = nom.isEmpty() ? QLocale(QLocale::French, QLocale::France) : QLocale(nom);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

QString nombre(double valeur)
{
    return locale().toString(valeur, 'g', QLocale::FloatingPointShortest);
}

double lireNombre(const QString& texte, bool* ok)
{
    const QString t = texte.trimmed();
    bool bon = false;
    double v = locale().toDouble(t, &bon);
    if (!bon)
        v = QLocale::c().toDouble(t, &bon);
    if (!bon) {
        QString virgule = t;
        virgule.replace(u',', u'.');
        v = QLocale::c().toDouble(virgule, &bon);
    }
    if (ok)
        *ok = bon;
    return bon ? v : 0.0;
}

QString dateCourte(const QDate& date)
{
    return locale().toString(date, QLocale::ShortFormat);
}

QDate lireDateCourte(const QString& texte)
{
    const QLocale l = locale();
    QDate d = l.toDate(texte.trimmed(), QLocale::ShortFormat);
    if (!d.isValid())
        d = l.toDate(texte.trimmed(), QStringLiteral("d/M/yy"));
    if (d.isValid() && d.year() < 1950)
        d = d.addYears(100);
    return d;
}

QString heure(const QTime& h)
{
    return locale().toString(h, QStringLiteral("HH:mm:ss"));
}

QString dateMotif(const QDate& date, const QString& motif)
{
    const QLocale l = locale();
    QString sortie;
    for (qsizetype i = 0; i < motif.size();) {
        const QChar c = motif[i].toLower();
        qsizetype n = 1;
        while (i + n < motif.size() && motif[i + n].toLower() == c)
            ++n;
        if (c == u'd') {
            if (n == 1) sortie += QString::number(date.day());
            else if (n == 2) sortie += QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
            else if (n == 3) sortie += l.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else sortie += l.dayName(date.dayOfWeek(), QLocale::LongFormat);
        } else if (c == u'm') {
            if (n == 1) sortie += QString::number(date.month());
            else if (n == 2) sortie += QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
            else if (n == 3) sortie += l.monthName(date.month(), QLocale::ShortFormat);
            else sortie += l.monthName(date.month(), QLocale::LongFormat);
        } else if (c == u'y') {
            if (n <= 2) sortie += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
            else sortie += QString::number(date.year());
        } else {
            sortie += motif.mid(i, n);
        }
        i += n;
    }
    return sortie;
}

QString majuscules(const QString& texte)
{
    return locale().toUpper(texte);
}

}
