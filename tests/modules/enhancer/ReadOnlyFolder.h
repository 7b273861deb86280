#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace ov::test {

// A folder whose permission bits refuse writing, as a user's read-only folder would, also to
// the child programs of a test that runs as root (CI does): root's children lose the right to
// pass over permission bits, so ffmpeg meets the folder as a user's ffmpeg would. The test
// process itself keeps that right (it can still tidy up), and the folder is made writable
// again when the object goes.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& folder)
        : m_folder(folder)
    {
        m_ready = childrenObeyPermissions()
            && QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when children could still write the folder.
    bool isReady() const { return m_ready; }

private:
    // Once for the whole test program: children started later run without the two
    // capabilities that let root read and write past permission bits.
    static bool childrenObeyPermissions()
    {
        if (::geteuid() != 0)
            return true;
        static const bool dropped = ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0
            && ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
        return dropped;
    }

    QString m_folder;
    bool m_ready = false;
};

} // namespace ov::test
