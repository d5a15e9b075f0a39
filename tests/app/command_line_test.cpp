// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every command line Kelvora takes or gives: roles, action flags, requests, children.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace kelvora {
namespace {

// A role needs its exact flag, in its exact case, first on the line and with the exact number of
// arguments. Everything else falls back to the tray role with no error: `--overlay cat` lacks the
// seconds and `--overlay cat 90 x` has one argument too many.
TEST(CommandLine, CommandLineTable) {
  using V = std::vector<std::string>;
  const std::pair<V, Role> cases[] = {
      {{}, Role::tray},
      {{"--overlay", "cat", "90"}, Role::overlay},
      {{"--overlay", "dragon", "-5"}, Role::overlay},
      {{"--eye-break", "cat", "20"}, Role::eye_break},
      {{"--eye-break", "cat"}, Role::tray},
      {{"--eye-break", "cat", "20", "x"}, Role::tray},
      {{"--settings"}, Role::settings},
      {{"--overlay", "cat"}, Role::tray},
      {{"--overlay", "cat", "90", "x"}, Role::tray},
      {{"--settings", "now"}, Role::tray},
      {{"--Settings"}, Role::tray},
      {{"--settings="}, Role::tray},
      {{"--OVERLAY", "cat", "90"}, Role::tray},
      {{"cat", "--overlay", "90"}, Role::tray},
      {{"--help"}, Role::help},
      {{"-h"}, Role::help},
      {{"--version"}, Role::version},
      {{"--version", "x"}, Role::tray},
      {{"--test-break"}, Role::tray},
      {{"--history-window"}, Role::history_window},
      {{"--export-history"}, Role::export_history},
      {{"--export-history", "x"}, Role::tray},
      {{"--record"}, Role::record},
      {{"--record", "x"}, Role::tray},
  };
  for (const auto& [args, role] : cases) {
    const CommandLine c = parse_command_line(args);
    EXPECT_EQ(c.role, role) << testing::PrintToString(args);
    EXPECT_TRUE(c.error.empty());
    // `--test-break` gives the same role as the lines that are not understood, so only the request
    // tells them apart. It is the one row that may carry a request.
    EXPECT_EQ(c.request.has_value(), args == V{"--test-break"}) << testing::PrintToString(args);
  }
  // The table checks roles only; this checks that the two arguments land in the right fields, the
  // seconds already as a number.
  const CommandLine c = parse_command_line({"--overlay", "puppy", "90"});
  EXPECT_EQ(c.buddy, "puppy");
  EXPECT_EQ(c.seconds, 90);
}

// The whole text must be the number: one sign at most, digits only, no spaces around it. Leading
// zeros do not make it octal, so `007` is 7, and `0x10` is refused rather than read as 0 or 16.
TEST(CommandLine, OverlaySecondsMustBeAWholeNumber) {
  // An empty optional means refused. The largest 64-bit value is still accepted, while twenty
  // nines do not fit and are refused instead of wrapped or clamped.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"120", 120},
      {"0", 0},
      {"-7", -7},
      {"+7", 7},
      {"007", 7},
      {"ninety", {}},
      {"12.5", {}},
      {"", {}},
      {" 12", {}},
      {"12 ", {}},
      {"+-3", {}},
      {"--3", {}},
      {"0x10", {}},
      {"99999999999999999999", {}},
      {"9223372036854775807", INT64_MAX},
  };
  for (const auto& [text, want] : cases) {
    EXPECT_EQ(parse_whole_number(text), want) << '"' << text << '"';
    // The same text goes through the full command line, so the overlay must report an error for
    // exactly those texts the number parser refuses.
    const CommandLine c = parse_command_line({"--overlay", "cat", text});
    EXPECT_EQ(c.error.empty(), want.has_value()) << '"' << text << '"';
  }
  // The error has to quote the offending argument.
  EXPECT_NE(parse_command_line({"--overlay", "cat", "ninety"}).error.find("ninety"),
            std::string::npos);
}

// A flag is checked in both directions: the command line turns it into a request, `request_line`
// turns that back into the same flag, and `parse_request` reads the line again. A new action needs
// a row here and its place in the help text.
TEST(CommandLine, ActionFlagsAreRequestsAndTravelAsTheirOwnLine) {
  using V = std::vector<std::string>;
  const std::pair<const char*, Request> cases[] = {
      {"--test-break", {Action::test_break}},  {"--reset-timer", {Action::reset_timer}},
      {"--snooze=30", {Action::snooze, 30}},   {"--snooze=60", {Action::snooze, 60}},
      {"--snooze=120", {Action::snooze, 120}}, {"--show-settings", {Action::show_settings}},
      {"--history", {Action::show_history}},   {"--quit", {Action::quit}},
      {"--status", {Action::status}},
  };
  // `--snooze=30` becomes a snooze of 30, which is written as `--snooze=30` again; a difference in
  // either direction would break sending it as a line.
  for (const auto& [flag, request] : cases) {
    const CommandLine c = parse_command_line(V{flag});
    EXPECT_EQ(c.role, Role::tray) << flag;
    EXPECT_EQ(c.request, request) << flag;
    EXPECT_EQ(request_line(request), flag);
    EXPECT_EQ(parse_request(request_line(request)), request) << flag;
    EXPECT_NE(help_text().find(flag), std::string::npos) << flag << " missing from --help";
  }
  for (const char* bad : {"", "--snooze=45", "--snooze", "--QUIT", "--quit ", "--status ",
                          " --quit", "quit", "--settings", "--overlay cat 5", "\x01\xff"})
    EXPECT_EQ(parse_request(bad), std::nullopt) << bad;
  // A length that is not on offer gives no request, so 45 is not rounded to 30 or 60.
  EXPECT_EQ(parse_command_line(V{"--snooze=45"}).request, std::nullopt);
}

// The program builds these lines for its own children, so the builder and the parser must agree; a
// mismatch would make the child take the tray role.
TEST(CommandLine, ChildrensCommandLinesAreTheOnesTheRolesTake) {
  // A buddy that looks like an option and a negative length show that both are read by position
  // and handed on unchanged, without being checked on the way.
  const BreakRequest odd{"-platform", -3};
  const std::vector<std::string> overlay = overlay_command(odd);
  EXPECT_EQ(overlay, (std::vector<std::string>{"--overlay", "-platform", "-3"}));
  const CommandLine back = parse_command_line(overlay);
  EXPECT_EQ(back.role, Role::overlay);
  EXPECT_EQ(back.buddy, "-platform");
  EXPECT_EQ(back.seconds, -3);
  EXPECT_EQ(parse_command_line(settings_command()).role, Role::settings);
  EXPECT_EQ(parse_command_line(history_command()).role, Role::history_window);
}

// The kind of break picks the flag, while the buddy and the seconds keep the same places as for
// the overlay.
TEST(CommandLine, EyeBreakScreenRoundTripsWithItsOwnRole) {
  const BreakRequest eye{"puppy", 20, BreakKind::eye_break};
  const std::vector<std::string> args = overlay_command(eye);
  EXPECT_EQ(args, (std::vector<std::string>{"--eye-break", "puppy", "20"}));
  const CommandLine back = parse_command_line(args);
  EXPECT_EQ(back.role, Role::eye_break);
  EXPECT_EQ(back.buddy, "puppy");
  EXPECT_EQ(back.seconds, 20);
  // Bad seconds are an error for this role too, not a fall back to the tray.
  EXPECT_NE(parse_command_line({"--eye-break", "cat", "2x"}).error, "");
  // The long break keeps its own role.
  EXPECT_EQ(overlay_command({"cat", 120}).front(), "--overlay");
}

}  // namespace
}  // namespace kelvora
