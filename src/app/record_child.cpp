// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/record_child.h"

#include "app/command_line.h"
#include "history/event/event_line.h"

namespace kelvora {
namespace {

std::string say(const std::string& what) {
  return "kelvora: could not write the history: " + what;
}

WriteResult write_through_child(const QString& program, const std::vector<HistoryEvent>& events,
                                std::string* error) {
  std::string lines;
  for (const HistoryEvent& event : events) lines += event_line(event) + '\n';
  const ChildRun run = run_child(program, record_command(), lines, RECORD_CHILD_LIMIT);
  switch (run.end) {
    case ChildRun::End::not_started:
      *error = say(run.said);
      return WriteResult::failed;
    case ChildRun::End::timed_out:
      // A writer that hangs would hang again: the batch is given up rather than offered for ever.
      *error = say("the writer did not finish in time");
      return WriteResult::failed;
    case ChildRun::End::crashed:
      *error = say("the writer crashed");
      return WriteResult::failed;
    case ChildRun::End::exited:
      break;
  }
  if (run.status == 0) {
    // Written, with perhaps a line that is still worth telling (a damaged file kept aside).
    *error = run.said;
    return WriteResult::written;
  }
  *error = run.said.empty() ? say("the writer ended with status " + std::to_string(run.status))
                            : run.said;
  return run.status == RECORD_BUSY_STATUS ? WriteResult::busy : WriteResult::failed;
}

}  // namespace

HistoryWriter record_child_writer(QString program) {
  return
      [program = std::move(program)](const std::vector<HistoryEvent>& events, std::string* error) {
        return write_through_child(program, events, error);
      };
}

}  // namespace kelvora
