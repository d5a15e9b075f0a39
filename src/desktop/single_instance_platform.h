// What the session channel needs from the system: a private folder for the socket, and the
// user behind a connection.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kelvora::single_instance_platform {

// The folder that holds the channel, made private to the user; empty with `error` set when
// none can be made safely.
QString channel_folder(const QString& app_id, QString* error);

// True when the process at the other end of a connected local socket runs as this user.
bool peer_is_same_user(qintptr socket_descriptor);

}  // namespace kelvora::single_instance_platform
