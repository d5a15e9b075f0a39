// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// sway's layout tree and its IPC framing: which focused container holds, and a reply read in any
// number of pieces, from a fake sway on a socket of the test's own.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <thread>

#include "desktop/busy/busy_sway.h"
#include "desktop/idle_test_bus.h"

namespace kelvora {
namespace {

using test::wait_until;

// A window of the tree; `extra` goes into its JSON object as it is.
QByteArray window(const char* app_id, int fullscreen, bool focused, const char* extra = "") {
  // Each arg() call fills the lowest marker left, so the four calls must stay in the order of %1
  // to %4. `extra` lands right after the last member, with no comma in the template: it has to
  // bring its own, as in `, "window_properties": ...`.
  return QStringLiteral(R"({"type": "con", "app_id": "%1", "pid": 1, "fullscreen_mode": %2,
                           "focused": %3, "nodes": [], "floating_nodes": [] %4})")
      .arg(QLatin1String(app_id))
      .arg(fullscreen)
      .arg(QLatin1String(focused ? "true" : "false"))
      .arg(QLatin1String(extra))
      .toUtf8();
}

// root > output > workspace (which sway marks full screen, as i3 does) > the windows given.
QByteArray tree(const QByteArray& windows, const QByteArray& floating = {}) {
  // `windows` and `floating` are pasted between the brackets as they are: several windows need
  // commas between them, and an empty argument gives an empty array. As the workspace here has
  // fullscreen_mode 1, a search that counted workspaces would call even a plain focused window
  // full screen.
  return R"({"type": "root", "focused": false, "nodes": [{"type": "output", "focused": false,
            "nodes": [{"type": "workspace", "fullscreen_mode": 1, "focused": false,
            "nodes": [)" +
         windows + R"(], "floating_nodes": [)" + floating + "]}]}]}";
}

// A split container around windows. It is not focused itself, so a hold in this case has to come
// from a focused child together with the mode of its parent.
QByteArray container(int fullscreen, const QByteArray& children) {
  return R"({"type": "con", "fullscreen_mode": )" + QByteArray::number(fullscreen) +
         R"(, "focused": false, "nodes": [)" + children + "]}";
}

TEST(SwayBusy, TheFocusedContainerHoldsWhenItOrOneAroundItIsFullScreen) {
  // Here the workspace itself has the focus and nothing is on it. Its fullscreen_mode of 1 must
  // not count as a hold.
  const QByteArray empty_focused_workspace =
      R"({"type": "root", "nodes": [{"type": "output", "nodes": [{"type": "workspace",
         "fullscreen_mode": 1, "focused": true, "nodes": []}]}]})";
  struct Case {
    const char* what;
    QByteArray tree;
    // BusyReason::none means the tree was read and nothing holds; nullopt means it could not be
    // read, as with the cut-off JSON of the last case.
    std::optional<BusyReason> expected;
  };
  const Case cases[] = {
      {"a focused plain window", tree(window("foot", 0, true)), BusyReason::none},
      {"a focused full-screen window", tree(window("foot", 1, true)), BusyReason::fullscreen},
      {"global full screen", tree(window("mpv", 2, true)), BusyReason::fullscreen},
      {"full screen, but the focus is on another window",
       tree(window("mpv", 1, false) + "," + window("foot", 0, true)), BusyReason::none},
      {"focused inside a full-screen container",
       tree(container(1, window("foot", 0, false) + "," + window("foot", 0, true))),
       BusyReason::fullscreen},
      {"a floating full-screen window", tree({}, window("mpv", 1, true)), BusyReason::fullscreen},
      {"an empty workspace has the focus", empty_focused_workspace, BusyReason::none},
      {"our break screen (Wayland app id)", tree(window("app.kelvora.Kelvora", 1, true)),
       BusyReason::none},
      {"our cover through XWayland (X11 class)",
       tree(window("", 1, true,
                   R"(, "window_properties": {"class": "Kelvora", "instance": "kelvora"})")),
       BusyReason::none},
      {"not JSON", "{\"type\": ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // is_own_window is handed in as the test for our own windows: the two Kelvora cases are
    // focused and full screen, yet must give none, or our break screen would itself count as a
    // reason to hold.
    EXPECT_EQ(sway_busy_reason(c.tree, is_own_window), c.expected);
  }
}

TEST(SwayBusy, ARepliesPayloadIsTakenOnlyOnceWhole) {
  // The payload is 8 bytes behind a 14-byte header, so the message has 22 bytes and the loop tries
  // the cuts from 0 to 21, inside the header as well as inside the payload.
  const QByteArray message = sway_message(SWAY_GET_TREE, "{\"a\": 1}");
  bool bad = false;
  for (int cut = 0; cut < message.size(); ++cut) {
    EXPECT_EQ(sway_reply_payload(message.left(cut), bad), std::nullopt) << cut;
    // Too short is not the same as broken: `bad` has to stay false so that the caller goes on
    // reading.
    EXPECT_FALSE(bad) << cut;
  }
  EXPECT_EQ(sway_reply_payload(message, bad), QByteArray("{\"a\": 1}"));
  // These 15 bytes are more than a header, so waiting for further data cannot help: the wrong
  // start must be reported through `bad`.
  EXPECT_EQ(sway_reply_payload("HTTP/1.1 200 OK", bad), std::nullopt);
  EXPECT_TRUE(bad);
}

// Plays sway on a socket: takes one request and answers `reply` in two pieces, or never.
class FakeSway {
 public:
  // Binding and listening happen before the thread starts, so a probe can connect as soon as the
  // constructor returns, even if accept() has not been reached yet.
  FakeSway(QByteArray reply, bool answer) {
    _path = _dir.filePath(QStringLiteral("sway-ipc.sock"));
    _listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; the zeroed struct supplies the
    // terminator.
    std::strncpy(address.sun_path, _path.toLocal8Bit().constData(), sizeof(address.sun_path) - 1);
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(_listener, 1) != 0)
      ADD_FAILURE() << "cannot listen on " << _path.toStdString();
    _thread = std::thread([this, reply = std::move(reply), answer] {
      const int peer = ::accept(_listener, nullptr, nullptr);
      // accept() fails when the destructor shuts the listener down before a client has come; the
      // thread then ends without a request.
      if (peer < 0) return;
      char header[14];
      ssize_t got = 0;
      // A stream socket may deliver the header in parts, so this reads on until 14 bytes are
      // there. If the peer closes early, `request` keeps what did arrive.
      while (got < 14) {
        const ssize_t n = ::recv(peer, header + got, sizeof(header) - got, 0);
        if (n <= 0) break;
        got += n;
      }
      // Stored before the reply goes out, so it is filled in by the time the probe has its answer.
      request = QByteArray(header, int(got));
      if (answer) {
        const QByteArray message = sway_message(SWAY_GET_TREE, reply);
        const int half = int(message.size()) / 2;
        (void)!::send(peer, message.constData(), half, MSG_NOSIGNAL);
        // The pause makes it likely that the probe sees the first half alone and has to keep it
        // until the rest arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        (void)!::send(peer, message.constData() + half, message.size() - half, MSG_NOSIGNAL);
      }
      // Holds the connection open until the probe has given up on it.
      char byte;
      (void)!::recv(peer, &byte, 1, 0);
      ::close(peer);
    });
  }
  ~FakeSway() {
    ::shutdown(_listener, SHUT_RDWR);
    // Joins before the listener is closed, since the thread may still be using it. With a client
    // connected, the thread ends when its last recv() returns, so the probe's end has to be closed
    // by then: the tests declare the probe after the fake, which destroys it first.
    _thread.join();
    ::close(_listener);
  }
  QString path() const { return _path; }

  QByteArray request;

 private:
  QTemporaryDir _dir;
  QString _path;
  int _listener = -1;
  std::thread _thread;
};

// The outer optional tells whether the probe answered at all, the inner one is its answer. An
// answer of "cannot tell" is thus an outer value holding nullopt, while a probe that stays silent
// leaves the outer one empty.
std::optional<std::optional<BusyReason>> ask_once(BusyProbe& probe, int timeout_ms) {
  std::optional<std::optional<BusyReason>> answer;
  probe.ask([&](std::optional<BusyReason> reason) { answer = reason; });
  // Runs the event loop meanwhile, so that an answer arriving through it can be delivered.
  wait_until([&] { return answer.has_value(); }, timeout_ms);
  return answer;
}

TEST(SwayBusy, AsksTheTreeOnTheSocketAndReadsTheReply) {
  FakeSway sway(tree(window("foot", 1, true)), true);
  auto probe = make_sway_probe(sway.path());
  EXPECT_EQ(ask_once(*probe, 3000), std::optional<BusyReason>(BusyReason::fullscreen));
  // The request is a bare header without payload, which is why the fake can stop after 14 bytes.
  EXPECT_EQ(sway.request, sway_message(SWAY_GET_TREE));
}

// The fake keeps the connection open, so the probe cannot learn from a hang-up that no reply is
// coming: its own time limit has to end the question, well within the 3 s allowed here.
TEST(SwayBusy, ASwayThatNeverAnswersIsNoHold) {
  FakeSway sway({}, false);
  auto probe = make_sway_probe(sway.path());
  const auto answer = ask_once(*probe, 3000);
  ASSERT_TRUE(answer.has_value()) << "the probe did not give up";
  EXPECT_EQ(*answer, std::nullopt);
}

// The directory is empty, so there is nothing to connect to. The probe must still call back with
// nullopt instead of dropping the question.
TEST(SwayBusy, NoSwayIsNoHold) {
  QTemporaryDir dir;
  auto probe = make_sway_probe(dir.filePath(QStringLiteral("none.sock")));
  const auto answer = ask_once(*probe, 1000);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, std::nullopt);
}

}  // namespace
}  // namespace kelvora
