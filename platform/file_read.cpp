#include "platform/file_read.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileread {

static QString reason(int error)
{
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("FileRead", "it does not exist");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileRead", "you have no permission to read it");
    case EISDIR:
        return QCoreApplication::translate("FileRead", "it is a folder, not a file");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

Result readRegular(const QString& path, qint64 maxBytes, Oversize oversize)
{
    Result r;
    if (path.isEmpty()) {
        r.why = reason(ENOENT);
        return r;
    }
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const QByteArray name = QFile::encodeName(path);
    struct Descriptor {
        int fd;
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    const int fd = file.fd;
    if (fd < 0) {
        r.why = reason(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.why = reason(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.why = S_ISDIR(st.st_mode) ? reason(EISDIR)
                                    : QCoreApplication::translate("FileRead", "it is not an ordinary file");
        return r;
    }
    if (st.st_size > maxBytes && oversize == Oversize::Refuse) {
        r.why = QCoreApplication::translate("FileRead", "it is too large (%1 bytes, at most %2 are read)")
                    .arg(st.st_size)
                    .arg(maxBytes);
        return r;
    }
    // The size may change while we read; stat only gave a first guess. One byte past the
    // limit tells a file that grew too large.
    const qint64 limit = oversize == Oversize::Refuse ? maxBytes + 1 : maxBytes;
    r.bytes.reserve(static_cast<qsizetype>(std::min<qint64>(st.st_size, limit)));
    char buf[64 * 1024];
    while (r.bytes.size() < limit) {
        const auto room = static_cast<size_t>(std::min<qint64>(sizeof buf, limit - r.bytes.size()));
        const ssize_t n = ::read(fd, buf, room);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.why = reason(errno);
            r.bytes.clear();
            return r;
        }
        if (n == 0)
            break;
        r.bytes.append(buf, n);
    }
    if (r.bytes.size() > maxBytes) {
        r.why = QCoreApplication::translate("FileRead", "it is too large (at most %1 bytes are read)")
                    .arg(maxBytes);
        r.bytes.clear();
        return r;
    }
    if (oversize == Oversize::Prefix && r.bytes.size() == maxBytes) {
        char probe = 0;
        r.cut = ::read(fd, &probe, 1) > 0;
    }
    r.ok = true;
    return r;
}

} // namespace fileread
