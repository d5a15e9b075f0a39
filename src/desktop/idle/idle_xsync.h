// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle time on X11: the server's IDLETIME counter, watched with two alarms so that nothing runs
// until input has been missing for the notice time, and again when input comes back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "desktop/idle/idle_source.h"

struct xcb_connection_t;
class QSocketNotifier;

namespace kelvora {

class XSyncIdleSource : public IdleSource {
 public:
  // Connects to $DISPLAY; nullptr when there is no X server or it has no IDLETIME counter.
  static XSyncIdleSource* start(std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace,
                                QObject* parent);
  ~XSyncIdleSource() override;

 private:
  XSyncIdleSource(xcb_connection_t* connection, std::shared_ptr<IdleSnapshot> snapshot,
                  const IdlePace& pace, QObject* parent);
  bool _set_up();
  // The counter now; nullopt when the server did not answer.
  std::optional<std::int64_t> _query();
  void _apply(std::int64_t idle_ms);
  void _recheck() override;
  void _sample_input() override;
  void _read_events();
  void _fail(const char* what);

  xcb_connection_t* _connection;
  std::uint32_t _counter = 0;
  std::uint32_t _alarm = 0;
  std::uint8_t _first_event = 0;
  QSocketNotifier* _notifier = nullptr;
};

}  // namespace kelvora
