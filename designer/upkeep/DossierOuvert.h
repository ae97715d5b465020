#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// One folder opened once (its own name not followed when it is a link) and
// worked on through that opening: every name given to it is a plain name
// of that folder, never a path, and is reached relative to the opening,
// never followed when it is a link. A folder renamed or replaced by a link
// after the opening is therefore never reached through its new name: the
// work stays on the folder that was checked. Failures are told in French.
// Not copyable; the opening closes with the object.
class DossierOuvert {
public:
    explicit DossierOuvert(const QString& natif);
    ~DossierOuvert();
    DossierOuvert(const DossierOuvert&) = delete;
    DossierOuvert& operator=(const DossierOuvert&) = delete;

    bool ouvert() const { return m_fd >= 0; }
    // Why it could not be opened (French).
    const QString& erreur() const { return m_erreur; }
    // The folder's real path as the system knows the opened folder now.
    QString cheminReel() const;

    // Takes the folder's exclusive lock (flock on the opening): every
    // process and every user that locks the same folder, whatever name or
    // link it came through, is held off until this object goes. Answers at
    // once: false when another opening holds it (`occupe` then true) or
    // when the lock cannot be taken (`erreur` says why, in French).
    bool verrouiller(bool* occupe = nullptr, QString* erreur = nullptr) const;

    // What tells one file from another in the folder: the same file keeps
    // it when renamed; another file put in its place does not have it.
    struct Identite {
        quint64 peripherique = 0, inode = 0;
        qint64 taille = 0, modificationNs = 0;
        bool operator==(const Identite&) const = default;
    };
    // The identity of a plain file of the folder (links not followed).
    std::optional<Identite> identite(const QString& nom) const;

    enum class Genre { Absent, Fichier, Lien, Autre };
    // What the name is in the folder, links not followed.
    Genre genre(const QString& nom) const;
    // Renames, never onto an existing name.
    bool renommer(const QString& de, const QString& vers, QString* erreur = nullptr) const;
    bool effacer(const QString& nom) const;
    // The content of a plain file of the folder (a link is refused).
    std::optional<QByteArray> lire(const QString& nom, QString* erreur = nullptr) const;
    // Replaces the file `nom` by `octets` through this opening, as
    // RemplacementFichier replaces a file: written whole beside it, flushed,
    // then renamed over the name (a link there is refused, never written
    // through; a file the running user may not write is refused). The file
    // keeps its owner, group and mode; false and the file unchanged on any
    // failure.
    bool remplacer(const QString& nom, const QByteArray& octets, QString* erreur = nullptr) const;

private:
    int m_fd = -1;
    QString m_erreur;
};
