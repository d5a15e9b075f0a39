// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tray role after a buddy is known: start the timer, then run the front-end.
#pragma once

#include <vector>

#include <QByteArray>

#include "app/command_line.h"
#include "app/frontends/spawner.h"
#include "desktop/instance/single_instance.h"
#include "settings/config.h"

namespace kelvora {

// Starts the BreakTimer and runs the front-end of this system until the user quits, carrying
// out `first` (this start's action flag, and requests taken while the picker was up) once
// running, then every request a later start hands to `instance` (if given), answering each once
// it is carried out. `cfg` is not used. Returns the process's exit status.
// Says on stderr that a handed-over line is no known request; returns the answer for its start.
QByteArray ignore_unknown_request(const QByteArray& line);

int launch(const Json& cfg, const Spawner& spawn, const std::vector<Request>& first = {},
           SingleInstance* instance = nullptr);

}  // namespace kelvora
