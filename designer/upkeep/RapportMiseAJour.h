#pragma once
#include <QString>
#include <QStringList>

// What the folder update tool tells at the end of its copies: every source
// file it could not copy, by name, and why when the name itself is the
// cause (a name holding a backslash, which no Windows folder can hold; a
// name that is not UTF-8, shown with U+FFFD for its unreadable bytes). Pure.
namespace RapportMiseAJour {
// The text of the report for the files the comparison could not take
// (`nonCopiables`, ComparaisonDossiers::Resultat) and those whose copy
// failed (`echecs`, MiseAJourDossier::Bilan); empty when there are none.
QString texte(const QStringList& nonCopiables, const QStringList& echecs);
}
