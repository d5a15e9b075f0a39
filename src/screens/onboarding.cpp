// Placeholder until this screen is built: says so and ends the process.
#include <cstdlib>
#include <iostream>
#include "screens/onboarding.h"

namespace kelvora {
int show_onboarding(const std::function<int(const Json&)>&) {
  std::cerr << "kelvora: the buddy picker is not built yet" << std::endl;
  return 3;
}
}  // namespace kelvora
