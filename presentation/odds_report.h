#pragma once
// The odds of a strip file as a person reads them (a short plain-text table) and as scripts
// read them (JSON with the same figures, and the hold advice of every position).

#include "rules/odds.h"

#include <QByteArray>
#include <QString>

namespace odds {

// The built-in picture of a fruit, by name: "watermelon" for fruit 0 ... "cherry" for fruit 7.
QString fruitName(int fruit);
// A hold choice for scripts: "none", "left", "middle+right" ...
QString holdKey(HoldSet held);

// fileName: the strip file as the player named it, shown in the heading.
QString textReport(const Figures& figures, const QString& fileName);
QByteArray jsonReport(const Figures& figures, const QString& fileName);

} // namespace odds
