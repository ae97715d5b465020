#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QTextDocument;
class QTextEdit;
class QWidget;

// The console's instructor-text panel (`Text1`): loading a view's RTF text
// and fitting its characters to the panel. The window lays the panel out;
// this class only fills it, and fits the text again whenever the panel or
// what is shown over it moves: the whole text stays in the part of the
// panel that nothing hides, the user's step unchanged. What a key types
// into the panel does not stay: the window calls avantFrappe() when a key
// goes down in the panel and apresFrappe() when it comes up, which puts
// back what the console showed.
class PanneauTexte : public QObject {
    Q_OBJECT
public:
    // Character sizes the panel accepts, points.
    static constexpr double TailleMin = 1.0, TailleMax = 1638.0;
    // The size of the panel's own font (notices, an empty text) is the
    // step plus this; the steps whose own font the panel accepts.
    static constexpr int TailleBase = 6;
    static constexpr int PasMin = int(TailleMin) - TailleBase, PasMax = int(TailleMax) - TailleBase;

    explicit PanneauTexte(QTextEdit* panneau, QObject* parent = nullptr);
    ~PanneauTexte() override;

    // The controls the window may show across the bottom of the panel
    // (the frames): the text is fitted above them.
    void setDessus(const QList<QWidget*>& dessus);

    // The user's font step (TailleFont): added to every stored size.
    int taillePolice() const { return m_taillePolice; }
    void setTaillePolice(int pas) { m_taillePolice = pas; }
    // The index of the last line as the panel laid the last text out.
    int derniereLigne() const { return m_derniereLigne; }
    void setDerniereLigne(int ligne) { m_derniereLigne = ligne; }

    // Empties the panel, in its own font at the user's size: where the
    // texts and the notices are written.
    void vider();
    // Empties the panel and writes `avis` as plain text.
    void afficherAvis(const QString& avis);
    // The panel emptied, then the RTF `texte` (the field "Texte" of the
    // current row: none when there is no row, a null value shows nothing),
    // and the index of its last line as the panel lays it out. No more of a
    // text is laid out than the panel could show: a text the editor would
    // refuse (TexteTropLong) is not read, and one with more lines than any
    // fitting could show is not taken; a line says so in their place.
    void charger(const std::optional<QVariant>& texte);
    // The largest last-line index that a fitting at the step `taillePolice`
    // can show of `document` (its smallest size bounds the reduction).
    static int lignesMax(const QTextDocument& document, int taillePolice);
    // The lines of `document` laid out at its text width (wrapped lines
    // count, an empty paragraph is one), counting stops past `jusqua`.
    static int compterLignes(const QTextDocument& document, int jusqua);
    // Fits the font of every character: its size plus the step, less one
    // fifth of the lines past 20, in the panel's one font; the panel shows.
    // False when a size came out that the panel refuses: the remaining
    // characters keep theirs and the panel stays hidden. A text that does
    // not fit the clear part of the shown panel is then made smaller, a
    // point at a time for every character, until it fits (1 point at
    // least): see resserrer().
    bool ajuster();
    // What the last fitting answered (true before any).
    bool ajuste() const { return m_ajuste; }
    // Fits the fitted text again to the clear height of the panel, from
    // the sizes ajuster() gave: the fewest points less that let the whole
    // text show. Nothing while the window is not shown, nor once the panel
    // holds another text than the one fitted.
    void resserrer();
    // The points the last resserrer() took off every character beyond
    // ajuster()'s sizes: 0 when the text fits at the user's step.
    int resserrement() const { return m_resserrement; }
    // Whether the panel holds a text worth showing (two characters or more).
    bool aDuTexte() const;
    // The height of the panel, pixels, that neither the bottom of its
    // parent nor any of the controls over it (setDessus) hides.
    int hauteurDegagee() const;
    // Whether the whole text, laid out at the panel's width, fits within
    // `hauteur` pixels of it (no scroll bar, no line under the controls
    // over it).
    bool tient(int hauteur) const;

    // A key goes down in the panel: unless a key typed in it since, what
    // the panel shows now (a text, a notice, the notes) is kept.
    void avantFrappe();
    // The key came up: when it changed the panel, what was kept comes back
    // (true). Nothing typed stays in the panel.
    bool apresFrappe();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // A run of characters of one stored size, and that size.
    struct Morceau {
        int debut, longueur;
        double taille;
    };
    // Gives each run of `document` its stored size plus the step less
    // `reduction`; false, and the rest unchanged, at a size refused.
    bool appliquer(QTextDocument* document, double reduction) const;
    // Whether the text at ajuster()'s sizes less `points` fits `hauteur`.
    bool tientA(int points, int hauteur) const;
    // Whether `copie`, laid out at the panel's width, fits `hauteur`.
    bool tientDans(QTextDocument& copie, int hauteur) const;

    QTextEdit* m_panneau;
    QList<QPointer<QWidget>> m_dessus;
    int m_taillePolice = 6;
    int m_derniereLigne = 0;
    bool m_ajuste = true;
    // The runs of the text as loaded, the fifth-of-the-lines reduction,
    // and the points taken off beyond it.
    QList<Morceau> m_morceaux;
    // The text they are runs of: another text put in the panel by other
    // hands (the notes) is left as it was written.
    QString m_texteAjuste;
    int m_reduction = 0;
    int m_resserrement = 0;
    bool m_resserrementPrevu = false;
    // The panel's content before the keys typed into it.
    std::unique_ptr<QTextDocument> m_avantFrappe;
};
