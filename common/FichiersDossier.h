#pragma once
#include <QString>
#include <QStringList>

// The plain files of one folder (native path), listed straight from the
// system: exactly the names, in exactly the order, that
// QDir::entryList({"*"}, QDir::Files | QDir::NoDotAndDotDot,
// QDir::Name | QDir::IgnoreCase) gives, without a file-information object
// or a stat per entry (only a link or an entry of unknown type is looked
// at). Regular files and links to them; no folders, no hidden names
// (".name"), no broken links, no devices, pipes or sockets. Empty when the
// folder cannot be read. Any thread.
namespace FichiersDossier {
QStringList noms(const QString& natif);
// The plain files of the folder that noms() leaves out because their names
// are not UTF-8, each shown with U+FFFD for the bytes that cannot be read,
// sorted; empty when there are none or the folder cannot be read.
QStringList illisibles(const QString& natif);

// An entry's name as Qt decodes it (plain ASCII needs no decoder); false
// for a name that does not come back to its bytes (not UTF-8), which Qt's
// listings leave out.
bool nomLu(const char* octets, QString& nom);
// A name without regard to case: as QString::toCaseFolded() (`plier`) or
// QString::toLower() gives it, plain ASCII done on the spot.
QString sansCasse(const QString& nom, bool plier);
}
