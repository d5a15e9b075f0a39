// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one loader of the program's modules (the screens, the translations, the Wayland idle
// protocol): each is found where the program's loader would find it and checked to be from this
// build before any of its code runs.
#pragma once

#include <QtGlobal>
#include <optional>
#include <string>

namespace kelvora {

// The module a caller asks for, and what it expects of it.
struct WantedModule {
  // "kelvora-screens": the file is libkelvora-screens.so (kelvora-screens.dll on Windows).
  const char* name;
  // The build number this program expects (generated modules/<name>_build.h).
  const char* build;
  // For the message: "the screens' module".
  const char* what;
  // The function to hand back; nullptr for a module that does its work by being loaded.
  const char* entry = nullptr;
};

// Loads the module for the life of the process and answers its entry (nullptr without one);
// nullopt, with one line on stderr, when it is missing, unreadable, from another build, or cannot
// be loaded. Nothing in the module runs before its file has been checked.
std::optional<QFunctionPointer> load_module(const WantedModule& wanted);

}  // namespace kelvora
