// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Wayland source against a small compositor of our own (libwayland-server on its own thread)
// that offers a seat and either idle protocol and sends idle and resumed when the test says.
#include <gtest/gtest.h>

#include <sys/eventfd.h>
#include <unistd.h>
#include <wayland-server.h>

#include <QTemporaryDir>
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "desktop/idle/idle_snapshot.h"
#include "desktop/idle/idle_wayland.h"
#include "desktop/idle_test_bus.h"
#include "ext-idle-notify-v1-server-protocol.h"
#include "idle-server-protocol.h"

namespace kelvora {
namespace {

using namespace std::chrono_literals;
using test::settle;
using test::wait_until;

// Owns a display and the thread that runs its loop. While that thread runs, the resource lists,
// the request log and the stop flag are touched there alone: the protocol callbacks run on it, and
// the test's thread gets in through run(). So these members have no lock; the mutex guards just
// the job queue.
class FakeCompositor {
 public:
  struct Offers {
    bool ext_idle_notify;
    bool kde_idle;
  };

  // Socket, globals and wake-up source are all set up before the thread starts, so none of this
  // needs run(). Each global gets `this` as its data, which the bind functions for the idle
  // protocols pass on to their resources.
  explicit FakeCompositor(Offers offers) : _display(wl_display_create()) {
    _loop = wl_display_get_event_loop(_display);
    const char* name = wl_display_add_socket_auto(_display);
    if (name != nullptr) _socket = name;
    wl_global_create(_display, &wl_seat_interface, 1, this, _bind_seat);
    if (offers.ext_idle_notify)
      wl_global_create(_display, &ext_idle_notifier_v1_interface, 1, this, _bind_ext);
    if (offers.kde_idle)
      wl_global_create(_display, &org_kde_kwin_idle_interface, 1, this, _bind_kde);
    // The loop below waits without a time limit, so a write to this eventfd is what brings it
    // round to a job while no client is talking.
    _wake_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    _wake_source = wl_event_loop_add_fd(_loop, _wake_fd, WL_EVENT_READABLE, _run_jobs, this);
    _thread = std::thread([this] {
      while (!_stopped) {
        wl_event_loop_dispatch(_loop, -1);
        // Events sent by jobs or request handlers are only queued in the client's buffer; without
        // this flush they could stay there while the next dispatch waits.
        wl_display_flush_clients(_display);
      }
    });
  }

  ~FakeCompositor() {
    // The flag is set by a job, which also wakes the loop from its endless wait; a plain
    // assignment here would leave join() hanging.
    run([this] { _stopped = true; });
    _thread.join();
    // The display's own loop does not free the sources added to it.
    wl_event_source_remove(_wake_source);
    // Runs the destroy callbacks of resources that are still alive, and those erase from the
    // lists. It happens on the caller's thread, after the join, while the members still exist.
    wl_display_destroy_clients(_display);
    wl_display_destroy(_display);
    close(_wake_fd);
  }

  const std::string& socket() const { return _socket; }

  // Runs `job` on the compositor's thread and waits for it.
  void run(std::function<void()> job) {
    // `job` and `done` can be captured by reference because this call does not return before the
    // job has run. Never call it from within a job: the compositor's thread would then wait for
    // itself.
    std::promise<void> done;
    {
      std::lock_guard lock(_mutex);
      _jobs.emplace_back([&] {
        job();
        done.set_value();
      });
    }
    // Written after the job is queued, so the woken thread is sure to find it. Several writes
    // before one read add up to a single wake-up, which is enough because _run_jobs takes the
    // whole queue.
    const std::uint64_t one = 1;
    (void)!write(_wake_fd, &one, sizeof one);
    done.get_future().wait();
  }

  // Returns once the events are queued, not once the client has handled them, so tests follow it
  // with wait_until.
  void send_idle() {
    run([this] {
      for (wl_resource* r : _ext_notifications) ext_idle_notification_v1_send_idled(r);
      for (wl_resource* r : _kde_timeouts) org_kde_kwin_idle_timeout_send_idle(r);
    });
  }

  void send_resumed() {
    run([this] {
      for (wl_resource* r : _ext_notifications) ext_idle_notification_v1_send_resumed(r);
      for (wl_resource* r : _kde_timeouts) org_kde_kwin_idle_timeout_send_resumed(r);
    });
  }

  // Requested timeouts, as "ext <ms>" or "kde <ms>", and how many are still alive.
  std::vector<std::string> requests() {
    // Copied on the compositor's thread, so a request handler cannot be appending to the log at
    // the same time.
    std::vector<std::string> copy;
    run([&] { copy = _requests; });
    return copy;
  }
  std::size_t alive() {
    std::size_t n = 0;
    run([&] { n = _ext_notifications.size() + _kde_timeouts.size(); });
    return n;
  }

 private:
  // Works for resources whose user data was set to the compositor; the seat's is null.
  static FakeCompositor* _self(wl_resource* r) {
    return static_cast<FakeCompositor*>(wl_resource_get_user_data(r));
  }
  // Destroying the resource triggers the callback given to wl_resource_set_implementation, and for
  // notices that callback takes them off their list.
  static void _destroy_request(wl_client*, wl_resource* r) { wl_resource_destroy(r); }
  static void _forget(std::vector<wl_resource*>& list, wl_resource* r) { std::erase(list, r); }

  static void _bind_seat(wl_client* client, void*, uint32_t version, uint32_t id) {
    // An empty table: a client can name the seat as an argument but must send it no requests.
    // Version 1 of wl_seat has no release request either.
    static const struct wl_seat_interface seat_requests = {};
    wl_resource* r = wl_resource_create(client, &wl_seat_interface, version, id);
    wl_resource_set_implementation(r, &seat_requests, nullptr, nullptr);
  }

  static void _bind_ext(wl_client* client, void* data, uint32_t version, uint32_t id) {
    // libwayland keeps the pointer to a request table, so the tables are static. Their entries
    // must stand in the order of the protocol's requests.
    static const struct ext_idle_notification_v1_interface notification_requests = {
        _destroy_request};
    static const struct ext_idle_notifier_v1_interface notifier_requests = {
        _destroy_request,
        [](wl_client* client, wl_resource* notifier, uint32_t id, uint32_t timeout, wl_resource*) {
          FakeCompositor* c = _self(notifier);
          wl_resource* r = wl_resource_create(client, &ext_idle_notification_v1_interface,
                                              wl_resource_get_version(notifier), id);
          // The callback has to be a plain function and can capture nothing, so it finds the list
          // through the user data `c`. It runs both when the client destroys the notice and when
          // the client disconnects.
          wl_resource_set_implementation(r, &notification_requests, c, [](wl_resource* r) {
            _forget(_self(r)->_ext_notifications, r);
          });
          c->_ext_notifications.push_back(r);
          // The log only grows, while the list above shrinks as notices are destroyed: after two
          // requests and one destroy, requests() has 2 entries and alive() is 1.
          c->_requests.push_back("ext " + std::to_string(timeout));
        }};
    wl_resource* r = wl_resource_create(client, &ext_idle_notifier_v1_interface, version, id);
    wl_resource_set_implementation(r, &notifier_requests, data, nullptr);
  }

  static void _bind_kde(wl_client* client, void* data, uint32_t version, uint32_t id) {
    // The second entry accepts its request and does nothing.
    static const struct org_kde_kwin_idle_timeout_interface timeout_requests = {
        _destroy_request, [](wl_client*, wl_resource*) {}};
    // Here the seat comes before the timeout, the other way round from the ext protocol.
    static const struct org_kde_kwin_idle_interface idle_requests = {
        [](wl_client* client, wl_resource* idle, uint32_t id, wl_resource*, uint32_t timeout) {
          FakeCompositor* c = _self(idle);
          wl_resource* r = wl_resource_create(client, &org_kde_kwin_idle_timeout_interface,
                                              wl_resource_get_version(idle), id);
          wl_resource_set_implementation(
              r, &timeout_requests, c, [](wl_resource* r) { _forget(_self(r)->_kde_timeouts, r); });
          c->_kde_timeouts.push_back(r);
          c->_requests.push_back("kde " + std::to_string(timeout));
        }};
    wl_resource* r = wl_resource_create(client, &org_kde_kwin_idle_interface, version, id);
    wl_resource_set_implementation(r, &idle_requests, data, nullptr);
  }

  static int _run_jobs(int fd, uint32_t, void* data) {
    auto* c = static_cast<FakeCompositor*>(data);
    // Reading sets the eventfd's counter back to zero; otherwise the fd would stay readable and
    // the loop would call this again without end.
    std::uint64_t count;
    (void)!read(fd, &count, sizeof count);
    std::deque<std::function<void()>> jobs;
    {
      std::lock_guard lock(c->_mutex);
      // The queue is taken under the lock but run without it, so other threads can queue jobs
      // meanwhile.
      jobs.swap(c->_jobs);
    }
    for (auto& job : jobs) job();
    return 0;
  }

  wl_display* _display;
  wl_event_loop* _loop = nullptr;
  std::string _socket;
  int _wake_fd = -1;
  wl_event_source* _wake_source = nullptr;
  std::thread _thread;
  std::mutex _mutex;
  std::deque<std::function<void()>> _jobs;
  bool _stopped = false;  // touched on the compositor's thread only
  std::vector<wl_resource*> _ext_notifications;
  std::vector<wl_resource*> _kde_timeouts;
  std::vector<std::string> _requests;
};

class WaylandIdleTest : public testing::Test {
 protected:
  // Both the compositor's socket and the client's lookup go by XDG_RUNTIME_DIR, so a temporary
  // directory keeps the tests apart from a real session.
  void SetUp() override {
    ASSERT_TRUE(_runtime.isValid());
    _saved_runtime = qgetenv("XDG_RUNTIME_DIR");
    _saved_display = qgetenv("WAYLAND_DISPLAY");
    qputenv("XDG_RUNTIME_DIR", _runtime.path().toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_RUNTIME_DIR", _saved_runtime);
    qputenv("WAYLAND_DISPLAY", _saved_display);
  }

  // Must come before WaylandIdleSource::start, since it points WAYLAND_DISPLAY at the new socket.
  std::unique_ptr<FakeCompositor> _compositor(FakeCompositor::Offers offers) {
    auto c = std::make_unique<FakeCompositor>(offers);
    EXPECT_FALSE(c->socket().empty());
    qputenv("WAYLAND_DISPLAY", QByteArray::fromStdString(c->socket()));
    return c;
  }

  // nullopt: the reading is unknown.
  std::optional<std::int64_t> _idle_seconds() const {
    const auto reading = _snapshot->read(IdleSnapshot::Clock::now());
    if (!reading) return std::nullopt;
    return reading->idle_seconds;
  }

  QTemporaryDir _runtime;
  QByteArray _saved_runtime, _saved_display;
  std::shared_ptr<IdleSnapshot> _snapshot = std::make_shared<IdleSnapshot>();
};

TEST_F(WaylandIdleTest, EitherProtocolIdlesAndResumes) {
  const struct {
    FakeCompositor::Offers offers;
    const char* protocol;
    const char* request;
  } cases[] = {
      {{true, true}, "ext-idle-notify-v1", "ext 60000"},
      {{false, true}, "org_kde_kwin_idle", "kde 60000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.protocol);
    auto fake = _compositor(c.offers);
    std::unique_ptr<WaylandIdleSource> source(
        WaylandIdleSource::start(_snapshot, IdlePace(60s), nullptr));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->protocol_name().toStdString(), c.protocol);
    // Checked without waiting, so the test counts on start() having got its request to the
    // compositor before it returns.
    EXPECT_EQ(fake->requests(), std::vector<std::string>{c.request}) << "one notice, nothing else";
    EXPECT_EQ(_idle_seconds(), 0);

    fake->send_idle();
    // Nobody waits a minute here: the idle event itself stands for the 60 s asked for, so the
    // reading goes from 0 to 60.
    ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 60; }));
    fake->send_resumed();
    ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 0; }));

    source.reset();
    EXPECT_TRUE(wait_until([&] { return fake->alive() == 0; })) << "the notice is given back";
  }
}

// While a lock is reported, input is watched by a second notice at the gap, given back after.
TEST_F(WaylandIdleTest, WatchingInputAddsANoticeAtTheGap) {
  auto fake = _compositor({true, false});
  std::unique_ptr<WaylandIdleSource> source(
      WaylandIdleSource::start(_snapshot, IdlePace(60s), nullptr));
  ASSERT_NE(source, nullptr);
  source->watch_input(true);
  ASSERT_TRUE(wait_until([&] { return fake->requests().size() == 2; }));
  EXPECT_EQ(fake->requests().back(), "ext 10000");
  source->watch_input(false);
  // The log still has 2 entries at this point; only the count of live notices shows that one was
  // given back.
  EXPECT_TRUE(wait_until([&] { return fake->alive() == 1; }));
}

TEST_F(WaylandIdleTest, NoIdleProtocolIsNoSource) {
  // The seat is still offered, so it is the lack of an idle protocol alone that makes start()
  // return null.
  auto fake = _compositor({false, false});
  EXPECT_EQ(WaylandIdleSource::start(_snapshot, IdlePace(60s), nullptr), nullptr);
}

TEST_F(WaylandIdleTest, NoCompositorIsNoSource) {
  qputenv("WAYLAND_DISPLAY", "kelvora-no-such-socket");
  EXPECT_EQ(WaylandIdleSource::start(_snapshot, IdlePace(60s), nullptr), nullptr);
}

TEST_F(WaylandIdleTest, ACompositorThatGoesAwayLeavesAnUnknownReading) {
  auto fake = _compositor({true, false});
  std::unique_ptr<WaylandIdleSource> source(
      WaylandIdleSource::start(_snapshot, IdlePace(60s), nullptr));
  ASSERT_NE(source, nullptr);
  fake->send_idle();
  // A known reading first, so that the unknown one below is a real change.
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 60; }));
  // Capture has to begin before the compositor goes, because losing it is what prints the message.
  testing::internal::CaptureStderr();
  fake.reset();
  EXPECT_TRUE(wait_until([&] { return !_idle_seconds(); }));
  // Leaves time for the message in case it is printed after the reading has changed.
  settle(100);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("kelvora: lost the Wayland connection"), std::string::npos) << err;
}

}  // namespace
}  // namespace kelvora
