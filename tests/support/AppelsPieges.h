#pragma once
#include "AppelsFichiers.h"

#include <QFile>
#include <QStringList>
#include <functional>

// The file-system calls, each of which a test can make fail (answering an
// errno) or use to damage a file on its way; every call is noted in order.
class AppelsPieges : public AppelsFichiers {
public:
    AppelsPieges() { AppelsFichiers::installer(this); }
    ~AppelsPieges() override { AppelsFichiers::installer(nullptr); }
    AppelsPieges(const AppelsPieges&) = delete;
    AppelsPieges& operator=(const AppelsPieges&) = delete;

    QStringList journal; // "sync <path>", "rename <from> <to>" (by path or in a folder)
    std::function<int(const QString&)> synchro;
    std::function<int(const QString&, const QString&)> renommage;
    std::function<int(const QString&)> ecriture;
    // The errno every lock answers, a folder's or a temporary's (0: the
    // system's own lock).
    int refusVerrou = 0;

    int synchroniser(const QString& natif) override
    {
        journal << "sync " + natif;
        if (const int code = synchro ? synchro(natif) : 0)
            return code;
        return AppelsFichiers::synchroniser(natif);
    }
    int renommer(const QString& de, const QString& vers) override
    {
        journal << "rename " + de + " " + vers;
        if (const int code = renommage ? renommage(de, vers) : 0)
            return code;
        return AppelsFichiers::renommer(de, vers);
    }
    // A rename within an opened folder, noted and hooked as one by path
    // (the folder's path as the system tells it).
    int renommerDans(int dossier, const QString& de, const QString& vers) override
    {
        const QString lieu = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(dossier)) + u'/';
        journal << "rename " + lieu + de + " " + lieu + vers;
        if (const int code = renommage ? renommage(lieu + de, lieu + vers) : 0)
            return code;
        return AppelsFichiers::renommerDans(dossier, de, vers);
    }
    int verrouiller(int fd) override { return refusVerrou ? refusVerrou : AppelsFichiers::verrouiller(fd); }
    int ecrire(int fd, const QString& natif, const char* octets, qint64 n) override
    {
        if (const int code = ecriture ? ecriture(natif) : 0)
            return code;
        return AppelsFichiers::ecrire(fd, natif, octets, n);
    }
};
