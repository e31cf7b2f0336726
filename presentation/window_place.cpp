#include "presentation/window_place.h"

#include <algorithm>
#include <cmath>

namespace place {

int roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double rest = value - lower;
    const auto down = static_cast<long long>(lower);
    if (rest < 0.5)
        return static_cast<int>(down);
    if (rest > 0.5)
        return static_cast<int>(down + 1);
    return static_cast<int>(down % 2 == 0 ? down : down + 1);
}

QRect screenFor(const QList<QRect>& screens, const QRect& wanted, const QRect& now)
{
    for (const QPoint& p : {wanted.center(), now.center()})
        for (const QRect& s : screens)
            if (s.contains(p))
                return s;
    return screens.isEmpty() ? QRect() : screens.first();
}

QPoint clamped(const QRect& screen, QSize window, QPoint wanted)
{
    // Written as max(low, min(x, high)): where the screen is narrower than the window the high
    // end lies below the low one, and the low end (the screen's own edge) wins.
    const int right = screen.left() + screen.width() - window.width();
    const int bottom = screen.top() + screen.height() - window.height();
    return {std::max(screen.left(), std::min(wanted.x(), right)),
            std::max(screen.top(), std::min(wanted.y(), bottom))};
}

} // namespace place
