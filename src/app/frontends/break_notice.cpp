// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frontends/break_notice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <mutex>

namespace kelvora {

namespace {
const QString START_NOW = QStringLiteral("start-now");
const QString LATER = QStringLiteral("later");
}  // namespace

// What the timer's thread holds: a pointer that the notice clears when it goes, under a lock, so
// a call can never reach a notice that is gone.
struct BreakNotice::Mailbox {
  std::mutex mutex;
  BreakNotice* notice = nullptr;

  template <typename F>
  void post(F&& call) {
    std::lock_guard lock(mutex);
    if (notice) QMetaObject::invokeMethod(notice, std::forward<F>(call), Qt::QueuedConnection);
  }
};

BreakNotice::BreakNotice(Notifications& notifications, BreakTimer& timer)
    : _notifications(notifications), _timer(timer), _mailbox(std::make_shared<Mailbox>()) {
  _mailbox->notice = this;
  connect(&_notifications, &Notifications::action_invoked, this,
          [this](uint id, const QString& key) {
            if (!_shown || id != *_shown || !_due) return;
            const std::uint64_t due = *_due;
            _shown.reset();
            _due.reset();
            if (key == START_NOW) _timer.start_now(due);
            if (key == LATER) _timer.postpone(POSTPONE_SECONDS, due);
          });
  connect(&_notifications, &Notifications::closed, this, [this](uint id) {
    if (!_shown || id != *_shown) return;
    _shown.reset();
    _due.reset();
  });
}

BreakNotice::~BreakNotice() {
  std::lock_guard lock(_mailbox->mutex);
  _mailbox->notice = nullptr;
}

BreakTimer::Notice BreakNotice::notice_hook() {
  return [mailbox = _mailbox](std::int64_t seconds_left, std::uint64_t due_break) {
    mailbox->post(
        [mailbox, seconds_left, due_break] { mailbox->notice->show(seconds_left, due_break); });
  };
}

BreakTimer::Withdraw BreakNotice::withdraw_hook() {
  return [mailbox = _mailbox] { mailbox->post([mailbox] { mailbox->notice->withdraw(); }); };
}

void BreakNotice::show(std::int64_t seconds_left, std::uint64_t due_break) {
  withdraw();
  _due = due_break;
  // English has its own text for one second; the other count goes through the plural forms of
  // the user's language.
  const int count = static_cast<int>(seconds_left);
  const QString summary =
      count == 1
          ? QCoreApplication::translate("BreakNotice", "Break in 1 second")
          : QCoreApplication::translate("BreakNotice", "Break in %Ln seconds", nullptr, count);
  _notifications.show(summary, QString(),
                      {{START_NOW, QCoreApplication::translate("BreakNotice", "Start now")},
                       {LATER, QCoreApplication::translate("BreakNotice", "5 more minutes")}},
                      [self = QPointer<BreakNotice>(this), due_break](std::optional<uint> id) {
                        if (!self || !id) return;
                        // Withdrawn while the server was still answering: it goes as soon as it has
                        // an id.
                        if (self->_due != due_break)
                          self->_notifications.close(*id);
                        else
                          self->_shown = id;
                      });
}

void BreakNotice::withdraw() {
  if (_shown) _notifications.close(*_shown);
  _shown.reset();
  _due.reset();
}

}  // namespace kelvora
