#include "OuvreAide.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Lanceur.h"

#include <QDir>

QString OuvreAide(QWidget* parent)
{
    const QString dossier = DossierProgramme::natif();
    QStringList fichiers;
    if (!dossier.isEmpty())
        fichiers = QDir(dossier).entryList({QStringLiteral("*.chm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (fichiers.isEmpty()) {
        Dialogues::courant().message(parent, QStringLiteral("Le fichier d'aide est inexistant."),
                                     QStringLiteral("Fichier introuvable"), Dialogues::Icone::Information);
        return QString();
    }
    if (!Lanceur::courant().ouvrirDocument(QDir(dossier).filePath(fichiers.first()))) {
        Dialogues::courant().message(parent, QStringLiteral("Impossible de lancer l'aide !"), QString(),
                                     Dialogues::Icone::Exclamation);
        return QString();
    }
    return fichiers.first();
}
