#include "rules/skin_paths.h"

QString skinBasePath(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString skinPictureFile(const QString& basePath, int slot)
{
    return basePath + QString::number(slot) + QStringLiteral(".bmp");
}

QString skinDescriptionFile(const QString& basePath)
{
    return basePath + QStringLiteral(".rlk");
}
