#pragma once
#include "DossiersLocaux.h"

#include <QString>

// One saved connection of the FTP explorer: a server with its login and
// password, and the place of the local pane that goes with it. Every field
// empty when the slot is unused.
struct ConnexionMemorisee {
    QString TxtUtil;
    // Kept through Secrets, never in clear beside the other fields.
    QString txtMDP;
    QString TxtSite;
    DossiersLocaux local;

    bool operator==(const ConnexionMemorisee& autre) const
    {
        return TxtUtil == autre.TxtUtil && txtMDP == autre.txtMDP && TxtSite == autre.TxtSite
               && local.drvloc == autre.local.drvloc && local.dirloc == autre.local.dirloc
               && local.filloc == autre.local.filloc;
    }
};
