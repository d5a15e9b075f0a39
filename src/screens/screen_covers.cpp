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
    : QObject(&owner), owner_(owner), primary_(QGuiApplication::primaryScreen()) {
  owner.installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    watch(screen);
    cover(screen);
  });
  // Handled at once, not later: right after this signal the toolkit moves the windows still on
  // the removed screen to the primary one, where a cover would hide the break screen.
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenCovers::uncover);
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenCovers::follow_primary);
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
}

ScreenCovers::~ScreenCovers() {
  clear();
}

void ScreenCovers::cover(QScreen* screen) {
  if (!shown_ || !wants_cover(screen)) return;
  const auto it = std::find_if(covers_.begin(), covers_.end(),
                               [screen](const auto& entry) { return entry.first == screen; });
  if (it != covers_.end() && it->second) {
    if (it->second->geometry() != screen->geometry()) cover_screen(*it->second, *screen);
    return;
  }
  if (it != covers_.end()) covers_.erase(it);
  covers_.emplace_back(screen, make_cover(*screen));
}

void ScreenCovers::uncover(QScreen* screen) {
  const auto it = std::find_if(covers_.begin(), covers_.end(),
                               [screen](const auto& entry) { return entry.first == screen; });
  if (it == covers_.end()) return;
  delete it->second.data();
  covers_.erase(it);
}

void ScreenCovers::follow_primary(QScreen* primary) {
  primary_ = primary;
  refresh();
}

bool ScreenCovers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &owner_) {
    if (event->type() == QEvent::Show) {
      shown_ = true;
      refresh();
    } else if (event->type() == QEvent::Hide) {
      shown_ = false;
      clear();
    }
  }
  return false;
}

bool ScreenCovers::wants_cover(QScreen* screen) const {
  // A screen overlapping the primary one mirrors it, at least in part. A cover there would be
  // always on top just like the break screen, and might be stacked over it; leave it uncovered.
  return screen && primary_ && screen != primary_ &&
         !screen->geometry().intersects(primary_->geometry());
}

void ScreenCovers::watch(QScreen* screen) {
  // A screen that is moved (say, from mirroring the primary to beside it) may now need a cover,
  // or its cover a new place; the primary's own change moves the break screen.
  connect(screen, &QScreen::geometryChanged, this, &ScreenCovers::refresh, Qt::UniqueConnection);
}

void ScreenCovers::refresh() {
  if (!shown_) return;
  if (primary_ && owner_.geometry() != primary_->geometry()) cover_screen(owner_, *primary_);
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (auto it = covers_.begin(); it != covers_.end();) {
    // A screen that is gone is tested by its address only, never touched.
    if (screens.contains(it->first) && wants_cover(it->first)) {
      ++it;
    } else {
      delete it->second.data();
      it = covers_.erase(it);
    }
  }
  for (QScreen* screen : screens) cover(screen);
}

void ScreenCovers::clear() {
  for (auto& [screen, window] : covers_) delete window.data();
  covers_.clear();
}

}  // namespace kelvora
