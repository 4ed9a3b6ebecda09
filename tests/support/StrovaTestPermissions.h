#pragma once
// File permissions that hold for the test even when it runs as root: root reads and writes
// past permission bits by its capabilities, so a test of an unreadable or read-only file
// first gives those up for its own thread (and the threads it starts later).
// Header-only.

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace StrovaTestPermissions {

// Drops the capabilities that override file permissions; true when they no longer apply.
inline bool honourFilePermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return syscall(SYS_capset, &header, data) == 0;
}

// Sets a file's or folder's permissions, and puts them back (owner read and write, and
// search for a folder) when it goes out of scope, so the test can clean up.
class Scoped
{
public:
    Scoped(const QString &path, QFile::Permissions permissions, bool folder = false)
        : m_path(path), m_folder(folder)
    {
        QFile::setPermissions(m_path, permissions);
    }
    ~Scoped()
    {
        QFile::Permissions back = QFile::ReadOwner | QFile::WriteOwner;
        if (m_folder)
            back |= QFile::ExeOwner;
        QFile::setPermissions(m_path, back);
    }
    Scoped(const Scoped &) = delete;
    Scoped &operator=(const Scoped &) = delete;

private:
    QString m_path;
    bool m_folder;
};

} // namespace StrovaTestPermissions
