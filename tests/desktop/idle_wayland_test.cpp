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

class FakeCompositor {
 public:
  struct Offers {
    bool ext_idle_notify;
    bool kde_idle;
  };

  explicit FakeCompositor(Offers offers) : display_(wl_display_create()) {
    loop_ = wl_display_get_event_loop(display_);
    const char* name = wl_display_add_socket_auto(display_);
    if (name != nullptr) socket_ = name;
    wl_global_create(display_, &wl_seat_interface, 1, this, bind_seat);
    if (offers.ext_idle_notify)
      wl_global_create(display_, &ext_idle_notifier_v1_interface, 1, this, bind_ext);
    if (offers.kde_idle)
      wl_global_create(display_, &org_kde_kwin_idle_interface, 1, this, bind_kde);
    wake_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    wake_source_ = wl_event_loop_add_fd(loop_, wake_fd_, WL_EVENT_READABLE, run_jobs, this);
    thread_ = std::thread([this] {
      while (!stopped_) {
        wl_event_loop_dispatch(loop_, -1);
        wl_display_flush_clients(display_);
      }
    });
  }

  ~FakeCompositor() {
    run([this] { stopped_ = true; });
    thread_.join();
    // The display's own loop does not free the sources added to it.
    wl_event_source_remove(wake_source_);
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
    close(wake_fd_);
  }

  const std::string& socket() const { return socket_; }

  // Runs `job` on the compositor's thread and waits for it.
  void run(std::function<void()> job) {
    std::promise<void> done;
    {
      std::lock_guard lock(mutex_);
      jobs_.emplace_back([&] {
        job();
        done.set_value();
      });
    }
    const std::uint64_t one = 1;
    (void)!write(wake_fd_, &one, sizeof one);
    done.get_future().wait();
  }

  void send_idle() {
    run([this] {
      for (wl_resource* r : ext_notifications_) ext_idle_notification_v1_send_idled(r);
      for (wl_resource* r : kde_timeouts_) org_kde_kwin_idle_timeout_send_idle(r);
    });
  }

  void send_resumed() {
    run([this] {
      for (wl_resource* r : ext_notifications_) ext_idle_notification_v1_send_resumed(r);
      for (wl_resource* r : kde_timeouts_) org_kde_kwin_idle_timeout_send_resumed(r);
    });
  }

  // Requested timeouts, as "ext <ms>" or "kde <ms>", and how many are still alive.
  std::vector<std::string> requests() {
    std::vector<std::string> copy;
    run([&] { copy = requests_; });
    return copy;
  }
  std::size_t alive() {
    std::size_t n = 0;
    run([&] { n = ext_notifications_.size() + kde_timeouts_.size(); });
    return n;
  }

 private:
  static FakeCompositor* self(wl_resource* r) {
    return static_cast<FakeCompositor*>(wl_resource_get_user_data(r));
  }
  static void destroy_request(wl_client*, wl_resource* r) { wl_resource_destroy(r); }
  static void forget(std::vector<wl_resource*>& list, wl_resource* r) { std::erase(list, r); }

  static void bind_seat(wl_client* client, void*, uint32_t version, uint32_t id) {
    static const struct wl_seat_interface SEAT = {};
    wl_resource* r = wl_resource_create(client, &wl_seat_interface, version, id);
    wl_resource_set_implementation(r, &SEAT, nullptr, nullptr);
  }

  static void bind_ext(wl_client* client, void* data, uint32_t version, uint32_t id) {
    static const struct ext_idle_notification_v1_interface NOTIFICATION = {destroy_request};
    static const struct ext_idle_notifier_v1_interface NOTIFIER = {
        destroy_request,
        [](wl_client* client, wl_resource* notifier, uint32_t id, uint32_t timeout, wl_resource*) {
          FakeCompositor* c = self(notifier);
          wl_resource* r = wl_resource_create(client, &ext_idle_notification_v1_interface,
                                              wl_resource_get_version(notifier), id);
          wl_resource_set_implementation(
              r, &NOTIFICATION, c, [](wl_resource* r) { forget(self(r)->ext_notifications_, r); });
          c->ext_notifications_.push_back(r);
          c->requests_.push_back("ext " + std::to_string(timeout));
        }};
    wl_resource* r = wl_resource_create(client, &ext_idle_notifier_v1_interface, version, id);
    wl_resource_set_implementation(r, &NOTIFIER, data, nullptr);
  }

  static void bind_kde(wl_client* client, void* data, uint32_t version, uint32_t id) {
    static const struct org_kde_kwin_idle_timeout_interface TIMEOUT = {
        destroy_request, [](wl_client*, wl_resource*) {}};
    static const struct org_kde_kwin_idle_interface IDLE = {
        [](wl_client* client, wl_resource* idle, uint32_t id, wl_resource*, uint32_t timeout) {
          FakeCompositor* c = self(idle);
          wl_resource* r = wl_resource_create(client, &org_kde_kwin_idle_timeout_interface,
                                              wl_resource_get_version(idle), id);
          wl_resource_set_implementation(r, &TIMEOUT, c,
                                         [](wl_resource* r) { forget(self(r)->kde_timeouts_, r); });
          c->kde_timeouts_.push_back(r);
          c->requests_.push_back("kde " + std::to_string(timeout));
        }};
    wl_resource* r = wl_resource_create(client, &org_kde_kwin_idle_interface, version, id);
    wl_resource_set_implementation(r, &IDLE, data, nullptr);
  }

  static int run_jobs(int fd, uint32_t, void* data) {
    auto* c = static_cast<FakeCompositor*>(data);
    std::uint64_t count;
    (void)!read(fd, &count, sizeof count);
    std::deque<std::function<void()>> jobs;
    {
      std::lock_guard lock(c->mutex_);
      jobs.swap(c->jobs_);
    }
    for (auto& job : jobs) job();
    return 0;
  }

  wl_display* display_;
  wl_event_loop* loop_ = nullptr;
  std::string socket_;
  int wake_fd_ = -1;
  wl_event_source* wake_source_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::deque<std::function<void()>> jobs_;
  bool stopped_ = false;  // touched on the compositor's thread only
  std::vector<wl_resource*> ext_notifications_;
  std::vector<wl_resource*> kde_timeouts_;
  std::vector<std::string> requests_;
};

class WaylandIdleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    saved_runtime_ = qgetenv("XDG_RUNTIME_DIR");
    saved_display_ = qgetenv("WAYLAND_DISPLAY");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_RUNTIME_DIR", saved_runtime_);
    qputenv("WAYLAND_DISPLAY", saved_display_);
  }

  std::unique_ptr<FakeCompositor> compositor(FakeCompositor::Offers offers) {
    auto c = std::make_unique<FakeCompositor>(offers);
    EXPECT_FALSE(c->socket().empty());
    qputenv("WAYLAND_DISPLAY", QByteArray::fromStdString(c->socket()));
    return c;
  }

  // nullopt: the reading is unknown.
  std::optional<std::int64_t> idle_seconds() const {
    const auto reading = snapshot_->read(IdleSnapshot::Clock::now());
    if (!reading) return std::nullopt;
    return reading->idle_seconds;
  }

  QTemporaryDir runtime_;
  QByteArray saved_runtime_, saved_display_;
  std::shared_ptr<IdleSnapshot> snapshot_ = std::make_shared<IdleSnapshot>();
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
    auto fake = compositor(c.offers);
    std::unique_ptr<WaylandIdleSource> source(
        WaylandIdleSource::start(snapshot_, IdlePace(60s), nullptr));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->protocol_name().toStdString(), c.protocol);
    EXPECT_EQ(fake->requests(), std::vector<std::string>{c.request}) << "one notice, nothing else";
    EXPECT_EQ(idle_seconds(), 0);

    fake->send_idle();
    ASSERT_TRUE(wait_until([&] { return idle_seconds() == 60; }));
    fake->send_resumed();
    ASSERT_TRUE(wait_until([&] { return idle_seconds() == 0; }));

    source.reset();
    EXPECT_TRUE(wait_until([&] { return fake->alive() == 0; })) << "the notice is given back";
  }
}

// While a lock is reported, input is watched by a second notice at the gap, given back after.
TEST_F(WaylandIdleTest, WatchingInputAddsANoticeAtTheGap) {
  auto fake = compositor({true, false});
  std::unique_ptr<WaylandIdleSource> source(
      WaylandIdleSource::start(snapshot_, IdlePace(60s), nullptr));
  ASSERT_NE(source, nullptr);
  source->watch_input(true);
  ASSERT_TRUE(wait_until([&] { return fake->requests().size() == 2; }));
  EXPECT_EQ(fake->requests().back(), "ext 10000");
  source->watch_input(false);
  EXPECT_TRUE(wait_until([&] { return fake->alive() == 1; }));
}

TEST_F(WaylandIdleTest, NoIdleProtocolIsNoSource) {
  auto fake = compositor({false, false});
  EXPECT_EQ(WaylandIdleSource::start(snapshot_, IdlePace(60s), nullptr), nullptr);
}

TEST_F(WaylandIdleTest, NoCompositorIsNoSource) {
  qputenv("WAYLAND_DISPLAY", "kelvora-no-such-socket");
  EXPECT_EQ(WaylandIdleSource::start(snapshot_, IdlePace(60s), nullptr), nullptr);
}

TEST_F(WaylandIdleTest, ACompositorThatGoesAwayLeavesAnUnknownReading) {
  auto fake = compositor({true, false});
  std::unique_ptr<WaylandIdleSource> source(
      WaylandIdleSource::start(snapshot_, IdlePace(60s), nullptr));
  ASSERT_NE(source, nullptr);
  fake->send_idle();
  ASSERT_TRUE(wait_until([&] { return idle_seconds() == 60; }));
  testing::internal::CaptureStderr();
  fake.reset();
  EXPECT_TRUE(wait_until([&] { return !idle_seconds(); }));
  settle(100);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("kelvora: lost the Wayland connection"), std::string::npos) << err;
}

}  // namespace
}  // namespace kelvora
