#pragma once
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"

#include <QObject>
#include <functional>

// The drive, folder and file lists of a Windows file box, made and wired
// together: choosing a drive opens its root, opening a folder shows its
// files, and the drive list follows the folder. The three lists are made
// without a parent for the window to lay out as it likes (its layout takes
// them); this object, a child of the window, only wires them.
class VoletFichiers : public QObject {
    Q_OBJECT
public:
    // The lists are named "Drive", "Dir" and "File" followed by `suffixe`;
    // the file list shows the names that match `motif`.
    VoletFichiers(const QString& suffixe, const QString& motif, QObject* parent);

    ListeLecteurs* lecteurs() const { return m_lecteurs; }
    ListeDossiers* dossiers() const { return m_dossiers; }
    ListeFichiers* fichiers() const { return m_fichiers; }
    // The folder the lists show, in Windows form (empty before any).
    QString dossier() const;

    // Opens a folder in the three lists, without emitting dossierChange;
    // false, and nothing changed, when it is not an existing folder of a
    // mapped drive.
    bool ouvrir(const QString& dossierWindows);
    // Reads the folder's subfolders and files again (one may have been
    // made or removed), staying in the same folder.
    void rafraichir();
    // While `bloque` answers true the lists stay where they are: a drive
    // chosen, or a folder opened, is undone at once.
    void setBloque(std::function<bool()> bloque) { m_bloque = std::move(bloque); }

Q_SIGNALS:
    // The user opened another folder (or drive); the files already follow.
    void dossierChange(const QString& dossier);
    // The drive chosen could not be opened; the lists go back to where they
    // were once the receivers have run.
    void lecteurIndisponible(QChar lettre);

private:
    void changeLecteur(QChar lettre);
    void changeDossier();
    void suivre();

    ListeLecteurs* m_lecteurs;
    ListeDossiers* m_dossiers;
    ListeFichiers* m_fichiers;
    std::function<bool()> m_bloque;
};
