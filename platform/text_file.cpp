#include "platform/text_file.h"

#include "platform/file_read.h"

#include <QFile>
#include <QStringDecoder>

namespace textfile {

// 0x80..0x9F are the only bytes where Windows-1252 differs from Latin-1. The five it leaves
// undefined stand for the control characters of the same number.
static constexpr char16_t High1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

static QString fromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(High1252[b - 0x80]) : QChar(b));
    }
    return out;
}

std::optional<unsigned char> windows1252Code(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (High1252[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

QString decode(const QByteArray& bytes)
{
    // The decoder drops a byte order mark at the start itself; a second one is text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromWindows1252(bytes);
    return text;
}

// Every read goes through fileread: only an ordinary file is opened (a FIFO in a file's
// place would otherwise hang the game), and never more of it than is asked for.
static std::optional<QByteArray> readBytes(const QString& path, qint64 maxBytes, fileread::Oversize oversize,
                                           QString* why)
{
    fileread::Result r = fileread::readRegular(path, maxBytes, oversize);
    if (!r.ok) {
        if (why)
            *why = r.why;
        return std::nullopt;
    }
    return std::move(r.bytes);
}

static bool endsWord(char c)
{
    return c == '\r' || c == '\n' || c == ',' || c == ' ' || c == '\t';
}

std::optional<QString> readStart(const QString& path, qint64 maxBytes, QString* why)
{
    auto bytes = readBytes(path, maxBytes + 1, fileread::Oversize::Prefix, why);
    if (!bytes)
        return std::nullopt;
    if (bytes->size() > maxBytes) {
        qsizetype end = maxBytes;
        while (end > 0 && !endsWord((*bytes)[end - 1]))
            --end;
        bytes->truncate(end);
    }
    return decode(*bytes);
}

std::optional<QString> readFirstLine(const QString& path)
{
    // What follows the first line is never decoded; the line itself is cut at MaxBytes.
    const auto bytes = readBytes(path, MaxBytes, fileread::Oversize::Prefix, nullptr);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    qsizetype end = 0;
    while (end < bytes->size() && (*bytes)[end] != '\r' && (*bytes)[end] != '\n')
        ++end;
    return decode(bytes->left(end));
}

filewrite::Result writeLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return filewrite::write(path, bytes);
}

} // namespace textfile
