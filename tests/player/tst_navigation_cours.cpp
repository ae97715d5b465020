// The course model of the player without its window: every move through
// the one clamping rule, the course file read through the course reader,
// the signal of each change and the entries a move can reach next.
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "NavigationCours.h"

#include <QSignalSpy>
#include <QtTest>

using namespace FichiersTest;
using M = NavigationCours::Mouvement;

namespace {
// Builds a course of nombre entries named V101, V102 and so on; with finOuvrir the last one
// becomes an OUVRIR line, so entrees(3, true) gives V101, V102 and "OUVRIR 21 Suite.SQD", while
// nombre 0 gives an empty list even with finOuvrir.
QStringList entrees(int nombre, bool finOuvrir = false)
{
    QStringList e;
    for (int i = 0; i < nombre; ++i)
        e << QStringLiteral("V%1").arg(101 + i);
    if (finOuvrir && nombre > 0)
        e.last() = QStringLiteral("OUVRIR 21 Suite.SQD");
    return e;
}
}

// Each *_data slot fills the rows that QtTest feeds, one at a time, to the test slot of the same
// name.
class TstNavigationCours : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before every test function, so each one starts from a fresh
    // EnvironnementTest::nouveau().
    void init() { EnvironnementTest::nouveau(); }

    void mouvements_data()
    {
        QTest::addColumn<int>("vues");
        QTest::addColumn<bool>("finOuvrir");
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("mouvement");
        QTest::addColumn<int>("arrivee"); // -1: no move at all
        QTest::addColumn<bool>("butee");
        QTest::addColumn<bool>("change");
        // The move is stored as an int because the column is declared int; mouvements turns it
        // back into M.
        const auto ligne = [](const char* nom, int vues, bool ouvrir, int depart, M m, int arrivee, bool butee,
                              bool change) {
            QTest::newRow(nom) << vues << ouvrir << depart << int(m) << arrivee << butee << change;
        };
        ligne("suivante", 10, false, 3, M::Suivante, 4, false, true);
        ligne("suivante à la dernière", 10, false, 9, M::Suivante, 9, true, false);
        ligne("précédente", 10, false, 3, M::Precedente, 2, false, true);
        ligne("précédente à la première", 10, false, 0, M::Precedente, 0, true, false);
        ligne("plus deux", 10, false, 3, M::PlusDeux, 5, false, true);
        // From 8 of 10, PlusDeux is clamped to 9: it reaches the limit (butee) yet still moves
        // (change).
        ligne("plus deux avant la dernière", 10, false, 8, M::PlusDeux, 9, true, true);
        ligne("plus deux à la dernière", 10, false, 9, M::PlusDeux, 9, true, false);
        ligne("moins deux", 10, false, 3, M::MoinsDeux, 1, false, true);
        // From 2, MoinsDeux lands exactly on 0 with no butee; only the next row, from 1, is
        // clipped and reports butee.
        ligne("moins deux jusqu'à la première", 10, false, 2, M::MoinsDeux, 0, false, true);
        ligne("moins deux après la première", 10, false, 1, M::MoinsDeux, 0, true, true);
        ligne("première", 10, false, 6, M::Premiere, 0, false, true);
        ligne("première déjà", 10, false, 0, M::Premiere, 0, false, false);
        ligne("dernière", 10, false, 2, M::Derniere, 9, false, true);
        // With an OUVRIR line last, Derniere stops at 8, the last ordinary entry, not at index 9.
        ligne("dernière avant un cours suivant", 10, true, 2, M::Derniere, 8, false, true);
        // When the only entry is an OUVRIR line, Derniere gives no arrival at all.
        ligne("seule entrée, un cours suivant", 1, true, 0, M::Derniere, -1, false, false);
        ligne("une seule vue, suivante", 1, false, 0, M::Suivante, 0, true, false);
        ligne("une seule vue, plus deux", 1, false, 0, M::PlusDeux, 0, true, false);
        // On an empty course every move gives no arrival; each row's name carries the move's int
        // value so the names stay distinct.
        for (M m : {M::Suivante, M::Precedente, M::PlusDeux, M::MoinsDeux, M::Premiere, M::Derniere})
            QTest::newRow(qPrintable(QStringLiteral("cours vide %1").arg(int(m))))
                << 0 << false << 0 << int(m) << -1 << false << false;
    }
    void mouvements()
    {
        QFETCH(int, vues);
        QFETCH(bool, finOuvrir);
        QFETCH(int, depart);
        QFETCH(int, mouvement);
        QFETCH(int, arrivee);
        QFETCH(bool, butee);
        QFETCH(bool, change);
        NavigationCours n;
        n.definirCours(QStringLiteral("C:\\Tavelinx\\21 Moteur.SQD"), QStringLiteral("C:\\Tavelinx\\21"),
                       entrees(vues, finOuvrir));
        n.definirEtap(depart);
        QCOMPARE(n.etap(), depart);
        // The spy is made after the starting position is set, so only a signal from the move
        // itself is counted.
        QSignalSpy changements(&n, &NavigationCours::etapeChangee);

        // arrivee is asked first, before deplacer, and must agree with it on whether there is an
        // arrival and on its index.
        const std::optional<NavigationCours::Arrivee> prevue = n.arrivee(M(mouvement));
        const std::optional<NavigationCours::Arrivee> a = n.deplacer(M(mouvement));
        QCOMPARE(a.has_value(), arrivee >= 0);
        QCOMPARE(prevue.has_value(), a.has_value());
        if (a) {
            QCOMPARE(a->etap, arrivee);
            QCOMPARE(a->butee, butee);
            QCOMPARE(a->change, change);
            QCOMPARE(prevue->etap, a->etap);
        }
        // Without an arrival the position stays at depart.
        QCOMPARE(n.etap(), arrivee >= 0 ? arrivee : depart);
        // A move that changes the position emits etapeChangee once, with the new index as its
        // first argument; one that doesn't emits nothing.
        QCOMPARE(changements.size(), change ? 1 : 0);
        if (change)
            QCOMPARE(changements.first().first().toInt(), arrivee);
    }

    void indicesHorsDuCours_data()
    {
        QTest::addColumn<int>("vues");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("etap");
        // 5000 on a five-entry course clamps to 4, -3 to 0, 601 on 601 entries to 600, and any
        // index on an empty course to 0.
        QTest::newRow("au-delà") << 5 << 5000 << 4;
        QTest::newRow("négatif") << 5 << -3 << 0;
        QTest::newRow("601 sur 601") << 601 << 601 << 600;
        QTest::newRow("cours vide") << 0 << 7 << 0;
    }
    void indicesHorsDuCours()
    {
        QFETCH(int, vues);
        QFETCH(int, index);
        QFETCH(int, etap);
        NavigationCours n;
        n.definirCours(QString(), QStringLiteral("C:\\Tavelinx\\21"), entrees(vues));
        n.definirEtap(index);
        QCOMPARE(n.etap(), etap);
        // allerA gives a value only when the course has entries, and it lands on the same clamped
        // index as definirEtap.
        QCOMPARE(n.allerA(index).has_value(), vues > 0);
        QCOMPARE(n.etap(), etap);
        // entree answers an empty string for an index just before or just past the course.
        QCOMPARE(n.entree(-1), QString());
        QCOMPARE(n.entree(vues), QString());
    }

    // A course given whole starts at its first entry, tells the move there
    // when it was elsewhere, and keeps no entry past the course's limit.
    void nouveauCours_data()
    {
        QTest::addColumn<int>("avant");  // entries of the course before
        QTest::addColumn<int>("depart"); // where it stood
        QTest::addColumn<int>("donnees");
        QTest::addColumn<int>("gardees");
        QTest::addColumn<int>("signaux");
        QTest::newRow("depuis le milieu") << 10 << 3 << 5 << 5 << 1;
        QTest::newRow("déjà à la première") << 10 << 0 << 5 << 5 << 0;
        QTest::newRow("depuis la dernière d'un long cours") << 700 << 650 << 3 << 3 << 1;
        // MaxEntrees + 99 entries are cut down to MaxEntrees.
        QTest::newRow("au-delà de la limite")
            << 3 << 1 << NavigationCours::MaxEntrees + 99 << NavigationCours::MaxEntrees << 1;
        QTest::newRow("juste à la limite") << 3 << 0 << NavigationCours::MaxEntrees << NavigationCours::MaxEntrees << 0;
    }
    void nouveauCours()
    {
        QFETCH(int, avant);
        QFETCH(int, depart);
        QFETCH(int, donnees);
        QFETCH(int, gardees);
        QFETCH(int, signaux);
        NavigationCours n;
        n.definirCours(QString(), QStringLiteral("C:\\Tavelinx\\21"), entrees(avant));
        n.definirEtap(depart);
        // The starting position is clamped to the old course's last index, so no row can start
        // past its end.
        QCOMPARE(n.etap(), std::min(depart, n.vues() - 1));
        QSignalSpy changements(&n, &NavigationCours::etapeChangee);

        n.definirCours(QString(), QStringLiteral("C:\\Tavelinx\\22"), entrees(donnees));
        // A new course always starts at index 0, whatever the old position was.
        QCOMPARE(n.etap(), 0);
        QCOMPARE(n.vues(), gardees);
        QCOMPARE(n.entrees().size(), gardees);
        // The last kept entry is V(100 + gardees), so truncation keeps the first entries and drops
        // those at the end.
        QCOMPARE(n.entrees().last(), QStringLiteral("V%1").arg(100 + gardees));
        QCOMPARE(n.cours().entrees.size(), gardees);
        n.definirEtap(donnees - 1);
        QCOMPARE(n.etap(), gardees - 1);
        // Moving to donnees - 1 clamps to gardees - 1 and adds one signal when that is not 0; for
        // "au-delà de la limite" the reset from 1 gives one signal and the clamped move a second,
        // two in all.
        QCOMPARE(changements.size(), signaux + (gardees > 1 ? 1 : 0));
        if (signaux)
            QCOMPARE(changements.first().first().toInt(), 0);
    }

    void repetition()
    {
        NavigationCours n;
        // Before any button is recorded there is no move to repeat.
        QVERIFY(!n.repetition());
        n.definirDernierBouton(NavigationCours::Bouton::Avance);
        QCOMPARE(*n.repetition(), M::Suivante);
        n.definirDernierBouton(NavigationCours::Bouton::Recule);
        QCOMPARE(*n.repetition(), M::Precedente);
    }

    void atteignables_data()
    {
        QTest::addColumn<int>("vues");
        QTest::addColumn<int>("etap");
        QTest::addColumn<QList<int>>("attendues");
        // From 10 of 20 the order is next, previous, plus two, minus two, last, first: 11, 9, 12,
        // 8, 19, 0.
        QTest::newRow("milieu") << 20 << 10 << QList<int>{11, 9, 12, 8, 19, 0};
        // At index 0 the moves that stay at 0 or repeat an index already listed are left out,
        // leaving 1, 2 and 19.
        QTest::newRow("début") << 20 << 0 << QList<int>{1, 2, 19};
        QTest::newRow("fin") << 20 << 19 << QList<int>{18, 17, 0};
        // With two entries, next, plus two and last all give 1, which appears only once.
        QTest::newRow("deux vues") << 2 << 0 << QList<int>{1};
        QTest::newRow("une vue") << 1 << 0 << QList<int>{};
    }
    void atteignables()
    {
        QFETCH(int, vues);
        QFETCH(int, etap);
        QFETCH(QList<int>, attendues);
        NavigationCours n;
        n.definirCours(QString(), QStringLiteral("C:\\Tavelinx\\21"), entrees(vues));
        n.definirEtap(etap);
        QCOMPARE(n.atteignables(), attendues);
    }

    void lectureDuFichier_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // "-": no file
        QTest::addColumn<int>("lues");
        QTest::addColumn<QString>("chemin");
        // The first line is the course path and each later line is an entry, the blank one kept as
        // ""; the trailing CRLF adds no fourth entry, and the expected path has a capital V where
        // the file's line has a lowercase one.
        QTest::newRow("trois entrées") << QByteArray("C:\\vuzaz\\21\r\nV0101\r\n\r\nV0103\r\n") << 3
                                       << "C:\\Vuzaz\\21";
        // The "-" marker means no file is written at all.
        QTest::newRow("absent") << QByteArray("-") << 0 << "C:\\Avant";
        QTest::newRow("vide") << QByteArray() << 0 << "C:\\Avant";
        // A file holding only the path line reads no entries, so the earlier course is kept.
        QTest::newRow("une seule ligne") << QByteArray("C:\\Tavelinx\\21\r\n") << 0 << "C:\\Avant";
        QByteArray long700("C:\\Tavelinx\\21\r\n");
        for (int i = 0; i < 700; ++i)
            long700 += "V" + QByteArray::number(i) + "\r\n";
        // Of 700 entries only 601 are read.
        QTest::newRow("700 entrées") << long700 << 601 << "C:\\Tavelinx\\21";
    }
    void lectureDuFichier()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, lues);
        QFETCH(QString, chemin);
        // The file is written where natifC places Tavelinx/x.SQD, which charger is then given as
        // C:\Tavelinx\x.SQD.
        if (contenu != "-")
            ecrireOctets(natifC(QStringLiteral("Tavelinx/x.SQD")), contenu);
        NavigationCours n;
        n.definirCours(QStringLiteral("C:\\Avant.SQD"), QStringLiteral("C:\\Avant"), entrees(4));
        n.definirEtap(2);
        // When no entry is read, the earlier file, path, four entries and position 2 all stay;
        // when entries are read, the position resets to 0 and fichier names the new file.
        QCOMPARE(n.charger(QStringLiteral("C:\\Tavelinx\\x.SQD")), lues);
        QCOMPARE(n.chemin(), chemin);
        QCOMPARE(n.vues(), lues > 0 ? lues : 4);
        QCOMPARE(n.etap(), lues > 0 ? 0 : 2);
        QCOMPARE(n.fichier(), lues > 0 ? QStringLiteral("C:\\Tavelinx\\x.SQD") : QStringLiteral("C:\\Avant.SQD"));
        if (lues == 3)
            QCOMPARE(n.entrees(), (QStringList{"V0101", "", "V0103"}));
    }
};

TAVELINX_TEST_MAIN(TstNavigationCours)
#include "tst_navigation_cours.moc"
