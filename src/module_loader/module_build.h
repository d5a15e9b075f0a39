// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The build number a module carries, in a form the loader can read through the module's symbol
// and a plain read of its file can find, so a module can be checked without running any of it.
#pragma once

// Followed in the file by the 64 hexadecimal digits of the module's build number.
#define KELVORA_MODULE_BUILD_MARK "KELVORA-MODULE-BUILD:"
#define KELVORA_MODULE_BUILD_SYMBOL "kelvora_module_build"

#if defined(_WIN32)
#define KELVORA_MODULE_BUILD_EXPORT __declspec(dllexport)
#else
// Exported symbols survive --gc-sections; `used` keeps the compiler from dropping it first.
#define KELVORA_MODULE_BUILD_EXPORT __attribute__((visibility("default"), used))
#endif

// Written once at file scope in each module, with its number from the generated
// modules/<name>_build.h.
#define KELVORA_MODULE_BUILD(number)                                         \
  extern "C" KELVORA_MODULE_BUILD_EXPORT const char kelvora_module_build[] = \
      KELVORA_MODULE_BUILD_MARK number
