// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows and macOS have no freedesktop notification server: every post answers "not shown".
#include <QDBusMessage>

#include "desktop/notifications/notifications.h"

namespace kelvora {

Notifications::Notifications(QString app_name, QString app_icon, QObject* parent)
    : QObject(parent), _app_name(std::move(app_name)), _app_icon(std::move(app_icon)) {}

Notifications::~Notifications() = default;

void Notifications::show(const QString&, const QString&, const std::vector<Action>&,
                         std::function<void(std::optional<uint>)> done) {
  QMetaObject::invokeMethod(
      this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
}

void Notifications::close(uint) {}

void Notifications::_on_action_invoked(uint, const QString&, const QDBusMessage&) {}
void Notifications::_on_closed(uint, uint, const QDBusMessage&) {}

}  // namespace kelvora
