#include "app/run.h"

#include <QApplication>
#include <iostream>

#include "app/autostart.h"
#include "app/launch.h"
#include "app/roles.h"
#include "screens/break_overlay.h"
#include "screens/font_warm_up.h"
#include "screens/onboarding.h"
#include "screens/settings_window.h"
#include "app/identity.h"
#include "screens/theme.h"
#include "settings/config.h"

namespace kelvora {

int run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const RoleChoice choice = choose_role(args);
  // A bad break length is refused before any display is needed.
  if (!choice.error.empty()) {
    std::cerr << "kelvora: " << choice.error << std::endl;
    return 2;
  }

  // The break screen interrupts the user: let the font set-up run beside the toolkit's start-up.
  if (choice.role == Role::overlay) begin_font_warm_up();
  QApplication app(argc, argv);
  QApplication::setApplicationName(APP_NAME);
  // The Wayland app id and the X11 class point the shell at the launcher: its name and icon.
  QGuiApplication::setDesktopFileName(APP_ID);
  QApplication::setQuitOnLastWindowClosed(false);

  switch (choice.role) {
    case Role::overlay: {
      BreakOverlay overlay(choice.buddy, choice.seconds);
      overlay.show();
      return 0;
    }
    case Role::settings: {
      SettingsWindow window;
      return 0;
    }
    case Role::tray:
      break;
  }
  const Json cfg = load_config();
  if (is_empty_value(cfg["buddy"]))
    return show_onboarding([](const Json& picked) { return after_first_pick(picked, launch); });
  return launch(cfg);
}

}  // namespace kelvora
