#pragma once
#include <QString>

// The programs' own folder, where Windows kept them beside the text
// databases, sounds and help files: C:\<AppNom>\Vuzaz\Programmes, mapped
// through CarteLecteurs. AppNom, the player's application name, is
// "Tavelinx" as shipped; TAVELINX_APPNOM names another.
namespace DossierProgramme {
QString nomApplication();
// "C:\Tavelinx\Vuzaz\Programmes", without a closing backslash.
QString windows();
QString natif();
// A file of the program folder, in Windows form.
QString fichier(const QString& nom);
}
