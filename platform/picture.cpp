#include "platform/picture.h"

#include "platform/file_read.h"
#include "platform/picture_guard.h"
#include "platform/svg_raster.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtGlobal>
#include <cerrno>
#include <vector>

struct Picture::Data {
    QSize size;
    QImage raster; // pictures from files
    // Built-in art: the SVG source, parsed only when the picture is first drawn at some size.
    // Most of the built-in set is never drawn in a run (a skin replaces it, or the arrows and
    // suits never show), so start-up only reads each picture's size from its root element.
    QByteArray svg;
    mutable std::unique_ptr<QSvgRenderer> vector;
    // The built-in art's name, whose rasters the build made at the sizes the main window
    // draws it at, for pixel ratios 1 and 2: reading one is far quicker than rendering the
    // SVG, and it is the same picture to the pixel. Empty for an SVG of no built-in name.
    QString rasterName;
    // The picture rendered or scaled to the device sizes last asked for. A fruit is drawn at
    // three heights on the reels many times a second; rendering an SVG again each time would
    // cost milliseconds per step, and scaling a skin's bitmap is not free either.
    static constexpr size_t CacheSize = 6;
    mutable std::vector<QImage> cache;

    bool isVector() const { return !svg.isEmpty(); }
    QSvgRenderer& renderer() const
    {
        if (!vector)
            vector = std::make_unique<QSvgRenderer>(svg);
        return *vector;
    }
};

namespace {

// The size an SVG announces on its root element, when both width and height are plain
// numbers (in pixels); an empty size when they are not, or the root is no <svg>.
QSize announcedSvgSize(const QByteArray& source)
{
    QXmlStreamReader xml(source);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("svg"))
        return {};
    auto length = [&](QLatin1String name) {
        QStringView v = xml.attributes().value(name);
        if (v.endsWith(QLatin1String("px")))
            v.chop(2);
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok && d > 0 && d <= Picture::MaxSide ? qRound(d) : 0;
    };
    const QSize size(length(QLatin1String("width")), length(QLatin1String("height")));
    return size.isEmpty() ? QSize() : size;
}

} // namespace

Picture Picture::fromSvg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
        return {};
    auto data = std::make_shared<Data>();
    data->svg = file.readAll();
    if (data->svg.isEmpty())
        return {};
    data->size = announcedSvgSize(data->svg);
    if (path.startsWith(QLatin1String(":/art/")))
        data->rasterName = QFileInfo(path).completeBaseName();
    if (data->size.isEmpty()) {
        // A size given some other way (units, a view box alone): the renderer decides, now.
        if (!data->renderer().isValid())
            return {};
        data->size = data->vector->defaultSize();
    }
    return Picture(std::move(data));
}

Picture Picture::load(const QString& path)
{
    const fileread::Result file = fileread::readRegular(path, MaxFileBytes);
    return file.ok ? decode(file.bytes) : Picture();
}

Picture Picture::decode(const QByteArray& bytes)
{
    const QByteArray format = pictureguard::format(bytes);
    if (format.isEmpty())
        return {};
    QByteArray data = bytes;
    if (format == "png") {
        auto essential = pictureguard::essentialPng(bytes);
        if (!essential)
            return {};
        auto bounded = pictureguard::boundedPng(*essential, MaxSide, MaxPixels);
        if (!bounded)
            return {};
        data = std::move(*bounded);
    } else if ((format == "jpeg" && !pictureguard::jpegWithinBounds(bytes)) ||
               (format == "bmp" && !pictureguard::bmpComplete(bytes)) ||
               (format == "xbm" && !pictureguard::xbmComplete(bytes))) {
        return {}; // cut short, or past what the game decodes
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    QSize announced = reader.size();
    // A bitmap stored from the top row down announces a negative height, and decodes the
    // right way up: its size is checked as it will come out.
    if (announced.width() >= 0 && announced.height() < 0 && announced.height() >= -MaxSide)
        announced.setHeight(-announced.height());
    if (!announced.isValid() || announced.width() > MaxSide || announced.height() > MaxSide ||
        qint64(announced.width()) * announced.height() > MaxPixels)
        return {};
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.size() != announced)
        return {};
    return fromImage(image);
}

Picture Picture::fromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    auto data = std::make_shared<Data>();
    data->raster = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An image drawn at a higher pixel ratio still has its logical size.
    data->size = image.deviceIndependentSize().toSize();
    return Picture(std::move(data));
}

QSize Picture::size() const
{
    return m_data ? m_data->size : QSize();
}

QImage Picture::rendered(QSize logicalSize, qreal devicePixelRatio) const
{
    if (!m_data || logicalSize.isEmpty())
        return {};
    const QSize device = svgraster::deviceSize(logicalSize, devicePixelRatio);
    if (!m_data->isVector() && m_data->raster.size() == device) {
        QImage out = m_data->raster;
        out.setDevicePixelRatio(devicePixelRatio);
        return out;
    }
    auto& cache = m_data->cache;
    for (size_t i = 0; i < cache.size(); ++i)
        if (cache[i].size() == device && qFuzzyCompare(cache[i].devicePixelRatio(), devicePixelRatio)) {
            if (i != 0)
                std::swap(cache[i], cache[0]);
            return cache[0];
        }
    QImage out;
    if (m_data->isVector()) {
        out = svgraster::builtIn(m_data->rasterName, logicalSize, devicePixelRatio);
        if (out.isNull())
            out = svgraster::render(m_data->renderer(), device);
    } else {
        out = m_data->raster.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    out.setDevicePixelRatio(devicePixelRatio);
    if (cache.size() == Data::CacheSize)
        cache.pop_back();
    cache.insert(cache.begin(), out);
    return out;
}

void Picture::draw(QPainter& painter, const QRectF& target) const
{
    if (!m_data || target.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage img = rendered(target.size().toSize(), dpr);
    painter.drawImage(target, img);
}

namespace {

filewrite::Result writeBmp(const QString& path, const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP") || bytes.isEmpty())
        return {filewrite::Cause::Other, ENOMEM};
    return filewrite::write(path, bytes);
}

} // namespace

filewrite::Result Picture::saveBmp(const QString& path) const
{
    if (!m_data)
        return {filewrite::Cause::Other, EINVAL};
    // Built-in art is saved as it is drawn at its own size on a plain screen.
    const QImage image = m_data->isVector() ? rendered(m_data->size, 1.0) : m_data->raster;
    return writeBmp(path, image.convertToFormat(QImage::Format_RGB32));
}

filewrite::Result Picture::saveBmp(const QString& path, const QColor& matte) const
{
    if (!m_data)
        return {filewrite::Cause::Other, EINVAL};
    QImage flat(m_data->raster.size(), QImage::Format_RGB32);
    flat.fill(matte);
    QPainter p(&flat);
    p.drawImage(0, 0, m_data->raster);
    p.end();
    return writeBmp(path, flat);
}

QColor Picture::pixelAt(QPoint point) const
{
    if (!m_data || m_data->size.isEmpty())
        return {};
    const QImage& r = m_data->raster;
    const int x = point.x() * r.width() / m_data->size.width();
    const int y = point.y() * r.height() / m_data->size.height();
    if (x < 0 || y < 0 || x >= r.width() || y >= r.height())
        return {};
    QColor c = r.pixelColor(x, y);
    c.setAlpha(255);
    return c;
}
