// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One list of the user's own tips on the Tips page, with its heading and its Add, Edit and Remove
// buttons beside it. The tips are edited in place: a new one opens its editor at once, and one
// left blank is gone when its editor closes.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

namespace kelvora {

// The object names of a list's parts, so tests and the screen reader tell the lists apart.
struct TipListNames {
  const char* list;  // also the settings key the list is stored under
  const char* add;
  const char* edit;
  const char* remove;
  const char* heading;     // the English heading, translated when shown
  const char* accessible;  // the English name a screen reader gives the list
};

class TipListEditor : public QWidget {
 public:
  TipListEditor(const TipListNames& names, const std::vector<std::string>& tips);

  // The tips as listed, blank ones left out.
  std::vector<std::string> tips() const;

 private:
  QListWidgetItem* _add_item(const QString& text);
  void _drop_blank_items();
  void _update_buttons();

  QListWidget* _list = nullptr;
  QPushButton* _edit = nullptr;
  QPushButton* _remove = nullptr;
};

}  // namespace kelvora
