// The entry is the on/off switch: desktops list it in their own start-up settings, where the user
// turns it off or edits it, so once it exists it is never written again.
#include "app/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <iostream>

#include "app/identity.h"

namespace kelvora {
namespace {

// Every value in the file escapes its backslashes.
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
  static constexpr std::string_view reserved = " \t\"'\\><~|&;$*?#()`";
  std::string quoted;
  bool needs_quotes = false;
  for (const char c : arg) {
    if (reserved.find(c) != std::string_view::npos) needs_quotes = true;
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  return escape_value(needs_quotes ? '"' + quoted + '"' : quoted);
}

void report(const QString& path, const QString& reason) {
  std::cerr << "kelvora: could not add the login entry " << path.toStdString() << ": "
            << reason.toStdString() << std::endl;
}

}  // namespace

QString autostart_path() {
  QString config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config_home.isEmpty() || QDir::isRelativePath(config_home))
    config_home = QDir::homePath() + "/.config";
  return config_home + "/autostart/kelvora.desktop";
}

std::optional<std::string> autostart_entry(const QString& program) {
  if (!QDir::isAbsolutePath(program)) return std::nullopt;
  for (const QChar c : program)
    if (c.category() == QChar::Other_Control) return std::nullopt;
  const std::string path = program.toStdString();
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         std::string(APP_NAME) +
         "\nComment=" + APP_SUMMARY + "\nIcon=" + APP_ID + "\n"
         "TryExec=" +
         escape_value(path) +
         "\n"
         "Exec=" +
         exec_argument(path) +
         "\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

AutostartResult add_autostart(const QString& program) {
  const QString path = autostart_path();
  const QFileInfo existing(path);
  // A dangling link is an entry too: the user put it there.
  if (existing.exists() || existing.isSymLink()) return AutostartResult::kept;

  const std::optional<std::string> entry = autostart_entry(program);
  if (!entry) {
    report(path, QStringLiteral("the program's path \"%1\" cannot be written in it").arg(program));
    return AutostartResult::failed;
  }
  if (!QDir().mkpath(existing.absolutePath())) {
    report(path, QStringLiteral("cannot create the folder %1").arg(existing.absolutePath()));
    return AutostartResult::failed;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(entry->data(), static_cast<qint64>(entry->size())) !=
          static_cast<qint64>(entry->size()) ||
      !file.commit()) {
    report(path, file.errorString());
    return AutostartResult::failed;
  }
  return AutostartResult::written;
}

int after_first_pick(const Json& picked, const std::function<int(const Json&)>& next) {
  add_autostart(QCoreApplication::applicationFilePath());
  return next(picked);
}

}  // namespace kelvora
