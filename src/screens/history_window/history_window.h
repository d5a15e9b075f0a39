// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The History window: today in plain numbers, the last 14 days as a chart, and "Clear history…".
// It runs in a program of its own, so only that process loads the charts.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "history/day_summary.h"

namespace kelvora {

// Days in the chart, today included.
inline constexpr int HISTORY_CHART_DAYS = 14;

// "45 min", "1 h 05 min": whole minutes, rounded down.
QString format_duration(std::int64_t seconds);

class HistoryWindow {
 public:
  // Asks the user whether to clear the history; true to go ahead.
  using Confirm = std::function<bool(QWidget& parent)>;

  // Reads the history at `path` and builds the window for the local day `today` ("YYYY-MM-DD"),
  // neither shown nor run. `confirm` asks before "Clear history…" clears; a dialog by default.
  HistoryWindow(std::string path, std::string today, Confirm confirm = {});
  ~HistoryWindow();
  HistoryWindow(const HistoryWindow&) = delete;
  HistoryWindow& operator=(const HistoryWindow&) = delete;

  QWidget* root() const { return _root.get(); }
  // What the window shows: the last HISTORY_CHART_DAYS days, oldest first; today is the last.
  const std::vector<DaySummary>& days() const { return _days; }

  // "Clear history…": after the user agrees, removes every row and shows the empty history.
  void clear();

 private:
  void _load();
  void _build();
  void _refresh();
  void _show_eye_breaks();
  void _show_error(const QString& text);

  std::string _path;
  std::string _today;
  Confirm _confirm;
  std::vector<DaySummary> _days;
  std::unique_ptr<QWidget> _root;
  QWidget* _numbers = nullptr;
  QWidget* _chart = nullptr;
  QLabel* _error = nullptr;
  // Today's eye breaks, beside the heading; hidden on a day without any.
  QLabel* _eye_breaks = nullptr;
  bool _read_failed = false;
  QString _kept_aside;  // the file name of a damaged history moved aside, if any
};

// The History role: builds the window for today, shows it and runs its event loop until it is
// closed.
void run_history_window();

}  // namespace kelvora
