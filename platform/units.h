#pragma once
// Places and sizes of controls are given in twips, 15 to a device-independent pixel, and
// turned into pixels here. Qt's high-DPI scaling maps those pixels to the screen.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cmath>
#include <cstdint>

namespace units {

inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / TwipsPerPixel;
}
constexpr int twips(int pixels)
{
    return pixels * TwipsPerPixel;
}
inline float twipsF(double pixels)
{
    return static_cast<float>(pixels * TwipsPerPixel);
}
constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Colours are stored as 32-bit values laid out 0x00BBGGRR.
inline QColor colorFromBgr(std::int64_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}
inline std::int32_t bgrFromColor(const QColor& c)
{
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// Font sizes are given in points on a 96-dpi screen. The layout is fixed in pixels, so the
// text must be too, whatever dpi the desktop reports.
inline QFont font(const QString& family, double points, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace units
