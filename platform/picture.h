#pragma once
// A Picture is a shared handle to an immutable image. Copies share the image and compare
// equal; every load makes a new image, so two loads of the same file are two pictures.
// The fruits are told apart by exactly this identity.

#include "platform/file_write.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

class Picture {
public:
    Picture() = default;

    // Built-in art: an SVG (usually from the resources) drawn sharp at any pixel ratio.
    static Picture fromSvg(const QString& path);
    // A picture file, its format recognised from the content. A file that is missing, not an
    // ordinary file, corrupt, of an unknown format, or too large gives a null picture.
    static Picture load(const QString& path);
    // The same from the file's bytes.
    static Picture decode(const QByteArray& bytes);
    static Picture fromImage(const QImage& image);

    // The largest picture a file may announce; anything bigger is refused before decoding.
    // A skin's background is 305 x 273; this leaves room for art drawn for dense screens
    // while a picture stays within 16 MB once decoded.
    static constexpr int MaxSide = 4096;
    static constexpr int MaxSquareSide = 2048;
    static constexpr qint64 MaxPixels = qint64(MaxSquareSide) * MaxSquareSide;
    // The largest picture file that is read at all.
    static constexpr qint64 MaxFileBytes = 16LL * 1024 * 1024;
    // What Qt's decoders may allocate for one image (QImageReader::setAllocationLimit).
    static constexpr int AllocationLimitMb = 64;

    bool isNull() const { return !m_data; }
    QSize size() const; // in device-independent pixels
    // Draws the whole picture stretched into target (device-independent pixels).
    void draw(QPainter& painter, const QRectF& target) const;
    // The picture at the given logical size and pixel ratio, for cursors and icons.
    QImage rendered(QSize logicalSize, qreal devicePixelRatio) const;
    // Writes a Windows bitmap through the safe writer: encoded in memory first, so that no
    // encoder's word is taken for what reached the disk. On failure the file stays as it was.
    filewrite::Result saveBmp(const QString& path) const;
    // The same, with whatever is see-through drawn over matte first: a bitmap has no
    // transparency, and the colour it sits on looks right where black would not.
    filewrite::Result saveBmp(const QString& path, const QColor& matte) const;
    // The colour of the pixel at a logical point, or an invalid colour outside the picture.
    QColor pixelAt(QPoint point) const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.m_data == b.m_data; }

private:
    struct Data;
    explicit Picture(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    std::shared_ptr<const Data> m_data;
};
