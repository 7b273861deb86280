// Plays a folder as one on a file system that is not the machine's own disk, for the files
// the process makes or moves inside it: a VirtualBox shared folder or a FUSE mount, which
// take no rename flags (RENAME_NOREPLACE gives EINVAL) and no hard links (EPERM), a FAT
// stick, which refuses names holding ":", NTFS, FAT's long names or exFAT, which count a
// name in UTF-16 units and may refuse the names Windows keeps, and an SFTP mount, which moves
// nothing onto a name in use. Linked into a test, it stands in front of the C library for
// the whole process; LD_PRELOAD brings it to a child.
//
// FOREIGNFS_ROOT: the folder played (an absolute path); everything else is left alone.
// statfs() and fstatfs() of that folder or of anything in it tell a FUSE file system
// (f_type 0x65735546), whatever the quirks: a folder played is never the machine's disk.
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
//   name-max=N        statfs() and fstatfs() tell names of up to N (f_namelen), statvfs()
//                     and fstatvfs() likewise (f_namemax), and pathconf() and fpathconf()
//                     answer N for _PC_NAME_MAX; without it the disk's own limit is told
//   units=N           names are counted in UTF-16 units, as NTFS, FAT's long names and exFAT
//                     count them (a character beyond U+FFFF counts two, a byte that is not
//                     UTF-8 one): making a file, folder or link, or moving or linking one to
//                     a name, longer than N units fails with ENAMETOOLONG, and a name within
//                     N units is held even where its UTF-8 is longer than the 255 bytes the
//                     disk underneath holds (see below); N is 255 where none is given
//   windows-names     as NTFS mounted by ntfs-3g with -o windows_names: making a file,
//                     folder or link, or moving or linking one to a name, fails with EINVAL
//                     where the name is a device's (AUX, CON, NUL, PRN, COM1 to COM9, LPT1 to
//                     LPT9, in any case, alone or before a "." and anything: "aux.mp3"),
//                     holds one of " * : < > ? \ | or a character below 0x20, or ends in a
//                     space or a dot; a name that only starts with such letters is made
//   rename-keeps=E    rename(), renameat() and renameat2() without flags onto a name in use
//                     in the folder fail with E (EEXIST where none is given), as an SFTP
//                     mount without the POSIX rename extension does; onto a free name they
//                     work
//   rename-touches    a file moved into the folder gets the time of the move as its
//                     modification time, as fusefat gives it
//   kill-at-rename=K  the K-th call of rename(), renameat() or renameat2() into the folder
//                     (1 where K is not given; counted in each process from its start)
//                     kills the process with SIGKILL before anything is done, as strace's
//                     inject=rename:signal=KILL:when=K does; the other calls go on as usual
// E is an errno name: EINVAL, EPERM, EIO, ENOSPC, EACCES, EROFS, ENAMETOOLONG, EEXIST;
// without one, refusals are EINVAL and failed moves EIO.
// Both are read at every call, so a test can change them while it runs.
//
// The folder played really is on the machine's disk, which holds names of up to 255 bytes.
// So under units=N a longer name that the played file system holds is kept on the disk under
// a stand-in, "~lfn~" and the 64-bit FNV-1a hash of the name in 16 hex digits, and the
// folder's ".foreignfs-names" remembers the name of each stand-in ("hex<TAB>name" lines, "\"
// and a line break in a name written "\\" and "\n"), added to as entries are made. Each call
// that takes a path (open, creat, stat, lstat, fstatat, statx, access, unlink, rmdir, rename,
// link, symlink, readlink, mkdir, chmod, utimensat, truncate, realpath, opendir, statfs,
// statvfs, pathconf, and their *at and 64 forms) makes the stand-in from the name again, so
// moving or removing an entry leaves the index as it is; readdir() gives the name back for a
// stand-in, as readlink() and realpath() do, and never shows the index, which goes with the
// folder once it is all the folder holds. Only the calls a program makes into the C library
// are seen: the C library's functions call one another unseen (its pathconf() asks its own
// statfs(), so pathconf() is played by itself).
#define _GNU_SOURCE
// The stand-in defines open(), readlink() and realpath() itself, which fortified headers
// would define inline.
#undef _FORTIFY_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

// Whether the stand-in is in the process: a test calls it, so that linking it is never
// dropped and a missing one fails at start.
int foreignfs_loaded(void)
{
    return 1;
}

// The C library's functions the stand-in passes calls on to, each looked up once: dlsym()
// takes the dynamic loader's lock, which a child forked while another thread held it would
// wait on forever, and it would be taken at every stat() of every thread.
static struct {
    const char* name;
    void* function;
} reals[] = {
    {"access", NULL}, {"chmod", NULL}, {"closedir", NULL}, {"faccessat", NULL}, {"fchmodat", NULL},
    {"fdopendir", NULL}, {"fpathconf", NULL}, {"fstatat", NULL}, {"fstatat64", NULL},
    {"fstatfs", NULL}, {"fstatfs64", NULL}, {"fstatvfs", NULL}, {"fstatvfs64", NULL},
    {"linkat", NULL}, {"lstat", NULL}, {"lstat64", NULL}, {"mkdirat", NULL}, {"openat", NULL},
    {"openat64", NULL}, {"opendir", NULL}, {"pathconf", NULL}, {"readdir", NULL},
    {"readdir64", NULL}, {"readlink", NULL}, {"realpath", NULL}, {"renameat", NULL},
    {"renameat2", NULL}, {"rmdir", NULL}, {"stat", NULL}, {"stat64", NULL}, {"statfs", NULL},
    {"statfs64", NULL}, {"statvfs", NULL}, {"statvfs64", NULL}, {"statx", NULL}, {"symlink", NULL},
    {"truncate", NULL}, {"truncate64", NULL}, {"unlink", NULL}, {"unlinkat", NULL},
    {"utimensat", NULL},
};

static void* next(const char* name)
{
    for (size_t i = 0; i < sizeof reals / sizeof reals[0]; ++i) {
        if (strcmp(reals[i].name, name) == 0) {
            void* function = __atomic_load_n(&reals[i].function, __ATOMIC_ACQUIRE);
            if (!function) {
                function = dlsym(RTLD_NEXT, name);
                __atomic_store_n(&reals[i].function, function, __ATOMIC_RELEASE);
            }
            return function;
        }
    }
    return dlsym(RTLD_NEXT, name);
}

// This file's own readlink() is one the program's calls come to; the stand-in reads links
// through the C library's.
static ssize_t readLink(const char* path, char* buffer, size_t size)
{
    ssize_t (*real)(const char*, char*, size_t);
    *(void**)&real = next("readlink");
    return real(path, buffer, size);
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
        const ssize_t length = readLink(link, base, sizeof base - 1);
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

// The folder played, of `*length` bytes (slashes that end it left out); NULL where none is.
static const char* playedRoot(size_t* length)
{
    const char* root = getenv("FOREIGNFS_ROOT");
    if (!root || !*root)
        return NULL;
    size_t rootLength = strlen(root);
    while (rootLength > 1 && root[rootLength - 1] == '/')
        --rootLength;
    *length = rootLength;
    return root;
}

// Whether the absolute path `full` is in the folder played (`orItself`: or is that folder).
static int fullWithin(const char* full, int orItself)
{
    size_t rootLength;
    const char* root = playedRoot(&rootLength);
    if (!root || strncmp(full, root, rootLength) != 0)
        return 0;
    return full[rootLength] == '/' || (orItself && full[rootLength] == '\0');
}

// Whether the absolute path `full` is the folder played itself.
static int fullIsRoot(const char* full)
{
    size_t rootLength;
    const char* root = playedRoot(&rootLength);
    if (!root)
        return 0;
    size_t length = strlen(full);
    while (length > 1 && full[length - 1] == '/')
        --length;
    return length == rootLength && strncmp(full, root, rootLength) == 0;
}

// Whether `path` is in the folder played (`orItself`: or is that folder).
static int within(int dirfd, const char* path, int orItself)
{
    size_t rootLength;
    if (!playedRoot(&rootLength))
        return 0;
    char full[PATH_MAX + 64];
    if (!absolute(dirfd, path, full, sizeof full))
        return 0;
    return fullWithin(full, orItself);
}

static int inside(int dirfd, const char* path)
{
    return within(dirfd, path, 0);
}

static int isRoot(int dirfd, const char* path)
{
    size_t rootLength;
    if (!playedRoot(&rootLength))
        return 0;
    char full[PATH_MAX + 64];
    return absolute(dirfd, path, full, sizeof full) && fullIsRoot(full);
}

// Where the file open as `fd` is, in `full`; 0 where it cannot be told.
static int placeOf(int fd, char* full, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readLink(link, full, size - 1);
    if (length <= 0)
        return 0;
    full[length] = '\0';
    return 1;
}

// Whether the file open as `fd` is in the folder played, or is that folder.
static int fdWithin(int fd)
{
    size_t rootLength;
    if (!playedRoot(&rootLength))
        return 0;
    char full[PATH_MAX + 1];
    return placeOf(fd, full, sizeof full) && fullWithin(full, 1);
}

static int errnoNamed(const char* name, size_t length, int otherwise)
{
    static const struct {
        const char* name;
        int value;
    } known[] = {{"EINVAL", EINVAL}, {"EPERM", EPERM},   {"EIO", EIO},
                 {"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"EROFS", EROFS},
                 {"ENAMETOOLONG", ENAMETOOLONG}, {"EEXIST", EEXIST}};
    for (size_t i = 0; i < sizeof known / sizeof known[0]; ++i) {
        if (strlen(known[i].name) == length && strncmp(known[i].name, name, length) == 0)
            return known[i].value;
    }
    return otherwise;
}

// Whether quirk `wanted` is set; `*value` is then what follows "wanted=" (`*valueLength`
// bytes), or NULL where the quirk is set bare.
static int quirkSet(const char* wanted, const char** value, size_t* valueLength)
{
    const char* quirks = getenv("FOREIGNFS_QUIRKS");
    const size_t wantedLength = strlen(wanted);
    while (quirks && *quirks) {
        const char* end = strchr(quirks, ',');
        const size_t length = end ? (size_t)(end - quirks) : strlen(quirks);
        if (length >= wantedLength && strncmp(quirks, wanted, wantedLength) == 0) {
            if (length == wantedLength) {
                *value = NULL;
                *valueLength = 0;
                return 1;
            }
            if (quirks[wantedLength] == '=') {
                *value = quirks + wantedLength + 1;
                *valueLength = length - wantedLength - 1;
                return 1;
            }
        }
        quirks = end ? end + 1 : NULL;
    }
    return 0;
}

// 0 where the quirk is not set; else the errno it names, or `otherwise` where it names none.
static int quirk(const char* wanted, int otherwise)
{
    const char* value;
    size_t length;
    if (!quirkSet(wanted, &value, &length))
        return 0;
    return value ? errnoNamed(value, length, otherwise) : otherwise;
}

// 0 where the quirk is not set, or set to something else than a number; else its number, or
// `bare` where it is set without one.
static long quirkNumber(const char* wanted, long bare)
{
    const char* value;
    size_t length;
    if (!quirkSet(wanted, &value, &length))
        return 0;
    if (!value)
        return bare;
    if (length == 0 || length > 9)
        return 0;
    long number = 0;
    for (size_t i = 0; i < length; ++i) {
        if (value[i] < '0' || value[i] > '9')
            return 0;
        number = number * 10 + (value[i] - '0');
    }
    return number;
}

// The longest name, in UTF-16 units, the file system played holds where it counts them
// (units=N); 0 where it counts bytes, as the disk underneath does.
static long unitLimit(void)
{
    return quirkNumber("units", 255);
}

// How many UTF-16 code units the `length` bytes of `name` take as UTF-8: two for a character
// beyond U+FFFF, one for any other, and one for each byte that is not part of a character.
static size_t utf16Units(const unsigned char* name, size_t length)
{
    size_t units = 0;
    size_t i = 0;
    while (i < length) {
        const unsigned char lead = name[i];
        size_t size = 0;
        uint32_t code = 0;
        uint32_t least = 0;
        if (lead < 0x80) {
            size = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            size = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            size = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            size = 4;
            code = lead & 0x07;
            least = 0x10000;
        }
        int whole = size > 0 && i + size <= length;
        for (size_t k = 1; whole && k < size; ++k) {
            if ((name[i + k] & 0xC0) != 0x80)
                whole = 0;
            else
                code = (code << 6) | (name[i + k] & 0x3F);
        }
        // Overlong spellings, halves of surrogate pairs and code points past U+10FFFF are
        // not characters either.
        if (whole && (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF))
            whole = 0;
        if (whole) {
            units += code > 0xFFFF ? 2 : 1;
            i += size;
        } else {
            units += 1;
            i += 1;
        }
    }
    return units;
}

// The last name in `path`, of `*length` bytes (slashes that end the path left out).
static const char* lastName(const char* path, size_t* length)
{
    size_t end = strlen(path);
    while (end > 1 && path[end - 1] == '/')
        --end;
    size_t start = end;
    while (start > 0 && path[start - 1] != '/')
        --start;
    *length = end - start;
    return path + start;
}

// Whether Windows keeps `name` (`length` bytes) from files: a device's name, alone or before
// an extension, a character it reserves, or a space or dot at the end, which it drops.
static int windowsKeeps(const char* name, size_t length)
{
    if (length == 0 || (length == 1 && name[0] == '.') || (length == 2 && name[0] == '.' && name[1] == '.'))
        return 0;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = (unsigned char)name[i];
        if (c < 0x20 || strchr("\"*:<>?\\|", c))
            return 1;
    }
    if (name[length - 1] == ' ' || name[length - 1] == '.')
        return 1;
    const char* dot = memchr(name, '.', length);
    const size_t stem = dot ? (size_t)(dot - name) : length;
    static const char* const devices[] = {"AUX", "CON", "NUL", "PRN"};
    for (size_t i = 0; stem == 3 && i < sizeof devices / sizeof devices[0]; ++i) {
        if (strncasecmp(name, devices[i], 3) == 0)
            return 1;
    }
    return stem == 4 && (strncasecmp(name, "COM", 3) == 0 || strncasecmp(name, "LPT", 3) == 0)
           && name[3] >= '1' && name[3] <= '9';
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
    if (refusal && strchr(name, ':'))
        return refusal;
    size_t length;
    const char* last = lastName(path, &length);
    const long units = unitLimit();
    if (units > 0 && utf16Units((const unsigned char*)last, length) > (size_t)units)
        return ENAMETOOLONG;
    return quirk("windows-names", 1) && windowsKeeps(last, length) ? EINVAL : 0;
}

static int refuse(int error)
{
    errno = error;
    return -1;
}

// ---- Names longer than the disk underneath holds ----

// The longest name the disk underneath holds, in bytes (ext4, tmpfs, overlay).
#define DISK_NAME_MAX 255
// A stand-in's spelling: the prefix and 16 hex digits.
#define STAND_IN_PREFIX "~lfn~"
#define STAND_IN_LENGTH 21
#define INDEX_NAME ".foreignfs-names"
// Room for the longest name the stand-in gives back; a longer one keeps its stand-in.
#define LONG_NAME_ROOM 4096

// Serialises this process's additions to the index, so that a name is written once.
static pthread_mutex_t indexLock = PTHREAD_MUTEX_INITIALIZER;

static void standInFor(const char* name, size_t length, char out[STAND_IN_LENGTH + 1])
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (size_t i = 0; i < length; ++i) {
        hash ^= (unsigned char)name[i];
        hash *= 0x100000001b3ULL;
    }
    snprintf(out, STAND_IN_LENGTH + 1, STAND_IN_PREFIX "%016llx", (unsigned long long)hash);
}

static int isStandIn(const char* name)
{
    if (strlen(name) != STAND_IN_LENGTH || strncmp(name, STAND_IN_PREFIX, sizeof STAND_IN_PREFIX - 1) != 0)
        return 0;
    for (const char* c = name + sizeof STAND_IN_PREFIX - 1; *c; ++c) {
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f')))
            return 0;
    }
    return 1;
}

static int indexPath(char* out, size_t size)
{
    size_t rootLength;
    const char* root = playedRoot(&rootLength);
    return root && snprintf(out, size, "%.*s/" INDEX_NAME, (int)rootLength, root) < (int)size;
}

// The index, NUL-ended (to free()), or NULL where there is none.
static char* indexText(void)
{
    char path[PATH_MAX];
    if (!indexPath(path, sizeof path))
        return NULL;
    int (*openReal)(int, const char*, int, ...);
    *(void**)&openReal = next("openat");
    const int fd = openReal(AT_FDCWD, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return NULL;
    size_t used = 0;
    size_t capacity = 4096;
    char* text = malloc(capacity);
    while (text) {
        if (capacity - used < 2) {
            char* grown = realloc(text, capacity * 2);
            if (!grown) {
                free(text);
                text = NULL;
                break;
            }
            text = grown;
            capacity *= 2;
        }
        const ssize_t got = read(fd, text + used, capacity - used - 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        used += (size_t)got;
    }
    close(fd);
    if (text)
        text[used] = '\0';
    return text;
}

// The name the stand-in `name` holds the place of, in `out`; 0 where `name` is no stand-in
// the index knows (or the name does not fit).
static int longNameOf(const char* name, char* out, size_t size)
{
    if (!isStandIn(name))
        return 0;
    const char* hex = name + sizeof STAND_IN_PREFIX - 1;
    char* text = indexText();
    int found = 0;
    const char* line = text;
    while (line && *line && !found) {
        const char* end = strchr(line, '\n');
        if (!end)
            break; // a line still being written
        if (end - line > 17 && strncmp(line, hex, 16) == 0 && line[16] == '\t') {
            size_t used = 0;
            found = 1;
            for (const char* c = line + 17; c < end; ++c) {
                char byte = *c;
                if (byte == '\\' && c + 1 < end) {
                    ++c;
                    byte = *c == 'n' ? '\n' : *c;
                }
                if (used + 1 >= size) {
                    found = 0;
                    break;
                }
                out[used++] = byte;
            }
            out[used] = '\0';
        }
        line = end + 1;
    }
    free(text);
    return found;
}

// Writes the index line of `name` (`length` bytes), held on the disk as `standIn`, unless the
// index has it.
static void remember(const char* name, size_t length, const char* standIn)
{
    char index[PATH_MAX];
    char line[2 * LONG_NAME_ROOM + 32];
    if (length >= LONG_NAME_ROOM || !indexPath(index, sizeof index))
        return;
    const int saved = errno;
    pthread_mutex_lock(&indexLock);
    char known[LONG_NAME_ROOM];
    if (!longNameOf(standIn, known, sizeof known)) {
        size_t used = (size_t)snprintf(line, sizeof line, "%s\t", standIn + sizeof STAND_IN_PREFIX - 1);
        for (size_t i = 0; i < length; ++i) {
            if (name[i] == '\\' || name[i] == '\n')
                line[used++] = '\\';
            line[used++] = name[i] == '\n' ? 'n' : name[i];
        }
        line[used++] = '\n';
        int (*openReal)(int, const char*, int, ...);
        *(void**)&openReal = next("openat");
        const int fd = openReal(AT_FDCWD, index, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // One write, so that a line never mixes with one another process appends; where
            // it fails, the entry is listed under its stand-in.
            write(fd, line, used);
            close(fd);
        }
    }
    pthread_mutex_unlock(&indexLock);
    errno = saved;
}

static int hasLongName(const char* path)
{
    size_t run = 0;
    for (const char* c = path; *c; ++c) {
        run = *c == '/' ? 0 : run + 1;
        if (run > DISK_NAME_MAX)
            return 1;
    }
    return 0;
}

// `path` with each name longer than the disk holds, but within `units`, put as its stand-in,
// in `out`; `path` itself where it does not fit. `making`: the names are of entries being
// made, which the index learns.
static const char* withStandIns(const char* path, char* out, size_t size, long units, int making)
{
    size_t used = 0;
    const char* c = path;
    while (*c) {
        const char* end = strchrnul(c, '/');
        const char* name = c;
        size_t length = (size_t)(end - c);
        char standIn[STAND_IN_LENGTH + 1];
        if (length > DISK_NAME_MAX && utf16Units((const unsigned char*)c, length) <= (size_t)units) {
            standInFor(c, length, standIn);
            if (making)
                remember(c, length, standIn);
            name = standIn;
            length = STAND_IN_LENGTH;
        }
        const size_t slash = *end == '/';
        if (used + length + slash >= size)
            return path;
        memcpy(out + used, name, length);
        used += length;
        if (slash)
            out[used++] = '/';
        c = end + slash;
    }
    out[used] = '\0';
    return out;
}

// `path` as the disk underneath spells it: `path` itself, or `out` holding it with each name
// the played file system holds but the disk does not put as its stand-in. A name longer
// than the played file system holds is left so, and the disk refuses it (ENAMETOOLONG).
static const char* onDisk(int dirfd, const char* path, char* out, size_t size, int making)
{
    if (!path || !hasLongName(path))
        return path;
    const long units = unitLimit();
    if (units <= 0 || !within(dirfd, path, 1))
        return path;
    return withStandIns(path, out, size, units, making);
}

// `path` on the disk underneath (or `path` itself), as `variable`.
#define ON_DISK(variable, dirfd, path, making)                                                       \
    char variable##Room[PATH_MAX];                                                                  \
    const char* variable = onDisk(dirfd, path, variable##Room, sizeof variable##Room, making)

// `path`, the disk's spelling, with each stand-in the index knows given back its name; to
// free(), NULL where memory runs out.
static char* spelledPath(const char* path)
{
    size_t capacity = strlen(path) + 1;
    size_t used = 0;
    char* out = malloc(capacity);
    const char* c = path;
    while (out && *c) {
        const char* end = strchrnul(c, '/');
        const char* name = c;
        size_t length = (size_t)(end - c);
        char standIn[STAND_IN_LENGTH + 1];
        char longName[LONG_NAME_ROOM];
        if (length == STAND_IN_LENGTH) {
            memcpy(standIn, c, length);
            standIn[length] = '\0';
            if (longNameOf(standIn, longName, sizeof longName)) {
                name = longName;
                length = strlen(longName);
            }
        }
        const size_t slash = *end == '/';
        if (used + length + slash + 1 > capacity) {
            capacity = 2 * (used + length + slash + 1);
            char* grown = realloc(out, capacity);
            if (!grown) {
                free(out);
                return NULL;
            }
            out = grown;
        }
        memcpy(out + used, name, length);
        used += length;
        if (slash)
            out[used++] = '/';
        c = end + slash;
    }
    if (out)
        out[used] = '\0';
    return out;
}

// The folder played goes with what it holds: the index is no entry of the file system
// played, so where it is all the folder still holds, it goes before the folder does.
static void dropLoneIndex(int dirfd, const char* path)
{
    char index[PATH_MAX];
    if (!isRoot(dirfd, path) || !indexPath(index, sizeof index))
        return;
    const int saved = errno;
    size_t rootLength;
    const char* root = playedRoot(&rootLength);
    char folder[PATH_MAX];
    snprintf(folder, sizeof folder, "%.*s", (int)rootLength, root);
    DIR* (*openReal)(const char*);
    struct dirent64* (*readReal)(DIR*);
    int (*closeReal)(DIR*);
    int (*unlinkReal)(int, const char*, int);
    *(void**)&openReal = next("opendir");
    *(void**)&readReal = next("readdir64");
    *(void**)&closeReal = next("closedir");
    *(void**)&unlinkReal = next("unlinkat");
    DIR* dir = openReal(folder);
    if (!dir) {
        errno = saved;
        return;
    }
    int lone = 1;
    int indexed = 0;
    for (struct dirent64* entry = readReal(dir); entry && lone; entry = readReal(dir)) {
        if (strcmp(entry->d_name, INDEX_NAME) == 0)
            indexed = 1;
        else if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            lone = 0;
    }
    closeReal(dir);
    if (lone && indexed)
        unlinkReal(AT_FDCWD, index, 0);
    errno = saved;
}

// ---- A process and the children it forks ----

// Calls of rename(), renameat() and renameat2() into the folder played that this process
// made; a forked child counts its own from naught.
static long movesMade;

static pthread_mutex_t listingsLock = PTHREAD_MUTEX_INITIALIZER;

// A forked child gets this process's memory as it is at the fork: the locks are held across
// it, so that it gets none taken and no list half changed.
static void lockForFork(void)
{
    pthread_mutex_lock(&indexLock);
    pthread_mutex_lock(&listingsLock);
}

static void unlockAfterFork(void)
{
    pthread_mutex_unlock(&listingsLock);
    pthread_mutex_unlock(&indexLock);
}

static void unlockInChild(void)
{
    unlockAfterFork();
    movesMade = 0;
}

__attribute__((constructor)) static void load(void)
{
    for (size_t i = 0; i < sizeof reals / sizeof reals[0]; ++i)
        next(reals[i].name);
    pthread_atfork(lockForFork, unlockAfterFork, unlockInChild);
}

// ---- Moves ----

static void countMove(void)
{
    const long made = __atomic_add_fetch(&movesMade, 1, __ATOMIC_SEQ_CST);
    const long fatal = quirkNumber("kill-at-rename", 1);
    if (fatal > 0 && made == fatal) {
        kill(getpid(), SIGKILL);
        for (;;)
            pause();
    }
}

// The errno that moving something to `path` gets; 0 where it may go on.
static int refusedMove(int dirfd, const char* path)
{
    const int name = refusedName(dirfd, path);
    if (name)
        return name;
    return inside(dirfd, path) ? quirk("moves-fail", EIO) : 0;
}

// Whether `path` (on the disk) names an entry, a dangling link included.
static int taken(int dirfd, const char* path)
{
    int (*real)(int, const char*, struct stat*, int);
    *(void**)&real = next("fstatat");
    struct stat status;
    const int saved = errno;
    const int found = real(dirfd, path, &status, AT_SYMLINK_NOFOLLOW) == 0;
    errno = saved;
    return found;
}

// rename(), renameat() and renameat2() (`withFlags`), each call once.
static int move(int withFlags, int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned int flags)
{
    const int into = inside(newdirfd, newpath);
    if (into)
        countMove();
    if (withFlags && into && flags != 0 && quirk("no-noreplace", 1))
        return refuse(EINVAL);
    const int refusal = refusedMove(newdirfd, newpath);
    if (refusal)
        return refuse(refusal);
    ON_DISK(from, olddirfd, oldpath, 0);
    ON_DISK(to, newdirfd, newpath, 1);
    if (into && flags == 0) {
        const int keeps = quirk("rename-keeps", EEXIST);
        if (keeps && taken(newdirfd, to))
            return refuse(keeps);
    }
    int moved;
    if (withFlags) {
        int (*real)(int, const char*, int, const char*, unsigned int);
        *(void**)&real = next("renameat2");
        moved = real(olddirfd, from, newdirfd, to, flags);
    } else {
        int (*real)(int, const char*, int, const char*);
        *(void**)&real = next("renameat");
        moved = real(olddirfd, from, newdirfd, to);
    }
    if (moved == 0 && into && quirk("rename-touches", 1)) {
        int (*touch)(int, const char*, const struct timespec*, int);
        *(void**)&touch = next("utimensat");
        const int saved = errno;
        touch(newdirfd, to, NULL, AT_SYMLINK_NOFOLLOW);
        errno = saved;
    }
    return moved;
}

int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned int flags)
{
    return move(1, olddirfd, oldpath, newdirfd, newpath, flags);
}

int renameat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath)
{
    return move(0, olddirfd, oldpath, newdirfd, newpath, 0);
}

int rename(const char* oldpath, const char* newpath)
{
    return move(0, AT_FDCWD, oldpath, AT_FDCWD, newpath, 0);
}

// ---- Making entries ----

int linkat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags)
{
    if (inside(newdirfd, newpath) && quirk("no-links", 1))
        return refuse(EPERM);
    const int refusal = refusedName(newdirfd, newpath);
    if (refusal)
        return refuse(refusal);
    ON_DISK(from, olddirfd, oldpath, 0);
    ON_DISK(to, newdirfd, newpath, 1);
    int (*real)(int, const char*, int, const char*, int);
    *(void**)&real = next("linkat");
    return real(olddirfd, from, newdirfd, to, flags);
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
    ON_DISK(at, AT_FDCWD, linkpath, 1);
    // The link is followed on the disk, so a long name it points to is kept as its stand-in
    // too (and given back by readlink()).
    char targetRoom[PATH_MAX];
    const long units = unitLimit();
    const char* to = target;
    if (units > 0 && hasLongName(target) && inside(AT_FDCWD, linkpath))
        to = withStandIns(target, targetRoom, sizeof targetRoom, units, 1);
    int (*real)(const char*, const char*);
    *(void**)&real = next("symlink");
    return real(to, at);
}

int mkdirat(int dirfd, const char* path, mode_t mode)
{
    const int refusal = refusedName(dirfd, path);
    if (refusal)
        return refuse(refusal);
    ON_DISK(at, dirfd, path, 1);
    int (*real)(int, const char*, mode_t);
    *(void**)&real = next("mkdirat");
    return real(dirfd, at, mode);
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
    ON_DISK(at, dirfd, path, creating(flags));
    int (*real)(int, const char*, int, ...);
    *(void**)&real = next(name);
    return real(dirfd, at, flags, mode);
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

// ---- Calls that only find an entry: the path on the disk ----

// A function `name` of `path` (from `dirfd`) that returns `type`: the C library's, given
// `arguments` with `at`, the path as the disk spells it, in the place of `path`.
#define THROUGH_DISK(type, name, parameters, arguments, dirfd, path)                                 \
    type name parameters                                                                            \
    {                                                                                               \
        ON_DISK(at, dirfd, path, 0);                                                                \
        type(*real) parameters;                                                                     \
        *(void**)&real = next(#name);                                                               \
        return real arguments;                                                                      \
    }

THROUGH_DISK(int, stat, (const char* path, struct stat* status), (at, status), AT_FDCWD, path)
THROUGH_DISK(int, stat64, (const char* path, struct stat64* status), (at, status), AT_FDCWD, path)
THROUGH_DISK(int, lstat, (const char* path, struct stat* status), (at, status), AT_FDCWD, path)
THROUGH_DISK(int, lstat64, (const char* path, struct stat64* status), (at, status), AT_FDCWD, path)
THROUGH_DISK(int, fstatat, (int dirfd, const char* path, struct stat* status, int flags),
             (dirfd, at, status, flags), dirfd, path)
THROUGH_DISK(int, fstatat64, (int dirfd, const char* path, struct stat64* status, int flags),
             (dirfd, at, status, flags), dirfd, path)
THROUGH_DISK(int, statx,
             (int dirfd, const char* path, int flags, unsigned int mask, struct statx* status),
             (dirfd, at, flags, mask, status), dirfd, path)
THROUGH_DISK(int, access, (const char* path, int how), (at, how), AT_FDCWD, path)
THROUGH_DISK(int, faccessat, (int dirfd, const char* path, int how, int flags),
             (dirfd, at, how, flags), dirfd, path)
THROUGH_DISK(int, unlink, (const char* path), (at), AT_FDCWD, path)
THROUGH_DISK(int, chmod, (const char* path, mode_t mode), (at, mode), AT_FDCWD, path)
THROUGH_DISK(int, fchmodat, (int dirfd, const char* path, mode_t mode, int flags),
             (dirfd, at, mode, flags), dirfd, path)
THROUGH_DISK(int, utimensat, (int dirfd, const char* path, const struct timespec times[2], int flags),
             (dirfd, at, times, flags), dirfd, path)
THROUGH_DISK(int, truncate, (const char* path, off_t length), (at, length), AT_FDCWD, path)
THROUGH_DISK(int, truncate64, (const char* path, off64_t length), (at, length), AT_FDCWD, path)

int unlinkat(int dirfd, const char* path, int flags)
{
    if (flags & AT_REMOVEDIR)
        dropLoneIndex(dirfd, path);
    ON_DISK(at, dirfd, path, 0);
    int (*real)(int, const char*, int);
    *(void**)&real = next("unlinkat");
    return real(dirfd, at, flags);
}

int rmdir(const char* path)
{
    dropLoneIndex(AT_FDCWD, path);
    ON_DISK(at, AT_FDCWD, path, 0);
    int (*real)(const char*);
    *(void**)&real = next("rmdir");
    return real(at);
}

ssize_t readlink(const char* path, char* buffer, size_t size)
{
    ON_DISK(at, AT_FDCWD, path, 0);
    ssize_t (*real)(const char*, char*, size_t);
    *(void**)&real = next("readlink");
    if (!within(AT_FDCWD, path, 0))
        return real(at, buffer, size);
    char target[PATH_MAX];
    const ssize_t length = real(at, target, sizeof target - 1);
    if (length < 0)
        return length;
    target[length] = '\0';
    char* spelled = strstr(target, STAND_IN_PREFIX) ? spelledPath(target) : NULL;
    const char* given = spelled ? spelled : target;
    size_t count = strlen(given);
    if (count > size)
        count = size; // as readlink() does, the target cut where the buffer ends
    memcpy(buffer, given, count);
    free(spelled);
    return (ssize_t)count;
}

char* realpath(const char* path, char* resolved)
{
    ON_DISK(at, AT_FDCWD, path, 0);
    char* (*real)(const char*, char*);
    *(void**)&real = next("realpath");
    char* found = real(at, resolved);
    if (!found || !strstr(found, STAND_IN_PREFIX) || !fullWithin(found, 0))
        return found;
    char* spelled = spelledPath(found);
    if (!spelled)
        return found;
    if (!resolved) {
        free(found);
        return spelled;
    }
    const size_t length = strlen(spelled);
    if (length >= PATH_MAX) {
        free(spelled);
        errno = ENAMETOOLONG;
        return NULL;
    }
    memcpy(resolved, spelled, length + 1);
    free(spelled);
    return resolved;
}

// ---- What the file system tells of itself ----

#define FUSE_SUPER_MAGIC 0x65735546

// `status` (a statfs or statfs64) as the file system played tells it.
#define AS_PLAYED(status)                                                                           \
    do {                                                                                            \
        const long limit = quirkNumber("name-max", 0);                                              \
        (status)->f_type = FUSE_SUPER_MAGIC;                                                        \
        if (limit > 0)                                                                              \
            (status)->f_namelen = limit;                                                            \
    } while (0)

// `status` (a statvfs or statvfs64) as the file system played tells it.
#define AS_PLAYED_VFS(status)                                                                       \
    do {                                                                                            \
        const long limit = quirkNumber("name-max", 0);                                              \
        if (limit > 0)                                                                              \
            (status)->f_namemax = (unsigned long)limit;                                             \
    } while (0)

// A function `name` of `path` that fills `status`: the C library's, on the disk, its answer
// then told over by `played` where `path` is in the folder played.
#define TOLD_OF_PATH(name, statusType, played)                                                      \
    int name(const char* path, statusType* status)                                                  \
    {                                                                                               \
        ON_DISK(at, AT_FDCWD, path, 0);                                                             \
        int (*real)(const char*, statusType*);                                                      \
        *(void**)&real = next(#name);                                                               \
        const int result = real(at, status);                                                        \
        if (result == 0 && within(AT_FDCWD, path, 1))                                               \
            played(status);                                                                         \
        return result;                                                                              \
    }

// The same of the file open as `fd`.
#define TOLD_OF_FD(name, statusType, played)                                                        \
    int name(int fd, statusType* status)                                                            \
    {                                                                                               \
        int (*real)(int, statusType*);                                                              \
        *(void**)&real = next(#name);                                                               \
        const int result = real(fd, status);                                                        \
        if (result == 0 && fdWithin(fd))                                                            \
            played(status);                                                                         \
        return result;                                                                              \
    }

TOLD_OF_PATH(statfs, struct statfs, AS_PLAYED)
TOLD_OF_PATH(statfs64, struct statfs64, AS_PLAYED)
TOLD_OF_FD(fstatfs, struct statfs, AS_PLAYED)
TOLD_OF_FD(fstatfs64, struct statfs64, AS_PLAYED)
TOLD_OF_PATH(statvfs, struct statvfs, AS_PLAYED_VFS)
TOLD_OF_PATH(statvfs64, struct statvfs64, AS_PLAYED_VFS)
TOLD_OF_FD(fstatvfs, struct statvfs, AS_PLAYED_VFS)
TOLD_OF_FD(fstatvfs64, struct statvfs64, AS_PLAYED_VFS)

// The C library's pathconf() asks the disk through its own statfs(), which is not this one.
long pathconf(const char* path, int name)
{
    const long limit = name == _PC_NAME_MAX ? quirkNumber("name-max", 0) : 0;
    if (limit > 0 && within(AT_FDCWD, path, 1))
        return limit;
    ON_DISK(at, AT_FDCWD, path, 0);
    long (*real)(const char*, int);
    *(void**)&real = next("pathconf");
    return real(at, name);
}

long fpathconf(int fd, int name)
{
    const long limit = name == _PC_NAME_MAX ? quirkNumber("name-max", 0) : 0;
    if (limit > 0 && fdWithin(fd))
        return limit;
    long (*real)(int, int);
    *(void**)&real = next("fpathconf");
    return real(fd, name);
}

// ---- Listing folders ----

// A folder in the one played that the program lists, and room for an entry that names a long
// name: a dirent holds 256 bytes of name, which callers read up to its NUL.
struct Listing {
    DIR* dir;
    int isRoot;
    void* entry;
    size_t room;
    struct Listing* next;
};

static struct Listing* listings;

static struct Listing* unlisted(DIR* dir)
{
    struct Listing* found = NULL;
    for (struct Listing** link = &listings; *link; link = &(*link)->next) {
        if ((*link)->dir == dir) {
            found = *link;
            *link = found->next;
            break;
        }
    }
    return found;
}

// Whether any folder in the one played is being listed: while none is (as in a process that
// plays no folder), listing takes no lock.
static int listing(void)
{
    return __atomic_load_n(&listings, __ATOMIC_ACQUIRE) != NULL;
}

static void forget(DIR* dir)
{
    if (!listing())
        return;
    pthread_mutex_lock(&listingsLock);
    struct Listing* listing = unlisted(dir);
    pthread_mutex_unlock(&listingsLock);
    if (listing)
        free(listing->entry);
    free(listing);
}

static void follow(DIR* dir, int isRoot)
{
    const int saved = errno;
    // A DIR* the program let go of without closedir() may come back for another folder.
    forget(dir);
    struct Listing* listing = calloc(1, sizeof *listing);
    if (listing) {
        listing->dir = dir;
        listing->isRoot = isRoot;
        pthread_mutex_lock(&listingsLock);
        listing->next = listings;
        __atomic_store_n(&listings, listing, __ATOMIC_RELEASE);
        pthread_mutex_unlock(&listingsLock);
    }
    errno = saved;
}

static struct Listing* listingOf(DIR* dir)
{
    if (!listing())
        return NULL;
    pthread_mutex_lock(&listingsLock);
    struct Listing* listing = listings;
    while (listing && listing->dir != dir)
        listing = listing->next;
    pthread_mutex_unlock(&listingsLock);
    return listing;
}

DIR* opendir(const char* path)
{
    ON_DISK(at, AT_FDCWD, path, 0);
    DIR* (*real)(const char*);
    *(void**)&real = next("opendir");
    DIR* dir = real(at);
    if (dir && within(AT_FDCWD, path, 1))
        follow(dir, isRoot(AT_FDCWD, path));
    return dir;
}

DIR* fdopendir(int fd)
{
    DIR* (*real)(int);
    *(void**)&real = next("fdopendir");
    DIR* dir = real(fd);
    char full[PATH_MAX + 1];
    if (dir && playedRoot(&(size_t){0}) && placeOf(fd, full, sizeof full) && fullWithin(full, 1))
        follow(dir, fullIsRoot(full));
    return dir;
}

int closedir(DIR* dir)
{
    forget(dir);
    int (*real)(DIR*);
    *(void**)&real = next("closedir");
    return real(dir);
}

// readdir() or readdir64(), whose entries are of `entryType`: the index left out of the
// folder played, and each stand-in given back its long name.
#define LISTED(entryType, name)                                                                     \
    entryType* name(DIR* dir)                                                                       \
    {                                                                                               \
        entryType* (*real)(DIR*);                                                                   \
        *(void**)&real = next(#name);                                                               \
        struct Listing* listing = listingOf(dir);                                                   \
        for (;;) {                                                                                  \
            entryType* entry = real(dir);                                                           \
            if (!entry || !listing)                                                                 \
                return entry;                                                                       \
            if (listing->isRoot && strcmp(entry->d_name, INDEX_NAME) == 0)                          \
                continue;                                                                           \
            const int saved = errno;                                                                \
            char longName[LONG_NAME_ROOM];                                                          \
            const size_t at = offsetof(entryType, d_name);                                          \
            if (!longNameOf(entry->d_name, longName, sizeof longName)) {                            \
                errno = saved;                                                                      \
                return entry;                                                                       \
            }                                                                                       \
            const size_t size = at + strlen(longName) + 1;                                          \
            if (size > listing->room) {                                                             \
                void* grown = realloc(listing->entry, size);                                        \
                if (!grown) {                                                                       \
                    errno = saved;                                                                  \
                    return entry;                                                                   \
                }                                                                                   \
                listing->entry = grown;                                                             \
                listing->room = size;                                                               \
            }                                                                                       \
            entryType* spelled = listing->entry;                                                    \
            memcpy(spelled, entry, at);                                                             \
            spelled->d_reclen = (unsigned short)(size < USHRT_MAX ? size : USHRT_MAX);              \
            memcpy((char*)spelled + at, longName, strlen(longName) + 1);                            \
            errno = saved;                                                                          \
            return spelled;                                                                         \
        }                                                                                           \
    }

LISTED(struct dirent, readdir)
LISTED(struct dirent64, readdir64)
