#pragma once
#include <functional>

// A test hook: the one shape every point where a test holds, counts or
// steers the code takes. A call made at one named point of the code (most
// often on a worker, before a step), with what names the step (a file, a
// command's number) and, where the test steers, a value it may set; none by
// default, and none in the programs, which never install one. Each point is
// a `using Passage... = PassageEssai<Point, Arguments...>` in the class it
// stands in, `Point` being that class or a tag of its own when the class has
// several points, and is listed in CONVENTIONS.md. Set it from the test's
// thread while the code it stands in is idle; a worker takes a copy of the
// call in force as its step is queued, so a change reaches the next step.
template <typename Point, typename... Arguments>
class PassageEssai {
public:
    using Appel = std::function<void(Arguments...)>;
    // Installs `appel`; an empty one removes the call.
    static void fixer(Appel appel) { courant() = std::move(appel); }
    // The call in force, for a step being queued.
    static Appel appel() { return courant(); }
    // Makes the call in force, if any, at once.
    static void passer(Arguments... arguments)
    {
        if (const Appel& a = courant())
            a(std::forward<Arguments>(arguments)...);
    }

private:
    // Never destroyed: a worker may still pass as the program ends.
    static Appel& courant()
    {
        static auto* a = new Appel;
        return *a;
    }
};
