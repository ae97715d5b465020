#pragma once

// The kind of a course entry; it follows from the entry's text alone.
enum class GenreEntree {
    EntreeVue,
    EntreePhoto,
    EntreeDocument,
    EntreeProgramme,
    EntreeRenvoi,
    EntreeExercice,
    EntreeMessage,
    EntreeFilm,
};
