// The media module's entry points, unmangled, under the names ModuleMedias
// looks them up by.
#include "FilmMedia.h"
#include "JoueurSonsQt.h"
#include "LecteurFilmQt.h"
#include "ModuleMedias.h"

#include <type_traits>

extern "C" {

Q_DECL_EXPORT int tavelinx_medias_version()
{
    return ModuleMedias::version;
}

Q_DECL_EXPORT JoueurSons* tavelinx_medias_joueur_sons()
{
    static JoueurSonsQt joueur;
    return &joueur;
}

Q_DECL_EXPORT FilmMedia* tavelinx_medias_film(QWidget* parent, const std::function<void()>& tailleChangee)
{
    return new LecteurFilmQt(parent, tailleChangee);
}
}

// The type the programs call it by.
static_assert(std::is_same_v<decltype(&tavelinx_medias_film), FabriqueFilmMedia>);
