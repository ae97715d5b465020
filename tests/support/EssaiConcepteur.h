#pragma once
#include "AttenteSignal.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "LanceurEnregistreur.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "TypeLecteur.h"
#include "VueAffichee.h"

#include <QApplication>
#include <QtTest>
#include <memory>

// What the tests of the designer's main window share: the window `f`, the
// display mode simulated for the whole test program, and before each test
// fresh drives and settings, the scripted dialogs and the recording
// launcher emptied and a 1280 x 1024 screen. A test class derives from it
// and calls these from its own slots.
class EssaiConcepteur : public QObject {
public:
    std::unique_ptr<Organisate> f;
    ModeAffichageSimule affichage;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    LanceurEnregistreur& lanceur() { return LanceurEnregistreur::installe(); }
    // A control of the main window by its object name.
    template <typename T = QWidget>
    T* c(const QString& nom) { return FichiersTest::controle<T>(f.get(), nom); }

    // From initTestCase and cleanupTestCase.
    void installerAffichage() { ModeAffichage::installer(&affichage); }
    void retirerAffichage() { ModeAffichage::installer(nullptr); }
    // From init, before the test's own files and settings.
    void preparerConcepteur()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        lanceur().reinitialiser();
        Ecran::fixer(QSize(1280, 1024));
    }
    // From cleanup: the window closed and the screen given back.
    void nettoyerConcepteur()
    {
        f.reset();
        Ecran::liberer();
    }
    // From init, for a station at a fixed time: the clock at `maintenant`,
    // the drives fixed disks and the product name read again.
    void figerPoste(const QDateTime& maintenant)
    {
        Horloge::fixer(maintenant);
        TypeLecteur::fixer(TypeLecteur::Type::Fixe);
        sAppNom().clear();
    }
    // From cleanup, after figerPoste: the clock and the drives given back.
    void libererPoste()
    {
        Horloge::fixer(QDateTime());
        TypeLecteur::fixer(std::nullopt);
    }
    // The main window started on its settings (and the course of the
    // command line, when given) and shown.
    void demarrer(const QString& ligneCommande = QString())
    {
        f = std::make_unique<Organisate>();
        QVERIFY(f->demarrer(ligneCommande));
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    // Returns once the picture last asked for is on show in `Vue` (it is
    // decoded off the window's thread), at once when none is under way.
    void attendreVue()
    {
        auto* vue = f->findChild<VueAffichee*>();
        QSignalSpy montree(vue, &VueAffichee::montree);
        if (vue->enCours())
            AttenteSignal::jusquA(montree);
    }
    // The picture on show once its decode has ended.
    QImage imageVue()
    {
        attendreVue();
        return f->imageVue();
    }
};

// For a test that opens the main window when its class does not: the
// display mode simulated and a 1280 x 1024 screen, both given back at the
// end of the scope.
struct AffichageConcepteur {
    ModeAffichageSimule affichage;
    AffichageConcepteur()
    {
        ModeAffichage::installer(&affichage);
        Ecran::fixer(QSize(1280, 1024));
    }
    ~AffichageConcepteur()
    {
        ModeAffichage::installer(nullptr);
        Ecran::liberer();
    }
    AffichageConcepteur(const AffichageConcepteur&) = delete;
    AffichageConcepteur& operator=(const AffichageConcepteur&) = delete;
};

// The top-level window of that type on show (the one a button opened),
// null when there is none.
template <typename T>
T* fenetreOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* fenetre = qobject_cast<T*>(w); fenetre && fenetre->isVisible())
            return fenetre;
    return nullptr;
}
