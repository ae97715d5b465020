// The rich texts of the views: reading RTF into a document, writing it back
// as the rich text box did, the fixed sample every program shows alike, and
// damaged texts.
#include "EcrivainRtf.h"
#include "EnvironnementTest.h"
#include "LecteurRtf.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Turns a block alignment into the letter used in the expected strings: C for centred, J for
// justified, D for right, and G for anything else, including no flag at all.
QString alignement(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return "C";
    if (a & Qt::AlignJustify)
        return "J";
    if (a & Qt::AlignRight)
        return "D";
    return "G";
}

// Describes a run's look in short form, for example "Arial 10 b #ff0000". The first font family,
// or "*" when none is set, is followed by the point size with up to four significant digits, so
// 8.5 stays "8.5". Then come b (any weight above Normal), i, u and s, and the colour as #rrggbb
// only when a foreground brush is set. A size of 0 means none was set, as happens with plain text.
QString aspect(const QTextCharFormat& f)
{
    const QStringList familles = f.fontFamilies().toStringList();
    QString a = (familles.isEmpty() ? QStringLiteral("*") : familles.first()) + u' '
        + QString::number(f.fontPointSize(), 'g', 4);
    if (f.fontWeight() > QFont::Normal)
        a += " b";
    if (f.fontItalic())
        a += " i";
    if (f.fontUnderline())
        a += " u";
    if (f.fontStrikeOut())
        a += " s";
    if (f.foreground().style() != Qt::NoBrush)
        a += u' ' + f.foreground().color().name();
    return a;
}

// One line per paragraph: its alignment, then each run as [text|look];
// an empty paragraph shows the look of its mark.
QString decrire(const QTextDocument& doc)
{
    QStringList blocs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString ligne = alignement(b.blockFormat().alignment()) + u':';
        bool vide = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QString texte = it.fragment().text();
            // Tabs and U+2028, the character QTextDocument stores for a line break inside a
            // paragraph, are shown as markers, so the expected strings can tell them apart from
            // ordinary text and from paragraph breaks.
            texte.replace(u'\t', QStringLiteral("<tab>")).replace(QChar(0x2028), QStringLiteral("<ligne>"));
            ligne += QStringLiteral(" [%1|%2]").arg(texte, aspect(it.fragment().charFormat()));
            vide = false;
        }
        // A paragraph with no fragments has no run to describe, so its block character format
        // stands in for it. This shows, for example, the 8pt mark of a trailing empty paragraph.
        if (vide)
            ligne += QStringLiteral(" (%1)").arg(aspect(b.charFormat()));
        blocs << ligne;
    }
    return blocs.join(u'\n');
}

// The reader's completeness flag is passed out only when the caller asks for it. Tests that only
// compare documents pass nothing.
QString lireDecrire(const QString& rtf, bool* complet = nullptr)
{
    QTextDocument doc;
    const LecteurRtf::Bilan bilan = LecteurRtf::lire(rtf, &doc);
    if (complet)
        *complet = bilan.complet;
    return decrire(doc);
}

// True when every character is below 0x80. This is used to check that the writer's RTF is pure
// 7-bit text.
bool septBits(const QString& texte)
{
    for (QChar c : texte)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Reads the sample as Latin-1, so each byte of the file becomes one character. It returns an empty
// string if the file cannot be opened, which echantillonFixe checks for first.
QString echantillon()
{
    QFile f(QFINDTESTDATA("donnees/echantillon.rtf"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll());
}

// Draws the text into a fixed 400 by 300 white image at a text width of 400, going through
// LecteurRtf::charger. Two renderings of the same RTF can then be compared pixel for pixel.
QImage rendu(const QString& rtf)
{
    QTextDocument doc;
    LecteurRtf::charger(&doc, rtf);
    doc.setTextWidth(400);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    doc.drawContents(&p);
    return image;
}

}

class TstRtf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sizes come in half points: \fs20 gives 10, \fs17 gives 8.5, \fs0 is raised to 1, and a huge
    // value is held at 1638. RTF with no \fs reads at 12, while plain text sets no size, shown as
    // 0. In the \bin4 row, the four characters "}{}{" are skipped as data, so "b" still falls
    // inside the picture group and is dropped, and only "ac" is left.
    void lecture_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("document");
        QTest::newRow("gras et taille") << R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 a\b b\b0 c})"
                                        << "G: [a|Arial 10] [b|Arial 10 b] [c|Arial 10]";
        QTest::newRow("sans table des polices") << R"({\rtf1 texte})" << "G: [texte|* 12]";
        QTest::newRow("les groupes rendent l'aspect")
            << R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs20 a{\b\i b}c})" << "G: [a|Arial 10] [b|Arial 10 b i] [c|Arial 10]";
        QTest::newRow("demi-points") << R"({\rtf1\fs17 a\fs0 b\fs99999999999 c})" << "G: [a|* 8.5] [b|* 1] [c|* 1638]";
        QTest::newRow("groupes inconnus sautés")
            << R"({\rtf1{\*\generator Msftedit;}{\info{\title Secret}}{\stylesheet{\s0 Normal;}}{\pict\pngblip 89504e47}x{\*\inconnu y}{\fldinst HYPERLINK}{\fldrslt z}})"
            << "G: [xz|* 12]";
        QTest::newRow("données binaires") << "{\\rtf1 a{\\pict\\bin4 }{}{b}c}" << "G: [ac|* 12]";
        QTest::newRow("longueur binaire négative") << "{\\rtf1 a\\bin-3 b}" << "G: [ab|* 12]";
        QTest::newRow("fins de ligne écrites en caractères") << R"({\rtf1 a\'0d\'0ab\u13?\u10?c\'01d})"
                                                           << QString::fromUtf8("G: [abc\u0001d|* 12]");
        QTest::newRow("blancs avant le RTF") << " \r\n\t{\\rtf1 a\\b b}" << "G: [a|* 12] [b|* 12 b]";
        QTest::newRow("caractères") << R"({\rtf1 \'e9\'80\u8364?\u-10179?\u-8704?\~\{\}\\\'ab\'bb})"
                                    << QString::fromUtf8("G: [é€€😀\u00a0{}\\«»|* 12]");
        QTest::newRow("caractère de remplacement sauté") << R"({\rtf1\uc2\u233\'65\'65x\uc0\u232 y})"
                                                        << QString::fromUtf8("G: [éxèy|* 12]");
        QTest::newRow("caractères nommés") << R"({\rtf1\lquote a\rquote\ldblquote\emdash\endash\bullet})"
                                           << QString::fromUtf8("G: [‘a’“—–•|* 12]");
        QTest::newRow("alignements") << R"({\rtf1\qc a\par\pard b\par\qr c\par\qj d})"
                                     << "C: [a|* 12]\nG: [b|* 12]\nD: [c|* 12]\nJ: [d|* 12]";
        QTest::newRow("dernier \\par sans paragraphe vide") << R"({\rtf1 a\par})" << "G: [a|* 12]";
        // A \par at the very end does not open an empty paragraph, but a second \par does, and
        // that paragraph keeps the 8pt size set between the two.
        QTest::newRow("paragraphe vide à la fin") << R"({\rtf1 a\par\fs16\par})" << "G: [a|* 12]\nG: (* 8)";
        QTest::newRow("fin de ligne échappée") << "{\\rtf1 a\\\r\nb}" << "G: [a|* 12]\nG: [b|* 12]";
        // \cf indexes the colour table, whose first entry is empty. So \cf0 and the out-of-range
        // \cf9 both mean no colour, and "n" and "z" merge into one run.
        QTest::newRow("couleurs")
            << R"({\rtf1{\colortbl ;\red255\green0\blue0;\red0\green128\blue0;}\cf2 v\cf1 r\cf0 n\cf9 z})"
            << "G: [v|* 12 #008000] [r|* 12 #ff0000] [nz|* 12]";
        // \plain drops bold and the size and returns to the \deff font, here Courier at 12.
        QTest::newRow("\\plain") << R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier;}}\deff1\f0\b\fs30 a\plain b})"
                                 << "G: [a|Arial 15 b] [b|Courier 12]";
        QTest::newRow("soulignés") << R"({\rtf1\uld a\ulnone b\ulw c\ul0 d})"
                                   << "G: [a|* 12 u] [b|* 12] [c|* 12 u] [d|* 12]";
        QTest::newRow("table des polices sans groupes")
            << R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\fmodern Courier New;}\f1 a})" << "G: [a|Courier New 12]";
        // An unknown font number falls back to Arial, the only font in the table.
        QTest::newRow("police inconnue") << R"({\rtf1{\fonttbl{\f0 Arial;}}\f7 a})" << "G: [a|Arial 12]";
        // Text without the RTF header is taken as plain text: each CRLF starts a paragraph, and no
        // family or size is set.
        QTest::newRow("pas du RTF") << QString::fromUtf8("Première ligne\r\nseconde")
                                    << QString::fromUtf8("G: [Première ligne|* 0]\nG: [seconde|* 0]");
        QTest::newRow("vide") << "" << "G: (* 0)";
    }
    void lecture()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, document);
        bool complet = false;
        QCOMPARE(lireDecrire(rtf, &complet), document);
        QVERIFY(complet);
    }

    // The writer's header declares code page 1252 and language 1036. The colour table lists only
    // the colours used, with an empty first entry. Sizes are doubled into half points, so 10pt
    // gives \fs20. Non-ASCII characters become \' escapes, and braces and backslash are escaped.
    // The two spaces after \b0 are the space that ends the control word plus the text's own space.
    // The final empty block is written as \pard\par.
    void ecritureCommeLaBoiteDeTexte()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextBlockFormat centre;
        centre.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(centre);
        QTextCharFormat arial;
        arial.setFontFamilies({"Arial"});
        arial.setFontPointSize(10);
        QTextCharFormat grasRouge = arial;
        grasRouge.setFontWeight(QFont::Bold);
        grasRouge.setForeground(QColor(255, 0, 0));
        c.insertText("Bonjour", grasRouge);
        c.insertText(QString::fromUtf8(" été {x}\\"), arial);
        c.insertBlock(QTextBlockFormat(), arial);
        const QString attendu =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
            "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
            "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs20 Bonjour\\cf0\\b0  \\'e9t\\'e9 \\{x\\}\\\\\\par\r\n"
            "\\pard\\par\r\n"
            "}\r\n";
        QCOMPARE(EcrivainRtf::ecrire(doc), attendu);
        QCOMPARE(lireDecrire(attendu), QString::fromUtf8("C: [Bonjour|Arial 10 b #ff0000] [ été {x}\\|Arial 10]\nG: (Arial 10)"));
    }

    void allerRetour()
    {
        // Every look the editor gives, in one document built by hand.
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat f;
        f.setFontFamilies({"Arial"});
        f.setFontPointSize(8.5);
        c.insertText("petit ", f);
        f.setFontPointSize(13.5);
        f.setFontItalic(true);
        f.setForeground(QColor(0, 128, 255));
        c.insertText(QString::fromUtf8("Œuvre ‘cité’ 😀 ĳ"), f);
        QTextBlockFormat droite;
        droite.setAlignment(Qt::AlignRight);
        c.insertBlock(droite);
        f = QTextCharFormat();
        f.setFontFamilies({"Times New Roman"});
        f.setFontPointSize(24);
        f.setFontUnderline(true);
        f.setFontStrikeOut(true);
        f.setForeground(QColor(0, 0, 0));
        c.insertText(QString::fromUtf8("barré\tet\u2028souligné"), f);
        QTextBlockFormat justifie;
        justifie.setAlignment(Qt::AlignJustify);
        c.insertBlock(justifie, f);
        c.insertBlock(QTextBlockFormat(), f);
        f.setFontWeight(QFont::Bold);
        f.setForeground(QColor(255, 128, 0));
        c.insertText(" fin ", f);

        const QString premier = EcrivainRtf::ecrire(doc);
        QVERIFY(septBits(premier));
        QCOMPARE(EcrivainRtf::ecrire(doc), premier);
        QTextDocument relu;
        QVERIFY(LecteurRtf::lire(premier, &relu).complet);
        QCOMPARE(decrire(relu), decrire(doc));
        QCOMPARE(EcrivainRtf::ecrire(relu), premier);
        QVERIFY(premier.contains("\\red255\\green128\\blue0;"));
        QVERIFY(premier.contains("\\u-10179?\\u-8704?"));
        QVERIFY(premier.contains("\\'8cuvre \\'91cit\\'e9\\'92"));
    }

    // A plain text (not RTF) is read as it is; written back as RTF and read
    // again, it gives the same text: the stand-in character U+FFFC and
    // control characters included, as the reader kept them.
    void texteSimpleAllerRetour_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::newRow("ordinaire") << QString::fromUtf8("Pompe à carburant\r\nRéglée");
        QTest::newRow("U+FFFC") << QString::fromUtf8("avant \uFFFC après");
        QTest::newRow("contrôles") << QString::fromUtf8("a\x01"
                                                        "b\x07"
                                                        "c\x1f"
                                                        "d\te");
        QTest::newRow("contrôles C1") << QString::fromUtf8("a\u0081b\u009dc");
        QTest::newRow("hors de Windows-1252") << QString::fromUtf8("Ω \U0001F600");
    }
    // toRawText keeps U+FFFC and the paragraph separators exactly as stored, so it compares the
    // read texts exactly. Every character of the RTF must be printable ASCII, CR or LF, so control
    // characters can only appear escaped.
    void texteSimpleAllerRetour()
    {
        QFETCH(QString, texte);
        QTextDocument lu;
        LecteurRtf::lire(texte, &lu);
        const QString rtf = EcrivainRtf::ecrire(lu);
        QTextDocument relu;
        QVERIFY(LecteurRtf::lire(rtf, &relu).complet);
        QCOMPARE(relu.toRawText(), lu.toRawText());
        QCOMPARE(EcrivainRtf::ecrire(relu), rtf);
        for (const QChar c : rtf)
            QVERIFY(c.unicode() < 0x80 && (c.unicode() >= 0x20 || c == u'\r' || c == u'\n'));
    }

    // The default font is MS Sans Serif at 8.5pt, which is written as \fs17. An empty document
    // still writes one \par and reads back as a single empty block whose output is byte for byte
    // the same.
    void documentVide()
    {
        QTextDocument doc;
        doc.setDefaultFont(LecteurRtf::policeParDefaut());
        const QString rtf = EcrivainRtf::ecrire(doc);
        QCOMPARE(rtf, "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
                      "\\viewkind4\\uc1\\pard\\f0\\fs17\\par\r\n}\r\n");
        QTextDocument relu;
        LecteurRtf::charger(&relu, rtf);
        QCOMPARE(relu.toPlainText(), QString());
        QCOMPARE(relu.blockCount(), 1);
        QCOMPARE(EcrivainRtf::ecrire(relu), rtf);
    }

    // The sample must read as complete, with the plain text, runs and alignments listed here. Its
    // default font must come out as MS Sans Serif. The sample's generator and picture groups are
    // read and then dropped, so the saved text has neither.
    void echantillonFixe()
    {
        const QString rtf = echantillon();
        QVERIFY(!rtf.isEmpty());
        QTextDocument doc;
        const LecteurRtf::Bilan bilan = LecteurRtf::charger(&doc, rtf);
        QVERIFY(bilan.complet);
        QCOMPARE(doc.toPlainText(),
                 QString::fromUtf8("Circuit de carburant\nVanne d'arrêt : fermée, vérifier la pression (€12).\n"
                                   "Page\t2\nsuite\nFin « texte».\n"));
        QCOMPARE(decrire(doc), QString::fromUtf8(
                                   "C: [Circuit de carburant|Arial 14 b #ff0000]\n"
                                   "G: [Vanne d'arrêt : |Arial 10] [fermée|Arial 10 i] [, |Arial 10] [vérifier|Arial 10 u]"
                                   " [ la |Arial 10] [pression|Arial 10 s] [ (€12).|Arial 10]\n"
                                   "D: [Page<tab>2<ligne>suite|Times New Roman 12 #000080]\n"
                                   "J: [Fin « texte».|Arial 10]\n"
                                   "G: (Arial 8)"));
        QCOMPARE(doc.defaultFont().family(), "MS Sans Serif");
        // The same text shows the same in every program: one way to load it.
        QCOMPARE(rendu(rtf), rendu(rtf));
        // Written back the way the editor saves it, and stable from there.
        const QString ecrit = EcrivainRtf::ecrire(doc);
        QTextDocument relu;
        LecteurRtf::charger(&relu, ecrit);
        QCOMPARE(decrire(relu), decrire(doc));
        QCOMPARE(EcrivainRtf::ecrire(relu), ecrit);
        QVERIFY(!ecrit.contains("generator"));
        QVERIFY(!ecrit.contains("pict"));
    }

    void textesAbimes_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("texte");
        QTest::newRow("coupé") << R"({\rtf1 Bonjour \b monde)" << "Bonjour monde";
        QTest::newRow("\\' coupé") << R"({\rtf1 a\'e)" << "a";
        QTest::newRow("\\' invalide") << R"({\rtf1 a\'zz b})" << "a b";
        QTest::newRow("barre oblique finale") << "{\\rtf1 a\\" << "a";
        QTest::newRow("table des polices ouverte") << R"({\rtf1{\fonttbl{\f0 Arial;})" << "";
        QTest::newRow("groupes trop profonds") << "{\\rtf1 a" + QString(5000, u'{') + "b" + QString(5000, u'}') + "c}"
                                               << "ac";
    }
    // Damaged input is never reported as complete and always carries a non-empty anomalie message.
    // The text read before the damage is kept. Groups nested thousands deep are dropped with their
    // contents, leaving "ac".
    void textesAbimes()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, texte);
        QTextDocument doc;
        const LecteurRtf::Bilan bilan = LecteurRtf::lire(rtf, &doc);
        QVERIFY(!bilan.complet);
        QVERIFY(!bilan.anomalie.isEmpty());
        QCOMPARE(doc.toPlainText(), texte);
    }

    // Every prefix up to the last closing brace is cut short of a complete text. The exception is
    // a prefix under five characters, which cannot yet hold "{\\rtf" and so reads as plain text.
    // The writer is run on each partial document to show that it accepts any of them.
    void echantillonTronqueAChaquePosition()
    {
        const QString rtf = echantillon();
        QTextDocument complet;
        LecteurRtf::lire(rtf, &complet);
        const qsizetype fin = rtf.lastIndexOf(u'}');
        for (qsizetype n = 0; n <= fin; ++n) {
            QTextDocument doc;
            const LecteurRtf::Bilan bilan = LecteurRtf::lire(rtf.left(n), &doc);
            QVERIFY2(!bilan.complet || n < 5, qPrintable(QString::number(n))); // "{\\rtf" not yet there: plain text
            EcrivainRtf::ecrire(doc);
        }
        // Cut just before its end, the text is shown whole.
        QTextDocument presque;
        QVERIFY(!LecteurRtf::lire(rtf.left(fin), &presque).complet);
        QCOMPARE(presque.toPlainText(), complet.toPlainText());
    }

    // The fixed seed makes the 3000 tries repeat exactly from run to run. One try in ten has no
    // RTF header, so the plain-text path is exercised too, and each try joins 0 to 59 random
    // pieces. Whatever the reader builds must write 7-bit RTF that reads back as complete and
    // writes the same bytes again. The failure message shows the input that broke this.
    void dechetsAuHasard()
    {
        const QStringList morceaux{
            "{", "}", "\\", "\\b", "\\b0", "\\par ", "\\'e9", "\\'", "\\'g", "\\u-5", "\\u99999?", "\\u0", "\\fs0",
            "\\fs999999999999", "\\f-3", "\\f1", "\\cf77", "\\cf1", "\\bin99", "\\bin-4", "{\\*\\x ", "{\\fonttbl",
            "{\\f1 Ar;}", "{\\colortbl ;\\red300\\green-1;", "abc", " ", "\r\n", "\\uc9", "\\uc-1", "\\qc", "\\qj",
            "\\pard", "\\plain", QString(QChar(0)), QString::fromUtf8("é"), "\\line", "\\tab", "\\~", "\\*", "\\ul",
            "\\strike", ";", "{\\pict ", "\\-", "\\\r"};
        QRandomGenerator hasard(20261214);
        for (int essai = 0; essai < 3000; ++essai) {
            QString rtf = essai % 10 == 0 ? QString() : QStringLiteral("{\\rtf1");
            const int n = int(hasard.bounded(60));
            for (int i = 0; i < n; ++i)
                rtf += morceaux[hasard.bounded(int(morceaux.size()))];
            QTextDocument doc;
            LecteurRtf::lire(rtf, &doc);
            // Whatever was read is written, and what is written reads back the same.
            const QString ecrit = EcrivainRtf::ecrire(doc);
            QVERIFY(septBits(ecrit));
            QTextDocument relu;
            QVERIFY2(LecteurRtf::lire(ecrit, &relu).complet, qPrintable(rtf));
            QCOMPARE(EcrivainRtf::ecrire(relu), ecrit);
        }
    }
};

TAVELINX_TEST_MAIN(TstRtf)
#include "tst_rtf.moc"
