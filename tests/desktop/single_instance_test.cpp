// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy per session: claiming, handing over, a dead copy's socket, and clients that send
// rubbish or nothing.
#include "desktop/instance/single_instance.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include "desktop/session_support.h"

namespace kelvora {
namespace {

using test::Peer;
using test::settle;
using test::wait_until;
using Claim = SingleInstance::Claim;
using Delivery = SingleInstance::Delivery;

// Each test gets a session of its own: a fresh private runtime folder.
class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_runtime.isValid());
    ::chmod(QFile::encodeName(_runtime.path()).constData(), 0700);
    _saved_runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(_runtime.path()));
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", _saved_runtime); }

  // hand_over blocks, so it runs beside the event loop that serves it.
  static Delivery _hand_over_beside_loop(const QByteArray& request, QByteArray* answer = nullptr,
                                         QString* error = nullptr) {
    auto sent = std::async(std::launch::async,
                           [&] { return SingleInstance::hand_over(request, answer, error); });
    wait_until([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
               SingleInstance::HAND_OVER_TIMEOUT_MS + 2000);
    return sent.get();
  }

  // Serves `instance`, keeping each request and answering "seen <request>".
  static void _serve_into(SingleInstance& instance, std::vector<QByteArray>& received) {
    instance.serve([&received](const QByteArray& request) {
      received.push_back(request);
      return "seen " + request;
    });
  }

  // The output of a session_peer run to its end without this process's event loop running, so
  // a copy claimed here stays as busy as the test left it.
  static std::string _peer_output(const QStringList& arguments) {
    QProcess peer;
    peer.start(QStringLiteral(KELVORA_SESSION_PEER), arguments);
    peer.waitForFinished(SingleInstance::HAND_OVER_TIMEOUT_MS);
    const std::string said = peer.readAllStandardOutput().toStdString();
    peer.kill();
    peer.waitForFinished();
    return said;
  }

  static ino_t _socket_inode() {
    struct stat st {};
    if (::stat(QFile::encodeName(SingleInstance::channel_path()).constData(), &st) != 0) return 0;
    return st.st_ino;
  }

  static bool _ended(Peer& peer) {
    return peer.process().state() == QProcess::NotRunning || peer.process().waitForFinished(5000);
  }

  static bool _ready(std::future<Delivery>& sent) {
    return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  QTemporaryDir _runtime;
  QByteArray _saved_runtime;
};

TEST_F(SingleInstanceTest, FirstClaimsSecondIsRefusedAndHandsOver) {
  SingleInstance first;
  std::vector<QByteArray> received;
  ASSERT_EQ(first.claim(), Claim::mine);
  _serve_into(first, received);
  EXPECT_TRUE(QFileInfo(SingleInstance::channel_path()).absolutePath().startsWith(_runtime.path()));

  SingleInstance second;
  EXPECT_EQ(second.claim(), Claim::running);
  Peer other_process({QStringLiteral("claim")});
  EXPECT_FALSE(other_process.wait_for_line("refused").isEmpty());

  QByteArray answer;
  QString error;
  EXPECT_EQ(_hand_over_beside_loop("--settings", &answer, &error), Delivery::taken)
      << error.toStdString();
  EXPECT_EQ(received, std::vector<QByteArray>{"--settings"});
  EXPECT_EQ(answer, "seen --settings");
}

// The answer is one line: what is not printable is left out, and it is cut at its limit.
TEST_F(SingleInstanceTest, AnswerTextIsOnePrintableLine) {
  SingleInstance server;
  ASSERT_EQ(server.claim(), Claim::mine);
  QByteArray text;
  server.serve([&text](const QByteArray&) { return text; });
  const QByteArray long_text(SingleInstance::MAX_ANSWER_BYTES + 40, 'x');
  const std::vector<std::pair<QByteArray, QByteArray>> cases = {
      {"", ""},
      {"two\nlines\tand\x01 more", "twolinesand more"},
      {long_text, long_text.left(SingleInstance::MAX_ANSWER_BYTES)}};
  for (const auto& [given, printed] : cases) {
    text = given;
    QByteArray answer = "left over";
    EXPECT_EQ(_hand_over_beside_loop("ask", &answer), Delivery::taken);
    EXPECT_EQ(answer, printed);
  }
}

TEST_F(SingleInstanceTest, HandOverWithoutARunningCopyFindsItGone) {
  QString error;
  EXPECT_EQ(SingleInstance::hand_over("--settings", nullptr, &error), Delivery::gone);
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(SingleInstanceTest, HandOverRefusesRequestsThatAreNotOneShortLine) {
  for (const QByteArray& request :
       {QByteArray(), QByteArray("two\nlines"), QByteArray("tab\there"), QByteArray(257, 'a')}) {
    QString error;
    EXPECT_EQ(SingleInstance::hand_over(request, nullptr, &error), Delivery::unanswered)
        << request.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_TRUE(SingleInstance::is_well_formed(QByteArray(256, '~')));
}

// A copy that is not ready yet holds what it is asked, and the start waits for the answer
// instead of being told "ok" for a request that is then dropped.
TEST_F(SingleInstanceTest, RequestsBeforeServingAreHeldThenCarriedOutInOrder) {
  SingleInstance starting;
  ASSERT_EQ(starting.claim(), Claim::mine);
  std::vector<std::future<Delivery>> sent;
  std::vector<QByteArray> answers(2);
  for (int i = 0; i < 2; ++i) {
    sent.push_back(std::async(std::launch::async, [i, &answers] {
      return SingleInstance::hand_over("early " + QByteArray::number(i), &answers[i]);
    }));
    settle(300);  // taken in this order
  }
  for (auto& one : sent) EXPECT_FALSE(_ready(one));

  std::vector<QByteArray> received;
  _serve_into(starting, received);
  EXPECT_EQ(received, (std::vector<QByteArray>{"early 0", "early 1"}));
  ASSERT_TRUE(wait_until([&] { return _ready(sent[0]) && _ready(sent[1]); }));
  for (auto& one : sent) EXPECT_EQ(one.get(), Delivery::taken);
  EXPECT_EQ(answers, (std::vector<QByteArray>{"seen early 0", "seen early 1"}));
}

TEST_F(SingleInstanceTest, SocketOfAKilledCopyIsTakenOver) {
  {
    Peer crashed({QStringLiteral("claim")});
    ASSERT_FALSE(crashed.wait_for_line("claimed").isEmpty());
    crashed.kill();  // SIGKILL: the socket file stays behind
  }
  ASSERT_TRUE(QFileInfo::exists(SingleInstance::channel_path()));

  SingleInstance next;
  std::vector<QByteArray> received;
  ASSERT_EQ(next.claim(), Claim::mine);
  _serve_into(next, received);
  EXPECT_EQ(_hand_over_beside_loop("show"), Delivery::taken);
  EXPECT_EQ(received.size(), 1u);
}

TEST_F(SingleInstanceTest, AnotherRuntimeFolderIsAnotherSession) {
  SingleInstance here;
  ASSERT_EQ(here.claim(), Claim::mine);
  QTemporaryDir elsewhere;
  ::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(elsewhere.path()));
  Peer other_session({QStringLiteral("claim")});
  EXPECT_FALSE(other_session.wait_for_line("claimed").isEmpty());
}

TEST_F(SingleInstanceTest, ManyClientsAtOnceAllArrive) {
  SingleInstance server;
  std::vector<QByteArray> received;
  ASSERT_EQ(server.claim(), Claim::mine);
  _serve_into(server, received);
  constexpr int CLIENTS = 20;
  std::vector<std::future<Delivery>> sent;
  for (int i = 0; i < CLIENTS; ++i)
    sent.push_back(std::async(std::launch::async, [i] {
      return SingleInstance::hand_over("request " + QByteArray::number(i));
    }));
  EXPECT_TRUE(wait_until([&] { return received.size() == CLIENTS; }));
  for (auto& one : sent) EXPECT_EQ(one.get(), Delivery::taken);
}

TEST_F(SingleInstanceTest, ClaimsAtOnceLeaveOneCopy) {
  std::vector<std::unique_ptr<Peer>> starts;
  for (int i = 0; i < 6; ++i)
    starts.push_back(std::make_unique<Peer>(QStringList{QStringLiteral("claim")}));
  int claimed = 0;
  int refused = 0;
  for (auto& start : starts) {
    const QByteArray said = start->wait_for_line("");
    claimed += said == "claimed";
    refused += said == "refused";
  }
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(refused, 5);
}

// The old copy's teardown runs after a new start has already taken the channel over.
TEST_F(SingleInstanceTest, QuittingCopyLeavesTheNextCopysSocketAlone) {
  auto quitting = std::make_unique<SingleInstance>();
  ASSERT_EQ(quitting->claim(), Claim::mine);
  const QByteArray path = QFile::encodeName(SingleInstance::channel_path());
  ::unlink(path.constData());  // as if the quitting copy had closed its socket a moment ago
  SingleInstance next;
  ASSERT_EQ(next.claim(), Claim::mine);
  std::vector<QByteArray> received;
  _serve_into(next, received);
  quitting.reset();
  EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(path)));
  EXPECT_EQ(_hand_over_beside_loop("show"), Delivery::taken);
}

// A quit and a start at the same moment, round after round: the start either reached the
// quitting copy before its quit or runs as the one copy, and that copy is always reachable.
TEST_F(SingleInstanceTest, QuitRacingAStartLeavesOneReachableCopy) {
  // A few dozen rounds here; bench/instance_race.sh runs a few hundred.
  const int rounds = qEnvironmentVariableIntValue("KELVORA_RACE_ROUNDS") > 0
                         ? qEnvironmentVariableIntValue("KELVORA_RACE_ROUNDS")
                         : 30;
  // Each next start is loaded before its round, so that its claim meets the quit.
  const auto loaded_start = [] {
    return std::make_unique<Peer>(QStringList{QStringLiteral("start"), QStringLiteral("--on-go")});
  };
  auto current = loaded_start();
  current->send("go");
  ASSERT_EQ(current->wait_for_line("claimed"), "claimed");
  auto next = loaded_start();
  int new_copy = 0;
  int handed_over = 0;
  for (int round = 0; round < rounds; ++round) {
    ASSERT_EQ(next->wait_for_line("loaded"), "loaded");
    next->send("go");
    // The quit comes a little later each round, so that it meets each step of the start.
    auto quit = std::async(std::launch::async, [round] {
      std::this_thread::sleep_for(std::chrono::milliseconds(round % 10 * 2));
      return SingleInstance::hand_over("--quit");
    });
    const QByteArray said = next->wait_for_line("", SingleInstance::HAND_OVER_TIMEOUT_MS + 2000);
    ASSERT_TRUE(said == "claimed" || said.startsWith("handed over"))
        << round << ": " << said.toStdString();
    ASSERT_TRUE(wait_until([&] { return _ready(quit); }));
    ASSERT_TRUE(_ended(*current)) << round << ": the old copy runs on";
    if (said == "claimed") {
      ++new_copy;
      current = std::exchange(next, loaded_start());
    } else {
      // The quitting copy took this start's request before its quit: nothing runs now.
      ++handed_over;
      ASSERT_TRUE(_ended(*next));
      current = loaded_start();
      current->send("go");
      ASSERT_EQ(current->wait_for_line("claimed"), "claimed") << round;
      next = loaded_start();
    }
    QByteArray answer;
    ASSERT_EQ(_hand_over_beside_loop("ping", &answer), Delivery::taken) << round;
    ASSERT_EQ(answer, "seen ping") << round;
  }
  std::printf(
      "quit racing a start, %d rounds: %d new copies, %d starts taken by the quitting copy\n",
      rounds, new_copy, handed_over);
  EXPECT_EQ(current->process().state(), QProcess::Running);
}

// A copy too busy to accept is alive: a start must not take its socket, and every client that
// got in is served once the copy gets to them.
TEST_F(SingleInstanceTest, BusyCopyKeepsItsSocketAndServesItsQueue) {
  SingleInstance busy;
  ASSERT_EQ(busy.claim(), Claim::mine);
  std::vector<QByteArray> received;
  _serve_into(busy, received);
  const QByteArray path = QFile::encodeName(SingleInstance::channel_path());
  const ino_t before = _socket_inode();
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::min<rlim_t>(files.rlim_max, 8192);
  ::setrlimit(RLIMIT_NOFILE, &files);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), path.size());
  // One after another, without the copy's loop running: its queue fills.
  std::vector<int> waiting;
  bool full = false;
  while (!full && waiting.size() < 6000) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(fd, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
      const QByteArray line = "queued " + QByteArray::number(qsizetype(waiting.size())) + '\n';
      ASSERT_EQ(::write(fd, line.constData(), line.size()), line.size());
      waiting.push_back(fd);
      continue;
    }
    full = errno == EAGAIN;
    ::close(fd);
  }
  ASSERT_TRUE(full);
  EXPECT_GT(waiting.size(), size_t(SingleInstance::MAX_CLIENTS));
  EXPECT_EQ(_peer_output({QStringLiteral("claim")}), "refused\n");
  EXPECT_EQ(_socket_inode(), before);

  size_t served = 0;
  for (const int fd : waiting) {
    char bytes[64];
    ssize_t got = -1;
    wait_until([&] {
      got = ::read(fd, bytes, sizeof(bytes));
      return got >= 0;
    });
    served += got > 0 && QByteArray(bytes, got).startsWith("ok seen queued");
    ::close(fd);
  }
  EXPECT_EQ(served, received.size());
  EXPECT_EQ(served, waiting.size());
  EXPECT_EQ(_socket_inode(), before);
}

struct BadClient {
  const char* name;
  QByteArray bytes;
  const char* complaint;  // the stderr line's start
};

class BadClientTest : public SingleInstanceTest, public testing::WithParamInterface<BadClient> {};

// The server drops the client with one line on stderr, emits nothing, and serves the next one.
TEST_P(BadClientTest, IsDroppedAndTheServerGoesOn) {
  SingleInstance server;
  std::vector<QByteArray> received;
  ASSERT_EQ(server.claim(), Claim::mine);
  _serve_into(server, received);

  testing::internal::CaptureStderr();
  QLocalSocket client;
  client.connectToServer(SingleInstance::channel_path());
  ASSERT_TRUE(client.waitForConnected(2000));
  client.write(GetParam().bytes);
  const bool dropped = wait_until([&] { return client.state() == QLocalSocket::UnconnectedState; },
                                  SingleInstance::CLIENT_TIMEOUT_MS + 3000);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(dropped);
  EXPECT_EQ(said.rfind(GetParam().complaint, 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(received.empty());

  EXPECT_EQ(_hand_over_beside_loop("after"), Delivery::taken);
  EXPECT_EQ(received, std::vector<QByteArray>{"after"});
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BadClientTest,
    testing::Values(
        BadClient{"ControlBytes", QByteArray("show\x01\x02\n", 7),
                  "kelvora: ignored a request with bytes that are not printable text"},
        BadClient{"NulByte", QByteArray("sh\0w\n", 5),
                  "kelvora: ignored a request with bytes that are not printable text"},
        BadClient{"Utf8", QByteArray("caf\xc3\xa9\n"),
                  "kelvora: ignored a request with bytes that are not printable text"},
        BadClient{"OneMebibyte", QByteArray(1 << 20, 'a'),
                  "kelvora: ignored a request longer than 256 bytes"},
        BadClient{"JustOverTheLimit", QByteArray(257, 'a') + '\n',
                  "kelvora: ignored a request longer than 256 bytes"},
        BadClient{"EmptyLine", QByteArray("\n"), "kelvora: ignored a request that was empty"},
        BadClient{"Silent", QByteArray(), "kelvora: ignored a request that did not end in time"},
        BadClient{"NoNewLine", QByteArray("show"),
                  "kelvora: ignored a request that did not end in time"}),
    [](const testing::TestParamInfo<BadClient>& info) { return std::string(info.param.name); });

struct EarlyLeaver {
  const char* name;
  QByteArray bytes;
  const char* complaint;  // the stderr line's start, or nothing for a quiet leave
};

// A running copy whose requests the test keeps.
class EarlyLeaverTest : public SingleInstanceTest, public testing::WithParamInterface<EarlyLeaver> {
 protected:
  void SetUp() override {
    SingleInstanceTest::SetUp();
    ASSERT_EQ(_server.claim(), Claim::mine);
    _serve_into(_server, _received);
  }

  SingleInstance _server;
  std::vector<QByteArray> _received;
};

// A client that hangs up before its line is whole costs at most one stderr line and no request.
TEST_P(EarlyLeaverTest, IsForgottenAndTheServerGoesOn) {
  testing::internal::CaptureStderr();
  QLocalSocket leaver;
  leaver.connectToServer(SingleInstance::channel_path());
  ASSERT_TRUE(leaver.waitForConnected(2000));
  leaver.write(GetParam().bytes);
  leaver.disconnectFromServer();
  ASSERT_TRUE(leaver.state() == QLocalSocket::UnconnectedState || leaver.waitForDisconnected(2000));

  // Served after the one that left, so whatever that one caused has been said by then.
  EXPECT_EQ(_hand_over_beside_loop("next"), Delivery::taken);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(_received, std::vector<QByteArray>{"next"});
  const std::string complaint = GetParam().complaint;
  EXPECT_EQ(said.rfind(complaint, 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), complaint.empty() ? 0 : 1) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EarlyLeaverTest,
    testing::Values(EarlyLeaver{"Probe", QByteArray(), ""},
                    EarlyLeaver{"HalfALine", QByteArray("sho"),
                                "kelvora: ignored a request that did not end with a new line"}),
    [](const testing::TestParamInfo<EarlyLeaver>& info) { return std::string(info.param.name); });

// Where the channel lives when $XDG_RUNTIME_DIR cannot be trusted: the user's cache folder.
class ChannelFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_temp.isValid());
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_SESSION_ID", "TMPDIR"})
      _saved.emplace_back(name, qgetenv(name));
    qputenv("TMPDIR", QFile::encodeName(_temp.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(_cache()));
    qputenv("XDG_SESSION_ID", "c7");
    qunsetenv("XDG_RUNTIME_DIR");
  }
  void TearDown() override {
    for (const auto& [name, value] : _saved) qputenv(name, value);
  }
  QString _cache() const { return _temp.path() + QStringLiteral("/cache"); }
  QString _app_folder() const { return _cache() + QStringLiteral("/" KELVORA_APP_ID); }
  QByteArray _app_name() const { return QFile::encodeName(_app_folder()); }

  QTemporaryDir _temp;
  std::vector<std::pair<const char*, QByteArray>> _saved;
};

TEST_F(ChannelFolderTest, UnusableRuntimeFolderFallsBackToThisHostAndSessionInTheCache) {
  // What another local user could do to the old predictable folder changes nothing now.
  const QByteArray squatted =
      QFile::encodeName(_temp.path()) + "/kelvora-" + QByteArray::number(::geteuid());
  ASSERT_EQ(::mkdir(squatted.constData(), 0777), 0);
  QTemporaryDir open_folder;
  ::chmod(QFile::encodeName(open_folder.path()).constData(), 0755);
  const QString expected = _app_folder() + QLatin1Char('/') + QSysInfo::machineHostName() +
                           QStringLiteral("-c7/instance");
  for (const QByteArray& runtime :
       {QByteArray(), QByteArray("relative/path"), QByteArray("/nonexistent/kelvora"),
        QFile::encodeName(open_folder.path())}) {
    qputenv("XDG_RUNTIME_DIR", runtime);
    QString error;
    EXPECT_EQ(SingleInstance::channel_path(&error), expected) << error.toStdString();
    for (const QString& folder : {_app_folder(), QFileInfo(expected).absolutePath()}) {
      struct stat st {};
      ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
      EXPECT_EQ(st.st_uid, ::geteuid());
    }
  }
  SingleInstance copy;
  EXPECT_EQ(copy.claim(), SingleInstance::Claim::mine);
}

// A deep cache folder still gives a socket path that fits sun_path: the host and session part
// is hashed, and stays apart for each session.
TEST_F(ChannelFolderTest, LongCacheFolderGetsAHashedNameThatStillFits) {
  // Room for the hashed name and a few bytes more, but not for the host and a long session id.
  const qsizetype room = qsizetype(sizeof(sockaddr_un::sun_path)) - 4 -
                         qsizetype(std::strlen("/" KELVORA_APP_ID "/0123456789abcdef/instance"));
  const QString deep =
      _temp.path() + QLatin1Char('/') + QString(room - _temp.path().size() - 1, QLatin1Char('d'));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(deep));
  std::vector<QString> paths;
  for (const QByteArray& session : {QByteArray(40, '7'), QByteArray(40, '8')}) {
    qputenv("XDG_SESSION_ID", session);
    QString error;
    const QString path = SingleInstance::channel_path(&error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    EXPECT_LT(QFile::encodeName(path).size(), qsizetype(sizeof(sockaddr_un::sun_path)));
    EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).fileName().size(), 16);
    SingleInstance copy;
    EXPECT_EQ(copy.claim(), SingleInstance::Claim::mine);
    paths.push_back(path);
  }
  EXPECT_NE(paths[0], paths[1]);
}

// A folder on the way that someone else can write into is refused, and a start says so instead
// of running as a copy that no other start can find.
TEST_F(ChannelFolderTest, FolderOthersCanChangeIsRefusedAndTheStartSaysSo) {
  ASSERT_EQ(::mkdir(QFile::encodeName(_cache()).constData(), 0700), 0);
  QTemporaryDir target;
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"app folder open to all",
       [&] { ::mkdir(_app_name().constData(), 0700), ::chmod(_app_name().constData(), 0777); }},
      {"cache folder open to all", [&] { ::chmod(QFile::encodeName(_cache()).constData(), 0777); }},
      {"link in place of the app folder",
       [&] { ::symlink(QFile::encodeName(target.path()).constData(), _app_name().constData()); }},
  };
  for (const auto& [name, spoil] : cases) {
    ::chmod(QFile::encodeName(_cache()).constData(), 0700);
    QDir(_app_folder()).removeRecursively();
    ::unlink(_app_name().constData());
    spoil();
    QString error;
    EXPECT_TRUE(SingleInstance::channel_path(&error).isEmpty()) << name;
    SingleInstance start;
    QString why;
    EXPECT_EQ(start.claim(&why), SingleInstance::Claim::unreachable) << name;
    EXPECT_FALSE(why.isEmpty()) << name;
    EXPECT_EQ(SingleInstance::hand_over("show"), SingleInstance::Delivery::unanswered) << name;
  }
}

TEST_F(ChannelFolderTest, AppFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  ASSERT_EQ(::mkdir(QFile::encodeName(_cache()).constData(), 0700), 0);
  ASSERT_EQ(::mkdir(_app_name().constData(), 0700), 0);
  ASSERT_EQ(::chown(_app_name().constData(), 65534, 65534), 0);
  QString error;
  EXPECT_TRUE(SingleInstance::channel_path(&error).isEmpty());
  EXPECT_TRUE(error.contains(QLatin1String("another user"))) << error.toStdString();
}

}  // namespace
}  // namespace kelvora
