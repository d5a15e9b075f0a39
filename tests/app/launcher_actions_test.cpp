// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's actions are the menu's: each one's command line is an action flag Kelvora takes,
// named as its menu entry, and every action flag has one.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <map>

#include "app/command_line.h"

namespace kelvora {
namespace {

TEST(LauncherActions, EachActionIsAnActionFlagNamedLikeItsMenuEntry) {
  QFile launcher(QStringLiteral(KELVORA_LAUNCHER));
  ASSERT_TRUE(launcher.open(QIODevice::ReadOnly)) << KELVORA_LAUNCHER;
  std::map<std::string, std::string> exec_by_name;
  QStringList listed;
  QString section, name;
  for (const QString& line : QString::fromUtf8(launcher.readAll()).split('\n')) {
    if (line.startsWith('[')) {
      section = line;
      name.clear();
    } else if (section == "[Desktop Entry]" && line.startsWith("Actions=")) {
      listed = line.mid(8).split(';', Qt::SkipEmptyParts);
    } else if (section.startsWith("[Desktop Action ") && line.startsWith("Name=")) {
      name = line.mid(5);
    } else if (section.startsWith("[Desktop Action ") && line.startsWith("Exec=")) {
      exec_by_name[name.toStdString()] = line.mid(5).toStdString();
    }
  }
  EXPECT_EQ(listed.size(), static_cast<qsizetype>(ACTION_FLAGS.size()));
  for (const ActionFlag& flag : ACTION_FLAGS) {
    SCOPED_TRACE(flag.text);
    const auto found = exec_by_name.find(flag.text);
    ASSERT_NE(found, exec_by_name.end()) << "no launcher action named like the menu entry";
    const std::string prefix = "kelvora ";
    ASSERT_EQ(found->second.rfind(prefix, 0), 0u) << found->second;
    const CommandLine line = parse_command_line({found->second.substr(prefix.size())});
    ASSERT_TRUE(line.request.has_value()) << found->second;
    EXPECT_EQ(line.request->action, flag.action);
    EXPECT_EQ(line.request->minutes, flag.minutes);
  }
}

}  // namespace
}  // namespace kelvora
