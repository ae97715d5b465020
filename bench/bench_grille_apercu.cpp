// The designer's course preview ("Aperçu"): the time from the grid being
// asked for to its 42 cells filled, for a course of 12 MP photographs
// (4000 x 3000 JPEG), cold (the files dropped from the system's page cache
// first) and warm (read again at once); with the time the window's thread
// spent in the call that starts the fill, and the process's peak memory.
//
//   bench_grille_apercu [runs, 5 by default]
#include "ContexteConcepteur.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "OutilsBanc.h"
#include "VisioMain.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <fcntl.h>
#include <unistd.h>

using namespace Banc;

namespace {
constexpr int cellules = 42;

// Drops the course's pictures from the page cache (written back first).
void oublier(const QString& dossier)
{
    for (const QString& f : QDir(dossier).entryList(QDir::Files)) {
        const int d = ::open(QFile::encodeName(dossier + u'/' + f).constData(), O_RDONLY);
        if (d < 0)
            continue;
        ::fdatasync(d);
        ::posix_fadvise(d, 0, 0, POSIX_FADV_DONTNEED);
        ::close(d);
    }
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int essais = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    EnvironnementTest::nouveau();
    DialoguesScriptes::installes();
    const QString racine = EnvironnementTest::racineC() + "/Cours";
    ContexteConcepteur contexte;
    contexte.fichierSQD = coursDePhotos(racine, cellules, 3);
    contexte.dossierCours = QStringLiteral("C:\\Cours");
    // The pictures' generator is not the preview: its peak is left out.
    const bool picRemis = remettrePicMemoire();
    std::printf("Aperçu du concepteur : %d photos 12 MP (4000 x 3000), %d essais (ms)\n", cellules, essais);
    ligne(QString(), QStringLiteral("cas"), QStringLiteral("médiane"), QStringLiteral("90 %"), QStringLiteral("max"));

    QList<double> froid, chaud, appelFroid, appelChaud;
    for (int e = 0; e < essais; ++e) {
        VisioMain v(contexte);
        v.setAttribute(Qt::WA_DeleteOnClose, false);
        v.show();
        {
            QSignalSpy premier(&v, &VisioMain::grilleRemplie);
            if (v.remplissageEnCours())
                premier.wait(120000);
        }
        auto* liste = v.findChild<QListWidget*>(QStringLiteral("List1"));
        for (int passe = 0; passe < 2; ++passe) {
            if (passe == 0)
                oublier(racine + "/V");
            // A fill leaves its last entry selected, and the next fill
            // starts there: nothing selected, each fill is the whole grid
            // from the first entry.
            liste->clearSelection();
            liste->setCurrentRow(-1);
            QSignalSpy rempli(&v, &VisioMain::grilleRemplie);
            QElapsedTimer t;
            t.start();
            v.FillGrid();
            const double appel = t.nsecsElapsed() / 1e6;
            if (v.remplissageEnCours() && !rempli.wait(120000))
                return 1;
            const double total = t.nsecsElapsed() / 1e6;
            (passe == 0 ? froid : chaud).append(total);
            (passe == 0 ? appelFroid : appelChaud).append(appel);
            // The whole grid decoded, every time.
            int images = 0;
            for (int k = 0; k < cellules; ++k)
                if (auto* c = v.findChild<QLabel*>(QStringLiteral("Ico(%1)").arg(k)); c && !c->pixmap().isNull())
                    ++images;
            if (images != cellules) {
                std::fprintf(stderr, "%d cellules remplies sur %d\n", images, cellules);
                return 1;
            }
        }
        v.close();
    }
    ligneSerie(QStringLiteral("grille remplie, à froid"), froid);
    ligneSerie(QStringLiteral("grille remplie, à chaud"), chaud);
    ligneSerie(QStringLiteral("fenêtre occupée, à froid"), appelFroid);
    ligneSerie(QStringLiteral("fenêtre occupée, à chaud"), appelChaud);
    lignePicMemoire(picRemis);
    return 0;
}
