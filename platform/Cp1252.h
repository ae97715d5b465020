#pragma once
#include <QByteArray>
#include <QString>

// The Windows-1252 code page in which every text file of the system is kept.
// Decoding never fails: the five bytes that the code page leaves undefined
// come back as the matching C1 control characters, so a file read and written
// again keeps its bytes. Encoding writes "?" for a character the code page
// cannot hold.
namespace Cp1252 {
QString decoder(const QByteArray& octets);
QByteArray encoder(const QString& texte);
bool representable(QChar c);
}
