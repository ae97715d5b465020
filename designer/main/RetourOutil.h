#pragma once
#include <QObject>

class QWidget;

// Tells when the designer's main window comes back from one of its tool
// windows: the tools (renumbering, "Chemin SQD", the folder update, the
// views-folder rewriting) hide it and show it again when they close, and
// may have rewritten the course file, renamed views or replaced the text
// base meanwhile. `retour` fires on each show that follows a hide, never on
// the first show; a modal tool that leaves the window on show calls
// signaler() when it closes. The window is not owned.
class RetourOutil : public QObject {
    Q_OBJECT
public:
    explicit RetourOutil(QWidget* fenetre);

    void signaler() { Q_EMIT retour(); }

Q_SIGNALS:
    void retour();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    bool m_cachee = false;
};
