// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test main for modules without windows: a private home folder, then GoogleTest.
#include <gtest/gtest.h>

#include "log/categories.h"
#include "support/temp_home.h"

int main(int argc, char** argv) {
  // Messages read as the program prints them.
  kelvora::use_message_pattern();
  kelvora::test::use_temp_home();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
