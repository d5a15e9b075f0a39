// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the toolkit's messages while the application object is made, to say a failure in one line.
#include "app/gui_application.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace kelvora {
namespace {

struct Held {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

std::mutex held_lock;
std::vector<Held>* held = nullptr;
QtMessageHandler previous = nullptr;

bool display_named() {
  // Qt picks the X11 or Wayland platform from these unless QT_QPA_PLATFORM names another.
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock lock(held_lock);
  if (type == QtFatalMsg) {
    const QString first = held && !held->empty() ? held->front().text : text;
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", no_display_line(first, display_named()).c_str());
    std::fflush(nullptr);
    // Nothing of the toolkit is up to be torn down: leave at once, with no exit handlers
    // running into its half-made state.
    std::_Exit(1);
  }
  if (held)
    held->push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

std::string no_display_line(const QString& first_message, bool named) {
  if (!named)
    return "kelvora: there is no display to show Kelvora on: neither DISPLAY nor "
           "WAYLAND_DISPLAY is set";
  const QString reason = first_message.section(QLatin1Char('\n'), 0, 0).trimmed();
  std::string line = "kelvora: cannot reach the display to show Kelvora on";
  if (!reason.isEmpty()) line += ": " + reason.toStdString();
  return line;
}

DisplayCheck::DisplayCheck() {
  const std::unique_lock lock(held_lock);
  held = new std::vector<Held>;
  previous = qInstallMessageHandler(hold_message);
}

void DisplayCheck::_passed() {
  std::vector<Held>* messages = nullptr;
  {
    const std::unique_lock lock(held_lock);
    qInstallMessageHandler(previous);
    messages = std::exchange(held, nullptr);
  }
  for (const Held& m : *messages) {
    const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                     m.function.isNull() ? nullptr : m.function.constData(),
                                     m.category.isNull() ? nullptr : m.category.constData());
    qt_message_output(m.type, context, m.text);
  }
  delete messages;
}

GuiApplication::GuiApplication(int& argc, char** argv) : DisplayCheck(), QApplication(argc, argv) {
  _passed();
}

}  // namespace kelvora
