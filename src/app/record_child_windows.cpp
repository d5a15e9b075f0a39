// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: QProcess, whose waits work without an event loop.
#include <QProcess>

#include "app/record_child.h"

namespace kelvora {

ChildRun run_child(const QString& program, const std::vector<std::string>& arguments,
                   const std::string& input, std::chrono::milliseconds limit) {
  QStringList args;
  for (const std::string& argument : arguments) args << QString::fromStdString(argument);
  QProcess child;
  child.setStandardOutputFile(QProcess::nullDevice());
  child.start(program, args);
  const int limit_ms = static_cast<int>(limit.count());
  ChildRun run;
  // On this early return `end` keeps its default, `not_started`, and `status` stays -1.
  if (!child.waitForStarted(limit_ms)) {
    run.said = child.errorString().toStdString();
    return run;
  }
  child.write(input.data(), static_cast<qint64>(input.size()));
  // The channel closes only after the queued input is written; a child that reads to the end of
  // its input would otherwise never stop waiting.
  child.closeWriteChannel();
  if (!child.waitForFinished(limit_ms)) {
    child.kill();
    // `kill` does not wait for the end, so this gives the process up to a second to go before
    // `child` is destroyed.
    child.waitForFinished(1000);
    run.end = ChildRun::End::timed_out;
    return run;
  }
  const QByteArray said = child.readAllStandardError().trimmed();
  // The trim above keeps a final newline from yielding an empty line: "a\nb\n" gives "b". With no
  // newline, -1 + 1 takes the whole text.
  run.said = said.mid(said.lastIndexOf('\n') + 1).toStdString();
  run.end =
      child.exitStatus() == QProcess::NormalExit ? ChildRun::End::exited : ChildRun::End::crashed;
  run.status = child.exitCode();
  return run;
}

}  // namespace kelvora
