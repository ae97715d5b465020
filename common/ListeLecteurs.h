#pragma once
#include <QComboBox>

// The drives the programs can reach, as a Windows drive list showed them
// ("c:", "d:"...): the letters mapped by CarteLecteurs. Choosing one emits
// lecteurChange with its letter in capitals.
class ListeLecteurs : public QComboBox {
    Q_OBJECT
public:
    explicit ListeLecteurs(QWidget* parent = nullptr);
    // The chosen letter in capitals (a null QChar when none is mapped).
    QChar lecteur() const;
    // Chooses a letter without emitting lecteurChange; false when the letter
    // is not mapped (the choice then stays as it was).
    bool setLecteur(QChar lettre);
    // Reads the mapped letters again, keeping the choice when it still exists.
    void rafraichir();

Q_SIGNALS:
    void lecteurChange(QChar lettre);
};
