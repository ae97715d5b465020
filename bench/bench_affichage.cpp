// Time from a move to the view being on screen, in the real player window
// (offscreen): views of 1024 x 768 and 4000 x 3000 pixels (JPEG) on a
// 1920 x 1080 screen, decoded ahead of time (the trainer talks between two
// moves) and decoded at the move (ahead-of-time decoding off), with a full-
// size decode of the same files for reference. Prints a small table.
//
//   bench_affichage [number of views, 12 by default]
#include "CarteLecteurs.h"
#include "ChargeurImage.h"
#include "DecodeurVues.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "MonLatte.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

namespace {
// A photograph-like picture: gradients, shapes and noise, so that JPEG has
// as much to decode as in a real view.
QByteArray vue(const QSize& taille, int graine)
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

// One line of the table; the columns counted in characters, not bytes.
void ligne(const QString& vue, const QString& cas, const QString& a, const QString& b, const QString& c)
{
    std::printf("%s\n", qPrintable(vue.leftJustified(12) + u' ' + cas.leftJustified(30) + a.rightJustified(9)
                                     + b.rightJustified(9) + c.rightJustified(9)));
}

struct Mesure {
    double mediane = 0, p90 = 0, maxi = 0;
};

Mesure resumer(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    Mesure m;
    if (ms.isEmpty())
        return m;
    m.mediane = ms[ms.size() / 2];
    m.p90 = ms[std::min<qsizetype>(ms.size() - 1, (ms.size() * 9) / 10)];
    m.maxi = ms.last();
    return m;
}

void afficher(const QString& vue, const QString& cas, const Mesure& m)
{
    ligne(vue, cas, QString::number(m.mediane, 'f', 1), QString::number(m.p90, 'f', 1), QString::number(m.maxi, 'f', 1));
}

// Lets the background decoding of the next view finish, as the trainer's
// talk does between two moves.
bool attendrePret(DecodeurVues& d, const DecodeurVues::Demande& demande)
{
    QElapsedTimer t;
    t.start();
    while (!d.pret(demande) && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return d.pret(demande);
}
}

int main(int argc, char* argv[])
{
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const int nombre = argc > 1 ? std::max(3, QByteArray(argv[1]).toInt()) : 12;
    const QSize ecran(1920, 1080);
    Ecran::fixer(ecran);
    ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "WEB", "0");
    MonLatte::definirFinProgramme([] {});

    std::printf("Vues JPEG, écran %d x %d, %d vues par série (ms)\n", ecran.width(), ecran.height(), nombre);
    ligne("vue", "cas", "médiane", "90 %", "max");
    for (const QSize taille : {QSize(1024, 768), QSize(4000, 3000)}) {
        const QString dossier = QStringLiteral("V%1").arg(taille.width());
        QByteArray cours = QStringLiteral("C:\\Tavelinx\\%1\r\n").arg(dossier).toLatin1();
        QStringList noms;
        for (int i = 0; i < nombre; ++i) {
            noms << QStringLiteral("V%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            FichiersTest::ecrireOctets(EnvironnementTest::racineC() + "/Tavelinx/" + dossier + "/" + noms.last(),
                                       vue(taille, i + taille.width()));
            cours += noms.last().toLatin1() + "\r\n";
        }
        const QString fichier = QStringLiteral("C:\\Tavelinx\\%1.SQD").arg(dossier);
        FichiersTest::ecrireOctets(EnvironnementTest::racineC() + "/Tavelinx/" + dossier + ".SQD", cours);
        const auto demande = [&](int i) {
            return DecodeurVues::Demande{QStringLiteral("C:\\Tavelinx\\%1\\%2").arg(dossier, noms[i]),
                                         DecodeurVues::Mise::Etiree, Ecran::tailleTwips(), Ecran::dpi()};
        };
        const QString libelle = QStringLiteral("%1 x %2").arg(taille.width()).arg(taille.height());

        // Decoded ahead: each move finds its view ready.
        {
            MonLatte m({fichier});
            m.Form_Load();
            QList<double> ms;
            for (int i = 1; i < nombre; ++i) {
                if (!attendrePret(m.decodeurVues(), demande(i)))
                    std::printf("  (vue %d pas prête)\n", i);
                QElapsedTimer t;
                t.start();
                m.AllerA(i);
                ms << t.nsecsElapsed() / 1e6;
                if (m.Vue->pixmap().isNull())
                    std::printf("  (vue %d absente !)\n", i);
            }
            const Mesure r = resumer(ms);
            afficher(libelle, QStringLiteral("décodée d'avance"), r);
        }
        // Decoded at the move.
        {
            MonLatte m({fichier});
            m.decodeurVues().definirAnticipation(false);
            m.Form_Load();
            QList<double> ms;
            for (int i = 1; i < nombre; ++i) {
                QElapsedTimer t;
                t.start();
                m.AllerA(i);
                ms << t.nsecsElapsed() / 1e6;
            }
            const Mesure r = resumer(ms);
            afficher(libelle, QStringLiteral("décodée au déplacement"), r);
        }
        // For reference: the decoding alone, at the view area's size.
        {
            QList<double> ms;
            for (int i = 0; i < nombre; ++i) {
                const DecodeurVues::Demande d = demande(i);
                QElapsedTimer t;
                t.start();
                const DecodeurVues::Image image = DecodeurVues::decoder(versNatif(d.chemin), d.mise, d.ecranTwips, d.dpi);
                ms << t.nsecsElapsed() / 1e6;
            }
            const Mesure r = resumer(ms);
            afficher(libelle, QStringLiteral("(décodage à la taille, seul)"), r);
        }
        // For reference: the whole picture decoded at its own size.
        {
            QList<double> ms;
            for (int i = 0; i < nombre; ++i) {
                QElapsedTimer t;
                t.start();
                const QImage image = ChargeurImage::charger(demande(i).chemin);
                ms << t.nsecsElapsed() / 1e6;
            }
            const Mesure r = resumer(ms);
            afficher(libelle, QStringLiteral("(décodage entier, référence)"), r);
        }
    }
    return 0;
}
