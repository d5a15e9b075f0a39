// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The XEmbed tray manager on X11, followed through XFixes selection events: the manager owns
// _NET_SYSTEM_TRAY_S<screen> while it runs, and the server tells us when that changes.
#include "desktop/tray/xembed_tray_watch.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>

#include "log/categories.h"

namespace kelvora {

namespace {

// Tells whether some window owns the tray selection of one X screen. create() finds the screen's
// root window, names the selection, subscribes to its owner changes and reads the current owner,
// in that order. From then on this class sees the application's native events and passes the
// matching ones to _set_present, which emits present_changed only when the state flips. The X
// connection belongs to Qt and is only borrowed here.
class XcbTrayWatch final : public XembedTrayWatch, public QAbstractNativeEventFilter {
 public:
  XcbTrayWatch(xcb_atom_t selection, uint8_t selection_notify)
      : _selection(selection), _selection_notify(selection_notify) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~XcbTrayWatch() override {
    // The application object may already be gone when the watch is destroyed, and then there is no
    // filter left to remove.
    if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
  }

  // Sets the first state. create() calls this before it returns the watch, so no one is connected
  // yet and callers must read present() themselves.
  void start(bool present) { _set_present(present); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, so it is masked off: with code 87, such an
    // event arrives as 215 and still matches.
    if ((event->response_type & 0x7f) != _selection_notify) return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection != _selection) return false;
    // The other two subscribed subtypes, window destroyed and client closed, mean the owner is
    // gone, so they count as absent whatever the owner field holds.
    _set_present(notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                 notify->owner != XCB_NONE);
    // Qt's own tray and clipboard code may want the same event.
    return false;
  }

 private:
  xcb_atom_t _selection;
  uint8_t _selection_notify;
};

void report(const char* why) {
  qCWarning(log_tray, "kelvora: no XEmbed tray watch: %s", why);
}

}  // namespace

void XembedTrayWatch::_set_present(bool present) {
  if (present == _present) return;
  _present = present;
  emit present_changed(present);
}

std::unique_ptr<XembedTrayWatch> XembedTrayWatch::create() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return nullptr;

  // The screen Qt opened is the one $DISPLAY names, as xcb_connect chose it.
  char* host = nullptr;
  int display = 0;
  int screen_number = 0;
  // Success is nonzero here, and only then is there a host string to free. On failure the screen
  // number stays 0.
  if (xcb_parse_display(nullptr, &host, &display, &screen_number)) std::free(host);
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // Stopping at rem 1 keeps the iterator on a real screen: with two screens and number 5, it moves
  // once and stays on the second.
  for (int i = 0; i < screen_number && screens.rem > 1; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;

  // This reply is cached by the connection and must not be freed, unlike the other replies below.
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
  if (!xfixes || !xfixes->present) {
    report("the X server has no XFixes");
    return nullptr;
  }
  // XFixes expects a client to negotiate the version before its other requests; the reply itself
  // is not needed.
  std::free(xcb_xfixes_query_version_reply(
      connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));

  const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen_number);
  // The 0 lets the server create the atom, so a tray that has not started yet can still be watched
  // for.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
  if (!atom) {
    report("cannot name the tray selection");
    return nullptr;
  }
  const xcb_atom_t selection = atom->atom;
  std::free(atom);

  auto watch = std::make_unique<XcbTrayWatch>(
      selection, uint8_t(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY));
  // Subscribe before reading the owner, so that no change falls between the two.
  xcb_xfixes_select_selection_input(connection, root, selection,
                                    XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr);
  watch->start(owner && owner->owner != XCB_NONE);
  std::free(owner);
  return watch;
}

}  // namespace kelvora
