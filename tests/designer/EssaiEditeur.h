#pragma once
#include "BarreTexte.h"
#include "EssaiConcepteur.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "ListeFichiers.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "TypeLecteur.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <memory>

// What the tests of the view-text editor and of its layouts share: a product
// root with the chapter 21 (a course of three views, V0101 with a text in
// the base, V0102 and V0103 without) and the designer's main window on it,
// its editor shown.
class EssaiEditeur : public EssaiConcepteur {
public:
    static inline const QString app = QStringLiteral("Duzovodoridu");
    static inline const QString baseSQD = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
    static inline const QString ancienTampon = QStringLiteral("01/02/2025 à 10:00:00");
    static inline const QDateTime moment = QDateTime(QDate(2026, 12, 14), QTime(8, 15, 0));
    static inline const QString tampon = QStringLiteral("14/12/2026 à 08:15:00");

    // Before each test: the product, the base and the settings.
    void preparer(const QList<FabriqueBaseTexte::Ligne>& lignes = {
                      {"V0101", FabriqueBaseTexte::rtf("Vanne principale")}})
    {
        preparerConcepteur();
        figerPoste(moment);
        QDir().mkpath(FichiersTest::natifC("Tavelinx/21"));
        QImage vue(40, 30, QImage::Format_RGB32);
        vue.fill(Qt::red);
        QVERIFY(vue.save(FichiersTest::natifC("Tavelinx/21/V0101"), "BMP"));
        FichiersTest::ecrireOctets(FichiersTest::natifC("Tavelinx/21 Moteur.SQD"),
                                   "C:\\Tavelinx\\21\r\nV0101\r\nV0102\r\nV0103\r\n");
        QVERIFY(FabriqueBaseTexte::creer(base(), {{"21", lignes}}, ancienTampon));
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "CheminOrg", "C:\\Tavelinx");
        r.EcritReglage(app, "Chemin", "TextVisible", "Oui");
        r.EcritReglage(app, "Chemin", "BD", baseSQD);
    }
    void nettoyer()
    {
        nettoyerConcepteur();
        libererPoste();
    }

    // The started window with the course open.
    void demarrer()
    {
        EssaiConcepteur::demarrer();
        QVERIFY(FichiersTest::cliquerElement(c<ListeFichiers>("File1"), "21 Moteur.SQD"));
        QCOMPARE(list1()->count(), 3);
    }
    // The started window on the view `entree`, the whole text selected when asked.
    void demarrerSur(const QString& entree)
    {
        demarrer();
        if (QTest::currentTestFailed())
            return;
        choisir(entree);
    }
    void choisir(const QString& entree) { QVERIFY(FichiersTest::cliquerElement(list1(), entree)); }

    QListWidget* list1() { return c<QListWidget>("List1"); }
    QTextEdit* textA() { return c<QTextEdit>("TextA"); }
    QColor fond() { return textA()->palette().color(QPalette::Base); }

    // Selects characters [debut, fin) of the editor, as a drag of the mouse would.
    void selectionne(int debut, int fin)
    {
        QTextCursor curseur = textA()->textCursor();
        curseur.setPosition(debut);
        curseur.setPosition(fin, QTextCursor::KeepAnchor);
        textA()->setTextCursor(curseur);
        textA()->setFocus();
    }
    // A press and release on the toolbar image RTB(index).
    void appuie(int index)
    {
        QLabel* image = c<QLabel>(QStringLiteral("RTB(%1)").arg(index));
        QVERIFY(image && image->isVisible());
        QTest::mousePress(image, Qt::LeftButton);
        QTest::mouseRelease(image, Qt::LeftButton);
    }
    void clicCouleur(int index)
    {
        QLabel* swatch = c<QLabel>(QStringLiteral("RTC(%1)").arg(index));
        QVERIFY(swatch && swatch->isVisible());
        QTest::mouseClick(swatch, Qt::LeftButton);
    }

    QString base() { return FichiersTest::natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb"); }
    QStringList tampons() { return FabriqueBaseTexte::requete(base(), "SELECT MAJ FROM MAJ"); }
    QString texteStocke(const QString& entree, const QString& table = "21")
    {
        const QStringList t = FabriqueBaseTexte::requete(
            base(), QStringLiteral("SELECT Texte FROM \"%1\" WHERE Rpage = ?").arg(table), {entree});
        return t.size() == 1 ? t.first() : QStringLiteral("<%1 lignes>").arg(t.size());
    }
};
