// Placeholder until this screen is built: says so and ends the process.
#include <cstdlib>
#include <iostream>
#include "screens/break_overlay.h"

namespace kelvora {
BreakOverlay::BreakOverlay(std::string, std::int64_t, std::function<void()>) {}
void BreakOverlay::show() {
  std::cerr << "kelvora: the break screen is not built yet" << std::endl;
  std::exit(3);
}
}  // namespace kelvora
