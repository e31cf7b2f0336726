/*
 * Filters file names by globs and finds the volume that a folder lies on, from strings alone: the
 * caller supplies the mount points and says whether the path exists. A pattern goes through
 * globsOf() into a GlobMatcher, which can then be asked about many names.
 */
#include "presentation/folder_lists.h"

#include <QRegularExpression>

namespace folders {

QStringList globsOf(const QString& pattern)
{
    QStringList globs;
    for (const QString& part : pattern.split(QLatin1Char(';'))) {
        const QString glob = part.trimmed();
        if (!glob.isEmpty())
            globs << glob;
    }
    return globs;
}

bool matchesAny(const QString& fileName, const QStringList& globs)
{
    // Compiles the globs anew on each call; for a whole folder, keep one GlobMatcher.
    return GlobMatcher(globs).matches(fileName);
}

GlobMatcher::GlobMatcher(const QStringList& globs)
{
    // Each converted glob is anchored at both ends, so "*.bmp" does not let "a.bmp.txt" through.
    QStringList alternatives;
    for (const QString& glob : globs)
        alternatives << QRegularExpression::wildcardToRegularExpression(glob);
    // No glob lets nothing through; an expression that can never match says so.
    m_any = QRegularExpression(alternatives.isEmpty() ? QStringLiteral("(?!)")
                                                      : QStringLiteral("(?:%1)").arg(alternatives.join(u'|')),
                               QRegularExpression::CaseInsensitiveOption);
    // Compiles the expression now instead of during the first matches.
    m_any.optimize();
}

bool GlobMatcher::matches(const QString& fileName) const
{
    return m_any.match(fileName).hasMatch();
}

namespace {

// Whether folder is inside mountPoint or is it, comparing whole folder names.
bool holds(const QString& mountPoint, const QString& folder)
{
    if (mountPoint == QLatin1String("/"))
        return folder.startsWith(QLatin1Char('/'));
    if (!folder.startsWith(mountPoint))
        return false;
    // "/mnt/a" holds itself and "/mnt/a/b" but not "/mnt/ab". The size test comes first so that
    // at() stays within the string.
    return folder.size() == mountPoint.size() || folder.at(mountPoint.size()) == QLatin1Char('/') ||
           mountPoint.endsWith(QLatin1Char('/'));
}

bool underRemovableMedia(const QString& path)
{
    for (const char* parent : {"/media/", "/run/media/", "/mnt/"})
        if (path.startsWith(QLatin1String(parent)))
            return true;
    return false;
}

} // namespace

int volumeHolding(const QStringList& mountPoints, const QString& path, bool pathExists)
{
    // Of "/", "/media" and "/media/usb", the path "/media/usb/x" picks the last, the longest. On a
    // tie the earlier index stays.
    int best = -1;
    for (int i = 0; i < mountPoints.size(); ++i)
        if (holds(mountPoints[i], path) && (best < 0 || mountPoints[i].size() > mountPoints[best].size()))
            best = i;
    // With the stick gone, "/media/usb/x" falls to "/" and gives -1; an existing folder keeps the
    // root.
    if (best >= 0 && !pathExists && mountPoints[best] == QLatin1String("/") && underRemovableMedia(path))
        return -1;
    return best;
}

} // namespace folders
