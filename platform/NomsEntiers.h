#pragma once
#include <QFont>
#include <QObject>

class QListWidget;

// Keeps every line of a list whole in the list's width, file names,
// messages, exercises and programs alike: the list's own font (the one it
// has when followed) when the widest line fits, else the same font made
// smaller (PoliceAjustee, never under its floor of 6 points); a line still
// too wide at the floor is written on several lines (LignesRepliees). The
// list never scrolls sideways. Every item tells itself whole in its
// tooltip. The list is fitted again whenever its items or its width
// change. The object belongs to the list and works on the window's thread.
class NomsEntiers : public QObject {
    Q_OBJECT
public:
    // Starts following `liste`.
    static NomsEntiers* suivre(QListWidget* liste);

    // The room of an item's text in the list: its width inside its frame,
    // less a vertical scroll bar (whether shown or not, so that a bar that
    // comes with more items cuts no name) and the item's own margins.
    static int place(const QListWidget* liste);

    // Fits the list's font to its names now.
    void ajuster();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    explicit NomsEntiers(QListWidget* liste);
    // Measures the rows from `premiere` to `derniere` against the widest
    // name so far, then fits the font.
    void ajouterRangees(int premiere, int derniere);
    // The list followed, or null once its destruction has begun.
    QListWidget* liste() const;

    QObject* m_objet;
    QFont m_base;
    QString m_plusLong;
    int m_largeurMax = 0;
    bool m_enCours = false;
};
