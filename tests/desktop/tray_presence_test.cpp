// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The StatusNotifierWatcher followed on a private bus: late, gone, back, and a host that
// comes and goes while the watcher stays.
#include "desktop/tray/tray_presence.h"

#include <gtest/gtest.h>

#include "desktop/presence_fixture.h"

#include <vector>

#include "desktop/session_support.h"

namespace kelvora {
namespace {

using test::Peer;
using test::wait_until;

// Each test starts a fake watcher as a Peer, commands it or drops it, and checks what the
// fixture's _presence reported. _changes holds every report since the test began, so the expected
// list grows with each step: {true}, then {true, false}, then {true, false, true}.
class TrayPresenceTest : public test::PresenceFixture {};

TEST_F(TrayPresenceTest, WatcherLateThenGoneThenBack) {
  test::settle(300);
  EXPECT_FALSE(_presence.available());
  EXPECT_TRUE(_changes.empty());

  auto watcher = std::make_unique<Peer>(QStringList{"watcher", "--host"});
  EXPECT_TRUE(_changes_become({true}));
  EXPECT_TRUE(_presence.available());
  EXPECT_TRUE(_presence.status_notifier_host());
  EXPECT_FALSE(_presence.xembed_manager());

  watcher.reset();
  EXPECT_TRUE(_changes_become({true, false}));
  EXPECT_FALSE(_presence.available());

  watcher = std::make_unique<Peer>(QStringList{"watcher", "--host"});
  EXPECT_TRUE(_changes_become({true, false, true}));
}

TEST_F(TrayPresenceTest, WatcherWithoutHostIsNoTrayUntilAHostRegisters) {
  Peer watcher({"watcher"});
  // Waiting for the ready line first makes the quiet time count from a running watcher; otherwise
  // the false below could just mean it had not started yet.
  ASSERT_FALSE(watcher.wait_for_line("ready").isEmpty());
  test::settle(300);
  EXPECT_FALSE(_presence.available());

  watcher.send("host");
  EXPECT_TRUE(_changes_become({true}));
  watcher.send("nohost");
  EXPECT_TRUE(_changes_become({true, false}));
  watcher.send("host");
  EXPECT_TRUE(_changes_become({true, false, true}));
}

TEST_F(TrayPresenceTest, PresenceFoundAtStartIsReportedOnce) {
  Peer watcher({"watcher", "--host"});
  ASSERT_FALSE(watcher.wait_for_line("ready").isEmpty());
  // Made only once the watcher is up, so no arrival is left to see. The one report must still come
  // after the connect below, not from within the constructor.
  TrayPresence later;
  std::vector<bool> changes;
  QObject::connect(&later, &TrayPresence::available_changed,
                   [&](bool available) { changes.push_back(available); });
  EXPECT_TRUE(wait_until([&] { return later.available(); }));
  // The wait above ends at the first true; this pause gives a second report time to show up.
  test::settle(200);
  EXPECT_EQ(changes, std::vector<bool>{true});
}

}  // namespace
}  // namespace kelvora
