// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Wayland idle notifications: the compositor tells us once input has been missing for the notice
// time and again when it comes back; nothing runs in between.
#include "desktop/idle/idle_wayland.h"

#include <QSocketNotifier>
#include <cstdio>
#include <optional>

#include "log/categories.h"
#include "module_loader/module_loader.h"
#include "modules/wayland_idle_build.h"

namespace kelvora {

namespace {

// The module's table, loaded once and kept for the life of the process; nullptr when it is not
// there. Only the main thread starts sources.
const KelvoraWaylandIdleApi* load_wayland_module() {
  static const KelvoraWaylandIdleApi* api = []() -> const KelvoraWaylandIdleApi* {
    const std::optional<QFunctionPointer> entry =
        load_module({WaylandIdleSource::MODULE, KELVORA_WAYLAND_IDLE_BUILD,
                     "the Wayland idle module", KELVORA_WAYLAND_IDLE_ENTRY});
    if (!entry) return nullptr;
    return reinterpret_cast<const KelvoraWaylandIdleApi* (*)()>(*entry)();
  }();
  return api;
}

}  // namespace

WaylandIdleSource* WaylandIdleSource::start(std::shared_ptr<IdleSnapshot> snapshot,
                                            const IdlePace& pace, QObject* parent) {
  const KelvoraWaylandIdleApi* api = load_wayland_module();
  if (api == nullptr) return nullptr;
  auto* source = new WaylandIdleSource(*api, std::move(snapshot), pace, parent);
  source->idle_ = api->open(static_cast<std::uint32_t>(pace.notice_after.count()),
                            &WaylandIdleSource::on_event, source);
  if (source->idle_ == nullptr) {
    delete source;
    return nullptr;
  }
  // Both protocols start counting at the request: the user counts as present until told otherwise.
  source->report_active();
  source->socket_ = new QSocketNotifier(api->fd(source->idle_), QSocketNotifier::Read);
  QObject::connect(source->socket_, &QSocketNotifier::activated, source,
                   [source] { source->read_events(); });
  return source;
}

WaylandIdleSource::WaylandIdleSource(const KelvoraWaylandIdleApi& api,
                                     std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace,
                                     QObject* parent)
    : IdleSource(std::move(snapshot), pace, parent), api_(api) {}

WaylandIdleSource::~WaylandIdleSource() {
  delete socket_;
  if (idle_ != nullptr) api_.close(idle_);
}

QString WaylandIdleSource::protocol_name() const {
  return QString::fromLatin1(api_.protocol(idle_));
}

void WaylandIdleSource::on_event(void* context, KelvoraWaylandIdleEvent event) {
  auto* source = static_cast<WaylandIdleSource*>(context);
  switch (event) {
    case KELVORA_WAYLAND_IDLE:
      source->report_idle(source->pace().notice_after);
      break;
    case KELVORA_WAYLAND_RESUMED:
      source->report_active();
      break;
    case KELVORA_WAYLAND_GAP_IDLE:
    case KELVORA_WAYLAND_GAP_RESUMED:
      source->gap_idle_ = event == KELVORA_WAYLAND_GAP_IDLE;
      break;
    case KELVORA_WAYLAND_SYNCED:
      source->confirm_idle();
      break;
  }
}

void WaylandIdleSource::read_events() {
  if (!failed_ && !api_.dispatch(idle_)) fail();
}

// Neither protocol can be asked for the idle time. A sync round trip stands in: the compositor
// answers in order, so a reply with no "resumed" before it means the idle reading still holds.
void WaylandIdleSource::recheck() {
  if (!failed_ && !api_.sync(idle_)) fail();
}

void WaylandIdleSource::input_watch_changed(bool on) {
  if (failed_) return;
  // Counts from the request, like the notice: no gap until the compositor says so.
  gap_idle_ = false;
  if (!api_.watch_gap(idle_, on ? static_cast<std::uint32_t>(pace().input_gap.count()) : 0)) fail();
}

void WaylandIdleSource::fail() {
  failed_ = true;
  qCWarning(log_idle,
            "kelvora: lost the Wayland connection that reports idle time (%s); time away is no "
            "longer seen",
            std::strerror(api_.error(idle_)));
  report_unknown();
  if (socket_ != nullptr) socket_->setEnabled(false);
}

}  // namespace kelvora
