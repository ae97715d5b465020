#pragma once
#include <QFuture>
#include <QObject>
#include <QString>

class HoteAide;
class QPushButton;
class QTextDocument;
class QTextEdit;

// The keyboard reminder of F1 and of the strip's Help button: a fixed text
// over the whole screen (Text1) recalling the player's keys and strip
// buttons, with three buttons at its bottom right: "Aide Complet" opens the
// help file beside the program (OuvreAide), "Imprimer" prints the reminder
// and "Retour" closes it. The buttons are shown exactly while the reminder
// is. Each change gives the keyboard back to the player.
//
// Printing runs off the window's thread: the reminder's plain lines, then
// the image of the player's window, landscape, as one print job. With no
// printer, a message says so ("Pas d'imprimante disponible") and nothing
// is printed. The job owns what it prints: the reminder's end does not
// wait for it (TravauxOrphelins keeps it until it ends).
class AideClavier : public QObject {
    Q_OBJECT
public:
    // Builds the reminder and its buttons, hidden, on the host's window.
    explicit AideClavier(HoteAide& hote, QObject* parent = nullptr);
    ~AideClavier() override;

    QTextEdit* Text1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* IMPAIDE = nullptr;
    QPushButton* RETAide = nullptr;

    // F1 and Help: the reminder shown over the whole screen, or hidden.
    void Help_Click();
    void RETAide_Click();
    void IMPAIDE_Click();
    // The print job under way, if any (tests wait on it).
    QFuture<void> impression() const { return m_impression; }

    // The reminder's text, as a document of its own.
    static void rediger(QTextDocument* document);

private:
    void suivre();

    HoteAide& m_hote;
    QFuture<void> m_impression;
};
