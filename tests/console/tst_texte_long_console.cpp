// The console's instructor text for texts of every length: a text past what
// the designer's editor takes is never read, one with more lines than the
// panel could show is never taken, and in both cases the panel says so in
// French while the console goes on following the player. The lines the
// panel counts are those the text's layout gives, counted no further than
// needed.
#include "ConsoleDEssai.h"
#include "BaseTexte.h"
#include "LecteurRtf.h"
#include "PanneauTexte.h"
#include "TexteTropLong.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace ConsoleDEssai;

namespace {
const QString visible = QStringLiteral("Texte de la vue un");

// An RTF of exactly `taille` characters whose visible text is `visible`:
// the rest is a group that every reader skips.
QString rtfDeTaille(qsizetype taille)
{
    const QString debut = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\remplissage ");
    const QString fin = QStringLiteral("}\\f0\\fs20 ") + visible + QStringLiteral("\\par}");
    return debut + QString(taille - debut.size() - fin.size(), u'x') + fin;
}

// An RTF of `lignes` short paragraphs.
QString rtfDeLignes(int lignes)
{
    QString corps;
    for (int i = 0; i < lignes; ++i)
        corps += QStringLiteral("ligne %1\\par ").arg(i);
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + corps + u'}';
}

// A view's text as trainers write them: three paragraphs, 1,716
// characters, a safety sentence in bold in the last one.
QString texteDeTroisParagraphes()
{
    const QString un = QStringLiteral(
        "Pr\\'e9sentez le circuit de conditionnement d'air dans son ensemble avant d'entrer dans le d\\'e9tail "
        "des organes. Rappelez que l'air pr\\'e9lev\\'e9 sur les moteurs ou sur le groupe auxiliaire arrive chaud "
        "et sous pression, qu'il traverse les vannes de r\\'e9gulation de d\\'e9bit, puis les \\'e9changeurs et la "
        "turbine de refroidissement avant d'\\'eatre m\\'e9lang\\'e9 \\'e0 l'air recycl\\'e9 de la cabine. "
        "Faites rep\\'e9rer sur la vue chaque vanne et chaque capteur, et demandez aux stagiaires d'indiquer le sens "
        "de circulation de l'air \\'e0 chaque \\'e9tape du trajet, du pr\\'e9l\\'e8vement jusqu'aux bouches de la "
        "cabine, puis les points de vidange du circuit.");
    const QString deux = QStringLiteral(
        "Insistez sur la r\\'e9gulation de temp\\'e9rature : le s\\'e9lecteur du poste de pilotage commande la "
        "vanne de m\\'e9lange, et le calculateur corrige en permanence la position de cette vanne d'apr\\'e8s les "
        "sondes de conduit et de cabine. Montrez comment une panne de sonde se traduit dans le poste et quelles "
        "alarmes s'allument, puis faites lire la page correspondante du manuel de maintenance. Laissez aux "
        "stagiaires le temps de noter les valeurs de consigne et les tol\\'e9rances avant de passer \\'e0 la vue "
        "suivante, et v\\'e9rifiez que chacun sait retrouver ces valeurs dans la documentation de l'avion.");
    const QString securite = QStringLiteral(
        "Avant toute intervention sur le circuit, v\\'e9rifiez que le pr\\'e9l\\'e8vement d'air est coup\\'e9, que "
        "les conduits sont d\\'e9pressuris\\'e9s et refroidis, et que les \\'e9tiquettes de consignation sont en "
        "place sur les commandes du poste de pilotage.");
    const QString trois = QStringLiteral(
        "Terminez par les questions des stagiaires, par un rappel des points de s\\'e9curit\\'e9 et par un court "
        "r\\'e9sum\\'e9 du trajet de l'air, que vous ferez refaire par un stagiaire au tableau sans regarder la vue "
        "ni ses notes ; gardez pour la fin les questions sur les pannes rencontr\\'e9es en atelier, puis faites "
        "ranger l'outil.");
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                          "\\viewkind4\\uc1\\pard\\f0\\fs20 ")
           + un + QStringLiteral("\\par\r\n") + deux + QStringLiteral("\\par\r\n\\b ") + securite
           + QStringLiteral("\\b0  ") + trois + QStringLiteral("\\par\r\n}\r\n");
}

// What of the text in `panneau` the trainer cannot read, empty when the
// whole of it shows in the part of the panel that nothing hides (its
// parents' edges, the controls over it), with nothing to scroll.
QString texteHorsDeVue(QTextEdit* panneau)
{
    if (!panneau->isVisible())
        return QStringLiteral("panneau caché");
    const QRect vu = panneau->visibleRegion().boundingRect();
    const QRect fenetre = panneau->viewport()->geometry();
    const int document = int(std::ceil(panneau->document()->size().height()));
    const int lisible = std::min(vu.bottom(), fenetre.bottom()) - fenetre.top() + 1;
    const QScrollBar* barre = panneau->verticalScrollBar();
    if (document <= lisible && barre->maximum() == 0)
        return QString();
    return QStringLiteral("%1 px de texte, %2 px lisibles, barre %3 jusqu'à %4")
        .arg(document)
        .arg(lisible)
        .arg(barre->isVisible() ? QStringLiteral("montrée") : QStringLiteral("cachée"))
        .arg(barre->maximum());
}

// The size of the first character in `panneau`, points.
double taillePremier(QTextEdit* panneau)
{
    QTextCursor c(panneau->document());
    c.setPosition(1);
    return c.charFormat().fontPointSize();
}

// The lines of `document` as its own layout lays the whole of it out.
int lignesMisesEnPage(QTextDocument& document)
{
    document.documentLayout()->documentSize();
    int n = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        n += std::max(1, b.layout()->lineCount());
    return n;
}
}

class TstTexteLongConsole : public QObject {
    Q_OBJECT

    QTextEdit* texte(Instructeur& f) { return f.findChild<QTextEdit*>(QStringLiteral("Text1")); }

    // The base with the three paragraphs on V101 and a short text on V102,
    // the player on V101.
    [[nodiscard]] bool baseTroisParagraphes()
    {
        QFile::remove(natifProgrammes(QStringLiteral("TextSQD.mdb")));
        if (!FabriqueBaseTexte::creer(natifProgrammes(QStringLiteral("TextSQD.mdb")),
                                      {{QStringLiteral("21"),
                                        {{QStringLiteral("V101"), texteDeTroisParagraphes()},
                                         {QStringLiteral("V102"), FabriqueBaseTexte::rtf(texteVue(2))}}}},
                                      QStringLiteral("14/12/2026 à 08:15:00")))
            return false;
        position("21", "V101", 2, "V102", 0);
        return true;
    }
    // The console started on that base, one tick given: none when the
    // base could not be made.
    std::unique_ptr<Instructeur> consoleSurTroisParagraphes()
    {
        if (!baseTroisParagraphes())
            return {};
        auto f = demarrerSansSuivi();
        tic(*f);
        return f;
    }

private Q_SLOTS:
    void init() { classeSuivie(); }
    void cleanup()
    {
        Horloge::fixer(QDateTime());
        VERIFIER_DIALOGUES();
    }

    // What the panel shows of a view's text, and that the console goes on
    // following: the next view's text comes when the player moves.
    void textesLongs_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("montre");
        const qsizetype limite = BaseTexte::tailleMaxTexte;
        QTest::newRow("juste sous la limite") << rtfDeTaille(limite - 1) << visible;
        QTest::newRow("à la limite") << rtfDeTaille(limite) << visible;
        QTest::newRow("un caractère de trop") << rtfDeTaille(limite + 1) << TexteTropLong::avis(limite + 1);
        QTest::newRow("50 Mo") << rtfDeTaille(50 * 1024 * 1024) << TexteTropLong::avis(50 * 1024 * 1024);
        QTest::newRow("60 lignes") << rtfDeLignes(60) << QString();
        QTest::newRow("20 000 lignes sous la limite")
            << rtfDeLignes(20000)
            << QStringLiteral("Le texte de cette vue a trop de lignes pour être affiché dans le panneau (plus de 78).");
    }
    void textesLongs()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, montre);
        QFile::remove(natifProgrammes(QStringLiteral("TextSQD.mdb")));
        QVERIFY(FabriqueBaseTexte::creer(
            natifProgrammes(QStringLiteral("TextSQD.mdb")),
            {{QStringLiteral("21"),
              {{QStringLiteral("V101"), rtf}, {QStringLiteral("V102"), FabriqueBaseTexte::rtf(texteVue(2))}}}},
            QStringLiteral("14/12/2026 à 08:15:00")));
        position("21", "V101", 2, "V102", 1);
        const auto f = demarrer();
        QTextEdit* panneau = texte(*f);
        QVERIFY(panneau);
        if (montre.isEmpty()) {
            // Within what the panel shows: the whole text, fitted.
            QTRY_VERIFY_WITH_TIMEOUT(panneau->toPlainText().startsWith(QStringLiteral("ligne 0\n")), 20000);
            QVERIFY(panneau->toPlainText().contains(QStringLiteral("ligne 59")));
            QVERIFY(panneau->isVisible());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(panneau->toPlainText(), montre, 20000);
            QVERIFY(panneau->isVisible());
        }
        // The console still follows the player.
        position("21", "V102", 2, "", 2);
        QTRY_COMPARE_WITH_TIMEOUT(panneau->toPlainText(), texteVue(2), 20000);
    }

    // A text of three paragraphs at every size the console takes, from
    // the sizes trainers give it down to the least it allows: the whole of
    // it shows, nothing to scroll, once the window has its size and after
    // another view and back; the window made larger again gives the text
    // the user's size back. Nothing of the display settings is written
    // meanwhile.
    void texteEntierAChaqueTaille_data()
    {
        QTest::addColumn<QSize>("taille"); // none: the least the window allows
        QTest::newRow("1000 x 700") << QSize(1000, 700);
        QTest::newRow("900 x 700") << QSize(900, 700);
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("la plus petite") << QSize();
    }
    void texteEntierAChaqueTaille()
    {
        QFETCH(QSize, taille);
        QVERIFY(baseTroisParagraphes());
        const QString marge = utilisateur(QStringLiteral("Marge"), 1);
        const auto f = demarrerSansSuivi();
        QTextEdit* panneau = texte(*f);
        tic(*f);
        QTRY_VERIFY(panneau->toPlainText().startsWith(QStringLiteral("Présentez le circuit")));
        QCOMPARE(panneau->toPlainText().size(), 1716 + 2);
        f->resize(taille.isValid() ? taille : f->minimumSize());
        QTRY_COMPARE(f->size(), taille.isValid() ? taille : f->minimumSize());
        QTRY_VERIFY2(texteHorsDeVue(panneau).isEmpty(), qPrintable(texteHorsDeVue(panneau)));
        // Larger is refused while the text is already made smaller to fit.
        QVERIFY(f->panneau()->resserrement() > 0);
        const double ajustee = taillePremier(panneau);
        QTest::keyClick(panneau, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(DialoguesScriptes::installes().bips, 1);
        QCOMPARE(f->panneau()->taillePolice(), 6);
        QCOMPARE(taillePremier(panneau), ajustee);
        QVERIFY2(texteHorsDeVue(panneau).isEmpty(), qPrintable(texteHorsDeVue(panneau)));
        // Another view, then this one again.
        position("21", "V102", 2, "", 1);
        tic(*f);
        QTRY_COMPARE(panneau->toPlainText(), texteVue(2));
        position("21", "V101", 2, "V102", 0);
        tic(*f);
        QTRY_VERIFY(panneau->toPlainText().startsWith(QStringLiteral("Présentez le circuit")));
        QTRY_VERIFY2(texteHorsDeVue(panneau).isEmpty(), qPrintable(texteHorsDeVue(panneau)));
        QVERIFY(litReglage(QStringLiteral("Police"), QStringLiteral("Taille")).isEmpty());
        QCOMPARE(utilisateur(QStringLiteral("Marge"), 1), marge);
        QCOMPARE(f->panneau()->taillePolice(), 6);
        // Room enough again: the stored 10 points plus the step.
        f->resize(1600, 1200);
        QTRY_COMPARE(f->size(), QSize(1600, 1200));
        QTextCursor fin(panneau->document());
        fin.movePosition(QTextCursor::End);
        QTRY_COMPARE(fin.charFormat().fontPointSize(), 16.0);
        QTRY_VERIFY2(texteHorsDeVue(panneau).isEmpty(), qPrintable(texteHorsDeVue(panneau)));
    }

    // The keypad's − and + on a text made smaller to fit: − shows it 5
    // points smaller than it is shown, + brings it back, and no larger
    // than fits.
    void moinsEtPlusSurUnTexteResserre()
    {
        const auto f = consoleSurTroisParagraphes();
        QVERIFY(f);
        QTextEdit* panneau = texte(*f);
        QTRY_VERIFY(panneau->toPlainText().startsWith(QStringLiteral("Présentez le circuit")));
        f->resize(800, 600);
        QTRY_VERIFY(f->panneau()->resserrement() > 5);
        const double ajustee = taillePremier(panneau);
        QTest::keyClick(panneau, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(taillePremier(panneau), ajustee - 5);
        QCOMPARE(f->panneau()->resserrement(), 0);
        QTest::keyClick(panneau, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(taillePremier(panneau), ajustee);
        QCOMPARE(DialoguesScriptes::installes().bips, 0);
        QTest::keyClick(panneau, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(taillePremier(panneau), ajustee);
        QCOMPARE(DialoguesScriptes::installes().bips, 1);
        QVERIFY2(texteHorsDeVue(panneau).isEmpty(), qPrintable(texteHorsDeVue(panneau)));
        // The step now stands for the size shown: the larger window keeps it.
        f->resize(1600, 1200);
        QTRY_COMPARE(f->size(), QSize(1600, 1200));
        QCoreApplication::processEvents();
        QCOMPARE(taillePremier(panneau), ajustee);
    }

    // What other hands write into the panel (the notes' lines) is never
    // refitted with the sizes of the text that was there: a resize leaves
    // it as written.
    void autreTexteLaisseTelQuel()
    {
        const auto f = consoleSurTroisParagraphes();
        QVERIFY(f);
        QTextEdit* panneau = texte(*f);
        QTRY_VERIFY(panneau->toPlainText().startsWith(QStringLiteral("Présentez le circuit")));
        f->resize(800, 600);
        QTRY_VERIFY(f->panneau()->resserrement() > 0);
        QStringList notes;
        for (int i = 1; i <= 30; ++i)
            notes << QStringLiteral("17/12/2026 08:%1 SQD : vérifier la vanne de mélange").arg(i, 2, 10, QLatin1Char('0'));
        const QString ligne = notes.join(u'\n');
        panneau->setPlainText(ligne);
        QTextCursor c(panneau->document());
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const QTextCharFormat avant = c.charFormat();
        f->resize(1600, 1200);
        QTRY_COMPARE(f->size(), QSize(1600, 1200));
        QCoreApplication::processEvents();
        QCOMPARE(panneau->toPlainText(), ligne);
        for (int i = 1; i <= ligne.size(); ++i) {
            c.setPosition(i);
            QCOMPARE(c.charFormat().fontPointSize(), avant.fontPointSize());
        }
    }

    // The lines counted are the layout's own, for texts of every shape at
    // several widths; counting stops just past the bound it is given.
    void lignesComptees_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<int>("largeur");
        const QString longue = QString(40, u'x') + QStringLiteral(" mot");
        QString paragraphe;
        for (int i = 0; i < 60; ++i)
            paragraphe += QStringLiteral("un mot de plus ");
        const QString entete = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0");
        QTest::newRow("court") << FabriqueBaseTexte::rtf(QStringLiteral("Texte")) << 600;
        QTest::newRow("vide") << QString() << 600;
        QTest::newRow("paragraphes vides") << entete + QStringLiteral("\\fs20 a\\par\\par\\par b\\par}") << 600;
        QTest::newRow("long paragraphe") << entete + QStringLiteral("\\fs24 ") + paragraphe + QStringLiteral("\\par}")
                                         << 500;
        QTest::newRow("long paragraphe étroit")
            << entete + QStringLiteral("\\fs24 ") + paragraphe + QStringLiteral("\\par}") << 120;
        QTest::newRow("mot plus long que la ligne")
            << entete + QStringLiteral("\\fs40 ") + longue + QStringLiteral("\\par}") << 150;
        QTest::newRow("tailles et alignements")
            << entete + QStringLiteral("\\qc\\fs56 Titre centr\\'e9\\par\\pard\\qr\\fs16 ") + paragraphe
                   + QStringLiteral("\\par\\pard\\qj\\fs30 ") + paragraphe + QStringLiteral("\\par}")
            << 400;
    }
    void lignesComptees()
    {
        QFETCH(QString, rtf);
        QFETCH(int, largeur);
        QTextEdit panneau;
        QTextDocument* document = panneau.document()->clone(&panneau);
        LecteurRtf::charger(document, rtf);
        document->setTextWidth(largeur);
        const int comptees = PanneauTexte::compterLignes(*document, 1000);
        std::unique_ptr<QTextDocument> copie(document->clone());
        copie->setTextWidth(largeur);
        QCOMPARE(comptees, lignesMisesEnPage(*copie));
        if (comptees > 2)
            QCOMPARE(PanneauTexte::compterLignes(*document, 1), 2);
    }

    // The largest last-line index a fitting can show: the smallest size
    // plus the step less the reduction stays at 1 point or more.
    void lignesMax_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<int>("pas");
        QTest::addColumn<int>("lignes");
        const QString entete = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0");
        // 10 points + 6: a reduction of 15 at most, index 77 rounds to 15.
        QTest::newRow("10 points") << entete + QStringLiteral("\\fs20 a\\par}") << 6 << 77;
        QTest::newRow("le plus petit compte") << entete + QStringLiteral("\\fs40 a\\fs20 b\\par}") << 6 << 77;
        QTest::newRow("pas négatif") << entete + QStringLiteral("\\fs20 a\\par}") << -5 << 22;
        QTest::newRow("jamais sous 20") << entete + QStringLiteral("\\fs2 a\\par}") << -5 << 20;
    }
    void lignesMax()
    {
        QFETCH(QString, rtf);
        QFETCH(int, pas);
        QFETCH(int, lignes);
        QTextDocument document;
        LecteurRtf::charger(&document, rtf);
        QCOMPARE(PanneauTexte::lignesMax(document, pas), lignes);
    }
};

TAVELINX_TEST_MAIN(TstTexteLongConsole)
#include "tst_texte_long_console.moc"
