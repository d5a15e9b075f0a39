// Placeholder until this screen is built: says so and ends the process.
#include <cstdlib>
#include <iostream>
#include "app/frontends/menubar_frontend.h"

namespace kelvora {
int run_mac(BreakTimer&) {
  std::cerr << "kelvora: the menu-bar item is not built yet" << std::endl;
  return 3;
}
}  // namespace kelvora
