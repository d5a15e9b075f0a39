// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A TrayPresence whose every available_changed is recorded, for the tests that follow a tray
// coming and going.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "desktop/session_support.h"
#include "desktop/tray/tray_presence.h"

namespace kelvora::test {

class PresenceFixture : public testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&_presence, &TrayPresence::available_changed,
                     [this](bool available) { _changes.push_back(available); });
  }
  bool _changes_become(const std::vector<bool>& expected) {
    return wait_until([&] { return _changes == expected; });
  }

  TrayPresence _presence;
  std::vector<bool> _changes;
};

}  // namespace kelvora::test
