// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/tips_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "log/categories.h"
#include "screens/settings_text.h"
#include "screens/theme/theme.h"
#include "screens/widgets/padded.h"
#include "settings/setting_keys.h"
#include "settings/switches.h"
#include "settings/text_list.h"

namespace kelvora {
namespace {

// The two lists: the tips of the long break, then those of the eye break.
const TipListNames TIP_LISTS[] = {
    {OWN_TIPS, "add_tip", "edit_tip", "remove_tip",
     QT_TRANSLATE_NOOP("SettingsWindow", "YOUR TIPS"),
     QT_TRANSLATE_NOOP("SettingsWindow", "Your tips")},
    {OWN_EYE_TIPS, "add_eye_tip", "edit_eye_tip", "remove_eye_tip",
     QT_TRANSLATE_NOOP("SettingsWindow", "YOUR EYE TIPS"),
     QT_TRANSLATE_NOOP("SettingsWindow", "Your eye tips")},
};

}  // namespace

// Builds the page from top to bottom: the two lists in one row, then the two switches. Nothing is
// written back here; write_to reads the widgets again when the values are wanted.
TipsPage::TipsPage(const Json& cfg) {
  setObjectName(QStringLiteral("tips_page"));
  // An empty warning means there is nothing to tell. The text goes through "%s", so a percent sign
  // in it is not taken for a format.
  const auto warn = [](const std::string& warning) {
    if (!warning.empty()) qCWarning(log_settings, "%s", warning.c_str());
  };

  auto* stack = tight_layout<QVBoxLayout>(this, {24, 24, 24, 8});
  // The row's layout sits on a bare widget that no variable holds; parentWidget() below fetches it
  // for the page's own layout, which then gives it its parent.
  stack->setSpacing(8);
  // The lists side by side, so the page is no taller than the settings.
  auto* lists = tight_layout<QHBoxLayout>(new QWidget);
  lists->setSpacing(24);
  for (const TipListNames& names : TIP_LISTS) {
    std::string warning;
    const std::vector<std::string> stored = read_text_list(cfg, names.list, &warning);
    warn(warning);
    auto* list = new TipListEditor(names, stored);
    // Kept in the order of TIP_LISTS, since write_to finds each list's key by its index.
    _lists.push_back(list);
    lists->addWidget(list, 1);
  }
  stack->addWidget(lists->parentWidget());
  stack->addSpacing(4);

  std::string warning;
  const bool builtin = switch_on(cfg, BUILTIN_TIPS, &warning);
  warn(warning);
  // The string is used for both switches, so a message about the first must not be logged again
  // for the second.
  warning.clear();
  const bool strict = switch_on(cfg, STRICT_BREAKS, &warning);
  warn(warning);

  _builtin =
      new QCheckBox(settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Also show Kelvora's tips")));
  _builtin->setObjectName(QLatin1String(BUILTIN_TIPS));
  _builtin->setChecked(builtin);
  stack->addWidget(_builtin, 0, Qt::AlignLeft);

  _strict = new QCheckBox(settings_text(
      QT_TRANSLATE_NOOP("SettingsWindow", "Strict breaks: no skip or snooze on the break screen")));
  _strict->setObjectName(QLatin1String(STRICT_BREAKS));
  _strict->setChecked(strict);
  stack->addWidget(_strict, 0, Qt::AlignLeft);
  for (QCheckBox* box : {_builtin, _strict}) box->setFont(theme::font(14));
  stack->addStretch(1);
}

void TipsPage::write_to(Json& record) const {
  for (std::size_t i = 0; i < _lists.size(); ++i) {
    const char* key = TIP_LISTS[i].list;
    const std::vector<std::string> own = _lists[i]->tips();
    // A key already in the record is written even when the list is now empty, so removing the last
    // tip replaces the stored ones. With no key and no tips, nothing is added.
    if (record.contains(key) || !own.empty()) record[key] = own;
  }
  for (const auto& [key, box] :
       {std::pair{BUILTIN_TIPS, _builtin}, std::pair{STRICT_BREAKS, _strict}}) {
    const bool on = box->isChecked();
    // With a default of on and no key, a ticked box writes nothing and a cleared one writes false.
    // Once the key exists, ticking the box again writes true over it.
    if (record.contains(key) || on != setting_default(key)) record[key] = on;
  }
}

}  // namespace kelvora
