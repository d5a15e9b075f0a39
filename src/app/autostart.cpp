// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The login entries' texts, one per desktop, built and tested on every system; only the writing
// of them is per platform.
#include "app/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <string_view>

#include "app/autostart_common.h"
#include "app/identity.h"
#include "log/categories.h"

namespace kelvora {
namespace {

bool has_control_character(const QString& text) {
  for (const QChar c : text)
    if (c.category() == QChar::Other_Control) return true;
  return false;
}

// Every value in a desktop entry escapes its backslashes.
std::string escape_value(const std::string& value) {
  std::string escaped;
  for (const char c : value) {
    escaped += c;
    if (c == '\\') escaped += '\\';
  }
  return escaped;
}

// One argument of an Exec line: quoted when it holds a character the line gives a meaning to,
// with `"`, `` ` ``, `$` and `\` escaped inside the quotes, and `%` doubled so that no field
// code is seen.
std::string exec_argument(const std::string& arg) {
  static constexpr std::string_view RESERVED = " \t\"'\\><~|&;$*?#()`";
  std::string quoted;
  bool needs_quotes = false;
  for (const char c : arg) {
    if (RESERVED.find(c) != std::string_view::npos) needs_quotes = true;
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  return escape_value(needs_quotes ? '"' + quoted + '"' : quoted);
}

std::string xml_text(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

bool is_separator(QChar c) {
  return c == '\\' || c == '/';
}

// "C:\..." or a network share "\\server\share\...": a path that does not depend on the current
// drive or folder.
bool is_absolute_windows_path(const QString& path) {
  const bool drive = path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 &&
                     path[1] == ':' && is_separator(path[2]);
  const bool share =
      path.size() >= 3 && is_separator(path[0]) && is_separator(path[1]) && !is_separator(path[2]);
  return drive || share;
}

}  // namespace

void report_autostart_failure(const QString& where, const QString& reason) {
  qCWarning(log_app, "kelvora: could not add the login entry %s: %s", qUtf8Printable(where),
            qUtf8Printable(reason));
}

std::optional<std::string> autostart_entry(const QString& program) {
  if (!QDir::isAbsolutePath(program) || has_control_character(program)) return std::nullopt;
  const std::string path = program.toStdString();
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         std::string(APP_NAME) + "\nComment=" + APP_SUMMARY + "\nIcon=" + APP_ID +
         "\n"
         "TryExec=" +
         escape_value(path) +
         "\n"
         "Exec=" +
         exec_argument(path) +
         "\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

std::optional<std::string> launch_agent_plist(const QString& program) {
  if (!program.startsWith('/') || has_control_character(program)) return std::nullopt;
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n"
         "<dict>\n"
         "  <key>Label</key>\n"
         "  <string>" +
         xml_text(APP_ID) +
         "</string>\n"
         "  <key>ProgramArguments</key>\n"
         "  <array>\n"
         "    <string>" +
         xml_text(program.toStdString()) +
         "</string>\n"
         "  </array>\n"
         "  <key>RunAtLoad</key>\n"
         "  <true/>\n"
         "</dict>\n"
         "</plist>\n";
}

std::optional<QString> run_value(const QString& program) {
  // Windows forbids quotes in file names; one here could only end the quoted path early.
  if (!is_absolute_windows_path(program) || program.contains('"') || has_control_character(program))
    return std::nullopt;
  QString path = program;
  path.replace('/', '\\');
  return '"' + path + '"';
}

int after_first_pick(const Json& picked, const std::function<int(const Json&)>& next) {
  add_autostart(QCoreApplication::applicationFilePath());
  return next(picked);
}

}  // namespace kelvora
