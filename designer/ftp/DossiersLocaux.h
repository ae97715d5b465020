#pragma once
#include <QString>

class HoteExplorateur;
struct ControlesExplorateur;

// The place of the FTP explorer's local pane: the drive of its drive list
// ("c:"), the folder of its folder list and the folder of its file list, in
// Windows form. The explorer keeps it in its settings between uses, and each
// saved connection keeps one of its own.
struct DossiersLocaux {
    QString drvloc;
    QString dirloc;
    QString filloc;

    // The folder the local lists show before any is chosen: the programs'
    // own folder, or the root of C: when it is missing (Windows form).
    static QString depart();
    // Where the explorer's local lists stand now.
    static DossiersLocaux de(const ControlesExplorateur& controles);
    // Puts the drive list, then the folder list, then the file list on
    // their values, each change running that list's own change (the counts
    // and views follow). A value that a list refuses (an empty one, a drive
    // or folder that is gone) is skipped: that list stays where it was.
    void placer(HoteExplorateur& explorateur, const ControlesExplorateur& controles) const;

    // The place kept in the designer's settings ("path": drvloc, dirloc,
    // filloc), `depart` for a value not kept; and keeping this one there (an
    // empty drive leaves the kept one).
    static DossiersLocaux lus(const QString& depart);
    void enregistrer() const;
};
