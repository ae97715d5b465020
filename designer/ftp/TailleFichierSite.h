#pragma once
#include <QString>

// The size of a server file in Ko (the byte count the server gave / 1024);
// negative (-1 byte) when the file could not be read or there is no
// connection. Sizes of 2 GiB and more read as they are.
double TailleFichierSite(qint64 octets);

// The text of a size in Ko, first matching rule:
// above 1024 Ko "Taille = <Mo, 2 decimals at most> Mo", from 1 Ko
// "Taille = <whole Ko> Ko", from 0 "Taille = <bytes> octets", and for a
// negative size "Vous n'êtes plus connecté.". Digits grouped by three.
QString TexteTailleSite(double ko);
