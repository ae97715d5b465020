#pragma once
#include <QCursor>
#include <QPixmap>

// The small pictures of the player, drawn in code: the announcement pictures
// of the next and previous buttons, the picture of the text database
// button, and the marks of a view fetched from the web site and of a view
// sent to the trainee screens. Each is square, `cote` pixels a side, on a
// transparent ground. Interface thread only.
namespace IconesLecteur {
// The announcement pictures by index: 0 previous, 1 next, 2 photo,
// 3 program, 4 no next entry (last entry), 5 next course, 6 film, 7 no
// previous entry (first entry). An index outside gives a null picture.
QPixmap ico(int index, int cote);
inline constexpr int nombreIco = 8;
// The text database button, which also stands for an exercise or a message.
QPixmap baseDeDonnees(int cote);
// The view on screen came from the web site.
QPixmap web(int cote);
// The view was sent to the trainee screens.
QPixmap stagiaires(int cote);
// The pointer over the view while the pointer is hidden: a 32 x 32 picture,
// transparent but for a 2 x 2 dot at its centre, its hot spot there.
QCursor pointeurCache();
// The icon of the second view: two pages, one over the other.
QPixmap deuxiemeVue(int cote);
}
