#pragma once
#include "CarteLecteurs.h"
#include "PassageEssai.h"

#include <QString>
#include <functional>

// The files the player leaves behind for the time it runs, removed when it
// ends: the private copy of the last view fetched from the web site (when
// views come from there) and the trainee screens' command file, which lies
// in the program folder, on a share that may stop answering.
//
// Contract: `effaceur` returns at once, touching no disk: the removal it
// gives looks the command file up on the drive map as it was when asked,
// then removes both files, and may run on any thread (the end runs it
// behind the closed window, on the writer of the remote-control file).
class FichiersDeSeance {
public:
    // `commandes`: the command file, Windows form or native (relative: in
    // the program folder).
    static std::function<void()> effaceur(bool imageWeb, const QString& commandes);
    // Test hook: where the tests hold or count the command file's lookup, called with
    // its path, on the thread that removes, before the lookup.
    using Passage = PassageEssai<FichiersDeSeance, const QString&>;

private:
    static void effacer(bool imageWeb, const QString& commandes, const CarteLecteurs& carte,
                        const std::function<void(const QString&)>& passage);
};
