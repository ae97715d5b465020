#pragma once
#include "ClasseDEssai.h"
#include "EnvironnementTest.h"
#include "Horloge.h"
#include "Programme.h"

#include <QtTest>
#include <memory>

// What the tests that run the real classroom programs on a private X server
// share: the server `m_x` (two screens, see EcranX), started once for the
// test program, and before each test a fresh private tree holding the
// classroom of ClasseDEssai, the programs reading the real day. A test class
// derives from it and calls these from its own slots.
class EssaiClasse : public QObject {
protected:
    std::unique_ptr<EcranX> m_x;

    // From initTestCase.
    void demarrerEcranX()
    {
        QString erreur;
        m_x = EcranX::demarrer(&erreur);
        QVERIFY2(m_x, qPrintable(erreur));
    }
    // From init.
    static void preparerClasse()
    {
        EnvironnementTest::nouveau();
        Horloge::fixer(QDateTime()); // the programs read the real day
        QVERIFY(ClasseDEssai::preparer());
    }
};
