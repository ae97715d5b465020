#pragma once
#include <QFrame>
#include <functional>
#include <memory>

class NotesServeur;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The notes frame of the designer (`FraNote`): the trainer's notes of an
// owner code, read from the course server's web site, shown as plain text
// in `TNote`, and replaced over FTP by the edited text ("Modifier") or by
// one dated line ("Supprimer"). The text is dark blue while it is loaded or
// edited, dark green once the server holds it. The exchanges run on the
// server worker (NotesServeur, shared with the console): the window never
// waits, the pointer shows it is busy, and the frame's buttons wait until
// the exchange is over. The frame shows only what the server gave whole:
// a failed fetch shows nothing, so it can never lead to an upload that
// erases the server's notes.
class CadreNotes : public QFrame {
    Q_OBJECT
public:
    // `codeProprietaire` answers the owner code of the active text database
    // (the caption of the "Base" button).
    CadreNotes(std::function<QString()> codeProprietaire, QWidget* parent = nullptr);
    ~CadreNotes() override;

    // The click of `ComNotes`: shows the server's notes of the owner code,
    // or hides and empties the frame when it is shown.
    void AfficheNotes();
    // Sends `texte` as the whole notes file of the code shown in `Label15`.
    void EnvoieNotes(const QString& texte);
    // True while the frame talks with the server.
    bool occupe() const;

    static const QColor bleuFonce;
    static const QColor vertFonce;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void couleur(const QColor& c);
    void attente(bool oui);

    std::function<QString()> m_code;
    std::unique_ptr<NotesServeur> m_notes;
    bool m_attente = false;
    QPlainTextEdit* m_tNote;
    QLabel* m_label15;
    QPushButton *m_command25, *m_command27, *m_command28;
};
