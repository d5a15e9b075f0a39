// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows sends a windowed program none of these signals: there is nothing to watch.
#include "app/end_request.h"

namespace kelvora {

void on_end_request(QObject&, std::function<void()>) {}

}  // namespace kelvora
