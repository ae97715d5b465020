#include "LecteurFilmDiffere.h"
#include "ModuleMedias.h"

LecteurFilmDiffere::LecteurFilmDiffere(QWidget* parent)
    : LecteurFilm(parent)
{
    // The real player's own background, for a module that cannot be opened.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

FilmMedia* LecteurFilmDiffere::fabriquer()
{
    // After a failure, asked again: ModuleMedias answers from its memory.
    if (m_reel)
        return m_reel;
    const auto fabrique = reinterpret_cast<FabriqueFilmMedia>(ModuleMedias::fonction(ModuleMedias::nomFilm));
    if (!fabrique)
        return nullptr;
    m_reel = fabrique(this, [this] { tailleNaturelleChangee(); });
    if (!m_reel)
        return nullptr;
    QWidget* w = m_reel->widget();
    w->setGeometry(rect());
    w->show();
    m_reel->appliquer(m_options);
    return m_reel;
}

void LecteurFilmDiffere::ouvrir(const QString& cheminNatif)
{
    if (FilmMedia* reel = fabriquer())
        reel->ouvrir(cheminNatif);
}

void LecteurFilmDiffere::arreter()
{
    if (m_reel)
        m_reel->arreter();
}

void LecteurFilmDiffere::appliquer(const Options& options)
{
    m_options = options;
    if (m_reel)
        m_reel->appliquer(options);
}

QSize LecteurFilmDiffere::tailleNaturelle() const
{
    return m_reel ? m_reel->tailleNaturelle() : QSize();
}

void LecteurFilmDiffere::showEvent(QShowEvent* evenement)
{
    fabriquer();
    LecteurFilm::showEvent(evenement);
}

void LecteurFilmDiffere::resizeEvent(QResizeEvent* evenement)
{
    if (m_reel)
        m_reel->widget()->setGeometry(rect());
    LecteurFilm::resizeEvent(evenement);
}
