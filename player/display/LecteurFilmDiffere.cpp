/*
 * Defers making the real film player until the control is first shown or first given a file. At
 * that point fabriquer looks up ModuleMedias' film function, creates the player as a child
 * covering this widget and replays the stored options onto it. appliquer stores options so that
 * those given earlier are not lost. resizeEvent keeps the real player and the failure label over
 * the whole area, and tailleNaturelle stays empty until a real player exists.
 */
#include "LecteurFilmDiffere.h"
#include "ModuleMedias.h"

#include <QLabel>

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
    // The module hands back an untyped function, which is cast to the film maker's signature. A
    // null result means the module or its film function is missing.
    const auto fabrique = reinterpret_cast<FabriqueFilmMedia>(ModuleMedias::fonction(ModuleMedias::nomFilm));
    if (!fabrique) {
        // The label is made once and reused on later failures; only its text is refreshed.
        if (!m_indisponible) {
            m_indisponible = new QLabel(this);
            m_indisponible->setObjectName(QStringLiteral("MediasIndisponibles"));
            m_indisponible->setTextFormat(Qt::PlainText);
            m_indisponible->setAlignment(Qt::AlignCenter);
            m_indisponible->setWordWrap(true);
            QPalette p = m_indisponible->palette();
            p.setColor(QPalette::WindowText, Qt::white);
            m_indisponible->setPalette(p);
            // The label covers the whole control, and resizeEvent keeps it that way.
            m_indisponible->setGeometry(rect());
        }
        // A module that has no film function says nothing itself.
        const QString erreur = ModuleMedias::erreur();
        // When the module gives no message, a fixed French sentence is shown.
        m_indisponible->setText(erreur.isEmpty() ? QStringLiteral("Films et sons indisponibles") : erreur);
        m_indisponible->show();
        return nullptr;
    }
    // The callback lets the real player report changes in its own size through
    // tailleNaturelleChangee, which drives the automatic size.
    m_reel = fabrique(this, [this] { tailleNaturelleChangee(); });
    // A maker that returns nullptr leaves m_reel empty, so the next show or ouvrir tries again.
    if (!m_reel)
        return nullptr;
    QWidget* w = m_reel->widget();
    w->setGeometry(rect());
    w->show();
    // Options given before the player existed take effect now.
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
    // Before the real player exists there is nothing to halt.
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
    // Showing the control is enough to make the real player, even before any file is given.
    fabriquer();
    LecteurFilm::showEvent(evenement);
}

void LecteurFilmDiffere::resizeEvent(QResizeEvent* evenement)
{
    if (m_reel)
        m_reel->widget()->setGeometry(rect());
    if (m_indisponible)
        m_indisponible->setGeometry(rect());
    LecteurFilm::resizeEvent(evenement);
}
