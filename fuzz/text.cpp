// The text decoding of every file the game reads: UTF-8, or Windows-1252 where the bytes
// are not valid UTF-8.

#include "check.h"
#include "platform/text_file.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = textfile::decode(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString strict = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (strict.startsWith(QChar(0xFEFF)))
            strict.remove(0, 1);
        FUZZ_CHECK(text == strict);
        FUZZ_CHECK(text.toUtf8() == (bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes));
    } else {
        // Windows-1252: one character per byte, never a replacement character.
        FUZZ_CHECK(text.size() == bytes.size());
        FUZZ_CHECK(!text.contains(QChar(0xFFFD)));
    }
    return 0;
}
