#pragma once
#include <QString>
#include <functional>

class BaseActive;
class QWidget;

// "Nouveau" of the designer's main window, with the author: asks for the ATA
// code ("Dans quel Ata ?", "21" offered) and the title ("Comment s'appelle
// cette présentation ?", "A Renommer" offered); an empty code ends it with
// nothing made; names that would leave their folder are refused with a
// message. Otherwise it makes the views folder, the chapter's table in the
// active base (`tableCreee` called when the table was made) and the course
// file, replacing a course of that name only when the author says so.
namespace QuestionsNouveauCours {
// True when it went past the questions (the course-file list is to be read
// again); false when nothing was made.
bool poser(QWidget* fenetre, const QString& dossierCours, BaseActive& base, const std::function<void()>& tableCreee);
}
