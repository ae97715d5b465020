/*
 * Each method goes straight to its system call. courants answers the installed double when there
 * is one, and otherwise a static instance whose methods are these system ones.
 */
#include "AppelsFichier.h"

#include <cstdio>
#include <unistd.h>

namespace {
// A function-local static, so the pointer is null before its first use.
AppelsFichier*& installes()
{
    static AppelsFichier* appels = nullptr;
    return appels;
}
}

ssize_t AppelsFichier::ecrire(int fd, const void* octets, size_t n)
{
    return ::write(fd, octets, n);
}

int AppelsFichier::synchroniser(int fd)
{
    return ::fsync(fd);
}

int AppelsFichier::fermer(int fd)
{
    return ::close(fd);
}

int AppelsFichier::renommer(const char* de, const char* vers)
{
    return std::rename(de, vers);
}

AppelsFichier& AppelsFichier::courants()
{
    static AppelsFichier systeme;
    AppelsFichier* a = installes();
    return a ? *a : systeme;
}

void AppelsFichier::installer(AppelsFichier* appels)
{
    installes() = appels;
}
