#pragma once
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

// The words of a PDF file's pages with their boxes, in points from the
// paper's top left corner, as poppler's pdftotext -bbox reads them.
namespace MotsPdf {

struct Mot {
    QString texte;
    QRectF boite;
};
struct Page {
    QSizeF taille;
    QList<Mot> mots;
    // The box around every word; empty when the page holds none.
    QRectF encombrement() const
    {
        QRectF tout;
        for (const Mot& m : mots)
            tout = tout.isNull() ? m.boite : tout.united(m.boite);
        return tout;
    }
};

inline bool disponible()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline QList<Page> lire(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<Page> pages;
    static const QRegularExpression balise(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                       "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = balise.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.append(Page{QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            const QPointF coin(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF fin(m.captured(5).toDouble(), m.captured(6).toDouble());
            pages.last().mots.append(Mot{m.captured(7), QRectF(coin, fin)});
        }
    }
    return pages;
}

// Millimetres in points.
inline double points(double millimetres)
{
    return millimetres * 72.0 / 25.4;
}

}
