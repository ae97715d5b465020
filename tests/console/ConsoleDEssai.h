#pragma once
// Fixtures of the console's tests: a private tree with text databases in
// the program folder, the console's settings, and a started console window.
#include "DialoguesScriptes.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "Instructeur.h"
#include "ReglagesRegistre.h"
#include "Twips.h"
#include "UtilisateursConsole.h"

#include <QDir>
#include <QtTest>
#include <memory>

namespace ConsoleDEssai {

using namespace FichiersTest;

inline const QString app = QStringLiteral("Instructeur");
inline const QString programmes = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes");

inline void reglage(const QString& section, const QString& cle, const QString& valeur)
{
    ReglagesRegistre::courant().EcritReglage(app, section, cle, valeur);
}
inline QString litReglage(const QString& section, const QString& cle)
{
    return ReglagesRegistre::courant().LitReglage(app, section, cle);
}
inline QString utilisateur(const QString& mot, int n)
{
    return UtilisateursConsole::lit(mot, n);
}

// The native path of a file of the program folder.
inline QString natifProgrammes(const QString& nom)
{
    return natifC(QStringLiteral("Tavelinx/Vuzaz/Programmes/") + nom);
}

// A text database in the program folder, chapter 21 holding V0101 and V0102
// (a single blank, as an empty text is stored).
inline void base(const QString& nom, const QString& texteV0101 = QStringLiteral("Texte de la vue un"))
{
    QDir().mkpath(natifProgrammes(QString()));
    QVERIFY(FabriqueBaseTexte::creer(natifProgrammes(nom),
                                     {{QStringLiteral("21"),
                                       {{QStringLiteral("V0101"), FabriqueBaseTexte::rtf(texteV0101)},
                                        {QStringLiteral("V0102"), FabriqueBaseTexte::rtf(QStringLiteral(" "))}}}},
                                     QStringLiteral("14/12/2026 à 08:15:00")));
}

// A fresh tree: program folder, a 1024 x 768 screen, the player's name
// known (no question at start-up), no box expected yet.
inline void preparer()
{
    EnvironnementTest::nouveau();
    Ecran::fixer(QSize(1024, 768));
    DialoguesScriptes::installes().reinitialiser();
    QDir().mkpath(natifProgrammes(QString()));
    reglage(QStringLiteral("Chemin"), QStringLiteral("AppNom"), QStringLiteral("Tavelinx"));
}

// User n with its local database in the program folder, made current.
inline void utilisateurLocal(int n, const QString& nom, const QString& fichier)
{
    UtilisateursConsole::ecrit(QStringLiteral("Nom"), n, nom);
    UtilisateursConsole::ecrit(QStringLiteral("BDloc"), n, programmes + u'\\' + fichier);
    UtilisateursConsole::ecrit(QStringLiteral("PosBD"), n, QStringLiteral("loc"));
    reglage(QStringLiteral("Utilisateurs"), QStringLiteral("Utilisateur"), QString::number(n));
}

// A started console; the scripted boxes must have come.
inline std::unique_ptr<Instructeur> demarrer()
{
    auto f = std::make_unique<Instructeur>();
    f->Form_Load();
    return f;
}

// Twips of a widget's left edge in its parent.
inline int gaucheTwips(const QWidget* w)
{
    return Twips::depuisPixels(w->x());
}

}
