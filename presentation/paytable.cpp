/*
 * Supplies the paytable's wording as fixed English text built afresh on each call, with the win
 * factor as the only input.
 */
#include "presentation/paytable.h"

namespace paytable {

// A factor of 5 gives "5$ * bet"; zero or a negative number is printed as it stands.
QString valueText(int factor)
{
    return QString::number(factor) + QStringLiteral("$ * bet");
}

QString frameCaption()
{
    return QStringLiteral("Other combinations:");
}

QString explanation()
{
    return QStringLiteral("This is a bit hard to tell, but I try: One of those") + QLatin1Char(' ') +
           QStringLiteral("\"fruits\"") + QLatin1Char(' ') +
           QStringLiteral("above is the first one in the combination, last two are same to each other. The "
                          "money gotten is calculated as First fruit value / 8 * other fruits order (see "
                          "values for first fruits at left).");
}

} // namespace paytable
