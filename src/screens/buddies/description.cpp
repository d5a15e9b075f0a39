// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/buddies/description.h"

#include <QCoreApplication>

namespace kelvora {

// Compares the identifier case-sensitively and looks up a whole literal phrase at each call, so
// translation tools can extract the text under context "Buddy".
QString buddy_description(std::string_view id) {
  if (id == "puppy") return QCoreApplication::translate("Buddy", "a cartoon puppy");
  if (id == "banana") return QCoreApplication::translate("Buddy", "a cartoon banana");
  // "cat" has no test of its own: it lands here, as does an empty identifier or "Puppy".
  return QCoreApplication::translate("Buddy", "a cartoon cat");
}

}  // namespace kelvora
