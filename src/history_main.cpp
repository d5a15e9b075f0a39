// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The History window's program. Kelvora starts it for "History…"; it alone links the charts, so
// the tray process never loads them.
#include <QApplication>
#include <cstring>
#include <iostream>
#include <string>

#include "app/identity.h"
#include "language/language.h"
#include "log/categories.h"
#include "screens/history_window/history_window.h"

namespace {

std::string help_line(const char* english) {
  return QCoreApplication::translate("Help", english).toStdString();
}

// What `--help` prints (and the manual page is made from), in the user's language.
std::string help_text() {
  std::string text = help_line(QT_TRANSLATE_NOOP("Help", "Usage: kelvora-history [OPTION]")) +
                     "\n" + kelvora::APP_NAME + " " + kelvora::APP_VERSION + ": " +
                     help_line(QT_TRANSLATE_NOOP("Help", "the History window on its own")) +
                     ".\n\n";
  const auto option = [&text](std::string flag, const std::string& what) {
    flag.resize(20, ' ');
    text += "  " + flag + what + "\n";
  };
  option("--help", help_line(QT_TRANSLATE_NOOP("Help", "this text")));
  option("--version", help_line(QT_TRANSLATE_NOOP("Help", "the version")));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  kelvora::use_message_pattern();
  // The toolkit sees only the program's name, as in Kelvora itself.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << kelvora::APP_NAME << " " << kelvora::APP_VERSION << std::endl;
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    // Translations need an application object; this one needs no display.
    QCoreApplication core(qt_argc, qt_argv);
    kelvora::install_user_language(core);
    std::cout << help_text();
    return 0;
  }
  QApplication app(qt_argc, qt_argv);
  QApplication::setApplicationName(kelvora::APP_NAME);
  QGuiApplication::setDesktopFileName(kelvora::APP_ID);
  kelvora::install_user_language(app);
  kelvora::run_history_window();
  return 0;
}
