// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way a module is loaded: its file checked first, then loaded and asked for its entry.
#include "module_loader/module_loader.h"

#include <QLibrary>
#include <cstring>

#include "log/categories.h"
#include "module_loader/module_build.h"
#include "module_loader/module_file.h"

namespace kelvora {
namespace {

std::nullopt_t refuse(const WantedModule& wanted, const std::string& why) {
  qCWarning(log_modules, "kelvora: cannot load %s: %s", wanted.what, why.c_str());
  return std::nullopt;
}

}  // namespace

std::optional<QFunctionPointer> load_module(const WantedModule& wanted) {
  const std::string file_name = module_file_name(wanted.name);
  const std::string path = find_module_file(file_name, module_search_dirs());
  // Loading runs the module's constructors: the file is checked first.
  const ModuleCheck check = check_module_file(path, file_name, wanted.build);
  if (!check.ok()) return refuse(wanted, describe(check));
  // The exact file checked, never unloaded.
  auto* module = new QLibrary(QString::fromStdString(path));
  if (!module->load()) {
    const std::string error = module->errorString().toStdString();
    delete module;
    return refuse(wanted, error);
  }
  // The file may have been replaced between the read and the load.
  const auto* build = reinterpret_cast<const char*>(module->resolve(KELVORA_MODULE_BUILD_SYMBOL));
  const std::string expected = std::string(KELVORA_MODULE_BUILD_MARK) + wanted.build;
  if (build == nullptr || expected != build)
    return refuse(wanted, path + " is from another build of Kelvora");
  if (wanted.entry == nullptr) return QFunctionPointer(nullptr);
  const QFunctionPointer entry = module->resolve(wanted.entry);
  if (entry == nullptr) return refuse(wanted, path + " has no " + wanted.entry);
  return entry;
}

}  // namespace kelvora
