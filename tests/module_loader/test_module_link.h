// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the tests' own small module: one function, enough to see the loader hand it back.
#pragma once

#define KELVORA_TEST_MODULE_ENTRY "kelvora_test_module_answer"
extern "C" int kelvora_test_module_answer();
