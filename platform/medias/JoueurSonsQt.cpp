/*
 * Plays a sound file through one QSoundEffect per path, made at first use and reused afterwards.
 */
#include "JoueurSonsQt.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

void JoueurSonsQt::jouer(const QString& cheminNatif)
{
    if (cheminNatif.isEmpty() || !QCoreApplication::instance())
        return;
    // A new path inserts a null pointer here, so its effect is then created.
    QPointer<QSoundEffect>& effet = m_effets[cheminNatif];
    if (!effet) {
        effet = new QSoundEffect(QCoreApplication::instance());
        effet->setSource(QUrl::fromLocalFile(cheminNatif));
    }
    effet->play();
}
