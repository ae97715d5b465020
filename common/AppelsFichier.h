#pragma once
#include <sys/types.h>

// The system calls by which a copy is written and put in its place (write,
// fsync, close, rename), behind one small interface, so that a test can
// make one of them fail or answer short as a failing disk would. The
// process uses the system's own unless a double is installed (tests only,
// installed and removed on one thread while no copy runs).
class AppelsFichier {
public:
    virtual ~AppelsFichier() = default;
    virtual ssize_t ecrire(int fd, const void* octets, size_t n);
    virtual int synchroniser(int fd);
    virtual int fermer(int fd);
    virtual int renommer(const char* de, const char* vers);

    static AppelsFichier& courants();
    // `appels` answers from now on; nullptr puts the system's back.
    static void installer(AppelsFichier* appels);
};
