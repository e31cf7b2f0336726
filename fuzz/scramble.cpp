// Scramble and its inverse: the Top 10 names and scores as the settings file holds them.

#include "rules/scramble.h"
#include "check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray once = Scramble(bytes);
    FUZZ_CHECK(once.size() == bytes.size());
    FUZZ_CHECK(Scramble(once) == bytes);
    // Whatever the store holds reads as some text, and a name stored reads back unchanged.
    const QString stored = QString::fromLatin1(bytes);
    const QString plain = unscrambledFromStore(stored);
    const QString name = QString::fromUtf8(bytes);
    FUZZ_CHECK(unscrambledFromStore(scrambledForStore(name)) == name);
    FUZZ_CHECK(unscrambledFromStore(scrambledForStore(plain)) == plain);
    for (const QChar c : scrambledForStore(name))
        FUZZ_CHECK(c.unicode() >= 1 && c.unicode() <= 0xFF);
    return 0;
}
