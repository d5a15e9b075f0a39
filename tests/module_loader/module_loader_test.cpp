// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one loader: a module of another build is refused with one line before any of its code
// runs; a module of this build hands back its entry.
#include "module_loader/module_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "modules/test_module_build.h"
#include "test_module_link.h"

namespace kelvora {
namespace {

int lines_in(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

TEST(ModuleLoader, RefusesAModuleOfAnotherBuildBeforeRunningAnyOfIt) {
  unsetenv("KELVORA_TEST_MODULE_RAN");
  testing::internal::CaptureStderr();
  const auto entry = load_module({"kelvora-test-other", KELVORA_TEST_MODULE_BUILD,
                                  "the test module", KELVORA_TEST_MODULE_ENTRY});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(entry.has_value());
  // Its constructor never ran: the file was refused before it was mapped.
  EXPECT_EQ(std::getenv("KELVORA_TEST_MODULE_RAN"), nullptr);
  EXPECT_EQ(lines_in(err), 1) << err;
  EXPECT_NE(err.find("kelvora: cannot load the test module: "), std::string::npos) << err;
  EXPECT_NE(err.find("/libkelvora-test-other.so is from another build of Kelvora"),
            std::string::npos)
      << err;
}

TEST(ModuleLoader, SaysWhichModuleIsMissing) {
  testing::internal::CaptureStderr();
  const auto entry = load_module({"kelvora-test-none", KELVORA_TEST_MODULE_BUILD, "the test module",
                                  KELVORA_TEST_MODULE_ENTRY});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(entry.has_value());
  EXPECT_EQ(err, "kelvora: cannot load the test module: libkelvora-test-none.so is missing\n");
}

TEST(ModuleLoader, HandsBackTheEntryOfAModuleOfThisBuild) {
  testing::internal::CaptureStderr();
  const auto entry = load_module({"kelvora-test-good", KELVORA_TEST_MODULE_BUILD, "the test module",
                                  KELVORA_TEST_MODULE_ENTRY});
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(entry.has_value()) << err;
  ASSERT_NE(*entry, nullptr);
  EXPECT_EQ(reinterpret_cast<int (*)()>(*entry)(), 42);
  EXPECT_STREQ(std::getenv("KELVORA_TEST_MODULE_RAN"), "good");
  EXPECT_EQ(err, "");
  // The same module asked for with another number is refused, even once loaded.
  const auto again = load_module({"kelvora-test-good", std::string(64, 'c').c_str(),
                                  "the test module", KELVORA_TEST_MODULE_ENTRY});
  EXPECT_FALSE(again.has_value());
}

}  // namespace
}  // namespace kelvora
