#pragma once
// Fixtures of the player's tests: course files, settings and the resume file
// of a private tree, and a player window whose end is recorded.
#include "BandeauLecteur.h"
#include "DernierCours.h"
#include "DialoguesScriptes.h"
#include "EcrivainFond.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FilmEnregistre.h"
#include "FichiersTest.h"
#include "FichierReprise.h"
#include "Horloge.h"
#include "LocaleSysteme.h"
#include "MonLatte.h"
#include "ReglagesRegistre.h"
#include "SonsEnregistres.h"
#include "VuesAttendues.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace CoursDEssai {

using namespace FichiersTest;

// A course file (relative to C:) on the views folder `dossierVues`, with
// `nombre` entries V0101, V0102... (views folder created when it is on C:).
inline void ecrireCours(const QString& fichierC, const QString& dossierVues, int nombre)
{
    QByteArray contenu = dossierVues.toLatin1() + "\r\n";
    for (int i = 1; i <= nombre; ++i)
        contenu += QStringLiteral("V%1").arg(100 + i, 4, 10, QLatin1Char('0')).toLatin1() + "\r\n";
    ecrireOctets(natifC(fichierC), contenu);
    if (dossierVues.startsWith(QStringLiteral("C:\\")))
        QDir().mkpath(natifC(dossierVues.mid(3).replace(u'\\', u'/')));
}

// The course "21 Moteur.SQD" (or `fichierC`) holding these entries, on the
// views folder `dossierVues`; the text is Windows-1252.
inline void ecrireCoursDe(const QStringList& entrees, const QString& dossierVues = QStringLiteral("C:\\Tavelinx\\21"),
                          const QString& fichierC = QStringLiteral("Tavelinx/21 Moteur.SQD"))
{
    QByteArray contenu = dossierVues.toLatin1() + "\r\n";
    for (const QString& e : entrees)
        contenu += e.toLatin1() + "\r\n";
    ecrireOctets(natifC(fichierC), contenu);
}

inline QString entreeNumero(int i)
{
    return QStringLiteral("V%1").arg(100 + i + 1, 4, 10, QLatin1Char('0'));
}

inline void reglage(const QString& section, const QString& cle, const QString& valeur)
{
    ReglagesRegistre::courant().EcritReglage(QStringLiteral("Tavelinx"), section, cle, valeur);
}
inline QString litReglage(const QString& section, const QString& cle)
{
    return ReglagesRegistre::courant().LitReglage(QStringLiteral("Tavelinx"), section, cle);
}

// The course most tests open: "21 Moteur.SQD" on the views folder C:\Tavelinx\21.
inline const QString coursW = QStringLiteral("C:\\Tavelinx\\21 Moteur.SQD");

// The remote-control file the tests give the player.
inline const QString teleInst = QStringLiteral("C:\\Tavelinx\\Instructeur.txt");
// What the player asked to write is on disk (the per-step files are
// written in the background).
inline void attendreEcritures()
{
    QVERIFY(EcrivainFond::commun().attendre(10000));
}
inline QByteArray octetsTelecommande()
{
    attendreEcritures();
    return lireOctets(natifC(QStringLiteral("Tavelinx/Instructeur.txt")));
}
inline QByteArray telecommande(const QString& ata, const QString& entree, int vues, const QString& suivante,
                               int etape)
{
    return (ata + "\r\n" + entree + "\r\n " + QString::number(vues) + " \r\n" + suivante + "\r\n "
            + QString::number(etape) + " \r\n")
        .toLatin1();
}

inline const QDate aujourdhui(2026, 3, 10);

// A course web site that answers nothing (no server on that loopback port):
// the player's tests never reach out past this machine for a missing view.
inline const QString siteMuet = QStringLiteral("http://127.0.0.1:1/846/");

// A course server that answers nothing (no server on that loopback port):
// the trainee-screen commands never leave this machine.
inline const QString serveurMuet = QStringLiteral("127.0.0.1:1");

// A fresh tree, today fixed, a 1024 x 768 screen, no box expected yet, and
// films played by the recording player.
inline void preparer()
{
    EnvironnementTest::nouveau();
    FilmEnregistre::installer();
    Horloge::fixer(QDateTime(aujourdhui, QTime(8, 0)));
    Ecran::fixer(QSize(1024, 768));
    DialoguesScriptes::installes().reinitialiser();
    QDir().mkpath(natifC(QStringLiteral("Tavelinx")));
    reglage(QStringLiteral("Chemin"), QStringLiteral("TeleInst"), teleInst);
    reglage(QStringLiteral("Configuration"), QStringLiteral("Site"), siteMuet);
    reglage(QStringLiteral("FichierEleve"), QStringLiteral("SvrAd"), serveurMuet);
}

// As preparer(), for the tests that walk the course "21 Moteur.SQD" of
// `nombre` views: the web view off and no sound played yet.
inline void preparerMoteur(int nombre)
{
    preparer();
    reglage(QStringLiteral("Configuration"), QStringLiteral("WEB"), QStringLiteral("0"));
    SonsEnregistres::installe().reinitialiser();
    ecrireCours(QStringLiteral("Tavelinx/21 Moteur.SQD"), QStringLiteral("C:\\Tavelinx\\21"), nombre);
}

// The player's ends, counted instead of ending the test program.
inline int& fins()
{
    static int n = 0;
    return n;
}

// A control of the player's window by its object name; a warning names a
// missing one.
template <typename T = QWidget> T* controle(const MonLatte& m, const QString& nom)
{
    T* c = m.findChild<T*>(nom);
    if (!c)
        qWarning() << "contrôle absent :" << nom;
    return c;
}
template <typename T = QWidget> T* controle(const std::unique_ptr<MonLatte>& m, const QString& nom)
{
    return controle<T>(*m, nom);
}

inline std::unique_ptr<MonLatte> demarrer(const QStringList& arguments = {})
{
    fins() = 0;
    MonLatte::definirFinProgramme([] { ++fins(); });
    auto m = std::make_unique<MonLatte>(arguments);
    m->Form_Load();
    return m;
}

using VuesAttendues::attendreImages;
using VuesAttendues::imageAttendue;
inline void attendreImages(const std::unique_ptr<MonLatte>& m)
{
    attendreImages(*m);
}

// The player on "21 Moteur.SQD", at entry `etape` and its picture shown,
// its housekeeping timer stopped so that no tick comes in the middle of a
// test.
inline std::unique_ptr<MonLatte> demarrerA(int etape)
{
    auto m = demarrer({coursW});
    controle<QTimer>(m, "Timer1")->stop();
    if (etape != 0)
        m->AllerA(etape);
    attendreImages(*m);
    return m;
}

}
