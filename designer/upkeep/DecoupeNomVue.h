#pragma once
#include <QString>

// How the renumbering tool reads a view's name: a literal prefix and a
// number. A name beginning with "00" has the prefix "00", with "0" the
// prefix "0"; a name beginning with another digit has no prefix; any other
// name has its first character as prefix. The number is the numeric value
// of the rest (ValeurNumerique). A new name is the prefix followed by the
// new number in plain decimal digits (A12 - 2 = A10, 010 - 2 = 08,
// 009 + 2 = 0011).
struct NomVue {
    QString prefixe;
    qint64 numero = 0;

    // The prefix followed by `n`.
    QString avec(qint64 n) const { return prefixe + QString::number(n); }
    // True when prefix and number give the name back whole, without regard
    // to case (A12, 012, 005, 17; not A012, A12.JPG, MESSAGE...): only such
    // names are renumbered, so that no entry is lost and no text is left
    // under a key that no view bears.
    bool entier(const QString& nom) const { return avec(numero).compare(nom, Qt::CaseInsensitive) == 0; }
};

NomVue DecoupeNomVue(const QString& nom);

// The numeric value of a text read from its start as a decimal number,
// blanks ignored, up to the first character that cannot continue it; 0
// when no digit comes first. The integer part, within ±10^15.
qint64 ValeurNumerique(const QString& texte);
