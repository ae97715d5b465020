#pragma once
#include "Deroule.h"
#include "EmpreinteFichier.h"
#include "LimitesCours.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// The course being edited in the designer: the course file it came from
// (`FichierSQD`), its views folder (`Chemin`), its entries, the selected
// entry and the unsaved-work mark (`Modif`). The main window shows it; the
// rules live here.
class EditeurDeroule : public QObject {
    Q_OBJECT
public:
    // Past this many entries a course must be split; an insertion beyond it
    // is kept but warned about.
    static constexpr int LimiteVues = LimitesCours::LimiteConcepteur;

    // The most entries a course may hold to be opened here, far past any
    // course the player plays: a longer file is refused unread.
    static constexpr int VuesOuvrables = 10000;

    explicit EditeurDeroule(QObject* parent = nullptr);

    QString fichierSQD() const { return m_fichierSQD; }
    QString chemin() const { return m_chemin; }
    const QStringList& entrees() const { return m_entrees; }
    // The selected entry, -1 when none.
    int selection() const { return m_selection; }
    QString ligneSelectionnee() const;
    // The entry after the selected one (empty after the last or with none selected).
    QString ligneSuivante() const;
    bool modif() const { return m_modif; }
    // The course file no longer holds what was last read from it or written
    // to it (another window rewrote it meanwhile).
    bool fichierChange() const;
    // What the course file's name holds now, against what was last read
    // from it or written to it: the same bytes, others, or no ordinary file
    // (a named pipe, a device, a folder), which is never read.
    enum class SurDisque { Inchange, Change, PasUnFichier };
    SurDisque surDisque() const;

    // Selects an entry; anything outside the list selects none. True when
    // the selection changed.
    bool selectionner(int index);

    // The course file to read and to save to by default.
    void setFichierSQD(const QString& fichier) { m_fichierSQD = fichier; }
    // Opens a course file: every entry read is kept, even when the reading
    // reports a fault. The selection is cleared; the mark is left alone.
    // A file of more than VuesOuvrables entries is refused: the course comes
    // back empty, `entreesEnTrop` set and `erreur` the message for the
    // author; that file is never written over afterwards (a save to it
    // fails, whatever was added since), until a file is opened whole.
    Deroule::Lecture ouvrir(const QString& fichierSQD);

    // Inserts a line just after the selected entry (at the top when none is
    // selected), selects it and raises the mark. True when the course now
    // holds more than LimiteVues entries.
    bool inserer(const QString& ligne);
    // Removes the selected entry (nothing when none) and raises the mark.
    void retirer();
    // Replaces the selected entry (nothing when none) and raises the mark.
    void renommer(const QString& ligne);

    // Writes the course to `fichier` (never the file refused at opening:
    // Echec, the file and the mark as they were). Only a complete write clears the mark;
    // the course stays attached to the file it came from (a write to that
    // file makes its new content the one read).
    Deroule::Ecriture enregistrer(const QString& fichier, QString* erreur = nullptr);
    // Leaves the entries as they are and clears the mark.
    void abandonner();

    // A new views folder, which reaches the file at the next save. Raises the
    // mark. When the course held no unsaved change, the entries are read
    // again from the course file (its line 1 skipped); unsaved changes are
    // never thrown away. False when the file had to be read and could not be.
    bool changerChemin(const QString& nouveau);

    // A tool renamed views of the course's folder: each entry takes the
    // name `suivre` gives it (its own when its view did not move), so that
    // it still names the picture it named. The mark is left as it is.
    void suivreVues(const std::function<QString(const QString&)>& suivre);

    // The view entries whose file was in the views folder when the list was
    // read (or when the entry came into it) and is there no more: views
    // another tool renamed or removed meanwhile. An entry typed for a view
    // not made yet is none of them.
    QStringList vuesDisparues() const;

    void leverMarque();
    void baisserMarque();

Q_SIGNALS:
    // The entries or the selection changed.
    void deroulementChange();
    void marqueChangee(bool modif);

private:
    void fixerMarque(bool modif);
    // The views folder's files, as the list is read from or written to the
    // course file.
    void noterVuesDuDossier();
    // Notes the entry's view when its file is there now.
    void noterVue(const QString& entree);

    QString m_fichierSQD;
    QString m_refuse; // the course file refused at opening, whose entries were never read
    QString m_chemin;
    QStringList m_entrees;
    EmpreinteFichier m_lu;
    // The views known to have been there, case-folded.
    QSet<QString> m_vuesConnues;
    int m_selection = -1;
    bool m_modif = false;
};
