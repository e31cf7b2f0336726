#include "platform/first_frame.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>

namespace firstframe {

namespace {

// The picture as the background of the unmapped native window. False when the display is
// not X11 or the window is not of the screen's plain 24-bit kind.
bool setBackground(QWidget& window, const QImage& picture)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return false;
    const int depth = geometry->depth;
    const int width = geometry->width, height = geometry->height;
    std::free(geometry);
    if (depth != 24 || width != picture.width() || height != picture.height())
        return false;
    // 24-bit X pixels are 32-bit words, 0x00RRGGBB, in the server's byte order: Qt's RGB32.
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return false;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, std::uint8_t(depth), pixmap, id, std::uint16_t(width), std::uint16_t(height));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // In bands of rows, each well under the smallest request the server must take.
    const int rowsPerRequest = std::max(1, 60000 / int(rgb.bytesPerLine()));
    for (int top = 0; top < height; top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, height - top);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, std::uint16_t(width), std::uint16_t(rows), 0,
                      std::int16_t(top), 0, std::uint8_t(depth), std::uint32_t(rgb.bytesPerLine() * rows),
                      rgb.constScanLine(top));
    }
    xcb_free_gc(c, gc);
    const std::uint32_t background = pixmap;
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXMAP, &background);
    xcb_free_pixmap(c, pixmap); // the window keeps it as long as it needs it
    xcb_flush(c);
    return true;
}

} // namespace

void show(QWidget& window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        window.winId(); // the native window, not mapped yet
        const QImage picture = window.grab().toImage();
        const qreal ratio = window.devicePixelRatioF();
        if (!picture.isNull() && ratio == 1.0)
            setBackground(window, picture);
    }
    window.show();
}

} // namespace firstframe
