/*
 * Wraps a ChargementVue for one label: montrer records the missing-file rule and starts a decode,
 * and the `chargee` handler decides whether the label changes before emitting `montree`.
 */
#include "EtiquetteVue.h"
#include "ChargementVue.h"

#include <QLabel>
#include <QPixmap>

EtiquetteVue::EtiquetteVue(QLabel* etiquette, QObject* parent)
    : QObject(parent)
    , m_etiquette(etiquette)
    , m_chargement(new ChargementVue(this))
{
    // A refusal names the entry: the sentence wraps inside the picture's
    // place and is never read as markup.
    m_etiquette->setWordWrap(true);
    m_etiquette->setTextFormat(Qt::PlainText);
    connect(m_chargement, &ChargementVue::chargee, this,
            [this](const QString& chemin, const QImage& image, const QSize&, const QString& refus) {
                // The label keeps its former picture only when nothing came back (no picture, no
                // refusal) under Garder. For example, a missing file with Garder leaves the old
                // picture, and with Vider empties the label.
                if (!image.isNull() || !refus.isEmpty() || m_siIllisible == SiIllisible::Vider)
                    afficher(m_etiquette, image, refus);
                Q_EMIT montree(chemin, image, refus);
            });
}

void EtiquetteVue::montrer(const QString& chemin, SiIllisible siIllisible, const ChargeurImage::Taille& taille)
{
    m_siIllisible = siIllisible;
    m_chargement->charger(chemin, taille);
}

void EtiquetteVue::abandonner()
{
    m_chargement->abandonner();
}

bool EtiquetteVue::enCours() const
{
    return m_chargement->enCours();
}

void EtiquetteVue::afficher(QLabel* etiquette, const QImage& image, const QString& refus)
{
    if (image.isNull()) {
        // clear() drops the former pixmap before the sentence goes in.
        etiquette->clear();
        etiquette->setText(refus);
    } else {
        etiquette->setPixmap(QPixmap::fromImage(image));
    }
}
