// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/eye_breaks_row.h"

#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

#include "log/categories.h"
#include "screens/settings_text.h"
#include "screens/theme/theme.h"
#include "screens/widgets/label.h"
#include "screens/widgets/padded.h"

namespace kelvora {
namespace {

StepBox* number_box(const SpinRange& range, std::int64_t value, const QString& style,
                    const char* name) {
  auto* box = new StepBox(range.low, range.high, range.step);
  box->setObjectName(QLatin1String(name));
  box->set_text(QString::number(value));
  box->setFont(theme::font(14));
  // Seconds and minutes of a few digits: narrower than the minutes boxes, so the row fits.
  box->set_width_in_chars(3);
  box->setStyleSheet(style);
  box->set_arrow_colors(QColor(theme::WHITE), QColor(theme::MIST));
  return box;
}

}  // namespace

EyeBreaksRow::EyeBreaksRow(const Json& cfg, const QString& check_style, const QString& box_style,
                           QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("eye_breaks_row"));
  std::string warning;
  const std::optional<EyeBreaks> stored = read_eye_breaks(cfg, &warning);
  if (!warning.empty()) qCWarning(log_settings, "%s", warning.c_str());
  EyeBreaks eye = stored.value_or(EyeBreaks{});
  if (!stored) eye.on = false;

  _on = new QCheckBox;
  _on->setObjectName(QLatin1String(EYE_BREAKS));
  _on->setFont(theme::font(14));
  _on->setStyleSheet(check_style);
  _on->setChecked(eye.on);
  _seconds = number_box(EYE_SECONDS_SPIN, eye.seconds, box_style, "eye_seconds_box");
  _every = number_box(EYE_EVERY_SPIN, eye.every, box_style, "eye_every_box");

  // "Eye breaks: [20] seconds every [20] minutes": the words around the boxes are three texts,
  // and the first one is the check box's own.
  const QString before = settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Eye breaks:"));
  const QString between = settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "seconds every"));
  const QString after = settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "minutes"));
  auto* lines = tight_layout<QVBoxLayout>(this);
  lines->setSpacing(2);
  auto* row = tight_layout<QHBoxLayout>(new QWidget);
  row->setSpacing(3);
  lines->addWidget(row->parentWidget());
  _on->setText(before);
  row->addWidget(_on);
  row->addWidget(_seconds);
  row->addWidget(make_label(between, theme::font(12), theme::SILVER));
  row->addWidget(_every);
  row->addWidget(make_label(after, theme::font(12), theme::SILVER));
  // A screen reader names each box by what it holds.
  _seconds->setAccessibleName(
      settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Eye break length (seconds)")));
  _every->setAccessibleName(
      settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Minutes between eye breaks")));
  _on->setAccessibleName(
      QStringList{before, QString::number(eye.seconds), between, QString::number(eye.every), after}
          .join(QLatin1Char(' ')));

  _error = make_label(QString(), theme::font(11), theme::PINK);
  _error->setObjectName(QStringLiteral("eye_breaks_error"));
  _error->hide();
  row->addStretch();
  // Under the row, as under the minutes boxes, so an error does not widen the window.
  lines->addWidget(_error, 0, Qt::AlignLeft);
  QObject::connect(_on, &QCheckBox::toggled, [this] { _on_toggled(); });
  _on_toggled();
}

void EyeBreaksRow::_on_toggled() {
  const bool on = _on->isChecked();
  _seconds->setEnabled(on);
  _every->setEnabled(on);
  if (!on) _error->hide();
}

std::optional<EyeBreaks> EyeBreaksRow::shown() {
  const std::optional<std::int64_t> seconds = _seconds->whole_value();
  const std::optional<std::int64_t> every = _every->whole_value();
  const bool usable = seconds && *seconds >= 1 && every && *every >= 1;
  const bool on = _on->isChecked();
  _error->setText(
      settings_text(QT_TRANSLATE_NOOP("SettingsWindow", "Enter whole numbers, 1 or more")));
  _error->setVisible(on && !usable);
  if (!usable) {
    // Off, the values are kept only when they can be used again.
    if (on) return std::nullopt;
    return EyeBreaks{.on = false};
  }
  return EyeBreaks{*every, *seconds, on};
}

}  // namespace kelvora
