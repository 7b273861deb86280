#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace ov::test {

// A folder with one of the file system's own flags set, as `chattr` sets them. The flags hold
// for root as well. Setting one needs the right to change such flags (root's
// CAP_LINUX_IMMUTABLE) and a file system that has it (ext4, XFS, Btrfs, tmpfs of Linux 6.0
// and later); where either is missing the object is not ready and says why. The flag goes
// when the object goes, so the folder can be removed again.
class FlaggedFolder
{
public:
    FlaggedFolder(const QString& folder, int flag, const char* flagName)
        : m_folder(folder)
        , m_flag(flag)
    {
        m_ready = setFlag(true);
        const int error = errno;
        if (!m_ready) {
            m_whyNot = QStringLiteral("the %1 flag cannot be set on %2 (%3): it needs root's "
                                      "CAP_LINUX_IMMUTABLE and a file system that has the flag")
                           .arg(QLatin1String(flagName), m_folder, QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    ~FlaggedFolder() { lift(); }
    FlaggedFolder(const FlaggedFolder&) = delete;
    FlaggedFolder& operator=(const FlaggedFolder&) = delete;

    bool isReady() const { return m_ready; }
    // Why the flag could not be set, for a skip message.
    QString whyNot() const { return m_whyNot; }
    // The folder behaves as any other again from now on.
    bool lift()
    {
        if (!m_ready)
            return true;
        m_ready = !setFlag(false);
        return !m_ready;
    }

private:
    // errno tells why when it fails.
    bool setFlag(bool on) const
    {
        const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        bool set = false;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | m_flag : flags & ~m_flag;
            set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        errno = error;
        return set;
    }

    QString m_folder;
    int m_flag = 0;
    bool m_ready = false;
    QString m_whyNot;
};

// A folder that takes new files but refuses to let any be removed or renamed (`chattr +a`),
// as some network shares behave too.
class AppendOnlyFolder : public FlaggedFolder
{
public:
    explicit AppendOnlyFolder(const QString& folder)
        : FlaggedFolder(folder, FS_APPEND_FL, "append-only")
    {
    }
};

// A folder that refuses every change to what it holds: no new file, no removal, no rename
// (`chattr +i`). The system says "Operation not permitted", as some mounts and security
// modules do for a change they refuse.
class ImmutableFolder : public FlaggedFolder
{
public:
    explicit ImmutableFolder(const QString& folder)
        : FlaggedFolder(folder, FS_IMMUTABLE_FL, "immutable")
    {
    }
};

} // namespace ov::test
