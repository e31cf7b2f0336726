#include "presentation/language.h"

namespace language {

QString choose(const QStringList& preferred, const QStringList& shipped)
{
    for (QString name : preferred) {
        // A POSIX locale name carries its code set and modifier after the language and
        // country ("fi_FI.UTF-8@euro"); neither says anything of the language.
        name = name.section(u'.', 0, 0).section(u'@', 0, 0).replace(u'-', u'_');
        const QString base = name.section(u'_', 0, 0).toLower();
        if (base.isEmpty())
            continue;
        // The texts are written in English: a player who puts English first gets them as they
        // are, even with a Finnish fallback after it.
        if (base == QLatin1String("en") || base == QLatin1String("c") || base == QLatin1String("posix"))
            return QString();
        if (shipped.contains(name))
            return name;
        if (shipped.contains(base))
            return base;
    }
    return QString();
}

} // namespace language
