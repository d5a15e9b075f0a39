// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window's "Tips" page: the user's own tips for the break screen and for the eye
// break's screen, whether Kelvora's tips are shown beside them, and whether breaks are strict.
#pragma once

#include <QCheckBox>
#include <QWidget>
#include <string>
#include <vector>

#include "screens/tip_list_editor.h"
#include "settings/config.h"

namespace kelvora {

// Its parts carry object names: "own_tips" and "own_eye_tips" (the lists, see TIP_LISTS in its
// .cpp for their buttons), "builtin_tips", "strict_breaks".
class TipsPage : public QWidget {
 public:
  // Shows what `cfg` holds; a bad value is told on stderr and shown as its default.
  explicit TipsPage(const Json& cfg);

  // Puts the page's values into `record`. A key the record does not hold is written only once it
  // differs from what its absence means, so an untouched page adds nothing to the file.
  void write_to(Json& record) const;

 private:
  std::vector<TipListEditor*> _lists;
  QCheckBox* _builtin = nullptr;
  QCheckBox* _strict = nullptr;
};

}  // namespace kelvora
