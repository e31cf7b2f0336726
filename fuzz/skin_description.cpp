// The skin description file: its first line is the skin's title. The bytes go through a
// real file, as the skin loader reads them.

#include "check.h"
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir(QStringLiteral("/dev/shm/luckwell-fuzz-XXXXXX"));
    static QTemporaryDir fallback;
    static const QString path = (dir.isValid() ? dir : fallback).filePath(QStringLiteral("skin.rlk"));
    {
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    const auto title = textfile::readFirstLine(path);
    if (title) {
        FUZZ_CHECK(!title->contains(QLatin1Char('\n')) && !title->contains(QLatin1Char('\r')));
        FUZZ_CHECK(title->size() <= qsizetype(size));
    }
    return 0;
}
