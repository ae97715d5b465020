/*
 * Keeps the player's name in one static string and fills it from the setting. It asks the author
 * in a loop and stores each answer at once.
 */
#include "LitAppNom.h"
#include "Dialogues.h"
#include "ReglagesRegistre.h"

namespace {
const QString application = QStringLiteral("Duzovodoridu");
const QString section = QStringLiteral("Chemin");
const QString cle = QStringLiteral("AppNom");
const QString invite =
    QStringLiteral("Quel est le nom de l'application utilisée pour visionner ce cours ex: ''Tavelinx''");
}

QString& sAppNom()
{
    static QString nom;
    return nom;
}

void LitAppNom(const QuestionAppNom& question, QWidget* parent)
{
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    const QString stocke = reglages.LitReglage(application, section, cle, question.proposerNomConnu ? sAppNom() : QString());
    sAppNom() = stocke;
    bool premiere = true;
    // Example: with toujours set and "X" stored, the first pass offers "X". If the answer is "Y",
    // it is stored and the loop ends. Without uneFois, an empty answer asks again.
    while (sAppNom().isEmpty() || (question.toujours && premiere)) {
        QString propose;
        if (question.proposerNomConnu)
            propose = sAppNom();
        else if (question.toujours && premiere)
            propose = stocke;
        const std::optional<QString> reponse =
            Dialogues::courant().saisie(parent, invite, question.titre, propose);
        sAppNom() = reponse.value_or(QString());
        reglages.EcritReglage(application, section, cle, sAppNom());
        premiere = false;
        if (question.uneFois)
            break;
    }
}
