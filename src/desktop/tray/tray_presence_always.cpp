// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tray presence on Windows and macOS: the taskbar's notification area and the menu bar are
// always there.
#include "desktop/tray/tray_presence.h"

#include "desktop/tray/xembed_tray_watch.h"

namespace kelvora {

TrayPresence::TrayPresence(QObject* parent) : QObject(parent), _last(true) {}

TrayPresence::~TrayPresence() = default;

bool TrayPresence::available() const {
  return true;
}

void TrayPresence::_watcher_appeared() {}
void TrayPresence::_watcher_gone() {}
void TrayPresence::_ask_for_host() {}
void TrayPresence::_update() {}

}  // namespace kelvora
