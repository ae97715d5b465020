#pragma once
#include <optional>

// The values of the timing follow-up of a running course. The follow-up
// dialog computes them; the player's timing indicator and the console's
// gauge read them while a follow-up runs. They outlive the dialog: each
// program keeps one for its whole run, and a dialog loaded anew starts from
// the values the last computation left.
struct EtatTiming {
    // Remaining course time, hours (TR); no value until first set. No value
    // or 0: there is nothing to follow.
    std::optional<double> TR;
    // Minutes per view the follow-up uses (TPV).
    double TPV = 0.0;
    // Estimated end of the course (EF), in days from the start of today: a
    // time of day that may pass midnight (above 1).
    double EF = 0.0;
    // Theoretical minutes per view (TPVT).
    double TPVT = 0.0;
    // Course duration last taken from the duration box, hours (tt).
    float tt = 0.0f;

    bool aSuivre() const { return TR && *TR != 0.0; }
};
