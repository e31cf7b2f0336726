#pragma once
// How the settings window names the font of the counter captions, and how the store keeps
// its size.

#include <QString>

namespace fonts {

// The font of the counter captions as the settings window shows it: the name, the whole
// points, then ", bold" and ", italic" when they apply, as in "Arial, 10, bold, italic".
QString caption(const QString& name, double points, bool bold, bool italic);
// The whole-number part of a point size, as the store keeps it (10.5 is kept as 10).
qint16 storedSize(double points);

} // namespace fonts
