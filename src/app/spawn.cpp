#include "app/spawn.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

namespace kelvora {
namespace {
QString own_executable() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
}  // namespace

void _spawn(const std::vector<std::string>& args) {
  QStringList arguments;
  for (const auto& a : args) arguments << QString::fromStdString(a);
  QProcess process;
  process.setProgram(own_executable());
  process.setArguments(arguments);
  // startDetached double-forks: the child is re-parented and never becomes our zombie.
  if (!process.startDetached())
    throw std::runtime_error("cannot start " + process.program().toStdString() + ": " +
                             process.errorString().toStdString());
}

}  // namespace kelvora
