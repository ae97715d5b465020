#pragma once
#include <QLabel>

// A one-line box of the console (the page and ATA boxes) that shows its
// whole text when it fits and otherwise its beginning followed by "…",
// never a letter cut in half at an edge. text() stays the whole text, and
// the tooltip shows it whole while it is elided.
class CaseElidee : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What the box draws: the text, or its elided form for the box's width.
    QString texteAffiche() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};
