// Renders one piece of the built-in SVG art to rasters at the logical sizes the game
// draws it at, for each device pixel ratio the build covers, exactly as the game would draw
// it (platform/svg_raster.h). The game reads these instead of rendering the SVG at start-up.
// Usage: luckwell_render_art ART.svg OUT_FOLDER WxH...

#include "platform/svg_raster.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ART.svg OUT_FOLDER WxH...\n", argv[0]);
        return 2;
    }
    // No application object: the art has no text, so no fonts or display are needed.
    const QString source = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer svg(source);
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 1;
    }
    const QString name = QFileInfo(source).completeBaseName();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    for (int i = 3; i < argc; ++i) {
        const QStringList wh = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('x'));
        const QSize logical(wh.value(0).toInt(), wh.size() == 2 ? wh.value(1).toInt() : 0);
        if (logical.isEmpty()) {
            std::fprintf(stderr, "%s: not a size\n", argv[i]);
            return 2;
        }
        for (int ratio : svgraster::Ratios) {
            const QImage image = svgraster::render(svg, svgraster::deviceSize(logical, ratio));
            if (!svgraster::save(image, out.filePath(svgraster::fileName(name, logical, ratio))))
                return 1;
        }
    }
    return 0;
}
