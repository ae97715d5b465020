#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The resume file "Last.txt" of a views folder, shared by every course on
// that folder: line 1 the day it was written (the locale's short date),
// line 2 the index of the entry to resume at, counted from 0, as the file
// print statement writes a number (" 12 ", "-1 "). Windows-1252, CR LF.
// Written by the designer when it hands a course to the player, by the
// player on request and at its exit that keeps the page; read by the player.
class FichierReprise {
public:
    struct Lecture {
        // Invalid when line 1 is not a date by the locale.
        QDate date;
        // Line 2's leading number, rounded (0 when it holds none).
        int index = 0;
    };

    // The file's name in its views folder.
    static QString nom() { return QStringLiteral("Last.txt"); }
    // The file of a views folder (Windows form): the folder, "\Last.txt".
    static QString fichier(const QString& dossierVues);
    // The two lines as they are written.
    static QStringList lignes(const QDate& date, int index);

    // Replaces the file. False, and nothing written, when the folder is
    // empty, on no mapped drive, or the file cannot be written (the previous
    // file then stays whole).
    static bool ecrire(const QString& dossierVues, int index, const QDate& date);

    // No value when the file is missing, cannot be read, has no second
    // line, or holds an index that no reader can hold (past 16 bits).
    static std::optional<Lecture> lire(const QString& dossierVues);
};
