// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice before a break: a desktop notification with "Start now" and "5 more minutes".
// The timer asks for it from its own thread; the notification is posted on the main thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "desktop/notifications/notifications.h"
#include "scheduling/break_timer.h"

namespace kelvora {

// "5 more minutes".
inline constexpr std::int64_t POSTPONE_SECONDS = 300;

class BreakNotice : public QObject {
 public:
  BreakNotice(Notifications& notifications, BreakTimer& timer);
  ~BreakNotice() override;

  // The timer's hooks: safe from any thread, and harmless once this object is gone.
  BreakTimer::Notice notice_hook();
  BreakTimer::Withdraw withdraw_hook();

  // Main thread: shows the notice of `due_break`; no server means nothing is shown.
  void show(std::int64_t seconds_left, std::uint64_t due_break);
  // Main thread: takes the notice away, also one whose server has not yet given it an id.
  void withdraw();

 private:
  struct Mailbox;
  Notifications& _notifications;
  BreakTimer& _timer;
  std::shared_ptr<Mailbox> _mailbox;
  // The due break of the notice that is up or on its way, and that notice's id once known.
  std::optional<std::uint64_t> _due;
  std::optional<uint> _shown;
};

}  // namespace kelvora
