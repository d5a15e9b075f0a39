// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: its exact form, the fall-back to defaults, key order and carried keys.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

class ConfigTest : public testing::Test {
 protected:
  // The tests share one file in HOME, so each must begin without it. Nothing cleans up after a
  // test.
  void SetUp() override { test::remove_config(); }
};

TEST_F(ConfigTest, SettingsLiveInTheHiddenFileInHome) {
  set_config("buddy", "puppy");
  // The path is spelled out here instead of taken from the helper, so that a change of the file's
  // place or name fails this test.
  QFile file(QString::fromLocal8Bit(qgetenv("HOME")) + "/.kelvora_config.json");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(Json::parse(file.readAll().toStdString())["buddy"], "puppy");
}

TEST_F(ConfigTest, FirstSaveFromNoFileIsTheExact107Bytes) {
  Json record = load_config();
  // The record loaded without a file holds the defaults. With "cat" for null, two spaces per level
  // and no newline at the end, the text comes to 107 bytes.
  record["buddy"] = "cat";
  save_config(record);
  bool exists = false;
  EXPECT_EQ(test::read_config_bytes(&exists), test::FIRST_SAVE_WITH_CAT);
  EXPECT_TRUE(exists);
}

TEST_F(ConfigTest, FileFormEscapesAndNesting) {
  Json record = Json::object();
  record["text"] = "a\"b\\c/d\n\r\t\b\f\x01 caf\xC3\xA9 \xF0\x9F\x90\xB1";
  record["empty_obj"] = Json::object();
  record["empty_arr"] = Json::array();
  record["arr"] = Json::array({1, 2.5, true, nullptr});
  record["obj"] = Json::object({{"k", -3}});
  save_config(record);
  // The keys stand in the order they were added; sorted by name, "arr" would come first. Empty
  // containers stay on one line.
  const std::string expected =
      "{\n"
      "  \"text\": \"a\\\"b\\\\c/d\\n\\r\\t\\b\\f\\u0001 caf\\u00e9 \\ud83d\\udc31\",\n"
      "  \"empty_obj\": {},\n"
      "  \"empty_arr\": [],\n"
      "  \"arr\": [\n"
      "    1,\n"
      "    2.5,\n"
      "    true,\n"
      "    null\n"
      "  ],\n"
      "  \"obj\": {\n"
      "    \"k\": -3\n"
      "  }\n"
      "}";
  EXPECT_EQ(test::read_config_bytes(), expected);
}

TEST_F(ConfigTest, UnreadableFilesFallBackToDefaultsAndStayUntouched) {
  // About 10 KB, so only its depth can be the reason for refusing it. The text below is the
  // reverse: valid and flat, but over the size limit.
  const std::string deep_nesting = std::string(5000, '[') + std::string(5000, ']');
  const std::string huge = "{\"pad\": \"" + std::string(1024 * 1024 + 10, 'x') + "\"}";
  // The length of 19 in the last case is needed: the record takes 16 bytes, and without a length
  // the string would end at the NUL and leave a perfectly good record.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"array", "[1, 2]"},
      {"number", "42"},
      {"cut off", "{\n  \"buddy\": \"cat\",\n  \"mo"},
      {"invalid utf-8", "{\"buddy\": \"\xC3\x28\"}"},
      {"garbage", "\x00\xFF\xFE not json"},
      {"nested too deep", "{\"a\": " + deep_nesting + "}"},
      {"larger than 1 MiB", huge},
      {"a whole record, then a NUL byte", std::string("{\"interval\": 30}\0 x", 19)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    test::write_config_bytes(bytes);
    EXPECT_EQ(load_config(), DEFAULTS());
    EXPECT_EQ(get("interval"), 60);
    EXPECT_TRUE(get("buddy").is_null());
    // Reading must not write, so whatever the user had in the file is still there to be mended.
    EXPECT_EQ(test::read_config_bytes(), bytes);
  }
}

TEST_F(ConfigTest, MissingDefaultKeysAreAppendedInDefaultOrder) {
  test::write_config_bytes("{\"interval\": 30}");
  const Json record = load_config();
  std::vector<std::string> keys;
  for (const auto& [k, v] : record.items()) keys.push_back(k);
  // The key from the file keeps its first place although it is third in the defaults; the four
  // missing ones follow in their default order.
  EXPECT_EQ(keys, (std::vector<std::string>{"interval", "buddy", "mode", "break_duration",
                                            "snooze_until"}));
  EXPECT_EQ(record["interval"], 30);
  // A change saves the completed record, with the default keys it lacked, and replaces the value
  // where the key already stands.
  set_config("buddy", "puppy");
  EXPECT_EQ(test::read_config_bytes(),
            "{\n  \"interval\": 30,\n  \"buddy\": \"puppy\",\n  \"mode\": \"standard\",\n"
            "  \"break_duration\": 2,\n  \"snooze_until\": null\n}");
}

TEST_F(ConfigTest, ExtraKeysAndOddValuesAreCarriedAtTheirPlace) {
  test::write_config_bytes(
      "{\"note\": \"d\xC3\xA9j\xC3\xA0 vu\", \"buddy\": null, \"interval\": \"45\", "
      "\"interval\": \"50\"}");
  EXPECT_EQ(get("interval"), "50");  // the last duplicate wins, and text stays text
  // The missing defaults are filled in before the new key is set, so it lands after them, at the
  // very end.
  set_config("new_key", 7);
  const Json record = load_config();
  std::vector<std::string> keys;
  for (const auto& [k, v] : record.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"note", "buddy", "interval", "mode", "break_duration",
                                            "snooze_until", "new_key"}));
  // The file held these letters as raw UTF-8. They are written back escaped, which is the same
  // text to any JSON reader.
  EXPECT_NE(test::read_config_bytes().find("\"note\": \"d\\u00e9j\\u00e0 vu\""), std::string::npos);
  EXPECT_TRUE(record["buddy"].is_null());
}

TEST_F(ConfigTest, GetOfUnknownKeyIsNull) {
  EXPECT_TRUE(get("no_such_key").is_null());
  set_config("interval", 5);
  EXPECT_TRUE(get("no_such_key").is_null());
  EXPECT_EQ(get("interval"), 5);
}

// A file that is there but cannot be read must stop a change: taking the defaults would write
// them over the user's settings. The reader is an unprivileged user (root reads anything), the
// file write-only for it, so the rename of a new file over it would succeed.
TEST_F(ConfigTest, AChangeOverAFileThatCannotBeReadIsRefusedAndTheFileKept) {
  const std::string kept = "{\"buddy\": \"puppy\", \"interval\": 25, \"mine\": true}";
  test::write_config_bytes(kept);
  const QByteArray path = QByteArray::fromStdString(test::config_path());
  const QByteArray home = QFileInfo(QString::fromUtf8(path)).absolutePath().toUtf8();
  // Giving up root cannot be undone, so it happens in a child process, and the tests that follow
  // keep their rights.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The order matters: root is needed to hand over the folder and the file, and the group must
    // change before the user, since after setuid the process may no longer change it. The child
    // has to own the folder to be able to create and rename files in it.
    if (getuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || chown(home.constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
          chown(path.constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
          setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
        _exit(3);
    }
    if (chmod(path.constData(), 0200) != 0) _exit(3);
    // The exit status carries the result to the parent: 0 means the change was written, 2 that it
    // was refused with the file named, 4 that it was refused without the name, and 3 that the
    // setup failed.
    int status = 0;
    try {
      set_config("interval", 5);
    } catch (const ConfigWriteError& e) {
      status = std::string(e.what()).find(test::config_path()) != std::string::npos ? 2 : 4;
    }
    // Read permission comes back before the child ends, as the parent compares the bytes
    // afterwards.
    chmod(path.constData(), 0600);
    // _exit skips exit handlers and static destructors, so the child's copy of the test program
    // neither goes on to other tests nor flushes output twice.
    _exit(status);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 3) << "could not set up the unreadable file";
  EXPECT_NE(WEXITSTATUS(status), 0) << "the change was written over a file it could not read";
  EXPECT_EQ(WEXITSTATUS(status), 2) << "the error does not name the file";
  EXPECT_EQ(test::read_config_bytes(), kept);
}

TEST_F(ConfigTest, SetConfigOverAnUnreadableFileWritesDefaultsPlusTheChange) {
  // Unlike a file that cannot be opened, one that opens but holds broken text does not stop a
  // change: the half record is replaced.
  test::write_config_bytes("{ half");
  set_config("snooze_until", "2030-01-01T00:00:00");
  Json expected = DEFAULTS();
  expected["snooze_until"] = "2030-01-01T00:00:00";
  EXPECT_EQ(test::read_config_bytes(), dump_config(expected));
}

TEST_F(ConfigTest, EmptyValueRule) {
  // A container counts as empty by its size and not by its contents, so an array holding only 0 is
  // not empty, while 0 by itself is.
  for (const Json& v :
       {Json(nullptr), Json(false), Json(0), Json(0.0), Json(""), Json::array(), Json::object()})
    EXPECT_TRUE(is_empty_value(v)) << v.dump();
  for (const Json& v : {Json(true), Json(1), Json(-1), Json(0.5), Json("cat"), Json::array({0}),
                        Json::object({{"a", 0}})})
    EXPECT_FALSE(is_empty_value(v)) << v.dump();
}

TEST_F(ConfigTest, AWriteThatWouldNotReadBackIsRefusedAndTheFileKept) {
  // A 5 KB file of deeply nested numbers is readable, but written back with two spaces per level
  // it passes 1 MiB, which would read as the defaults and lose every setting at the next write.
  std::string zeros = "0";
  // This makes 2100 zeros. Inside the object and 255 arrays each is written with 512 spaces, the
  // digit, a comma and a newline, about 515 bytes, so together about 1,081,500, past the 1,048,576
  // of 1 MiB.
  for (int i = 1; i < 2100; ++i) zeros += ",0";
  const std::string bytes = "{\"buddy\": \"puppy\", \"deep\": " + std::string(255, '[') + zeros +
                            std::string(255, ']') + "}";
  test::write_config_bytes(bytes);
  // The file must be readable to begin with, or the refusal below could come from the reading and
  // not from the size of the new text.
  ASSERT_EQ(get("buddy"), "puppy");
  EXPECT_THROW(set_config("snooze_until", "2030-01-01T00:00:00"), ConfigWriteError);
  EXPECT_EQ(test::read_config_bytes(), bytes);
  EXPECT_EQ(get("buddy"), "puppy");
}

TEST_F(ConfigTest, FailedWriteRaisesWithTheFileAndTheReason) {
  // A folder where the file should be cannot be replaced by a file, even by root.
  const QString path = QString::fromStdString(test::config_path());
  ASSERT_TRUE(QDir().mkpath(path + "/inside"));
  try {
    set_config("buddy", "puppy");
    ADD_FAILURE() << "the write should have failed";
  } catch (const ConfigWriteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(CONFIG_FILE()), std::string::npos) << message;
    // The wording of the reason is left open. The message only has to run more than 25 characters
    // past the path, so the file name alone does not pass.
    EXPECT_GT(message.size(), CONFIG_FILE().size() + 25) << "no reason given: " << message;
  }
  EXPECT_TRUE(QFileInfo(path).isDir());
  // The folder holds another folder, so a plain remove would fail; left behind, it would stand in
  // the way of the file in later tests.
  QDir(path).removeRecursively();
}

}  // namespace
}  // namespace kelvora
