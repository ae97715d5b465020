/*
 * Takes each outcome on the object's own thread and writes the reason to the console's setting
 * only when it differs from the last one known.
 */
#include "RapportLien.h"
#include "DossierProgramme.h"
#include "EchecTelecommande.h"

RapportLien::RapportLien()
{
    connect(this, &RapportLien::issue, this, &RapportLien::prendre, Qt::QueuedConnection);
}

void RapportLien::prendre(const QString& raison)
{
    const QString application = DossierProgramme::nomApplication();
    // The first outcome reads the stored reason once, so a reason already in the setting is not
    // written again.
    if (!m_raison)
        m_raison = EchecTelecommande::lire(application);
    if (*m_raison == raison)
        return;
    m_raison = raison;
    EchecTelecommande::ecrire(application, raison);
}
