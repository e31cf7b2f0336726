// The reel strip file: any bytes, decoded as the game decodes them, then parsed.

#include "check.h"
#include "platform/text_file.h"
#include "rules/strip_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = textfile::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto parsed = parseStrips(text);
    if (const auto* strips = std::get_if<Strips>(&parsed)) {
        for (size_t k = 0; k < 3; ++k) {
            FUZZ_CHECK(int((*strips)[k].size()) == StripLengths[k]);
            for (const int v : (*strips)[k])
                FUZZ_CHECK(v >= 0 && v < FruitCount);
        }
    } else {
        const auto& e = std::get<StripError>(parsed);
        FUZZ_CHECK(e.entry >= 1 && e.entry <= StripEntries);
        FUZZ_CHECK(e.line >= 1);
        FUZZ_CHECK(!e.what.isEmpty());
        FUZZ_CHECK(e.what.size() < 200); // the message quotes a bounded piece of the file
    }
    return 0;
}
