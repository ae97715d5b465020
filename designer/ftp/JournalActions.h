#pragma once
#include <QColor>
#include <QTextEdit>
#include <optional>

// The action log of the FTP explorer ("TxtAction"): one line per action,
// each in one colour, added at the end whatever the author clicked or
// selected in it. The log is never saved nor trimmed; a double click
// empties it. Each line lets pending window events run once written (the
// caller must check afterwards that its window still exists).
//
// Colour codes: "BF" dark blue (connections), "Ve" dark green (transfers
// and openings that succeeded), "Ro" red (failures), "Am" orange
// (creations, renamings, deletions), "Pi" magenta (file information); any
// other code takes the colour of the line before (the default colour in an
// empty log).
class JournalActions : public QTextEdit {
    Q_OBJECT
public:
    explicit JournalActions(QWidget* parent = nullptr);

    // The colour of a code, none for an unknown code.
    static std::optional<QColor> couleur(const QString& code);

    // Adds `texte` as one line at the end of the log.
    void EcritJournal(const QString& texte, const QString& code);

    // The lines as shown, with their colours.
    struct Ligne {
        QString texte;
        QColor couleur;
    };
    QList<Ligne> lignes() const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
};
