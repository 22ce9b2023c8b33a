#include "window_manager_move.h"

#include <QGuiApplication>
#include <QPointF>
#include <QWindow>

#ifdef KUTYAPIK_HAS_XCB
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#endif

namespace kutyapik::caption {

#ifdef KUTYAPIK_HAS_XCB
namespace {

// The move of _NET_WM_MOVERESIZE, asked by an ordinary application.
constexpr uint32_t kMoveResizeMove = 8;
constexpr uint32_t kSourceApplication = 1;
// A window manager names a few hundred features at most; the bound keeps a strange one cheap.
constexpr uint32_t kMostSupportedAtoms = 4096;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // xcb's replies come from malloc
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t existingAtom(xcb_connection_t* connection, std::string_view name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const xcb_atom_t supported = existingAtom(connection, "_NET_SUPPORTED");
    if (feature == XCB_ATOM_NONE || supported == XCB_ATOM_NONE) {
        return false;
    }
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, kMostSupportedAtoms),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto count =
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t);
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

bool moveOnX11(xcb_connection_t* connection, QWindow& window, QPoint pressedAt, QPoint pointerAt) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    const Owned<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, id), nullptr));
    // Released already (the release is still on its way to us): a window manager told to move
    // now would wait for a release that never comes, with the window on the pointer.
    if (!pointer || (pointer->mask & XCB_BUTTON_MASK_1) == 0) {
        return false;
    }
    const xcb_atom_t moveResize = existingAtom(connection, "_NET_WM_MOVERESIZE");
    if (!windowManagerSupports(connection, pointer->root, moveResize)) {
        return false;
    }
    // The server counts in its own pixels; the way dragged so far is in logical ones.
    const QPointF dragged = QPointF(pointerAt - pressedAt) * window.devicePixelRatio();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = moveResize;
    message.data.data32[0] = static_cast<uint32_t>(pointer->root_x - qRound(dragged.x()));
    message.data.data32[1] = static_cast<uint32_t>(pointer->root_y - qRound(dragged.y()));
    message.data.data32[2] = kMoveResizeMove;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = kSourceApplication;
    // The pointer is ours since the press; the window manager can only take it once we let go.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, pointer->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

}  // namespace
#endif

bool handMoveToWindowManager(QWindow& window, QPoint pressedAt, QPoint pointerAt) {
#ifdef KUTYAPIK_HAS_XCB
    // Only the xcb platform's windows are X windows (offscreen may hold an X connection too).
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr &&
        QGuiApplication::platformName() == QLatin1StringView("xcb")) {
        return moveOnX11(x11->connection(), window, pressedAt, pointerAt);
    }
#else
    Q_UNUSED(pressedAt);
    Q_UNUSED(pointerAt);
#endif
    return window.startSystemMove();
}

}  // namespace kutyapik::caption
