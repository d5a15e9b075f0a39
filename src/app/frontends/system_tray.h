// Waiting for the desktop's system tray, which often starts after the programs it autostarts.
#pragma once

#include <chrono>

namespace kelvora {

// How long a front-end waits for a tray before it gives up.
inline constexpr std::chrono::milliseconds TRAY_WAIT{10'000};

// Polls until a system tray is available or `limit` has passed; true when one is there.
bool wait_for_system_tray(std::chrono::milliseconds limit);

}  // namespace kelvora
