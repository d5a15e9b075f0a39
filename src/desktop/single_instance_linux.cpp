// The session channel on Linux: a private folder under $XDG_RUNTIME_DIR (or the temporary
// folder) and the peer's user id from SO_PEERCRED.
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>

#include "desktop/single_instance_platform.h"

namespace kelvora::single_instance_platform {

namespace {

// Empty when `path` is a real folder (not a link) of this user that nobody else may enter.
QString why_not_private(const QByteArray& path) {
  struct stat st {};
  const QString name = QFile::decodeName(path);
  if (lstat(path.constData(), &st) != 0)
    return name + ": " + QString::fromLocal8Bit(std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return name + " is not a folder";
  if (st.st_uid != geteuid()) return name + " belongs to another user";
  if ((st.st_mode & 077) != 0) return name + " is open to other users";
  return {};
}

QString make_private_folder(const QByteArray& path) {
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
    return QFile::decodeName(path) + ": " + QString::fromLocal8Bit(std::strerror(errno));
  return why_not_private(path);
}

}  // namespace

QString channel_folder(const QString& app_id, QString* error) {
  QByteArray base = qgetenv("XDG_RUNTIME_DIR");
  // A runtime folder that is not absolute, not ours or not private is treated as missing.
  if (!base.startsWith('/') || !why_not_private(base).isEmpty()) {
    base = QFile::encodeName(QDir::tempPath()) + "/kelvora-" + QByteArray::number(geteuid());
    if (const QString why = make_private_folder(base); !why.isEmpty()) {
      *error = why;
      return {};
    }
  }
  const QByteArray folder = base + '/' + QFile::encodeName(app_id);
  if (const QString why = make_private_folder(folder); !why.isEmpty()) {
    *error = why;
    return {};
  }
  return QFile::decodeName(folder);
}

bool peer_is_same_user(qintptr socket_descriptor) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  if (getsockopt(static_cast<int>(socket_descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
    return false;
  return peer.uid == geteuid();
}

}  // namespace kelvora::single_instance_platform
