#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ov::test {

// A folder whose permission bits refuse writing, as a user's read-only folder would, also to
// the child programs of a test that runs as root (CI does): root's children lose the right to
// pass over permission bits, so ffmpeg meets the folder as a user's ffmpeg would. While the
// object lives, the test's own thread does without that right too (a tool looks at its
// folder itself before it starts a child); it takes it back, and the folder is made writable
// again, when the object goes.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& folder)
        : m_folder(folder)
    {
        m_ready = childrenObeyPermissions() && passOverPermissions(false)
            && QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    ~ReadOnlyFolder()
    {
        passOverPermissions(true);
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

    // The calling thread's right to pass over permission bits, on or off (root only; the
    // right stays permitted, so it can be taken back).
    static bool passOverPermissions(bool on)
    {
        if (::geteuid() != 0)
            return true;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            __u32& effective = data[CAP_TO_INDEX(capability)].effective;
            effective = on ? effective | CAP_TO_MASK(capability) : effective & ~CAP_TO_MASK(capability);
        }
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    QString m_folder;
    bool m_ready = false;
};

} // namespace ov::test
