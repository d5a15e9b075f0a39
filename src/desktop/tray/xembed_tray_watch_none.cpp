// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds without the X11 libraries have no XEmbed tray to follow.
#include "desktop/tray/xembed_tray_watch.h"

namespace kelvora {

void XembedTrayWatch::_set_present(bool present) {
  if (present == _present) return;
  _present = present;
  emit present_changed(present);
}

std::unique_ptr<XembedTrayWatch> XembedTrayWatch::create() {
  return nullptr;
}

}  // namespace kelvora
