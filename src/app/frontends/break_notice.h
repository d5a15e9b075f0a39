// The notice before a break: a desktop notification with "Start now" and "5 more minutes".
// The timer asks for it from its own thread; the notification is posted on the main thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "desktop/notifications.h"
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
  // Wraps the timer's `start_break` so that a notice still on screen is taken away.
  BreakTimer::StartBreak start_break_hook(BreakTimer::StartBreak start_break);

  // Main thread: shows the notice; no server means nothing is shown.
  void show(std::int64_t seconds_left);
  // Main thread: takes a notice still on screen away.
  void withdraw();

 private:
  struct Mailbox;
  Notifications& _notifications;
  BreakTimer& _timer;
  std::shared_ptr<Mailbox> _mailbox;
  std::optional<uint> _shown;
};

}  // namespace kelvora
