#pragma once
#include <QObject>

class QListWidget;

// The Click of a list box as the designer's lists know it: once for each
// click of the mouse on a line, whether or not that line was the selected
// one already, and once for each change of the selected line made
// otherwise (keyboard, program). A double click is one click.
class ClicLigne : public QObject {
    Q_OBJECT
public:
    explicit ClicLigne(QListWidget* liste);

    // The click refused (the author stays on `ligne`, -1 for none): the
    // list goes back to that line, its highlight included, at once and
    // again once the list is done with the press or key that moved it,
    // without a Click of its own.
    void revenir(int ligne);

Q_SIGNALS:
    // `ligne`: the selected line, -1 when none.
    void clic(int ligne);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void remettre(int ligne);

    QListWidget* m_liste;
    QObject* m_vue; // the list's viewport, whose mouse presses are watched
    // The selected line changed since the mouse went down: that change was
    // the click already.
    bool m_change = false;
    // The list is being put back: its changes are no click.
    bool m_retour = false;
};
