// Numbers from the settings store: the settings' fields and the Top 10 scores.

#include "rules/stored_number.h"
#include "check.h"
#include "platform/text_file.h"
#include "rules/top10_list.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = textfile::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    struct Range {
        std::int64_t min, max;
    };
    for (const Range r :
         {Range{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()},
          Range{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
          Range{0, 1}}) {
        // No result is an accepted outcome for any input; a number that does come back must lie
        // inside the range, so {0, 1} admits only 0 and 1.
        const auto v = settingNumber(text, r.min, r.max);
        if (v)
            FUZZ_CHECK(*v >= r.min && *v <= r.max);
    }
    // The text itself need not survive, only the score read from it: put in stored form and read
    // again, it must give the same number.
    const std::int64_t score = top10::scoreValue(text);
    FUZZ_CHECK(top10::scoreValue(top10::storedScore(score)) == score);
    return 0;
}
