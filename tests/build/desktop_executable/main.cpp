// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest program: what matters is how it is built.
int main() {
  return 0;
}
