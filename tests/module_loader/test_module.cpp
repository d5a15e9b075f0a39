// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small module for the loader's tests, built twice: with this build's number (good) and with a
// number of another build (KELVORA_TEST_MODULE_OTHER_BUILD). Loading either runs its constructor,
// which leaves a mark in the environment, so a test sees whether any of it ran.
#include <cstdlib>

#include "module_loader/module_build.h"
#include "modules/test_module_build.h"
#include "test_module_link.h"

#ifdef KELVORA_TEST_MODULE_OTHER_BUILD
KELVORA_MODULE_BUILD("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
#else
KELVORA_MODULE_BUILD(KELVORA_TEST_MODULE_BUILD);
#endif

namespace {

struct LeavesAMark {
  LeavesAMark() { setenv("KELVORA_TEST_MODULE_RAN", KELVORA_TEST_MODULE_NAME, 1); }
};
const LeavesAMark MARK;

}  // namespace

extern "C" __attribute__((visibility("default"))) int kelvora_test_module_answer() {
  return 42;
}
