#pragma once

#include <QString>

#include <functional>

class QWidget;

// Key O: leaves the player for the course designer on the open course. The
// remote-control file is deleted first; the designer is the program named by
// the setting ChemOrg/ChemOrg when it ends ".EXE", else "duzovodoridu.exe" in
// the player's folder, else the one chosen in an open dialog (each one found
// or chosen is stored as ChemOrg). Once the designer is started, with the
// course file as its only argument, the player ends; when none could be
// started the player goes on.
// `fenetre`: the open dialog's parent; `cours`: the open course file (none
// when empty); `effacerTelecommande` deletes the remote-control file;
// `terminer` ends the player.
void LanceDuzovodoridu(QWidget* fenetre, const QString& cours, const std::function<void()>& effacerTelecommande,
                       const std::function<void()>& terminer);
