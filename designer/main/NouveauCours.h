#pragma once
#include <QString>

// A new course ("Nouveau") from the author's two answers, the ATA code and
// the title: the chapter's views folder under the product root, and a course
// file in the folder of the course-file list that holds only that views
// folder, ready to be filled in the editor. The chapter table is the
// active base's business (BaseActive::CreeTableAta).
class NouveauCours {
public:
    // `dossierCours`: the folder of the course-file list (Windows form);
    // `appNom`: the player's application name.
    NouveauCours(const QString& dossierCours, const QString& appNom, const QString& ata, const QString& titre);

    // The product root: `dossierCours` cut after the first occurrence of the
    // player's name `appNom` ("Tavelinx" when not known, then "Tavelinx"
    // itself), searched without regard to case, even inside a folder's name
    // ("D:\Copie de Tavelinx\Cours" gives "D:\Copie de Tavelinx"), without a
    // closing backslash: so it stays on the course folder's drive. A course
    // folder that holds neither name gives "C:\" + the player's name.
    static QString racineProduit(const QString& dossierCours, const QString& appNom);

    // A name that stays inside its folder: no "\", "/" or NUL, and not "."
    // or ".." ("Freins... suite" is a name like any other).
    static bool nomAcceptable(const QString& nom);
    // The answers become a folder name and part of a file name: true when
    // both are acceptable names. The title may be empty; the code may not.
    bool nomsAcceptables() const;

    // The product root, "\" and the ATA code.
    QString dossierVues() const { return m_dossierVues; }
    // The course-file folder, "\", the code, a blank, the title and ".SQD";
    // empty without a course-file folder.
    QString fichier() const { return m_fichier; }
    // A course file of that name is there already (compared without regard to case).
    bool fichierExiste() const;

    // Makes the views folder (and the product root) when missing.
    bool creerDossierVues() const;
    // Writes the course file, whole or not at all: the views folder as its
    // only line, ended by CR LF.
    bool ecrireFichier(QString* erreur = nullptr) const;

private:
    QString m_ata;
    QString m_titre;
    QString m_dossierVues;
    QString m_fichier;
};
