#include "app/spawn.h"

#include <QCoreApplication>
#include <QProcess>
#include <stdexcept>

namespace kelvora {

QString own_executable() {
  return QCoreApplication::applicationFilePath();
}

void _spawn(const QString& program, const std::vector<std::string>& args) {
  QStringList arguments;
  for (const auto& a : args) arguments << QString::fromStdString(a);
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  // startDetached double-forks: the child is re-parented and never becomes our zombie.
  if (!process.startDetached())
    throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                             process.errorString().toStdString());
}

Spawner spawner_for(const QString& program) {
  // A deep copy, so no thread shares the caller's string data.
  return [program = QString(program.data(), program.size())](const std::vector<std::string>& args) {
    _spawn(program, args);
  };
}

}  // namespace kelvora
