/*
 * Gives every picture-less entry the same three host calls.
 */
#include "EcranSansImage.h"
#include "HoteSansImage.h"

namespace EcranSansImage {

void assombrir(HoteSansImage& h, const QString& page)
{
    h.fondNoir();
    h.etiquetterPage(page);
    h.effacerCadres();
}
}
