#include "core/strip_reader.h"

#include "platform/file_read.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

std::variant<Strips, QString> loadStripFile(const QString& path)
{
    const QFileInfo info(path); // a relative name is taken against the current folder
    const QString name = info.fileName();
    const QString folder = QDir::cleanPath(info.absolutePath());
    // Missing only when nothing has that name; a folder, a FIFO, a device or a loop of links
    // with it is there, and the message says what stands in the way.
    struct stat st {};
    if (::stat(fileread::nativeName(path).constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return stripFileMissingMessage(name, folder);
        return stripFileUnopenedMessage(name, folder, QString::fromLocal8Bit(std::strerror(errno)).toLower());
    }
    if (S_ISDIR(st.st_mode))
        return stripFileUnopenedMessage(name, folder, QStringLiteral("it is a folder, not a file"));
    if (!S_ISREG(st.st_mode))
        return stripFileUnopenedMessage(name, folder, QStringLiteral("it is not a regular file"));
    // Only the numbers are read: whatever follows them, however long, is left alone.
    QString why;
    const auto text = textfile::readStart(path, textfile::MaxBytes, &why);
    if (!text)
        return stripFileUnopenedMessage(name, folder, why);
    auto parsed = parseStrips(*text);
    if (const auto* e = std::get_if<StripError>(&parsed)) {
        // Only the start of a large file is read; when the numbers are not there, that is
        // what is wrong with it, not that it holds too few of them.
        if (st.st_size > textfile::MaxBytes)
            return stripFileUnopenedMessage(
                name, folder,
                QStringLiteral("it is larger than %1 bytes, and its first %1 bytes do not hold the numbers")
                    .arg(textfile::MaxBytes));
        return stripFileDamagedMessage(name, folder, stripErrorText(*e));
    }
    return std::get<Strips>(std::move(parsed));
}
