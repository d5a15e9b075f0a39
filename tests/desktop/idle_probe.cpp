// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints which idle source this session offers and one reading a second, for trying the sources
// by hand inside a real desktop. Usage: idle_probe [seconds to run, 60] [notice seconds, 60]
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

#include "desktop/idle/idle_monitor.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  const int notice = argc > 2 ? std::atoi(argv[2]) : 60;
  kelvora::IdleMonitor monitor(std::chrono::seconds(notice > 0 ? notice : 60), nullptr);
  std::printf("platform %s, source %s\n", qPrintable(QGuiApplication::platformName()),
              monitor.has_source() ? qPrintable(monitor.source_name()) : "(none)");
  auto read = monitor.reader();
  int elapsed = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const auto reading = read();
    if (reading)
      std::printf("%3d s: idle %lld s, %s\n", ++elapsed,
                  static_cast<long long>(reading->idle_seconds),
                  reading->locked ? "locked" : "unlocked");
    else
      std::printf("%3d s: no reading\n", ++elapsed);
    std::fflush(stdout);
    if (elapsed >= seconds) app.quit();
  });
  tick.start(1000);
  return app.exec();
}
