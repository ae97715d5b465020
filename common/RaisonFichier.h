#pragma once
#include <QString>

// Why a local file could not be read or written, in French, from the error
// text a file operation gave (QFileDevice::errorString, or the read-only
// refusal of FichierTexte): "disque plein", "lecture seule", "accès
// refusé"... A text it does not know comes back as it is. Pure, any thread.
namespace RaisonFichier {
QString enFrancais(const QString& erreur);
}
