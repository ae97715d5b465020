// Typing in the designer's view-text editor as the author feels it: each
// key timed from the moment it is due to the moment the editor has painted
// it, keys coming at a typist's pace (230 to 310 ms apart, about 270), so
// that the work the editor does once typing pauses (the change tracking,
// EditeurTexte::delaiSuivi after the last key) falls between two keys and
// holds up the next one as much as it really does. Texts whose stored form
// is about 4 KB (the peer: what a key costs in a short text), 100 and
// 400 KB. Beside it, the time to write the whole text as RTF, which is what
// the pause cost when the tracking wrote it in one go. Prints median, 95th
// percentile and worst per size, then the 400 KB tail against the peer's.
//
//   bench_frappe [keys per size]
#include "BarreTexte.h"
#include "EcrivainRtf.h"
#include "EditeurTexte.h"
#include "OutilsBanc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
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

// The editor box, noting when it last finished painting.
class EditionChronometree : public QTextEdit {
public:
    explicit EditionChronometree(const QElapsedTimer& horloge)
        : m_horloge(horloge)
    {
    }
    qint64 peinte = -1; // ns on the clock

protected:
    void paintEvent(QPaintEvent* evenement) override
    {
        QTextEdit::paintEvent(evenement);
        peinte = m_horloge.nsecsElapsed();
    }

private:
    const QElapsedTimer& m_horloge;
};

// Lets the event loop run (timers, the pause's work, painting) until the
// clock reaches `ns`.
void laisserTournerJusqua(const QElapsedTimer& horloge, qint64 ns)
{
    while (horloge.nsecsElapsed() < ns)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

double quantile(QList<double> ms, double q)
{
    std::sort(ms.begin(), ms.end());
    return ms.isEmpty() ? 0 : ms[std::min<qsizetype>(ms.size() - 1, qsizetype(ms.size() * q))];
}

struct Queue {
    double mediane = 0, p95 = 0, maxi = 0;
};
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int touches = argc > 1 ? std::max(10, atoi(argv[1])) : 60;
    std::printf("Frappe dans l'éditeur de texte, %d touches par taille, 230 à 310 ms entre deux (ms)\n", touches);
    Banc::ligne(QStringLiteral("texte"), QStringLiteral("mesure"), QStringLiteral("médiane"), QStringLiteral("95e"),
                QStringLiteral("max"));
    Queue pair, grand;
    for (const int ko : {4, 100, 400}) {
        QElapsedTimer horloge;
        horloge.start();
        EditionChronometree edition(horloge);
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
        QRandomGenerator hasard(20261215);
        QList<double> latences;
        qint64 echeance = horloge.nsecsElapsed() + 300'000'000;
        for (int t = 0; t < touches; ++t) {
            laisserTournerJusqua(horloge, echeance);
            edition.peinte = -1;
            QTest::keyClick(&edition, t % 2 ? Qt::Key_Backspace : Qt::Key_A);
            while (edition.peinte < 0)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            latences << (edition.peinte - echeance) / 1e6;
            echeance += qint64(230 + hasard.bounded(81)) * 1'000'000;
        }
        // The pause after the last key, so that its work is done before the next size.
        laisserTournerJusqua(horloge, horloge.nsecsElapsed() + 400'000'000);
        QList<double> ecritures;
        for (int t = 0; t < 10; ++t) {
            QElapsedTimer chrono;
            chrono.start();
            const QString ecrit = EcrivainRtf::ecrire(*edition.document());
            ecritures << chrono.nsecsElapsed() / 1e6;
        }
        const Queue q{quantile(latences, 0.5), quantile(latences, 0.95), quantile(latences, 1.0)};
        Banc::ligne(QStringLiteral("%1 Ko").arg(rtf.size() / 1024), QStringLiteral("touche due → peinte"),
                    QString::number(q.mediane, 'f', 2), QString::number(q.p95, 'f', 2),
                    QString::number(q.maxi, 'f', 2));
        Banc::ligne(
            QString(), QStringLiteral("RTF entier en une fois"), QString::number(quantile(ecritures, 0.5), 'f', 2),
            QString::number(quantile(ecritures, 0.95), 'f', 2), QString::number(quantile(ecritures, 1.0), 'f', 2));
        if (ko == 4)
            pair = q;
        if (ko == 400)
            grand = q;
    }
    std::printf("pair : texte de 4 Ko. 400 Ko / pair : médiane %.2f / %.2f, 95e %.2f / %.2f, max %.2f / %.2f ms\n",
                grand.mediane, pair.mediane, grand.p95, pair.p95, grand.maxi, pair.maxi);
    return 0;
}
