// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the tray process's idle cost: the least a Qt tray program with a menu and a
// once-a-second settings read can do. Usage: minimal_tray <file to read each second>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const std::string path = argc > 1 ? argv[1] : "/dev/null";

  std::thread([path] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      // C stdio, not iostreams: a lean tray would not map the iostream machinery for one read.
      std::string bytes;
      if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
          bytes.append(chunk, n);
        std::fclose(file);
      }
    }
  }).detach();

  QMenu menu;
  for (const char* text : {"One", "Two", "Three", "Four", "Quit"}) menu.addAction(text);
  QObject::connect(menu.actions().back(), &QAction::triggered, &app, &QApplication::quit);

  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::darkCyan);
  QSystemTrayIcon icon{QIcon(pixmap)};
  icon.setToolTip("minimal");
  icon.setContextMenu(&menu);
  icon.show();
  return QApplication::exec();
}
