#pragma once
#include "DecodeurVues.h"

#include <QObject>
#include <functional>

template <typename T>
class QFutureWatcher;

// The picture one label of the player's window waits for. It is asked of
// the view decoder and handed to `suite` on the window's thread once
// decoded: before attendre returns when it is ready (decoded ahead, or no
// file at all), else when its decoding ends, the window serving its events
// meanwhile. A decoding called off just as it was asked is asked once more.
//
// One picture at a time: a new wait, or abandonner, drops the one under
// way. A dropped picture is never handed on, and its decoding stops unless
// the look-ahead wants it. Nothing here waits or turns the event loop.
// The decoder belongs to the window, as this object does, and outlives
// every wait; this object touches it no more once it is being destroyed.
// Used on the window's thread only.
class AttenteImage : public QObject {
    Q_OBJECT
public:
    using Suite = std::function<void(const DecodeurVues::Image& image)>;

    AttenteImage(DecodeurVues& decodeur, QObject* parent);

    // Waits for the picture of a request (see DecodeurVues::demander).
    void attendre(const DecodeurVues::Demande& demande, Suite suite);
    // Waits for the picture of a file that is not kept (a view fetched
    // from the web); with `effacer`, the file is deleted once decoded,
    // even when the wait was dropped.
    void attendreFichier(const QString& natif, const DecodeurVues::Demande& demande, bool effacer, Suite suite);
    // Drops the picture waited for, if any: its suite never runs.
    void abandonner();
    // True while a picture is waited for.
    bool enAttente() const { return m_guetteur != nullptr; }

Q_SIGNALS:
    // A dropped picture's decoding has ended; nothing was shown of it.
    void ecartee();

private:
    void guetter(const DecodeurVues::Livraison& livraison);
    void finie();

    DecodeurVues& m_decodeur;
    DecodeurVues::Demande m_demande;
    DecodeurVues::Livraison m_livraison;
    Suite m_suite;
    bool m_fichier = false;
    bool m_redemandee = false;
    QFutureWatcher<DecodeurVues::Image>* m_guetteur = nullptr;
};
