// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/busy/busy_ewmh.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "log/categories.h"

namespace kelvora {

namespace {

// The names in WM_CLASS: "instance\0class\0".
std::vector<std::string> class_names(const std::string& wm_class) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < wm_class.size()) {
    // A last name without its NUL is still taken, and empty names are dropped: "\0Foo\0" gives
    // just "Foo".
    std::size_t end = wm_class.find('\0', start);
    if (end == std::string::npos) end = wm_class.size();
    if (end > start) names.push_back(wm_class.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Owns one xcb reply, which xcb allocates with malloc. It is null when the request failed, and the
// accessors allow for that. Pass it by reference: a copy would free the same reply twice.
struct Reply {
  xcb_get_property_reply_t* reply = nullptr;
  ~Reply() { std::free(reply); }
  const void* data() const { return reply ? xcb_get_property_value(reply) : nullptr; }
  int length() const { return reply ? xcb_get_property_value_length(reply) : 0; }
  // A property the window does not have still brings a reply, with type NONE; a failed request
  // brings none at all.
  bool present() const { return reply && reply->type != XCB_ATOM_NONE; }
};

// Sends the request without waiting. `words` limits the value in units of four bytes, so 256
// allows 1024 bytes of text.
xcb_get_property_cookie_t ask_property(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t property, xcb_atom_t type, uint32_t words) {
  return xcb_get_property(connection, 0, window, property, type, 0, words);
}

// The length is in bytes: 8 bytes of format 32 give two values. A missing property or another
// format gives an empty list.
std::vector<std::uint32_t> words(const Reply& reply) {
  if (!reply.present() || reply.reply->format != 32) return {};
  const auto* data = static_cast<const std::uint32_t*>(reply.data());
  return {data, data + reply.length() / 4};
}

// Waits for the answer to a request already sent. NONE means that the name is unknown to the
// server or that the request failed.
xcb_atom_t intern(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// xcb_connect returns an object even when it fails, so callers test it with
// xcb_connection_has_error, and it is disconnected in either case.
struct Connection {
  xcb_connection_t* connection = nullptr;
  int screen = 0;
  Connection() : connection(xcb_connect(nullptr, &screen)) {}
  ~Connection() {
    if (connection) xcb_disconnect(connection);
  }
};

// Reads everything within ask, so the answer comes before ask returns. Only the flag for the log
// outlives a question.
class EwmhProbe final : public BusyProbe {
 public:
  const char* name() const override { return "EWMH full screen"; }

  void ask(Answer answer) override { answer(_read()); }

 private:
  std::optional<BusyReason> _read() {
    Connection x;
    if (xcb_connection_has_error(x.connection)) return _fail("cannot open the X display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.connection));
    for (int i = 0; i < x.screen && screens.rem > 1; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    auto atom_cookie = [&](const char* name) {
      return xcb_intern_atom(x.connection, 1, std::uint16_t(std::strlen(name)), name);
    };
    // All four names are sent before the first reply is awaited, which costs one round trip
    // instead of four.
    const auto active_cookie = atom_cookie("_NET_ACTIVE_WINDOW");
    const auto state_cookie = atom_cookie("_NET_WM_STATE");
    const auto fullscreen_cookie = atom_cookie("_NET_WM_STATE_FULLSCREEN");
    const auto pid_cookie = atom_cookie("_NET_WM_PID");
    const xcb_atom_t active_atom = intern(x.connection, active_cookie);
    const xcb_atom_t state_atom = intern(x.connection, state_cookie);
    // This atom and the next may be NONE without failing the reading: ewmh_busy_reason then finds
    // no full screen, or the window simply has no pid.
    const xcb_atom_t fullscreen_atom = intern(x.connection, fullscreen_cookie);
    const xcb_atom_t pid_atom = intern(x.connection, pid_cookie);
    // Only-if-exists atoms: a window manager that never named them speaks no EWMH.
    if (active_atom == XCB_ATOM_NONE || state_atom == XCB_ATOM_NONE)
      return _fail("the window manager speaks no EWMH");

    Reply active;
    active.reply = xcb_get_property_reply(
        x.connection, ask_property(x.connection, root, active_atom, XCB_ATOM_WINDOW, 1), nullptr);
    if (!active.present()) return _fail("the window manager names no active window");
    const std::vector<std::uint32_t> window = words(active);
    // The property exists but names no window: nothing has the focus, which is a definite "not
    // busy" rather than the nullopt of _fail.
    if (window.empty() || window[0] == XCB_WINDOW_NONE)
      return ewmh_busy_reason(std::nullopt, fullscreen_atom, is_own_window);

    Reply state;
    Reply pid;
    Reply wm_class;
    // Again sent together and read afterwards. Up to 64 state atoms are fetched.
    const auto state_reply = ask_property(x.connection, window[0], state_atom, XCB_ATOM_ATOM, 64);
    const auto pid_reply = ask_property(x.connection, window[0], pid_atom, XCB_ATOM_CARDINAL, 1);
    const auto class_reply =
        ask_property(x.connection, window[0], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256);
    // A window closed in between answers with errors, and then reads as a plain window.
    state.reply = xcb_get_property_reply(x.connection, state_reply, nullptr);
    pid.reply = xcb_get_property_reply(x.connection, pid_reply, nullptr);
    wm_class.reply = xcb_get_property_reply(x.connection, class_reply, nullptr);

    EwmhActiveWindow facts;
    facts.state = words(state);
    if (const auto pids = words(pid); !pids.empty()) facts.pid = pids[0];
    // Assigned with its length, since the text holds a NUL between instance and class and would
    // otherwise be cut there.
    if (wm_class.present() && wm_class.reply->format == 8)
      facts.wm_class.assign(static_cast<const char*>(wm_class.data()), wm_class.length());
    return ewmh_busy_reason(facts, fullscreen_atom, is_own_window);
  }

  // Logs the first failure only, even if a later one has another cause, and gives the nullopt that
  // means "cannot tell".
  std::optional<BusyReason> _fail(const char* why) {
    if (!_reported) qCWarning(log_busy, "kelvora: no X11 full-screen signal: %s", why);
    _reported = true;
    return std::nullopt;
  }

  bool _reported = false;
};

}  // namespace

// Full screen is tested before ownership, so is_own, which may have to look into /proc, runs for
// full-screen windows only. With state {5, 9} and fullscreen_atom 9, a window of another program
// gives fullscreen and one of ours gives none.
BusyReason ewmh_busy_reason(const std::optional<EwmhActiveWindow>& active,
                            std::uint32_t fullscreen_atom, const OwnWindowTest& is_own) {
  if (!active || fullscreen_atom == XCB_ATOM_NONE) return BusyReason::none;
  if (std::find(active->state.begin(), active->state.end(), fullscreen_atom) == active->state.end())
    return BusyReason::none;
  WindowOwner owner;
  if (active->pid) owner.pid = *active->pid;
  owner.names = class_names(active->wm_class);
  return is_own(owner) ? BusyReason::none : BusyReason::fullscreen;
}

std::unique_ptr<BusyProbe> make_ewmh_probe() {
  return std::make_unique<EwmhProbe>();
}

}  // namespace kelvora
