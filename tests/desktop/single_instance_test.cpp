// One copy per session: claiming, handing over, a dead copy's socket, and clients that send
// rubbish or nothing.
#include "desktop/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include "desktop/session_support.h"

namespace kelvora {
namespace {

using test::Peer;
using test::wait_until;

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
  static bool hand_over_beside_loop(const QByteArray& request, QString* error = nullptr) {
    auto sent =
        std::async(std::launch::async, [&] { return SingleInstance::hand_over(request, error); });
    wait_until([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return sent.get();
  }

  QTemporaryDir _runtime;
  QByteArray _saved_runtime;
};

TEST_F(SingleInstanceTest, FirstClaimsSecondIsRefusedAndHandsOver) {
  SingleInstance first;
  std::vector<QByteArray> received;
  QObject::connect(&first, &SingleInstance::request_received,
                   [&](const QByteArray& request) { received.push_back(request); });
  ASSERT_TRUE(first.claim());
  EXPECT_TRUE(QFileInfo(SingleInstance::channel_path()).absolutePath().startsWith(_runtime.path()));

  SingleInstance second;
  EXPECT_FALSE(second.claim());
  Peer other_process({QStringLiteral("claim")});
  EXPECT_FALSE(other_process.wait_for_line("refused").isEmpty());

  QString error;
  EXPECT_TRUE(hand_over_beside_loop("--settings", &error)) << error.toStdString();
  ASSERT_TRUE(wait_until([&] { return received.size() == 1; }));
  EXPECT_EQ(received[0], "--settings");
}

TEST_F(SingleInstanceTest, HandOverWithoutARunningCopyFails) {
  QString error;
  EXPECT_FALSE(SingleInstance::hand_over("--settings", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(SingleInstanceTest, HandOverRefusesRequestsThatAreNotOneShortLine) {
  for (const QByteArray& request :
       {QByteArray(), QByteArray("two\nlines"), QByteArray("tab\there"), QByteArray(257, 'a')}) {
    QString error;
    EXPECT_FALSE(SingleInstance::hand_over(request, &error)) << request.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_TRUE(SingleInstance::is_well_formed(QByteArray(256, '~')));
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
  QObject::connect(&next, &SingleInstance::request_received,
                   [&](const QByteArray& request) { received.push_back(request); });
  ASSERT_TRUE(next.claim());
  EXPECT_TRUE(hand_over_beside_loop("show"));
  EXPECT_TRUE(wait_until([&] { return received.size() == 1; }));
}

TEST_F(SingleInstanceTest, AnotherRuntimeFolderIsAnotherSession) {
  SingleInstance here;
  ASSERT_TRUE(here.claim());
  QTemporaryDir elsewhere;
  ::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(elsewhere.path()));
  Peer other_session({QStringLiteral("claim")});
  EXPECT_FALSE(other_session.wait_for_line("claimed").isEmpty());
}

TEST_F(SingleInstanceTest, ManyClientsAtOnceAllArrive) {
  SingleInstance server;
  int received = 0;
  QObject::connect(&server, &SingleInstance::request_received, [&] { ++received; });
  ASSERT_TRUE(server.claim());
  constexpr int CLIENTS = 20;
  std::vector<std::future<bool>> sent;
  for (int i = 0; i < CLIENTS; ++i)
    sent.push_back(std::async(std::launch::async, [i] {
      return SingleInstance::hand_over("request " + QByteArray::number(i));
    }));
  EXPECT_TRUE(wait_until([&] { return received == CLIENTS; }));
  for (auto& one : sent) EXPECT_TRUE(one.get());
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
  QObject::connect(&server, &SingleInstance::request_received,
                   [&](const QByteArray& request) { received.push_back(request); });
  ASSERT_TRUE(server.claim());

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

  EXPECT_TRUE(hand_over_beside_loop("after"));
  ASSERT_TRUE(wait_until([&] { return received.size() == 1; }));
  EXPECT_EQ(received[0], "after");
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
    QObject::connect(&_server, &SingleInstance::request_received,
                     [this](const QByteArray& request) { _received.push_back(request); });
    ASSERT_TRUE(_server.claim());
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
  EXPECT_TRUE(hand_over_beside_loop("next"));
  ASSERT_TRUE(wait_until([&] { return !_received.empty(); }));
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

// Where the channel lives when $XDG_RUNTIME_DIR cannot be trusted.
class ChannelFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_temp.isValid());
    _saved_runtime = qgetenv("XDG_RUNTIME_DIR");
    _saved_tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(_temp.path()));
  }
  void TearDown() override {
    qputenv("XDG_RUNTIME_DIR", _saved_runtime);
    qputenv("TMPDIR", _saved_tmp);
  }
  QString fallback() const {
    return _temp.path() + QStringLiteral("/kelvora-") + QString::number(::geteuid());
  }

  QTemporaryDir _temp;
  QByteArray _saved_runtime;
  QByteArray _saved_tmp;
};

TEST_F(ChannelFolderTest, UnusableRuntimeFolderFallsBackToAPrivateTemporaryFolder) {
  QTemporaryDir open_folder;
  ::chmod(QFile::encodeName(open_folder.path()).constData(), 0755);
  for (const QByteArray& runtime :
       {QByteArray(), QByteArray("relative/path"), QByteArray("/nonexistent/kelvora"),
        QFile::encodeName(open_folder.path())}) {
    qputenv("XDG_RUNTIME_DIR", runtime);
    QString error;
    const QString path = SingleInstance::channel_path(&error);
    EXPECT_TRUE(path.startsWith(fallback() + QLatin1Char('/')))
        << path.toStdString() << " " << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fallback()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
  }
}

TEST_F(ChannelFolderTest, FallbackFolderThatIsNotPrivateIsRefused) {
  qunsetenv("XDG_RUNTIME_DIR");
  ASSERT_EQ(::mkdir(QFile::encodeName(fallback()).constData(), 0777), 0);
  ::chmod(QFile::encodeName(fallback()).constData(), 0777);
  QString error;
  EXPECT_TRUE(SingleInstance::channel_path(&error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
  // claim still lets the program run, without a channel.
  SingleInstance alone;
  EXPECT_TRUE(alone.claim());
  EXPECT_FALSE(SingleInstance::hand_over("show"));
}

TEST_F(ChannelFolderTest, FallbackFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  qunsetenv("XDG_RUNTIME_DIR");
  ASSERT_EQ(::mkdir(QFile::encodeName(fallback()).constData(), 0700), 0);
  ASSERT_EQ(::chown(QFile::encodeName(fallback()).constData(), 65534, 65534), 0);
  QString error;
  EXPECT_TRUE(SingleInstance::channel_path(&error).isEmpty());
  EXPECT_TRUE(error.contains(QLatin1String("another user"))) << error.toStdString();
}

TEST_F(ChannelFolderTest, LinkInPlaceOfTheFallbackFolderIsRefused) {
  qunsetenv("XDG_RUNTIME_DIR");
  QTemporaryDir target;
  ASSERT_EQ(::symlink(QFile::encodeName(target.path()).constData(),
                      QFile::encodeName(fallback()).constData()),
            0);
  QString error;
  EXPECT_TRUE(SingleInstance::channel_path(&error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace kelvora
