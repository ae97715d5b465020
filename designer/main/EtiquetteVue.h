#pragma once
#include "ChargeurImage.h"

#include <QImage>
#include <QObject>
#include <QString>

class ChargementVue;
class QLabel;

// A view's picture shown in a label of a tool window (the update tool's
// viewer, the renumbering tool's picture, the ORMO panes, the capture
// window's preview, the printing window's preview), decoded off the
// window's thread by ChargementVue.
// - `montrer` returns at once; the picture shows when its decode ends, and a
//   newer `montrer` (or `abandonner`) drops what an older one brings.
// - A view refused unread (no ordinary file, too big) empties the label and
//   names the entry there with the reason, whatever `siIllisible` says.
// - A missing file or a file that is no picture empties the label or leaves
//   the former picture in place, as `siIllisible` asks.
// - `montree` comes once the request's decode has ended, after the label
//   shows its outcome.
// The label belongs to the window; this object is the window's child.
// User-interface thread only.
class EtiquetteVue : public QObject {
    Q_OBJECT
public:
    enum class SiIllisible { Vider, Garder };

    EtiquetteVue(QLabel* etiquette, QObject* parent);

    // Decodes the file (Windows or native path) whole, or at the size
    // `taille` gives from the picture's own size when it is set.
    void montrer(const QString& chemin, SiIllisible siIllisible, const ChargeurImage::Taille& taille = {});
    // Drops the request under way, if any: the label stays as it is.
    void abandonner();
    // True from a request until its outcome shows.
    bool enCours() const;

    // Shows a decode's outcome in a label: the picture, else the refusal
    // sentence as plain text (an empty label when there is none).
    static void afficher(QLabel* etiquette, const QImage& image, const QString& refus);

Q_SIGNALS:
    // The request of `chemin` has ended: its picture (null when none) and
    // the refusal sentence when it was refused unread.
    void montree(const QString& chemin, const QImage& image, const QString& refus);

private:
    QLabel* m_etiquette;
    ChargementVue* m_chargement;
    SiIllisible m_siIllisible = SiIllisible::Vider;
};
