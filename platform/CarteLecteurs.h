#pragma once
#include <QChar>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>

// Maps Windows drive letters to native folders, and Windows paths to native
// paths and back. A letter's folder comes from the environment variable
// TAVELINX_DRIVE_<letter>, else from the setting Plateforme/Lecteurs/<letter>,
// else, for C: only, from <XDG data>/tavelinx/C. Each component of a path is
// looked up without regard to case, as Windows does; a name that does not
// exist yet is kept as written. ".." never climbs above the drive's folder.
// Nothing else in the programs turns a Windows path into a native one.
class CarteLecteurs {
public:
    CarteLecteurs();

    static CarteLecteurs& courante();
    // Reads the environment and the settings again (tests change both).
    static void reinitialiserCourante();

    // The native folder of a letter, empty when the letter is not mapped.
    QString racine(QChar lettre) const;
    // Mapped letters, in alphabetical order.
    QList<QChar> lettres() const;
    // Maps a letter for this program's lifetime, over every other source.
    void definir(QChar lettre, const QString& dossierNatif);

    // The native path of a Windows path; an absolute native path comes back
    // cleaned. Empty when the drive is not mapped or the path is a network
    // share. A relative path is taken from `base` (a native folder; the
    // current folder when empty).
    QString versNatif(const QString& cheminWindows, const QString& base = QString()) const;
    // The native paths of many names of one folder, as versNatif gives each
    // of folder + "\\" + name, in the order of `noms`. The folder is resolved
    // once and, when some name is not there as written, listed once: the
    // cost grows with the names, not with the names times the folder. Safe
    // to call from any thread on a map that no one changes meanwhile.
    QStringList versNatifs(const QString& dossierWindows, const QStringList& noms) const;
    // The same paths as versNatifs, each as a file information that has
    // already read what the lookup read (so asking whether it exists, or
    // its date, reads the disk no more than once per name).
    QList<QFileInfo> infosNatives(const QString& dossierWindows, const QStringList& noms) const;
    // The Windows form of a native path inside a mapped drive; empty outside.
    QString versWindows(const QString& cheminNatif) const;

    // The system's own default folder for C:.
    static QString racineParDefautC();

private:
    static QString resoudre(const QString& racine, const QStringList& composants);
    QMap<QChar, QString> m_racines;
};

// Shorthands on the program's current map.
QString versNatif(const QString& cheminWindows);
QString versWindows(const QString& cheminNatif);
