#pragma once
#include <QString>
#include <memory>

class QTextDocument;

// Writes a QTextDocument as RTF, in the form the Windows rich text box gave
// the stored texts: "{\rtf1\ansi\ansicpg1252\deff0\deflang1036{\fonttbl...}",
// a colour table when a colour is used ("{\colortbl ;\red..;}"), then
// "\viewkind4\uc1\pard" and the paragraphs, each ended by "\par" and CR LF.
// Fonts, sizes (half points), bold, italic, underline, strike, colours and
// alignment are kept; characters outside ASCII, and the control characters
// of the text (a plain text brought in holds them), go out as \'hh
// (Windows-1252) or \uN? for the others (U+FFFC as \u-4?); pictures are not
// kept. Only 7-bit characters are written.
//
// Deterministic: one document always gives the same bytes (fonts and colours
// are numbered in order of first use), and what LecteurRtf reads back from
// them is written again identically, so that the editor's change tracking,
// which compares lengths, stays still.
class EcrivainRtf {
public:
    static QString ecrire(const QTextDocument& document);

    // The same writing a few paragraphs at a time, for a caller on the
    // window's thread that must answer between two steps. The document
    // must not change while it lasts: on a change, drop the object and
    // start again. The result is the same as ecrire()'s.
    class ParEtapes {
    public:
        explicit ParEtapes(const QTextDocument& document);
        ~ParEtapes();
        ParEtapes(const ParEtapes&) = delete;
        ParEtapes& operator=(const ParEtapes&) = delete;

        // Writes up to `paragraphes` more paragraphs; true when all are written.
        bool avancer(int paragraphes);
        // The RTF, once avancer() has answered true.
        QString resultat() const;

    private:
        struct Etat;
        std::unique_ptr<Etat> m_etat;
    };
};
