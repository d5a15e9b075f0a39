// Placeholder until this screen is built: says so and ends the process.
#include <cstdlib>
#include <iostream>
#include "screens/settings_window.h"

namespace kelvora {
SettingsWindow::SettingsWindow(std::function<void()>) {
  std::cerr << "kelvora: the settings window is not built yet" << std::endl;
  std::exit(3);
}
}  // namespace kelvora
