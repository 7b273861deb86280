#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// tests/fakes/foreignfs.c, linked into the suite (ov_use_foreign_file_system).
extern "C" int foreignfs_loaded(void);

namespace ov::test {

// While the object lives, `root` is played as a folder on a file system that is not the
// machine's own disk, for this process and for the children it starts (the stand-in rides
// along in LD_PRELOAD): `quirks` say what that file system lacks or refuses, as
// tests/fakes/foreignfs.c reads them. Everything outside `root` is left alone.
class ForeignFileSystem
{
public:
    // A VirtualBox shared folder, many FUSE mounts: neither a no-replace rename nor hard links.
    static constexpr const char* kWithoutNoReplaceOrLinks = "no-noreplace,no-links";

    ForeignFileSystem(const QString& root, const QByteArray& quirks)
        : m_preload(qgetenv("LD_PRELOAD"))
    {
        // Called, not only declared: the suite needs the stand-in linked for what it plays.
        if (!foreignfs_loaded())
            qFatal("the foreign file system stand-in is not loaded");
        const QByteArray library = FOREIGNFS_LIBRARY;
        if (!m_preload.split(':').contains(library))
            qputenv("LD_PRELOAD", m_preload.isEmpty() ? library : library + ':' + m_preload);
        qputenv("FOREIGNFS_ROOT", QFile::encodeName(root));
        qputenv("FOREIGNFS_QUIRKS", quirks);
    }
    ~ForeignFileSystem()
    {
        // Emptied rather than removed: the variables keep their places in the environment,
        // which threads that make files read meanwhile.
        qputenv("FOREIGNFS_ROOT", QByteArray());
        qputenv("FOREIGNFS_QUIRKS", QByteArray());
        qputenv("LD_PRELOAD", m_preload);
    }
    ForeignFileSystem(const ForeignFileSystem&) = delete;
    ForeignFileSystem& operator=(const ForeignFileSystem&) = delete;

private:
    QByteArray m_preload;
};

} // namespace ov::test
