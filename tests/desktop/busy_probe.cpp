// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the busy signals this session offers and their readings, taken on a thread of its own as
// the timer takes them; for the real-desktop checks and for trying a desktop by hand.
// Usage: busy_probe [readings, 1] [--window]
//   --window  first shows a full-screen window of its own, which must read as not busy
#include <QGuiApplication>
#include <QRasterWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <thread>

#include "desktop/busy/busy_signals.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  int readings = 1;
  bool window = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0)
      window = true;
    else
      readings = std::max(1, std::atoi(argv[i]));
  }
  kelvora::BusySignals busy_signals;
  std::printf("platform %s, signals: %s\n", qPrintable(QGuiApplication::platformName()),
              busy_signals.signal_names().isEmpty()
                  ? "(none)"
                  : qPrintable(busy_signals.signal_names().join(", ")));
  std::fflush(stdout);
  QRasterWindow own;
  if (window) {
    own.setTitle(QStringLiteral("busy probe window"));
    own.showFullScreen();
  }
  std::thread reader([read = busy_signals.reader(), readings, window] {
    // Gives the window manager time to map and focus the window.
    if (window) std::this_thread::sleep_for(std::chrono::seconds(2));
    for (int i = 0; i < readings; ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
      const auto reading = read();
      std::printf("busy: %s\n", reading ? kelvora::busy_reason_name(*reading) : "unknown");
      std::fflush(stdout);
    }
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  });
  const int code = app.exec();
  reader.join();
  return code;
}
