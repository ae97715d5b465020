#pragma once
#include <QString>
#include <QtGlobal>

// The size text of a local file of the explorer, first matching rule:
// above 1024 Ko "Taille = <whole Mo, rounded> Mo", from 1 Ko
// "Taille = <whole Ko> Ko", below "Taille = <bytes> octets". Digits
// grouped by three with plain blanks; sizes past 2 GiB read as they are.
QString TexteTailleLocal(qint64 octets);
