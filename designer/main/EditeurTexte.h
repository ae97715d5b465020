#pragma once
#include "EcrivainRtf.h"
#include "LecteurRtf.h"
#include "MiseEnForme.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class BarreTexte;
class QTextEdit;
class QTimer;

// The view-text editor `TextA` and what its toolbar `Frame3`, its palette
// and its keys do to it:
// - the formatting images (bold, italic, bigger, smaller, underline,
//   strike), the palette, F4 and the Insert key change the text and then
//   ask for the save at once (sauvegardeDemandee); the image of the format
//   memory only remembers; the cleaning image asks for the cleaning pass;
// - a remembered format lives until the program ends; F4 without one, or
//   remembering with nothing selected, beeps;
// - the background says whether the text is in step with the stored row:
//   white when its RTF has the length of the stored text (lengthStockee),
//   pale red when not or when there is no stored text to compare with.
//   A keystroke costs the same whatever the length of the text: the RTF is
//   written and compared once typing pauses (delaiSuivi), not at each key,
//   and that writing goes a few paragraphs per turn of the event loop, so
//   that a key typed meanwhile is not held up (a change drops it, and the
//   next pause starts it again); a load, a save or marque() settles the
//   background at once;
// - modifie() tells whether the author changed the text since it was
//   loaded or last stored, whatever the background says.
// The save itself, and which of "UP  DATE" and "AJOUTE" applies, is the
// window's; it gives the focus to the course list, and the editor takes it
// back after an image or a swatch. Keys other than Insert and F4 are left
// to the layouts.
class EditeurTexte : public QObject {
    Q_OBJECT
public:
    EditeurTexte(QTextEdit* textA, BarreTexte* frame3, QObject* parent = nullptr);

    // The pause in typing after which the background is checked, in ms.
    static constexpr int delaiSuivi = 250;

    // The length of the stored text of the row the data control is on; none
    // when there is no such field.
    void setLongueurStockee(std::function<std::optional<qsizetype>()> longueur);

    // Replaces the text by this RTF (empty: no text) and sets the background
    // from it once, not at every fragment read.
    LecteurRtf::Bilan charger(const QString& rtf);
    // The editor's RTF of the text as the last charger() left it.
    const QString& rtfCharge() const { return m_rtfCharge; }
    // The editor's text as the RTF that is stored.
    QString rtf() const;

    // A press on the toolbar image of this index.
    void AppliqueFormat(int index);
    // A click on the palette swatch of this index.
    void choisitCouleur(int index);

    bool MemActif() const { return m_memActif; }
    const MiseEnForme::Format& MemoireFormat() const { return m_memoire; }

    // In step with the stored row (white) or not (pale red). Marked in
    // step, the text counts as unchanged from then on.
    void marque(bool enregistre);
    bool enregistre() const { return m_enregistre; }
    bool modifie() const;
    // No character in the editor.
    bool vide() const;
    // The background as the change tracking sets it, at once.
    void suitLeTexte();
    // The tracking after a pause is under way (it ends within a few turns
    // of the event loop).
    bool suiviEnCours() const { return m_ecriture != nullptr; }

Q_SIGNALS:
    void sauvegardeDemandee();
    void nettoyageDemande();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void sauveEtReprend();
    void commenceSuivi();
    void poursuitSuivi();
    void arreteSuivi();
    void peint(bool enregistre);

    QTextEdit* m_textA;
    BarreTexte* m_frame3;
    std::function<std::optional<qsizetype>()> m_longueurStockee;
    bool m_memActif = false;
    MiseEnForme::Format m_memoire;
    bool m_enregistre = true;
    bool m_chargement = false;
    QString m_rtfCharge;
    // Starts the tracking once typing pauses; then each of its steps.
    QTimer* m_suivi = nullptr;
    QTimer* m_etape = nullptr;
    std::unique_ptr<EcrivainRtf::ParEtapes> m_ecriture;
};
