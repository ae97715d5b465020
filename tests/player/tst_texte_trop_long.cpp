// The instruction-text panel of key I on the real player, given a view whose
// text is far longer than the designer's editor takes: the panel shows a
// line saying so, and the text is never laid out on the window's thread.
#include "BaseTexte.h"
#include "CoursDEssai.h"
#include "FabriqueBaseTexte.h"
#include "GestesDEssai.h"
#include "TexteInstructeur.h"

#include <QTextEdit>

using namespace CoursDEssai;
using namespace GestesDEssai;

class TstTexteTropLong : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        preparer();
        reglage("Configuration", "WEB", "0");
        ecrireCoursDe({"V0101", "V0102"});
        BaseTexte::attenteParDefaut() = 300;
    }
    void cleanup() { VERIFIER_DIALOGUES(); }

    void texteTropLong_data()
    {
        QTest::addColumn<int>("longueur"); // characters of plain text in the RTF
        QTest::addColumn<bool>("montre");
        QTest::newRow("dans la limite") << 1000 << true;
        QTest::newRow("au-delà de la limite") << int(BaseTexte::tailleMaxTexte) << false;
    }
    void texteTropLong()
    {
        QFETCH(int, longueur);
        QFETCH(bool, montre);
        const QString natif = natifC("Tavelinx/Vuzaz/Programmes/TextABC.mdb");
        QDir().mkpath(QFileInfo(natif).absolutePath());
        const QString rtf = FabriqueBaseTexte::rtf(QString(longueur, u'x'));
        QVERIFY(FabriqueBaseTexte::creer(natif, {{"21", {{"V0101", rtf}}}}, QStringLiteral("10/03/2026 à 08:00:00")));
        reglage("Chemin", "BD", QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\TextABC.mdb"));
        const auto m = demarrerA(0);
        touche(*m, 'I');
        QTRY_VERIFY(!m->texteInstructeur().enCours());
        auto* panneau = m->findChild<QTextEdit*>(QStringLiteral("TextInst"));
        QVERIFY(panneau);
        QVERIFY(panneau->isVisible());
        if (montre) {
            QCOMPARE(panneau->toPlainText(), QString(longueur, u'x'));
        } else {
            QCOMPARE(panneau->toPlainText(),
                     QStringLiteral("Le texte de cette vue est trop long pour être affiché (%1 caractères, au plus "
                                    "524288).")
                         .arg(rtf.size()));
        }
    }
};

TAVELINX_TEST_MAIN(TstTexteTropLong)
#include "tst_texte_trop_long.moc"
