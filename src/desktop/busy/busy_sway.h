// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen on sway, from its IPC socket ($SWAYSOCK): the layout tree (GET_TREE) and the
// `fullscreen_mode` of the focused container or of one around it. Sees Wayland and XWayland
// windows alike.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "desktop/busy/busy_own.h"
#include "desktop/busy/busy_signals.h"

namespace kelvora {

// The IPC's framing: "i3-ipc", then the payload's length and the message type, each 32 bits in
// the machine's byte order, then the payload.
inline constexpr std::uint32_t SWAY_GET_TREE = 4;
QByteArray sway_message(std::uint32_t type, const QByteArray& payload = {});
// The payload of the first whole message at the start of `data`; nullopt while incomplete.
// Sets `bad` when `data` cannot start a message.
std::optional<QByteArray> sway_reply_payload(const QByteArray& data, bool& bad);

// nullopt when the tree is not JSON that sway would send.
std::optional<BusyReason> sway_busy_reason(const QByteArray& tree, const OwnWindowTest& is_own);

std::unique_ptr<BusyProbe> make_sway_probe(QString socket_path);

}  // namespace kelvora
