/*
 * Describes a font in words and cuts its point size to a 16-bit whole number; the caption uses the
 * same cut, so it shows the size that is stored.
 */
#include "presentation/font_caption.h"

#include <cmath>
#include <limits>

namespace fonts {

QString caption(const QString& name, double points, bool bold, bool italic)
{
    QString text = name + QStringLiteral(", ") + QString::number(storedSize(points));
    if (bold)
        text += QStringLiteral(", bold");
    if (italic)
        text += QStringLiteral(", italic");
    return text;
}

qint16 storedSize(double points)
{
    // NaN and the infinities have no whole part to keep.
    if (!std::isfinite(points))
        return 0;
    const double whole = std::trunc(points);
    // Limits are applied while the value is still a double, since casting one out of range is
    // undefined: 40000 gives 32767.
    if (whole > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (whole < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(whole);
}

} // namespace fonts
