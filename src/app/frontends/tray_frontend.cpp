// Placeholder until this screen is built: says so and ends the process.
#include <cstdlib>
#include <iostream>
#include "app/frontends/tray_frontend.h"

namespace kelvora {
int run_windows(BreakTimer&) {
  std::cerr << "kelvora: the tray icon is not built yet" << std::endl;
  return 3;
}
}  // namespace kelvora
