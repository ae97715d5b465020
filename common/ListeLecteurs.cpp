/*
 * Fills the drive combo from CarteLecteurs: one item per mapped letter, showing the letter in
 * lower case followed by a colon, with the letter itself as item data, from which the chosen
 * letter is read back.
 */
#include "ListeLecteurs.h"
#include "CarteLecteurs.h"

#include <QSignalBlocker>

ListeLecteurs::ListeLecteurs(QWidget* parent)
    : QComboBox(parent)
{
    rafraichir();
    // activated comes only from the user's choice, so setLecteur and rafraichir never emit
    // lecteurChange.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!lecteur().isNull())
            Q_EMIT lecteurChange(lecteur());
    });
}

QChar ListeLecteurs::lecteur() const
{
    const QVariant v = currentData();
    return v.isValid() ? v.toChar() : QChar();
}

bool ListeLecteurs::setLecteur(QChar lettre)
{
    const int i = findData(lettre.toUpper());
    if (i < 0)
        return false;
    const QSignalBlocker bloque(this);
    setCurrentIndex(i);
    return true;
}

void ListeLecteurs::rafraichir()
{
    const QChar garde = lecteur();
    const QSignalBlocker bloque(this);
    clear();
    for (const QChar l : CarteLecteurs::courante().lettres())
        addItem(QString(l.toLower()) + u':', l);
    const int i = findData(garde);
    // A kept letter that is no longer mapped, or no kept letter at all, gives way to the first
    // item.
    setCurrentIndex(i >= 0 ? i : 0);
}
