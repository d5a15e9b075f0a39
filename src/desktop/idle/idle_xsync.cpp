// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// X11 idle time from the SYNC extension's IDLETIME counter, on a connection of our own so that it
// works whatever Qt runs on and never competes with Qt for events.
#include "desktop/idle/idle_xsync.h"

#include <xcb/sync.h>
#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "log/categories.h"

namespace kelvora {

namespace {

std::int64_t to_int64(xcb_sync_int64_t v) {
  return static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.hi)) << 32) | v.lo);
}

xcb_sync_int64_t from_int64(std::int64_t v) {
  const auto u = static_cast<std::uint64_t>(v);
  return xcb_sync_int64_t{static_cast<std::int32_t>(u >> 32),
                          static_cast<std::uint32_t>(u & 0xffffffffu)};
}

template <typename T>
struct FreeReply {
  void operator()(T* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

// The system counter called `wanted`, or 0. The records are read by hand: libxcb's iterator takes
// each record as 16 bytes before its name where the protocol has 14, and so misreads every name.
std::uint32_t find_counter(const xcb_sync_list_system_counters_reply_t* reply,
                           std::string_view wanted) {
  constexpr std::size_t HEAD = 14;  // CARD32 counter, INT64 resolution, CARD16 name length
  const auto* at = reinterpret_cast<const std::uint8_t*>(reply + 1);
  const auto* end =
      reinterpret_cast<const std::uint8_t*>(reply) + 32 + 4 * std::size_t{reply->length};
  for (std::uint32_t i = 0;
       i < reply->counters_len && end - at >= static_cast<std::ptrdiff_t>(HEAD); ++i) {
    std::uint32_t counter = 0;
    std::uint16_t name_length = 0;
    std::memcpy(&counter, at, sizeof counter);
    std::memcpy(&name_length, at + 12, sizeof name_length);
    if (end - at - HEAD < name_length) break;
    if (std::string_view(reinterpret_cast<const char*>(at + HEAD), name_length) == wanted)
      return counter;
    at += (HEAD + name_length + 3) & ~std::size_t{3};
  }
  return 0;
}

}  // namespace

XSyncIdleSource* XSyncIdleSource::start(std::shared_ptr<IdleSnapshot> snapshot,
                                        const IdlePace& pace, QObject* parent) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  auto* source = new XSyncIdleSource(connection, std::move(snapshot), pace, parent);
  if (!source->_set_up()) {
    delete source;
    return nullptr;
  }
  return source;
}

XSyncIdleSource::XSyncIdleSource(xcb_connection_t* connection,
                                 std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace,
                                 QObject* parent)
    : IdleSource(std::move(snapshot), pace, parent), _connection(connection) {}

XSyncIdleSource::~XSyncIdleSource() {
  delete _notifier;
  if (_alarm != 0 && !xcb_connection_has_error(_connection)) {
    xcb_sync_destroy_alarm(_connection, _alarm);
    xcb_flush(_connection);
  }
  xcb_disconnect(_connection);
}

bool XSyncIdleSource::_set_up() {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(_connection, &xcb_sync_id);
  if (extension == nullptr || !extension->present) return false;
  _first_event = extension->first_event;
  // The server answers nothing else of SYNC before it has been told our version.
  Reply<xcb_sync_initialize_reply_t> version(xcb_sync_initialize_reply(
      _connection, xcb_sync_initialize(_connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
      nullptr));
  if (!version) return false;

  Reply<xcb_sync_list_system_counters_reply_t> counters(xcb_sync_list_system_counters_reply(
      _connection, xcb_sync_list_system_counters(_connection), nullptr));
  if (!counters) return false;
  _counter = find_counter(counters.get(), "IDLETIME");
  if (_counter == 0) return false;

  const std::optional<std::int64_t> idle_ms = _query();
  if (!idle_ms) return false;

  // One alarm, switched between "idle reached the notice time" and "idle fell below it again".
  _alarm = xcb_generate_id(_connection);
  xcb_sync_create_alarm_value_list_t values{};
  values.counter = _counter;
  values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
  values.value = from_int64(pace().notice_after.count());
  values.testType = XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON;
  values.delta = from_int64(0);
  values.events = 1;
  const uint32_t mask = XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE |
                        XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS;
  if (Reply<xcb_generic_error_t> error(xcb_request_check(
          _connection, xcb_sync_create_alarm_aux_checked(_connection, _alarm, mask, &values)));
      error) {
    _alarm = 0;
    return false;
  }
  _apply(*idle_ms);

  _notifier = new QSocketNotifier(xcb_get_file_descriptor(_connection), QSocketNotifier::Read);
  QObject::connect(_notifier, &QSocketNotifier::activated, this, [this] { _read_events(); });
  // Replies waited for above may have brought events along.
  _read_events();
  return !xcb_connection_has_error(_connection);
}

std::optional<std::int64_t> XSyncIdleSource::_query() {
  Reply<xcb_sync_query_counter_reply_t> value(xcb_sync_query_counter_reply(
      _connection, xcb_sync_query_counter(_connection, _counter), nullptr));
  if (!value) return std::nullopt;
  return to_int64(value->counter_value);
}

// Stores what `idle_ms` means and arms the alarm for the next change.
void XSyncIdleSource::_apply(std::int64_t idle_ms) {
  const std::int64_t notice = pace().notice_after.count();
  const bool idle = idle_ms >= notice;
  if (idle)
    _report_idle(std::chrono::milliseconds(idle_ms));
  else
    _report_active();
  // A comparison alarm with no delta fires once and goes inactive; changing it re-arms it. Going
  // below notice - 1 instead of below the current value also catches input that came between
  // the alarm and this change: the alarm then fires at once.
  xcb_sync_change_alarm_value_list_t values{};
  values.value = from_int64(idle ? notice - 1 : notice);
  values.testType =
      idle ? XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON : XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON;
  xcb_sync_change_alarm_aux(_connection, _alarm, XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE,
                            &values);
  xcb_flush(_connection);
}

void XSyncIdleSource::_read_events() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(_connection)) {
    Reply<xcb_generic_event_t> owned(event);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == 0) {
      const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
      qCWarning(log_idle, "kelvora: the X server refused an idle-time request (error %u)",
                static_cast<unsigned>(error->error_code));
    } else if (type == _first_event + XCB_SYNC_ALARM_NOTIFY) {
      const auto* notify = reinterpret_cast<const xcb_sync_alarm_notify_event_t*>(event);
      if (notify->alarm == _alarm && notify->state != XCB_SYNC_ALARMSTATE_DESTROYED)
        _apply(to_int64(notify->counter_value));
    }
  }
  if (xcb_connection_has_error(_connection)) _fail("lost the X connection that reports idle time");
}

// The alarm may have been lost (a server reset keeps the connection but not always the alarm):
// the counter itself says what the reading is and the alarm is armed anew.
void XSyncIdleSource::_recheck() {
  if (xcb_connection_has_error(_connection)) return;
  if (const auto idle_ms = _query())
    _apply(*idle_ms);
  else
    _read_events();
}

void XSyncIdleSource::_sample_input() {
  if (xcb_connection_has_error(_connection)) return;
  if (const auto idle_ms = _query()) _report_input(*idle_ms < pace().input_gap.count());
  // Replies waited for may have brought events along.
  _read_events();
}

void XSyncIdleSource::_fail(const char* what) {
  qCWarning(log_idle, "kelvora: %s; time away is no longer seen", what);
  _report_unknown();
  if (_notifier != nullptr) _notifier->setEnabled(false);
}

}  // namespace kelvora
