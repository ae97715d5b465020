#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// A command line written as on Windows ("C:\OUTILS\CALC.EXE /X",
// "\"C:\Mes outils\x.exe\" \"un argument\""), split into the program and its
// arguments and started without a shell.
struct LigneCommande {
    QString programme; // as written (Windows form)
    QStringList arguments;

    // Splits a line. A quoted program is taken whole; an unquoted one that
    // holds blanks is found as Windows found it: the shortest run of words
    // that names an existing file (with or without ".exe"), else the first word.
    static LigneCommande decouper(const QString& ligne,
                                  const std::function<bool(const QString&)>& existe);
    // The argument rules of Windows programs: blanks separate, quotes group,
    // backslashes escape a quote only.
    static QStringList decouperArguments(const QString& texte);

    // Splits the line, maps the program (and every argument that is a full
    // Windows path on a mapped drive) to native paths, and starts it through
    // the current launcher. False when nothing could be started.
    static bool lancer(const QString& ligne, const QString& dossierTravail = QString());
    // The same for a line typed by an author, whose program must be an
    // executable file on a mapped drive (a full Windows path) or a bare name
    // found on the PATH: a relative or native path, which would depend on
    // the program's current folder and could reach outside every mapped
    // drive, is refused, and so is a file that cannot run. False when
    // nothing was started.
    static bool lancerSurLecteurs(const QString& ligne, const QString& dossierTravail = QString());
    // The native program a Windows program name stands for: a path mapped
    // through the drives, or a bare name looked up on the PATH.
    static QString programmeNatif(const QString& programme);

private:
    static LigneCommande decouperSurLecteurs(const QString& ligne);
    static bool demarrer(const QString& programmeNatif, const QStringList& arguments, const QString& dossierTravail);
};
