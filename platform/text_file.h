#pragma once
// Text files as the game reads and writes them: read as UTF-8, or as Windows-1252 where the
// bytes are not valid UTF-8 (skins made on Windows keep their titles); written as UTF-8 with
// CR LF line ends. Any line end is accepted on reading.

#include "platform/file_write.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {

// Refuses files larger than this: the game's text files are a few lines long.
inline constexpr qint64 MaxBytes = 1 << 20;

QString decode(const QByteArray& bytes);
// The Windows-1252 code of a character, or nothing when that code page has none for it.
std::optional<unsigned char> windows1252Code(char32_t c);
// Only ordinary files are read; where a reader gives nothing, why (when asked for) tells the
// player why the file could not be read.
// The start of the file, for files whose reader needs only their beginning: all of it when
// it is no longer than maxBytes, else its first maxBytes up to the last line end, comma or
// blank in them, so that no word or character is cut in two. Nothing when it cannot be read.
std::optional<QString> readStart(const QString& path, qint64 maxBytes = MaxBytes, QString* why = nullptr);
// The first line without its line end, however long the rest of the file (the line itself
// is cut at MaxBytes); nothing when the file cannot be read or is empty.
std::optional<QString> readFirstLine(const QString& path);
// Replaces the file with the lines through the one safe writer: the old file stays whole
// when the new one cannot be written, and the result says why.
filewrite::Result writeLines(const QString& path, const QStringList& lines);

} // namespace textfile
