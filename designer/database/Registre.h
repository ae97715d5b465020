#pragma once
#include <QWidget>

class QLineEdit;

// The settings editor of the three programs ("Configuration"), opened
// maximised and modeless over the visible main window. Its box `TApp`
// holds the player's application name, under which it edits the player's
// settings. The editing itself comes later.
class Registre : public QWidget {
    Q_OBJECT
public:
    explicit Registre(QWidget* principale);

    // Writes the player's name (`sAppNom`) into `TApp` and shows the
    // editor; it deletes itself when closed.
    static Registre* ouvrir(QWidget* principale);

private:
    QLineEdit* m_tApp = nullptr;
};
