// Choosing the process role from the command line.
#include <gtest/gtest.h>

#include "app/roles.h"

namespace kelvora {
namespace {

// Pins that a role needs an exact match: the flag comes first, its case counts, and the number of
// arguments must fit. Anything else falls back to the tray with an empty error, so an overlay call
// without its seconds is a tray start, not a failure.
TEST(Roles, CommandLineTable) {
  using V = std::vector<std::string>;
  const std::pair<V, Role> cases[] = {
      {{}, Role::tray},
      {{"--overlay", "cat", "90"}, Role::overlay},
      {{"--overlay", "dragon", "-5"}, Role::overlay},
      {{"--settings"}, Role::settings},
      {{"--overlay", "cat"}, Role::tray},
      {{"--overlay", "cat", "90", "x"}, Role::tray},
      {{"--settings", "now"}, Role::tray},
      {{"--Settings"}, Role::tray},
      {{"--settings="}, Role::tray},
      {{"--OVERLAY", "cat", "90"}, Role::tray},
      {{"cat", "--overlay", "90"}, Role::tray},
  };
  for (const auto& [args, role] : cases) {
    const RoleChoice c = choose_role(args);
    EXPECT_EQ(c.role, role) << testing::PrintToString(args);
    EXPECT_TRUE(c.error.empty());
  }
  const RoleChoice c = choose_role({"--overlay", "puppy", "90"});
  EXPECT_EQ(c.buddy, "puppy");
  EXPECT_EQ(c.seconds, 90);
}

TEST(Roles, OverlaySecondsMustBeAWholeNumber) {
  // An empty optional means the text is refused. One leading sign and leading zeros pass, but
  // spaces, a second sign and a value beyond 64 bits do not; the largest 64-bit value still fits.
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
    // A refused number must also surface as an error from the role choice.
    const RoleChoice c = choose_role({"--overlay", "cat", text});
    EXPECT_EQ(c.error.empty(), want.has_value()) << '"' << text << '"';
  }
  EXPECT_NE(choose_role({"--overlay", "cat", "ninety"}).error.find("ninety"), std::string::npos);
}

}  // namespace
}  // namespace kelvora
