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
  bool set_up();
  // The counter now; nullopt when the server did not answer.
  std::optional<std::int64_t> query();
  void apply(std::int64_t idle_ms);
  void recheck() override;
  void sample_input() override;
  void read_events();
  void fail(const char* what);

  xcb_connection_t* connection_;
  std::uint32_t counter_ = 0;
  std::uint32_t alarm_ = 0;
  std::uint8_t first_event_ = 0;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kelvora
