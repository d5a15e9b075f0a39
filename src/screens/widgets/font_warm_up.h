// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Font set-up started early, so a screen's first frame does not wait for it.
#pragma once

namespace kelvora {

// Starts, on a second thread, the system's font configuration set-up that the toolkit would
// otherwise do on the first text it lays out (on Linux, fontconfig reading all its
// configuration files: the largest single cost of the break screen's first frame). Call it
// before the application object is created, so the two start-ups overlap. Does nothing on
// systems whose toolkit has no such set-up, and nothing when called a second time.
void begin_font_warm_up();

// Waits until the set-up begun above has finished; returns at once when none was begun.
void end_font_warm_up();

}  // namespace kelvora
