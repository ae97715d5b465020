#pragma once
#include "JoueurSons.h"

#include <QHash>
#include <QPointer>

class QSoundEffect;

// The sound player over Qt Multimedia (QSoundEffect), built into the media
// module only. One sound effect per file, kept for the program's life (owned
// by the application), so that a second sound does not cut the first one
// short. Window's thread only.
class JoueurSonsQt : public JoueurSons {
public:
    void jouer(const QString& cheminNatif) override;

private:
    QHash<QString, QPointer<QSoundEffect>> m_effets;
};
