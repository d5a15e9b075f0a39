// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// During a break, a plain Navy window on every screen other than the break screen's own, kept in
// step with screens plugged in, removed, moved or made primary while the break lasts.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

class QEvent;
class QScreen;

namespace kelvora {

// Lives as a child of the break screen's window (`owner`), so no cover outlives it. Each cover is
// a top-level window named "screen_cover" on the screen it covers. Covers exist
// only while the owner is shown: they appear with it and are destroyed the moment it hides,
// whichever way it closes. The owner is kept on the primary screen.
class ScreenCovers : public QObject {
  Q_OBJECT

 public:
  explicit ScreenCovers(QWidget& owner);
  ~ScreenCovers() override;
  ScreenCovers(const ScreenCovers&) = delete;
  ScreenCovers& operator=(const ScreenCovers&) = delete;

  // The handlers of the toolkit's screenAdded, screenRemoved and primaryScreenChanged.
  // Covers `screen` unless it holds the break screen; a second call refits the cover.
  void cover(QScreen* screen);
  // Destroys the cover of `screen`, if it has one.
  void uncover(QScreen* screen);
  // Moves the break screen to `primary` and covers every other screen instead.
  void follow_primary(QScreen* primary);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool _wants_cover(QScreen* screen) const;
  void _watch(QScreen* screen);
  void _refresh();
  void _clear();

  QWidget& _owner;
  QPointer<QScreen> _primary;
  bool _shown = false;
  std::vector<std::pair<QScreen*, QPointer<QWidget>>> _covers;
};

}  // namespace kelvora
