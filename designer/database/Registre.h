#pragma once
#include "ReglagesProgramme.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The settings editor of the three programs ("Configuration"), opened
// maximised and modeless over the visible main window. It lists the
// settings of one program, or of the platform layer ("Plateforme"), at a
// time (ReglagesProgramme: the stored ones and the known ones with their
// default), one row per key:
// section, key and value, and a mark "Modifier" that turns red when the
// value is edited and stores the row when clicked (blue once stored). Its
// box `TApp` holds the player's application name, under which "Vuzaz"
// lists the player's settings; a row is stored under the application the
// list was made from. Storing a row never moves it; the row stored last
// keeps the focus, listed again under the same application too.
// "Imprimer" prints the list; passwords and the
// player's access code show masked and never print.
class Registre : public QWidget {
    Q_OBJECT
public:
    explicit Registre(QWidget* principale);

    // Writes the player's name (`sAppNom`) into `TApp` and shows the
    // editor listing the designer's settings; it deletes itself when closed.
    static Registre* ouvrir(QWidget* principale);

    // Lists a program: 0 the designer, 1 the player (named by `TApp`),
    // 2 the console, 4 the platform layer.
    void Liste(int programme);
    // Stores row k (from 1); a row with an empty field only beeps.
    void Stocke(int k);
    // "Imprimer".
    void Imprime();
    // Colours every mark blue and shows those of rows with a section and a key.
    void RafraichitMarques();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    struct Rangee {
        QLineEdit* titre;
        QLineEdit* section;
        QLineEdit* valeur;
        QLabel* modif;
        bool secret; // shown masked, printed as stars
    };
    void EffaceLignes();
    void placeBoutons();
    void defile(int valeur);
    void enHaut();

    QLabel* m_label1 = nullptr;
    QWidget* m_frame1 = nullptr;
    QWidget* m_frame2 = nullptr;
    QLineEdit* m_tApp = nullptr;
    QScrollBar* m_vScroll1 = nullptr;
    QList<Rangee> m_rangees;
    bool m_defilement = false;
    // The row stored last: application, section and key.
    QStringList m_stockee;
};
