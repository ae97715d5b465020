/*
 * Finds the help file of a program in the program folder and hands it to the desktop's viewer,
 * telling each refusal through a Dialogues box. A missing or non-HTML file is told at once. A
 * viewer that cannot start is told either at once or later through the opener's callback.
 */
#include "OuvreAide.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "FichierAide.h"
#include "Lanceur.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace {
void refusVisionneur(QWidget* parent, const QString& nom)
{
    Dialogues::courant().message(parent,
                                 QStringLiteral("Impossible de lancer l'aide !\n\nAucun visionneur n'a pu ouvrir "
                                                "le fichier d'aide %1.")
                                     .arg(DossierProgramme::fichier(nom)),
                                 QString(), Dialogues::Icone::Exclamation);
}
}

QString OuvreAide(const QString& programme, QWidget* parent)
{
    const QString chemin = FichierAide::trouver(DossierProgramme::natif(), programme);
    if (chemin.isEmpty() || !FichierAide::estHtml(chemin)) {
        Dialogues::courant().message(parent, QStringLiteral("Le fichier d'aide est inexistant."),
                                     QStringLiteral("Fichier introuvable"), Dialogues::Icone::Information);
        return QString();
    }
    const QString nom = QFileInfo(chemin).fileName();
    // The opener may give up after the window is gone, so the callback holds a guarded pointer;
    // the box then gets a null parent instead of a dangling one.
    const QPointer<QWidget> fenetre(parent);
    const bool demande = Lanceur::courant().ouvrirDocumentSuivi(
        chemin, [fenetre, nom] { refusVisionneur(fenetre.data(), nom); });
    // Refused before any viewer started: told here and no name is answered, so the caller knows
    // nothing was opened.
    if (!demande) {
        refusVisionneur(parent, nom);
        return QString();
    }
    return nom;
}
