// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the user is busy with something a break should not cut into: a focused full-screen
// window that is not one of ours, or the desktop's Do Not Disturb. Nothing is watched, loaded or
// started between questions: each reading asks the signals of this session afresh.
#pragma once

#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/busy/busy_reason.h"

namespace kelvora {

// How long a reading waits for the signals to answer before it goes with what it has. A signal
// with no recent answer (the first reading when a break falls due) is waited for longer: a slow
// `gsettings` on a busy machine must not let a break through Do Not Disturb.
inline constexpr std::chrono::milliseconds BUSY_ANSWER_WAIT{300};
inline constexpr std::chrono::milliseconds BUSY_FIRST_ANSWER_WAIT{2000};

// One reading: the reason when a signal says busy, BusyReason::none when the signals that answered
// say not busy, nullopt when none answered in time. Only a reason other than none holds a break.
// Call it from any thread but the GUI thread (there it does not wait and reads the last answers).
using BusyReader = std::function<std::optional<BusyReason>()>;

// One signal. Asked and answering on the GUI thread, exactly once per question, now or later;
// nullopt when it cannot tell. A probe bounds its own wait, so that it can be asked again.
class BusyProbe {
 public:
  using Answer = std::function<void(std::optional<BusyReason>)>;
  virtual ~BusyProbe() = default;
  virtual const char* name() const = 0;
  virtual void ask(Answer answer) = 0;
};

// Lives on the GUI thread; the reader it hands out may be called from any thread, also after it is
// gone (it then answers nullopt).
class BusySignals : public QObject {
  Q_OBJECT

 public:
  // The signals this session offers; none of them is started before the first reading.
  explicit BusySignals(QObject* parent = nullptr);
  // Given probes and waits, for tests.
  BusySignals(std::vector<std::unique_ptr<BusyProbe>> probes, std::chrono::milliseconds wait,
              std::chrono::milliseconds first_wait, QObject* parent = nullptr);
  ~BusySignals() override;

  // e.g. "EWMH full screen", "sway IPC", "org.freedesktop.Notifications Inhibited",
  // "GNOME show-banners", "SHQueryUserNotificationState"; empty where nothing tells.
  QStringList signal_names() const;
  BusyReader reader() const;

  struct Shared;

 private:
  void _ask_all();

  std::vector<std::unique_ptr<BusyProbe>> _probes;
  std::shared_ptr<Shared> _shared;
};

}  // namespace kelvora
