/*
 * Sends the open course to the trash only while the list has a selection, then refreshes the list.
 */
#include "SupprimeDeroule.h"
#include "EnvoieCorbeille.h"
#include "ListeFichiers.h"

void SupprimeDeroule(ListeFichiers& file1, const QString& fichierSQD, QWidget* parent)
{
    if (file1.fichier().isEmpty())
        return;
    EnvoieCorbeille(fichierSQD, parent);
    file1.rafraichir();
}
