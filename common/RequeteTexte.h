#pragma once
#include <QString>

// The text of one view: the chapter table named by the ATA code, and the row
// whose entry equals the course entry without regard to case. Both values
// are bound, never put into SQL text: an entry holding ', * or ? reaches its
// own row only. When several rows hold the entry, the first one stored is
// the view's row.
struct RequeteTexte {
    QString ata;
    QString entree;

    bool operator==(const RequeteTexte&) const = default;
};
