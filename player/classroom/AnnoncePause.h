#pragma once

class HoteAnnoncePause;

// Announces the break whose code is in Raison ("PM" morning break, "PB"
// meal, "PA" afternoon break, "PD" end of day): the remote-control file is
// written again (when one is set and the link is on), the borders of Plus
// and Moins go, sound 4 plays, and the break screen Pause is shown, not
// modal. Failing steps are passed over; nothing is reported.
void AnnoncePause(HoteAnnoncePause& hote);
