#pragma once

// Which program's copy of the timing dialogs a panel is. The console's
// follow-up dialog has a "Reset" that restarts the follow-up from the
// current position; its durations window has no "Reset", file dialogs
// without file type or default extension, keeps the focus where it was
// after a load or a store, and its "Modifier / Ajouter" always adds a row
// (the selected one stays).
enum class VarianteTiming { Lecteur, Console };
