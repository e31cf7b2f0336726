#include "platform/wm_frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace wmframe {

namespace {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager lists the atom among what it supports on the root window.
bool supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t what)
{
    const xcb_atom_t list = atom(c, "_NET_SUPPORTED");
    if (list == XCB_ATOM_NONE || what == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, list, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == what)
            return true;
    return false;
}

std::optional<QMargins> extents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom; anything past a screen's size is no frame a window manager drew.
    for (int i = 0; i < 4; ++i)
        if (v[i] > 4096)
            return std::nullopt;
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

} // namespace

std::optional<QMargins> requestExtents(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t frame = atom(c, "_NET_FRAME_EXTENTS");
    if (frame == XCB_ATOM_NONE || !supported(c, root, request))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId()); // made now, not mapped
    xcb_delete_property(c, id, frame); // an answer is then the window manager's, to this request
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The window manager answers between its other work; a window that opens a few
    // milliseconds later is better than one that jumps once it is on the screen.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 50) {
        if (auto margins = extents(c, id, frame)) {
            const qreal ratio = window.devicePixelRatioF();
            if (ratio != 1.0)
                *margins = QMargins(qRound(margins->left() / ratio), qRound(margins->top() / ratio),
                                    qRound(margins->right() / ratio), qRound(margins->bottom() / ratio));
            return margins;
        }
        QThread::usleep(500);
    }
    return std::nullopt;
}

} // namespace wmframe
