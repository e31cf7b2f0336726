// What hostile files cost the game: the time to read or refuse each one and how far the peak
// memory of the process rises meanwhile. Not a test; run from a build configured with
// -DLUCKWELL_BENCH=ON, with the picture corpus folder as its argument:
//   bench_hostile_files fuzz/corpus/picture

#include "platform/picture.h"
#include "platform/text_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

static long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

template <typename F> static void measure(const QString& name, F&& work)
{
    const long before = peakKb();
    QElapsedTimer clock;
    clock.start();
    const bool kept = work();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%-44s %-8s %9.2f ms  peak +%ld kB\n", qPrintable(name), kept ? "read" : "refused", ms,
                peakKb() - before);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(Picture::AllocationLimitMb);
    const QDir corpus(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fuzz/corpus/picture"));
    for (const QString& name :
         corpus.entryList({QStringLiteral("refused-*"), QStringLiteral("kept-*")}, QDir::Files))
        measure(name, [&] { return !Picture::load(corpus.filePath(name)).isNull(); });

    QTemporaryDir dir;
    QFile reels(dir.filePath(QStringLiteral("Rullat.txt")));
    if (!reels.open(QIODevice::WriteOnly))
        return 1;
    reels.write("4,2,5,0,3,6,1,7,4,2,5,0,3,6,1\n3,0,5,2,7,4,1,6,3,0,5,2\n7,4,1,6,3,0,5,2,7,4\n");
    const QByteArray tail(1024 * 1024, 'x'); // a real tail, not a hole, written in pieces
    for (int i = 0; i < 100; ++i)
        reels.write(tail);
    reels.close();
    measure(QStringLiteral("Rullat.txt of 100 MB"),
            [&] { return textfile::readStart(reels.fileName()).has_value(); });
    measure(QStringLiteral("skin title of a 100 MB file"),
            [&] { return textfile::readFirstLine(reels.fileName()).has_value(); });
    return 0;
}
