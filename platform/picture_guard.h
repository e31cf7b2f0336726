#pragma once
// Checks made on a picture file's bytes before any decoder sees them. The decoders are the
// system's (libpng, libjpeg, Qt's own); each has corners where a file of a few hundred bytes
// makes it allocate gigabytes or spin for seconds. What a skin needs is far smaller than
// those corners, so the file is recognised and trimmed here first.

#include <QByteArray>
#include <optional>

namespace pictureguard {

// The format of a picture from its first bytes: "bmp", "png", "gif", "jpeg", "ico", "cur",
// "pbm", "pgm", "ppm", "xpm" or "xbm"; empty for anything else. Vector pictures (SVG and
// SVGZ) are not among them: how long one takes to draw has nothing to do with its size.
QByteArray format(const QByteArray& bytes);

// A PNG cut down to the chunks that make its pixels (IHDR, PLTE, tRNS, IDAT, IEND), each
// chunk's length checked against the file. Text, colour profiles and every other ancillary
// chunk are dropped: they only cost memory. Nothing when the file is not a sound PNG.
std::optional<QByteArray> essentialPng(const QByteArray& bytes);

// The most bytes a PNG's image data may inflate to: what its header's width, height, depth
// and interlacing need, each row with its filter byte.
std::optional<qint64> pngImageBytes(const QByteArray& header);

// An essential PNG (see essentialPng) whose image data inflates to no more than its header
// needs: the data is inflated here first, and stops at the image's end. A few kilobytes of
// data that inflate to gigabytes would otherwise keep libpng busy for seconds, although a
// picture of a few pixels needs a few bytes of them. Data that holds more than the picture
// needs is cut to what it needs; nothing when the header is unsound, the picture is larger
// than maxSide on a side or maxPixels in all, or the data is no zlib stream.
std::optional<QByteArray> boundedPng(const QByteArray& essential, int maxSide, qint64 maxPixels);

// The most scans a JPEG may have. Each scan of a progressive JPEG is one more pass over the
// whole picture; the encoders in use write about ten.
inline constexpr int MaxJpegScans = 64;
// Whether the markers of a JPEG are well formed, its scans within MaxJpegScans, and it
// reaches its end-of-image marker.
bool jpegWithinBounds(const QByteArray& bytes);

// Whether a Windows bitmap holds all the pixel data its header announces: every row of an
// uncompressed one, or the end of a run-length coded one. Qt's decoder takes a bitmap cut
// short and leaves the missing rows black.
bool bmpComplete(const QByteArray& bytes);

// Whether an X bitmap's array of bits is closed; Qt's decoder fills a cut one with zeros.
bool xbmComplete(const QByteArray& bytes);

} // namespace pictureguard
