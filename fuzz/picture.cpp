// Skin pictures: any bytes through the picture loader, every format it accepts.

#include "platform/picture.h"
#include "check.h"

#include <QImageReader>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QImageReader::setAllocationLimit(Picture::AllocationLimitMb);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Picture p = Picture::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (p.isNull())
        return 0;
    const QSize s = p.size();
    FUZZ_CHECK(s.width() > 0 && s.height() > 0);
    FUZZ_CHECK(s.width() <= Picture::MaxSide && s.height() <= Picture::MaxSide);
    FUZZ_CHECK(qint64(s.width()) * s.height() <= Picture::MaxPixels);
    // A fruit cell: the picture drawn small, as the reels draw it.
    const QImage cell = p.rendered(QSize(50, 17), 1.0);
    FUZZ_CHECK(cell.size() == QSize(50, 17));
    return 0;
}
