#pragma once
#include <QFont>
#include <QString>

class QTextDocument;

// Reads the instructor texts stored as RTF into a QTextDocument: font and
// colour tables, bold, italic, underline, strike, sizes (\fs, half points),
// colours (\cf), paragraphs (\par, \pard) with their alignment (\ql \qc \qr
// \qj), line breaks and tabs, characters as \'hh (Windows-1252) or \uN.
// Groups it does not know (\*\..., pictures, style sheets, document
// information...) are skipped, never shown. A trailing \par before the end,
// as the rich text box writes it after the last paragraph, adds no empty
// paragraph.
//
// Reading never fails and never crashes: a truncated or damaged text is
// shown as far as it can be read, and the result says it was damaged. A
// text that is not RTF at all is shown as plain text.
class LecteurRtf {
public:
    struct Bilan {
        bool complet = true; // the text was read to its end without damage
        QString anomalie;    // what was wrong, in French, when not complet
    };

    // Replaces the document's content with the text of `rtf`.
    static Bilan lire(const QString& rtf, QTextDocument* document);
    // The same, in a document first given the default font of every
    // program: what the player, the console and the designer show of one
    // text is the same document.
    static Bilan charger(QTextDocument* document, const QString& rtf);
    // The font of text that names none: the rich text boxes' own default.
    static QFont policeParDefaut();
};
