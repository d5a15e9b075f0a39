// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window's "Tips" page: the user's own tips for the break screen, whether Kelvora's
// tips are shown beside them, and whether breaks are strict.
#pragma once

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "settings/config.h"

namespace kelvora {

// Its parts carry object names: "own_tips" (the list), "add_tip", "edit_tip", "remove_tip",
// "builtin_tips", "strict_breaks".
class TipsPage : public QWidget {
 public:
  // Shows what `cfg` holds; a bad value is told on stderr and shown as its default.
  explicit TipsPage(const Json& cfg);

  // The tips as listed, blank ones left out.
  std::vector<std::string> tips() const;
  // Puts the page's values into `record`. A key the record does not hold is written only once it
  // differs from what its absence means, so an untouched page adds nothing to the file.
  void write_to(Json& record) const;

 private:
  QListWidgetItem* _add_item(const QString& text);
  void _drop_blank_items();
  void _update_buttons();

  QListWidget* _list = nullptr;
  QPushButton* _edit = nullptr;
  QPushButton* _remove = nullptr;
  QCheckBox* _builtin = nullptr;
  QCheckBox* _strict = nullptr;
};

}  // namespace kelvora
