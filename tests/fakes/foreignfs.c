// Plays a folder as one on a file system that is not the machine's own disk, for the files
// the process makes or moves inside it: a VirtualBox shared folder or a FUSE mount, which
// take no rename flags (RENAME_NOREPLACE gives EINVAL) and no hard links (EPERM), and a FAT
// stick, which refuses names holding ":". Linked into a test, it stands in front of the C
// library for the whole process; LD_PRELOAD brings it to a child.
//
// FOREIGNFS_ROOT: the folder played (an absolute path); everything else is left alone.
// FOREIGNFS_QUIRKS: what the file system lacks or refuses, comma-separated:
//   no-noreplace      renameat2() with any flag fails with EINVAL
//   no-links          link() and linkat() fail with EPERM, and an unnamed file (O_TMPFILE)
//                     cannot be made (EOPNOTSUPP)
//   refuse-colon=E    making a file or folder, or moving or linking one to a name, that
//                     holds ":" fails with E (EINVAL as a FAT driver, EPERM as a FUSE one)
//   refuse-new=E      making any file or folder, or moving or linking one to any name,
//                     fails with E (a folder that takes no new file, whatever its name)
//   moves-fail=E      every rename into the folder fails with E (a disk that fails at the
//                     end of a job)
// E is an errno name: EINVAL, EPERM, EIO, ENOSPC, EACCES, EROFS, ENAMETOOLONG; without one,
// refusals are EINVAL and failed moves EIO.
// Both are read at every call, so a test can change them while it runs.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// Whether the stand-in is in the process: a test calls it, so that linking it is never
// dropped and a missing one fails at start.
int foreignfs_loaded(void)
{
    return 1;
}

static void* next(const char* name)
{
    return dlsym(RTLD_NEXT, name);
}

// The absolute spelling of `path` as seen from `dirfd`, in `out`; 0 where it cannot be told.
static int absolute(int dirfd, const char* path, char* out, size_t size)
{
    if (!path)
        return 0;
    if (path[0] == '/')
        return snprintf(out, size, "%s", path) < (int)size;
    char base[PATH_MAX];
    if (dirfd == AT_FDCWD) {
        if (!getcwd(base, sizeof base))
            return 0;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t length = readlink(link, base, sizeof base - 1);
        if (length <= 0)
            return 0;
        base[length] = '\0';
    }
    return snprintf(out, size, "%s/%s", base, path) < (int)size;
}

static int creating(int flags)
{
    return (flags & O_CREAT) != 0;
}

// Whether `path` is in the folder played (`orItself`: or is that folder).
static int within(int dirfd, const char* path, int orItself)
{
    const char* root = getenv("FOREIGNFS_ROOT");
    if (!root || !*root)
        return 0;
    size_t rootLength = strlen(root);
    while (rootLength > 1 && root[rootLength - 1] == '/')
        --rootLength;
    char full[PATH_MAX + 64];
    if (!absolute(dirfd, path, full, sizeof full))
        return 0;
    if (strncmp(full, root, rootLength) != 0)
        return 0;
    return full[rootLength] == '/' || (orItself && full[rootLength] == '\0');
}

static int inside(int dirfd, const char* path)
{
    return within(dirfd, path, 0);
}


static int errnoNamed(const char* name, size_t length, int otherwise)
{
    static const struct {
        const char* name;
        int value;
    } known[] = {{"EINVAL", EINVAL}, {"EPERM", EPERM},   {"EIO", EIO},
                 {"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"EROFS", EROFS},
                 {"ENAMETOOLONG", ENAMETOOLONG}};
    for (size_t i = 0; i < sizeof known / sizeof known[0]; ++i) {
        if (strlen(known[i].name) == length && strncmp(known[i].name, name, length) == 0)
            return known[i].value;
    }
    return otherwise;
}

// 0 where the quirk is not set; else the errno it names, or `otherwise` where it names none.
static int quirk(const char* wanted, int otherwise)
{
    const char* quirks = getenv("FOREIGNFS_QUIRKS");
    const size_t wantedLength = strlen(wanted);
    while (quirks && *quirks) {
        const char* end = strchr(quirks, ',');
        const size_t length = end ? (size_t)(end - quirks) : strlen(quirks);
        if (length >= wantedLength && strncmp(quirks, wanted, wantedLength) == 0) {
            if (length == wantedLength)
                return otherwise;
            if (quirks[wantedLength] == '=')
                return errnoNamed(quirks + wantedLength + 1, length - wantedLength - 1, otherwise);
        }
        quirks = end ? end + 1 : NULL;
    }
    return 0;
}

// The errno that naming an entry `path` gets; 0 where the name may be made.
static int refusedName(int dirfd, const char* path)
{
    if (!inside(dirfd, path))
        return 0;
    const int every = quirk("refuse-new", EINVAL);
    if (every)
        return every;
    const int refusal = quirk("refuse-colon", EINVAL);
    const char* slash = strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    return refusal && strchr(name, ':') ? refusal : 0;
}

static int refuse(int error)
{
    errno = error;
    return -1;
}

// The errno that moving something to `path` gets; 0 where it may go on.
static int refusedMove(int dirfd, const char* path)
{
    const int name = refusedName(dirfd, path);
    if (name)
        return name;
    return inside(dirfd, path) ? quirk("moves-fail", EIO) : 0;
}

int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned int flags)
{
    if (inside(newdirfd, newpath) && flags != 0 && quirk("no-noreplace", 1))
        return refuse(EINVAL);
    const int refusal = refusedMove(newdirfd, newpath);
    if (refusal)
        return refuse(refusal);
    int (*real)(int, const char*, int, const char*, unsigned int);
    *(void**)&real = next("renameat2");
    return real(olddirfd, oldpath, newdirfd, newpath, flags);
}

int renameat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath)
{
    const int refusal = refusedMove(newdirfd, newpath);
    if (refusal)
        return refuse(refusal);
    int (*real)(int, const char*, int, const char*);
    *(void**)&real = next("renameat");
    return real(olddirfd, oldpath, newdirfd, newpath);
}

int rename(const char* oldpath, const char* newpath)
{
    return renameat(AT_FDCWD, oldpath, AT_FDCWD, newpath);
}

int linkat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags)
{
    if (inside(newdirfd, newpath) && quirk("no-links", 1))
        return refuse(EPERM);
    const int refusal = refusedName(newdirfd, newpath);
    if (refusal)
        return refuse(refusal);
    int (*real)(int, const char*, int, const char*, int);
    *(void**)&real = next("linkat");
    return real(olddirfd, oldpath, newdirfd, newpath, flags);
}

int link(const char* oldpath, const char* newpath)
{
    return linkat(AT_FDCWD, oldpath, AT_FDCWD, newpath, 0);
}

int symlink(const char* target, const char* linkpath)
{
    const int refusal = refusedName(AT_FDCWD, linkpath);
    if (refusal)
        return refuse(refusal);
    int (*real)(const char*, const char*);
    *(void**)&real = next("symlink");
    return real(target, linkpath);
}

int mkdirat(int dirfd, const char* path, mode_t mode)
{
    const int refusal = refusedName(dirfd, path);
    if (refusal)
        return refuse(refusal);
    int (*real)(int, const char*, mode_t);
    *(void**)&real = next("mkdirat");
    return real(dirfd, path, mode);
}

int mkdir(const char* path, mode_t mode)
{
    return mkdirat(AT_FDCWD, path, mode);
}

// The errno that opening `path` with `flags` gets; 0 where it may go on. A file system
// without hard links makes no unnamed file either (O_TMPFILE, which only a link names).
static int refusedOpen(int dirfd, const char* path, int flags)
{
    if ((flags & O_TMPFILE) == O_TMPFILE)
        return within(dirfd, path, 1) && quirk("no-links", 1) ? EOPNOTSUPP : 0;
    return creating(flags) ? refusedName(dirfd, path) : 0;
}

// The C library's `name` (openat or openat64) for `path`, unless the file system refuses it;
// open() is openat() from the working folder.
static int openThrough(const char* name, int dirfd, const char* path, int flags, mode_t mode)
{
    const int refusal = refusedOpen(dirfd, path, flags);
    if (refusal)
        return refuse(refusal);
    int (*real)(int, const char*, int, ...);
    *(void**)&real = next(name);
    return real(dirfd, path, flags, mode);
}

// The mode that follows `flags` where they make a file, else 0.
#define MODE_AFTER(flags)                                                                           \
    mode_t mode = 0;                                                                                \
    if (creating(flags) || (flags & O_TMPFILE) == O_TMPFILE) {                                      \
        va_list arguments;                                                                          \
        va_start(arguments, flags);                                                                 \
        mode = va_arg(arguments, mode_t);                                                           \
        va_end(arguments);                                                                          \
    }

int openat(int dirfd, const char* path, int flags, ...)
{
    MODE_AFTER(flags)
    return openThrough("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    MODE_AFTER(flags)
    return openThrough("openat64", dirfd, path, flags, mode);
}

int open(const char* path, int flags, ...)
{
    MODE_AFTER(flags)
    return openThrough("openat", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    MODE_AFTER(flags)
    return openThrough("openat64", AT_FDCWD, path, flags, mode);
}

int creat(const char* path, mode_t mode)
{
    return openThrough("openat", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int creat64(const char* path, mode_t mode)
{
    return openThrough("openat64", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}
