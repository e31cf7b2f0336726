#include "support/hostile_files.h"

#include <QFile>
#include <QtEndian>
#include <fcntl.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

void chunk(QByteArray& png, const char* type, const QByteArray& data)
{
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(length, 4);
    const QByteArray body = QByteArray(type, 4) + data;
    png.append(body);
    char sum[4];
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))), sum);
    png.append(sum, 4);
}

} // namespace

QColor pngBombColourAt(int x, int y)
{
    return QColor((40 + 60 * x) % 256, (200 + 50 * y) % 256, (x * 31 + y * 17) % 256);
}

QByteArray pngBomb(int width, int height, qint64 inflatedBytes, bool interlaced)
{
    QByteArray raw;
    auto row = [&](int y, int x0, int xStep) {
        raw += '\0'; // filter: none
        for (int x = x0; x < width; x += xStep) {
            const QColor c = pngBombColourAt(x, y);
            raw += char(c.red());
            raw += char(c.green());
            raw += char(c.blue());
        }
    };
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            row(y, 0, 1);
    } else {
        static constexpr int pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : pass)
            if (p[0] < width)
                for (int y = p[1]; y < height; y += p[3])
                    row(y, p[0], p[2]);
    }
    // A zlib stream made of independent pieces of raw deflate, each ended on a byte by a full
    // flush: the piece of one megabyte of zeros is compressed once and repeated, so that even
    // a bomb of many gigabytes is made in a moment. The checksum is combined piece by piece.
    auto piece = [](const QByteArray& in, int flush) {
        z_stream z{};
        deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        std::vector<unsigned char> out(deflateBound(&z, uLong(in.size())) + 64);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        deflate(&z, flush);
        const QByteArray done(reinterpret_cast<const char*>(out.data()), qsizetype(out.size() - z.avail_out));
        deflateEnd(&z);
        return done;
    };
    auto adler = [](const QByteArray& in) {
        return adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(in.constData()),
                       uInt(in.size()));
    };
    QByteArray packed("\x78\x01", 2);
    packed += piece(raw, Z_FULL_FLUSH);
    uLong sum = adler(raw);
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray zeroPiece = piece(zeros, Z_FULL_FLUSH);
    const uLong zeroSum = adler(zeros);
    qint64 left = inflatedBytes - raw.size();
    for (; left >= zeros.size(); left -= zeros.size()) {
        packed += zeroPiece;
        sum = adler32_combine(sum, zeroSum, zeros.size());
    }
    if (left > 0) {
        const QByteArray rest = zeros.left(qsizetype(left));
        packed += piece(rest, Z_FULL_FLUSH);
        sum = adler32_combine(sum, adler(rest), rest.size());
    }
    packed += piece({}, Z_FINISH); // the final, empty block
    char trailer[4];
    qToBigEndian<quint32>(quint32(sum), trailer);
    packed.append(trailer, 4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    header[12] = interlaced ? 1 : 0;
    chunk(png, "IHDR", header);
    // The data in chunks of 64 kB, as encoders write it.
    for (qsizetype at = 0; at < packed.size(); at += 1 << 16)
        chunk(png, "IDAT", packed.mid(at, 1 << 16));
    chunk(png, "IEND", {});
    return png;
}

bool makeManyFiles(const QString& folder, int count)
{
    const QByteArray base = QFile::encodeName(folder) + '/';
    for (int i = 0; i < count; ++i) {
        // Created out of order: 7919 has no factor in common with the usual counts.
        const QByteArray name =
            base + QByteArray::number((qint64(i) * 7919) % count) + (i % 2 ? ".BMP" : ".txt");
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}
