// Typing in the designer's view-text editor: the time a key takes (the key
// event, the editor's change and its change tracking) in texts whose
// stored form is about 4, 100 and 400 KB, and the one check made when
// typing pauses. Beside it, the time to write the whole text as RTF, which
// is what each key cost when the tracking wrote it at every key. Prints
// the ratio of the 400 KB key to the 4 KB key.
//
//   bench_frappe [keys]
#include "BarreTexte.h"
#include "EcrivainRtf.h"
#include "EditeurTexte.h"
#include "OutilsBanc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdio>

namespace {
// A text of paragraphs with bold and coloured words, whose RTF is about `ko` KB.
QString texteDe(int ko)
{
    QTextDocument document;
    QTextCursor c(&document);
    QTextCharFormat normal, gras, rouge;
    gras.setFontWeight(QFont::Bold);
    rouge.setForeground(Qt::red);
    int i = 0;
    while (EcrivainRtf::ecrire(document).size() < ko * 1024) {
        for (int k = 0; k < std::max(2, ko / 2); ++k, ++i) {
            c.insertText(QStringLiteral("Vérifier la vanne principale %1 ").arg(i), normal);
            c.insertText(QStringLiteral("avant"), i % 3 ? gras : rouge);
            c.insertText(QStringLiteral(" la mise en pression du circuit.\n"), normal);
        }
    }
    return EcrivainRtf::ecrire(document);
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int touches = argc > 1 ? std::max(10, atoi(argv[1])) : 200;
    std::printf("Frappe dans l'éditeur de texte, %d touches par taille (ms)\n", touches);
    Banc::ligne(QStringLiteral("texte"), QStringLiteral("mesure"), QStringLiteral("médiane"), QStringLiteral("90e"),
                QStringLiteral("max"));
    double parTouche4 = 0, parTouche400 = 0;
    for (const int ko : {4, 100, 400}) {
        QTextEdit edition;
        BarreTexte barre;
        EditeurTexte editeur(&edition, &barre);
        const QString rtf = texteDe(ko);
        editeur.setLongueurStockee([n = rtf.size()]() -> std::optional<qsizetype> { return n; });
        edition.resize(800, 600);
        edition.show();
        if (!QTest::qWaitForWindowExposed(&edition))
            return 1;
        editeur.charger(rtf);
        QTextCursor fin = edition.textCursor();
        fin.movePosition(QTextCursor::End);
        edition.setTextCursor(fin);
        QList<double> cles, ecritures;
        for (int t = 0; t < touches; ++t) {
            QElapsedTimer chrono;
            chrono.start();
            QTest::keyClick(&edition, t % 2 ? Qt::Key_Backspace : Qt::Key_A);
            cles << chrono.nsecsElapsed() / 1e6;
        }
        for (int t = 0; t < 10; ++t) {
            QElapsedTimer chrono;
            chrono.start();
            const QString ecrit = EcrivainRtf::ecrire(*edition.document());
            ecritures << chrono.nsecsElapsed() / 1e6;
        }
        QElapsedTimer pause;
        pause.start();
        editeur.suitLeTexte();
        const double verification = pause.nsecsElapsed() / 1e6;
        const QString nom = QStringLiteral("%1 Ko").arg(rtf.size() / 1024);
        Banc::ligne(nom, QStringLiteral("une touche"), QString::number(Banc::resumer(cles).mediane, 'f', 3),
                    QString::number(Banc::resumer(cles).p90, 'f', 3),
                    QString::number(Banc::resumer(cles).maxi, 'f', 3));
        Banc::ligne(QString(), QStringLiteral("RTF entier (chaque touche avant)"),
                    QString::number(Banc::resumer(ecritures).mediane, 'f', 3),
                    QString::number(Banc::resumer(ecritures).p90, 'f', 3),
                    QString::number(Banc::resumer(ecritures).maxi, 'f', 3));
        Banc::ligne(QString(), QStringLiteral("vérification à la pause"), QString::number(verification, 'f', 3),
                    QString(), QString());
        if (ko == 4)
            parTouche4 = Banc::resumer(cles).mediane;
        if (ko == 400)
            parTouche400 = Banc::resumer(cles).mediane;
    }
    std::printf("rapport d'une touche, 400 Ko / 4 Ko : %.2f\n", parTouche4 > 0 ? parTouche400 / parTouche4 : 0.0);
    return 0;
}
