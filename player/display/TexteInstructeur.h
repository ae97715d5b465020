#pragma once
#include "ControleDonnees.h"

#include <QObject>
#include <QPixmap>
#include <QString>

class HoteTexteInst;
class QToolButton;
class QSize;
class QTextEdit;
class RechercheTexte;

// The instruction-text panel of a player without a second screen: the
// rich-text panel TextInst at the bottom left of the window shows the
// instructor text of the current view, read from the text database that the
// trainer chose once (setting Chemin/BD of the player), and is read again at
// each move while it is open. A left click in the panel shows or hides the
// button "Base de donnée" (Command1), which chooses the database; other
// buttons do nothing (no menu).
//
// Texts are read off the window's thread (RechercheTexte); only the answer
// for the latest request is shown, so a slow base never shows a text meant
// for an earlier view. Until it comes, the panel says "Chargement..." in
// red, which stays when the view has no row. The view's row is found with
// its values bound (RequeteTexte), so an entry holding a quote reads its
// own row. Texts are rendered by the shared RTF reader.
class TexteInstructeur : public QObject {
    Q_OBJECT
public:
    // Builds the panel and its button on the host's window.
    TexteInstructeur(HoteTexteInst& hote, const QPixmap& imageBouton, QObject* parent = nullptr);
    ~TexteInstructeur() override;

    QTextEdit* TextInst = nullptr;
    QToolButton* Command1 = nullptr;
    // The view's text as last read (the rows adopted from the reader).
    ControleDonnees* Data1 = nullptr;

    // The panel's top and the button's place for a screen of this size (twips).
    void placer(const QSize& ecranTwips);
    // Key I: the panel hidden (with the button), or shown with the text of
    // the current entry, displayed again first.
    void basculer();
    // Loads the text of the current entry from the base named in the settings;
    // with none, the button "Base de donnée" shows.
    void ChargeTexteInst();
    // Reloads the text on a move, from the base last used.
    void RafraichitTexteInst();
    // The button "Base de donnée": the open dialog; a file that is a text
    // database becomes the player's base, then its text is loaded.
    void ChoisitBaseVuzaz();
    // True while a read or a database check is under way.
    bool enCours() const;

    // The settings' application of the player and the key of its base.
    static QString baseReglee();

Q_SIGNALS:
    // A read has ended and the panel shows its result (tests wait on it).
    void texteAffiche();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    enum class Mode { Charge, Rafraichit };
    void demander(Mode mode);
    void lue(const ControleDonnees::Lecture& lecture);
    void chargement();
    void poser(int gauche);

    HoteTexteInst& m_hote;
    RechercheTexte* m_recherche = nullptr;
    Mode m_mode = Mode::Charge;
    RequeteTexte m_requete;
    bool m_verification = false;
};
