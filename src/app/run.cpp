#include "app/run.h"

#include <QApplication>
#include <iostream>

#include "app/autostart.h"
#include "app/command_line.h"
#include "app/identity.h"
#include "app/launch.h"
#include "app/spawn.h"
#include "screens/break_overlay.h"
#include "screens/font_warm_up.h"
#include "screens/onboarding.h"
#include "screens/settings_window.h"
#include "settings/config.h"

namespace kelvora {

int run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine line = parse_command_line(args);
  // A bad break length is refused before any display is needed.
  if (!line.error.empty()) {
    std::cerr << "kelvora: " << line.error << std::endl;
    return 2;
  }
  if (line.role == Role::help) {
    std::cout << help_text();
    return 0;
  }
  if (line.role == Role::version) {
    std::cout << APP_NAME << " " << APP_VERSION << std::endl;
    return 0;
  }

  // The break screen interrupts the user: let the font set-up run beside the toolkit's start-up.
  if (line.role == Role::overlay) begin_font_warm_up();
  // The toolkit sees the program's name only: it acts on options such as -platform wherever they
  // stand, and a buddy or any other value of ours must never become one.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  QApplication app(qt_argc, qt_argv);
  QApplication::setApplicationName(APP_NAME);
  // The Wayland app id and the X11 class point the shell at the launcher: its name and icon.
  QGuiApplication::setDesktopFileName(APP_ID);
  QApplication::setQuitOnLastWindowClosed(false);

  switch (line.role) {
    case Role::overlay: {
      BreakOverlay overlay(line.buddy, line.seconds);
      overlay.show();
      return 0;
    }
    case Role::settings: {
      SettingsWindow window;
      return 0;
    }
    default:
      break;
  }
  // Worked out here, on the main thread, before the timer's thread can ask for it.
  const Spawner spawn = spawner_for(own_executable());
  const Json cfg = load_config();
  if (is_empty_value(cfg["buddy"]))
    return show_onboarding([&](const Json& picked) {
      return after_first_pick(picked,
                              [&](const Json& c) { return launch(c, spawn, line.request); });
    });
  return launch(cfg, spawn, line.request);
}

}  // namespace kelvora
