// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The XEmbed tray manager of X11: the owner of the _NET_SYSTEM_TRAY_S<screen> selection.
#pragma once

#include <memory>

#include <QObject>

namespace kelvora {

class XembedTrayWatch : public QObject {
  Q_OBJECT

 public:
  // Null when the application does not run on X11 (or the X server lacks XFixes).
  static std::unique_ptr<XembedTrayWatch> create();

  bool present() const { return _present; }

 signals:
  void present_changed(bool present);

 protected:
  XembedTrayWatch() = default;
  void _set_present(bool present);

 private:
  bool _present = false;
};

}  // namespace kelvora
