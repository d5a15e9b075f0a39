// The session channel on Windows and macOS: a folder in the user's own runtime location; the
// socket's UserAccessOption keeps other users out, so no peer check is made here.
#include <QDir>
#include <QStandardPaths>

#include "desktop/single_instance_platform.h"

namespace kelvora::single_instance_platform {

QString channel_folder(const QString& app_id, QString* error) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString folder = base + QLatin1Char('/') + app_id;
  if (base.isEmpty() || !QDir().mkpath(folder)) {
    *error = QStringLiteral("no private runtime folder for ") + app_id;
    return {};
  }
  return folder;
}

bool peer_is_same_user(qintptr) {
  return true;
}

}  // namespace kelvora::single_instance_platform
