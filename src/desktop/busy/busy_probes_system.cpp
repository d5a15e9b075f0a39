// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one busy signal of systems that keep it for any caller (Windows): read on the spot.
#include "desktop/busy/busy_probes.h"
#include "desktop/busy/system_busy.h"

namespace kelvora {

namespace {

class SystemProbe final : public BusyProbe {
 public:
  const char* name() const override { return system_busy_source_name(); }
  void ask(Answer answer) override { answer(system_busy_reason()); }
};

}  // namespace

std::vector<std::unique_ptr<BusyProbe>> session_busy_probes() {
  std::vector<std::unique_ptr<BusyProbe>> probes;
  if (system_busy_source_name()) probes.push_back(std::make_unique<SystemProbe>());
  return probes;
}

}  // namespace kelvora
