// The sanitizers' defaults for every program and test of a sanitizer build
// (linked into each executable, nowhere else).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

// intercept_tls_get_addr=0: the runtime shipped with GCC 12 and 13 guesses,
// for each block of thread-local storage that a library loaded at run time
// asks for, whether glibc put a pre-2.25 header in front of it, from the
// block's address alone; a block that happens to start 16 bytes into a page
// is then read as a header, and the leak checker's tracer crashes at exit on
// the bogus range it took from it ("Tracer caught signal 11"; the Qt media
// plugin's thread-local storage meets it). Without the interceptor the leak
// checker no longer scans those blocks: it can only report more, never hide
// a leak.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// print_stacktrace=1: a report of the undefined-behaviour sanitizer shows the
// call stack that led to it, not only its line. halt_on_error=1: the report
// ends the process with an error status (the build makes every check fatal
// as well), so a test, or a test that runs the program, fails on it.
extern "C" const char* __ubsan_default_options();
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// glib's first table of quarks is made by glib's constructor and dropped, on
// purpose, when the quarks outgrow it (GStreamer's names do): its readers
// take no lock, so it is never freed. The leak checker would report it, and
// its stack names nothing narrower than glib's allocator on a system whose
// glib has no symbol table. Here, before any code of the program runs, the
// table is found in glib's data (the one heap block whose entries are the
// quarks' names) and kept from a global of the program: the leak checker
// then sees it reachable, as it is meant to be, and nothing else is hidden.
// Where glib is not loaded, or the table is not found, nothing is kept and
// the leak is reported.

// The sanitizer runtime's allocator queries (GCC ships no header for them).
extern "C" int __sanitizer_get_ownership(const volatile void* p);
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);

namespace {
void* volatile tableQuarksGlib = nullptr;

struct RechercheTable {
    std::uint32_t quark = 0;
    const char* nom = nullptr;
    void* table = nullptr;
};

int parcourirModule(dl_phdr_info* info, size_t, void* donnees)
{
    auto* r = static_cast<RechercheTable*>(donnees);
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libglib-2.0.so"))
        return 0;
    for (int i = 0; i < info->dlpi_phnum && !r->table; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W))
            continue;
        const auto* mot = reinterpret_cast<void* const*>(info->dlpi_addr + segment.p_vaddr);
        const size_t nombre = segment.p_memsz / sizeof(void*);
        for (size_t j = 0; j < nombre; ++j) {
            void* bloc = mot[j];
            if (!bloc || !__sanitizer_get_ownership(bloc)
                || __sanitizer_get_allocated_size(bloc) <= (r->quark + 1) * sizeof(char*))
                continue;
            const auto* noms = static_cast<char* const*>(bloc);
            if (noms[0] == nullptr && noms[r->quark] == r->nom) {
                r->table = bloc;
                break;
            }
        }
    }
    return 1;
}

__attribute__((constructor)) void garderTableQuarksGlib()
{
    using Depuis = std::uint32_t (*)(const char*);
    using Vers = const char* (*)(std::uint32_t);
    const auto depuis = reinterpret_cast<Depuis>(dlsym(RTLD_DEFAULT, "g_quark_from_static_string"));
    const auto vers = reinterpret_cast<Vers>(dlsym(RTLD_DEFAULT, "g_quark_to_string"));
    if (!depuis || !vers)
        return;
    RechercheTable r;
    r.quark = depuis("tavelinx-table-des-quarks");
    r.nom = vers(r.quark);
    dl_iterate_phdr(parcourirModule, &r);
    tableQuarksGlib = r.table;
}
}
