// The text decoding of every file the game reads: UTF-8, or Windows-1252 where the bytes
// are not valid UTF-8.

#include "check.h"
#include "platform/text_file.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = textfile::decode(bytes);
    // Valid UTF-8 reads as exactly its characters, less one byte order mark at the start.
    const QByteArray bom("\xef\xbb\xbf");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString strict = utf8.decode(bytes); // decoded here, so hasError() tells
    if (!utf8.hasError()) {
        FUZZ_CHECK(text.toUtf8() == body);
    } else {
        // Windows-1252: one character per byte, never a replacement character.
        FUZZ_CHECK(text.size() == bytes.size());
        FUZZ_CHECK(!text.contains(QChar(0xFFFD)));
    }
    return 0;
}
