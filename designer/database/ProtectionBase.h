#pragma once
#include <QString>

// The protected owner code of the designer (setting Secu/Code): the code
// of the base the author declared his own, which the main window marks in
// bold and warns about when another base is active. Only the active base
// can be protected, and one code at most at a time.
class ProtectionBase {
public:
    // What the window shows after the step.
    // Echec: the settings store refused the write.
    enum class Message { Aucun, Securisee, AutreBase, PlusSecurisee, Echec };
    struct Issue {
        bool coche = false;  // the box's state afterwards
        QString code;        // the code box's text afterwards
        Message message = Message::Aucun;
        bool stocke = false; // Secu/Code was written
    };

    // `application`: the designer's settings application.
    explicit ProtectionBase(const QString& application);

    // The stored code; empty for none.
    QString code() const;

    // The step run when the author releases a mouse button over the box:
    // `coche` is the box's state then, `saisi` the code box's text and
    // `codeActif` the owner code of the active base (the "Base" button's
    // caption). The code is put in capitals; a ticked box with the active
    // base's code stores it, with another 3-character code it is cleared
    // and nothing is stored, empty it is cleared again, of another length it
    // stays ticked and stores nothing; a cleared box stores "" (no code).
    Issue appliquer(bool coche, const QString& saisi, const QString& codeActif);

private:
    QString m_application;
};
