// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of a module's file without loading it: found as the program's loader finds it, read
// in chunks, and compared with the build number this program expects.
#include "module_loader/module_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "module_loader/module_build.h"
#include "module_loader/module_platform.h"
#include "modules/history_build.h"
#include "modules/screens_build.h"
#include "modules/translations_build.h"
#include "modules/wayland_idle_build.h"

namespace kelvora {
namespace {

const std::string BUILD(64, 'a');
const std::string OTHER_BUILD(64, 'b');
const std::string MARK = KELVORA_MODULE_BUILD_MARK;
const std::string FILE_NAME = "libkelvora-screens.so";

// Enough bytes before the mark to put it across the reader's chunks.
std::string padding(std::size_t size) {
  return std::string(size, '\x7f');
}

enum class Fixture { none, file, folder };

struct Case {
  const char* name;
  Fixture fixture;
  std::string bytes;
  ModuleCheck::Problem problem;
  const char* detail;  // the start of the stderr wording
};

const Case CASES[] = {
    {"Missing", Fixture::none, "", ModuleCheck::Problem::missing, "is missing"},
    // A folder in the file's place opens but cannot be read; so does a file only root may read,
    // which is no fixture for a test run as root.
    {"Unreadable", Fixture::folder, "", ModuleCheck::Problem::unreadable, "cannot be read: "},
    {"Empty", Fixture::file, "", ModuleCheck::Problem::other_build,
     "is from another build of Kelvora"},
    {"Garbage", Fixture::file,
     "\x7f"
     "ELF" +
         padding(5000),
     ModuleCheck::Problem::other_build, "is from another build of Kelvora"},
    {"AnotherBuild", Fixture::file, padding(100) + MARK + OTHER_BUILD + padding(100),
     ModuleCheck::Problem::other_build, "is from another build of Kelvora"},
    {"MarkWithoutANumber", Fixture::file, padding(100) + MARK + "not a number at all" + padding(80),
     ModuleCheck::Problem::other_build, "is from another build of Kelvora"},
    {"CutShort", Fixture::file, padding(100) + MARK + BUILD.substr(0, 40),
     ModuleCheck::Problem::other_build, "is from another build of Kelvora"},
    {"ThisBuild", Fixture::file, padding(100) + MARK + BUILD + padding(100),
     ModuleCheck::Problem::none, "is from this build"},
    // The mark, then the number, split by the end of the first chunk read; then of the second.
    {"ThisBuildAcrossChunks", Fixture::file, padding(READ_CHUNK - 7) + MARK + BUILD,
     ModuleCheck::Problem::none, "is from this build"},
    {"ThisBuildNumberAcrossChunks", Fixture::file,
     padding(READ_CHUNK - MARK.size() - 10) + MARK + BUILD, ModuleCheck::Problem::none,
     "is from this build"},
    {"ThisBuildAcrossTheSecondChunk", Fixture::file, padding(2 * READ_CHUNK - 100) + MARK + BUILD,
     ModuleCheck::Problem::none, "is from this build"},
    // A stray mark before the real one does not hide it.
    {"ThisBuildAfterAStrayMark", Fixture::file, MARK + "zz" + padding(10) + MARK + BUILD,
     ModuleCheck::Problem::none, "is from this build"},
};

// Named in gtest's output by the case's name rather than its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class ModuleFile : public testing::TestWithParam<Case> {};

TEST_P(ModuleFile, TellsWhatIsWrongWithoutLoading) {
  const Case& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = QDir(dir.path()).filePath(QString::fromStdString(FILE_NAME));
  if (c.fixture == Fixture::file) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size())),
              static_cast<qint64>(c.bytes.size()));
  } else if (c.fixture == Fixture::folder) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromStdString(FILE_NAME)));
  }
  const std::string found =
      find_module_file(FILE_NAME, {"/nonexistent-folder", dir.path().toStdString()});
  EXPECT_EQ(found.empty(), c.fixture == Fixture::none);
  const ModuleCheck check = check_module_file(found, FILE_NAME, BUILD);
  EXPECT_EQ(check.problem, c.problem);
  EXPECT_EQ(check.ok(), c.problem == ModuleCheck::Problem::none);
  // The path names what the user has to look at: the file found, or the name looked for.
  EXPECT_EQ(check.path, c.fixture == Fixture::none ? FILE_NAME : path.toStdString());
  EXPECT_EQ(describe(check).rfind(check.path + " " + c.detail, 0), 0u) << describe(check);
}

INSTANTIATE_TEST_SUITE_P(Files, ModuleFile, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ModuleSearch, TheFirstFolderThatHoldsTheNameWins) {
  QTemporaryDir first;
  QTemporaryDir second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  QFile(QDir(second.path()).filePath(QString::fromStdString(FILE_NAME))).open(QIODevice::WriteOnly);
  const std::vector<std::string> dirs = {"", first.path().toStdString(),
                                         second.path().toStdString()};
  EXPECT_EQ(find_module_file(FILE_NAME, dirs),
            QDir(second.path()).filePath(QString::fromStdString(FILE_NAME)).toStdString());
  // Anything in the way stops the search, as it stops the loader's.
  ASSERT_TRUE(QDir(first.path()).mkdir(QString::fromStdString(FILE_NAME)));
  EXPECT_EQ(find_module_file(FILE_NAME, dirs),
            QDir(first.path()).filePath(QString::fromStdString(FILE_NAME)).toStdString());
  EXPECT_EQ(find_module_file("libkelvora-none.so", dirs), "");
}

// The program's own modules, found on this test's library path as the program finds them.
TEST(ModuleSearch, TheBuildsOwnModulesAreFoundAndFromThisBuild) {
  struct Own {
    const char* name;
    const char* build;
  };
  const Own own[] = {{"kelvora-screens", KELVORA_SCREENS_BUILD},
                     {"kelvora-history-file", KELVORA_HISTORY_BUILD},
                     {"kelvora-translations", KELVORA_TRANSLATIONS_BUILD},
                     {"kelvora-wayland-idle", KELVORA_WAYLAND_IDLE_BUILD}};
  for (const Own& module : own) {
    const ModuleCheck check = check_module(module.name, module.build);
    EXPECT_TRUE(check.ok()) << describe(check);
    EXPECT_EQ(check.path.rfind('/'), check.path.size() - module_file_name(module.name).size() - 1)
        << check.path;
    // And a number of another build is told apart.
    EXPECT_EQ(check_module(module.name, OTHER_BUILD).problem, ModuleCheck::Problem::other_build);
  }
  // The modules' numbers differ, since their tables do.
  EXPECT_NE(std::string(KELVORA_SCREENS_BUILD), KELVORA_TRANSLATIONS_BUILD);
  EXPECT_NE(std::string(KELVORA_SCREENS_BUILD), KELVORA_WAYLAND_IDLE_BUILD);
  EXPECT_NE(std::string(KELVORA_SCREENS_BUILD), KELVORA_HISTORY_BUILD);
}

}  // namespace
}  // namespace kelvora
