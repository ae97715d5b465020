#pragma once
#include "ChargeurImage.h"
#include "PassageEssai.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

// Decodes the picture of one entry at a time off the window's thread, for a
// window that shows the entry the user clicked (the designer's picture, the
// teacher's book, the preview's full-screen view, the player's enlarged
// view of a preview cell).
// - `charger` starts the decode on the shared thread pool and returns at
//   once; `chargee` comes later, on the owner's thread, with the picture.
// - Only the latest request is answered: a newer `charger` or `abandonner`
//   drops what an earlier decode brings (it runs to its end unseen).
// - A file that is no ordinary file (a named pipe, a device, a folder) or
//   is larger than ChargeurImage::octetsMax() is refused unread: a null
//   picture and `refus`, a French sentence naming the entry. A missing file
//   or a file that is no picture gives a null picture and no sentence.
// - Destroying the object drops the decode under way; the worker only holds
//   a copy of the path.
class ChargementVue : public QObject {
    Q_OBJECT
public:
    explicit ChargementVue(QObject* parent = nullptr);

    // Decodes the file (Windows or native path) whole, or at the size
    // `taille` gives from the picture's own size when it is set.
    void charger(const QString& chemin, const ChargeurImage::Taille& taille = {});
    // Drops the request under way, if any: no `chargee` for it.
    void abandonner();
    bool enCours() const { return m_enCours; }

    // The refusal of an entry that is no ordinary file or too big, naming
    // it by its name in its folder; empty for anything else. Reads nothing
    // of the file but its kind and size. Safe on any thread.
    static QString refus(const QString& chemin);

    // Test hook: where the tests hold a decode on its worker, called with the path
    // before each decode.
    using Passage = PassageEssai<ChargementVue, const QString&>;

Q_SIGNALS:
    // The decode of `chemin` ended: its picture (null when none) and its
    // picture's own size, with the refusal sentence when it was refused.
    void chargee(const QString& chemin, const QImage& image, const QSize& naturelle, const QString& refus);

private:
    int m_generation = 0;
    bool m_enCours = false;
};
