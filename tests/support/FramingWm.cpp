// A window manager of the simplest reparenting kind, for the window's tests: it
// puts every window into a frame with a title bar `FRAME_TOP` pixels high (20
// when not set), the frame's top left where the window asked to be (as
// NorthWest gravity has it), and says so in _NET_FRAME_EXTENTS. It runs until
// the display closes. A window that asks to be iconified (as xdotool's
// windowminimize asks) is hidden and marked so in _NET_WM_STATE.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

int g_top = 20;
Atom g_extents, g_changeState, g_netState, g_hidden;

struct Framed {
    Window frame;
    int width, height;
};
std::map<Window, Framed> g_clients;

int Ignore(Display*, XErrorEvent*) { return 0; }

// Tells the client where its inside is, as a window manager must after moving its frame.
void Tell(Display* d, Window client, const Framed& f) {
    XWindowAttributes frame;
    XGetWindowAttributes(d, f.frame, &frame);
    XEvent e{};
    e.xconfigure.type = ConfigureNotify;
    e.xconfigure.display = d;
    e.xconfigure.event = client;
    e.xconfigure.window = client;
    e.xconfigure.x = frame.x;
    e.xconfigure.y = frame.y + g_top;
    e.xconfigure.width = f.width;
    e.xconfigure.height = f.height;
    e.xconfigure.above = None;
    e.xconfigure.override_redirect = False;
    XSendEvent(d, client, False, StructureNotifyMask, &e);
}

void Manage(Display* d, Window client) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, client, &a)) return;
    if (a.override_redirect) {
        XMapWindow(d, client);
        return;
    }
    const Window frame = XCreateSimpleWindow(d, DefaultRootWindow(d), a.x, a.y, a.width, a.height + g_top, 0, 0, 0x404040);
    const long extents[4] = {0, 0, g_top, 0};
    XChangeProperty(d, client, g_extents, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(extents), 4);
    XSelectInput(d, client, StructureNotifyMask);
    // The window's own moves and resizes come to the manager, as they would at the root.
    XSelectInput(d, frame, SubstructureRedirectMask);
    XReparentWindow(d, client, frame, 0, g_top);
    XMapWindow(d, frame);
    XMapWindow(d, client);
    g_clients[client] = {frame, a.width, a.height};
}

void Configure(Display* d, const XConfigureRequestEvent& r) {
    const auto it = g_clients.find(r.window);
    if (it == g_clients.end()) {
        XWindowChanges c{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
        XConfigureWindow(d, r.window, static_cast<unsigned>(r.value_mask), &c);
        return;
    }
    Framed& f = it->second;
    if (r.value_mask & CWWidth) f.width = r.width;
    if (r.value_mask & CWHeight) f.height = r.height;
    XWindowAttributes frame;
    XGetWindowAttributes(d, f.frame, &frame);
    // The frame's top left goes where the window asks to be.
    const int x = (r.value_mask & CWX) ? r.x : frame.x, y = (r.value_mask & CWY) ? r.y : frame.y;
    XMoveResizeWindow(d, f.frame, x, y, static_cast<unsigned>(f.width), static_cast<unsigned>(f.height + g_top));
    XResizeWindow(d, r.window, static_cast<unsigned>(f.width), static_cast<unsigned>(f.height));
    XSync(d, False);
    Tell(d, r.window, f);
}

}  // namespace

int main() {
    if (const char* top = std::getenv("FRAME_TOP")) g_top = std::atoi(top);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "framing_wm: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(Ignore);
    g_extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    g_changeState = XInternAtom(d, "WM_CHANGE_STATE", False);
    g_netState = XInternAtom(d, "_NET_WM_STATE", False);
    g_hidden = XInternAtom(d, "_NET_WM_STATE_HIDDEN", False);
    XSelectInput(d, DefaultRootWindow(d), SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        switch (e.type) {
            case MapRequest: Manage(d, e.xmaprequest.window); break;
            case ConfigureRequest: Configure(d, e.xconfigurerequest); break;
            case ClientMessage:
                if (e.xclient.message_type == g_changeState && e.xclient.data.l[0] == IconicState)
                    if (const auto it = g_clients.find(e.xclient.window); it != g_clients.end()) {
                        XChangeProperty(d, e.xclient.window, g_netState, XA_ATOM, 32, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(&g_hidden), 1);
                        XUnmapWindow(d, it->second.frame);
                    }
                break;
            case DestroyNotify:
            case UnmapNotify: {
                const Window w = e.type == DestroyNotify ? e.xdestroywindow.window : e.xunmap.window;
                if (const auto it = g_clients.find(w); it != g_clients.end()) {
                    // The window leaves its frame before the frame goes, as it may live on.
                    if (e.type == UnmapNotify) XReparentWindow(d, w, DefaultRootWindow(d), 0, 0);
                    XDestroyWindow(d, it->second.frame);
                    g_clients.erase(it);
                }
                break;
            }
            default: break;
        }
    }
}
