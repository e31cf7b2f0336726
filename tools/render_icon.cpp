// Renders the game's SVG icon to a square PNG of the given size, for the icon theme's
// bitmap sizes. Usage: luckwell_render_icon ICON.svg SIZE OUT.png

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUT.png\n", argv[0]);
        return 2;
    }
    // No application object: the icon has no text, so no fonts (and no display or runtime
    // folder) are needed to draw it.
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || size <= 0)
        return 1;
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    const QString file = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(QFileInfo(file).path());
    return out.save(file, "PNG") ? 0 : 1;
}
