/*
 * Three helpers that fix a control's size from its font or policy rather than from its content.
 */
#include "LargeursFixes.h"

#include <QLabel>
#include <QSizePolicy>

void LargeursFixes::sansElargir(QWidget* controle)
{
    controle->setSizePolicy(QSizePolicy::Ignored, controle->sizePolicy().verticalPolicy());
}

void LargeursFixes::chiffres(QLabel* nombre, int chiffres)
{
    nombre->setFixedWidth(nombre->fontMetrics().horizontalAdvance(QString(chiffres, u'0')) + 2);
}

void LargeursFixes::hauteurDeLigne(QLabel* etiquette)
{
    const QString texte = etiquette->text();
    // "Ag" reaches both above and below the baseline, so the hint covers a full line; the real
    // text is then restored.
    etiquette->setText(QStringLiteral("Ag"));
    etiquette->setMinimumHeight(etiquette->sizeHint().height());
    etiquette->setText(texte);
}
