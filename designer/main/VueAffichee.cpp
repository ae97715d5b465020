/*
 * Shows the picture that ChargementVue decodes in the Vue label. Each request first deletes any
 * pending server copy, so the copy's path also tells chargee which result is the copy. For the
 * copy it shows Iweb, or, when no picture came, hides it and starts a new load of the local file.
 * Any other result shows directly and emits montree.
 */
#include "VueAffichee.h"
#include "ChargementVue.h"
#include "EtiquetteVue.h"

#include <QFile>
#include <QLabel>

VueAffichee::VueAffichee(QLabel* vue, QWidget* iweb, QObject* parent)
    : QObject(parent)
    , m_vue(vue)
    , m_iweb(iweb)
    , m_chargement(new ChargementVue(this))
{
    // Plain text, so a refusal message is shown as given and never read as markup.
    m_vue->setWordWrap(true);
    m_vue->setAlignment(Qt::AlignCenter);
    m_vue->setTextFormat(Qt::PlainText);
    connect(m_chargement, &ChargementVue::chargee, this,
            [this](const QString& chemin, const QImage& image, const QSize&, const QString& refus) {
                chargee(chemin, image, refus);
            });
}

VueAffichee::~VueAffichee()
{
    // A server copy still being decoded is deleted along with the object.
    oublieCopie();
}

void VueAffichee::montrer(const QString& chemin)
{
    oublieCopie();
    m_chargement->charger(chemin);
}

void VueAffichee::montrerServeur(const QString& copie, const QString& locale)
{
    oublieCopie();
    m_copie = copie;
    m_locale = locale;
    m_chargement->charger(copie);
}

void VueAffichee::effacer()
{
    oublieCopie();
    m_chargement->abandonner();
    m_image = QImage();
    m_vue->clear();
}

bool VueAffichee::enCours() const
{
    return m_chargement->enCours();
}

void VueAffichee::oublieCopie()
{
    if (!m_copie.isEmpty())
        QFile::remove(m_copie);
    m_copie.clear();
}

void VueAffichee::chargee(const QString& chemin, const QImage& image, const QString& refus)
{
    // Only the pending server copy's result takes this branch; the copy file is deleted before
    // either outcome.
    if (!m_copie.isEmpty() && chemin == m_copie) {
        oublieCopie();
        if (image.isNull()) {
            // Nothing that is a picture came: the local one again.
            m_iweb->hide();
            // No montree here: it comes when the local load ends.
            m_chargement->charger(m_locale);
            return;
        }
        m_iweb->show();
        m_iweb->raise();
    }
    m_image = image;
    EtiquetteVue::afficher(m_vue, image, refus);
    Q_EMIT montree();
}
