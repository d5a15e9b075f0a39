/*
 * Stops a start on macOS when the running Qt is too old: the version is parsed and compared, and a
 * failed check opens a dialog through osascript and yields exit status 1. On other systems the
 * version is never parsed.
 */
#include "app/startup_check.h"

#include <QProcess>
#include <QSysInfo>
#include <QtGlobal>

#include "app/command_line.h"

namespace kelvora {
namespace {
constexpr const char* DIALOG_MESSAGE =
    "Kelvora needs Qt 6.2 or newer, but an older version is installed.\n\n"
    "Install a newer Qt 6 (for example with Homebrew: brew install qt), then run the build "
    "script again.";

// An AppleScript string literal: quotes and backslashes escaped.
std::string applescript_string(std::string_view text) {
  // The escapes keep a quote in the text from ending the literal early: a"b becomes "a\"b".
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
}  // namespace

bool toolkit_too_old(std::string_view system_name, const char* version) {
  if (system_name != "Darwin" || version == nullptr) return false;
  const std::string_view v(version);
  const auto dot = v.find('.');
  // Without a dot, substr takes the whole string, so "6" gives major 6 and minor 0, which is too
  // old.
  const auto major = parse_whole_number(v.substr(0, dot));
  if (!major) return false;
  std::int64_t minor = 0;
  if (dot != std::string_view::npos) {
    const auto rest = v.substr(dot + 1);
    const auto minor_text = rest.substr(0, rest.find('.'));
    minor = parse_whole_number(minor_text).value_or(0);
  }
  // Compared as numbers, so "6.10.1" passes (10 is not below 2) while "5.15" fails on its major
  // alone.
  return *major < MIN_TOOLKIT_MAJOR || (*major == MIN_TOOLKIT_MAJOR && minor < MIN_TOOLKIT_MINOR);
}

std::vector<std::string> startup_dialog_command() {
  return {"osascript", "-e",
          "display dialog " + applescript_string(DIALOG_MESSAGE) +
              " buttons {\"OK\"} default button \"OK\" with title \"Kelvora\""};
}

int startup_check() {
  const std::string system = QSysInfo::kernelType() == "darwin" ? "Darwin" : "";
  if (!toolkit_too_old(system, qVersion())) return 0;
  const auto cmd = startup_dialog_command();
  QStringList args;
  for (std::size_t i = 1; i < cmd.size(); ++i) args << QString::fromStdString(cmd[i]);
  // Blocks until the dialog is closed; its result is ignored, so the answer is 1 even if osascript
  // cannot run.
  QProcess::execute(QString::fromStdString(cmd[0]), args);
  return 1;
}

}  // namespace kelvora
