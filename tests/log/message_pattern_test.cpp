// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The message pattern every process starts with: a warning is the bare line users have always
// read, and QT_MESSAGE_PATTERN, when set, keeps the last word.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "log/categories.h"

namespace kelvora {
namespace {

// Formats messages with Qt's own formatter under the pattern in force and compares the text, for
// Kelvora's categories and for a pattern the user chose. It also checks the prefix given to other
// libraries' lines and which levels are on by default. The pattern, the environment and the filter
// rules belong to the whole process, so a test that changes them sets its own start and resets
// them afterwards. Formatting directly skips the category's level check, so debug lines can be
// tested while debug is off.
std::string formatted(QtMsgType type, const QLoggingCategory& category, const char* message) {
  const QMessageLogContext context("file.cpp", 1, "function", category.categoryName());
  return qFormatLogMessage(type, context, QString::fromUtf8(message)).toStdString();
}

struct Case {
  const char* name;
  QtMsgType type;
  // A function rather than a reference, so the category is fetched when the test runs, not when
  // the table is built.
  const QLoggingCategory& (*category)();
  std::string expected;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of Case; failures
// then show the name.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class OwnPattern : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    unsetenv("QT_MESSAGE_PATTERN");
    // Starts from a pattern unlike the expected one. If use_message_pattern() did nothing, the
    // first case would give "kelvora.timer|warning|kelvora: the words" and fail.
    qSetMessagePattern(QStringLiteral("%{category}|%{type}|%{message}"));
  }
  void TearDown() override { qSetMessagePattern(QString()); }
};

TEST_P(OwnPattern, FormatsTheLineAsBefore) {
  const Case& c = GetParam();
  use_message_pattern();
  EXPECT_EQ(formatted(c.type, c.category(), "kelvora: the words"), c.expected);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, OwnPattern,
    testing::Values(
        Case{"WarningIsTheBareLine", QtWarningMsg, log_timer, "kelvora: the words"},
        Case{"CriticalIsTheBareLine", QtCriticalMsg, log_history, "kelvora: the words"},
        Case{"InfoIsTheBareLine", QtInfoMsg, log_app, "kelvora: the words"},
        Case{"DebugNamesItsCategory", QtDebugMsg, log_timer, "kelvora.timer: kelvora: the words"},
        Case{"DebugOfAnotherModule", QtDebugMsg, log_idle, "kelvora.idle: kelvora: the words"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Qt's own lines (qt.qpa.xcb, …) went out with their category before Kelvora set a pattern, and
// still do; Kelvora's lines and any debug line are left to the pattern.
TEST(ForeignCategory, OnlyAnotherLibrarysLinesGetTheirCategoryInFront) {
  const QString words = QStringLiteral("could not connect to display");
  EXPECT_EQ(with_foreign_category(QtWarningMsg, "qt.qpa.xcb", words),
            QStringLiteral("qt.qpa.xcb: could not connect to display"));
  EXPECT_EQ(with_foreign_category(QtCriticalMsg, "qt.qpa.plugin", words),
            QStringLiteral("qt.qpa.plugin: could not connect to display"));
  EXPECT_EQ(with_foreign_category(QtWarningMsg, "kelvora.timer", words), words);
  // "default" is the category Qt gives to plain qWarning() calls, so it names no library.
  EXPECT_EQ(with_foreign_category(QtWarningMsg, "default", words), words);
  // The pattern already puts the category before a debug line; adding it here would show it twice.
  EXPECT_EQ(with_foreign_category(QtDebugMsg, "qt.qpa.xcb", words), words);
}

TEST(UserPattern, QtMessagePatternKeepsTheLastWord) {
  // Qt reads the variable once per process, and an earlier test may have caused that already. The
  // pattern is therefore set by hand as well, and use_message_pattern() has to leave it in place.
  qSetMessagePattern(QStringLiteral("[%{category}] %{message}"));
  setenv("QT_MESSAGE_PATTERN", "[%{category}] %{message}", 1);
  use_message_pattern();
  EXPECT_EQ(formatted(QtWarningMsg, log_busy(), "kelvora: the words"),
            "[kelvora.busy] kelvora: the words");
  unsetenv("QT_MESSAGE_PATTERN");
  qSetMessagePattern(QString());
}

TEST(Categories, DebugIsOffAndWarningsOnUntilARuleSaysOtherwise) {
  using Category = const QLoggingCategory& (*)();
  for (const Category category : std::initializer_list<Category>{
           &log_app, &log_busy, &log_history, &log_idle, &log_instance, &log_language, &log_modules,
           &log_screens, &log_settings, &log_timer, &log_tray}) {
    const QLoggingCategory& c = category();
    // The wildcard rule below relies on this prefix: it reaches a category only if its name starts
    // with "kelvora.".
    EXPECT_TRUE(std::string(c.categoryName()).starts_with("kelvora.")) << c.categoryName();
    EXPECT_FALSE(c.isDebugEnabled()) << c.categoryName();
    EXPECT_TRUE(c.isInfoEnabled()) << c.categoryName();
    EXPECT_TRUE(c.isWarningEnabled()) << c.categoryName();
  }
  QLoggingCategory::setFilterRules(QStringLiteral("kelvora.*.debug=true"));
  EXPECT_TRUE(log_timer().isDebugEnabled());
  EXPECT_TRUE(log_screens().isDebugEnabled());
  // Empty rules bring back each category's default levels, so debug does not stay on for later
  // tests.
  QLoggingCategory::setFilterRules(QString());
  EXPECT_FALSE(log_timer().isDebugEnabled());
}

}  // namespace
}  // namespace kelvora
