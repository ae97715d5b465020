#include "TexteBrut.h"

#include <QLabel>
#include <QTextDocument>

namespace TexteBrut {

void etiquettes(QWidget* fenetre)
{
    if (!fenetre)
        return;
    if (auto* l = qobject_cast<QLabel*>(fenetre))
        l->setTextFormat(Qt::PlainText);
    for (QLabel* l : fenetre->findChildren<QLabel*>())
        l->setTextFormat(Qt::PlainText);
}

QString bulle(const QString& texte)
{
    // A tooltip is plain when it does not look like markup; otherwise the
    // text, escaped, as a paragraph that keeps its spaces.
    if (!Qt::mightBeRichText(texte))
        return texte;
    return Qt::convertFromPlainText(texte, Qt::WhiteSpacePre);
}

}
