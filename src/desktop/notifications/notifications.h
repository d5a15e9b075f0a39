// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Desktop notifications: the freedesktop Notifications service on the session bus where there
// is one; elsewhere every post answers "not shown".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

class QDBusMessage;

namespace kelvora {

class Notifications : public QObject {
  Q_OBJECT

 public:
  struct Action {
    QString key;
    QString label;
  };

  // A server that has not answered by then counts as none.
  static constexpr int POST_TIMEOUT_MS = 5000;

  // `app_name` and `app_icon` go with every notification (the program's name and its icon
  // name, which is its app id).
  Notifications(QString app_name, QString app_icon, QObject* parent = nullptr);
  ~Notifications() override;

  // Posts without waiting; `done` gets the server's id, or nullopt when no server answers or it
  // refuses (the caller decides what, if anything, to say about it). `done` is not called once this
  // object is gone.
  void show(const QString& summary, const QString& body, const std::vector<Action>& actions,
            std::function<void(std::optional<uint>)> done);
  void close(uint id);

 signals:
  void action_invoked(uint id, const QString& key);
  void closed(uint id);

 private slots:
  void _on_action_invoked(uint id, const QString& key, const QDBusMessage& message);
  void _on_closed(uint id, uint reason, const QDBusMessage& message);

 private:
  QString _app_name;
  QString _app_icon;
  // The ids this object posted, each with the bus name of the server that gave it out.
  std::map<uint, QString> _posted;
};

}  // namespace kelvora
