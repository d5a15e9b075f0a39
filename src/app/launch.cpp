#include "app/launch.h"

#include <QString>
#include <QSysInfo>

#include "app/frontends/menubar_frontend.h"
#include "app/frontends/tray_frontend.h"
#include "app/spawn.h"
#include "scheduling/break_timer.h"

namespace kelvora {

int launch(const Json& /*cfg*/) {
  BreakTimer timer(_spawn);
  timer.start();
  if (QSysInfo::kernelType() == "darwin") return run_mac(timer);
  return run_windows(timer);
}

}  // namespace kelvora
