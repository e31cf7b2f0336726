/*
 * Converts file names between the system's bytes and the program's text, and reads one file into
 * memory within a limit. readRegular opens the path through nativeName, checks the open descriptor
 * with fstat, then reads block by block into a Result whose ok is set only at the very end.
 * Callers test ok first: on failure bytes is empty and why holds the reason. Nothing here keeps
 * state between calls.
 */
#include "platform/file_read.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileread {

QByteArray nativeName(const QString& name)
{
    bool plain = true;
    for (const QChar c : name)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            plain = false;
    if (plain)
        return QFile::encodeName(name);
    QByteArray out;
    // One UTF-16 unit gives at most three bytes of UTF-8, so the buffer does not have to grow.
    out.reserve(name.size() * 3);
    qsizetype i = 0;
    while (i < name.size()) {
        const char16_t c = name[i].unicode();
        if (c >= 0xDC80 && c <= 0xDCFF) {
            // The byte is the unit's distance from 0xDC00: U+DCE9 gives 0xE9.
            out += char(c - 0xDC00);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < name.size() && !(name[end].unicode() >= 0xDC80 && name[end].unicode() <= 0xDCFF))
            ++end;
        out += QStringView(name).mid(i, end - i).toUtf8();
        i = end;
    }
    return out;
}

QString nameFromNative(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const unsigned char lead = b[i];
        if (lead < 0x80) {
            out += QChar(lead);
            ++i;
            continue;
        }
        // How many continuation bytes the lead calls for. 0xC0 and 0xC1 could only begin overlong
        // forms, and leads past 0xF4 only code points past U+10FFFF, so they get -1, as does a
        // continuation byte with no lead before it.
        const int more = lead >= 0xC2 && lead <= 0xDF   ? 1
                         : lead >= 0xE0 && lead <= 0xEF ? 2
                         : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                        : -1;
        // Keeps the lead's payload bits; the loop adds six more from each following byte. For C3
        // A9 that is 0x03, then 0x29, together 0xE9, the letter U+00E9.
        char32_t code = more == 1 ? lead & 0x1F : more == 2 ? lead & 0x0F : lead & 0x07;
        bool valid = more > 0;
        for (int k = 1; valid && k <= more; ++k) {
            if (i + k >= n || (b[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (b[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
        if (valid && ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
                      (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        // Only the lead is given up as a stray byte, and decoding resumes at the very next one. A
        // name that ends in a broken E2 82 thus yields U+DCE2 and then U+DC82.
        if (!valid) {
            out += QChar(char16_t(0xDC00 + lead));
            ++i;
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        i += more + 1;
    }
    return out;
}

QString shownName(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            c = QChar::ReplacementCharacter;
    return out;
}

static QString reason(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("it does not exist");
    case EACCES:
    case EPERM:
        return QStringLiteral("you have no permission to read it");
    case EISDIR:
        return QStringLiteral("it is a folder, not a file");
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
    const QByteArray name = nativeName(path);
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
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the name is given to another file meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.why = reason(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.why = S_ISDIR(st.st_mode) ? reason(EISDIR) : QStringLiteral("it is not a regular file");
        return r;
    }
    if (st.st_size > maxBytes && oversize == Oversize::Refuse) {
        r.why =
            QStringLiteral("it is too large (%1 bytes, at most %2 are read)").arg(st.st_size).arg(maxBytes);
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
        // The end of the file decides, not st_size: a file that shrank, or an empty one, is still
        // a success.
        if (n == 0)
            break;
        r.bytes.append(buf, n);
    }
    if (r.bytes.size() > maxBytes) {
        r.why = QStringLiteral("it is too large (at most %1 bytes are read)").arg(maxBytes);
        r.bytes.clear();
        return r;
    }
    // Exactly maxBytes read may be the whole file or only its start, so one more byte is tried. A
    // failed probe leaves cut false.
    if (oversize == Oversize::Prefix && r.bytes.size() == maxBytes) {
        char probe = 0;
        r.cut = ::read(fd, &probe, 1) > 0;
    }
    r.ok = true;
    return r;
}

} // namespace fileread
