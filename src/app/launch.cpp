#include "app/launch.h"

#include <QSysInfo>
#include <QTimer>

#include "app/frontends/frontend.h"
#include "scheduling/break_timer.h"

namespace kelvora {

int launch(const Json& /*cfg*/, const Spawner& spawn, const std::optional<Request>& first) {
  BreakTimer timer({.start_break = [spawn](const BreakRequest& r) { spawn(overlay_command(r)); }});
  timer.start();
  const auto ready = [&](Frontend& frontend) {
    if (first)
      QTimer::singleShot(0, [&frontend, request = *first] { frontend.carry_out(request); });
  };
  if (QSysInfo::kernelType() == "darwin") return run_mac(timer, spawn, ready);
  return run_windows(timer, spawn, ready);
}

}  // namespace kelvora
