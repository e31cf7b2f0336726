// What hostile files cost the game: the time to read or refuse each one and how far the peak
// memory of the process rises meanwhile. Not a test; run from a build configured with
// -DLUCKWELL_BENCH=ON, with the picture corpus folder as its argument:
//   bench_hostile_files fuzz/corpus/picture

#include "platform/file_lists.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "support/hostile_files.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <sys/resource.h>

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, even when memory
// is freed.
static long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Runs work once. The growth shown is only what rises above the highest peak so far: work that
// needs 30 MB after an earlier peak with 50 MB to spare prints +0, so the order of the calls
// matters.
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

// Counts the CPU time of all the process's threads, so work handed to a helper thread is included;
// time spent waiting is not.
static double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// CPU time and wall time of work, the best of runs, and its ratio to a baseline's CPU time.
template <typename F> static double cpu(const char* name, int runs, double baseline, F&& work)
{
    // The two minima are kept apart and may come from different runs; kept is the answer of the
    // last run.
    double bestCpu = 1e99;
    double bestWall = 1e99;
    bool kept = false;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer wall;
        wall.start();
        const double before = cpuMs();
        kept = work();
        bestCpu = std::min(bestCpu, cpuMs() - before);
        bestWall = std::min(bestWall, double(wall.nsecsElapsed()) / 1e6);
    }
    std::printf("%-52s %-8s cpu %9.2f ms  wall %9.2f ms", name, kept ? "read" : "refused", bestCpu, bestWall);
    // A baseline of 0 marks a row that is itself a baseline: no ratio is printed and nothing is
    // divided by zero.
    if (baseline > 0)
        std::printf("  x%.1f of the baseline", bestCpu / baseline);
    std::printf("\n");
    return bestCpu;
}

// Pictures whose data inflates far past their pixels, the largest ordinary picture, and a
// folder of 100,000 files, each against a bare baseline of the same run.
static void bombsAndBigFolders()
{
    const QByteArray plain = pngBomb(2, 2, 0);
    const double base =
        cpu("baseline: an ordinary 2 x 2 PNG", 20, 0, [&] { return !Picture::decode(plain).isNull(); });
    // The sizes are shifted as qint64 because 16 << 30 is 17,179,869,184, too large for a 32-bit
    // int.
    const QByteArray bomb1 = pngBomb(2, 2, qint64(1) << 30);
    const QByteArray bomb16 = pngBomb(2, 2, qint64(16) << 30);
    const QByteArray bombAdam7 = pngBomb(2, 2, qint64(1) << 30, true);
    std::printf("(the 1 GB bomb is a %lld-byte file, the 16 GB one %lld bytes)\n", qint64(bomb1.size()),
                qint64(bomb16.size()));
    cpu("PNG 2 x 2, data inflating to 1 GB", 5, base, [&] { return !Picture::decode(bomb1).isNull(); });
    cpu("PNG 2 x 2 interlaced, data inflating to 1 GB", 5, base,
        [&] { return !Picture::decode(bombAdam7).isNull(); });
    cpu("PNG 2 x 2, data inflating to 16 GB (16 MB file)", 3, base,
        [&] { return !Picture::decode(bomb16).isNull(); });
    std::printf("(the 2048 x 2048 picture follows)\n");
    QImage large(Picture::MaxSquareSide, Picture::MaxSquareSide, QImage::Format_ARGB32);
    // qRgba keeps the low 8 bits of each channel, so the colours wrap: at x = 40 red is 280 - 256
    // = 24. Alpha runs from 200 to 231.
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            large.setPixel(x, y, qRgba(x * 7, y * 3, (x ^ y) & 0xff, 200 + (x & 31)));
    QByteArray largePng;
    QBuffer buffer(&largePng);
    buffer.open(QIODevice::WriteOnly);
    large.save(&buffer, "PNG");
    // A baseline of its own: against the 2 x 2 picture the ratio would mostly show the picture's
    // size.
    const double bareLarge = cpu("baseline: that PNG by QImage alone, unguarded", 5, 0,
                                 [&] { return !QImage::fromData(largePng, "PNG").isNull(); });
    cpu("PNG 2048 x 2048 RGBA, the largest a skin may have", 5, bareLarge,
        [&] { return !Picture::decode(largePng).isNull(); });

    QTemporaryDir many;
    if (!makeManyFiles(many.path(), 100000))
        return;
    const QByteArray native = QFile::encodeName(many.path());
    const double bare = cpu("baseline: readdir of the 100,000 files", 5, 0, [&] {
        DIR* d = opendir(native.constData());
        int n = 0;
        while (readdir(d))
            ++n;
        closedir(d);
        // readdir also returns "." and "..", so a full folder counts 100,002 and the row says
        // "read".
        return n > 100000;
    });
    // Declared before the lists that are given its address, so it is destroyed after them.
    QWidget host;
    FileList fi(&host, QStringLiteral("*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico"));
    cpu("file list of the 100,000 files (50,000 match)", 5, bare, [&] { return fi.setPath(many.path()); });
    DirList di(&host);
    cpu("folder list of the 100,000 files (no subfolders)", 5, bare,
        [&] { return di.setPath(many.path(), "/"); });
}

int main(int argc, char** argv)
{
    // Must come before the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The limit is process-wide and in megabytes, so it is set before the first picture is read.
    QImageReader::setAllocationLimit(Picture::AllocationLimitMb);
    const QDir corpus(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fuzz/corpus/picture"));
    // QDir sorts by name unless told otherwise, so the kept files run before the refused ones. A
    // missing folder gives an empty list and no rows.
    for (const QString& name :
         corpus.entryList({QStringLiteral("refused-*"), QStringLiteral("kept-*")}, QDir::Files))
        measure(name, [&] { return !Picture::load(corpus.filePath(name)).isNull(); });

    QTemporaryDir dir;
    QFile reels(dir.filePath(QStringLiteral("Rullat.txt")));
    if (!reels.open(QIODevice::WriteOnly))
        return 1;
    // Three lines of 15, 12 and 10 entries; the tail after them is one line without an end.
    reels.write("4,2,5,0,3,6,1,7,4,2,5,0,3,6,1\n3,0,5,2,7,4,1,6,3,0,5,2\n7,4,1,6,3,0,5,2,7,4\n");
    const QByteArray tail(1024 * 1024, 'x'); // a real tail, not a hole, written in pieces
    // Writing 1 MB at a time keeps this process's own peak low; one 100 MB buffer would hide the
    // growth caused by the reads below.
    for (int i = 0; i < 100; ++i)
        reels.write(tail);
    // Flushes what is still buffered, so the reads by name find the whole file.
    reels.close();
    measure(QStringLiteral("Rullat.txt of 100 MB"),
            [&] { return textfile::readStart(reels.fileName()).has_value(); });
    measure(QStringLiteral("skin title of a 100 MB file"),
            [&] { return textfile::readFirstLine(reels.fileName()).has_value(); });
    // Runs last because the peak its large picture leaves behind would mask the growth in the rows
    // above.
    bombsAndBigFolders();
    return 0;
}
