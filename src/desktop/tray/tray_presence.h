// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a system tray is there right now, followed for as long as the program runs: the
// StatusNotifierWatcher on the session bus and, on X11, the XEmbed tray manager.
#pragma once

#include <memory>

#include <QObject>

namespace kelvora {

class XembedTrayWatch;

class TrayPresence : public QObject {
  Q_OBJECT

 public:
  // Made after the QGuiApplication, whose platform decides whether X11 is watched. The bus's
  // first answer comes through available_changed shortly after.
  explicit TrayPresence(QObject* parent = nullptr);
  ~TrayPresence() override;

  // True when a QSystemTrayIcon made now would show: a StatusNotifierWatcher with a host
  // registered (what Qt asks before it uses the D-Bus tray), or an XEmbed tray manager on X11.
  bool available() const;

  // The two kinds apart. Qt picks its D-Bus tray or XEmbed once per process, when the first
  // QSystemTrayIcon is made, so a front-end may care which one is there.
  bool status_notifier_host() const;
  bool xembed_manager() const;

 signals:
  void available_changed(bool available);

 private:
  void _watcher_appeared();
  void _watcher_gone();
  void _ask_for_host();
  void _update();

  bool _watcher_has_host = false;
  bool _last = false;
  // Counts questions to the watcher so that only the answer to the latest one counts.
  quint64 _question = 0;
  std::unique_ptr<XembedTrayWatch> _xembed;
};

}  // namespace kelvora
