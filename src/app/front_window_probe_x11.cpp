/*
 * Decides whether the main window is the front window of the desktop. On X11 it reads the window
 * manager's _NET_CLIENT_LIST_STACKING list from the root window and walks it from the top down. It
 * describes each window through xcb property and geometry queries and stops at the first window
 * that CollectWindowInfo keeps. IsFirstWindowOurs then compares that window with the main window's
 * own class. Without X11, or when no stacking list is set, being visible and active is the whole
 * answer. Each xcb reply is a heap block that ReplyPtr frees on leaving scope.
 */
#include "app/front_window.h"
#include "app/front_window_probe.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zemtrel {
namespace {

// Frees an xcb reply when it goes out of scope.
template <typename Reply> struct ReplyPtr {
    Reply* reply;
    explicit ReplyPtr(Reply* r) : reply(r) {}
    ~ReplyPtr() { std::free(reply); }
    // Copying is deleted so each reply is freed exactly once.
    ReplyPtr(const ReplyPtr&) = delete;
    ReplyPtr& operator=(const ReplyPtr&) = delete;
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

class X11FrontWindowProbe final : public FrontWindowProbe {
public:
    explicit X11FrontWindowProbe(xcb_connection_t* connection) : connection_(connection) {
        // Only the first screen's root is used. Every atom is interned once here, and a failed
        // intern leaves XCB_ATOM_NONE, which Contains never matches.
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        stacking_ = Atom("_NET_CLIENT_LIST_STACKING");
        netWmName_ = Atom("_NET_WM_NAME");
        utf8String_ = Atom("UTF8_STRING");
        netWmState_ = Atom("_NET_WM_STATE");
        stateHidden_ = Atom("_NET_WM_STATE_HIDDEN");
        windowType_ = Atom("_NET_WM_WINDOW_TYPE");
        typeDesktop_ = Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
        typeDock_ = Atom("_NET_WM_WINDOW_TYPE_DOCK");
    }

    bool IsTopLevelWindow(const QWidget& mainWindow) override {
        // The stacking list runs from bottom to top, hence the reverse walk below.
        const std::vector<xcb_window_t> bottomFirst = Windows(root_, stacking_);
        if (bottomFirst.empty()) {
            // No window manager keeps a stacking list: visible and active is all we know.
            return mainWindow.isVisible() && mainWindow.isActiveWindow();
        }
        StackedWindow self;
        // The main window's own description supplies the class to compare with. If it cannot be
        // queried, the answer is false.
        if (!Describe(static_cast<xcb_window_t>(mainWindow.winId()), self)) {
            return false;
        }
        std::vector<StackedWindow> frontFirst;
        for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) {
            StackedWindow window;
            if (Describe(*it, window)) {
                frontFirst.push_back(std::move(window));
                // Only the first window that counts matters.
                if (!CollectWindowInfo({frontFirst.back()}).empty()) {
                    break;
                }
            }
        }
        return IsFirstWindowOurs(CollectWindowInfo(frontFirst), self.className);
    }

private:
    xcb_atom_t Atom(const char* name) {
        ReplyPtr reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::string Text(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        ReplyPtr reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 256),
            nullptr));
        if (!reply || reply->format != 8) {
            return {};
        }
        const char* value = static_cast<const char*>(xcb_get_property_value(reply.reply));
        return std::string(value, xcb_get_property_value_length(reply.reply));
    }

    std::vector<xcb_window_t> Windows(xcb_window_t window, xcb_atom_t property) {
        return Values(window, property, XCB_ATOM_WINDOW);
    }

    std::vector<std::uint32_t> Values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        ReplyPtr reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 4096),
            nullptr));
        if (!reply || reply->format != 32) {
            return {};
        }
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.reply));
        // The value length is in bytes, so dividing by 4 gives the count of 32-bit values. For
        // example, 12 bytes give 3 windows.
        return {values, values + xcb_get_property_value_length(reply.reply) / 4};
    }

    static bool Contains(const std::vector<std::uint32_t>& values, xcb_atom_t atom) {
        return atom != XCB_ATOM_NONE &&
               std::find(values.begin(), values.end(), atom) != values.end();
    }

    // False when the window vanished while we looked: it is simply left out.
    bool Describe(xcb_window_t id, StackedWindow& window) {
        ReplyPtr attributes(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, id), nullptr));
        ReplyPtr geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr));
        if (!attributes || !geometry) {
            return false;
        }
        // The UTF-8 _NET_WM_NAME is preferred, and the legacy WM_NAME is used when it is absent or
        // empty.
        window.title = Text(id, netWmName_, utf8String_);
        if (window.title.empty()) {
            window.title = Text(id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        }
        const std::string wmClass = Text(id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        // WM_CLASS holds "instance\0class\0".
        const auto separator = wmClass.find('\0');
        // For example, "xterm\0XTerm\0" gives "XTerm", because the string built from c_str stops
        // at the second NUL. A value without a NUL is taken whole.
        window.className =
            separator == std::string::npos ? wmClass : std::string(wmClass.c_str() + separator + 1);
        const bool minimised = Contains(Values(id, netWmState_, XCB_ATOM_ATOM), stateHidden_);
        // A window marked _NET_WM_STATE_HIDDEN is unmapped yet still counts as visible.
        window.visible = attributes->map_state == XCB_MAP_STATE_VIEWABLE || minimised;
        // The desktop and the shell's panels (where the tray lives) are not windows that
        // cover ours.
        const std::vector<std::uint32_t> types = Values(id, windowType_, XCB_ATOM_ATOM);
        window.isDesktop = Contains(types, typeDesktop_) || Contains(types, typeDock_);
        window.width = geometry->width;
        window.height = geometry->height;
        return true;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t stacking_, netWmName_, utf8String_, netWmState_, stateHidden_, windowType_,
        typeDesktop_, typeDock_;
};

// Without a window manager's stacking list: visible and active.
class ActiveWindowProbe final : public FrontWindowProbe {
public:
    bool IsTopLevelWindow(const QWidget& mainWindow) override {
        return mainWindow.isVisible() && mainWindow.isActiveWindow();
    }
};

} // namespace

std::unique_ptr<FrontWindowProbe> CreateFrontWindowProbe() {
    // The X11 probe is chosen only on the xcb platform. Other platforms, such as Wayland, get the
    // visible-and-active probe.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        return std::make_unique<X11FrontWindowProbe>(x11->connection());
    }
    return std::make_unique<ActiveWindowProbe>();
}

} // namespace zemtrel
