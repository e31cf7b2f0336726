#pragma once
// How built-in SVG art becomes pixels, shared by the game and by the build's raster tool
// (tools/render_art.cpp), so that a raster made at build time is exactly what the game would
// draw itself. Qt Gui and Svg alone: the tool runs on the build machine with no display.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

namespace svgraster {

// The device pixel ratios whose rasters the build makes; any other ratio draws the SVG.
inline constexpr int Ratios[] = {1, 2};

// The SVG drawn to fill an image of the given device size.
inline QImage render(QSvgRenderer& svg, QSize device)
{
    QImage out(device, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
    p.end();
    return out;
}

// The device size of a picture drawn at a logical size and pixel ratio.
inline QSize deviceSize(QSize logical, qreal ratio)
{
    return QSize(qMax(1, qRound(logical.width() * ratio)), qMax(1, qRound(logical.height() * ratio)));
}

// The file name of the raster of art NAME (the SVG's base name) drawn at a logical size and
// an integral pixel ratio: "fruit0-50x33@2.argb". A raster is the image's premultiplied
// 32-bit pixels as they lie in memory, row after row, and nothing else: its size is in its
// name. Not PNG: reading one through QImageReader loads Qt's image-format plugins first,
// which cost more at start-up than the rendering it saves. The build makes them on the
// machine the game is built for (the byte order is the machine's own).
inline QString fileName(const QString& name, QSize logical, int ratio)
{
    return QStringLiteral("%1-%2x%3@%4.argb").arg(name).arg(logical.width()).arg(logical.height()).arg(ratio);
}

// Writes a raster's file; false when it could not be written.
inline bool save(const QImage& image, const QString& path)
{
    QFile file(path);
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(pixels.constBits()),
                                                         pixels.sizeInBytes()) == pixels.sizeInBytes();
}

// Where the built-in rasters are among the resources.
inline constexpr char ResourceFolder[] = ":/art/raster/";

// The build's raster of built-in art NAME at this logical size and pixel ratio, premultiplied
// as the game draws; a null image when the build made none (another size, another ratio).
inline QImage builtIn(const QString& name, QSize logical, qreal ratio)
{
    for (int r : Ratios) {
        if (ratio != r)
            continue;
        QFile file(QLatin1String(ResourceFolder) + fileName(name, logical, r));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QImage image(deviceSize(logical, ratio), QImage::Format_ARGB32_Premultiplied);
        const qint64 bytes = image.sizeInBytes();
        if (file.size() != bytes || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
            return {};
        image.setDevicePixelRatio(ratio);
        return image;
    }
    return {};
}

} // namespace svgraster
