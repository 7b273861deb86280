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

// A folder that takes new files but refuses to let any be removed or renamed (the
// append-only flag, as `chattr +a` sets it), as some network shares behave too. The flag
// holds for root as well. Setting it needs the right to change such flags (root's
// CAP_LINUX_IMMUTABLE) and a file system that has it (ext4, XFS, Btrfs, tmpfs of Linux 6.0
// and later); where either is missing the object is not ready and says why. The flag goes
// when the object goes, so the folder can be removed again.
class AppendOnlyFolder
{
public:
    explicit AppendOnlyFolder(const QString& folder)
        : m_folder(folder)
    {
        m_ready = setFlag(true, &m_whyNot);
    }
    ~AppendOnlyFolder() { lift(); }
    AppendOnlyFolder(const AppendOnlyFolder&) = delete;
    AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;

    bool isReady() const { return m_ready; }
    // Why the flag could not be set, for a skip message.
    QString whyNot() const { return m_whyNot; }
    // Removals are allowed again from now on.
    bool lift()
    {
        if (!m_ready)
            return true;
        m_ready = !setFlag(false, nullptr);
        return !m_ready;
    }

private:
    bool setFlag(bool on, QString* whyNot) const
    {
        const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        bool set = false;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
            set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (!set && whyNot) {
            *whyNot = QStringLiteral("the append-only flag cannot be set on %1 (%2): it needs root's "
                                     "CAP_LINUX_IMMUTABLE and a file system that has the flag")
                          .arg(m_folder, QString::fromLocal8Bit(std::strerror(error)));
        }
        return set;
    }

    QString m_folder;
    bool m_ready = false;
    QString m_whyNot;
};

} // namespace ov::test
