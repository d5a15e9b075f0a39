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
  source->_idle = api->open(static_cast<std::uint32_t>(pace.notice_after.count()),
                            &WaylandIdleSource::_on_event, source);
  if (source->_idle == nullptr) {
    delete source;
    return nullptr;
  }
  // Both protocols start counting at the request: the user counts as present until told otherwise.
  source->_report_active();
  source->_socket = new QSocketNotifier(api->fd(source->_idle), QSocketNotifier::Read);
  QObject::connect(source->_socket, &QSocketNotifier::activated, source,
                   [source] { source->_read_events(); });
  return source;
}

WaylandIdleSource::WaylandIdleSource(const KelvoraWaylandIdleApi& api,
                                     std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace,
                                     QObject* parent)
    : IdleSource(std::move(snapshot), pace, parent), _api(api) {}

WaylandIdleSource::~WaylandIdleSource() {
  delete _socket;
  if (_idle != nullptr) _api.close(_idle);
}

QString WaylandIdleSource::protocol_name() const {
  return QString::fromLatin1(_api.protocol(_idle));
}

void WaylandIdleSource::_on_event(void* context, KelvoraWaylandIdleEvent event) {
  auto* source = static_cast<WaylandIdleSource*>(context);
  switch (event) {
    case kelvora_wayland_idle:
      source->_report_idle(source->pace().notice_after);
      break;
    case kelvora_wayland_resumed:
      source->_report_active();
      break;
    case kelvora_wayland_gap_idle:
    case kelvora_wayland_gap_resumed:
      source->_gap_idle = event == kelvora_wayland_gap_idle;
      break;
    case kelvora_wayland_synced:
      source->_confirm_idle();
      break;
  }
}

void WaylandIdleSource::_read_events() {
  if (!_failed && !_api.dispatch(_idle)) _fail();
}

// Neither protocol can be asked for the idle time. A sync round trip stands in: the compositor
// answers in order, so a reply with no "resumed" before it means the idle reading still holds.
void WaylandIdleSource::_recheck() {
  if (!_failed && !_api.sync(_idle)) _fail();
}

void WaylandIdleSource::_input_watch_changed(bool on) {
  if (_failed) return;
  // Counts from the request, like the notice: no gap until the compositor says so.
  _gap_idle = false;
  if (!_api.watch_gap(_idle, on ? static_cast<std::uint32_t>(pace().input_gap.count()) : 0))
    _fail();
}

void WaylandIdleSource::_fail() {
  _failed = true;
  qCWarning(log_idle,
            "kelvora: lost the Wayland connection that reports idle time (%s); time away is no "
            "longer seen",
            std::strerror(_api.error(_idle)));
  _report_unknown();
  if (_socket != nullptr) _socket->setEnabled(false);
}

}  // namespace kelvora
