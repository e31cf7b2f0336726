#include "core/strip_reader.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>

std::variant<Strips, QString> loadStripFile(const QString& path)
{
    const QFileInfo info(path); // a relative name is taken against the current folder
    const QString name = info.fileName();
    const QString folder = QDir::cleanPath(info.absolutePath());
    if (!info.exists() || !info.isFile())
        return stripFileMissingMessage(name, folder);
    // Only the numbers are read: whatever follows them, however long, is left alone.
    const auto text = textfile::readStart(path);
    if (!text)
        return stripFileDamagedMessage(name, folder, StripFileUnreadable);
    auto parsed = parseStrips(*text);
    if (const auto* e = std::get_if<StripError>(&parsed))
        return stripFileDamagedMessage(name, folder, stripErrorText(*e));
    return std::get<Strips>(std::move(parsed));
}
