#pragma once
// What the benchmarks share: photograph-like pictures, the lines of their
// tables, the summary of a series and the peak memory of the process.
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace Banc {

// A photograph-like picture: gradients, shapes and noise, so that JPEG has
// as much to decode as in a real view.
inline QByteArray vue(const QSize& taille, int graine)
{
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, taille.width(), taille.height());
    g.setColorAt(0, QColor::fromHsv((graine * 37) % 360, 180, 220));
    g.setColorAt(1, QColor::fromHsv((graine * 91) % 360, 200, 90));
    p.fillRect(image.rect(), g);
    QRandomGenerator hasard{quint32(graine)};
    for (int i = 0; i < 200; ++i) {
        p.setBrush(QColor::fromRgb(hasard.generate()));
        p.setPen(Qt::NoPen);
        const int x = hasard.bounded(taille.width()), y = hasard.bounded(taille.height());
        p.drawEllipse(QPoint(x, y), 5 + hasard.bounded(taille.width() / 10), 5 + hasard.bounded(taille.height() / 10));
    }
    p.end();
    for (int y = 0; y < taille.height(); y += 2) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < taille.width(); x += 3)
            ligne[x] ^= hasard.generate() & 0x1F1F1F;
    }
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPG", 90);
    return b.data();
}

// A course `C:\\Cours\\T.SQD` of `nombre` photographs of 12 MP written under
// `racine` (the drive C: of the run): views V0001... in the folder V, the
// first drawn from `graine`. Answers the course file's Windows name.
inline QString coursDePhotos(const QString& racine, int nombre, int graine)
{
    QDir().mkpath(racine + "/V");
    QByteArray cours = "C:\\Cours\\V\r\n";
    for (int i = 0; i < nombre; ++i) {
        const QString nom = QStringLiteral("V%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        QFile f(racine + "/V/" + nom);
        if (!f.open(QIODevice::WriteOnly) || f.write(vue(QSize(4000, 3000), graine + i)) < 0)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        cours += nom.toLatin1() + "\r\n";
    }
    QFile sqd(racine + "/T.SQD");
    if (!sqd.open(QIODevice::WriteOnly) || sqd.write(cours) < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sqd.fileName()));
    return QStringLiteral("C:\\Cours\\T.SQD");
}

// One line of the table; the columns counted in characters, not bytes.
inline void ligne(const QString& vue, const QString& cas, const QString& a, const QString& b, const QString& c)
{
    std::printf("%s\n", qPrintable(vue.leftJustified(12) + u' ' + cas.leftJustified(30) + a.rightJustified(9)
                                   + b.rightJustified(9) + c.rightJustified(9)));
}

struct Mesure {
    double mediane = 0, p90 = 0, p99 = 0, maxi = 0;
};

inline Mesure resumer(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    Mesure m;
    if (ms.isEmpty())
        return m;
    m.mediane = ms[ms.size() / 2];
    m.p90 = ms[std::min<qsizetype>(ms.size() - 1, (ms.size() * 9) / 10)];
    m.p99 = ms[std::min<qsizetype>(ms.size() - 1, (ms.size() * 99) / 100)];
    m.maxi = ms.last();
    return m;
}

// The peak resident memory of this process image (VmHWM), or of process
// `pid`: unlike the peak that getrusage reports, it does not carry over the
// peak of the process that started this one.
inline long picMemoireKo(qint64 pid = 0)
{
    QFile etat(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : etat.readAll().split('\n')) {
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// One line of the table for a series of times in ms: median, 90th percentile, longest.
inline void ligneSerie(const QString& cas, const QList<double>& ms)
{
    const Mesure m = resumer(ms);
    ligne(QString(), cas, QString::number(m.mediane, 'f', 1), QString::number(m.p90, 'f', 1),
          QString::number(m.maxi, 'f', 1));
}

// The process's peak memory; `remis` false when the peak could not be reset
// after the pictures were generated (they are then counted in).
inline void lignePicMemoire(bool remis)
{
    std::printf("  pic de mémoire%s : %.1f Mo\n", remis ? "" : " (générateur d'images compris)",
                picMemoireKo() / 1024.0);
}

// Starts the peak over from what the process holds now (Linux's
// clear_refs "5"); false where the system does not allow it.
inline bool remettrePicMemoire()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

}
