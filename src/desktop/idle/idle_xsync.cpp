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
  if (!source->set_up()) {
    delete source;
    return nullptr;
  }
  return source;
}

XSyncIdleSource::XSyncIdleSource(xcb_connection_t* connection,
                                 std::shared_ptr<IdleSnapshot> snapshot, const IdlePace& pace,
                                 QObject* parent)
    : IdleSource(std::move(snapshot), pace, parent), connection_(connection) {}

XSyncIdleSource::~XSyncIdleSource() {
  delete notifier_;
  if (alarm_ != 0 && !xcb_connection_has_error(connection_)) {
    xcb_sync_destroy_alarm(connection_, alarm_);
    xcb_flush(connection_);
  }
  xcb_disconnect(connection_);
}

bool XSyncIdleSource::set_up() {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_sync_id);
  if (extension == nullptr || !extension->present) return false;
  first_event_ = extension->first_event;
  // The server answers nothing else of SYNC before it has been told our version.
  Reply<xcb_sync_initialize_reply_t> version(xcb_sync_initialize_reply(
      connection_, xcb_sync_initialize(connection_, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
      nullptr));
  if (!version) return false;

  Reply<xcb_sync_list_system_counters_reply_t> counters(xcb_sync_list_system_counters_reply(
      connection_, xcb_sync_list_system_counters(connection_), nullptr));
  if (!counters) return false;
  counter_ = find_counter(counters.get(), "IDLETIME");
  if (counter_ == 0) return false;

  const std::optional<std::int64_t> idle_ms = query();
  if (!idle_ms) return false;

  // One alarm, switched between "idle reached the notice time" and "idle fell below it again".
  alarm_ = xcb_generate_id(connection_);
  xcb_sync_create_alarm_value_list_t values{};
  values.counter = counter_;
  values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
  values.value = from_int64(pace().notice_after.count());
  values.testType = XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON;
  values.delta = from_int64(0);
  values.events = 1;
  const uint32_t mask = XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE |
                        XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS;
  if (Reply<xcb_generic_error_t> error(xcb_request_check(
          connection_, xcb_sync_create_alarm_aux_checked(connection_, alarm_, mask, &values)));
      error) {
    alarm_ = 0;
    return false;
  }
  apply(*idle_ms);

  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
  QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { read_events(); });
  // Replies waited for above may have brought events along.
  read_events();
  return !xcb_connection_has_error(connection_);
}

std::optional<std::int64_t> XSyncIdleSource::query() {
  Reply<xcb_sync_query_counter_reply_t> value(xcb_sync_query_counter_reply(
      connection_, xcb_sync_query_counter(connection_, counter_), nullptr));
  if (!value) return std::nullopt;
  return to_int64(value->counter_value);
}

// Stores what `idle_ms` means and arms the alarm for the next change.
void XSyncIdleSource::apply(std::int64_t idle_ms) {
  const std::int64_t notice = pace().notice_after.count();
  const bool idle = idle_ms >= notice;
  if (idle)
    report_idle(std::chrono::milliseconds(idle_ms));
  else
    report_active();
  // A comparison alarm with no delta fires once and goes inactive; changing it re-arms it. Going
  // below notice - 1 instead of below the current value also catches input that came between
  // the alarm and this change: the alarm then fires at once.
  xcb_sync_change_alarm_value_list_t values{};
  values.value = from_int64(idle ? notice - 1 : notice);
  values.testType =
      idle ? XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON : XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON;
  xcb_sync_change_alarm_aux(connection_, alarm_, XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE,
                            &values);
  xcb_flush(connection_);
}

void XSyncIdleSource::read_events() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    Reply<xcb_generic_event_t> owned(event);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == 0) {
      const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
      qCWarning(log_idle, "kelvora: the X server refused an idle-time request (error %u)",
                static_cast<unsigned>(error->error_code));
    } else if (type == first_event_ + XCB_SYNC_ALARM_NOTIFY) {
      const auto* notify = reinterpret_cast<const xcb_sync_alarm_notify_event_t*>(event);
      if (notify->alarm == alarm_ && notify->state != XCB_SYNC_ALARMSTATE_DESTROYED)
        apply(to_int64(notify->counter_value));
    }
  }
  if (xcb_connection_has_error(connection_)) fail("lost the X connection that reports idle time");
}

// The alarm may have been lost (a server reset keeps the connection but not always the alarm):
// the counter itself says what the reading is and the alarm is armed anew.
void XSyncIdleSource::recheck() {
  if (xcb_connection_has_error(connection_)) return;
  if (const auto idle_ms = query())
    apply(*idle_ms);
  else
    read_events();
}

void XSyncIdleSource::sample_input() {
  if (xcb_connection_has_error(connection_)) return;
  if (const auto idle_ms = query()) report_input(*idle_ms < pace().input_gap.count());
  // Replies waited for may have brought events along.
  read_events();
}

void XSyncIdleSource::fail(const char* what) {
  qCWarning(log_idle, "kelvora: %s; time away is no longer seen", what);
  report_unknown();
  if (notifier_ != nullptr) notifier_->setEnabled(false);
}

}  // namespace kelvora
