#pragma once
#include <QString>

class QWidget;

// The player's application name (`AppNom`, "Tavelinx" as shipped): the
// name under which the player keeps its settings and the base name of its
// program. Known to the whole designer once read.
QString& sAppNom();

// How a caller asks for the name when the designer's setting
// "Chemin"/"AppNom" is empty.
struct QuestionAppNom {
    QString titre = QStringLiteral("...Info manquante...");
    // The name held in memory is offered as the answer (and stands in for a
    // missing setting).
    bool proposerNomConnu = false;
    // Asked once at most; an empty answer is kept.
    bool uneFois = false;
    // Asked at least once, even with a name stored; the stored name is
    // offered in that first question only.
    bool toujours = false;
};

// Makes sure `sAppNom` holds the player's name: reads the setting and, while
// it is empty, asks for it and stores each answer at once. A cancelled
// question counts as an empty answer.
void LitAppNom(const QuestionAppNom& question = QuestionAppNom(), QWidget* parent = nullptr);
