#include "platform/picture_guard.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace pictureguard {

namespace {

const char PngSignature[] = "\x89PNG\r\n\x1a\n";

bool startsWith(const QByteArray& bytes, const char* prefix, qsizetype n)
{
    return bytes.size() >= n && std::memcmp(bytes.constData(), prefix, static_cast<size_t>(n)) == 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

QByteArray format(const QByteArray& bytes)
{
    if (startsWith(bytes, "BM", 2))
        return "bmp";
    if (startsWith(bytes, PngSignature, 8))
        return "png";
    if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6))
        return "gif";
    if (startsWith(bytes, "\xff\xd8\xff", 3))
        return "jpeg";
    if (startsWith(bytes, "\0\0\1\0", 4))
        return "ico";
    if (startsWith(bytes, "\0\0\2\0", 4))
        return "cur";
    if (bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6' && isBlank(bytes[2]))
        return bytes[1] == '1' || bytes[1] == '4'   ? "pbm"
               : bytes[1] == '2' || bytes[1] == '5' ? "pgm"
                                                    : "ppm";
    if (startsWith(bytes, "/* XPM */", 9))
        return "xpm";
    qsizetype i = 0;
    while (i < bytes.size() && i < 256 && isBlank(bytes[i]))
        ++i;
    if (bytes.mid(i, 7) == "#define")
        return "xbm";
    return {};
}

std::optional<QByteArray> essentialPng(const QByteArray& bytes)
{
    if (!startsWith(bytes, PngSignature, 8))
        return std::nullopt;
    QByteArray out(bytes.constData(), 8);
    qsizetype at = 8;
    bool first = true;
    bool sawData = false;
    while (true) {
        if (bytes.size() - at < 12)
            return std::nullopt; // no IEND
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (length > quint32(bytes.size() - at - 12))
            return std::nullopt; // claims more than the file holds
        for (const char c : type)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return std::nullopt;
        const qsizetype whole = 12 + qsizetype(length);
        if (first && (type != "IHDR" || length != 13))
            return std::nullopt;
        first = false;
        const bool keep =
            type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND";
        // An unknown critical chunk (capital first letter) changes how the pixels read.
        if (!keep && type[0] >= 'A' && type[0] <= 'Z')
            return std::nullopt;
        if (keep) {
            if (type == "IHDR" && out.size() != 8)
                return std::nullopt; // a second header
            if (type == "IDAT")
                sawData = true;
            out.append(bytes.constData() + at, whole);
        }
        at += whole;
        if (type == "IEND")
            break;
    }
    if (!sawData)
        return std::nullopt;
    return out;
}

std::optional<qint64> pngImageBytes(const QByteArray& header)
{
    // header: the 13 bytes of IHDR's data
    if (header.size() != 13)
        return std::nullopt;
    const auto* b = reinterpret_cast<const unsigned char*>(header.constData());
    const qint64 width = qFromBigEndian<quint32>(b);
    const qint64 height = qFromBigEndian<quint32>(b + 4);
    const int depth = b[8];
    const int colour = b[9];
    const int interlace = b[12];
    int channels = 0;
    switch (colour) {
    case 0:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 3:
        channels = 1;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        return std::nullopt;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        return std::nullopt;
    if (width <= 0 || height <= 0 || width > 0x7fffffff || height > 0x7fffffff || interlace > 1)
        return std::nullopt;
    const qint64 bits = qint64(channels) * depth;
    auto rows = [bits](qint64 w, qint64 h) { return w > 0 && h > 0 ? h * (1 + (w * bits + 7) / 8) : 0; };
    if (interlace == 0)
        return rows(width, height);
    // Adam7: seven reduced pictures, each row of each with its own filter byte.
    static constexpr int pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 total = 0;
    for (const auto& p : pass)
        total += rows((width - p[0] + p[2] - 1) / p[2], (height - p[1] + p[3] - 1) / p[3]);
    return total;
}

namespace {

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(length, 4);
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data);
    uLong crc = crc32(0, nullptr, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(png.constData() + start), uInt(png.size() - start));
    char sum[4];
    qToBigEndian<quint32>(quint32(crc), sum);
    png.append(sum, 4);
}

} // namespace

std::optional<QByteArray> boundedPng(const QByteArray& essential, int maxSide, qint64 maxPixels)
{
    // The chunks of an essential PNG are whole and sound: essentialPng checked them.
    if (essential.size() < 8 + 12 + 13)
        return std::nullopt;
    const QByteArray header = essential.mid(8 + 8, 13);
    const auto* h = reinterpret_cast<const unsigned char*>(header.constData());
    const quint32 width = qFromBigEndian<quint32>(h);
    const quint32 height = qFromBigEndian<quint32>(h + 4);
    if (width > quint32(maxSide) || height > quint32(maxSide) || qint64(width) * height > maxPixels)
        return std::nullopt;
    const auto needed = pngImageBytes(header);
    if (!needed)
        return std::nullopt;
    QByteArray before; // the chunks up to the first IDAT
    QByteArray data;   // every IDAT's data, joined
    qsizetype at = 8;
    while (at + 12 <= essential.size()) {
        const quint32 length = qFromBigEndian<quint32>(essential.constData() + at);
        const QByteArray type = essential.mid(at + 4, 4);
        const qsizetype whole = 12 + qsizetype(length);
        if (type == "IDAT")
            data.append(essential.constData() + at + 8, length);
        else if (data.isEmpty() && type != "IEND")
            before.append(essential.constData() + at, whole);
        at += whole;
    }

    // Inflates the data into out, or only counts what it makes when out is empty (the usual
    // case: a sound picture's data ends with it, and its pixels need not be kept here), up to
    // one byte more than the picture needs, which tells data that goes on past its end.
    auto inflateData = [&](unsigned char* out, size_t room, qint64& produced) {
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return Z_MEM_ERROR;
        unsigned char scratch[1 << 16];
        z.next_in = reinterpret_cast<Bytef*>(data.data());
        z.avail_in = uInt(data.size());
        produced = 0;
        int status = Z_OK;
        while (status == Z_OK && z.avail_in > 0 && produced <= *needed) {
            const size_t want =
                out ? room - size_t(produced) : std::min<qint64>(sizeof scratch, *needed + 1 - produced);
            if (want == 0)
                break;
            z.next_out = out ? out + produced : scratch;
            z.avail_out = uInt(want);
            status = inflate(&z, Z_NO_FLUSH);
            produced += qint64(want - z.avail_out);
        }
        inflateEnd(&z);
        return status;
    };
    qint64 produced = 0;
    const int status = inflateData(nullptr, 0, produced);
    if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR)
        return std::nullopt;
    if (produced <= *needed)
        return essential; // the data ends with the image (or before it: the decoder tells)

    // More than the picture holds: only what it needs goes to the decoder, stored as it is
    // (no compression), which costs the decoder a copy and nothing more.
    QByteArray image(qsizetype(*needed), Qt::Uninitialized);
    if (inflateData(reinterpret_cast<unsigned char*>(image.data()), size_t(image.size()), produced) ==
            Z_DATA_ERROR ||
        produced != *needed)
        return std::nullopt;
    uLongf room = compressBound(uLong(image.size()));
    QByteArray packed(qsizetype(room), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &room,
                  reinterpret_cast<const Bytef*>(image.constData()), uLong(image.size()),
                  Z_NO_COMPRESSION) != Z_OK)
        return std::nullopt;
    packed.truncate(qsizetype(room));
    QByteArray png = essential.left(8) + before;
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

bool jpegWithinBounds(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return false;
    qsizetype at = 2;
    int scans = 0;
    bool frame = false;
    while (at < n) {
        if (b[at] != 0xFF)
            return false;
        while (at < n && b[at] == 0xFF)
            ++at; // fill bytes
        if (at >= n)
            return false;
        const unsigned char marker = b[at++];
        if (marker == 0xD9) // end of image: the rest of the file is not read
            return frame && scans > 0;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length
        if (marker == 0x00 || marker == 0xD8)
            return false;
        if (n - at < 2)
            return false;
        const qsizetype length = (qsizetype(b[at]) << 8) | b[at + 1];
        if (length < 2 || length > n - at)
            return false;
        if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            frame = true;
        at += length;
        if (marker == 0xDA) {
            if (!frame || ++scans > MaxJpegScans)
                return false;
            // Entropy-coded data runs to the next marker that is neither a stuffed zero nor a
            // restart.
            while (at + 1 < n &&
                   !(b[at] == 0xFF && b[at + 1] != 0x00 && !(b[at + 1] >= 0xD0 && b[at + 1] <= 0xD7)))
                ++at;
            // A file cut off in its last scan is not taken: libjpeg only warns, and fills
            // what is missing with grey.
            if (at + 1 >= n)
                return false;
        }
    }
    return false; // no end of image: the file was cut short
}

bool bmpComplete(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 26 || b[0] != 'B' || b[1] != 'M')
        return false;
    const qint64 offBits = qFromLittleEndian<quint32>(b + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(b + 14);
    qint64 width = 0, height = 0;
    quint32 bitCount = 0, compression = 0;
    if (headerSize == 12) { // the oldest header: 16-bit sizes, never compressed
        width = qFromLittleEndian<quint16>(b + 18);
        height = qFromLittleEndian<quint16>(b + 20);
        bitCount = qFromLittleEndian<quint16>(b + 24);
    } else {
        if (n < 30)
            return false;
        width = qFromLittleEndian<qint32>(b + 18);
        height = qFromLittleEndian<qint32>(b + 22);
        bitCount = qFromLittleEndian<quint16>(b + 28);
        if (headerSize >= 20 && n >= 34)
            compression = qFromLittleEndian<quint32>(b + 30);
    }
    const qint64 rows = height < 0 ? -height : height;
    if (width < 0 || offBits > n)
        return false;
    enum : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };
    if (compression == Rgb || compression == BitFields || compression == AlphaBitFields) {
        const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
        return offBits + rowBytes * rows <= n;
    }
    if (compression != Rle8 && compression != Rle4)
        return true; // not ours to judge: the decoder takes it or not
    // Run-length data: complete at its end-of-bitmap mark, or once every row has ended.
    qint64 rowsEnded = 0;
    qsizetype at = qsizetype(offBits);
    while (n - at >= 2) {
        const unsigned char count = b[at], value = b[at + 1];
        at += 2;
        if (count != 0)
            continue; // a run of one colour
        if (value == 0) {
            ++rowsEnded;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (n - at < 2)
                return false;
            rowsEnded += b[at + 1];
            at += 2;
        } else {
            const qsizetype literal = compression == Rle8 ? value : (value + 1) / 2;
            at += (literal + 1) / 2 * 2;
            if (at > n)
                return false;
        }
    }
    return rowsEnded >= rows;
}

bool xbmComplete(const QByteArray& bytes)
{
    const qsizetype open = bytes.indexOf('{');
    return open >= 0 && bytes.indexOf('}', open) > open;
}

} // namespace pictureguard
