#include "presentation/paytable.h"

#include <QCoreApplication>

namespace paytable {

QString valueText(int factor)
{
    return QCoreApplication::translate("Paytable", "%1$ * bet", "a factor of the bet, 65 pixels wide")
        .arg(factor);
}

QString frameCaption()
{
    return QCoreApplication::translate("Paytable", "Other combinations:");
}

QString explanation()
{
    return QCoreApplication::translate(
        "Paytable",
        "This is a bit hard to tell, but I try: One of those \"fruits\" above is the first one in the "
        "combination, last two are same to each other. The money gotten is calculated as First "
        "fruit value / 8 * other fruits order (see values for first fruits at left).");
}

} // namespace paytable
