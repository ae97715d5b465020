#pragma once
#include "PassageEssai.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Sablier;
class TacheFond;
class QWidget;

// A "save" file dialog whose preparation looks at the disk off the window's
// thread: where it opens and which drives it offers (LieuxDialogueFichier::
// reperer) are looked up on a worker (TacheFond), a mapped drive's share
// that does not answer holding the worker, never the window. Meanwhile the
// window keeps answering under the busy pointer (the arrow with hourglass);
// the dialog comes when the answer comes, prepared with it, and its answer
// goes to the caller. One dialog at a time. Closing the owner (the window)
// drops a lookup under way: no dialog comes. Interface thread only.
class ChoixFichierFond : public QObject {
    Q_OBJECT
public:
    explicit ChoixFichierFond(QWidget* fenetre);
    ~ChoixFichierFond() override;

    // Dialogues::enregistrerFichier(fenetre, titre, chemin, filtre) once its
    // lookup is done; `choisi` gets the path chosen (empty: cancelled).
    // False, and nothing done, while a dialog is on its way.
    bool enregistrer(const QString& titre, const QString& chemin, const QString& filtre,
                     std::function<void(const QString& choisi)> choisi);
    bool occupe() const { return m_enCours; }

    // Test hook: where a test may hold a lookup, called on the worker before it, with
    // the path asked.
    using Passage = PassageEssai<ChoixFichierFond, const QString&>;

private:
    // The lookup is done: the dialog, prepared with what it found.
    void repondre(bool annulee);

    struct Demande;
    QPointer<QWidget> m_fenetre;
    TacheFond* m_tache = nullptr;
    std::unique_ptr<Sablier> m_sablier;
    std::shared_ptr<Demande> m_demande;
    bool m_enCours = false;
};
