// Starting child copies of the program's own executable.
#pragma once

#include <string>
#include <vector>

namespace kelvora {

// Starts the program's own executable with exactly these arguments, detached: never waited
// for, no shell, no zombie left behind. Throws std::runtime_error when it cannot be started.
void _spawn(const std::vector<std::string>& args);

}  // namespace kelvora
