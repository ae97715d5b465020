// The real message and input boxes show their whole title on a 1024 x 768
// screen, whatever the length of their text: the designer's questions and
// messages with the shortest texts they carry, checked by the layout check
// (VerificationDisposition) once each box is on show.
#include "DemarrageProgramme.h"
#include "DialoguesQt.h"
#include "EnvironnementTest.h"
#include "VerificationDisposition.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QtTest>

class TstTitresBoites : public QObject {
    Q_OBJECT

    // The layout check's faults for the box the call opens, then closed.
    QStringList fautesDe(const std::function<void()>& ouvrir)
    {
        // The list starts with "aucune boîte", so a box that never becomes the active modal
        // widget, or never gets exposed, fails the test with that fault rather than passing with
        // an empty list.
        QStringList fautes{QStringLiteral("aucune boîte")};
        // A zero-delay timer runs only once `ouvrir()` has entered the box's own modal event loop.
        // Capturing `fautes` by reference is fine because `ouvrir()` does not return until the box
        // is closed.
        QTimer::singleShot(0, this, [&] {
            // The box the call opened is found as the application's active modal widget. If that
            // widget is not a QDialog, the lambda leaves the initial fault in place.
            auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            // The layout check runs only on a box that is on screen. A failed exposure wait keeps
            // the "aucune boîte" fault.
            if (QTest::qWaitForWindowExposed(boite))
                fautes = VerificationDisposition().verifier(boite);
            // Rejecting the box ends the modal call inside `ouvrir()`. Without this, the test
            // would block for ever.
            boite->reject();
        });
        ouvrir();
        return fautes;
    }

private slots:
    // The program is prepared once for the whole test case, under this test's name.
    void initTestCase() { DemarrageProgramme::preparer(*qApp, QStringLiteral("tst_titres_boites")); }
    // Each data row starts in a fresh test environment.
    void init() { EnvironnementTest::nouveau(); }

    void message_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("boutons");
        // The button sets travel as ints in the data table and are cast back to
        // `Dialogues::Boutons` in `message()`.
        const int ok = int(Dialogues::Boutons::Ok), ouiNon = int(Dialogues::Boutons::OuiNon);
        QTest::newRow("cours vide") << "Pour tester un déroulé il faut en sélectionner un..."
                                    << "Merci de séléctionner un cours, ça m'aidera !!!" << ok;
        QTest::newRow("exercice") << "Veuillez effectuer l'exercice suivant:"
                                  << "Vanne" << ok;
        QTest::newRow("message") << "Messieurs - Dames..."
                                 << "Pause" << ok;
        QTest::newRow("600 vues") << "Ce Vuzaz doit être découpé"
                                  << "Le nombre de vues est limité à 600." << ok;
        QTest::newRow("fichier indisponible") << "Opération non effectuée"
                                              << "Fichier indisponible" << ok;
        QTest::newRow("table créée") << "Information"
                                     << "La Table 21 a été créée" << ok;
        QTest::newRow("nettoyage") << "Nettoyage base de donnée."
                                   << "Rien à faire." << ok;
        QTest::newRow("biscotte") << "J'ai faim d'une biscotte"
                                  << "Zorbec dirait ''Périphérique non disponible''" << ok;
        // The Oui/Non rows check that the title still fits when the box holds two buttons instead
        // of one.
        QTest::newRow("suppression") << "Attention irrémédiable"
                                     << "Voulez-vous SUPPRIMER la table 21" << ouiNon;
        QTest::newRow("effacement") << "Attention foutu..."
                                    << "Cette base contient 3 enregistrements..." << ouiNon;
        QTest::newRow("base texte") << "Base de donnée texte"
                                    << "Pas de base" << ok;
        QTest::newRow("réglages") << "Duzovodoridu de cours"
                                  << "Réinitialiser ?" << ouiNon;
        QTest::newRow("êtes vous sûr") << "Êtes vous SUR ???"
                                       << "Oui ?" << ouiNon;
        QTest::newRow("problème à distance") << "Problème à distance"
                                             << "Réessayer ?" << ouiNon;
        QTest::newRow("redimensionner") << "Redimensionner la vue"
                                        << "Impossible." << ok;
        QTest::newRow("convertir") << "Convertir en JPG"
                                   << "Choisissez d'abord la vue." << ok;
    }
    void message()
    {
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFETCH(int, boutons);
        DialoguesQt reels;
        const QStringList fautes = fautesDe([&] {
            // The box has no parent and a question icon, and `std::nullopt` is passed as the last
            // argument.
            reels.message(nullptr, texte, titre, Dialogues::Icone::Question, Dialogues::Boutons(boutons), std::nullopt);
        });
        // All faults are joined one per line, so a failure names every layout problem of the box
        // at once.
        QVERIFY2(fautes.isEmpty(), qPrintable(u'\n' + fautes.join(u'\n')));
    }

    void saisie_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("invite");
        QTest::newRow("ata") << "Dans quel Ata ?"
                             << "Ata... (Maximum trois chiffres)";
        QTest::newRow("titre du cours") << "Comment s'appelle cette présentation ?"
                                        << "Titre du cours";
        QTest::newRow("court") << "Nom ?"
                               << "Nom";
    }
    void saisie()
    {
        QFETCH(QString, titre);
        QFETCH(QString, invite);
        DialoguesQt reels;
        // The input box opens with "21" as its prefilled text and `false` as its last argument.
        // The same layout check applies as for the messages.
        const QStringList fautes = fautesDe([&] { reels.saisie(nullptr, invite, titre, QStringLiteral("21"), false); });
        QVERIFY2(fautes.isEmpty(), qPrintable(u'\n' + fautes.join(u'\n')));
    }
};

TAVELINX_TEST_MAIN_ECRAN_CLASSE(TstTitresBoites)
#include "tst_titres_boites.moc"
