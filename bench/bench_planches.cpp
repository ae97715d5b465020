// The designer's contact sheets ("Impression d'aperçu"): a sheet of six
// 12 MP photographs (4000 x 3000 JPEG), the time the window's thread spends
// in showing it, the time until its six places are filled, and the time to
// print it into a PDF file (its pictures decoded for paper, the window's
// thread drawing the page) with the longest the window's events waited
// meanwhile; with the process's peak memory.
//
//   bench_planches [runs, 5 by default]
#include "ContexteConcepteur.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "ImpAperC.h"
#include "OutilsBanc.h"
#include "VisioMain.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace Banc;

namespace {
constexpr int vues = 6;

}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int essais = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    EnvironnementTest::nouveau();
    DialoguesScriptes::installes();
    QTemporaryDir pdf;
    qputenv("TAVELINX_PRINT_DIR", QFile::encodeName(pdf.path()));
    const QString racine = EnvironnementTest::racineC() + "/Cours";
    ContexteConcepteur contexte;
    contexte.fichierSQD = coursDePhotos(racine, vues, 5);
    contexte.dossierCours = QStringLiteral("C:\\Cours");
    VisioMain apercu(contexte);
    apercu.setAttribute(Qt::WA_DeleteOnClose, false);
    {
        QSignalSpy rempli(&apercu, &VisioMain::grilleRemplie);
        if (apercu.remplissageEnCours())
            rempli.wait(120000);
    }
    const bool picRemis = remettrePicMemoire();
    std::printf("Planches contact : %d photos 12 MP (4000 x 3000), %d essais (ms)\n", vues, essais);
    ligne(QString(), QStringLiteral("cas"), QStringLiteral("médiane"), QStringLiteral("90 %"), QStringLiteral("max"));

    QList<double> appel, affichee, imprimee, bloquee;
    for (int e = 0; e < essais; ++e) {
        QElapsedTimer t;
        t.start();
        ImpAperC planches(&apercu, QStringLiteral("T.SQD"));
        QSignalSpy fin(&planches, &ImpAperC::plancheAffichee);
        appel.append(t.nsecsElapsed() / 1e6);
        if (planches.chargementEnCours() && !fin.wait(120000))
            return 1;
        affichee.append(t.nsecsElapsed() / 1e6);
        // The longest the window's events wait while the sheet prints.
        QElapsedTimer tic;
        double plusLongue = 0;
        QTimer battement;
        battement.setInterval(1);
        QObject::connect(&battement, &QTimer::timeout, [&] {
            plusLongue = std::max(plusLongue, tic.nsecsElapsed() / 1e6);
            tic.restart();
        });
        t.restart();
        tic.start();
        battement.start();
        bool faite = false;
        planches.PrintPage([&faite](Impression::Resultat) { faite = true; });
        while (!faite)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        plusLongue = std::max(plusLongue, tic.nsecsElapsed() / 1e6);
        battement.stop();
        imprimee.append(t.nsecsElapsed() / 1e6);
        bloquee.append(plusLongue);
    }
    ligneSerie(QStringLiteral("fenêtre occupée à l'ouverture"), appel);
    ligneSerie(QStringLiteral("planche affichée"), affichee);
    ligneSerie(QStringLiteral("planche imprimée (PDF)"), imprimee);
    ligneSerie(QStringLiteral("fenêtre occupée à l'impression"), bloquee);
    lignePicMemoire(picRemis);
    return 0;
}
