// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the user has been away from the keyboard and pointer, and whether the screen is locked:
// one reading per call, cheap enough for the timer thread to take every second.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace kelvora {

struct SessionActivity {
  std::int64_t idle_seconds = 0;
  bool locked = false;

  bool operator==(const SessionActivity&) const = default;
};

// How long input must have been missing before the event-based sources report it. Below this,
// idle_seconds reads 0; from then on it is exact to about a second.
inline constexpr std::chrono::seconds IDLE_NOTICE_AFTER{60};

// Picks the idle source of this session and keeps the latest reading up to date from its events.
// Lives on the main (GUI) thread; the reader it hands out may be called from any thread, also
// after the monitor is gone (it then keeps its last reading).
class IdleMonitor : public QObject {
  Q_OBJECT

 public:
  explicit IdleMonitor(QObject* parent = nullptr);
  // notice_after: see IDLE_NOTICE_AFTER (at least 1 s); shorter values cost one wake-up per idle
  // stretch longer than them, so keep it at least a few seconds.
  IdleMonitor(std::chrono::seconds notice_after, QObject* parent);
  ~IdleMonitor() override;

  // False: nothing in this session tells idle time; the reader then always answers nullopt.
  bool has_source() const { return !_source_name.isEmpty(); }
  // e.g. "XSync IDLETIME", "org.gnome.Mutter.IdleMonitor", "ext-idle-notify-v1",
  // "org_kde_kwin_idle", "GetLastInputInfo"; empty without a source.
  QString source_name() const { return _source_name; }
  std::function<std::optional<SessionActivity>()> reader() const { return _reader; }

 private:
  QString _source_name;
  std::function<std::optional<SessionActivity>()> _reader;
};

}  // namespace kelvora
