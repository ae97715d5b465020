// Time from a move to the view being on screen, in the real player window
// (offscreen): views of 1024 x 768 and 4000 x 3000 pixels (JPEG) on a
// 1920 x 1080 screen, decoded ahead of time (the trainer talks between two
// moves) and decoded at the move (ahead-of-time decoding off), with a full-
// size decode of the same files for reference; then the tail of the slide
// change (99th percentile and maximum) while another program floods the
// disk with flushed writes, the remote-control file written in the
// background as the player does and, for comparison, flushed before each
// move as it once was; and the keypad's skip of two views. Prints tables.
//
//   bench_affichage [number of views, 12 by default]
//   bench_affichage memoire [number of views, 600 by default]
//       the peak memory of the player after stepping through a course of
//       12 MP photographs (4000 x 3000), each decoded at the screen's size.
//       The pictures are made first; the player walks them in a process of
//       its own ("bench_affichage parcours <course> <number>"), whose peak
//       is the one printed.
#include "CarteLecteurs.h"
#include "ChargeurImage.h"
#include "AffichageImage.h"
#include "DecodagesComptes.h"
#include "DecodeurVues.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "ExecutionProgramme.h"
#include "FichierTelecommande.h"
#include "FichiersTest.h"
#include "MonLatte.h"
#include "ReglagesRegistre.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "OutilsBanc.h"

using namespace Banc;

namespace {
// The talk between two moves: the event loop turns.
void parler(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Another program writing to the same disk: 8 MB at a time, each flushed.
class Inondation {
public:
    explicit Inondation(const QString& dossier)
        : m_fil([this, dossier] {
            const QByteArray bloc(8 * 1024 * 1024, 'x');
            const QString fichier = dossier + QStringLiteral("/inondation.bin");
            while (!m_fin) {
                QFile f(fichier);
                if (!f.open(QIODevice::WriteOnly))
                    return;
                f.write(bloc);
                f.flush();
                ::fsync(f.handle());
                f.close();
            }
            QFile::remove(fichier);
        })
    {
    }
    ~Inondation()
    {
        m_fin = true;
        m_fil.join();
    }

private:
    std::atomic<bool> m_fin{false};
    std::thread m_fil;
};

// A course of `nombre` views of `taille` in the folder `dossier` of
// C:\Tavelinx: `distinctes` pictures, each file of the course a hard link
// to one of them (the decoder keys by path: each is decoded on its own).
QString ecrireCours(const QString& dossier, const QSize& taille, int nombre, int distinctes)
{
    const QString racine = EnvironnementTest::racineC() + "/Tavelinx/" + dossier;
    QDir().mkpath(racine);
    QByteArray cours = QStringLiteral("C:\\Tavelinx\\%1\r\n").arg(dossier).toLatin1();
    for (int i = 0; i < nombre; ++i) {
        const QString nom = QStringLiteral("V%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        const QString fichier = racine + u'/' + nom;
        if (i < distinctes)
            FichiersTest::ecrireOctets(fichier, vue(taille, i + 7));
        else if (::link(QFile::encodeName(racine + QStringLiteral("/V%1").arg(i % distinctes + 1, 4, 10, QLatin1Char('0'))).constData(),
                        QFile::encodeName(fichier).constData()) != 0)
            FichiersTest::ecrireOctets(fichier, vue(taille, i + 7));
        cours += nom.toLatin1() + "\r\n";
    }
    FichiersTest::ecrireOctets(EnvironnementTest::racineC() + "/Tavelinx/" + dossier + ".SQD", cours);
    return QStringLiteral("C:\\Tavelinx\\%1.SQD").arg(dossier);
}

// A move ends when its picture is on screen: the window shows it once decoded.
void attendreVue(MonLatte& m)
{
    while (AffichageImage::enAttente(m.affichage()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The player's part of the memory case, in a process of its own (see main):
// the course opened and walked, then the peak of that process.
int parcours(const QString& fichier, int nombre)
{
    const long avant = picMemoireKo();
    MonLatte m({fichier});
    DecodeurVues& d = m.affichage().decodeurVues();
    const DecodagesComptes comptes;
    d.definirDecodage(comptes.fonction());
    m.Form_Load();
    QElapsedTimer t;
    t.start();
    for (int i = 1; i < nombre; ++i) {
        m.AllerA(i);
        attendreVue(m);
        parler(5);
    }
    parler(500);
    std::printf("Cours de %d photos 12 MP (4000 x 3000), écran 1920 x 1080, parcouru en %.1f s\n", nombre,
                t.elapsed() / 1000.0);
    std::printf("  pic de mémoire du lecteur : %.1f Mo (%.1f Mo avant d'ouvrir le cours)\n", picMemoireKo() / 1024.0,
                avant / 1024.0);
    // What is kept at the end: among the views a move can reach from the
    // last one (the others were let go as the walk went on).
    int gardees = 0;
    qint64 octets = 0;
    for (int i : {nombre - 1, nombre - 2, nombre - 3, 0}) {
        const DecodeurVues::Demande demande{m.navigation().chemin() + u'\\' + m.navigation().entree(i),
                                            DecodeurVues::Mise::Etiree, Ecran::tailleTwips(), Ecran::dpi()};
        if (servieAussitot(d, comptes, demande)) {
            ++gardees;
            octets += d.demander(demande).futur.result().image.sizeInBytes();
        }
    }
    std::printf("  images gardées : %d, %.1f Mo (plafond %.1f Mo)\n", gardees, octets / 1048576.0,
                DecodeurVues::imagesGardees * 1920.0 * 1080 * 4 / 1048576.0);
    return 0;
}

// The pictures are made here; the player walks them in a process of its
// own, so that the peak is the player's, not that of the picture generator.
int memoire(int nombre)
{
    const QString fichier = ecrireCours(QStringLiteral("M12"), QSize(4000, 3000), nombre, 6);
    std::printf("  pic de mémoire du générateur d'images : %.1f Mo\n", picMemoireKo() / 1024.0);
    std::fflush(stdout);
    QProcess joueur;
    joueur.setProcessChannelMode(QProcess::ForwardedChannels);
    joueur.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("parcours"), fichier, QString::number(nombre)});
    if (!joueur.waitForFinished(-1))
        return 1;
    return joueur.exitCode();
}

void afficher(const QString& vue, const QString& cas, const Mesure& m)
{
    ligne(vue, cas, QString::number(m.mediane, 'f', 1), QString::number(m.p90, 'f', 1), QString::number(m.maxi, 'f', 1));
}

void afficherQueue(const QString& cas, const Mesure& m)
{
    ligne(QString(), cas, QString::number(m.mediane, 'f', 1), QString::number(m.p99, 'f', 1),
          QString::number(m.maxi, 'f', 1));
}

// Lets the background decoding of the next view finish, as the trainer's
// talk does between two moves.
bool attendrePret(const DecodagesComptes& comptes, const QString& nom)
{
    QElapsedTimer t;
    t.start();
    while (comptes.finies(nom) == 0 && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return comptes.finies(nom) > 0;
}
}

int main(int argc, char* argv[])
{
    // The walk of the memory case: the test tree and settings of the process
    // that started it.
    const bool parcoursSeul = argc > 3 && QByteArray(argv[1]) == "parcours";
    if (parcoursSeul) // its allocator as the player's
        ExecutionProgramme::reglerMemoire(ExecutionProgramme::Memoire::UneArene);
    else
        EnvironnementTest::preparer();
    // The walk's boxes (the warning of a long course) answered as the tests answer them.
    static DialoguesScriptes dialogues;
    if (parcoursSeul)
        Dialogues::installer(&dialogues);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const bool modeMemoire = argc > 1 && QByteArray(argv[1]) == "memoire";
    const int argNombre = modeMemoire ? 2 : 1;
    const int nombre = argc > argNombre ? std::max(3, QByteArray(argv[argNombre]).toInt()) : (modeMemoire ? 600 : 12);
    const QSize ecran(1920, 1080);
    Ecran::fixer(ecran);
    ReglagesRegistre::courant().EcritReglage("Tavelinx", "Configuration", "WEB", "0");
    ReglagesRegistre::courant().EcritReglage("Tavelinx", "Chemin", "TeleInst", "C:\\Tavelinx\\Instructeur.txt");
    MonLatte::definirFinProgramme([] {});
    if (parcoursSeul)
        return parcours(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (modeMemoire)
        return memoire(nombre);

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
            const DecodagesComptes comptes;
            m.affichage().decodeurVues().definirDecodage(comptes.fonction());
            m.Form_Load();
            QList<double> ms;
            for (int i = 1; i < nombre; ++i) {
                if (!attendrePret(comptes, noms[i]))
                    std::printf("  (vue %d pas prête)\n", i);
                QElapsedTimer t;
                t.start();
                m.AllerA(i);
                attendreVue(m);
                ms << t.nsecsElapsed() / 1e6;
                if (m.findChild<QLabel*>(QStringLiteral("Vue"))->pixmap().isNull())
                    std::printf("  (vue %d absente !)\n", i);
            }
            const Mesure r = resumer(ms);
            afficher(libelle, QStringLiteral("décodée d'avance"), r);
        }
        // Decoded at the move.
        {
            MonLatte m({fichier});
            m.affichage().decodeurVues().definirAnticipation(false);
            m.Form_Load();
            QList<double> ms;
            for (int i = 1; i < nombre; ++i) {
                QElapsedTimer t;
                t.start();
                m.AllerA(i);
                attendreVue(m);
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

    // The tail of the slide change while another program floods the disk.
    {
        const int moves = 200;
        const QString fichier = ecrireCours(QStringLiteral("Q"), QSize(1024, 768), 40, 40);
        std::printf("\nQueue du changement de vue, 1024 x 768, %d déplacements (aller-retour), "
                    "disque inondé d'écritures vidées (ms)\n", moves);
        ligne(QString(), QStringLiteral("cas"), QStringLiteral("médiane"), QStringLiteral("99 %"), QStringLiteral("max"));
        for (const bool synchrone : {true, false}) {
            MonLatte m({fichier});
            m.Form_Load();
            parler(300);
            const Inondation inondation(EnvironnementTest::racineC() + "/Tavelinx");
            QList<double> ms;
            int etap = 0, sens = 1;
            for (int i = 0; i < moves; ++i) {
                if (etap + sens < 0 || etap + sens >= 40)
                    sens = -sens;
                etap += sens;
                QElapsedTimer t;
                t.start();
                if (synchrone) {
                    // As it once was: the remote-control file flushed before the picture.
                    FichierTelecommande::Position p;
                    p.ata = QStringLiteral("Q");
                    p.entree = m.navigation().entree(etap);
                    p.vues = 40;
                    p.etape = etap;
                    FichierTelecommande::ecrire(QStringLiteral("C:\\Tavelinx\\Instructeur.txt"), p);
                }
                m.AllerA(etap);
                attendreVue(m);
                ms << t.nsecsElapsed() / 1e6;
                parler(30);
            }
            afficherQueue(synchrone ? QStringLiteral("fichier écrit avant l'image") : QStringLiteral("fichier écrit en fond"),
                          resumer(ms));
            m.lien().attendre();
        }
    }

    // The keypad's skip of two views, 4000 x 3000 photographs.
    {
        const QString fichier = ecrireCours(QStringLiteral("S"), QSize(4000, 3000), 30, 30);
        std::printf("\nSaut de deux vues (touche + du pavé), 4000 x 3000 (ms)\n");
        ligne(QString(), QStringLiteral("cas"), QStringLiteral("médiane"), QStringLiteral("99 %"), QStringLiteral("max"));
        MonLatte m({fichier});
        m.Form_Load();
        QList<double> ms;
        for (int i = 0; i + 2 < 30; i += 2) {
            parler(400);
            QElapsedTimer t;
            t.start();
            m.deplacements().plusDeux();
            attendreVue(m);
            ms << t.nsecsElapsed() / 1e6;
        }
        afficherQueue(QStringLiteral("+2, vue décodée d'avance"), resumer(ms));
    }
    return 0;
}
