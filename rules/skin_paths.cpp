/*
 * Builds the file paths of a skin by joining text, and checks a typed skin name before it becomes
 * part of one. The base path from skinBasePath is the stem to which the picture and description
 * functions add their endings. Nothing here looks at the disk.
 */
#include "rules/skin_paths.h"

#include <QCoreApplication>

QString skinBasePath(const QString& folder, const QString& name)
{
    // An empty folder ends with neither separator, so it gives "/" followed by the name.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

// The slot goes in unchecked; keeping it within 0..12 is up to the caller.
QString skinPictureFile(const QString& basePath, int slot)
{
    return basePath + QString::number(slot) + QStringLiteral(".bmp");
}

QString skinDescriptionFile(const QString& basePath)
{
    return basePath + QStringLiteral(".rlk");
}

QString skinNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("SkinPaths", "Type a file name for the skin.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate(
                   "SkinPaths", "The file name \"%1\" holds a folder separator. Type a plain name, such as "
                                "Newskin; the skin is always installed to the folder shown below.")
            .arg(name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QCoreApplication::translate(
                   "SkinPaths", "\"%1\" cannot be a file name. Type a plain name, such as Newskin.")
            .arg(name);
    if (name.contains(QChar(0)))
        return QCoreApplication::translate("SkinPaths",
                                           "The file name holds a character that no file name can hold.");
    return {};
}
