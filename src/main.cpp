// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kelvora's entry point: the app module picks the process role from the command line.
#include "app/run.h"

int main(int argc, char** argv) {
  return kelvora::run(argc, argv);
}
