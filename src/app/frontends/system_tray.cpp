// Polling is the portable way: the toolkit gives no signal when a tray host appears.
#include "app/frontends/system_tray.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSystemTrayIcon>
#include <QThread>
#include <algorithm>

namespace kelvora {
namespace {
constexpr std::chrono::milliseconds POLL{250};
}

bool wait_for_system_tray(std::chrono::milliseconds limit) {
  const QDeadlineTimer deadline(limit);
  while (!QSystemTrayIcon::isSystemTrayAvailable()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
    QThread::msleep(static_cast<unsigned long>(std::min(POLL, left).count()));
  }
  return true;
}

}  // namespace kelvora
