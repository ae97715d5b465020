#pragma once
#include "ErreurBase.h"
#include "Sablier.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class BaseActive;
class EditeurTexte;
class NettoyageBase;

// The instructor text of the selected view between the active base and the
// editor: its load, its two saves ("UP  DATE", "AJOUTE") and the cleaning
// pass, with the messages and questions they put to the author.
// - A damaged stored text is shown as far as it reads and replaced only
//   after a question; a text too long to show is left alone, and no save
//   is offered for it.
// - A failed save beeps, says why, marks the editor out of step and keeps
//   what the author wrote.
// - Each change that reached the base is announced (baseChangee), so that
//   the window shows the new stamp.
// - Each load tells how it went (texteCharge); while silent (the course
//   test walks the course) a load puts no box up.
// - A text the author changed is never dropped without a word: leaving the
//   view (quitte) asks whether to store it when it differs from the stored
//   one (or, for a view without a row, when it holds anything).
class TexteVue : public QObject {
    Q_OBJECT
public:
    // `fenetre` carries the boxes; `liste` takes the focus after a save.
    TexteVue(BaseActive& base, EditeurTexte& texte, QWidget* fenetre, QWidget* liste, QObject* parent = nullptr);
    ~TexteVue() override;

    void charger(const QString& chemin, const QString& fichierSQD, const QString& entree);
    // No view chosen (another course opened): the editor empty and no save
    // offered until a view is loaded.
    void vider();
    void setSilencieux(bool silencieux) { m_silencieux = silencieux; }
    // Each save answers whether the text reached the base.
    bool metAJour(const QString& entree);
    bool ajoute(const QString& entree);
    // The save that applies: "UP  DATE", else "AJOUTE", else none (false).
    bool sauve(const QString& entree);
    // The author leaves the view whose text the editor holds (another
    // entry or course, the end), named in the question even when its line
    // left the course meanwhile: a changed text that differs from the
    // stored one brings the question; "Oui" stores it for that view as
    // sauve() does, "Non" drops it. False when the author stays
    // ("Annuler", or a save that failed).
    bool quitte();
    // The editor holds a text of `entree` that quitte() would ask about: the
    // author is still on it, and showing that view again keeps it as typed.
    bool enCours(const QString& entree) const;
    // Starts the cleaning pass over the course's entries, under the busy
    // pointer; at its end the report, then `apres`. Another pass running: a
    // beep, nothing else.
    void nettoie(const QString& chemin, const QString& fichierSQD, const QStringList& entrees,
                 std::function<void()> apres);

Q_SIGNALS:
    void baseChangee();
    // A load ended: no error when the view's text was found.
    void texteCharge(const ErreurBase& erreur);

private:
    void echec(const ErreurBase& erreur);
    // The text on show differs from the stored one and would be lost.
    bool aPerdre() const;
    void finNettoyage();

    BaseActive& m_base;
    EditeurTexte& m_texte;
    QWidget* m_fenetre;
    QWidget* m_liste;
    NettoyageBase* m_nettoyage;
    std::function<void()> m_apresNettoyage;
    std::optional<Sablier> m_sablierNettoyage; // from the start of the pass to its end
    // The text on show was read from a damaged RTF.
    bool m_endommage = false;
    // The stored RTF of the view on show, as loaded or last stored.
    std::optional<QString> m_stocke;
    // The view whose text was loaded last, empty after vider().
    QString m_entree;
    bool m_silencieux = false;
};
