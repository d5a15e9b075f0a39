// The idle monitor on Linux: the first source this session offers, fed by events into a snapshot
// that the timer thread reads.
#include <QDBusConnection>
#include <algorithm>

#include "desktop/idle.h"
#include "desktop/idle_mutter.h"
#include "desktop/idle_plan.h"
#include "desktop/idle_snapshot.h"
#include "desktop/idle_wayland.h"
#include "desktop/idle_xsync.h"
#include "desktop/lock_state.h"

namespace kelvora {

namespace {

// Starts one kind of source; sets `name` and returns true when the session offers it.
bool start_source(IdleSourceKind kind, const std::shared_ptr<IdleSnapshot>& snapshot,
                  std::chrono::milliseconds notice_after, QObject* parent, QString& name) {
  switch (kind) {
    case IdleSourceKind::WAYLAND_PROTOCOL:
      if (auto* source = WaylandIdleSource::start(snapshot, notice_after, parent)) {
        name = source->protocol_name();
        return true;
      }
      return false;
    case IdleSourceKind::MUTTER:
      if (MutterIdleSource::start(QDBusConnection::sessionBus(), snapshot, notice_after, parent)) {
        name = MutterIdleSource::SERVICE;
        return true;
      }
      return false;
    case IdleSourceKind::XSYNC:
      if (XSyncIdleSource::start(snapshot, notice_after, parent)) {
        name = QStringLiteral("XSync IDLETIME");
        return true;
      }
      return false;
  }
  return false;
}

}  // namespace

IdleMonitor::IdleMonitor(QObject* parent) : IdleMonitor(IDLE_NOTICE_AFTER, parent) {}

IdleMonitor::IdleMonitor(std::chrono::seconds notice_after, QObject* parent) : QObject(parent) {
  // A notice of 0 would leave the X11 alarm no value below it to fall back to.
  notice_after = std::max(notice_after, std::chrono::seconds(1));
  auto snapshot = std::make_shared<IdleSnapshot>();
  for (IdleSourceKind kind : plan_idle_sources(this_session_facts())) {
    if (start_source(kind, snapshot, notice_after, this, source_name_)) break;
  }
  if (!has_source()) {
    reader_ = [] { return std::optional<SessionActivity>(); };
    return;
  }
  auto* lock_state = LockState::for_this_session(this);
  connect(lock_state, &LockState::changed, this,
          [snapshot](bool locked) { snapshot->set_locked(locked); });
  // The reader holds the snapshot itself, so it stays valid on the timer thread after we are gone.
  reader_ = [snapshot] {
    return std::optional<SessionActivity>(snapshot->read(IdleSnapshot::Clock::now()));
  };
}

IdleMonitor::~IdleMonitor() = default;

}  // namespace kelvora
