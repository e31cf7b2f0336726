#pragma once
// Reading a file the player or a skin maker put on disk, with bounds. Every file the game
// reads may be hostile or simply odd: a FIFO or a device in a file's place would block
// start-up forever, and a file of gigabytes would take its size in memory. Only regular files
// are read, and never more than the caller's limit.

#include <QByteArray>
#include <QString>

namespace fileread {

enum class Oversize {
    Refuse, // a file over the limit is not read at all
    Prefix, // the first maxBytes are read; the rest of the file is left alone
};

struct Result {
    bool ok = false;
    QByteArray bytes;
    bool cut = false; // the file holds more than was read (Oversize::Prefix)
    QString why;      // when not ok: why it could not be read, for a message to the player
};

// File names as the system stores them, bytes, and as the program holds them, text. A name
// that is not valid UTF-8 keeps each stray byte as a lone surrogate (U+DC80 to U+DCFF), which
// no valid name can hold, so the text gives back exactly the bytes it came from: such a
// file can be listed, chosen and opened. Every open of this program's own goes through these.
QByteArray nativeName(const QString& name);
QString nameFromNative(const QByteArray& bytes);
// The name as a list shows it: each stray byte as the replacement character.
QString shownName(const QString& name);

Result readRegular(const QString& path, qint64 maxBytes, Oversize oversize = Oversize::Refuse);

} // namespace fileread
