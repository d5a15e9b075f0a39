// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cover windows over the other screens during a break, and the screen events they follow.
#include "screens/screen_covers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <algorithm>

#include "screens/theme/theme.h"
#include "screens/widgets/cover_window.h"

namespace kelvora {
namespace {

QWidget* make_cover(QScreen& screen) {
  // Nothing to click and nothing to type into: the break screen keeps the focus, which some
  // window managers require before they keep a full-screen window above their panels.
  Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus;
  // Through XWayland a Wayland compositor may put every new X window on its focused output,
  // whatever its geometry (sway does, and then tiles it there behind the break screen). An X
  // window it does not manage lies exactly where its geometry says, above the managed ones.
  if (QGuiApplication::platformName() == QLatin1String("xcb") &&
      qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
    flags |= Qt::X11BypassWindowManagerHint;
  auto* cover = new QWidget(nullptr, flags);
  cover->setObjectName(QStringLiteral("screen_cover"));
  cover->setWindowTitle(QGuiApplication::applicationDisplayName());
  theme::set_colors(*cover, theme::WHITE, theme::NAVY);
  show_covering(*cover, screen);
  return cover;
}

}  // namespace

ScreenCovers::ScreenCovers(QWidget& owner)
    : QObject(&owner), _owner(owner), _primary(QGuiApplication::primaryScreen()) {
  owner.installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    _watch(screen);
    cover(screen);
  });
  // Handled at once, not later: right after this signal the toolkit moves the windows still on
  // the removed screen to the primary one, where a cover would hide the break screen.
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenCovers::uncover);
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenCovers::follow_primary);
  for (QScreen* screen : QGuiApplication::screens()) _watch(screen);
}

ScreenCovers::~ScreenCovers() {
  _clear();
}

void ScreenCovers::cover(QScreen* screen) {
  if (!_shown || !_wants_cover(screen)) return;
  const auto it = std::find_if(_covers.begin(), _covers.end(),
                               [screen](const auto& entry) { return entry.first == screen; });
  if (it != _covers.end() && it->second) {
    if (it->second->geometry() != screen->geometry()) cover_screen(*it->second, *screen);
    return;
  }
  if (it != _covers.end()) _covers.erase(it);
  _covers.emplace_back(screen, make_cover(*screen));
}

void ScreenCovers::uncover(QScreen* screen) {
  const auto it = std::find_if(_covers.begin(), _covers.end(),
                               [screen](const auto& entry) { return entry.first == screen; });
  if (it == _covers.end()) return;
  delete it->second.data();
  _covers.erase(it);
}

void ScreenCovers::follow_primary(QScreen* primary) {
  _primary = primary;
  _refresh();
}

bool ScreenCovers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &_owner) {
    if (event->type() == QEvent::Show) {
      _shown = true;
      _refresh();
    } else if (event->type() == QEvent::Hide) {
      _shown = false;
      _clear();
    }
  }
  return false;
}

bool ScreenCovers::_wants_cover(QScreen* screen) const {
  // A screen overlapping the primary one mirrors it, at least in part. A cover there would be
  // always on top just like the break screen, and might be stacked over it; leave it uncovered.
  return screen && _primary && screen != _primary &&
         !screen->geometry().intersects(_primary->geometry());
}

void ScreenCovers::_watch(QScreen* screen) {
  // A screen that is moved (say, from mirroring the primary to beside it) may now need a cover,
  // or its cover a new place; the primary's own change moves the break screen.
  connect(screen, &QScreen::geometryChanged, this, &ScreenCovers::_refresh, Qt::UniqueConnection);
}

void ScreenCovers::_refresh() {
  if (!_shown) return;
  if (_primary && _owner.geometry() != _primary->geometry()) cover_screen(_owner, *_primary);
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (auto it = _covers.begin(); it != _covers.end();) {
    // A screen that is gone is tested by its address only, never touched.
    if (screens.contains(it->first) && _wants_cover(it->first)) {
      ++it;
    } else {
      delete it->second.data();
      it = _covers.erase(it);
    }
  }
  for (QScreen* screen : screens) cover(screen);
}

void ScreenCovers::_clear() {
  for (auto& [screen, window] : _covers) delete window.data();
  _covers.clear();
}

}  // namespace kelvora
