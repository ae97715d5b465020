#pragma once
#include <functional>

// The point where a test may hold a worker's step: a call made on the worker
// before each step, with what names the step (a file, a command's number);
// none by default, and none in the programs. One point per class whose
// workers pass there (`Proprietaire`). Set it from the window's thread while
// no step runs; a step takes a copy of the call in force as it is queued.
template <typename Proprietaire, typename... Arguments>
class PassageEssai {
public:
    using Appel = std::function<void(Arguments...)>;
    // Installs `appel`; an empty one removes the call.
    static void fixer(Appel appel) { courant() = std::move(appel); }
    // The call in force, for a step being queued.
    static Appel appel() { return courant(); }

private:
    static Appel& courant()
    {
        static Appel a;
        return a;
    }
};
