#pragma once
#include "CopieFichier.h"

#include <QString>
#include <QStringList>
#include <functional>

class CarteLecteurs;

// The copy of a list of files from one folder to another (Windows paths),
// each over the file of the same name, through CopieFichier: a copy keeps
// its source's date, so that a second comparison lists nothing, and takes
// the target's place only once whole. The names of a run are resolved
// together, each folder read at most once (CarteLecteurs::infosNatives),
// with the same result as resolving them one by one between the copies.
// Touches no widget: a worker thread may run it on its own drive map. A run
// first removes the temporary files that copies killed in the middle left
// in the destination folder (CopieFichier::enleverRestes).
class MiseAJourDossier {
public:
    enum class Fin {
        Terminee,    // every file was tried (some may have failed)
        DisquePlein, // stopped at `index`; the files before it are copied
        Arretee,     // `avant` asked to stop before the file at `index`
    };
    struct Bilan {
        Fin fin = Fin::Terminee;
        int index = -1;
        int copies = 0;
        QStringList echecs; // names whose copy failed for another reason
    };

    // Copies the files in order, their names resolved through `carte` (a
    // copy of the program's map, for a worker). Before each one `avant(i)`
    // runs and answers false to stop the run. After each one, copied or
    // failed, `apres(i)` runs (the progress). A full disk stops the run at
    // once, without `apres`: the files copied before stay, the partial copy
    // is removed and the destination's own file is left as it was. Any
    // other failure goes on with the next file.
    static Bilan executer(const QString& source, const QString& destination, const QStringList& noms,
                          const CarteLecteurs& carte, const std::function<bool(int)>& avant = {},
                          const std::function<void(int)>& apres = {});

    // One file of the source folder over the one of the same name at the
    // destination (an existing name is found without regard to case).
    static CopieFichier::Resultat copierUn(const QString& source, const QString& destination, const QString& nom);
};
