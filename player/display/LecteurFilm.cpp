/*
 * Holds the film control's automatic-size logic and the process-wide maker that decides which
 * player creer builds.
 */
#include "LecteurFilm.h"
#include "LecteurFilmDiffere.h"

namespace {
LecteurFilm::Fabrique& fabrique()
{
    // This is a function-local static made at first use, shared by every call to creer and
    // installerFabrique.
    static LecteurFilm::Fabrique f;
    return f;
}
}

LecteurFilm::LecteurFilm(QWidget* parent)
    : QWidget(parent)
{
}

void LecteurFilm::definirTailleAuto(bool active)
{
    m_tailleAuto = active;
    if (active)
        ajuster();
}

void LecteurFilm::tailleNaturelleChangee()
{
    // The signal goes out only when automatic size is on and a non-empty size was actually
    // applied.
    if (m_tailleAuto && ajuster())
        Q_EMIT tailleAjustee();
}

bool LecteurFilm::ajuster()
{
    const QSize taille = tailleNaturelle();
    if (taille.isEmpty())
        return false;
    resize(taille);
    return true;
}

LecteurFilm* LecteurFilm::creer(QWidget* parent)
{
    // With no maker installed, or when the maker returns nullptr, the Qt Multimedia player is
    // built instead.
    if (fabrique())
        if (LecteurFilm* l = fabrique()(parent))
            return l;
    return new LecteurFilmDiffere(parent);
}

void LecteurFilm::installerFabrique(Fabrique f)
{
    fabrique() = std::move(f);
}
