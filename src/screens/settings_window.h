// The settings dialog: mode, work interval, break length and buddy.
#pragma once

#include <functional>

namespace kelvora {

class SettingsWindow {
 public:
  // Builds the window and runs its event loop; returns once the window is destroyed.
  explicit SettingsWindow(std::function<void()> on_save = {});
};

}  // namespace kelvora
