/*
 * Starts the first program of the player's folder matching inst*.exe, sorted by name, with no
 * arguments. When none is found it shows an error box instead.
 */
#include "LanceInstructeur.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Lanceur.h"

#include <QDir>
#include <QWidget>

void LanceInstructeur(QWidget& m)
{
    const QString dossier = DossierProgramme::natif();
    // Name filters match without regard to case unless told otherwise.
    const QStringList trouves = dossier.isEmpty()
        ? QStringList()
        : QDir(dossier, QStringLiteral("inst*.exe"), QDir::Name, QDir::Files).entryList();
    if (trouves.isEmpty()) {
        Dialogues::courant().message(&m, QStringLiteral("Programme Instructeur non trouvé"), QStringLiteral("Désolé"),
                                     Dialogues::Icone::Critique);
        return;
    }
    // entryList gives bare names, so the folder is put in front to make a full path.
    Lanceur::courant().demarrer(dossier + u'/' + trouves.first(), {});
}
