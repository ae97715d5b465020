// The player's start-up and memory beside feh, each started as a whole
// process on a private X server (Xvfb, one screen of 1024 x 768, see EcranX):
// the time from the process's start to its first view on the screen, and the
// peak resident memory (VmHWM) once 20 more views were shown, one key each.
// Two courses of 21 pictures: views of 1024 x 768 (stretched to the screen)
// and photographs of 12 MP (4000 x 3000, shown at their proportions). Each
// picture carries a square of a colour of its own at its centre; a view
// counts as shown once that colour fills the centre of the screen, read back
// from the server's framebuffer, so both programs are timed to the picture
// actually painted. Both programs are given the same files under the same
// names, with their ".jpg" extension (the player's course lists them so; an
// extension-less name would make feh try every one of its image loaders
// before the JPEG one). The runs of both programs alternate; the table prints
// the median, the fastest and the slowest run, and the ratio of the medians;
// beside the time to the first view, the processor time the process had
// used by then (all its threads), which a loaded machine stretches less.
//
//   bench_demarrage [runs, 5 by default] [player program, this build's Vuzaz by default]
//
// feh comes from Debian (apt-get install feh); without it only the player is
// measured.
#include "ClasseDEssai.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "Programme.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <cstdio>
#include <memory>
#include <optional>

#include "OutilsBanc.h"

using namespace ClasseDEssai;

namespace {
constexpr int Vues = 21;

QColor marque(int i)
{
    return QColor::fromHsv((i * 47) % 360, 255, 255);
}

// A photograph-like picture with the square of view `i` at its centre.
QByteArray vueMarquee(const QSize& taille, int i)
{
    QImage image = QImage::fromData(Banc::vue(taille, i + taille.width())).convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    const QSize carre(taille.width() / 4, taille.height() / 4);
    p.fillRect(QRect(QPoint(taille.width() / 2 - carre.width() / 2, taille.height() / 2 - carre.height() / 2), carre),
               marque(i));
    p.end();
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPG", 90);
    return b.data();
}

struct Cours {
    QString windows;      // the course file, for the player
    QStringList fichiers; // the pictures, native, for feh
};

// The course "C:\Tavelinx\<dossier>.SQD": entries `prefixe`0001.jpg..., in the folder <dossier>.
Cours ecrireCours(const QString& dossier, const QString& prefixe, const QSize& taille)
{
    Cours c;
    QByteArray sqd = QStringLiteral("C:\\Tavelinx\\%1\r\n").arg(dossier).toLatin1();
    for (int i = 0; i < Vues; ++i) {
        const QString nom = prefixe + QStringLiteral("%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0'));
        c.fichiers << FichiersTest::natifC("Tavelinx/" + dossier + "/" + nom);
        FichiersTest::ecrireOctets(c.fichiers.last(), vueMarquee(taille, i));
        sqd += nom.toLatin1() + "\r\n";
    }
    FichiersTest::ecrireOctets(FichiersTest::natifC("Tavelinx/" + dossier + ".SQD"), sqd);
    c.windows = QStringLiteral("C:\\Tavelinx\\%1.SQD").arg(dossier);
    return c;
}

// The screen's framebuffer (an XWD dump kept by Xvfb): true when the square
// of `couleur` fills the 32 x 32 pixels at the centre of screen 0. Reads
// those lines only.
class Centre {
public:
    explicit Centre(const QString& fichier)
        : m_fichier(fichier)
    {
    }

    bool montre(const QColor& couleur)
    {
        if (!m_fichier.isOpen() && !m_fichier.open(QIODevice::ReadOnly))
            return false;
        char entete[100];
        if (!m_fichier.seek(0) || m_fichier.read(entete, sizeof entete) != sizeof entete)
            return false;
        const auto champ = [&entete](int i) { return qFromBigEndian<quint32>(entete + 4 * i); };
        const quint32 largeur = champ(4), hauteur = champ(5), octetsParLigne = champ(12);
        const qint64 debut = qint64(champ(0)) + 12 * qint64(champ(19));
        if (champ(11) != 32)
            return false;
        int bons = 0;
        for (quint32 y = hauteur / 2 - 16; y < hauteur / 2 + 16; ++y) {
            QByteArray ligne(32 * 4, '\0');
            if (!m_fichier.seek(debut + qint64(y) * octetsParLigne + 4 * (largeur / 2 - 16))
                || m_fichier.read(ligne.data(), ligne.size()) != ligne.size())
                return false;
            for (int x = 0; x < 32; ++x) {
                const quint32 p = qFromLittleEndian<quint32>(ligne.constData() + 4 * x);
                const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
                bons += std::abs(r - couleur.red()) <= 24 && std::abs(g - couleur.green()) <= 24
                        && std::abs(b - couleur.blue()) <= 24;
            }
        }
        return bons >= 32 * 32 * 9 / 10;
    }

    // Waits until view `i` shows; false after `ms`.
    bool attendre(int i, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (montre(marque(i)))
                return true;
            QThread::usleep(500);
        }
        return false;
    }

private:
    QFile m_fichier;
};

// The processor time the process's threads have had so far, in ms (from
// their scheduler statistics, in nanoseconds).
double processeurMs(qint64 pid)
{
    double ns = 0;
    QDirIterator taches(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (taches.hasNext()) {
        QFile f(taches.next() + QStringLiteral("/schedstat"));
        if (f.open(QIODevice::ReadOnly))
            ns += f.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

struct Essai {
    double demarrageMs = -1;  // -1: the first view never showed
    double processeurMs = -1; // the processor time it took, all threads
    double picMo = -1;        // -1: a view never showed
};

// One run of a program on a course: started, timed to its first view, then
// moved through the other views, a key each, waiting for each to show.
Essai essayer(const EcranX& x, const QString& programme, const QStringList& arguments)
{
    // A resume file would start the player further on.
    QDirIterator it(FichiersTest::natifC("Tavelinx"), {QStringLiteral("Last.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
    Centre centre(x.fichierEcran(0));
    Essai e;
    QElapsedTimer t;
    t.start();
    Programme p(x, 0, programme, arguments);
    // Measured, not tested: however the run ends, the program is ended here.
    const std::unique_ptr<Programme, void (*)(Programme*)> fin(&p, [](Programme* q) { q->tuer(); });
    if (!p.demarre() || !centre.attendre(0, 60000))
        return e;
    e.demarrageMs = double(t.nsecsElapsed()) / 1e6;
    e.processeurMs = processeurMs(p.pid());
    // The keyboard given to the program's window once.
    if (!x.touche(p.pid(), QStringLiteral("Right")) || !centre.attendre(1, 60000))
        return e;
    for (int i = 2; i < Vues; ++i) {
        if (!x.toucheAuClavier(QStringLiteral("Right")) || !centre.attendre(i, 60000))
            return e;
    }
    QThread::msleep(300);
    e.picMo = double(Banc::picMemoireKo(p.pid())) / 1024.0;
    return e;
}

QString nombre(double v, int decimales = 0)
{
    return v < 0 ? QStringLiteral("—") : QString::number(v, 'f', decimales);
}

void lignes(const QString& cas, const QString& unite, const QList<double>& nous, const QList<double>& feh,
            int decimales)
{
    const Banc::Mesure a = Banc::resumer(nous), b = Banc::resumer(feh);
    const auto mini = [](const QList<double>& l) { return l.isEmpty() ? -1.0 : *std::min_element(l.begin(), l.end()); };
    std::printf("%s\n", qPrintable(cas.leftJustified(34) + QStringLiteral("Vuzaz ") + nombre(a.mediane, decimales)
                                   + u' ' + unite + QStringLiteral(" (") + nombre(mini(nous), decimales)
                                   + QStringLiteral(" à ") + nombre(a.maxi, decimales) + QStringLiteral(")")));
    if (feh.isEmpty())
        return;
    std::printf("%s\n", qPrintable(QString().leftJustified(34) + QStringLiteral("feh   ") + nombre(b.mediane, decimales)
                                   + u' ' + unite + QStringLiteral(" (") + nombre(mini(feh), decimales)
                                   + QStringLiteral(" à ") + nombre(b.maxi, decimales) + QStringLiteral(")   rapport ")
                                   + QString::number(a.mediane / b.mediane, 'f', 2)));
}
}

int main(int argc, char* argv[])
{
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    const int essais = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString programme = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Vuzaz");
    const QString feh = QStandardPaths::findExecutable(QStringLiteral("feh"));
    const auto x = ClasseDEssai::classeSurEcranX();
    if (!x)
        return 1;
    std::printf("Démarrage jusqu'à la première vue et pic de mémoire après %d vues, écran %d x %d (Xvfb), "
                "%d essais de chaque%s\n",
                Vues - 1, EcranX::Largeur, EcranX::Hauteur, essais,
                feh.isEmpty() ? " — feh absent (apt-get install feh), pas de comparaison" : "");
    std::fflush(stdout);
    struct Cas {
        QString nom, dossier, prefixe;
        QSize taille;
    };
    for (const Cas& cas :
         {Cas{QStringLiteral("vues 1024 x 768"), QStringLiteral("D1024"), QStringLiteral("V"), QSize(1024, 768)},
          Cas{QStringLiteral("photos 12 MP (4000 x 3000)"), QStringLiteral("D4000"), QStringLiteral("P"),
              QSize(4000, 3000)}}) {
        const Cours cours = ecrireCours(cas.dossier, cas.prefixe, cas.taille);
        QList<double> demNous, demFeh, procNous, procFeh, memNous, memFeh;
        for (int i = 0; i < essais; ++i) {
            const Essai a = essayer(*x, programme, {cours.windows});
            if (a.demarrageMs < 0 || a.picMo < 0)
                std::fprintf(stderr, "Vuzaz : vue jamais montrée (%s)\n", qPrintable(cas.nom));
            if (a.demarrageMs >= 0) {
                demNous << a.demarrageMs;
                procNous << a.processeurMs;
            }
            if (a.picMo >= 0)
                memNous << a.picMo;
            if (feh.isEmpty())
                continue;
            const Essai b = essayer(*x, feh,
                                    QStringList{QStringLiteral("--fullscreen"), QStringLiteral("--hide-pointer")}
                                        + cours.fichiers);
            if (b.demarrageMs < 0 || b.picMo < 0)
                std::fprintf(stderr, "feh : vue jamais montrée (%s)\n", qPrintable(cas.nom));
            if (b.demarrageMs >= 0) {
                demFeh << b.demarrageMs;
                procFeh << b.processeurMs;
            }
            if (b.picMo >= 0)
                memFeh << b.picMo;
        }
        std::printf("\n%s\n", qPrintable(cas.nom));
        lignes(QStringLiteral("  démarrage → première vue"), QStringLiteral("ms"), demNous, demFeh, 0);
        lignes(QStringLiteral("  temps processeur jusque-là"), QStringLiteral("ms"), procNous, procFeh, 0);
        lignes(QStringLiteral("  pic de mémoire après %1 vues").arg(Vues - 1), QStringLiteral("Mo"), memNous, memFeh,
               1);
        std::fflush(stdout);
    }
    return 0;
}
