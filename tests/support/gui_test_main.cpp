// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test main for widget tests: a private home folder, an offscreen QApplication, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "log/categories.h"
#include "support/temp_home.h"

int main(int argc, char** argv) {
  // Messages read as the program prints them.
  kelvora::use_message_pattern();
  kelvora::test::use_temp_home();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The program names itself at start; the screens take their window titles from it.
  QApplication::setApplicationName(QStringLiteral("Kelvora"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
