// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules/module_loader.h"

#include <QLibrary>
#include <cstring>

#include "log/categories.h"
#include "modules/module_build.h"
#include "modules/module_file.h"

namespace kelvora {
namespace {

std::nullopt_t refuse(const ModuleSpec& spec, const std::string& why) {
  qCWarning(log_modules, "kelvora: cannot load %s: %s", spec.what, why.c_str());
  return std::nullopt;
}

}  // namespace

std::optional<QFunctionPointer> load_module(const ModuleSpec& spec) {
  const std::string file_name = module_file_name(spec.name);
  const std::string path = find_module_file(file_name, module_search_dirs());
  // Loading runs the module's constructors: the file is checked first.
  const ModuleCheck check = check_module_file(path, file_name, spec.build);
  if (!check.ok()) return refuse(spec, describe(check));
  // The exact file checked, never unloaded.
  auto* module = new QLibrary(QString::fromStdString(path));
  if (!module->load()) {
    const std::string error = module->errorString().toStdString();
    delete module;
    return refuse(spec, error);
  }
  // The file may have been replaced between the read and the load.
  const auto* build = reinterpret_cast<const char*>(module->resolve(KELVORA_MODULE_BUILD_SYMBOL));
  const std::string expected = std::string(KELVORA_MODULE_BUILD_MARK) + spec.build;
  if (build == nullptr || expected != build)
    return refuse(spec, path + " is from another build of Kelvora");
  if (spec.entry == nullptr) return QFunctionPointer(nullptr);
  const QFunctionPointer entry = module->resolve(spec.entry);
  if (entry == nullptr) return refuse(spec, path + " has no " + spec.entry);
  return entry;
}

}  // namespace kelvora
