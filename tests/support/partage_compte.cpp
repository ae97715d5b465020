// partage_compte <source> <journal> <point de montage>
// A share that counts what is asked of it: mounts <source> at <point de
// montage> through FUSE, passing every call through to <source>, and
// appends one line per call to <journal> ("getattr /Instructeur.txt",
// "open /Instructeur.txt", "readdir /"...), the file systems's own name of
// the call and the path inside the share. Nothing is cached by the kernel
// (attributes, names, missing names: every look is asked again), so that
// the journal holds every call a program's look at the share makes. Runs in
// the foreground, one call at a time, until SIGTERM or an unmount; exit
// code 2 on bad arguments, 1 when the mount fails.
#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {
// The resolved absolute path of the passed-through folder. reel only appends the path that FUSE
// hands over, so /tmp/s with /Instructeur.txt gives /tmp/s/Instructeur.txt.
std::string source;
// An append-only descriptor, opened in main before fuse_main, so every handler can write to it.
int journal = -1;

std::string reel(const char* chemin)
{
    return source + chemin;
}

// Builds "call path" and, for rename, the second path, so a rename gives "rename /a /b". A failed
// or short write loses the line without any report.
void noter(const char* appel, const char* chemin, const char* autre = nullptr)
{
    std::string ligne = std::string(appel) + ' ' + chemin;
    if (autre)
        ligne += std::string(" ") + autre;
    ligne += '\n';
    // One write a line: a reader never meets half of one.
    [[maybe_unused]] const ssize_t n = ::write(journal, ligne.data(), ligne.size());
}

// Turns the libc convention of -1 with errno into the FUSE convention of a negative errno. For
// example, lstat failing with ENOENT gives -ENOENT. Non-negative results pass through unchanged.
// errno must be read right after the call, which is why each handler calls noter first.
int resultat(int r)
{
    return r < 0 ? -errno : r;
}

// Zero timeouts make the kernel ask again for every attribute, name and missing name, so each look
// reaches the journal. use_ino passes the source's inode numbers through to stat.
void* f_init(fuse_conn_info*, fuse_config* cfg)
{
    cfg->use_ino = 1;
    cfg->attr_timeout = 0;
    cfg->entry_timeout = 0;
    cfg->negative_timeout = 0;
    cfg->kernel_cache = 0;
    return nullptr;
}

// With an open file, fstat on its descriptor still answers after an unlink. Otherwise lstat
// reports a symbolic link as itself rather than following it.
int f_getattr(const char* chemin, struct stat* etat, fuse_file_info* fi)
{
    noter("getattr", chemin);
    if (fi)
        return resultat(::fstat(int(fi->fh), etat));
    return resultat(::lstat(reel(chemin).c_str(), etat));
}

int f_access(const char* chemin, int mode)
{
    noter("access", chemin);
    return resultat(::access(reel(chemin).c_str(), mode));
}

// Reads at most taille-1 bytes to leave room for the terminator FUSE expects, so a longer target
// is cut short. Success returns 0, not the length.
int f_readlink(const char* chemin, char* tampon, size_t taille)
{
    noter("readlink", chemin);
    const ssize_t n = ::readlink(reel(chemin).c_str(), tampon, taille - 1);
    if (n < 0)
        return -errno;
    tampon[n] = '\0';
    return 0;
}

int f_opendir(const char* chemin, fuse_file_info* fi)
{
    noter("opendir", chemin);
    DIR* d = ::opendir(reel(chemin).c_str());
    if (!d)
        return -errno;
    // The DIR* is kept in fh, and readdir, releasedir and fsyncdir take it back from there.
    fi->fh = reinterpret_cast<uintptr_t>(d);
    return 0;
}

// The offset is ignored and 0 is given to the filler, so the whole listing goes out in one call.
// rewinddir makes a repeated call start over. The loop stops when the filler reports a full
// buffer.
int f_readdir(const char* chemin, void* tampon, fuse_fill_dir_t remplir, off_t, fuse_file_info* fi, fuse_readdir_flags)
{
    noter("readdir", chemin);
    DIR* d = reinterpret_cast<DIR*>(fi->fh);
    ::rewinddir(d);
    while (dirent* e = ::readdir(d)) {
        struct stat etat {};
        etat.st_ino = e->d_ino;
        // On Linux each DT_ value is its S_IF type shifted right by 12, so DT_REG (8) becomes
        // S_IFREG (0100000).
        etat.st_mode = mode_t(e->d_type) << 12;
        if (remplir(tampon, e->d_name, &etat, 0, fuse_fill_dir_flags(0)))
            break;
    }
    return 0;
}

int f_releasedir(const char* chemin, fuse_file_info* fi)
{
    noter("releasedir", chemin);
    ::closedir(reinterpret_cast<DIR*>(fi->fh));
    return 0;
}

int f_fsyncdir(const char* chemin, int, fuse_file_info* fi)
{
    noter("fsyncdir", chemin);
    return resultat(::fsync(::dirfd(reinterpret_cast<DIR*>(fi->fh))));
}

int f_mkdir(const char* chemin, mode_t mode)
{
    noter("mkdir", chemin);
    return resultat(::mkdir(reel(chemin).c_str(), mode));
}

int f_unlink(const char* chemin)
{
    noter("unlink", chemin);
    return resultat(::unlink(reel(chemin).c_str()));
}

int f_rmdir(const char* chemin)
{
    noter("rmdir", chemin);
    return resultat(::rmdir(reel(chemin).c_str()));
}

int f_symlink(const char* cible, const char* chemin)
{
    noter("symlink", chemin);
    return resultat(::symlink(cible, reel(chemin).c_str()));
}

// Only a plain rename is forwarded. Any flag, such as an exchange or a no-replace, is refused with
// EINVAL, although the call is still logged with both paths.
int f_rename(const char* de, const char* vers, unsigned int drapeaux)
{
    noter("rename", de, vers);
    if (drapeaux)
        return -EINVAL;
    return resultat(::rename(reel(de).c_str(), reel(vers).c_str()));
}

int f_chmod(const char* chemin, mode_t mode, fuse_file_info*)
{
    noter("chmod", chemin);
    return resultat(::chmod(reel(chemin).c_str(), mode));
}

int f_chown(const char* chemin, uid_t uid, gid_t gid, fuse_file_info*)
{
    noter("chown", chemin);
    // lchown changes a symbolic link itself and not its target, matching what lstat reports in
    // getattr.
    return resultat(::lchown(reel(chemin).c_str(), uid, gid));
}

int f_truncate(const char* chemin, off_t taille, fuse_file_info* fi)
{
    noter("truncate", chemin);
    if (fi)
        return resultat(::ftruncate(int(fi->fh), taille));
    return resultat(::truncate(reel(chemin).c_str(), taille));
}

int f_utimens(const char* chemin, const timespec temps[2], fuse_file_info* fi)
{
    noter("utimens", chemin);
    if (fi)
        return resultat(::futimens(int(fi->fh), temps));
    // AT_SYMLINK_NOFOLLOW sets the link's own times when the path is a symbolic link.
    return resultat(::utimensat(AT_FDCWD, reel(chemin).c_str(), temps, AT_SYMLINK_NOFOLLOW));
}

int f_create(const char* chemin, mode_t mode, fuse_file_info* fi)
{
    noter("create", chemin);
    // The caller's flags, including O_CREAT, and its mode go straight to open. The descriptor in
    // fh then serves read, write, fsync and release.
    const int fd = ::open(reel(chemin).c_str(), fi->flags, mode);
    if (fd < 0)
        return -errno;
    fi->fh = uint64_t(fd);
    return 0;
}

int f_open(const char* chemin, fuse_file_info* fi)
{
    noter("open", chemin);
    const int fd = ::open(reel(chemin).c_str(), fi->flags);
    if (fd < 0)
        return -errno;
    fi->fh = uint64_t(fd);
    return 0;
}

int f_read(const char* chemin, char* tampon, size_t taille, off_t decalage, fuse_file_info* fi)
{
    noter("read", chemin);
    // pread and pwrite use the offset FUSE gives, so no shared file position is involved.
    return resultat(int(::pread(int(fi->fh), tampon, taille, decalage)));
}

int f_write(const char* chemin, const char* octets, size_t taille, off_t decalage, fuse_file_info* fi)
{
    noter("write", chemin);
    return resultat(int(::pwrite(int(fi->fh), octets, taille, decalage)));
}

int f_statfs(const char* chemin, struct statvfs* etat)
{
    noter("statfs", chemin);
    return resultat(::statvfs(reel(chemin).c_str(), etat));
}

int f_flush(const char* chemin, fuse_file_info*)
{
    noter("flush", chemin);
    // Nothing is buffered here, so a flush is only logged.
    return 0;
}

int f_release(const char* chemin, fuse_file_info* fi)
{
    noter("release", chemin);
    ::close(int(fi->fh));
    return 0;
}

int f_fsync(const char* chemin, int, fuse_file_info* fi)
{
    noter("fsync", chemin);
    return resultat(::fsync(int(fi->fh)));
}
}

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;
    // The source is resolved before mounting, so a source that does not exist ends here with code
    // 2.
    char* absolu = ::realpath(argv[1], nullptr);
    if (!absolu)
        return 2;
    source = absolu;
    std::free(absolu);
    // O_APPEND puts each line at the current end, even when another process also writes the
    // journal. The file is created with mode 0644 if absent.
    journal = ::open(argv[2], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (journal < 0)
        return 2;

    // Value-initialised, so any operation not set below stays null and is left to FUSE's default.
    fuse_operations appels{};
    appels.init = f_init;
    appels.getattr = f_getattr;
    appels.access = f_access;
    appels.readlink = f_readlink;
    appels.opendir = f_opendir;
    appels.readdir = f_readdir;
    appels.releasedir = f_releasedir;
    appels.fsyncdir = f_fsyncdir;
    appels.mkdir = f_mkdir;
    appels.unlink = f_unlink;
    appels.rmdir = f_rmdir;
    appels.symlink = f_symlink;
    appels.rename = f_rename;
    appels.chmod = f_chmod;
    appels.chown = f_chown;
    appels.truncate = f_truncate;
    appels.utimens = f_utimens;
    appels.create = f_create;
    appels.open = f_open;
    appels.read = f_read;
    appels.write = f_write;
    appels.statfs = f_statfs;
    appels.flush = f_flush;
    appels.release = f_release;
    appels.fsync = f_fsync;

    // fuse_main takes char*[], hence the writable arrays. -f keeps the process in the foreground,
    // and -s runs one call at a time, so the globals need no lock. Any non-zero result from
    // fuse_main becomes exit code 1.
    char programme[] = "partage_compte";
    char avantPlan[] = "-f";
    char unAUn[] = "-s";
    char* arguments[] = {programme, avantPlan, unAUn, argv[3], nullptr};
    return fuse_main(4, arguments, &appels, nullptr) == 0 ? 0 : 1;
}
