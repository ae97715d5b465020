#pragma once
// The pictures the player's window waits for: a move, the page search and
// the second view show their picture once it is decoded (or fetched from
// the web site, then decoded), the window serving its events meanwhile.
// The tests wait for what the user would wait for, then check.
#include "AffichageImage.h"
#include "AttenteImage.h"
#include "DecodeurVues.h"
#include "MonLatte.h"

#include <QtTest>
#include <algorithm>

namespace VuesAttendues {

// True while the window waits for a picture: the view or the page asked
// last, or the second view.
inline bool imageAttendue(MonLatte& m)
{
    if (AffichageImage::enAttente(m.affichage()))
        return true;
    const QList<AttenteImage*> attentes = m.findChildren<AttenteImage*>();
    return std::any_of(attentes.begin(), attentes.end(), [](const AttenteImage* a) { return a->enAttente(); });
}

// Returns once the pictures asked last are on screen (or were dropped).
inline void attendreImages(MonLatte& m)
{
    QTRY_VERIFY_WITH_TIMEOUT(!imageAttendue(m), 60000);
}

// The picture of a request as the window gets it: asked, waited for with
// the event loop turning (the decoding runs on the decoder's pool), then
// taken in; asked again when its decoding was called off before it ran.
inline DecodeurVues::Image imageDecodee(DecodeurVues& d, const DecodeurVues::Demande& demande)
{
    DecodeurVues::Image image;
    for (;;) {
        const DecodeurVues::Livraison livraison = d.demander(demande);
        if (!QTest::qWaitFor([&livraison] { return livraison.futur.isFinished(); }, 60000))
            return image;
        if (d.recevoir(livraison, &image))
            return image;
    }
}

}
