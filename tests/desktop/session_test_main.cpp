// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test main for the desktop module: a private home, a private session bus and, for the X11
// tests, a private X server, all started before the application and stopped after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "desktop/session_support.h"
#include "log/categories.h"
#include "support/temp_home.h"

int main(int argc, char** argv) {
  // Messages read as the program prints them.
  kelvora::use_message_pattern();
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time must not start servers.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  kelvora::test::use_temp_home();
  // A runtime folder of our own: the session channel lives there, and Qt wants one.
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  kelvora::test::PrivateBus bus;
  if (!bus.start()) {
    std::fprintf(stderr, "desktop tests: could not start a private dbus-daemon\n");
    return 1;
  }
#ifdef KELVORA_TEST_X11
  kelvora::test::PrivateDisplay display;
  if (!display.start()) {
    std::fprintf(stderr, "desktop tests: could not start Xvfb\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
#else
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  int status = 0;
  {
    QApplication app(argc, argv);
    status = RUN_ALL_TESTS();
  }
  return status;
}
