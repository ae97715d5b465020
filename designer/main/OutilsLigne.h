#pragma once
#include "ExecuteLigne.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

// The buttons under the editing box `Text1` of the designer's main window,
// none of which changes the course (the box reaches the list only through
// "Renomme"):
// - "E&xecute" (`Command10`) runs the line in the box (ExecuteLigne);
// - "Agrandi" (`Command11`) widens the box over the window for a long
//   program path, and "Réduit" puts it back in its place;
// - "Coller" (`Command12`) appends a blank and the clipboard's text;
// - "Fichier" (`BoutonRechCh`) hides the main window and opens the path
//   finder FormChemin, which shows it again when it closes.
class OutilsLigne : public QWidget {
    Q_OBJECT
public:
    // Place of the widened box in the main window, in twips.
    static constexpr int GaucheAgrandie = 5430;
    static constexpr int LargeurAgrandie = 9480;

    // `contexte` gives the values "E&xecute" needs at each click.
    OutilsLigne(QLineEdit* text1, std::function<ContexteLigne()> contexte, QWidget* principale);

private:
    void agrandit();
    void colle();
    void chercheChemin();

    QLineEdit* m_text1;
    std::function<ContexteLigne()> m_contexte;
    QPointer<QWidget> m_principale;
    QPushButton* m_command11 = nullptr;
    // Holds the box's place in the layout while the box is widened.
    QWidget* m_place = nullptr;
};
