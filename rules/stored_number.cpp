/*
 * Reads the text as a 64-bit integer first, which is exact, and goes through double only when that
 * fails.
 */
#include "rules/stored_number.h"

#include <cmath>

std::optional<std::int64_t> settingNumber(const QString& text, std::int64_t min, std::int64_t max)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = t.toLongLong(&ok);
    if (!ok) {
        const double d = t.toDouble(&ok);
        // Casting an infinite or huge d would be undefined.
        if (!ok || !std::isfinite(d) || std::fabs(d) > 9.0e15)
            return std::nullopt;
        v = static_cast<qlonglong>(std::nearbyint(d));
    }
    if (v < min || v > max)
        return std::nullopt;
    return v;
}
