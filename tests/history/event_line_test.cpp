// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows the tray process hands to its writer come back exactly as they went, and a line that is
// not such a row is refused with the whole batch.
#include <gtest/gtest.h>

#include <sstream>

#include "history/event/event_line.h"

namespace kelvora {
namespace {

TEST(EventLine, EveryKindOfRowComesBackAsItWent) {
  const Stamp from{1774735200, 3600};
  const Stamp to{1774738800, -(5 * 3600 + 30 * 60)};
  const HistoryEvent rows[] = {
      break_event(Outcome::slept, from, to, 120, "cat"),
      // A buddy's text is passed on unchecked by the break screen's command line.
      break_event(Outcome::done, from, to, 120, "dra\"gon\n\t\\ 🍌"),
      time_away_event(Outcome::locked, from, to),
      not_shown_event(Outcome::held, from, 300),
      work_events(from, {from.utc + 90, from.offset}).front(),
  };
  for (const HistoryEvent& row : rows) {
    const std::string line = event_line(row);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(parse_event_line(line), row) << line;
  }
}

TEST(EventLine, LinesThatAreNoRowAreRefused) {
  const std::string good = event_line(time_away_event(Outcome::idle, {100, 0}, {200, 0}));
  ASSERT_TRUE(parse_event_line(good));
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string line = good;
    const auto at = line.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return line.replace(at, from.size(), to);
  };
  const std::string bad[] = {
      "",
      "not json",
      "[]",
      with("\"time_away\"", "\"holiday\""),
      with("\"idle\"", "\"done\""),  // an outcome of another kind
      with("[100,0]", "[100]"),
      with("[100,0]", "[100,90000]"),
      with("[100,0]", "[100.5,0]"),
      with("\"taken\":100", "\"taken\":-1"),
      with("\"taken\":100", "\"taken\":\"100\""),
      with("\"planned\":null", "\"planned\":true"),
      with("\"buddy\":\"\"", "\"buddy\":7"),
      with("\"buddy\":\"\"", "\"buddy\":\"\",\"extra\":1"),
      with("\"kind\"", "\"Kind\""),
      good + std::string(EVENT_LINE_LIMIT, ' '),
  };
  for (const std::string& line : bad) EXPECT_FALSE(parse_event_line(line)) << line;
}

TEST(EventLine, OneBadLineRefusesTheWholeBatch) {
  const std::string row = event_line(not_shown_event(Outcome::meeting, {500, 0}, 120));
  std::istringstream two(row + "\n\n" + row + "\n");
  std::string error;
  const auto rows = read_event_lines(two, &error);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), 2u);

  std::istringstream spoiled(row + "\n" + row + "x\n");
  EXPECT_FALSE(read_event_lines(spoiled, &error));
  EXPECT_EQ(error, "kelvora: line 2 is not a history row; nothing was recorded");
}

}  // namespace
}  // namespace kelvora
