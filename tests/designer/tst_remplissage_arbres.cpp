// The site trees filled from a listing by lots, off the window's thread:
// they end exactly as adding the entries one by one left them, and the
// event loop serves other controls while a long listing goes in.
#include "ArbresSite.h"
#include "AttenteSignal.h"
#include "EnvironnementTest.h"
#include "ListageSite.h"
#include "RemplissageArbres.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <optional>

namespace {
using Liste = std::optional<QList<EntreeFTP>>;

EntreeFTP entree(const QString& nom, bool dossier)
{
    EntreeFTP e;
    e.nom = nom;
    e.dossier = dossier;
    return e;
}

// Every node of a tree, depth first: its depth, text, key, picture and
// whether it is expanded.
QStringList decrire(const QTreeWidget& arbre)
{
    QStringList lignes;
    std::function<void(const QTreeWidgetItem*, int)> noeud = [&](const QTreeWidgetItem* n, int profondeur) {
        lignes << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(profondeur)
                      .arg(n->text(0), ArbresSite::cle(n))
                      .arg(ArbresSite::image(n))
                      .arg(n->isExpanded());
        for (int i = 0; i < n->childCount(); ++i)
            noeud(n->child(i), profondeur + 1);
    };
    for (int i = 0; i < arbre.topLevelItemCount(); ++i)
        noeud(arbre.topLevelItem(i), 0);
    return lignes;
}
}

class TstRemplissageArbres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void memesArbresQueUnParUn_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<Liste>("liste");
        QTest::newRow("dossier illisible") << "/a/b/" << Liste();
        QTest::newRow("dossier vide") << "/a/" << Liste(QList<EntreeFTP>{});
        QTest::newRow("racine") << "/" << Liste(QList<EntreeFTP>{entree("x", false), entree("d", true)});
        QTest::newRow("mêlée, doubles et dossiers cachés")
            << "/cours/21/"
            << Liste(QList<EntreeFTP>{entree("V1", false), entree("Sous", true), entree(".cache", true),
                                      entree("V1", false), entree("Sous", true), entree(".notes", false),
                                      entree("v1", false), entree("sous", true)});
        // Long enough to take several turns of the event loop: the click
        // posted at its start is served before it ends.
        QList<EntreeFTP> grande;
        for (int i = 0; i < 100000; ++i)
            grande << entree(QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0')), i % 10 == 3);
        QTest::newRow("100 000 entrées") << "/gros/" << Liste(grande);
    }
    void memesArbresQueUnParUn()
    {
        QFETCH(QString, chemin);
        QFETCH(Liste, liste);
        const QHash<int, QIcon> images;

        // As the explorer filled them before: one entry after the other.
        QTreeWidget dossiersAvant, fichiersAvant;
        ArbresSite avant(&dossiersAvant, &fichiersAvant, images);
        avant.construireChemin(chemin, "hote");
        const DictionnaireOrdonne d = ListageSite::entrees(chemin, liste.value_or(QList<EntreeFTP>{}));
        for (const auto& p : d.paires())
            avant.ajouter(p.first, p.second);

        // By lots, on shown trees that held an earlier listing.
        QWidget fenetre;
        auto* dossiers = new QTreeWidget(&fenetre);
        auto* fichiers = new QTreeWidget(&fenetre);
        auto* autre = new QPushButton("autre", &fenetre);
        fenetre.show();
        ArbresSite arbres(dossiers, fichiers, images);
        arbres.construireChemin("/ancien/", "hote");
        arbres.ajouter("/ancien/f", "f");
        arbres.ajouter("?/ancien/s/", "s");
        RemplissageArbres remplissage(arbres);
        QSignalSpy fini(&remplissage, &RemplissageArbres::fini);
        int servis = 0, servisPendant = 0;
        connect(autre, &QPushButton::clicked, this, [&] {
            ++servis;
            if (remplissage.enCours())
                ++servisPendant;
        });
        remplissage.demarrer(chemin, "hote", liste);
        QVERIFY(remplissage.enCours());
        // A click on another control while the fill goes on.
        QTimer::singleShot(0, autre, [autre] { QTest::mouseClick(autre, Qt::LeftButton); });
        AttenteSignal::jusquA(fini);
        QCOMPARE(fini.size(), 1);
        QVERIFY(!remplissage.enCours());
        QCOMPARE(servis, 1);
        if (liste && liste->size() >= 100000)
            QCOMPARE(servisPendant, 1);

        QCOMPARE(decrire(*dossiers), decrire(dossiersAvant));
        QCOMPARE(decrire(*fichiers), decrire(fichiersAvant));
        QCOMPARE(arbres.nombreFichiers(), avant.nombreFichiers());
        QVERIFY(arbres.selectionner(chemin));
        QCOMPARE(arbres.cleSelectionnee(), chemin);
    }

    // A long listing goes in over many turns of the event loop, and a stop
    // ends the fill before its next lot.
    void arretEntreDeuxLots()
    {
        QList<EntreeFTP> grande;
        for (int i = 0; i < 100000; ++i)
            grande << entree(QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0')), false);
        QTreeWidget dossiers, fichiers;
        ArbresSite arbres(&dossiers, &fichiers, {});
        RemplissageArbres remplissage(arbres);
        QSignalSpy fini(&remplissage, &RemplissageArbres::fini);
        bool arrete = false;
        // Stops as soon as the first lot is in.
        connect(fichiers.model(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (!std::exchange(arrete, true))
                QTimer::singleShot(0, &remplissage, &RemplissageArbres::arreter);
        });
        remplissage.demarrer("/gros/", "hote", grande);
        QVERIFY(fini.wait(60000));
        QVERIFY(arrete);
        QVERIFY(arbres.nombreFichiers() > 0);
        QVERIFY2(arbres.nombreFichiers() < grande.size(), qPrintable(QString::number(arbres.nombreFichiers())));
        QCOMPARE(fichiers.topLevelItem(0)->text(0), "N000000");
        QVERIFY(arbres.dossier("/gros/"));
    }

    // A new fill drops the one under way: one end, the last listing shown.
    void nouveauRemplissage()
    {
        QTreeWidget dossiers, fichiers;
        ArbresSite arbres(&dossiers, &fichiers, {});
        RemplissageArbres remplissage(arbres);
        QSignalSpy fini(&remplissage, &RemplissageArbres::fini);
        remplissage.demarrer("/a/", "hote", QList<EntreeFTP>{entree("premier", false)});
        remplissage.demarrer("/b/", "hote", QList<EntreeFTP>{entree("second", false)});
        AttenteSignal::jusquA(fini);
        // The dropped fill's worker ends too, and brings nothing.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(fini.size(), 1);
        QCOMPARE(decrire(fichiers), QStringList{"0|second|/b/second|0|0"});
    }
};

TAVELINX_TEST_MAIN(TstRemplissageArbres)
#include "tst_remplissage_arbres.moc"
