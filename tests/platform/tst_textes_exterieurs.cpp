// Texts and names that come from outside (files, course entries, servers):
// shown as they are in labels, boxes and tooltips, joined to their folder
// so that they mean a plain file of it, and cleared of a password only
// where it stands as a whole value.
#include "CheminWindows.h"
#include "DialoguesQt.h"
#include "EnvironnementTest.h"
#include "MasqueSecret.h"
#include "TexteBrut.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QStringList balises{
    "<img src=\"/dev/zero\">",
    "<b>V0101</b>",
    "<a href=\"file:///etc/passwd\">lien</a>",
    "  <table><tr><td>x</td></tr></table>",
    "V0101",
};

// What a tooltip shows, read as Qt reads it.
QString texteDeBulle(const QString& bulle)
{
    if (!Qt::mightBeRichText(bulle))
        return bulle;
    QTextDocument d;
    d.setHtml(bulle);
    return d.toPlainText();
}
}

class TstTextesExterieurs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void etiquettesEtBulles_data()
    {
        QTest::addColumn<QString>("texte");
        for (const QString& b : balises)
            QTest::newRow(qPrintable(b)) << b;
    }
    void etiquettesEtBulles()
    {
        QFETCH(QString, texte);
        QWidget fenetre;
        auto* colonne = new QVBoxLayout(&fenetre);
        auto* avant = new QLabel(texte);
        colonne->addWidget(avant);
        auto* cadre = new QWidget;
        auto* dedans = new QLabel(cadre);
        colonne->addWidget(cadre);
        TexteBrut::etiquettes(&fenetre);
        dedans->setText(texte); // given after: plain as well
        for (QLabel* l : {avant, dedans}) {
            QCOMPARE(l->textFormat(), Qt::PlainText);
            QCOMPARE(l->text(), texte);
        }
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.grab(); // painted as text: nothing is loaded
        QCOMPARE(texteDeBulle(TexteBrut::bulle(texte)), texte);
    }

    void boitesDeMessageEtDeSaisie()
    {
        DialoguesQt reels;
        const QString ligne = balises.first();
        QTimer::singleShot(0, this, [ligne] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(boite);
            QCOMPARE(boite->textFormat(), Qt::PlainText);
            QVERIFY(boite->text().contains(ligne));
            boite->button(QMessageBox::Ok)->click();
        });
        Dialogues& boites = reels;
        boites.message(nullptr, "Vue introuvable : " + ligne, "Attention", Dialogues::Icone::Exclamation);

        QTimer::singleShot(0, this, [ligne] {
            auto* boite = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(boite);
            QCOMPARE(boite->labelText(), ligne);
            for (QLabel* l : boite->findChildren<QLabel*>())
                QCOMPARE(l->textFormat(), Qt::PlainText);
            boite->setTextValue("V0102");
            boite->accept();
        });
        QCOMPARE(boites.saisie(nullptr, ligne, "Renommer"), std::optional<QString>("V0102"));
    }

    void nomsDansLeDossier_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("chemin"); // empty: refused
        QTest::addColumn<bool>("tape");      // also a typed name (no ".." inside)
        QTest::newRow("simple") << "V0101" << "/d/V0101" << true;
        QTest::newRow("blancs et accents") << "Vue été 2.bmp" << "/d/Vue été 2.bmp" << true;
        QTest::newRow("deux-points au milieu") << "a:b" << "/d/a:b" << true;
        QTest::newRow("ressource Qt") << ":x" << "" << false;
        QTest::newRow("ressource Qt seule") << ":" << "" << false;
        QTest::newRow("point") << "." << "" << false;
        QTest::newRow("point point") << ".." << "" << false;
        QTest::newRow("points au milieu") << "a..b" << "/d/a..b" << false;
        QTest::newRow("barre oblique") << "a/b" << "" << false;
        QTest::newRow("barre inverse") << "..\\x" << "" << false;
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << "" << false;
        QTest::newRow("saut de ligne") << "a\nb" << "" << false;
        QTest::newRow("vide") << "" << "" << false;
    }
    void nomsDansLeDossier()
    {
        QFETCH(QString, nom);
        QFETCH(QString, chemin);
        QFETCH(bool, tape);
        QCOMPARE(CheminWindows::dansLeDossier("/d", nom), chemin);
        QCOMPARE(CheminWindows::dansLeDossier("/d/", nom), chemin);
        QCOMPARE(CheminWindows::nomSimple(nom), !chemin.isEmpty());
        QCOMPARE(CheminWindows::nomDansLeDossier(nom), tape);
        QCOMPARE(CheminWindows::dansLeDossier(QString(), nom), QString());
    }

    void motDePasseMasque_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("réponse du serveur") << "530 Refus du mot de passe 21" << "21" << "530 Refus du mot de passe ***";
        QTest::newRow("entre guillemets") << "mot de passe « 21 » refusé." << "21" << "mot de passe « *** » refusé.";
        QTest::newRow("adresse, identifiant de même texte") << "ftp://846:846@serveur/" << "846"
                                                            << "ftp://846:***@serveur/";
        QTest::newRow("dans un chemin") << "Impossible d'écrire C:\\Tavelinx\\21\\V0101" << "21"
                                        << "Impossible d'écrire C:\\Tavelinx\\21\\V0101";
        QTest::newRow("dans un chemin du serveur") << "Échec sur /vuzaz/21/V0121.jpg" << "21"
                                                   << "Échec sur /vuzaz/21/V0121.jpg";
        QTest::newRow("dans un mot ou un nombre") << "V210 et 1214 et a21" << "21" << "V210 et 1214 et a21";
        QTest::newRow("seul") << "Mdp-Secret-42" << "Mdp-Secret-42" << "***";
        QTest::newRow("plusieurs fois") << "PASS s3cret (s3cret)" << "s3cret" << "PASS *** (***)";
        QTest::newRow("mot de passe vide") << "rien à cacher" << "" << "rien à cacher";
    }
    void motDePasseMasque()
    {
        QFETCH(QString, texte);
        QFETCH(QString, secret);
        QFETCH(QString, attendu);
        QCOMPARE(MasqueSecret::masquer(texte, secret), attendu);
    }
};

TAVELINX_TEST_MAIN(TstTextesExterieurs)
#include "tst_textes_exterieurs.moc"
