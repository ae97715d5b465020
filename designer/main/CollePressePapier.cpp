/*
 * Pastes the clipboard text into the insertion box after a yes/no question, then empties the
 * clipboard.
 */
#include "CollePressePapier.h"
#include "Dialogues.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

void CollePressePapier(QWidget* fenetre, QLineEdit* text2)
{
    QClipboard* pressePapier = QGuiApplication::clipboard();
    if (pressePapier->text().isEmpty())
        return;
    const auto r = Dialogues::courant().message(fenetre, QStringLiteral("Inserer le presse papier?"),
                                                QStringLiteral("Duzovodoridu"), Dialogues::Icone::Aucune,
                                                Dialogues::Boutons::OuiNon);
    if (r != Dialogues::Reponse::Oui)
        return;
    text2->setText(pressePapier->text());
    // With the clipboard empty, the next click returns at the emptiness test without asking again.
    pressePapier->clear();
}
