// What the console does about a failure of the course's following, without
// a window: which failures leave it to the forced manual mode, which tell
// the player is not running or the database has no table, the number a
// failed text read is told by, and the description shown.
#include "EnvironnementTest.h"
#include "ErreurBase.h"
#include "ReactionEchec.h"
#include "SuiviCours.h"

#include <QApplication>

using Reaction = ReactionEchec::Reaction;

// Checks ReactionEchec, the console's choice of what to do after a failed read of the course's
// following, without opening a window.
class TstSuiviReactionEchec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a following failure number with the reaction expected: end of file,
    // permission denied and disk not ready force the manual mode, a missing table gives
    // PasDeTable, a missing file or bad name gives LecteurAbsent, and the rest give Replacer.
    void reaction_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<Reaction>("reaction");
        QTest::newRow("end of file") << int(SuiviCours::FinDeFichier) << Reaction::ModeForce;
        QTest::newRow("permission denied") << int(SuiviCours::PermissionRefusee) << Reaction::ModeForce;
        QTest::newRow("disk not ready") << int(SuiviCours::DisqueNonPret) << Reaction::ModeForce;
        QTest::newRow("no table") << int(SuiviCours::TableAbsente) << Reaction::PasDeTable;
        QTest::newRow("file not found") << int(SuiviCours::FichierIntrouvable) << Reaction::LecteurAbsent;
        QTest::newRow("bad file name") << int(SuiviCours::NomIncorrect) << Reaction::LecteurAbsent;
        QTest::newRow("folder not found") << int(SuiviCours::CheminIntrouvable) << Reaction::Replacer;
        QTest::newRow("no row") << int(SuiviCours::PasDeLigne) << Reaction::Replacer;
        QTest::newRow("overflow") << int(SuiviCours::Depassement) << Reaction::Replacer;
        QTest::newRow("type mismatch") << int(SuiviCours::TypeIncompatible) << Reaction::Replacer;
        // The one row with a bare number and no SuiviCours name: it must still come out as
        // Replacer.
        QTest::newRow("database busy") << 3260 << Reaction::Replacer;
    }
    void reaction()
    {
        QFETCH(int, numero);
        QFETCH(Reaction, reaction);
        // The reaction depends on the number alone, so a base failure must first be turned into a
        // number by numeroLecture.
        QCOMPARE(ReactionEchec::pour(numero), reaction);
    }

    void numeroLecture_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("numero");
        QTest::newRow("no table") << int(CodeBase::TableAbsente) << int(SuiviCours::TableAbsente);
        // Two different base codes give the same following number, so both lead to the same
        // reaction.
        QTest::newRow("not a chapter code") << int(CodeBase::NomDeTableInvalide) << int(SuiviCours::TableAbsente);
        QTest::newRow("no row") << int(CodeBase::PasDeLigne) << int(SuiviCours::PasDeLigne);
        // 3260 is the bare number that reaction_data maps to Replacer, so a busy base ends in that
        // reaction.
        QTest::newRow("database busy") << int(CodeBase::BaseOccupee) << 3260;
        QTest::newRow("not a database") << int(CodeBase::PasUneBase) << 3343;
    }
    void numeroLecture()
    {
        QFETCH(int, code);
        QFETCH(int, numero);
        // The message "x" plays no part: only the code decides the number.
        QCOMPARE(ReactionEchec::numeroLecture(ErreurBase(CodeBase(code), QStringLiteral("x"))), numero);
    }

    void description_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("donnee");
        QTest::addColumn<QString>("montree");
        // An empty given text means the shown text is the following's own description of the
        // number.
        QTest::newRow("the system's") << int(SuiviCours::FichierIntrouvable) << QString()
                                      << SuiviCours::description(SuiviCours::FichierIntrouvable);
        QTest::newRow("the database's own") << int(SuiviCours::TableAbsente) << QStringLiteral("Table 99 absente")
                                            << QStringLiteral("Table 99 absente");
    }
    void description()
    {
        QFETCH(int, numero);
        QFETCH(QString, donnee);
        QFETCH(QString, montree);
        // Without this check, an empty expected text could match an empty result and the fallback
        // row would pass without testing anything.
        QVERIFY(!montree.isEmpty());
        QCOMPARE(ReactionEchec::description(numero, donnee), montree);
    }
};

TAVELINX_TEST_MAIN(TstSuiviReactionEchec)
#include "tst_suivi_reaction_echec.moc"
