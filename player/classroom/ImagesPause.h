#pragma once
#include <QPixmap>
#include <QSize>

// The pictures of the break screen and of the break-hours editor, drawn in
// code at the size of the box that shows them (each drawing fills its box,
// as a stretched picture would). A size without area gives a null picture.
// Interface thread only.
namespace ImagesPause {
enum class Sujet {
    Pause0,   // a break: the coffee pot
    Pause1,   // a break: the cup of coffee
    Repas0,   // a meal: bread and a glass
    Repas1,   // a meal: the plate with its fork and knife
    Fin0,     // the end of the day: the open door
    Fin1,     // the end of the day: the sunset
    Question, // the trainee who asks what comes next
};
QPixmap dessin(Sujet sujet, const QSize& taille);
}
