#pragma once
// A Picture is a shared handle to an immutable image. Copies share the image and compare
// equal; every load makes a new image, so two loads of the same file are two pictures.
// The fruits are told apart by exactly this identity.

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
    // A picture file, its format recognised from the content. A file that is missing,
    // corrupt, of an unknown format, or absurdly large gives a null picture.
    static Picture load(const QString& path);
    static Picture fromImage(const QImage& image);

    // The largest picture a file may announce; anything bigger is refused before decoding.
    static constexpr int MaxSide = 4096;
    static constexpr qint64 MaxPixels = 4096LL * 4096LL;

    bool isNull() const { return !m_data; }
    QSize size() const; // in device-independent pixels
    // Draws the whole picture stretched into target (device-independent pixels).
    void draw(QPainter& painter, const QRectF& target) const;
    // The picture at the given logical size and pixel ratio, for cursors and icons.
    QImage rendered(QSize logicalSize, qreal devicePixelRatio) const;
    // Writes a Windows bitmap; false when it could not be written.
    bool saveBmp(const QString& path) const;
    // The same, with whatever is see-through drawn over matte first: a bitmap has no
    // transparency, and the colour it sits on looks right where black would not.
    bool saveBmp(const QString& path, const QColor& matte) const;
    // The colour of the pixel at a logical point, or an invalid colour outside the picture.
    QColor pixelAt(QPoint point) const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.m_data == b.m_data; }

private:
    struct Data;
    explicit Picture(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    std::shared_ptr<const Data> m_data;
};
