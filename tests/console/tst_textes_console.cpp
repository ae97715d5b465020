// What the console says without a window: the box of a failed start-up
// step or command, and a user's name shown as a menu caption exactly as
// typed.
#include "EchecInstructeur.h"
#include "EnvironnementTest.h"
#include "LibelleMenu.h"

#include <QApplication>

class TstTextesConsole : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives an error number and an optional description, then the box's expected text and
    // title. Number 340 gives the same user-selection text and start-up title whether or not a
    // description is given.
    void boiteEchec_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("titre");
        QTest::newRow("no user entry") << 340 << QString()
                                       << "Allez séléctionner un utilisateur (En le créant le cas échéant)."
                                       << "Initialisation du programme";
        QTest::newRow("no user entry, a description given")
            << 340 << "Fichier introuvable"
            << "Allez séléctionner un utilisateur (En le créant le cas échéant)."
            << "Initialisation du programme";
        // For 53, the text contains the folder path that boiteEchec passes to boite, not the
        // description.
        QTest::newRow("console's folder missing")
            << 53 << "Fichier introuvable"
            << "Cela ne fonctionne pas car le chemin C:\\Tavelinx\\Vuzaz\\Programmes n'existe pas!"
            << "Erreur insoluble";
        // Here the description follows "Cela ne fonctionne pas car..." directly. The 3343 row
        // shows that an empty description leaves only that prefix.
        QTest::newRow("database busy") << 3260 << "Base utilisée par un autre utilisateur"
                                       << "Cela ne fonctionne pas car...Base utilisée par un autre utilisateur"
                                       << "Erreur insoluble";
        QTest::newRow("no description") << 3343 << QString() << "Cela ne fonctionne pas car..."
                                        << "Erreur insoluble";
    }
    void boiteEchec()
    {
        QFETCH(int, numero);
        QFETCH(QString, description);
        QFETCH(QString, texte);
        QFETCH(QString, titre);
        // This path must match the one written in the 53 row's expected text.
        const EchecInstructeur::Boite b = EchecInstructeur{numero, description}.boite(
            QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes"));
        QCOMPARE(b.texte, texte);
        QCOMPARE(b.titre, titre);
    }

    // Qt reads a single & in a menu caption as a shortcut marker. So each & in a name must become
    // && to show literally, e.g. R&D becomes R&&D.
    void libelle_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("plain") << "SQD"
                               << "SQD";
        QTest::newRow("one ampersand") << "R&D"
                                       << "R&&D";
        QTest::newRow("two ampersands") << "A&&B"
                                        << "A&&&&B";
        QTest::newRow("leading and trailing") << "&X&"
                                              << "&&X&&";
        // An empty name stays empty in both directions.
        QTest::newRow("empty") << QString() << QString();
    }
    void libelle()
    {
        QFETCH(QString, nom);
        QFETCH(QString, libelle);
        QCOMPARE(LibelleMenu::depuisNom(nom), libelle);
        // The reverse call must undo the doubling, so each row checks the round trip both ways.
        QCOMPARE(LibelleMenu::versNom(libelle), nom);
    }
};

TAVELINX_TEST_MAIN(TstTextesConsole)
#include "tst_textes_console.moc"
