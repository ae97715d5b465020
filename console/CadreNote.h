#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class NotesServeur;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QWidget;

// The console's notes: the next-view frame turned into a note pad ("Prendre
// une note"), the note sent to the trainer's notes file on the course server,
// the server's notes shown in the instructor text, and the notes erased.
// The frame's controls stay the window's; this class only drives them, and
// asks the window through `Hote` for what it knows (owner code, position,
// site). Every server exchange runs on the server worker: a second action
// while one runs beeps and does nothing. Nothing typed in the pad is lost:
// a note that did not go up stays in it, and a pad put away by a change of
// view or by the database check gives its note back at the next "Insérer
// une note", which always shows the latest note not sent; only a note sent
// (as it was when it went: one changed meanwhile stays), a pad emptied by
// the trainer or "Non" at the end is gone.
//
// The database check shows its result in the same frame, read only: it is
// never taken for a note nor sent, and closing it (Esc) keeps the note
// waiting. A result that comes while a note is being taken is told in a box.
// The console does not end on a note typed and not sent without asking.
class CadreNote : public QObject {
    Q_OBJECT
public:
    struct Controles {
        QGroupBox* cadre = nullptr;     // the next-view frame
        QLabel* image = nullptr;        // the next view's picture in it
        QPlainTextEdit* note = nullptr; // the note pad
        QPushButton* envoi = nullptr;   // sends the note
        QTextEdit* texte = nullptr;     // the instructor text
    };
    struct Hote {
        std::function<QString()> codeProprietaire; // the open database's owner code
        std::function<QString()> ata;              // the current position's chapter
        std::function<QString()> page;             // the current page box
        std::function<QString()> nomUtilisateur;   // the current user's name
        // The web site; false when there is none and the trainer gave none.
        std::function<bool(QString& site)> site;
        std::function<void()> arreterSuivi;   // both follow-up timers stopped
        std::function<void()> reprendreSuivi; // manual timer stopped, follow-up restarted
        std::function<void()> retourTexte;    // the instructor text back after the pad
        std::function<void(const QString&)> montrerNotes; // the notes in the instructor text
    };

    CadreNote(Controles controles, Hote hote, std::unique_ptr<NotesServeur> notes, QWidget* fenetre);
    ~CadreNote() override;

    // "Insérer une note (N)": the frame becomes a pad with the focus, empty
    // or holding the note of a pad put away before it was sent.
    void inserer();
    // Sends the pad's note (Esc or the button); an empty pad just closes.
    void envoyer();
    // The pad closed: the next view's picture back, focus to the text.
    void fermer();
    // "Voir les notes" and "Effacer les notes" (after the question).
    void voir();
    void effacer();
    // The database check begins: the frame shows its title and, once it
    // comes, its result (resultatVerification), in place of the pad.
    void montrerVerification();
    void resultatVerification(const QString& texte);

    bool occupe() const;

    // Before the console ends: true when no note typed waits to be sent.
    // Else the trainer is asked whether to send it: "Non" lets it go and
    // the console may end; "Oui" sends it and, once it went up, calls
    // `finir` (a note that could not go stays in the pad, the console
    // open); "Annuler" keeps the console open, the note as it was.
    bool laisserFinir(std::function<void()> finir);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The frame back to the next view's picture; the note waiting is kept.
    void ranger();

    Controles m_c;
    Hote m_hote;
    std::unique_ptr<NotesServeur> m_notes;
    QPointer<QWidget> m_fenetre;
    bool m_prise = false; // the pad holds a note being taken
    bool m_verification = false; // the pad shows the database check
    QString m_brouillon;  // the note of a pad put away before it was sent
    std::function<void()> m_apresEnvoi; // what ends the console once the note went up
};
