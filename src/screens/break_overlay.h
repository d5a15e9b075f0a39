// The full-screen break screen: buddy, stretch tip, countdown ring and the three ways out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kelvora {

class BreakOverlay {
 public:
  BreakOverlay(std::string buddy, std::int64_t break_seconds, std::function<void()> on_dismiss = {});
  // Builds the window, shows the first frame and runs its event loop until it is destroyed.
  void show();
};

}  // namespace kelvora
