// echange_niveau <dossier> <nom> <autre> <secondes>
// Exchanges the entries <nom> and <autre> of <dossier> (renameat2 with
// RENAME_EXCHANGE) over and over, as another user who can write <dossier>
// races a program between its check of a folder there and its use: until
// its standard input closes or <secondes> have passed. Prints "pret" once
// the folder is open, and at its end the number of exchanges made (an
// exchange fails, and is tried again, while an entry is missing). Exit code
// 0, or 2 on bad arguments or a folder that does not open.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 5)
        return 2;
    const int dossier = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const long secondes = std::strtol(argv[4], nullptr, 10);
    if (dossier < 0 || secondes <= 0)
        return 2;
    std::printf("pret\n");
    std::fflush(stdout);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
    unsigned long echanges = 0;
    for (unsigned long tour = 0;; ++tour) {
        if (::renameat2(dossier, argv[2], dossier, argv[3], RENAME_EXCHANGE) == 0)
            ++echanges;
        if (tour % 1024 != 0)
            continue;
        pollfd entree{0, POLLIN, 0};
        if (::poll(&entree, 1, 0) > 0 || std::chrono::steady_clock::now() >= fin)
            break;
    }
    std::printf("%lu\n", echanges);
    return 0;
}
