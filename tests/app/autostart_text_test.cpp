// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The macOS LaunchAgent and the Windows Run value: read back by an XML parser and compared with the
// program's path, so that no character of the path can change what they start.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/autostart.h"
#include "app/identity.h"

namespace kelvora {
namespace {

// What xmllint finds at `xpath` in `xml`; `valid` is false when xmllint rejects the document.
QString xpath(const std::string& xml, const QString& expression, bool* valid) {
  // The folder and the file in it are removed when this returns, so xmllint must have finished by
  // then; `waitForFinished` below sees to that.
  QTemporaryDir dir;
  QFile file(dir.path() + "/agent.plist");
  // This early return leaves `valid` untouched, which is why the caller starts it as false.
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(xml.data(), static_cast<qint64>(xml.size()));
  // Closing flushes Qt's buffer. xmllint is another process and would otherwise read a short or
  // empty document.
  file.close();
  QProcess lint;
  // `--nonet` keeps the parser off the network, for example for a DTD the document names. The
  // arguments go as a list with no shell between, so the quotes and brackets of the expression
  // need no escaping.
  lint.start("xmllint", {"--nonet", "--xpath", expression, file.fileName()});
  *valid = lint.waitForFinished(30000) && lint.exitStatus() == QProcess::NormalExit &&
           lint.exitCode() == 0;
  QString text = QString::fromUtf8(lint.readAllStandardOutput());
  // xmllint ends what it prints with a newline of its own.
  if (text.endsWith('\n')) text.chop(1);
  return text;
}

// The paths hold characters that mean something in XML: `&`, `<`, `]]>`, quotes and a ready-made
// `&amp;`. The parser undoes the escaping, so a path that holds the text `&amp;` must come back
// with those five characters and not as a bare `&`.
TEST(LaunchAgent, ReadsBackAsTheAppAndExactlyTheProgram) {
  const char* const programs[] = {
      "/Applications/Kelvora.app/Contents/MacOS/kelvora",
      "/Users/ann/My Apps/Kelvora.app/Contents/MacOS/kelvora",
      "/Users/ann/R&D <tools>/kelvora",
      "/Users/ann/say \"hi\" & 'bye'/kelvora",
      "/Users/ann/]]>/&amp;/kelvora",
      "/Users/zoë/日本/kelvora",
  };
  for (const char* program : programs) {
    SCOPED_TRACE(program);
    const std::optional<std::string> plist = launch_agent_plist(QString::fromUtf8(program));
    ASSERT_TRUE(plist.has_value());
    bool valid = false;
    // A plist dict pairs a key with the element right after it, so `following-sibling::*[1]` finds
    // the value wherever the key stands in the dict.
    EXPECT_EQ(xpath(*plist, "string(/plist/dict/key[.='Label']/following-sibling::*[1])", &valid),
              APP_ID);
    EXPECT_TRUE(valid) << *plist;
    // The count comes first because `string()` in the next check looks at the first match only: a
    // path split into two arguments, or an extra argument, would otherwise slip through.
    EXPECT_EQ(xpath(*plist,
                    "count(/plist/dict/key[.='ProgramArguments']/following-sibling::*[1]"
                    "[self::array]/string)",
                    &valid),
              "1");
    EXPECT_EQ(xpath(*plist,
                    "string(/plist/dict/key[.='ProgramArguments']/following-sibling::*[1]/string)",
                    &valid),
              QString::fromUtf8(program));
    // A plist boolean is an empty element called `true` or `false`, so its name is compared and
    // not its text.
    EXPECT_EQ(xpath(*plist, "name(/plist/dict/key[.='RunAtLoad']/following-sibling::*[1])", &valid),
              "true");
  }
}

// Relative paths, the empty path and paths with a newline or a tab give no plist at all, rather
// than one with an altered path.
TEST(LaunchAgent, RefusesPathsItCannotCarry) {
  for (const char* program : {"kelvora", "Kelvora.app/Contents/MacOS/kelvora", "",
                              "/Users/ann/new\nline/kelvora", "/Users/ann/tab\t/kelvora"}) {
    SCOPED_TRACE(program);
    EXPECT_FALSE(launch_agent_plist(QString::fromUtf8(program)).has_value());
  }
}

// The quotes keep a path with spaces in one piece. Both slash styles lead to the same value, and a
// path must start with a drive and a slash or with `//server`. `C:kelvora.exe` depends on the
// drive's current folder and `/Program Files` on the current drive, so both are refused, as are a
// quote or a newline inside the path.
TEST(RunValue, IsTheQuotedPathWithBackslashes) {
  struct Case {
    const char* program;
    const char* value;  // nullptr: refused
  };
  const Case cases[] = {
      {"C:/Program Files/Kelvora/kelvora.exe", R"("C:\Program Files\Kelvora\kelvora.exe")"},
      {R"(C:\Program Files\Kelvora\kelvora.exe)", R"("C:\Program Files\Kelvora\kelvora.exe")"},
      {"D:/Apps/kelvora.exe", R"("D:\Apps\kelvora.exe")"},
      {"C:/Users/Zoë/100% & more/kelvora.exe", R"("C:\Users\Zoë\100% & more\kelvora.exe")"},
      {"//server/share/Kelvora/kelvora.exe", R"("\\server\share\Kelvora\kelvora.exe")"},
      {"kelvora.exe", nullptr},
      {"C:kelvora.exe", nullptr},
      {"/Program Files/kelvora.exe", nullptr},
      {"///server/kelvora.exe", nullptr},
      {"C:/say \"hi\"/kelvora.exe", nullptr},
      {"C:/new\nline/kelvora.exe", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const std::optional<QString> value = run_value(QString::fromUtf8(c.program));
    if (!c.value) {
      // The message is evaluated only when the check fails, which is when `value` holds something,
      // so the dereference is valid.
      EXPECT_FALSE(value.has_value()) << value->toStdString();
      continue;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, QString::fromUtf8(c.value));
  }
}

}  // namespace
}  // namespace kelvora
